// The field-analysis view on the main page and in the printed report.
#include "stars/ChampPage.h"

#include "optics/ContexteVue.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "stars/EtatEtoiles.h"
#include "stars/ImpressionChamp.h"
#include "stars/PageEtoiles.h"

// Nothing is hidden or drawn while the main window has installed no drawing image. The five
// single-star controls are hidden before drawing. The memorised-curve choice is passed to the
// window so the graph can follow it. While Depart is still set after drawing, the drawing control
// is left as it was.
void DessineChampPage(TFenetreChamp& fenetre)
{
    const TContexteVue contexte;
    if (EtatEtoiles.ImagesEtoiles.Dessin == nullptr)
        return;
    for (TControle* controle :
         {&EtatFiche.Controles.BoxDistance, &EtatFiche.Controles.BoutonRayons, &EtatFiche.Controles.LabelDistanceAxe,
          &EtatFiche.Controles.LabelOcculte, &EtatFiche.Controles.LabelUnites})
        controle->Visible = false;
    fenetre.Dessin = EtatEtoiles.ImagesEtoiles.Dessin;
    fenetre.CourbeAffichee = EtatEtoiles.CourbeMemoriseeAffichee;
    DessineAnalyseChamp(fenetre);
    if (fenetre.Depart)
        return;
    EtatFiche.Controles.Dessin.Visible = true;
    // Example: a grid at Top 100 and 300 high puts the drawing at 416, 16 pixels under it.
    EtatFiche.Controles.Dessin.Top = EtatFiche.Controles.Grille.Top + EtatFiche.Controles.Grille.Height + 16;
}

void ImprimeChampPage(IImprimante& imprimante)
{
    const TContexteVue contexte;
    ImprimeAnalyseChamp(imprimante, EtatEtoiles.CourbeMemoriseeAffichee);
}
