// The Houghton corrector's table on the sheet and on paper.
#include "sheet/TableauHoughton.h"

#include "optics/Modele.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"

#include <algorithm>

// Centred title, long thickness thresholds and the usual stop words for sheet and paper.
const TPresentationGroupe PresentationHoughton{"Correcteur de Houghton", 2, true, "Diaph.", "Diaphragme"};

void DessineGroupeHoughton()
{
    // The table starts 18 px below the current line. The device heading goes 16 px below the
    // secondary thickness box's bottom plus the table's height. That height comes from
    // PlaceTableauGroupe, which must run first.
    EtatFiche.MiseEnPage.OrdonneeCourante += 16;
    const int lignes = EtatFiche.MiseEnPage.NombreLignesHoughton;
    PlaceTableauGroupe(EtatFiche.MiseEnPage.OrdonneeCourante + 2, lignes);
    EtatFiche.MiseEnPage.OrdonneeDispositif = EtatFiche.Controles.TableauKlevtsov.Height +
                                              EtatFiche.MiseEnPage.CaseValeur[CaseEpaisseurSecondaire].Bottom + 16;
    DessineTableauGroupe(PresentationHoughton, lignes);
}

void ImprimeGroupeHoughton(ICanevas& c)
{
    const int s = EtatFiche.ImpressionEtat.PasLigneImpression;
    // Multiplying by 10 then dividing by 10 leaves the table step equal to the print step.
    EtatFiche.ImpressionEtat.PasLigneTableauImprime = s * 10 / 10;
    const int t = EtatFiche.ImpressionEtat.PasLigneTableauImprime;
    const int y0 = EtatFiche.MiseEnPage.OrdonneeCourante;
    // Holds the printed row count within 0..NombreMaxDioptresGroupe.
    const int n = std::clamp(Groupe.NombreDioptresGroupe, 0, NombreMaxDioptresGroupe);

    const TColonnesGroupe colonnes = MesureColonnesGroupe(c);
    const auto& x = colonnes.Bords;
    const int yh = ImprimeEnteteGroupe(c, colonnes, y0, PresentationHoughton.Titre, 13);
    // The rules start 1.5 s below y0 for columns 0 to 4, and one table step higher for columns 5
    // to 7. The outer right rule stops at the last row. The others and the bottom line go 0.2 s
    // further down.
    const int yr = y0 + 15 * s / 10;
    const int ye = yh + n * t + 2 * s / 10;
    const auto verticale = [&](int abscisse, int haut, int bas) {
        c.MoveTo(abscisse, haut);
        c.LineTo(abscisse, bas);
    };
    for (std::size_t k = 0; k <= 4; ++k)
        verticale(x[k], yr, ye);
    for (std::size_t k = 5; k <= 7; ++k)
        verticale(x[k], yr - t, ye);
    verticale(x[8], yr - t, yh + n * t);
    c.MoveTo(x[0], ye);
    c.LineTo(x[8], ye);

    // Rows are laid from 0.9 s above the header's bottom: row i at b + i t. Every row after the
    // first also moves down by the pen's width. The current line is left at b.
    const int b = yh - 90 * s / 100;
    EtatFiche.MiseEnPage.OrdonneeCourante = b;
    const int stylo = c.Stylo().Epaisseur;
    for (int i = 1; i <= n; ++i)
        ImprimeLigneGroupe(c, colonnes, PresentationHoughton, i, b + i * t + (i > 1 ? stylo : 0));
}
