// The images laid over the tables: highlighted rows, the plate glass table and the plate coefficient's box.
#include "sheet/LignesEditees.h"

#include "optics/Modele.h"
#include "platform/Format.h"
#include "sheet/BlocInstrument.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/FondsImages.h"
#include "sheet/FormatsNombresTableau.h"

#include <array>
#include <cmath>

namespace {

// The already formatted texts of one highlighted row, with the colour of its thickness; the
// indices stay numbers and are formatted when painted.
struct TValeursLigne
{
    std::string Rayon;
    std::string Epaisseur;
    TColor CouleurEpaisseur = clBlack;
    std::string Diametre;
    std::array<float, 3> Indices{};
    std::string Matiere;
};

// The pen is left transparent so that filled cells get no outline; each painter sets it back to
// solid at its end.
void PrepareCanevas(ICanevas& c, TColor fond)
{
    PoliceLigne(c);
    c.Pinceau() = {fond, TStylePinceau::Plein};
    c.Stylo().Style = TStyleStylo::Transparent;
}

void CelluleDroite(ICanevas& c, int gauche, int droite, int fin, const std::string& texte, TColor couleur = clBlack)
{
    // Fills between the rules at y 0 and 16, and restores black after a coloured text.
    c.FillRect(gauche, 1, droite, 16);
    c.Police().Couleur = couleur;
    c.TextOut(fin - c.TextWidth(texte), 1, texte);
    c.Police().Couleur = clBlack;
}

void CelluleNumero(ICanevas& c)
{
    const std::string numero = std::to_string(Edition.Cellule.Ligne());
    c.FillRect(1, 1, 25, 16);
    // The extra "n" width leaves a gap before the rule at x 25.
    c.TextOut(25 - c.TextWidth("n" + numero), 1, numero);
}

void PeintLigne(ICanevas& c, const TValeursLigne& v)
{
    DessineLigneFond(c, 0);
    PrepareCanevas(c, clBtnFace);
    CelluleNumero(c);
    // Each cell fills the gap between two rules of the row background, for example 42 to 90 for
    // the radius, and ends its text one pixel short.
    CelluleDroite(c, 43, 90, 89, v.Rayon);
    CelluleDroite(c, 121, 165, 164, v.Epaisseur, v.CouleurEpaisseur);
    CelluleDroite(c, 196, 228, 227, v.Diametre);
    for (std::size_t k = 0; k < 3; ++k)
    {
        // The index cells start at 259, 354 and 449 and stop 65 px on, at the spin buttons' left
        // edges 324, 419 and 514.
        const int gauche = 259 + 95 * static_cast<int>(k);
        const std::string texte = FormateIndiceTableau(v.Indices[k]);
        c.FillRect(gauche, 1, gauche + 65, 16);
        c.TextOut(gauche + 63 - c.TextWidth("m" + texte), 1, texte);
    }
    c.FillRect(544, 1, 760, 16);
    c.TextOut(546, 1, v.Matiere);
    c.Stylo().Style = TStyleStylo::Plein;
}

// A diameter of a highlighted row: no text when it is (nearly) zero.
std::string DiametreLigne(double diametre)
{
    return std::abs(diametre) <= SeuilDiametreNul ? std::string() : FormateDiametreTableau(diametre);
}

void PeintLigneMiroirActive(ICanevas& c)
{
    DessineFondLigneMiroirActive(c);
    PrepareCanevas(c, clWhite);
    CelluleNumero(c);
    CelluleDroite(c, 43, 90, 89, FormateRayonTableau(Instrument.RayonCourbureSecondaire));
    // The thickness is shown only when the group has an even number of surfaces.
    const std::string epaisseur = Groupe.NombreDioptresGroupe % 2 == 0
                                      ? FormateEpaisseurDispositif(Instrument.EpaisseurSecondaire)
                                      : std::string();
    CelluleDroite(c, 121, 165, 164, epaisseur);
    const double diametre = Instrument.DiametreSecondaire;
    // Diameters above 999 print with no decimal.
    const std::string texteDiametre = std::abs(diametre) <= SeuilDiametreNul ? std::string()
                                      : diametre > 999                       ? FormateNombre(diametre, "#0")
                                                                             : FormateNombre(diametre, "#0.0");
    CelluleDroite(c, 196, 228, 227, texteDiametre);
    c.TextOut(480, 1, LibelleMiroirKlevtsov());
    c.Stylo().Style = TStyleStylo::Plein;
}

} // namespace

std::string LibelleMiroirKlevtsov()
{
    // A radius whose magnitude exceeds SeuilRayonPlan counts as a plane mirror.
    return std::abs(Instrument.RayonCourbureSecondaire) > SeuilRayonPlan ? "Miroir secondaire plan"
                                                                         : "Miroir secondaire sphérique";
}

void DessineLigneEditee()
{
    const int r = Edition.Cellule.Ligne();
    // Only one table can be current, so at most one branch paints. Rows outside 1 to the table's
    // maximum paint nothing.
    if (Edition.Cellule.Table() == TTableEditee::Dispositif && EtatFiche.Controles.Ligne.Visible &&
        EtatFiche.ImagesFiche.Ligne != nullptr && r >= 1 && r <= NombreMaxDioptres)
    {
        const std::size_t i = static_cast<std::size_t>(r);
        const double epaisseur = Dispositif.EpaisseurDioptre[i];
        PeintLigne(*EtatFiche.ImagesFiche.Ligne,
                   {FormateRayonTableau(Dispositif.RayonDioptre[i]),
                    FormateEpaisseurDispositif(epaisseur),
                    epaisseur > SeuilEpaisseurInfinie && r < Dispositif.NombreDioptres ? clRed : clBlack,
                    DiametreLigne(Dispositif.DiametreDioptre[i]),
                    {Dispositif.IndiceRouge[i + 1], Dispositif.IndiceVert[i + 1], Dispositif.IndiceBleu[i + 1]},
                    Dispositif.MatiereDioptre[i + 1]});
    }
    if (Edition.Cellule.Table() != TTableEditee::Groupe || r < 1 || r > NombreMaxDioptresGroupe)
        return;
    const std::size_t i = static_cast<std::size_t>(r);
    // The group row and the secondary-mirror row each paint only when their own control is visible
    // and their image exists.
    if (EtatFiche.Controles.Ligne.Visible && EtatFiche.ImagesFiche.Ligne != nullptr)
        PeintLigne(*EtatFiche.ImagesFiche.Ligne,
                   {FormateRayonTableau(Groupe.RayonGroupe[i]),
                    FormateEpaisseurGroupe(Groupe.EpaisseurGroupe[i]),
                    clBlack,
                    DiametreLigne(Groupe.DiametreGroupe[i]),
                    {Groupe.IndiceRougeGroupe[i], Groupe.IndiceVertGroupe[i], Groupe.IndiceBleuGroupe[i]},
                    Groupe.MatiereGroupe[i]});
    if (EtatFiche.Controles.LigneMiroirActive.Visible && EtatFiche.ImagesFiche.LigneMiroirActive != nullptr)
        PeintLigneMiroirActive(*EtatFiche.ImagesFiche.LigneMiroirActive);
}

void DessineLigneSchmidt()
{
    if (!EtatFiche.Controles.LigneSchmidt.Visible || EtatFiche.ImagesFiche.LigneSchmidt == nullptr)
        return;
    // The ordinary row image is hidden whenever the glass row is shown.
    EtatFiche.Controles.Ligne.Visible = false;
    ICanevas& c = *EtatFiche.ImagesFiche.LigneSchmidt;
    // The background is drawn shifted by -257, so the rule at table x 258 lands on x 1 and the
    // material rule at 543 lands on 286.
    DessineFondLigneSchmidt(c);
    PrepareCanevas(c, clBtnFace);
    const std::array<float, 3> indices = {Groupe.IndiceRougeGroupe[1], Groupe.IndiceVertGroupe[1],
                                          Groupe.IndiceBleuGroupe[1]};
    for (std::size_t k = 0; k < 3; ++k)
    {
        const int gauche = 1 + 95 * static_cast<int>(k);
        const std::string texte = FormateIndiceTableau(indices[k]);
        c.FillRect(gauche, 1, gauche + 65, 16);
        c.TextOut(gauche + 63 - c.TextWidth("m" + texte), 1, texte);
    }
    c.FillRect(286, 1, 445, 16);
    c.TextOut(288, 1, Groupe.MatiereGroupe[1]);
    c.Stylo().Style = TStyleStylo::Plein;
}

namespace {

void PeintMenisque(ICanevas& c, TTypeInstrument forme)
{
    const int y = 24;
    // The text baseline at y 24 sits inside boxes spanning 22 to 40, and every box's rectangle is
    // kept in CaseValeur.
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    c.Stylo().Style = TStyleStylo::Plein;
    const auto boite = [&](TNumeroCase numero, int gauche, const std::string& echantillon, double valeur,
                           bool peinte) -> const TCase& {
        TCase& b = EtatFiche.MiseEnPage.CaseValeur[static_cast<std::size_t>(numero)];
        b = {gauche, 22, gauche + c.TextWidth(echantillon) + 4, 40};
        // A zero value shows an empty box.
        const std::string texte = valeur == 0 ? std::string() : FormateNombre(valeur, "#0.#");
        // The Maksutov-Cassegrain diameter is plain text without a box, but its rectangle is
        // recorded all the same.
        if (peinte)
        {
            c.Rectangle(b.Left, b.Top, b.Right, b.Bottom);
            c.TextOut(b.Right - 4 - c.TextWidth(texte), y, texte);
            c.TextOut(b.Right + 2, y, " mm");
        }
        else
        {
            c.TextOut(b.Left, y, texte + " mm");
        }
        return b;
    };
    c.TextOut(10, y, "D = ");
    const TCase& d = boite(CaseDiametreMenisque, 10 + c.TextWidth("D = "), "1000.0", Instrument.DiametreMenisque,
                           forme != TTypeInstrument::MaksutovCassegrain);
    EtatFiche.MiseEnPage.AbscisseFinElement = d.Right + 2 + c.TextWidth(" mm");
    // This is what is left of the 313 px before the glass columns after D and the widest R1 and R2
    // texts. Two thirds of it go before R1 and before R2, and the last third is left after R2.
    EtatFiche.MiseEnPage.LargeurDisponible = 313 - EtatFiche.MiseEnPage.AbscisseFinElement - c.TextWidth("R1 = ") -
                                             c.TextWidth("R2 = ") - 2 * c.TextWidth("10000.0") - 2 * c.TextWidth(" mm");
    const int ecart = EtatFiche.MiseEnPage.LargeurDisponible / 3;
    int x = EtatFiche.MiseEnPage.AbscisseFinElement + ecart;
    c.TextOut(x, y, "R1 = ");
    const TCase& r1 = boite(CaseRayonMenisque1, x + c.TextWidth("R1 = "), "10000.0", Instrument.RayonMenisque1, true);
    x = r1.Right + 2 + c.TextWidth(" mm") + ecart;
    c.TextOut(x, y, "R2 = ");
    boite(CaseRayonMenisque2, x + c.TextWidth("R2 = "), "10000.0", Instrument.RayonMenisque2, true);
}

} // namespace

void DessineTableauSchmidt()
{
    // The Klevtsov table is hidden even when the image is missing.
    EtatFiche.Controles.TableauKlevtsov.Visible = false;
    if (EtatFiche.ImagesFiche.TableauSchmidt == nullptr)
        return;
    ICanevas& c = *EtatFiche.ImagesFiche.TableauSchmidt;
    DessineFondTableauSchmidt(c);
    PrepareCanevas(c, clBtnFace);
    const std::array<TLongueurOnde, 3> lignes = {LongueursOnde.LongueurOndeRouge, LongueursOnde.LongueurOndeVerte,
                                                 LongueursOnde.LongueurOndeBleue};
    for (std::size_t k = 0; k < 3; ++k)
    {
        const TCase& cellule = CasesLongueurOndeLame[k];
        c.FillRect(cellule.Left, cellule.Top, cellule.Right, cellule.Bottom);
        const std::string texte = FormateLongueurOnde(lignes[k]);
        // Each wavelength is centred across its 56-px cell.
        c.TextOut(cellule.Left + (56 - c.TextWidth(texte)) / 2, 16, texte);
    }
    EtatFiche.MiseEnPage.OrdonneeCourante = 32;
    const std::array<float, 3> indices = {Groupe.IndiceRougeGroupe[1], Groupe.IndiceVertGroupe[1],
                                          Groupe.IndiceBleuGroupe[1]};
    for (std::size_t k = 0; k < 3; ++k)
    {
        // The values sit on the glass row drawn at y 32 and shifted 56 px: the index cells start
        // at 314 = 258 + 56 and the material at 599 = 543 + 56.
        const int gauche = 314 + 95 * static_cast<int>(k);
        const std::string texte = FormateIndiceTableau(indices[k]);
        c.FillRect(gauche, 32, gauche + 66, 48);
        c.TextOut(gauche + 64 - c.TextWidth("m" + texte), 32, texte);
    }
    c.FillRect(599, 32, 762, 48);
    c.TextOut(602, 32, Groupe.MatiereGroupe[1]);
    c.Stylo().Style = TStyleStylo::Plein;

    const TTypeInstrument forme = Instrument.TypeInstrument;
    if (forme == TTypeInstrument::Maksutov || forme == TTypeInstrument::MaksutovNewton ||
        forme == TTypeInstrument::MaksutovCassegrain)
    {
        PeintMenisque(c, forme);
        return;
    }
    // The meniscus boxes always span y 22 to 40, whether or not a Maksutov form recorded them last.
    c.Stylo().Style = TStyleStylo::Transparent;
    c.Pinceau() = {clBtnFace, TStylePinceau::Plein};
    // The fill spans y 21 to 41, one pixel past the boxes' 22 to 40, so their frames go too.
    c.FillRect(5, 21, 312, 41);
    c.Stylo().Style = TStyleStylo::Plein;
}

void DessineCaseArl(const std::string& texte)
{
    if (EtatFiche.ImagesFiche.CaseArl == nullptr)
        return;
    ICanevas& c = *EtatFiche.ImagesFiche.CaseArl;
    DessineFondCaseArl(c);
    c.Pinceau() = {clBtnFace, TStylePinceau::Plein};
    PoliceLigne(c);
    // The text ends 16 px before the image's right edge.
    c.TextOut(c.Largeur() - 16 - c.TextWidth(texte), 2, texte);
}

void RendLameEditee()
{
    // The plate becomes the edited table only when neither the row image nor the wavelength list
    // is visible; otherwise the edited cell stays as it was.
    if (!EtatFiche.Controles.Ligne.Visible && !EtatFiche.Controles.ComboBoxLambda.Visible)
        Edition.Cellule.ChoisitTable(TTableEditee::Lame);
}
