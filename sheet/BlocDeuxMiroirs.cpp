// The two-mirror telescopes' blocks of the sheet and their printed twins.
#include "sheet/BlocDeuxMiroirs.h"

#include "optics/Diffraction.h"
#include "optics/Modele.h"
#include "optics/Sentinelles.h"
#include "platform/Format.h"
#include "sheet/BlocInstrument.h"
#include "sheet/EtatFiche.h"
#include "sheet/ImpressionTableau.h"

#include <cmath>

namespace {

const std::string LibelleCoefficients = "Coefficients de déformation ==>           miroir primaire, b";
const std::string LibelleCoefficient = "Coefficient de déformation ==>           miroir primaire, b";
const std::string LibelleSecondaire = "Miroir secondaire, c";
const std::string LibelleDistanceP = "Distance entre le foyer primaire et le miroir secondaire = ";
const std::string LibelleRayonSecondaire = "Rayon de courbure du miroir secondaire = ";
// Measured by DessineLigneEpaisseurs to place the secondary's box from the right, so a longer
// label moves that box left.
const std::string LibelleEpaisseurSecondaire = "Epaisseur du miroir secondaire = ";

// All three lengths must exceed 1 mm before the F/D text is built, which also keeps TexteRapport
// from dividing by a zero aperture.
bool RapportConnu()
{
    return Instrument.DiametreEntree > 1 && Instrument.FocalePrimaire > 1 && Instrument.FocaleResultante > 1;
}

std::string TexteRapport()
{
    // The ratio is the resulting focal over the entrance diameter: 2000 mm over 200 mm gives 10,
    // formatted with two decimals.
    return "F/D = " + FormateNombre(Instrument.FocaleResultante / Instrument.DiametreEntree, "#0.00");
}

std::string TexteMillimetres(double valeur, const char* motif = "#0.#")
{
    // Callers pass "#0.###" where a distance needs more digits than the default pattern gives.
    return FormateNombre(valeur, motif) + " mm";
}

// The secondary's conic: blank while it is still to be computed, four decimals unless it is large.
std::string TexteC1()
{
    const double c1 = Instrument.CoefficientDeformationSecondaire;
    // A coefficient still to compute gives an empty string, so the sheet shows "c1 = " with
    // nothing after it.
    if (EstCoefficientACalculer(c1))
        return {};
    // The magnitude picks the decimals: c1 = -2.5 takes "#0.####" and c1 = -150 takes "#0.###".
    return FormateNombre(c1, std::abs(c1) > 100 ? "#0.###" : "#0.####");
}

std::string TexteC2()
{
    // Unlike c1, there is no "still to compute" test: the second coefficient is always formatted,
    // with three decimals.
    return FormateNombre(Instrument.CoefficientDeformationSecondaire2, "#0.###");
}

// The Dall-Kirkham's primary conics, which its design formulas solve: a design that does not compute has none, its
// fields holding 0 (a sphere, which no Dall-Kirkham has) or what an earlier design left.
std::string TexteConiqueDallKirkham(double b)
{
    // An invalid design gives an empty text, so the line reads "b1 = " whatever the fields hold.
    return Validite.InstrumentValide ? FormateNombre(b, "#0.###") : std::string();
}

std::string TexteGrandissement()
{
    // Shared by the thickness line's middle text and the Schwarzschild's diameter line.
    return "Grandissement = " + FormateNombre(Instrument.Grandissement, "#0.##") + " x";
}

// The Cassegrain family's magnification F / F1, worked out by the design formulas once the secondary magnifies by
// more than 1.1: below that the field holds what an earlier design left there, or 0.
bool GrandissementCassegrainConnu()
{
    // With F1 = 1000 mm, F must exceed 1100 mm, and F = 1100 gives false. This is the same 1.1
    // factor that picks the label and the secondary conics in DessineCoefficientsCassegrain.
    return Instrument.FocalePrimaire > 1 && Instrument.FocaleResultante > 1.1 * Instrument.FocalePrimaire;
}

// The controls the plate forms place on the sheet; the plate coefficient's spin box would otherwise still take
// clicks over a two-mirror block.
void CacheControles()
{
    EtatFiche.Controles.CaseArl.Visible = false;
    EtatFiche.Controles.ComboBox.Visible = false;
    EtatFiche.Controles.TableauSchmidt.Visible = false;
    EtatFiche.Controles.BoutonLame.Visible = false;
    EtatFiche.Controles.BoutonChampCourbe.Visible = false;
}

// Line 3 of both blocks: the ratio on the left and, when the instrument's spot is known, the diffraction line.
void DessineLigneRapport(ICanevas& c, int y, bool testeTache)
{
    // Without a known ratio the diffraction line is skipped as well.
    if (!RapportConnu())
        return;
    c.TextOut(20, y, TexteRapport());
    // With testeTache false, as for the Schwarzschild, the line is painted even for a zero spot.
    // LigneDiffractionMesuree still paints nothing for a design that does not compute. Margin 0
    // ends the line at the window's right edge.
    if (!testeTache || Instrument.TacheDiffractionMicrons > 0)
        LigneDiffractionMesuree(c, y, Instrument.TacheDiffractionMicrons, " (Objectif Seul)",
                                TMesureDiffraction::SymboleGras, 0);
}

// The line of the two thicknesses, the secondary's label placed from the right; a plain middle text between them.
void DessineLigneEpaisseurs(ICanevas& c, int y, const std::string& libellePrimaire, bool avecMilieu)
{
    PeintElementGauche(c, 20, y, libellePrimaire, CaseEpaisseurPrimaire, TexteValeurCase(Instrument.EpaisseurPrimaire),
                       "1000.0", " mm");
    // Read before the secondary's element is painted, while it still holds where the primary's
    // element ends.
    const int finGauche = EtatFiche.MiseEnPage.AbscisseFinElement;
    // The secondary's label, its widest sample value and its unit end 30 px before the window's
    // edge. With an 800 px window and widths of 200, 20 and 50, the label starts at 500.
    const int xDroit = EtatFiche.Controles.LargeurFenetre - c.TextWidth(LibelleEpaisseurSecondaire) -
                       c.TextWidth(" mm") - c.TextWidth("10000.0") - 30;
    PeintElementGauche(c, xDroit, y, LibelleEpaisseurSecondaire, CaseEpaisseurSecondaire,
                       TexteValeurCase(Instrument.EpaisseurSecondaire), "10000.0", " mm");
    if (avecMilieu)
    {
        // TexteEntre places the magnification in the span between the primary's element and the
        // secondary's label.
        TexteEntre(c, y, finGauche, xDroit, TexteGrandissement());
    }
}

void DessineCoefficientsCassegrain(ICanevas& c, int y)
{
    const double f1 = Instrument.FocalePrimaire;
    const double f = Instrument.FocaleResultante;
    // The Ritchey-Chrétien gets three boxes: b, c1 and c2. b stays blank while it is still to
    // compute and otherwise shows three fixed decimals.
    if (Instrument.TypeInstrument == TTypeInstrument::RitcheyChretien)
    {
        const double b = Instrument.CoefficientDeformationPrimaire;
        PeintElementGauche(c, 20, y, LibelleCoefficients + " = ", CaseCoefficientDeformationPrimaire,
                           EstCoefficientACalculer(b) ? std::string() : FormateNombre(b, "#0.000"), "1.235678", "");
        // The c1 label starts 70 px right of b's box as recorded in CaseValeur, so b's box must be
        // painted first.
        int x = PeintIndice(c, EtatFiche.MiseEnPage.CaseValeur[CaseCoefficientDeformationPrimaire].Right + 70, y,
                            LibelleSecondaire, "1", " = ", false);
        PeintCase(c, CaseCoefficientDeformationSecondaire, x, y, TexteC1(), "1.235678");
        // c2 starts 30 px after c1's recorded box, in the same way.
        x = PeintIndice(c, EtatFiche.MiseEnPage.CaseValeur[CaseCoefficientDeformationSecondaire].Right + 30, y, "c",
                        "2", " = ", false);
        PeintCase(c, CaseCoefficientDeformationSecondaire2, x, y, TexteC2(), "1.235678");
        return;
    }
    if (Instrument.TypeInstrument == TTypeInstrument::DallKirkham)
    {
        // The Dall-Kirkham's conics are plain text, not boxes: b1 and b2 come from the design, and
        // the secondary is written as a sphere with c = 0.
        int x = PeintIndice(c, 20, y, LibelleCoefficients, "1",
                            " = " + TexteConiqueDallKirkham(Instrument.CoefficientDeformationPrimaire), false);
        // Starting 30 px after b1's end, a "b" with subscript 2 carries the second primary
        // coefficient.
        x = PeintIndice(c, x + 30, y, "b", "2",
                        " = " + TexteConiqueDallKirkham(Instrument.CoefficientDeformationPrimaire2), false);
        c.TextOut(x + 100, y, "Miroir secondaire, c = 0");
        return;
    }
    // Cassegrain and Gregory: a paraboloid primary, the secondary's conics once it magnifies.
    if (f1 <= 1)
        return;
    // Nothing is painted for F1 of 1 mm or less. With F1 = 1000 mm, F = 1100 gives the singular
    // label and no secondary conics. F = 4000 gives the plural label followed, 150 px later, by c1
    // and c2.
    const std::string libelle = (1.1 * f1 >= f ? LibelleCoefficient : LibelleCoefficients) + " = -1";
    c.TextOut(20, y, libelle);
    if (f > 1.1 * f1)
    {
        const int x =
            PeintIndice(c, 20 + c.TextWidth(libelle) + 150, y, LibelleSecondaire, "1", " = " + TexteC1(), false);
        PeintIndice(c, x + 30, y, "c", "2", " = " + TexteC2(), false);
    }
}

void DessineCassegrainDeveloppe(ICanevas& c)
{
    // DessineParametresPrimaire runs first, and the block's lines are placed every 16 px below the
    // OrdonneeCourante it leaves.
    DessineParametresPrimaire(c);
    int y = EtatFiche.MiseEnPage.OrdonneeCourante + 16;
    DessineLigneRapport(c, y, true);
    y += 16;
    DessineLigneDegagement(c, y);
    y += 16;
    DessineCoefficientsCassegrain(c, y);
    y += 16;
    // For a design that does not compute this line stays blank, but y still advances, so the
    // thickness line keeps its place.
    if (Validite.InstrumentValide)
    {
        c.TextOut(20, y, LibelleDistanceP + TexteMillimetres(Instrument.DistanceFoyerPrimaireSecondaire));
        PeintTexteDroit(c, y, LibelleRayonSecondaire + TexteMillimetres(Instrument.RayonCourbureSecondaire));
    }
    y += 16;
    DessineLigneEpaisseurs(c, y, "Epaisseur du miroir primaire = ", GrandissementCassegrainConnu());
    // Records the last line painted. OrdonneeDispositif is anchored 96 px under the box recorded
    // as CaseFocaleResultante, not on y.
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    EtatFiche.MiseEnPage.OrdonneeDispositif = EtatFiche.MiseEnPage.CaseValeur[CaseFocaleResultante].Bottom + 96;
}

// The secondary's radius and the distances of lines 5 and 6 come from the design formulas, which give an incomplete
// design no radius and leave it the distances of an earlier one: they are shown once the design computes.
void DessineSchwarzschildDeveloppe(ICanevas& c)
{
    DessineParametresPrimaire(c);
    int y = EtatFiche.MiseEnPage.OrdonneeCourante + 16;
    // No spot test here: the Schwarzschild's diffraction line is painted whenever the ratio is
    // known.
    DessineLigneRapport(c, y, false);

    y += 16;
    const double b = Instrument.CoefficientDeformationPrimaire;
    // b shows four decimals only below SeuilCoefficientACalculer and is blank at or above it. This
    // is a plain comparison, not EstCoefficientACalculer.
    const std::string texteB =
        LibelleCoefficients + " = " + (b < SeuilCoefficientACalculer ? FormateNombre(b, "#0.####") : std::string());
    c.TextOut(20, y, texteB);
    const int x = PeintIndice(c, 20 + c.TextWidth(texteB) + 150, y, LibelleSecondaire, "1", " = " + TexteC1(), false);
    PeintIndice(c, x + 30, y, "c", "2 ", " = " + TexteC2(), false);

    y += 16;
    PeintElementGauche(c, 20, y, "Diamètre du miroir secondaire = ", CaseDiametreSecondaire,
                       TexteValeurCase(Instrument.DiametreSecondaire), "1000.0", " mm");
    const int finGauche = EtatFiche.MiseEnPage.AbscisseFinElement;
    // Without the radius, the magnification's span runs to 20 px before the window's edge. With
    // it, the span ends where the radius text starts.
    int xDroit = EtatFiche.Controles.LargeurFenetre - 20;
    if (Validite.InstrumentValide)
        xDroit = PeintTexteDroit(c, y, LibelleRayonSecondaire + TexteMillimetres(Instrument.RayonCourbureSecondaire));
    // Both focals above 1 mm suffice here, not the 1.1 rule of the Cassegrain family.
    if (Instrument.FocalePrimaire > 1 && Instrument.FocaleResultante > 1)
    {
        TexteEntre(c, y, finGauche, xDroit, TexteGrandissement());
    }

    y += 16;
    if (Validite.InstrumentValide)
    {
        // The mirrors' separation is the primary focal plus the primary-focus-to-secondary
        // distance: 800 mm and 150 mm give 950.
        c.TextOut(
            20, y,
            "Distance entre miroirs = " +
                TexteMillimetres(Instrument.FocalePrimaire + Instrument.DistanceFoyerPrimaireSecondaire, "#0.###"));
        PeintTexteDroit(c, y,
                        "Distance entre miroir secondaire et foyer résultant = " +
                            TexteMillimetres(Instrument.DistanceSecondaireFoyer, "#0.###"));
    }

    y += 16;
    DessineLigneEpaisseurs(c, y, "Epaisseur du miroir principal = ", false);
    EtatFiche.MiseEnPage.OrdonneeCourante = y;
    EtatFiche.MiseEnPage.OrdonneeDispositif = EtatFiche.MiseEnPage.CaseValeur[CaseFocaleResultante].Bottom + 96;
}

// ---- Printed twins ----

int Marge()
{
    // This is the x of every left-aligned printed text in both printouts.
    return EtatFiche.ImpressionEtat.MargeImpression;
}

void ImprimeLigneRapport(ICanevas& c, int y)
{
    if (!RapportConnu())
        return;
    // Unlike the sheet's line, there is no spot test. The diffraction line is left to
    // ImprimeLigneDiffraction with the print margin.
    c.TextOut(Marge(), y, TexteRapport());
    ImprimeLigneDiffraction(c, y, " (Objectif Seul)", Marge());
}

void ImprimeCoefficients(ICanevas& c, int y)
{
    // Printed gaps are widths of digit strings in the current font rather than fixed pixels, so
    // they follow the printer font's size.
    const int m = Marge();
    const double b = Instrument.CoefficientDeformationPrimaire;
    const TTypeInstrument forme = Instrument.TypeInstrument;
    if (forme == TTypeInstrument::RitcheyChretien)
    {
        const std::string texte =
            LibelleCoefficients + " = " + (EstCoefficientACalculer(b) ? std::string() : FormateNombre(b, "#0.###"));
        c.TextOut(m, y, texte);
        int x =
            PeintIndice(c, m + c.TextWidth(texte + "1234567890"), y, LibelleSecondaire, "1", " = " + TexteC1(), true);
        PeintIndice(c, x + c.TextWidth("123456"), y, "c", "2", " = " + TexteC2(), true);
        return;
    }
    if (forme == TTypeInstrument::DallKirkham)
    {
        int x = PeintIndice(c, m, y, LibelleCoefficients, "1", " = " + TexteConiqueDallKirkham(b), true);
        x = PeintIndice(c, x + c.TextWidth("123456"), y, "b", "2",
                        " = " + TexteConiqueDallKirkham(Instrument.CoefficientDeformationPrimaire2), true);
        c.TextOut(x + c.TextWidth("123456"), y, "Miroir secondaire, c = 0");
        return;
    }
    // Only the printout routes the Schwarzschild through here; the sheet paints these coefficients
    // inline, with the same threshold test on b.
    if (forme == TTypeInstrument::Schwarzschild)
    {
        const std::string texte =
            LibelleCoefficients + " = " + (b < SeuilCoefficientACalculer ? FormateNombre(b, "#0.####") : std::string());
        c.TextOut(m, y, texte);
        const int x =
            PeintIndice(c, m + c.TextWidth(texte + "123456789012"), y, LibelleSecondaire, "1", " = " + TexteC1(), true);
        PeintIndice(c, x + c.TextWidth("123456"), y, "c", "2 ", " = " + TexteC2(), true);
        return;
    }
    const double f1 = Instrument.FocalePrimaire;
    const double f = Instrument.FocaleResultante;
    // These are the sheet's rules: nothing for F1 of 1 mm or less, and the singular label with no
    // c for F up to 1.1 F1.
    if (f1 <= 1)
        return;
    const std::string libelle = (1.1 * f1 >= f ? LibelleCoefficient : LibelleCoefficients) + " = -1";
    c.TextOut(m, y, libelle);
    if (f > 1.1 * f1)
    {
        const int x = PeintIndice(c, m + c.TextWidth(libelle + "1234567890123"), y, LibelleSecondaire, "1",
                                  " = " + TexteC1(), true);
        PeintIndice(c, x + c.TextWidth("12345"), y, "c", "2", " = " + TexteC2(), true);
    }
}

// The thickness line: each thickness printed only above 0.1 mm, the middle text keeping its place.
void ImprimeLigneEpaisseurs(ICanevas& c, int y, const std::string& libellePrimaire, bool avecMilieu)
{
    const int m = Marge();
    const std::string gauche = libellePrimaire + TexteMillimetres(Instrument.EpaisseurPrimaire);
    const std::string droite = LibelleEpaisseurSecondaire + TexteMillimetres(Instrument.EpaisseurSecondaire);
    // The right text's x is computed even when that text is not printed, so the magnification's
    // span stays the same.
    const int xDroit = c.Largeur() - m - c.TextWidth(droite);
    // Thicknesses of 0.1 mm or less are left out: 0.05 prints nothing and 0.2 prints.
    if (Instrument.EpaisseurPrimaire > 0.1)
        c.TextOut(m, y, gauche);
    if (Instrument.EpaisseurSecondaire > 0.1)
        c.TextOut(xDroit, y, droite);
    // The span starts after the full left text's width, whether or not that text was printed.
    if (avecMilieu)
        TexteEntre(c, y, m + c.TextWidth(gauche), xDroit, TexteGrandissement());
}

void ImprimeCassegrainDeveloppe(ICanevas& c)
{
    const int m = Marge();
    const int pas = EtatFiche.ImpressionEtat.PasLigneImpression;
    ImprimeParametresPrimaire(c);
    int y = EtatFiche.MiseEnPage.OrdonneeCourante + pas;
    ImprimeLigneRapport(c, y);

    y += pas;
    // The value is blank when the back focus was not entered, but " mm" is still printed.
    const std::string degagement =
        "Dégagement du foyer = " +
        (EstDegagementNonSaisi(Instrument.DegagementFoyer) ? std::string()
                                                           : FormateNombre(Instrument.DegagementFoyer, "#0.#")) +
        " mm";
    c.TextOut(m, y, degagement);
    // The right text's answer bounds the span in which TexteEntre puts the central hole's
    // diameter.
    const int xDroit =
        ImprimeTexteADroite(c, y, "Diamètre du miroir secondaire = " + TexteMillimetres(Instrument.DiametreSecondaire));
    TexteEntre(c, y, m + c.TextWidth(degagement), xDroit,
               "Diamètre du trou central du miroir primaire = " + TexteMillimetres(Instrument.DiametreTrouCentral));

    y += pas;
    ImprimeCoefficients(c, y);
    y += pas;
    // For a design that does not compute the line stays blank, as on the sheet.
    if (Validite.InstrumentValide)
    {
        c.TextOut(m, y, LibelleDistanceP + TexteMillimetres(Instrument.DistanceFoyerPrimaireSecondaire));
        ImprimeTexteADroite(c, y, LibelleRayonSecondaire + TexteMillimetres(Instrument.RayonCourbureSecondaire));
    }
    y += pas;
    ImprimeLigneEpaisseurs(c, y, "Epaisseur du miroir primaire = ", GrandissementCassegrainConnu());
    // The sheet records its last line, but the printout leaves OrdonneeCourante on the next free
    // line.
    EtatFiche.MiseEnPage.OrdonneeCourante = y + pas;
}

void ImprimeSchwarzschildDeveloppe(ICanevas& c)
{
    const int m = Marge();
    const int pas = EtatFiche.ImpressionEtat.PasLigneImpression;
    ImprimeParametresPrimaire(c);
    int y = EtatFiche.MiseEnPage.OrdonneeCourante + pas;
    ImprimeLigneRapport(c, y);
    y += pas;
    ImprimeCoefficients(c, y);

    y += pas;
    const std::string diametre = "Diamètre du miroir secondaire = " + TexteMillimetres(Instrument.DiametreSecondaire);
    // Printed only above SeuilDiametreNul, though its width still bounds the magnification's span.
    if (Instrument.DiametreSecondaire > SeuilDiametreNul)
        c.TextOut(m, y, diametre);
    int xDroit = c.Largeur() - m;
    // The radius is printed only for a design that computes; otherwise the span runs to the right
    // margin.
    if (Validite.InstrumentValide)
        xDroit =
            ImprimeTexteADroite(c, y, LibelleRayonSecondaire + TexteMillimetres(Instrument.RayonCourbureSecondaire));
    if (Instrument.FocalePrimaire > 1 && Instrument.FocaleResultante > 1)
        TexteEntre(c, y, m + c.TextWidth(diametre), xDroit, TexteGrandissement());

    y += pas;
    if (Validite.InstrumentValide)
    {
        c.TextOut(
            m, y,
            "Distance entre miroirs = " +
                TexteMillimetres(Instrument.FocalePrimaire + Instrument.DistanceFoyerPrimaireSecondaire, "#0.###"));
        ImprimeTexteADroite(c, y,
                            "Distance entre miroir secondaire et foyer résultant = " +
                                TexteMillimetres(Instrument.DistanceSecondaireFoyer, "#0.###"));
    }
    y += pas;
    ImprimeLigneEpaisseurs(c, y, "Epaisseur du miroir principal = ", false);
    EtatFiche.MiseEnPage.OrdonneeCourante = y + pas;
}

// The letter and digit of the diffraction line's measure, in the font the block names.
void PoliceMesure(ICanevas& c, bool gras)
{
    TPolice& police = c.Police();
    // The Symbol font shows Latin letters as Greek ones, so an "l" measured or drawn in it is the
    // lambda.
    police.Nom = "Symbol";
    police.FixeHauteur(-11);
    // Bold only for TMesureDiffraction::SymboleGras; the lambda itself is drawn regular by
    // PoliceLambda.
    police.Gras = gras;
    police.Couleur = clBlack;
}

// The lambda stands on the line in the line's height: larger and raised, it ran into the value boxes above.
void PoliceLambda(ICanevas& c)
{
    TPolice& police = c.Police();
    police.Nom = "Symbol";
    police.FixeHauteur(-11);
    police.Gras = false;
    police.Couleur = clBlack;
}

} // namespace

int LigneDiffractionMesuree(ICanevas& c, int y, double microns, const std::string& suffixe, TMesureDiffraction mesure,
                            int marge)
{
    // Nothing is painted, and TexteCourant and TexteLongueurOnde keep what an earlier call left.
    // The answer is the line's right end.
    if (!Validite.InstrumentValide)
        return EtatFiche.Controles.LargeurFenetre - marge;
    // Both texts are kept in MiseEnPage so that DebutLigneDiffractionImprimee and the Houghton
    // blocks can measure them again later.
    EtatFiche.MiseEnPage.TexteCourant = "Rayon de la tache de diffraction = " + FormateNombre(microns, "#0.00") +
                                        " µm = " + FormateNombre(Instrument.TacheDiffractionSecondes, "#0.00") +
                                        "\" pour ";
    const TLongueurOnde verte = LongueursOnde.LongueurOndeVerte;
    // An index outside 1..NombreLongueursOnde reads no table entry and gives 0. Any wavelength of
    // 1 nm or less then prints the fixed " = 550 nm".
    const float lambda =
        verte >= 1 && verte <= NombreLongueursOnde ? TableLongueursOnde[static_cast<std::size_t>(verte)] : 0.0f;
    EtatFiche.MiseEnPage.TexteLongueurOnde =
        (lambda > 1 ? " = " + FormateNombre(lambda, "#0.#") + " nm" : std::string(" = 550 nm")) + suffixe;

    const std::string& texte = EtatFiche.MiseEnPage.TexteCourant;
    const std::string& onde = EtatFiche.MiseEnPage.TexteLongueurOnde;
    int largeur = 0;
    // PolicesDessinees measures each part in the font it is drawn with. The other modes measure
    // all three parts in Symbol, so their start can differ from the drawn width.
    if (mesure == TMesureDiffraction::PolicesDessinees)
    {
        PoliceLigne(c);
        largeur = c.TextWidth(texte) + c.TextWidth(onde);
        PoliceLambda(c);
        largeur += c.TextWidth("l");
    }
    else
    {
        PoliceMesure(c, mesure == TMesureDiffraction::SymboleGras);
        largeur = c.TextWidth(texte) + c.TextWidth("l") + c.TextWidth(onde);
    }
    // With an 800 px window, marge 20 and a measured width of 500, the line starts at 280.
    const int debut = EtatFiche.Controles.LargeurFenetre - marge - largeur;
    int x = debut;
    // The line is drawn in three runs, each advancing x by its own width. It ends in the line
    // font.
    PoliceLigne(c);
    c.TextOut(x, y, texte);
    x += c.TextWidth(texte);
    PoliceLambda(c);
    c.TextOut(x, y, "l");
    x += c.TextWidth("l");
    PoliceLigne(c);
    c.TextOut(x, y, onde);
    return debut;
}

int DebutLigneDiffractionImprimee(ICanevas& c)
{
    // For a design that does not compute no line was printed, and the answer is the page's right
    // margin.
    if (!Validite.InstrumentValide)
        return c.Largeur() - Marge();
    // The caller's font is copied and restored after measuring the lambda, so the two texts are
    // measured in that font.
    const TPolice texte = c.Police();
    c.Police().Nom = "Symbol";
    c.Police().FixeTaille(11);
    const int lambda = c.TextWidth("l");
    c.Police() = texte;
    // This reads the texts stored when the line was last laid out, so it must follow the print of
    // that line.
    return c.Largeur() - Marge() - c.TextWidth(EtatFiche.MiseEnPage.TexteCourant) -
           c.TextWidth(EtatFiche.MiseEnPage.TexteLongueurOnde) - lambda;
}

void DessineLigneDegagement(ICanevas& c, int y)
{
    const double degagement = Instrument.DegagementFoyer;
    // The back focus is blank while not entered. PeintElementDroit sets the secondary's diameter
    // against the right side, and PeintElementMilieu places the hole's element between.
    PeintElementGauche(c, 20, y, "Dégagement du foyer = ", CaseDegagementFoyer,
                       EstDegagementNonSaisi(degagement) ? std::string() : FormateNombre(degagement, "#0.#"), "1000.0",
                       " mm");
    PeintElementDroit(c, y, "Diamètre du miroir secondaire = ", CaseDiametreSecondaire,
                      TexteValeurCase(Instrument.DiametreSecondaire), "1000.0", " mm");
    const std::string trou = "Diamètre du trou central du miroir primaire = ";
    // The middle element receives its label with " mm" as a first text and the bare label as its
    // label.
    PeintElementMilieu(c, y, trou + " mm", trou, CaseDiametreTrouCentral,
                       TexteValeurCase(Instrument.DiametreTrouCentral), "1000.0", " mm");
}

int PeintIndice(ICanevas& c, int x, int y, const std::string& lettre, const std::string& chiffre,
                const std::string& suite, bool imprime)
{
    // Kept only to restore the caller's font on paper. On the sheet, PoliceLigne resets the font
    // before and after.
    const TPolice ligne = c.Police();
    if (!imprime)
        PoliceLigne(c);
    c.TextOut(x, y, lettre);
    x += c.TextWidth(lettre);
    // Measured before the font shrinks, so the digit is lowered by the height difference and the
    // bottoms align. A 16 px letter and a 10 px digit put the digit 6 px lower.
    const int hauteurLettre = c.TextHeight(lettre);
    if (imprime)
        c.Police().FixeTaille(6);
    else
        c.Police().FixeHauteur(-8);
    c.TextOut(x, y + hauteurLettre - c.TextHeight(chiffre), chiffre);
    // One pixel separates the digit from `suite`.
    x += c.TextWidth(chiffre) + 1;
    if (imprime)
        c.Police() = ligne;
    else
        PoliceLigne(c);
    c.TextOut(x, y, suite);
    return x + c.TextWidth(suite);
}

void DessineParametresCassegrain(ICanevas& canevas)
{
    // The plate forms' controls are hidden whether the block is collapsed or expanded.
    CacheControles();
    if (Edition.InstrumentDeveloppe)
        DessineCassegrainDeveloppe(canevas);
    else
        DessineEnteteInstrument(canevas);
}

void ImprimeParametresCassegrain(ICanevas& canevas)
{
    // The printout touches no controls.
    if (Edition.InstrumentDeveloppe)
        ImprimeCassegrainDeveloppe(canevas);
    else
        ImprimeEnteteInstrument(canevas);
}

void DessineParametresSchwarzschild(ICanevas& canevas)
{
    CacheControles();
    if (Edition.InstrumentDeveloppe)
        DessineSchwarzschildDeveloppe(canevas);
    else
        DessineEnteteInstrument(canevas);
}

void ImprimeParametresSchwarzschild(ICanevas& canevas)
{
    if (Edition.InstrumentDeveloppe)
    {
        ImprimeSchwarzschildDeveloppe(canevas);
        return;
    }
    ImprimeEnteteInstrument(canevas);
    // Only the collapsed Schwarzschild printout adds a line step after its header; the
    // Cassegrain's leaves OrdonneeCourante to ImprimeEnteteInstrument.
    EtatFiche.MiseEnPage.OrdonneeCourante += EtatFiche.ImpressionEtat.PasLigneImpression;
}
