// The five view commands and their tool buttons.
#include "app/Vues.h"

#include "app/Journal.h"
#include "app/Rafraichissement.h"
#include "editing/CodesJournal.h"
#include "editing/BoiteSaisie.h"
#include "editing/EtatEdition.h"
#include "editing/Navigation.h"
#include "editing/Valide.h"
#include "optics/FormulesSchmidt.h"
#include "optics/Modele.h"
#include "platform/Services.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "stars/SourisDessin.h"

namespace {

bool& Bouton(TBoutonVue bouton)
{
    return Etat.BoutonsVue[static_cast<std::size_t>(bouton)];
}

void BasculeVue(TBoutonVue bouton)
{
    const TVue nom = VueDuBouton(bouton);
    Bouton(bouton) = Etat.VueCourante != nom;
    if (Bouton(bouton))
    {
        EnfonceSeul(bouton);
        Etat.VueCourante = nom;
    }
    Edition.AMettreAJour = true;
    RafraichitVue();
}

}

void EnfonceSeul(TBoutonVue bouton)
{
    Etat.BoutonsVue.fill(false);
    Bouton(bouton) = true;
}

void FermeEditeursDessin()
{
    // The box's model, not the widget, says whether a value is open: the widget is hidden while the window is.
    if (EtatSaisie.Saisie.Visible)
        ValideSaisie();
    QuitteTable();
    FermeCadresEtRafraichit();
    EtatFiche.Controles.ComboBoxLambda.Visible = false;
    EtatFiche.Controles.Ligne.Visible = false;
    CacheBoiteSaisie();
}

std::optional<std::string> DessinDoubleClic()
{
    TRetoursEtoile retours{Etat.RetourEtoileMultiple, Etat.RetourDispositif, Etat.RetourChamp};
    const TBasculeVue bascule = BasculeDoubleClic(Etat.VueCourante, retours);
    Etat.RetourEtoileMultiple = retours.EtoileMultiple;
    Etat.RetourDispositif = retours.Dispositif;
    Etat.RetourChamp = retours.Champ;
    const std::optional<TBoutonVue> bouton = BoutonDeVue(bascule.Vue);
    if (!bouton)
        return std::nullopt;
    EnfonceSeul(*bouton);
    Etat.VueCourante = bascule.Vue;
    return bascule.TexteStatut;
}

TVue VueDesBoutons(TVue actuelle)
{
    TVue vue = actuelle;
    if (!Etat.RetourEtoileMultiple && !Etat.RetourChamp && !Etat.RetourDispositif)
        vue = TVue::Tableau;
    if (Bouton(TBoutonVue::Instrument))
        vue = TVue::Instrument;
    if (!Etat.RetourDispositif && Bouton(TBoutonVue::Dispositif))
        vue = TVue::Dispositif;
    if (!Etat.RetourChamp && Bouton(TBoutonVue::Champ))
        vue = TVue::Champ;
    if (!Etat.RetourEtoileMultiple && Bouton(TBoutonVue::Etoiles))
        vue = TVue::EtoileMultiple;
    if (Bouton(TBoutonVue::Unique))
        vue = TVue::EtoileUnique;
    return vue;
}

void AfficheInstrumentExecute()
{
    BasculeVue(TBoutonVue::Instrument);
}

namespace {

// The views that solve the system again start a computation the user stopped; the solve that follows changes what
// the design holds, so the restart is journaled, as a step of its own.
void RelanceCalcul()
{
    if (!Systeme.CalculInterrompu)
        return;
    Edition.DocumentModifie = true;
    AjouteEnregistrement({CodeJournalCalculRelance, 0, "0"});
    ReprendCalcul();
}

}

void AfficheDispositifdioptriqueExecute()
{
    RelanceCalcul();
    BasculeVue(TBoutonVue::Dispositif);
}

void AnalyseduchampExecute()
{
    RelanceCalcul();
    BasculeVue(TBoutonVue::Champ);
}

void EtoileMultipleExecute()
{
    RelanceCalcul();
    BasculeVue(TBoutonVue::Etoiles);
}

void EtoileUniqueExecute()
{
    RelanceCalcul();
    BasculeVue(TBoutonVue::Unique);
}

namespace {

std::int32_t* ZoomDeLaVue()
{
    if (Etat.VueCourante == TVue::EtoileMultiple)
        return &Reglages.ZoomEtoileMultiple;
    if (Etat.VueCourante == TVue::EtoileUnique)
        return &Reglages.ZoomEtoileUnique;
    return nullptr;
}

// A zoom is a look at the design, not a change of it: its record is a view record, which undo and redo pass over.
void ChangeZoom(std::int32_t& zoom, std::int32_t nouveau)
{
    zoom = nouveau;
    JournaliseVue({CodeJournalVueZoomEtoiles,
                   &zoom == &Reglages.ZoomEtoileMultiple ? IndexZoomEtoileMultiple : IndexZoomEtoileUnique,
                   std::to_string(nouveau)});
}

// The field analysis's scale of the system shown, changed by its zooms: a view record too, though the design file
// keeps the scale and the document is then modified.
void ChangeEchelleChamp(std::int32_t nouvelle)
{
    const bool afocal = Validite.SystemeAfocal;
    std::int32_t& echelle = afocal ? Reglages.AmplitudeChampAfocal : Reglages.AmplitudeChamp;
    if (nouvelle != echelle)
    {
        echelle = nouvelle;
        Edition.DocumentModifie = true;
        // Undo and redo keep the scale as set: none of them gives back the design saved before it.
        Etat.Journal.PositionEnregistree = -1;
        JournaliseVue({CodeJournalVueEchelleChamp, afocal ? IndexEchelleChampAfocal : IndexEchelleChampFocal,
                       std::to_string(nouvelle)});
    }
    Edition.AMettreAJour = true;
    Etat.TailleMaximaleAJour = false;
    RafraichitVue();
    Etat.TailleMaximaleAJour = true;
}

}

void ZoomAvantExecute()
{
    std::int32_t* zoom = ZoomDeLaVue();
    if (zoom == nullptr)
        return;
    const int maximum = zoom == &Reglages.ZoomEtoileMultiple ? ZoomMaximalEtoileMultiple : ZoomMaximalEtoileUnique;
    if (*zoom >= maximum)
        Etat.ZoomAvantActif = false;
    else
        ChangeZoom(*zoom, *zoom * 2);
    Edition.AMettreAJour = true;
    RafraichitVue();
}

void ZoomArriereExecute()
{
    std::int32_t* zoom = ZoomDeLaVue();
    if (zoom == nullptr)
        return;
    if (*zoom < 2)
        Etat.ZoomArriereActif = false;
    else
        ChangeZoom(*zoom, *zoom / 2);
    Edition.AMettreAJour = true;
    RafraichitVue();
}

void ZoomMoinsExecute()
{
    if (Etat.VueCourante != TVue::Champ)
        return;
    if (Validite.SystemeAfocal)
        return ChangeEchelleChamp(Reglages.AmplitudeChampAfocal == 72 ? 24 : 72);
    switch (Reglages.AmplitudeChamp)
    {
    case 12: return ChangeEchelleChamp(24);
    case 24: return ChangeEchelleChamp(60);
    case 60: return ChangeEchelleChamp(150);
    default: return ChangeEchelleChamp(Reglages.AmplitudeChamp);
    }
}

void ZoomPlusExecute()
{
    if (Etat.VueCourante != TVue::Champ)
        return;
    if (Validite.SystemeAfocal)
        return ChangeEchelleChamp(Reglages.AmplitudeChampAfocal == 24 ? 72 : 24);
    switch (Reglages.AmplitudeChamp)
    {
    case 150: return ChangeEchelleChamp(60);
    case 60: return ChangeEchelleChamp(24);
    case 24: return ChangeEchelleChamp(12);
    default: return ChangeEchelleChamp(Reglages.AmplitudeChamp);
    }
}

void TransversalesExecute()
{
    Etat.Transversales = !Etat.Transversales;
    Edition.AMettreAJour = true;
    RafraichitVue();
}

void PlaceDansPressePapiers(const std::string& texte)
{
    if (Services().PressePapiers != nullptr)
        Services().PressePapiers->FixeTexte(texte);
}

std::string TexteDuPressePapiers()
{
    if (Services().PressePapiers == nullptr || !Services().PressePapiers->ContientTexte())
        return {};
    return Services().PressePapiers->Texte();
}
