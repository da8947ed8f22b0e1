// The printed field-analysis graph: the screen's graph in printer dots, its curves cut to the band, its dashes
// built by hand, its fills lightened.
#include "stars/ImpressionChamp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "optics/Arrondis.h"
#include "optics/Diffraction.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"
#include "platform/Format.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"
#include "stars/Champ.h"
#include "stars/ChampDessin.h"
#include "stars/ChampTextes.h"
#include "stars/EtatEtoiles.h"
#include "stars/GrapheChamp.h"
#include "stars/MecaniqueEtoiles.h"

namespace {

constexpr TColor BleuClair = 0xFF7F7F; // the luminosity blue, lightened for paper
constexpr TColor VertClair = 0x7FFF7F;
constexpr TColor FondAiry = 0xC0C0FF;
constexpr TColor Orange = 0x00A5FF;
constexpr TColor Memoire = 0xFF00FF;
constexpr TColor MemoireTroisCouleurs = 0xFF77FF;

// The band and its scales in dots.
struct TBande
{
    int PL = 16; // one printed line
    int M = 0;
    int PW = 0;
    int Haut = 0; // the band's top, OC
    int XR = 0; // right end of the field axis
    int pw = 1;
    // Scales a length given in sixteenths of a printed line, with integer truncation: with PL =
    // 32, Fraction(20) = 32 * 20 / 16 = 40 dots; with PL = 16 it returns `a` unchanged.
    int Fraction(int a) const { return PL * a / 16; }
};

// Draws the legend under the title. One colour gives one black sample; three colours give a sample
// per colour and then a dotted black one. The luminosity entry follows when
// LuminositeLegendeEntree allows it, and a second row follows when the memorised curve is shown.
void Legende(ICanevas& c, const TBande& b, bool courbeAffichee)
{
    const bool trois = Systeme.NombreCouleurs == 3;
    std::string t = LuminositeLegende() ? "Luminosité" : "";
    // Only the width of this string is used: it joins every label of the first row, so the row can
    // be centred before anything is drawn.
    t += trois ? "Dimension avec N vertavec N rougeavec N bleuavec les trois couleurs" : "Dimension avec N vert";
    const int PL = b.PL;
    const int yTexte = b.Haut + b.Fraction(20);
    const int yLigne = yTexte + PL / 2;
    // Centres the labels plus seven lines of samples, then moves left by two margins: PW 4800,
    // text 1600, PL 32, M 100 gives (4800 - 1600 - 224) / 2 - 200 = 1288.
    int x = (b.PW - c.TextWidth(t) - 7 * PL) / 2 - 2 * b.M;
    if (!trois)
    {
        c.Stylo().Couleur = clBlack;
        LigneGraphe(c, x + 4 * PL, yLigne, x + 6 * PL, yLigne);
        const int xTexte = x + 4 * PL + 5 * PL / 2;
        TexteGraphe(c, xTexte, yTexte, "Dimension avec N vert");
        // Moves x past the text and a gap of 30 sixteenths, where the luminosity entry may start.
        x = xTexte + c.TextWidth("Dimension avec N vert") + b.Fraction(30);
    }
    else
    {
        const std::array<std::pair<TColor, const char*>, 3> entrees = {std::pair{VertClair, "Dimension avec N vert"},
                                                                       std::pair{clRed, "avec N rouge"},
                                                                       std::pair{clBlue, "avec N bleu"}};
        for (const auto& [couleur, texte] : entrees)
        {
            c.Stylo().Couleur = couleur;
            LigneGraphe(c, x, yLigne, x + PL, yLigne);
            TexteGraphe(c, x + 3 * PL / 2, yTexte, texte);
            x += 3 * PL / 2 + c.TextWidth(texte) + PL;
        }
        c.Stylo().Couleur = clBlack;
        // Three dashes at k = 0, 2 and 4 over a 2 PL sample: with PL = 32 they start at x, x + 25
        // and x + 51, and each is 12 dots long.
        for (int k = 0; k < 5; k += 2)
            LigneGraphe(c, x + 2 * PL * k / 5, yLigne, x + 2 * PL * k / 5 + 2 * PL / 5, yLigne);
        TexteGraphe(c, x + 5 * PL / 2, yTexte, "avec les trois couleurs");
        x += 5 * PL / 2 + c.TextWidth("avec les trois couleurs") + PL;
    }
    // Without the luminosity entry, the memorised-curve row is skipped as well.
    if (!LuminositeLegendeEntree())
        return;
    // o is a third of the 2 PL sample, so 2 PL = 3 o: two blue thirds with the middle third as a
    // gap, and a black tick across the middle of each blue third.
    const int o = 2 * PL / 3;
    c.Stylo().Couleur = clBlue;
    LigneGraphe(c, x, yLigne, x + o, yLigne);
    LigneGraphe(c, x + 2 * o, yLigne, x + 2 * PL, yLigne);
    c.Stylo().Couleur = clBlack;
    for (int xt : {x + o / 2, x + 2 * o + o / 2})
        LigneGraphe(c, xt, yLigne - b.Fraction(2), xt, yLigne + b.Fraction(2));
    TexteGraphe(c, x + 5 * PL / 2, yTexte, "Luminosité");
    if (!courbeAffichee)
        return;
    // The second row starts 4 PL left of the page's middle, 20 sixteenths below the first row.
    x = b.PW / 2 - 4 * PL;
    const int yMemoire = b.Haut + b.Fraction(40);
    const int yEchantillon = yMemoire + PL / 2;
    c.Stylo().Couleur = Orange;
    // The orange sample is dotted and has the same gap as the luminosity sample; the style goes
    // back to Plein before the solid samples.
    c.Stylo().Style = TStyleStylo::Points;
    LigneGraphe(c, x, yEchantillon - b.Fraction(5), x + o, yEchantillon - b.Fraction(5));
    LigneGraphe(c, x + 2 * o, yEchantillon - b.Fraction(5), x + 2 * PL, yEchantillon - b.Fraction(5));
    c.Stylo().Style = TStyleStylo::Plein;
    c.Stylo().Couleur = Memoire;
    LigneGraphe(c, x, yEchantillon, x + 2 * PL, yEchantillon);
    if (trois)
    {
        c.Stylo().Couleur = MemoireTroisCouleurs;
        LigneGraphe(c, x, yEchantillon + b.Fraction(5), x + 2 * PL, yEchantillon + b.Fraction(5));
    }
    TexteGraphe(c, x + 5 * PL / 2, yMemoire, "Mémoire");
}

// Writes the two figure lines under the field axis and a right-hand figure that ends at `fin`. The
// Airy equivalence sits just above the axis, on the Airy background, right-aligned at `fin`.
void Figures(ICanevas& c, const TBande& b)
{
    const TGrapheChamp& g = EtatEtoiles.GrapheChamp;
    const int x0 = g.AbscisseOrigine;
    const int y1 = g.OrdonneeAxe + b.Fraction(20);
    const int y2 = y1 + b.PL;
    const int fin = b.PW - b.M - b.Fraction(5);
    c.Pinceau().Couleur = clWhite;
    const TFiguresChamp f = FiguresChampImprime();
    TexteGraphe(c, x0, y1, f.Ligne1);
    TexteGraphe(c, x0, y2, f.Ligne2);
    if (!f.Droite.empty())
        TexteGraphe(c, fin - c.TextWidth(f.Droite), y2, f.Droite);
    c.Police().Nom = "Symbol";
    // The arrow is measured in the Symbol font it is drawn in, so the equivalence's right end
    // lands on `fin`.
    const int largeurFleche = c.TextWidth(" Û ");
    c.Police().Nom = "Arial";
    int x = fin - c.TextWidth(f.Equivalence1) - c.TextWidth(f.Equivalence2) - largeurFleche;
    const int y = g.OrdonneeAxe - b.PL;
    c.Pinceau().Couleur = FondAiry;
    TexteGraphe(c, x, y, f.Equivalence1);
    x += c.TextWidth(f.Equivalence1);
    c.Police().Nom = "Symbol";
    // The Symbol arrow is raised by two sixteenths to line up with the Arial text.
    TexteGraphe(c, x, y - b.Fraction(2), " Û ");
    c.Police().Nom = "Arial";
    TexteGraphe(c, x + largeurFleche, y, f.Equivalence2);
    c.Pinceau().Couleur = clWhite;
}

// Draws the two axes and their four-point arrowheads in black, a quarter line long. The brush is
// black so the polygons are filled, and it is set back to white afterwards.
void Axes(ICanevas& c, const TBande& b)
{
    const TGrapheChamp& g = EtatEtoiles.GrapheChamp;
    const int x0 = g.AbscisseOrigine;
    const int oa = g.OrdonneeAxe;
    const int oc = b.Haut;
    const int PL = b.PL;
    c.Stylo().Style = TStyleStylo::Plein;
    c.Stylo().Couleur = clBlack;
    c.Pinceau().Couleur = clBlack;
    const TPointCanevas fleche1[] = {
        {x0, oc}, {x0 - PL / 8, oc + b.Fraction(6)}, {x0, oc + PL / 4}, {x0 + PL / 8, oc + b.Fraction(6)}};
    c.Polygon(fleche1);
    LigneGraphe(c, x0, oc, x0, oa);
    LigneGraphe(c, x0, oa, b.XR, oa);
    const TPointCanevas fleche2[] = {
        {b.XR, oa}, {b.XR - b.Fraction(6), oa - PL / 8}, {b.XR - PL / 4, oa}, {b.XR - b.Fraction(6), oa + PL / 8}};
    c.Polygon(fleche2);
    c.Pinceau().Couleur = clWhite;
}

// Everything after the band's frame; returns early where the screen would stop.
void ImprimeContenu(ICanevas& c, const TBande& b, int hauteurBande, bool courbeAffichee)
{
    // The shared frame is rewritten in printer dots here; Figures and Axes read these values.
    TGrapheChamp& g = EtatEtoiles.GrapheChamp;
    const bool afocal = Validite.SystemeAfocal;
    PoliceImpression(c, 13, true);
    const std::string titre = "Plus grande dimension des images stellaires";
    TexteGraphe(c, (b.PW - c.TextWidth(titre)) / 2, b.Haut + b.pw, titre);
    PoliceImpression(c, 9, false);

    // Leaves four widths of "M" after the margin for the size labels.
    g.AbscisseOrigine = b.M + c.TextWidth("MMMM");
    // The field axis sits 4.3 lines above the band's bottom: hauteurBande 2000 and PL 32 give Haut
    // + 2000 - 137 = Haut + 1863.
    g.OrdonneeAxe = b.Haut + hauteurBande - b.PL * 43 / 10;
    const int T = b.Haut + 2 * b.PL;
    const int H = g.OrdonneeAxe - T;
    const int L = b.XR - g.AbscisseOrigine;
    // T lies above the axis, so the scale is negative and sizes go up: a graph 1800 dots tall with
    // amplitude 60 gives -1800 * 100 / 60 = -3000 dots per mm.
    g.EchelleTailleGraphe = afocal ? static_cast<float>(static_cast<double>(T - g.OrdonneeAxe) /
                                                        AmplitudeChampAfocalUtile(Reglages.AmplitudeChampAfocal))
                                   : static_cast<float>(static_cast<double>(T - g.OrdonneeAxe) * 100.0 /
                                                        AmplitudeChampUtile(Reglages.AmplitudeChamp));
    // A luminosity of 1 reaches ten twelfths of the graph's height.
    g.EchelleLuminositeGraphe = static_cast<float>(H * 10.0 / 12.0);
    g.RayonChampGraphe = RayonChampGrapheCourant();
    // The field radius spans 95% of the field axis's length.
    g.EchelleChampGraphe = static_cast<float>(L * 0.95 / g.RayonChampGraphe);

    const int xUnite = b.M + (afocal ? b.Fraction(10) : b.Fraction(3));
    c.Police().Nom = "Symbol";
    TexteGraphe(c, xUnite, b.Haut + b.pw, "f");
    const int largeurPhi = c.TextWidth("f");
    c.Police().Nom = "Arial";
    TexteGraphe(c, xUnite + largeurPhi + b.Fraction(2), b.Haut + b.pw, UniteTaille());

    // Paper lengths, as fractions of a printed line, handed to the shared scale and curve drawers.
    TTraitsGraphe traits;
    traits.Haut = b.Haut;
    traits.Droite = b.XR;
    traits.Demi = 0.0;
    traits.TickLong = b.Fraction(6);
    traits.TickCourt = b.Fraction(3);
    traits.EcartEtiquette = b.Fraction(3);
    traits.SeuilEtiquette = b.PL;
    traits.TickPoint = b.Fraction(2);
    traits.Luminosite = BleuClair;
    traits.LuminositeLong = b.PL / 3;
    traits.LuminositeCourt = b.Fraction(3);
    traits.LuminositeEtiquette = b.PL / 3 + b.Fraction(2);
    traits.LuminositeTexteX = b.Fraction(6);
    traits.LuminositeTexteY = b.Haut + b.pw;
    traits.ChampLong = b.PL / 2;
    traits.ChampCourt = b.PL / 3;
    traits.PasRepere = b.Fraction(8);
    traits.TiretRepere = b.Fraction(3);
    traits.DebutPresqueEclaire = b.PL / 16 + 40;
    traits.Papier = true;
    DessineEchelleTaille(c, afocal, traits);
    if (LuminositeParEclairement())
        DessineEchelleLuminosite(c, traits);
    const std::string legende = LegendeAxeChamp(g.RayonChampGraphe);
    TexteGraphe(c, b.PW - b.M - c.TextWidth(legende) - b.PL / 3, g.OrdonneeAxe + b.Fraction(20), legende);
    DessineGraduationsChamp(c, traits);

    ChoisitCouleursChamp();
    Legende(c, b, courbeAffichee);

    // If the system cannot be solved, the page keeps the frame, title, scales and legend, but has
    // no Airy band, figures or axes.
    if (!ResoutSystemeEtoiles())
        return;
    // The Airy diameter is measured up from the axis with the negative scale. The band's fill is
    // then clamped to the band's top and drawn with a transparent pen, so it has no border.
    const int yA = PixelTronque(g.OrdonneeAxe + DiametreAiryGraphe() * g.EchelleTailleGraphe);
    c.Pinceau().Couleur = FondAiry;
    c.Stylo().Style = TStyleStylo::Transparent;
    c.Rectangle(g.AbscisseOrigine, std::max(yA, b.Haut), b.PW - b.M - b.pw, g.OrdonneeAxe);
    c.Stylo().Style = TStyleStylo::Plein;
    c.Pinceau().Couleur = clWhite;
    const int x0 = g.AbscisseOrigine;
    // A small arrow left of the size axis points at the Airy height.
    LigneGraphe(c, x0 - b.Fraction(15), yA, x0, yA);
    LigneGraphe(c, x0 - b.Fraction(20), yA - b.Fraction(5), x0 - b.Fraction(15), yA);
    LigneGraphe(c, x0 - b.Fraction(20), yA + b.Fraction(5), x0 - b.Fraction(15), yA);
    Figures(c, b);

    // An incomplete analysis leaves out the curves and the axes.
    if (CalculeAnalyseChamp() != TIssueChamp::Complete)
        return;
    // The curves stay in the graph, under the title and the legend (its second row when the memorised curve is
    // shown), as on the screen.
    TTraitsGraphe courbes = traits;
    // The curves' upper limit drops 36 sixteenths below the band's top, or 56 when the legend has
    // its second row.
    courbes.Haut = b.Haut + b.Fraction(courbeAffichee ? 56 : 36);
    DessineCourbesTailles(c, courbes);
    if (courbeAffichee)
        DessineCourbeMemoriseeTailles(c, courbes);
    DessineLigneRepere(c, b.XR, courbes);
    // When DessineCourbesLuminosite returns true, the notice is written right-aligned under the
    // field axis, beside the figures.
    if (LuminositeParEclairement() && DessineCourbesLuminosite(c, courbeAffichee, courbes))
        EcritTrouTropPetit(c, b.XR - b.PL / 3 - c.TextWidth(TexteTrouTropPetit), g.OrdonneeAxe + b.Fraction(52));
    if (afocal)
        TexteGraphe(c, x0, g.OrdonneeAxe + b.Fraction(52), TextePupilleOculaire(CalculePupilleOculaire()));
    // The axes are drawn last, so they lie over the fills and curves.
    Axes(c, b);
}

} // namespace

// Prints the graph as one block. It records the block's height and reserves it through
// BlocImprime, draws the frame and its contents, and leaves the page cursor at the left margin
// below the block.
void ImprimeAnalyseChamp(IImprimante& imprimante, bool courbeAffichee)
{
    if (!ChampDessinable())
        return;
    ICanevas& c = imprimante.Canevas();
    TBande b;
    b.PW = imprimante.LargeurPage();
    b.M = EtatFiche.ImpressionEtat.MargeImpression;
    // Without a set line step, one line is 16 dots per 762 of printable width: PW 5100 and M 150
    // give 4800 * 16 / 762 = 100.
    b.PL = EtatFiche.ImpressionEtat.PasLigneImpression > 0 ? EtatFiche.ImpressionEtat.PasLigneImpression
                                                           : std::max(1, (b.PW - 2 * b.M) * 16 / 762);
    b.pw = std::max(1, EtatFiche.ImpressionEtat.EpaisseurTraitImpression);
    // The height follows the page width plus one line: PW 5100 and PL 100 give about 2342.5 + 100,
    // which rounds to 2443.
    const int hauteurBande = static_cast<int>(Round(b.PW * 0.45931758530183725 + b.PL));
    // Set before BlocImprime is called, which reserves hauteurBande on the page.
    EtatFiche.ImpressionEtat.HauteurBlocImprime = hauteurBande;
    BlocImprime(imprimante, hauteurBande);
    // One line of space is left above the band.
    EtatFiche.MiseEnPage.OrdonneeCourante += b.PL;
    EtatFiche.MiseEnPage.AbscisseCourante = b.M;
    b.Haut = EtatFiche.MiseEnPage.OrdonneeCourante;
    b.XR = b.PW - b.M;

    PoliceImpression(c, 9, false);
    // The pen and brush go back to their defaults, with a pen width of pw, so the frame does not
    // take styles left by earlier printing.
    c.Stylo() = TStylo{};
    c.Stylo().Epaisseur = b.pw;
    c.Pinceau() = TPinceau{};
    c.Rectangle(b.M, b.Haut, b.PW - b.M, b.Haut + hauteurBande);
    ImprimeContenu(c, b, hauteurBande, courbeAffichee);
    c.Stylo().Style = TStyleStylo::Plein;
    c.Pinceau().Couleur = clWhite;
    // The cursor moves to the band's bottom whichever early return ImprimeContenu took.
    EtatFiche.MiseEnPage.OrdonneeCourante = b.Haut + hauteurBande;
    EtatFiche.MiseEnPage.AbscisseCourante = b.M;
}
