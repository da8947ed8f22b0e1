// Printing: the two print commands and the print job.
#include "app/Impression.h"

#include "app/Etat.h"
#include "app/Rafraichissement.h"
#include "optics/Modele.h"
#include "optics/Validite.h"
#include "platform/CanevasImprimante.h"
#include "platform/Services.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"

#include <QPrinter>

#include <algorithm>

namespace {

// The printed twin of a view, under the view's condition.
void ImprimeVue(IImprimante& imprimante, TVue vue)
{
    if (VueImprimable(vue, Validite))
        ImprimeSousFiche(imprimante, vue);
}

} // namespace

// A view prints only when it has a view button and its design is valid: the lens device's view
// needs the device valid, and every other view needs the whole instrument valid.
bool VueImprimable(TVue vue, const TValidite& validite)
{
    if (!BoutonDeVue(vue))
        return false;
    return vue == TVue::Dispositif ? validite.DispositifValide : validite.InstrumentValide;
}

void ImprimerExecute()
{
    // Nothing is printed here: ImprimeSiDemande reads and clears this flag and runs the print job.
    Etat.AImprimerVue = true;
    RafraichitVue();
}

void ImprimerToutExecute()
{
    Etat.AImprimerTout = true;
    RafraichitVue();
}

void ImprimeTravail(IImprimante& imprimante, bool tout)
{
    // The sheet's blocks drawn for the printer may take the plate glass for the edited table, as on screen; the
    // printed page changes nothing of what is edited.
    const TTableEditee table = Edition.Cellule.Table();
    EtatFiche.ImpressionEtat.ResolutionImprimante = imprimante.Resolution();
    // Lines are a 72nd of the printer's resolution, at least 1: a resolution of 600 gives 600 / 72
    // = 8 in integer division, and one under 72 gives 0, raised to 1.
    EtatFiche.ImpressionEtat.EpaisseurTraitImpression = std::max(1, EtatFiche.ImpressionEtat.ResolutionImprimante / 72);
    ICanevas& canevas = imprimante.Canevas();
    canevas.Stylo() = {clBlack, EtatFiche.ImpressionEtat.EpaisseurTraitImpression, TStyleStylo::Plein};
    EtatFiche.DocumentFiche.NomEnregistrement = Etat.NomEnregistrement;
    EtatFiche.DocumentFiche.CheminDocument = Etat.CheminDocument;
    EtatFiche.MiseEnPage.OrdonneeCourante = 0;
    ImprimeTableau(imprimante);
    VerifieInstrument();
    VerifieDispositif();
    if (!tout)
    {
        ImprimeVue(imprimante, Etat.VueCourante);
    }
    else
    {
        // Printing everything puts the views on the page in this order, each one skipped where
        // VueImprimable refuses it.
        for (TVue vue : {TVue::Instrument, TVue::Dispositif, TVue::Champ, TVue::EtoileMultiple, TVue::EtoileUnique})
            ImprimeVue(imprimante, vue);
    }
    // Restores the table read at the start, which the printed blocks may have switched to the
    // plate glass.
    Edition.Cellule.ChoisitTable(table);
}

void ImprimeSiDemande()
{
    const bool vue = Etat.AImprimerVue;
    // If both flags are set, the single view wins. Both flags are cleared before the printer
    // dialog, so a cancelled or failed print is not tried again at the next call.
    const bool tout = !vue && Etat.AImprimerTout;
    Etat.AImprimerVue = false;
    Etat.AImprimerTout = false;
    if (!vue && !tout)
        return;
    std::unique_ptr<QPrinter> imprimante = Services().Impression->ChoisitImprimante("Quivane - Impression");
    if (!imprimante)
        return;
    TCanevasImprimante travail(*imprimante);
    travail.FixeTitre("Quivane - Impression");
    // A job that could not start returns without Termine.
    if (!travail.Debute())
        return;
    ImprimeTravail(travail, tout);
    travail.Termine();
}
