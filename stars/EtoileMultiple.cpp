// The six-star view on screen and on paper: six panels, each a spot diagram with its Airy circle, ticks, distance
// and luminosity, and one line of scale, focal length and Airy radius under the first row.
#include "stars/EtoileMultiple.h"

#include <algorithm>
#include <numbers>

#include "optics/ContexteVue.h"
#include "optics/Arrondis.h"
#include "optics/Diffraction.h"
#include "optics/Eclairement.h"
#include "optics/Initialisation.h"
#include "optics/PrepareSysteme.h"
#include "platform/Format.h"
#include "stars/EtatEtoiles.h"

namespace {

constexpr double Pi = std::numbers::pi;
// The chief image's offset inside each screen panel. Tick visibility and the clipping of points
// both measure against it.
constexpr int AbscisseEtoile = 83; // the chief image within a screen panel
constexpr int OrdonneeEtoile = 132;

// The corner of a printed panel, in dots.
struct TPanneau
{
    int X = 0;
    int Y = 0;
};

std::string TexteDistance(double distance)
{
    // An afocal distance is in degrees. A focal distance is in arc minutes, followed by the chief
    // image height in mm.
    if (Validite.SystemeAfocal)
        return "Dist = " + FormateNombre(distance, "0.##") + "°";
    return "Dist = " + FormateNombre(distance, "0.##") +
           "' = " + FormateNombre(std::abs(Systeme.HauteurImagePrincipale), "0.###") + " mm";
}

// The distance text; for an afocal star off the axis followed by the double arrow and the sky angle.
void EcritDistance(ICanevas& c, int x, int y, int numero, double distance)
{
    const std::string texte = TexteDistance(distance);
    c.TextOut(x, y, texte);
    // Only an afocal star off the axis gets the arrow and the sky angle. Star 1 always lies at
    // distance 0.
    if (!Validite.SystemeAfocal || numero == 1)
        return;
    int suite = x + c.TextWidth(texte);
    // The arrow is written in Symbol and the font returns to Arial, whatever name the caller had
    // set.
    c.Police().Nom = "Symbol";
    c.TextOut(suite, y, " Û ");
    suite += c.TextWidth(" Û ");
    c.Police().Nom = "Arial";
    c.TextOut(suite, y, TexteAngleCiel(Rayon.AngleChamp));
}

// "r = " in Symbol, then the Airy radius.
void EcritRayonAiry(ICanevas& c, int x, int y)
{
    c.Police().Nom = "Symbol";
    c.TextOut(x, y, "r = ");
    const int suite = x + c.TextWidth("r = ");
    c.Police().Nom = "Arial";
    const std::string unite = Validite.SystemeAfocal ? "' sur l'image" : " µm";
    c.TextOut(suite, y, FormateNombre(Systeme.RayonAiryImage, "0.00") + unite);
}

// The arrow pointing from a panel's left edge towards the axis, offsets in screen pixels times `unite` / 16.
void DessineFlecheFoyer(ICanevas& c, int x, int y0, int unite)
{
    // Offsets are given in screen pixels and scaled by unite / 16. Example: 16 on screen leaves
    // them as they are, and L = 48 on paper turns 30 into 90.
    const auto n = [unite](int pixels) { return pixels * unite / 16; };
    // The shaft runs 25 units at y0 - 12, and two strokes form the head at its left end, with the
    // caption 18 units higher.
    c.MoveTo(x + n(30), y0 - n(12));
    c.LineTo(x + n(5), y0 - n(12));
    c.LineTo(x + n(10), y0 - n(17));
    c.MoveTo(x + n(5), y0 - n(12));
    c.LineTo(x + n(10), y0 - n(7));
    c.TextOut(x + n(5), y0 - n(30), "Foyer");
}

// The luminosity of the star from its counted rays; its text only when the illumination's rays were not lost.
bool Luminosite(std::string& texte)
{
    // The illumination is computed from the counts of rays passed and traced. RayonPerdu is read
    // only after it.
    CalculeEclairement(TRayonsComptes{Systeme.NombreRayonsPasses, Systeme.NombreRayonsTraces});
    if (Rayon.RayonPerdu)
        return false;
    // Example: an illumination of 0.873 gives "L = 87 %".
    texte = "L = " + std::to_string(Round(100.0 * Systeme.Eclairement)) + " %";
    return true;
}

int PasEtoiles()
{
    return Validite.SystemeAfocal ? Reglages.PasEtoileMultipleAfocal : Reglages.PasEtoileMultiple;
}

} // namespace

double DistanceCaseEtoile(int numero)
{
    // Example: a step of 10 puts star 4 at 30.
    return (numero - 1) * static_cast<double>(PasEtoiles());
}

void DessineEtoileMultiple(TFenetreEtoiles& fenetre)
{
    // A window still at Depart changes nothing, not even its command states.
    if (fenetre.Depart)
        return;
    fenetre.BoiteDistanceVisible = false;
    fenetre.TransversalesVisible = false;
    const int zoom = Reglages.ZoomEtoileMultiple;
    fenetre.ZoomArriereActif = zoom > 1;
    // The zoom buttons stop at 1 and 256.
    fenetre.ZoomAvantActif = zoom < 256;
    fenetre.DessinVisible = fenetre.Dessin != nullptr;
    if (!fenetre.DessinVisible)
        return;

    ICanevas& c = *fenetre.Dessin;
    if (!EtoilesDessinables())
        return EcritRefusEtoiles(c, clWhite, clBlack);
    const int W = c.Largeur();
    c.Police().Nom = "Arial";
    c.Pinceau().Style = TStylePinceau::Plein;
    c.Stylo().Style = TStyleStylo::Plein;
    c.Stylo().Epaisseur = 1;
    c.Pinceau().Couleur = clWhite;
    c.Stylo().Couleur = clWhite;
    // The white fill leaves white outlines around the black panels, because the pen is still
    // white.
    c.FillRect(0, 0, W, c.Hauteur());
    c.Pinceau().Couleur = clBlack;
    for (std::size_t j = 0; j < 6; ++j)
        c.Rectangle(GaucheCasesEtoiles[j], HautCasesEtoiles[j], GaucheCasesEtoiles[j] + LargeurCaseEtoile,
                    HautCasesEtoiles[j] + HauteurCaseEtoile);

    // This is a third of the single star's scale, so three panels fit across the width. Example: W
    // = 800 at zoom 3 gives 1.0.
    EtatEtoiles.Etoiles.EchelleDessin = static_cast<float>(W * zoom / 800.0 / 3.0);
    const int densite = DensiteUtile(Reglages.DensiteEtoileMultiple);
    // Example: a 200 mm entrance at density 50 gives 2 mm between rays.
    EtatEtoiles.Etoiles.PasPupille = Instrument.DiametreEntree / 2.0 / densite;
    EtatEtoiles.Etoiles.AbscisseOrigine = AbscisseEtoile;
    EtatEtoiles.Etoiles.OrdonneeAxe = OrdonneeEtoile;
    EtatEtoiles.Etoiles.GraduationEtoile = GraduationPourZoom(zoom);

    for (std::size_t j = 0; j < 6; ++j)
    {
        // Each tick at offset a is drawn only on the sides where it stays inside the 83 by 132
        // origin's panel.
        DessineGraduationsEtoile(c, GaucheCasesEtoiles[j] + AbscisseEtoile, HautCasesEtoiles[j] + OrdonneeEtoile, 167,
                                 5, 2, [](int a) {
                                     return TTicksVisibles{AbscisseEtoile + a < LargeurCaseEtoile, a < AbscisseEtoile,
                                                           OrdonneeEtoile + a < HauteurCaseEtoile, a < OrdonneeEtoile};
                                 });
    }

    ChoisitNombreCouleurs();
    // A stopped solve leaves the panels with their ticks only.
    if (!ResoutSystemeEtoiles())
        return;

    for (int numero = 1; numero <= 6; ++numero)
    {
        const int x = GaucheCasesEtoiles[static_cast<std::size_t>(numero - 1)];
        const int y = HautCasesEtoiles[static_cast<std::size_t>(numero - 1)];
        const double distance = (numero - 1) * static_cast<double>(PasEtoiles());
        c.Stylo().Couleur = clWhite;
        // The Airy circle comes before the aim. A star outside the field ends the whole drawing:
        // this panel keeps its circle, and later panels keep only their ticks.
        DessineCercleAiry(c, x + AbscisseEtoile, y + OrdonneeEtoile, RayonAiryPixels());

        FixeAngleChamp(AngleChampEtoile(distance));
        ChargeIndicesCouleur(1);
        if (ViseRayonPrincipal(distance) == TVisee::HorsChamp)
            return;

        // Only the first panel writes the shared line under the first row, black on white. The
        // other panels get the focus arrow.
        if (numero == 1)
        {
            c.Police().Couleur = clBlack;
            c.Pinceau().Couleur = clWhite;
            c.TextOut(5, 267, Validite.SystemeAfocal ? TexteDivisionAfocale("''") : TexteDivisionFocale());
            c.TextOut(255, 267, Validite.SystemeAfocal ? TexteGrossissement() : TexteFocaleEcran());
            EcritRayonAiry(c, 568, 267);
        }
        else
        {
            c.Police().Couleur = clWhite;
            c.Pinceau().Couleur = clBlack;
            DessineFlecheFoyer(c, x, y + OrdonneeEtoile, 16);
        }
        c.Police().Couleur = clWhite;
        c.Pinceau().Couleur = clBlack;
        EcritDistance(c, x + 88, y + 5, numero, distance);

        TPointsOu points(c);
        const bool fini = PassesEtoile(
            densite, false, CouleurPassageEcran,
            [&](int px, int py) {
                // px and py are relative to the chief image of the panel. Every point needs px
                // strictly inside the panel. The mirrored point at -py is added only for a ray
                // with YDepart above 0, so a ray on the meridian is plotted once.
                if (px <= 0 || px >= LargeurCaseEtoile)
                    return;
                if (0 < OrdonneeEtoile + py && OrdonneeEtoile + py < HauteurCaseEtoile)
                    points.Ajoute(x + px, y + OrdonneeEtoile + py, EtatEtoiles.Etoiles.CouleurPassage);
                if (Rayon.YDepart > 0.0 && 0 < OrdonneeEtoile - py && OrdonneeEtoile - py < HauteurCaseEtoile)
                    points.Ajoute(x + px, y + OrdonneeEtoile - py, EtatEtoiles.Etoiles.CouleurPassage);
            },
            [](int) { return true; });
        // Points already gathered are flushed before the check, so a stopped pass still shows what
        // it traced.
        points.Vide();
        if (!fini)
            return;

        std::string texte;
        // Nothing is written when the illumination's rays were lost.
        if (Luminosite(texte))
        {
            c.Police().Couleur = clWhite;
            c.Pinceau().Couleur = clBlack;
            c.TextOut(x + 5, y + 5, texte);
            if (Systeme.TrouArreteFaisceau)
                EcritTrouTropPetit(c, x + 5, y + 21);
        }
    }
}

void ImprimeEtoileMultiple(IImprimante& imprimante, TPositionImpression& position)
{
    TCadreImpression cadre;
    // When the frame cannot begin, nothing is drawn and termine is never called.
    if (!DebuteCadreImpression(imprimante, position, cadre))
        return;
    ICanevas& c = imprimante.Canevas();
    const int L = cadre.Ligne;
    // Three panels with gaps of L/8 are laid out. Example: a width of 2400 with L = 48 gives w =
    // 792 and x2 = x1 + 798, leaving 6 dots on the right.
    const int w = (cadre.Largeur - L / 2) / 3;
    // The rows leave 1.5 L between them for the shared text line.
    const int h = (cadre.Hauteur - (6 * L) / 4) / 2;
    const int x1 = cadre.Gauche + L / 8;
    const int x2 = x1 + w + L / 8;
    const int x3 = x2 + w + L / 8;
    const int y1 = cadre.Haut + L / 8;
    const int y2 = cadre.Haut + h + (6 * L) / 4;
    const std::array<TPanneau, 6> panneaux = {TPanneau{x1, y1}, TPanneau{x2, y1}, TPanneau{x3, y1},
                                              TPanneau{x1, y2}, TPanneau{x2, y2}, TPanneau{x3, y2}};
    for (const TPanneau& p : panneaux)
        c.Rectangle(p.X, p.Y, p.X + w, p.Y + h);

    const int zoom = Reglages.ZoomEtoileMultiple;
    EtatEtoiles.Etoiles.EchelleDessin = static_cast<float>(cadre.Largeur * zoom / 800.0 / 3.0);
    const int densite = DensiteUtile(Reglages.DensiteEtoileMultiple);
    EtatEtoiles.Etoiles.PasPupille = Instrument.DiametreEntree / 2.0 / densite;
    // Unlike the screen, the chief image goes at a third of the panel's width and half its height.
    EtatEtoiles.Etoiles.AbscisseOrigine = w / 3;
    EtatEtoiles.Etoiles.OrdonneeAxe = h / 2;
    EtatEtoiles.Etoiles.GraduationEtoile = GraduationPourZoom(zoom);
    const int x0 = EtatEtoiles.Etoiles.AbscisseOrigine;
    const int y0 = EtatEtoiles.Etoiles.OrdonneeAxe;
    CalculeTacheDiffraction();
    for (const TPanneau& p : panneaux)
    {
        // Tick length and sizes are the screen's 5 and 2 pixels scaled by L / 16.
        DessineGraduationsEtoile(c, p.X + x0, p.Y + y0, (2 * w) / 3, (5 * L) / 16, (2 * L) / 16, [&](int a) {
            return TTicksVisibles{x0 + a < w, a < x0, y0 + a < h, a < y0};
        });
    }

    ChoisitNombreCouleurs();
    IndicesTracesVerts();
    Rayon.EstRayonReference = true;
    PrepareSysteme();
    // Every exit after the frame began goes through termine, so the frame is always closed.
    const auto termine = [&] { TermineCadreImpression(position, cadre); };
    if (Systeme.CalculInterrompu)
        return termine();

    // The font is saved before FixeTaille(7) changes it. The first panel's shared line then uses
    // the frame's font, and the distances use size 7.
    const TPolice police = c.Police();
    for (int numero = 1; numero <= 6; ++numero)
    {
        const TPanneau& p = panneaux[static_cast<std::size_t>(numero - 1)];
        const double distance = (numero - 1) * static_cast<double>(PasEtoiles());
        FixeAngleChamp(AngleChampEtoile(distance));
        ChargeIndicesCouleur(1);
        if (ViseRayonPrincipal(distance) == TVisee::HorsChamp)
            return termine();

        c.Stylo().Couleur = cadre.PremierPlan;
        c.Stylo().Epaisseur = position.EpaisseurTraitImpression;
        if (numero == 1)
        {
            c.Police() = police;
            c.Police().Couleur = clBlack;
            c.Pinceau().Couleur = clWhite;
            const int ys = y1 + h + (3 * L) / 16;
            if (Validite.SystemeAfocal)
            {
                c.TextOut(x1, ys, TexteDivisionAfocale("''"));
                c.TextOut(x2 + 3 * L, ys, TexteGrossissement());
            }
            else
            {
                c.TextOut(x1, ys, TexteDivisionFocale());
                c.TextOut(x2, ys, TexteFocaleImprimee());
            }
            EcritRayonAiry(c, x3 + 4 * L, ys);
        }
        else
        {
            c.Police().Couleur = cadre.PremierPlan;
            c.Pinceau().Couleur = cadre.Fond;
            // The arrow's unite is L, so its screen pixels scale as L / 16.
            DessineFlecheFoyer(c, p.X, p.Y + y0, L);
        }
        c.Police().FixeTaille(7);
        c.Police().Couleur = cadre.PremierPlan;
        c.Pinceau().Couleur = cadre.Fond;
        EcritDistance(c, p.X + x0 + (5 * L) / 16, p.Y + (5 * L) / 16, numero, distance);

        const bool fini = PassesEtoile(
            densite, false, [&cadre](int passe) { return CouleurPassageImprimee(passe, cadre); },
            [&](int px, int py) {
                // Each traced ray prints at py and at its mirror -py. The panel test looks at px
                // and y0 + py.
                if (0 < px && px < w && 0 < y0 + py && y0 + py < h)
                {
                    PointImprime(c, p.X + px, p.Y + y0 + py, EtatEtoiles.Etoiles.CouleurPassage, cadre.k,
                                 position.EpaisseurTraitImpression);
                    PointImprime(c, p.X + px, p.Y + y0 - py, EtatEtoiles.Etoiles.CouleurPassage, cadre.k,
                                 position.EpaisseurTraitImpression);
                }
            },
            [](int) { return true; });
        if (!fini)
            return termine();

        // Dashes of two steps and gaps of nine, the step a fraction of the turn set by the zoom.
        c.Stylo().Couleur = cadre.PremierPlan;
        c.Pinceau().Couleur = cadre.Fond;
        const double r = RayonAiryPixels();
        // max(zoom, 1) keeps a zero zoom from dividing by zero. Example: zoom 32 gives delta =
        // π/16, and dashes of π/8 start at 0, 11π/16 and 22π/16.
        const double delta = 2.0 * Pi / std::max(zoom, 1);
        const int cx = p.X + x0;
        const int cy = p.Y + y0;
        // A radius that is zero, negative, infinite or NaN draws no circle.
        if (r > 0.0 && std::isfinite(r))
        {
            for (double theta = 0.0; theta < 2.0 * Pi; theta += 11.0 * delta)
                CordeCercle(c, cx, cy, r, theta, theta + 2.0 * delta);
        }

        std::string texte;
        if (Luminosite(texte))
        {
            // The luminosity goes at the panel's top left. The small-hole message goes one line
            // lower.
            c.TextOut(p.X + (5 * L) / 16, p.Y + (5 * L) / 16, texte);
            if (Systeme.TrouArreteFaisceau)
                EcritTrouTropPetit(c, p.X + (5 * L) / 16, p.Y + (21 * L) / 16);
        }
    }
    // This is the normal end: the frame closes after all six panels.
    termine();
}
