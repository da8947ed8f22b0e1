// The help contexts' topics.
#include "platform/ContextesAide.h"

// Several contexts share one page and differ only by the anchor or not at all: Fiche and
// NouveauDocument both open fiche.html, and the four configuration contexts all open
// configuration.html.
std::string RubriqueAide(TContexteAide contexte)
{
    using C = TContexteAide;
    // No default: a context added without its topic does not build.
    switch (contexte)
    {
    // Aucun, which DemandeAide passes for the default topic, opens the presentation page.
    case C::Aucun: return "presentation.html";
    case C::Fiche: return "fiche.html";
    case C::ValeursInstrument: return "instruments.html";
    case C::FicheKlevtsov: return "klevtsov.html";
    case C::VueInstrument: return "vue-instrument.html";
    case C::NouveauDocument: return "fiche.html#nouvelle";
    case C::CoefficientsDeformation: return "instruments.html#deformation";
    case C::VueDispositif: return "vue-dispositif.html";
    case C::CellulesDispositif: return "dispositif.html";
    case C::VueChamp: return "vue-champ.html";
    case C::VueEtoileMultiple: return "vue-etoiles.html";
    case C::VueEtoileUnique: return "vue-etoile-unique.html";
    case C::Ross: return "formules.html#ross";
    case C::Oculaire: return "formules.html#oculaire";
    case C::Homothetie: return "outils.html#homothetie";
    case C::Configuration: return "configuration.html";
    case C::ConfigurationInstrument: return "configuration.html#schema-instrument";
    case C::ConfigurationDispositif: return "configuration.html#schema-dispositif";
    case C::DemandeFocale: return "configuration.html#demande-focale";
    case C::DemandeAfocale: return "configuration.html#demande-afocale";
    case C::CatalogueVerres: return "catalogue.html";
    }
    // Reached only by a number cast to TContexteAide that names no enumerator, since every
    // enumerator returns above; the empty topic means there is none.
    return {};
}
