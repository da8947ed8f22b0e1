// The help contexts: where the user is when help is asked for, each with its topic in the help folder.
#pragma once

#include <string>

// Each context keeps the help-context number that names its topic. The sheet, its fields and the views set theirs as
// the user moves (FixeContexteAide); the dialogs' own are named here so that their topics are kept too, though every
// dialog opens the help at its contents.
enum class TContexteAide : int
{
    Aucun = 0, // no context: the help's default topic
    Fiche = 3000,
    ValeursInstrument = 3020, // the instrument's values, the lens-group cells and the sheet view
    FicheKlevtsov = 3050, // the Klevtsov-Cassegrain's sheet and its mirror row
    VueInstrument = 3100,
    NouveauDocument = 3110, // the list of instrument forms of a new design
    CoefficientsDeformation = 3120,
    VueDispositif = 3200,
    CellulesDispositif = 3250, // the lens-device table and its title
    VueChamp = 3300,
    VueEtoileMultiple = 3400,
    VueEtoileUnique = 3500,
    Ross = 4100,
    Oculaire = 4500,
    Homothetie = 5000,
    Configuration = 6000, // the preferences, the Configuration menu and the device's position
    ConfigurationInstrument = 6200,
    ConfigurationDispositif = 6300,
    DemandeFocale = 6400, // the focal search asking for another start
    DemandeAfocale = 6500, // the afocal search asking for another start
    CatalogueVerres = 7000
};

// The topic of a context: a page of the help folder, with the anchor of its section when the topic is one
// ("vue-etoile-unique.html#strehl"). Empty for a number that is no context.
std::string RubriqueAide(TContexteAide contexte);
