// The star views on the main page and in the printed report.
#include "stars/PageEtoiles.h"

#include "optics/ContexteVue.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"
#include "stars/EtatEtoiles.h"
#include "stars/EtoileMultiple.h"
#include "stars/EtoileUnique.h"

namespace {

// Packs the report's margin, current x and y, line thickness and document path into the position
// that the print routines take and advance.
TPositionImpression PositionReport()
{
    return {EtatFiche.ImpressionEtat.MargeImpression, EtatFiche.MiseEnPage.AbscisseCourante,
            EtatFiche.MiseEnPage.OrdonneeCourante, EtatFiche.ImpressionEtat.EpaisseurTraitImpression,
            EtatFiche.DocumentFiche.CheminDocument};
}

// Only the coordinates are written back. The margin, thickness and path are left in the report as
// they were.
void RendPosition(const TPositionImpression& position)
{
    EtatFiche.MiseEnPage.AbscisseCourante = position.AbscisseCourante;
    EtatFiche.MiseEnPage.OrdonneeCourante = position.OrdonneeCourante;
}

} // namespace

void DessineEtoilesPage(bool unique, TFenetreEtoiles& fenetre)
{
    const TContexteVue contexte;
    // With no image installed, neither `fenetre` nor any page control is touched.
    if (EtatEtoiles.ImagesEtoiles.Dessin == nullptr)
        return;
    fenetre.Dessin = EtatEtoiles.ImagesEtoiles.Dessin;
    fenetre.BoiteDistance = EtatEtoiles.ImagesEtoiles.BoiteDistance;
    // A box width of zero or less leaves `fenetre`'s own width in place.
    if (EtatFiche.Controles.BoxDistance.Width > 0)
        fenetre.LargeurBoiteDistance = EtatFiche.Controles.BoxDistance.Width;
    // The five controls are hidden first. After drawing, only the box can be shown again, as the
    // view decides.
    for (TControle* controle :
         {&EtatFiche.Controles.BoxDistance, &EtatFiche.Controles.BoutonRayons, &EtatFiche.Controles.LabelDistanceAxe,
          &EtatFiche.Controles.LabelOcculte, &EtatFiche.Controles.LabelUnites})
        controle->Visible = false;
    unique ? DessineEtoileUnique(fenetre) : DessineEtoileMultiple(fenetre);
    EtatFiche.Controles.Dessin.Visible = fenetre.DessinVisible;
    // The drawing goes 16 pixels below the grid's bottom edge: a grid with Top 100 and Height 200
    // gives 316.
    EtatFiche.Controles.Dessin.Top = EtatFiche.Controles.Grille.Top + EtatFiche.Controles.Grille.Height + 16;
    EtatFiche.Controles.BoxDistance.Visible = fenetre.BoiteDistanceVisible;
    // The box is placed from the drawing's new top, so this has to come after the line above.
    EtatFiche.Controles.BoxDistance.Left = EtatFiche.Controles.Dessin.Left + fenetre.BoiteDistanceGauche;
    EtatFiche.Controles.BoxDistance.Top = EtatFiche.Controles.Dessin.Top + 4;
}

void ImprimeEtoileMultiplePage(IImprimante& imprimante)
{
    const TContexteVue contexte;
    // The position is read before the block and given back after it, so the next block continues
    // below this one.
    TPositionImpression position = PositionReport();
    ImprimeEtoileMultiple(imprimante, position);
    RendPosition(position);
}

void ImprimeEtoileUniquePage(IImprimante& imprimante, bool transversales)
{
    const TContexteVue contexte;
    TPositionImpression position = PositionReport();
    ImprimeEtoileUnique(imprimante, position, transversales);
    RendPosition(position);
}
