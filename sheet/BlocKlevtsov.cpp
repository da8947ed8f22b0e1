// The Klevtsov-Cassegrain's block of the sheet and its printed twin.
#include "sheet/BlocKlevtsov.h"

#include "optics/Modele.h"
#include "optics/Sentinelles.h"
#include "platform/Format.h"
#include "sheet/BlocDeuxMiroirs.h"
#include "sheet/BlocInstrument.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/FormatsNombresTableau.h"
#include "sheet/ImpressionTableau.h"
#include "sheet/LignesEditees.h"
#include "sheet/TableauGroupe.h"

#include <algorithm>
#include <cmath>

namespace {

// A stop typed in the group is stored with the glass "Diaphragme": its row reads as a stop, not as a plane.
const TPresentationGroupe PresentationKlevtsov{"Groupe réfracto-réflecteur de Klevtsov", 2, false, "Diaph.",
                                               "Diaphragme"};

// A mirror thickness this small was never entered.
constexpr double SeuilEpaisseurNulle = 1e-6;

// Rows of the table: the group's surfaces and the mirror's, at least two.
int LignesTableau()
{
    // With n group surfaces this gives n + 1 rows, the last being the mirror's, and never fewer
    // than two: 0 or 1 surfaces both give 2. For example, 3 surfaces give 4 rows.
    return std::max(Groupe.NombreDioptresGroupe + 1, 2);
}

// Always equals LignesTableau, so the mirror's number is the table's last row: 0 or 1 surfaces
// give 2, and 3 surfaces give 4.
int NumeroMiroir()
{
    return Groupe.NombreDioptresGroupe >= 2 ? Groupe.NombreDioptresGroupe + 1 : 2;
}

// An odd number of group surfaces ends inside glass, where the mirror's thickness belongs to the group.
bool EpaisseurMiroirCouverte()
{
    return Groupe.NombreDioptresGroupe % 2 != 0;
}

// The mirror's radius by magnitude, so that a plane entered with a minus sign reads "Plan" too, never as a
// 21-digit number.
std::string TexteRayonMiroir()
{
    // Only the magnitude is compared with SeuilRayonPlan, but a curved radius keeps its sign in
    // the formatted text.
    const double r = Instrument.RayonCourbureSecondaire;
    return std::abs(r) > SeuilRayonPlan ? std::string("Plan") : FormateRayonTableau(r);
}

std::string TexteEpaisseurMiroir()
{
    // The infinite-thickness sentinel is recognised by magnitude and always formatted. Any other
    // value at or below 1e-6, negatives included, shows a blank cell.
    const double e = Instrument.EpaisseurSecondaire;
    return !EstEpaisseurInfinie(std::abs(e)) && e <= SeuilEpaisseurNulle ? std::string()
                                                                         : FormateEpaisseurDispositif(e);
}

// The resulting focal length of this form is traced, as is the diffraction spot beside its ratio: both are shown
// for a design that computes, an incomplete one having neither.
std::string TexteFocaleResultanteSurDiametre()
{
    // Callers test DiametreEntree > 1 before calling, so the division never meets a zero diameter.
    return "F/D = " + FormateNombre(Instrument.FocaleResultante / Instrument.DiametreEntree, "#0.00");
}

std::string TexteDegagement()
{
    return "Dégagement du foyer = " + FormateNombre(Instrument.DegagementFoyer, "#0.#") + " mm";
}

// The fixed picture of the mirror row: the rules of the number, radius, thickness and diameter cells.
void DessineFondLigneMiroir(ICanevas& c)
{
    // The pen is reset to its defaults before the rules are drawn.
    c.Stylo() = TStylo{};
    c.Pinceau() = {clBtnFace, TStylePinceau::Plein};
    c.FillRect(0, 0, c.Largeur(), c.Hauteur());
    // These rules pair up as cell edges. The cellule lambda below fills only between a pair,
    // 42–91, 121–166 and 196–229, so the rules survive each repaint.
    for (int x : {1, 25, 42, 90, 103, 120, 165, 178, 195, 228, 241, 258})
    {
        c.MoveTo(x, 0);
        c.LineTo(x, 17);
    }
    c.MoveTo(1, 16);
    c.LineTo(c.Largeur(), 16);
}

// The look of the covered thickness cell: the cell crossed out, as on paper.
void DessineEpaisseurOff(ICanevas& c)
{
    c.Stylo() = TStylo{};
    c.Pinceau() = {clBtnFace, TStylePinceau::Plein};
    // The two diagonals from corner to corner cross the whole cell, like the printed cross.
    c.Rectangle(0, 0, c.Largeur(), c.Hauteur());
    c.MoveTo(1, 1);
    c.LineTo(c.Largeur() - 1, c.Hauteur() - 1);
    c.MoveTo(1, c.Hauteur() - 2);
    c.LineTo(c.Largeur() - 1, 0);
}

void DessineLigneMiroir(int lignes)
{
    const TControle& tableau = EtatFiche.Controles.TableauKlevtsov;
    TControle& ligne = EtatFiche.Controles.LigneMiroir;
    ligne.Visible = true;
    // The row sits 43 px below the table's top plus 16 px per row. For example, 4 rows put it at
    // Top + 107.
    ligne.Top = tableau.Top + 43 + 16 * lignes;
    ligne.Left = tableau.Left + 1;
    ligne.Width = tableau.Width;
    ligne.Height = 17;
    EtatFiche.Controles.LigneMiroirActive.Top = ligne.Top;
    EtatFiche.Controles.LigneMiroirActive.Left = ligne.Left;

    TControle& off = EtatFiche.Controles.EpaisseurOff;
    off.Visible = EpaisseurMiroirCouverte();
    // The 120 px offset lines this overlay up with the thickness cell's rule at x = 120 in the
    // row's picture.
    off.Left = ligne.Left + 120;
    off.Top = ligne.Top;
    off.Width = 47;
    off.Height = 17;
    // The focus-distance cell, placed over this same table, is hidden for this form.
    EtatFiche.Controles.CaseZf.Visible = false;
    if (off.Visible && EtatFiche.ImagesGroupe.EpaisseurOff != nullptr)
        DessineEpaisseurOff(*EtatFiche.ImagesGroupe.EpaisseurOff);

    // Without a picture the controls are still placed; only the painting is skipped.
    if (EtatFiche.ImagesGroupe.LigneMiroir == nullptr)
        return;
    ICanevas& c = *EtatFiche.ImagesGroupe.LigneMiroir;
    DessineFondLigneMiroir(c);
    TPolice& police = c.Police();
    police.Nom = "Arial";
    police.FixeHauteur(-11);
    police.Gras = false;
    police.Couleur = clBlack;
    c.Stylo().Style = TStyleStylo::Transparent;
    c.TextOut(480, 1, LibelleMiroirKlevtsov());
    const std::string numero = std::to_string(NumeroMiroir());
    // Right-aligning "n" plus the number while printing only the number leaves the digits one "n"
    // width short of the rule at x = 25.
    c.TextOut(25 - c.TextWidth("n" + numero), 1, numero);
    // Each cell is cleared inside its rules first, so a shorter new value leaves no trace of the
    // old one. The text then ends 2 px before the next rule, for example at 89 for the 91 px rule.
    const auto cellule = [&](int gauche, int droite, int fin, const std::string& texte) {
        c.FillRect(gauche, 1, droite, 16);
        c.TextOut(fin - c.TextWidth(texte), 1, texte);
    };
    cellule(42, 91, 89, TexteRayonMiroir());
    // A covered thickness cell is left unfilled, because the crossed-out overlay sits on it.
    if (!EpaisseurMiroirCouverte())
        cellule(121, 166, 164, TexteEpaisseurMiroir());
    cellule(196, 229, 227, FormateDiametreTableau(Instrument.DiametreSecondaire));
    c.Stylo().Style = TStyleStylo::Plein;
}

void DessineDeveloppe(ICanevas& c)
{
    DessineParametresPrimaire(c);
    const int y0 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    const int largeur = EtatFiche.Controles.LargeurFenetre;

    // This is the third line; DessineParametresPrimaire filled the first two from
    // OrdonneePremiereLigne.
    int y = y0 + 32;
    // The ratio and the spot are painted only for a valid design whose diameter and focal lengths
    // all exceed 1 mm.
    if (Validite.InstrumentValide && Instrument.DiametreEntree > 1 && Instrument.FocalePrimaire > 1 &&
        Instrument.FocaleEffective > 1)
    {
        c.TextOut(20, y, TexteFocaleResultanteSurDiametre());
        LigneDiffractionMesuree(c, y, Instrument.TacheDiffractionMicrons, " (au foyer secondaire)",
                                TMesureDiffraction::PolicesDessinees, 20);
    }

    y += 16;
    PeintElementGauche(c, 20, y, "Distance Miroir primaire - 1er dioptre Klevtsov = ", CaseDistanceDiaphragmeMiroir,
                       TexteValeurCase(Instrument.DistanceDiaphragmeMiroir), "1000.0", " mm");
    // The focus clearance is painted only once a value has been entered.
    if (!EstDegagementNonSaisi(Instrument.DegagementFoyer))
        PeintTexteDroit(c, y, TexteDegagement());

    y += 16;
    PeintElementGauche(c, 20, y, "Trou central du miroir primaire = ", CaseDiametreTrouCentral,
                       TexteValeurCase(Instrument.DiametreTrouCentral), "1000.0", " mm");
    const std::string epaisseur = "Epaisseur du miroir primaire = ";
    // The start x is chosen so the item ends 20 px before the window's edge. It subtracts the
    // label, " mm", a 2 px gap, the box (the sample's width plus 8) and the 20 px margin.
    PeintElementGauche(c, largeur - c.TextWidth(epaisseur) - c.TextWidth(" mm") - 2 - (c.TextWidth("10000.0") + 8) - 20,
                       y, epaisseur, CaseEpaisseurPrimaire, TexteValeurCase(Instrument.EpaisseurPrimaire), "10000.0",
                       " mm");

    EtatFiche.MiseEnPage.OrdonneeCourante = y + 16;
    const int lignes = LignesTableau();
    // The table is placed for this row count before its Height is read on the next line.
    PlaceTableauGroupe(EtatFiche.MiseEnPage.OrdonneeCourante + 2, lignes);
    // The device block starts 16 px below the table's height added to the bottom of the thickness
    // box. Painting resumes one 16 px line lower.
    EtatFiche.MiseEnPage.OrdonneeDispositif =
        EtatFiche.Controles.TableauKlevtsov.Height + EtatFiche.MiseEnPage.CaseValeur[CaseEpaisseurPrimaire].Bottom + 16;
    EtatFiche.MiseEnPage.OrdonneeCourante = EtatFiche.MiseEnPage.OrdonneeDispositif + 16;
    DessineTableauGroupe(PresentationKlevtsov, lignes);
    // The mirror row is painted last, because it is positioned from the table's Top set just
    // above.
    DessineLigneMiroir(lignes);
}

std::string ValeurOuBlancs(double valeur, int blancs)
{
    // Only an exact 0 is replaced by spaces, so the label and " mm" keep their places. For
    // example, ValeurOuBlancs(0, 3) gives three spaces.
    return valeur == 0 ? std::string(static_cast<std::size_t>(blancs), ' ') : FormateNombre(valeur, "#0.#");
}

// The printed group table from y0 and the mirror row under its last row; answers the mirror row's y.
int ImprimeTableauKlevtsov(ICanevas& c, int y0)
{
    const int s = EtatFiche.ImpressionEtat.PasLigneImpression;
    // s * 10 / 10 is s again: the table rows use the same step as the text lines.
    EtatFiche.ImpressionEtat.PasLigneTableauImprime = s * 10 / 10;
    const int t = EtatFiche.ImpressionEtat.PasLigneTableauImprime;
    // The group count is clamped to the table's capacity, and an empty group still prints one row,
    // with the mirror's row below it.
    const int n = std::clamp(Groupe.NombreDioptresGroupe, 0, NombreMaxDioptresGroupe);
    const int lignes = std::max(n, 1);
    const TColonnesGroupe colonnes = MesureColonnesGroupe(c);
    const auto& x = colonnes.Bords;
    const int yh = ImprimeEnteteGroupe(c, colonnes, y0, PresentationKlevtsov.Titre, 13);
    const int yr = y0 + 15 * s / 10;
    const auto trait = [&](int x1, int y1, int x2, int y2) {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    // Rules 0–4 run through the mirror's row. Rules 5–7 stop at the last group row, because the
    // mirror's label spans those columns. Rules 5 to 8 also start one step higher.
    for (std::size_t k = 0; k <= 4; ++k)
        trait(x[k], yr, x[k], yh + (lignes + 1) * t);
    for (std::size_t k = 5; k <= 7; ++k)
        trait(x[k], yr - t, x[k], yh + lignes * t);
    trait(x[8], yr - t, x[8], yh + (lignes + 1) * t);

    // b is the baseline reference, 0.9 of a step above the header's end. Every row after the first
    // is lowered by the pen's thickness.
    const int b = yh - 90 * s / 100;
    const int stylo = c.Stylo().Epaisseur;
    for (int i = 1; i <= lignes; ++i)
        ImprimeLigneGroupe(c, colonnes, PresentationKlevtsov, i, b + i * t + (i > 1 ? stylo : 0));

    const int y = b + (lignes + 1) * t + stylo;
    const auto aDroite = [&](int bord, const std::string& texte) {
        // The width of a trailing space keeps each value off the cell's right rule.
        c.TextOut(bord - c.TextWidth(texte + " "), y, texte);
    };
    TexteEntre(c, y, x[4], x[8], LibelleMiroirKlevtsov());
    TexteEntre(c, y, x[0], x[1], std::to_string(NumeroMiroir()));
    aDroite(x[2], TexteRayonMiroir());
    // A covered thickness is crossed out between x[2] and x[3], like the screen's overlay.
    if (EpaisseurMiroirCouverte())
    {
        trait(x[2], y - stylo, x[3], y + t - stylo);
        trait(x[2], y + t - stylo, x[3], y - stylo);
    }
    else
    {
        aDroite(x[3], TexteEpaisseurMiroir());
    }
    aDroite(x[4], FormateDiametreTableau(Instrument.DiametreSecondaire));

    EtatFiche.MiseEnPage.AbscisseCourante = EtatFiche.ImpressionEtat.MargeImpression;
    // These are lignes + 1 horizontal rules, one under the header and one under each group row.
    // The mirror's row gets none below it.
    for (int g = 1; g <= lignes + 1; ++g)
        trait(x[0], b + (g + 1) * t, x[8], b + (g + 1) * t);
    // The mirror row's y is returned; the caller adds one step to set OrdonneeCourante.
    return y;
}

void ImprimeDeveloppe(ICanevas& c)
{
    const int marge = EtatFiche.ImpressionEtat.MargeImpression;
    const int s = EtatFiche.ImpressionEtat.PasLigneImpression;
    ImprimeParametresPrimaire(c);
    PoliceImpression(c, 9, false);

    // The text continues one step below where ImprimeParametresPrimaire left OrdonneeCourante.
    int y = EtatFiche.MiseEnPage.OrdonneeCourante + s;
    if (Validite.InstrumentValide && Instrument.DiametreEntree > 1 && Instrument.FocalePrimaire > 1 &&
        Instrument.FocaleResultante > 1)
    {
        c.TextOut(marge, y, TexteFocaleResultanteSurDiametre());
        ImprimeLigneDiffraction(c, y, " (au foyer secondaire)", marge);
    }

    y += s;
    c.TextOut(marge, y,
              "Distance Miroir primaire - 1er dioptre Klevtsov = " +
                  ValeurOuBlancs(Instrument.DistanceDiaphragmeMiroir, 3) + " mm");
    if (!EstDegagementNonSaisi(Instrument.DegagementFoyer))
        ImprimeTexteADroite(c, y, TexteDegagement());

    y += s;
    c.TextOut(marge, y,
              "Trou central du miroir primaire = " + ValeurOuBlancs(Instrument.DiametreTrouCentral, 4) + " mm");
    ImprimeTexteADroite(c, y,
                        "Epaisseur du miroir primaire = " + ValeurOuBlancs(Instrument.EpaisseurPrimaire, 3) + " mm");

    y += s;
    // OrdonneeCourante ends one line step below the mirror's row.
    EtatFiche.MiseEnPage.OrdonneeCourante = ImprimeTableauKlevtsov(c, y) + s;
}

} // namespace

void DessineParametresKlevtsov(ICanevas& canevas)
{
    // The controls of the other forms are hidden, so none stays visible from a previous design.
    for (TControle* controle : {&EtatFiche.Controles.ComboBox, &EtatFiche.Controles.TableauSchmidt,
                                &EtatFiche.Controles.BoutonLame, &EtatFiche.Controles.BoutonChampCourbe})
        controle->Visible = false;
    // The group table is shown only in the expanded form.
    EtatFiche.Controles.TableauKlevtsov.Visible = Edition.InstrumentDeveloppe;
    if (Edition.InstrumentDeveloppe)
        DessineDeveloppe(canevas);
    else
        DessineEnteteInstrument(canevas);
    // The pen is reset to solid before DessineLigneEditee, since the painting above may leave it
    // transparent.
    canevas.Stylo().Style = TStyleStylo::Plein;
    DessineLigneEditee();
}

void ImprimeParametresKlevtsov(ICanevas& canevas)
{
    if (Edition.InstrumentDeveloppe)
    {
        ImprimeDeveloppe(canevas);
    }
    else
    {
        ImprimeEnteteInstrument(canevas);
        // The collapsed form advances one printed line step itself.
        EtatFiche.MiseEnPage.OrdonneeCourante += EtatFiche.ImpressionEtat.PasLigneImpression;
    }
    // Both branches leave the next printed item starting at the left margin.
    EtatFiche.MiseEnPage.AbscisseCourante = EtatFiche.ImpressionEtat.MargeImpression;
}
