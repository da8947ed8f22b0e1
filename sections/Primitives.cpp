// The section primitives: colour ramps, dash-dot lines, the smoothed line, the element drawers and the stop.
#include "sections/Primitives.h"

#include "optics/Arrondis.h"
#include "optics/DiametreDispositif.h"
#include "optics/Modele.h"
#include "optics/Validite.h"
#include "optics/Sentinelles.h"
#include "sections/EtatCoupes.h"
#include "sections/Pixels.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// The fractional part with the sign of the value, as the shading indices expect.
double Frac(double x)
{
    // Truncation runs toward zero, so the result keeps the value's sign: Frac(2.3) is 0.3 but
    // Frac(-2.3) is -0.3. Callers either wrap a negative fraction themselves or let Indice clamp
    // it to 0.
    return x - std::trunc(x);
}

// Clamps to 0..9, the index range of the ten-entry ramps, so an out-of-range shade lands on the
// nearest end. For example, a tenths value of -3 from a negative fraction becomes 0.
int Indice(std::int64_t i)
{
    return static_cast<int>(std::clamp<std::int64_t>(i, 0, 9));
}

// Sag of a face of radius r at height h; a height beyond the radius stops at the hemisphere, never NaN.
double Fleche(double rayon, double hauteur)
{
    // Clamping the ratio to 1 keeps the square root's argument non-negative. With r = 10 and h =
    // 12, t is 1.44, clamped to 1, and the sag is 10. The sag takes the radius's sign: r = -10, h
    // = 6 gives t = 0.36, sqrt = 0.8, sag = -2.
    const double t = std::min((hauteur / rayon) * (hauteur / rayon), 1.0);
    return rayon * (1 - std::sqrt(1 - t));
}

void Segment(ICanevas& canevas, int x1, int y1, int x2, int y2)
{
    // The pen is left at (x2, y2), so a following LineTo on the same canvas continues from there.
    canevas.MoveTo(x1, y1);
    canevas.LineTo(x2, y2);
}

// Axial distance between two rims and the slope of the side edge joining them (rows per column); a knife edge
// takes the given default.
double PenteBord(double flecheA, double flecheB, double epaisseur, double diametreA, double diametreB, double defaut)
{
    // Face B's rim sits at epaisseur - flecheB left of face A's vertex and face A's rim at flecheA
    // right of it, so w is the axial gap between the rims in mm. For example, flecheA 1, epaisseur
    // 5, flecheB 2 give w = 4; diameters 50 and 40 then give (50 - 40) / 2 / 4 = 1.25 rows per
    // column.
    const double w = flecheA + epaisseur - flecheB;
    // Rims within 0.01 mm of each other would make the division blow up, so they take the caller's
    // default: 2 for screen drawers, 1 for printed ones.
    if (std::abs(w) <= 0.01)
        return defaut;
    return (diametreA - diametreB) / 2 / w;
}

// Columns beyond a rim follow the side edge; a side edge without slope cannot be reached from there.
int SuitBord(int ecart, double pente)
{
    // Equal rim diameters give a zero slope, and every row past the rim then stays on the rim's
    // column instead of dividing by zero.
    if (pente == 0)
        return 0;
    // Rows past the rim divided by rows per column, truncated: 5 rows at slope 1.25 move 4
    // columns.
    return Tronque(ecart / pente);
}

void Disque(ICanevas& canevas, int x, int y, int rayon)
{
    // The disc is the ellipse inscribed in the square of half-side `rayon` centred on (x, y); it
    // is drawn with the canvas's current pen and brush.
    canevas.Ellipse(x - rayon, y - rayon, x + rayon, y + rayon);
}

struct TStyloSauve
{
    // Captures the whole pen and the brush on entry, so every return path of a printing function
    // hands the canvas back as it found it.
    explicit TStyloSauve(ICanevas& canevas) : Canevas(canevas), Stylo(canevas.Stylo()), Pinceau(canevas.Pinceau()) {}
    ~TStyloSauve()
    {
        // Only the brush's colour is put back; other brush fields keep whatever the function set.
        Canevas.Stylo() = Stylo;
        Canevas.Pinceau().Couleur = Pinceau.Couleur;
    }
    ICanevas& Canevas;
    TStylo Stylo;
    TPinceau Pinceau;
};

// Printed dash-dot pattern along one direction from `debut` to `fin` (exclusive): dot, gap, dash, gap.
template <class FTrait>
void MotifImprime(int debut, int fin, int pas, FTrait trait)
{
    // With pas = 16 this gives a dot of 4, a gap of 4, a dash of 36 and a period of 48, the same
    // rhythm as the screen axis.
    const int point = pas / 4;
    const int vide = pas / 4;
    const int tiret = 5 * pas / 2 - vide;
    const int periode = 3 * pas;
    // A step of 0 or below would make the loop never advance.
    if (periode <= 0)
        return;
    for (int c = debut; c < fin; c += periode)
    {
        // Every piece is cut at `fin`, and a dash is only started when its start lies before
        // `fin`.
        trait(c, std::min(c + point, fin));
        if (c + point + vide < fin)
            trait(c + point + vide, std::min(c + point + vide + tiret, fin));
    }
}

} // namespace

TColor EclaircitCouleur(TColor couleur)
{
    // Each component goes halfway to 255, rounded down: 100 becomes (100 + 255) >> 1 = 177.
    return CouleurRVB((ComposanteRouge(couleur) + 255) >> 1, (ComposanteVerte(couleur) + 255) >> 1,
                      (ComposanteBleue(couleur) + 255) >> 1);
}

void CalculeDegradeNoir(TColor couleur)
{
    // Integer steps of one ninth from black, so entry 0 is black and entry 9 is the colour itself.
    // For example, red 200 at i = 4 gives 800 / 9 = 88. The ramp lives in the shared state and is
    // overwritten by the next call.
    for (int i = 0; i < 10; ++i)
        EtatCoupes.DegradeNoir[i] = CouleurRVB(i * ComposanteRouge(couleur) / 9, i * ComposanteVerte(couleur) / 9,
                                               i * ComposanteBleue(couleur) / 9);
}

void CalculeDegradeBlanc(TColor couleur)
{
    // Steps of one tenth from white, so entry 9 stops one tenth short of the colour. For example,
    // a component of 55 at i = 9 gives 255 - 9 * 200 / 10 = 75. This shared ramp is also rebuilt
    // by every DessineLigneLissee call.
    for (int i = 0; i < 10; ++i)
        EtatCoupes.DegradeBlanc[i] =
            CouleurRVB(255 - i * (255 - ComposanteRouge(couleur)) / 10, 255 - i * (255 - ComposanteVerte(couleur)) / 10,
                       255 - i * (255 - ComposanteBleue(couleur)) / 10);
}

void DessineAxe(ICanevas& canevas, int y, TColor couleur)
{
    // The screen axis repeats every 48 pixels from column 0: a 4-pixel dash, a 4-pixel gap, a
    // 36-pixel dash and a 4-pixel gap. The loop's MoveTo/LineTo pairs leave the gaps undrawn.
    canevas.Stylo().Couleur = couleur;
    canevas.Stylo().Style = TStyleStylo::Plein;
    canevas.MoveTo(0, y);
    for (int c = 4; c < canevas.Largeur(); c += 48)
    {
        canevas.LineTo(c, y);
        canevas.MoveTo(c + 4, y);
        canevas.LineTo(c + 40, y);
        canevas.MoveTo(c + 44, y);
    }
}

void DessineAxeCourt(ICanevas& canevas, int x, int y, TColor couleur)
{
    canevas.Stylo().Couleur = couleur;
    canevas.Stylo().Style = TStyleStylo::Plein;
    // The short axis spans 100 pixels on each side of x, with its start held at column 0.
    const int fin = x + 100;
    // Each 48-pixel period starts with a gap, unlike DessineAxe: a gap of 4, a dash over
    // c+4..c+40, a gap of 4, then a dash over c+44..c+48. Both pieces are cut at `fin`.
    for (int c = std::max(x - 100, 0); c < fin; c += 48)
    {
        if (c + 4 < fin)
            Segment(canevas, c + 4, y, std::min(c + 40, fin), y);
        if (c + 44 < fin)
            Segment(canevas, c + 44, y, std::min(c + 48, fin), y);
    }
}

void DessinePlanFocal(ICanevas& canevas, int x, int yFin, TColor couleur)
{
    canevas.Stylo().Couleur = couleur;
    canevas.Stylo().Style = TStyleStylo::Plein;
    // The same 48-pixel rhythm as the axis, run down the column from row 0 to yFin: a dash of 4, a
    // gap of 4, a dash of 36 and a gap of 4.
    for (int c = 0; c < yFin; c += 48)
    {
        Segment(canevas, x, c, x, std::min(c + 4, yFin));
        if (c + 8 < yFin)
            Segment(canevas, x, c + 8, x, std::min(c + 44, yFin));
    }
}

void DessineVerticalePointillee(ICanevas& canevas, int x, int yFin, TColor couleur)
{
    canevas.Stylo().Couleur = couleur;
    canevas.Stylo().Style = TStyleStylo::Plein;
    // Four pixels drawn, four skipped, down to yFin.
    for (int c = 0; c < yFin; c += 8)
        Segment(canevas, x, c, x, std::min(c + 4, yFin));
}

void ImprimeAxe(ICanevas& canevas, int y, TColor couleur)
{
    // The printed axis uses half the entry pen's width; `sauve` restores the width at scope exit.
    TStyloSauve sauve(canevas);
    canevas.Stylo().Couleur = couleur;
    canevas.Stylo().Style = TStyleStylo::Plein;
    canevas.Stylo().Epaisseur = sauve.Stylo.Epaisseur / 2;
    // The pattern is kept inside the print margin on both sides of the canvas.
    const int marge = EtatFiche.ImpressionEtat.MargeImpression;
    MotifImprime(marge, canevas.Largeur() - marge, EtatFiche.ImpressionEtat.PasLigneImpression,
                 [&](int a, int b) { Segment(canevas, a, y, b, y); });
}

void ImprimeAxeCourt(ICanevas& canevas, int x, int y, TColor couleur)
{
    TStyloSauve sauve(canevas);
    canevas.Stylo().Couleur = couleur;
    canevas.Stylo().Style = TStyleStylo::Plein;
    canevas.Stylo().Epaisseur = sauve.Stylo.Epaisseur / 2;
    // The half-length scales with the print line step, so a step of 16 gives the screen's 100.
    const int demi = 100 * EtatFiche.ImpressionEtat.PasLigneImpression / 16;
    // The start is held no further left than Largeur * 10 / 762 dots.
    const int debut = std::max(x - demi, canevas.Largeur() * 10 / 762);
    const int fin = x + demi;
    const int pas = EtatFiche.ImpressionEtat.PasLigneImpression;
    const int periode = 3 * pas;
    if (periode <= 0)
        return;
    // The short axis starts with a gap, then dash, gap and dot, like its screen form.
    const int vide = pas / 4;
    const int tiret = 5 * pas / 2 - vide;
    for (int c = debut; c < fin; c += periode)
    {
        if (c + vide < fin)
            Segment(canevas, c + vide, y, std::min(c + vide + tiret, fin), y);
        if (c + 2 * vide + tiret < fin)
            Segment(canevas, c + 2 * vide + tiret, y, std::min(c + periode, fin), y);
    }
}

void ImprimePlanFocal(ICanevas& canevas, int x, int yFin, TColor couleur)
{
    TStyloSauve sauve(canevas);
    canevas.Stylo().Couleur = couleur;
    canevas.Stylo().Style = TStyleStylo::Plein;
    canevas.Stylo().Epaisseur = sauve.Stylo.Epaisseur / 2;
    // Printed vertical lines start at the band's current row on the page, not at row 0.
    MotifImprime(EtatFiche.MiseEnPage.OrdonneeCourante, yFin, EtatFiche.ImpressionEtat.PasLigneImpression,
                 [&](int a, int b) { Segment(canevas, x, a, x, b); });
}

void ImprimeVerticalePointillee(ICanevas& canevas, int x, int yFin, TColor couleur)
{
    TStyloSauve sauve(canevas);
    canevas.Stylo().Couleur = couleur;
    canevas.Stylo().Style = TStyleStylo::Plein;
    canevas.Stylo().Epaisseur = sauve.Stylo.Epaisseur / 2;
    // Dots and gaps are each a quarter of the line step; a step under 4 gives 0 and draws nothing.
    const int pas = EtatFiche.ImpressionEtat.PasLigneImpression / 4;
    if (pas <= 0)
        return;
    for (int c = EtatFiche.MiseEnPage.OrdonneeCourante; c < yFin; c += 2 * pas)
        Segment(canevas, x, c, x, std::min(c + pas, yFin));
}

void DessineLigneLissee(ICanevas& canevas, int x1, int y1, int x2, int y2, TColor couleur)
{
    // Shades come from the white ramp, so the blend assumes a white background. The shared
    // DegradeBlanc is overwritten here.
    CalculeDegradeBlanc(couleur);
    // Both end pixels take the pen's colour on entry, not `couleur`.
    const TColor couleurEntree = canevas.Stylo().Couleur;
    canevas.Stylo().Style = TStyleStylo::Plein;
    // The endpoints are ordered so that xa <= xb for the shallow branch.
    int xa = x2, ya = y2, xb = x1, yb = y1;
    if (x1 < x2)
    {
        xa = x1;
        ya = y1;
        xb = x2;
        yb = y2;
    }
    // A vertical line gets slope 1, which sends it to the steep branch below.
    const double pente = xb == xa ? 1.0 : (static_cast<double>(yb) - ya) / (static_cast<double>(xb) - xa);
    // A shallow line is walked column by column, and each column shares its colour between the two
    // rows around the exact height.
    if (std::abs(pente) < 1)
    {
        canevas.Pixels(xa, ya, couleurEntree);
        canevas.Pixels(xb, yb, couleurEntree);
        // Columns off the canvas shade nothing: a ray running far beyond it costs no more than the canvas.
        for (int c = std::max(xa + 1, 0); c < std::min(xb, canevas.Largeur()); ++c)
        {
            const double t = ya + (static_cast<double>(c) - xa) * pente;
            // Points above the image have no pixel to shade.
            if (t < 0)
                continue;
            // The tenths of the fractional row choose the split. For example, t = 12.3 gives k =
            // 3: row 12, the nearer one, gets DegradeBlanc[6] and row 13 gets DegradeBlanc[3], so
            // the nearer row is the darker one.
            const int k = Indice(Trunc(Frac(t) * 10));
            const int r = Tronque(t);
            canevas.Pixels(c, r, EtatCoupes.DegradeBlanc[9 - k]);
            canevas.Pixels(c, r + 1, EtatCoupes.DegradeBlanc[k]);
        }
        return;
    }
    // A steep line is walked row by row, so its endpoints are reordered top to bottom.
    if (yb < ya)
    {
        std::swap(xa, xb);
        std::swap(ya, yb);
    }
    canevas.Pixels(xa, ya, couleurEntree);
    canevas.Pixels(xb, yb, couleurEntree);
    // An exactly vertical line is drawn as one segment in the ramp's full shade, and the entry pen
    // colour is put back afterwards.
    if (xa == xb)
    {
        canevas.Stylo().Couleur = EtatCoupes.DegradeBlanc[9];
        Segment(canevas, xa, ya, xb, yb);
        canevas.Stylo().Couleur = couleurEntree;
        return;
    }
    // Rows outside the canvas's height are skipped, which bounds the work the same way the shallow
    // branch does.
    for (int r = std::max(ya + 1, 0); r < std::min(yb, canevas.Hauteur()); ++r)
    {
        // The exact column at row r; its fraction splits the colour between columns c and c + 1,
        // as rows are split above.
        const double t = xa + (static_cast<double>(r) - ya) / pente;
        if (t < 0)
            continue;
        const int k = Indice(Trunc(Frac(t) * 10));
        const int c = Tronque(t);
        canevas.Pixels(c, r, EtatCoupes.DegradeBlanc[9 - k]);
        canevas.Pixels(c + 1, r, EtatCoupes.DegradeBlanc[k]);
    }
}

namespace {

// The rows of a horizontal element, shared by the plain and the pierced drawer. Sub-rows whose height is at most
// `demiTrou` (mm) are left out; the last one left out and its two face columns are reported.
struct TTrouLaisse
{
    // -1 means that no sub-row was left out.
    int Ligne = -1;
    int ColonneB = 0;
    int ColonneA = 0;
};

TTrouLaisse RangeesElement(ICanevas& canevas, int x, int y, TColor remplissage, double rayonB, double rayonA,
                           double epaisseur, double diametreB, double diametreA, double demiTrou, float echelle,
                           bool jointB, bool jointA, double pente)
{
    // The rims must already have been set by BordsElement for this element; here YBordFace are
    // heights from the axis and XBordFace are absolute columns.
    const TBordsFaces& b = EtatCoupes.BordsFaces;
    constexpr int SurMax = 6;
    // A radius smaller than its face's diameter marks a steep face, which is sampled at six
    // sub-rows per pixel row; other faces use one.
    const int sur = (std::abs(rayonB) < diametreB || std::abs(rayonA) < diametreA) ? SurMax : 1;
    // Rows are counted from the axis outward up to the taller rim, and each is painted once above
    // and once below y.
    const int lignes = std::max(b.YBordFace1, b.YBordFace2);
    TTrouLaisse trou;
    // The face columns of one pixel row's sub-rows.
    struct TSousLigne
    {
        int CB = 0, JB = 0, CA = 0, JA = 0;
    };
    std::array<TSousLigne, SurMax> sous{};
    for (int r = 0; r < lignes; ++r)
    {
        int n = 0;
        for (int k = r * sur; k < (r + 1) * sur; ++k)
        {
            // The sub-row's height in mm. For example, echelle 2 and sur 6 put k = 13 at 13 / 2 /
            // 6, about 1.08 mm.
            const double h = static_cast<double>(k) / echelle / sur;
            TSousLigne& s = sous[static_cast<std::size_t>(n)];
            double qA = 0;
            // Inside face B's rim the column comes from the sag; past it, the column follows the
            // side edge from the rim.
            if (k < sur * b.YBordFace1)
            {
                // Face B lies at the thickness minus its sag to the left of face A's vertex column
                // x, in pixels.
                const double q = (epaisseur - Fleche(rayonB, h)) * echelle;
                s.CB = Tronque(x - q) + (q < 0 ? 1 : 0);
                // A negative fraction is wrapped into 0..9: q = -2.3 gives -3, which becomes 7.
                std::int64_t j = Trunc(Frac(q) * 10);
                if (j < 0)
                    j += 10;
                s.JB = Indice(j);
            }
            else
            {
                // Past the rim the column depends on the pixel row r, so every sub-row of that row
                // gets the same column.
                s.CB = SuitBord(r - b.YBordFace1, pente) + b.XBordFace1;
                s.JB = 0;
            }
            int jA = 0;
            if (k < sur * b.YBordFace2)
            {
                qA = Fleche(rayonA, h) * echelle;
                s.CA = Tronque(x + qA);
                jA = Indice(std::abs(Trunc(Frac(qA) * 10)));
            }
            else
                s.CA = SuitBord(r - b.YBordFace2, pente) + b.XBordFace2;
            // A face A curving left (negative sag) takes the mirrored shade.
            s.JA = qA < 0 ? 9 - jA : jA;
            // Sub-rows inside the hole's half-diameter are recorded and skipped. The `continue`
            // skips ++n, so they take no slot. With demiTrou = -1 no height qualifies.
            if (h <= demiTrou)
            {
                trou = {r, s.CB, s.CA};
                continue;
            }
            ++n;
        }
        // A steep face crosses several columns within one pixel row: every sub-row's glass goes first, so that a
        // later sub-row's glass never covers the face pixels of an earlier one (a stepped, broken outline).
        const auto faceB = [&](const TSousLigne& s, int ligne) {
            // Unless face B is joined to a neighbour, a grey pixel just outside the glass softens
            // the face.
            if (!jointB)
                canevas.Pixels(s.CB - 1, ligne, DegradeGris[s.JB]);
            canevas.Pixels(s.CB, ligne, EtatCoupes.DegradeNoir[s.JB]);
        };
        const auto faceA = [&](const TSousLigne& s, int ligne) {
            canevas.Pixels(s.CA - 1, ligne, EtatCoupes.DegradeNoir[s.JA]);
            if (!jointA)
                canevas.Pixels(s.CA, ligne, DegradeGris[s.JA]);
        };
        const auto verre = [&](const TSousLigne& s, int ligne) {
            canevas.Stylo().Couleur = remplissage;
            Segment(canevas, s.CB + 1, ligne, s.CA - 1, ligne);
        };
        // Both the row above the axis and the mirrored row below are painted.
        for (const int ligne : {y - r, y + r})
        {
            if (sur == 1)
            {
                // With one sub-row per pixel row, a row left out for the hole paints nothing at
                // all.
                if (n == 1)
                {
                    faceB(sous[0], ligne);
                    verre(sous[0], ligne);
                    faceA(sous[0], ligne);
                }
                continue;
            }
            for (int i = 0; i < n; ++i)
                verre(sous[static_cast<std::size_t>(i)], ligne);
            for (int i = 0; i < n; ++i)
            {
                faceB(sous[static_cast<std::size_t>(i)], ligne);
                faceA(sous[static_cast<std::size_t>(i)], ligne);
            }
        }
    }
    // The last skipped sub-row reported is the outermost one inside the hole, which is where the
    // hole's edge line goes.
    return trou;
}

// Rims, outline and slope of a horizontal element, on screen; false when a radius is zero.
bool BordsElement(ICanevas& canevas, int x, int y, double rayonB, double rayonA, double epaisseur, double diametreB,
                  double diametreA, float echelle)
{
    // With a zero radius the rims are left untouched and nothing is drawn; the callers return at
    // once.
    if (std::abs(rayonB) <= SeuilRayonNul || std::abs(rayonA) <= SeuilRayonNul)
        return false;
    const double flecheB = Fleche(rayonB, diametreB / 2);
    const double flecheA = Fleche(rayonA, diametreA / 2);
    // x is face A's vertex column. For example, epaisseur 5, flecheB 1, echelle 10 and x = 100 put
    // face B's rim at 100 - 40 = 60.
    EtatCoupes.BordsFaces.XBordFace1 = x - Arrondi((epaisseur - flecheB) * echelle);
    EtatCoupes.BordsFaces.XBordFace2 = Arrondi(x + flecheA * echelle);
    EtatCoupes.BordsFaces.YBordFace1 = Arrondi(diametreB / 2 * echelle);
    EtatCoupes.BordsFaces.YBordFace2 = Arrondi(diametreA / 2 * echelle);
    canevas.Stylo().Couleur = clBlack;
    canevas.Stylo().Style = TStyleStylo::Plein;
    const TBordsFaces& b = EtatCoupes.BordsFaces;
    // The side edges are drawn straight here, under the rows; BordsLisses later redraws them
    // smoothed over the rows' ends.
    Segment(canevas, b.XBordFace1, y - b.YBordFace1, b.XBordFace2, y - b.YBordFace2);
    Segment(canevas, b.XBordFace1, y + b.YBordFace1, b.XBordFace2, y + b.YBordFace2);
    return true;
}

void BordsLisses(ICanevas& canevas, int y)
{
    const TBordsFaces b = EtatCoupes.BordsFaces;
    // Rims of equal height give a horizontal side edge, which the straight segment already draws
    // exactly.
    if (b.YBordFace1 == b.YBordFace2)
        return;
    DessineLigneLissee(canevas, b.XBordFace1, y - b.YBordFace1, b.XBordFace2, y - b.YBordFace2, clBlack);
    DessineLigneLissee(canevas, b.XBordFace1, y + b.YBordFace1, b.XBordFace2, y + b.YBordFace2, clBlack);
}

// The printed rows of a horizontal element: face points as black discs, then the fill; rows up to `demiTrou` (mm)
// are left out.
void RangeesImprimees(ICanevas& canevas, int x, int y, TColor remplissage, double rayonB, double rayonA,
                      double epaisseur, double demiTrou, float echelle, double pente, int rayonDisque)
{
    const TBordsFaces& b = EtatCoupes.BordsFaces;
    // Printing takes one sample per dot row, without the screen's sub-rows.
    const int fin = std::max(b.YBordFace1, b.YBordFace2);
    for (int r = 0; r < fin; ++r)
    {
        const double h = r / echelle;
        // Rows inside the hole are skipped whole: neither discs nor fill.
        if (h <= demiTrou)
            continue;
        int cB = 0, cA = 0;
        if (r < b.YBordFace1)
        {
            const double q = (epaisseur - Fleche(rayonB, h)) * echelle;
            cB = Tronque(x - q) + (q < 0 ? 1 : 0);
        }
        else
            cB = SuitBord(r - b.YBordFace1, pente) + b.XBordFace1;
        if (r < b.YBordFace2)
            cA = Tronque(x + Fleche(rayonA, h) * echelle);
        else
            cA = SuitBord(r - b.YBordFace2, pente) + b.XBordFace2;
        // The pen width is reset to 1 on each row because the caller's pen may be wider. Each face
        // point is a black disc, and the glass is painted after the discs.
        for (const int ligne : {y - r, y + r})
        {
            canevas.Stylo().Couleur = clBlack;
            canevas.Stylo().Epaisseur = 1;
            canevas.Pinceau().Couleur = clBlack;
            Disque(canevas, cB, ligne, rayonDisque);
            Disque(canevas, cA, ligne, rayonDisque);
            canevas.Stylo().Couleur = remplissage;
            Segment(canevas, cB + 1, ligne, cA - 1, ligne);
        }
    }
}

// Fills the shared rims as BordsElement does, but draws nothing. Face B's rim column is rounded
// while the other three values are truncated.
bool BordsImprimes(int x, double rayonB, double rayonA, double epaisseur, double diametreB, double diametreA,
                   float echelle)
{
    if (std::abs(rayonB) <= SeuilRayonNul || std::abs(rayonA) <= SeuilRayonNul)
        return false;
    EtatCoupes.BordsFaces.XBordFace1 = x - Arrondi((epaisseur - Fleche(rayonB, diametreB / 2)) * echelle);
    EtatCoupes.BordsFaces.XBordFace2 = Tronque(x + Fleche(rayonA, diametreA / 2) * echelle);
    EtatCoupes.BordsFaces.YBordFace1 = Tronque(diametreB / 2 * echelle);
    EtatCoupes.BordsFaces.YBordFace2 = Tronque(diametreA / 2 * echelle);
    return true;
}

void ContourImprime(ICanevas& canevas, int y, int epaisseur)
{
    const TBordsFaces& b = EtatCoupes.BordsFaces;
    canevas.Stylo().Couleur = clBlack;
    // The side edges are drawn at the given stroke width over the rows' ends.
    canevas.Stylo().Epaisseur = epaisseur;
    Segment(canevas, b.XBordFace1, y - b.YBordFace1, b.XBordFace2, y - b.YBordFace2);
    Segment(canevas, b.XBordFace1, y + b.YBordFace1, b.XBordFace2, y + b.YBordFace2);
}

} // namespace

void DessineElement(ICanevas& canevas, int x, int y, TColor remplissage, double rayonB, double rayonA, double epaisseur,
                    double diametreB, double diametreA, float echelle, bool jointB, bool jointA)
{
    // Steps run in a fixed order: rims, black ramp, rows, then the smoothed edges, since each step
    // reads what the previous one left in the shared state.
    if (!BordsElement(canevas, x, y, rayonB, rayonA, epaisseur, diametreB, diametreA, echelle))
        return;
    // The flèches are passed face A first, matching PenteBord's parameters; a knife edge takes 2
    // rows per column on screen.
    const double pente =
        PenteBord(Fleche(rayonA, diametreA / 2), Fleche(rayonB, diametreB / 2), epaisseur, diametreA, diametreB, 2);
    CalculeDegradeNoir(remplissage);
    // With a hole of -1 no row is left out.
    RangeesElement(canevas, x, y, remplissage, rayonB, rayonA, epaisseur, diametreB, diametreA, -1, echelle, jointB,
                   jointA, pente);
    BordsLisses(canevas, y);
}

void ImprimeElement(ICanevas& canevas, int x, int y, TColor remplissage, double rayonB, double rayonA, double epaisseur,
                    double diametreB, double diametreA, float echelle)
{
    // Pen and brush are restored on return by `sauve`; a knife edge takes 1 row per column in
    // print.
    if (!BordsImprimes(x, rayonB, rayonA, epaisseur, diametreB, diametreA, echelle))
        return;
    TStyloSauve sauve(canevas);
    const double pente =
        PenteBord(Fleche(rayonA, diametreA / 2), Fleche(rayonB, diametreB / 2), epaisseur, diametreA, diametreB, 1);
    // Face points are discs of radius 2 dots; the contour is drawn afterwards so it lies over
    // them.
    RangeesImprimees(canevas, x, y, remplissage, rayonB, rayonA, epaisseur, -1, echelle, pente, 2);
    ContourImprime(canevas, y, EtatFiche.ImpressionEtat.EpaisseurTraitImpression);
}

void DessineMiroirPerce(ICanevas& canevas, int x, int y, TColor remplissage, double rayonB, double rayonA,
                        double epaisseur, double diametreB, double diametreA, double trou, float echelle, bool jointB,
                        bool jointA)
{
    if (!BordsElement(canevas, x, y, rayonB, rayonA, epaisseur, diametreB, diametreA, echelle))
        return;
    const double flecheA = Fleche(rayonA, diametreA / 2);
    const double flecheB = Fleche(rayonB, diametreB / 2);
    // A pierced mirror's side edge defaults to one row per column, and only when the rims coincide exactly.
    const double w = flecheA + epaisseur - flecheB;
    const double pente = w == 0 ? 1.0 : (diametreA - diametreB) / 2 / w;
    CalculeDegradeNoir(remplissage);
    // Half the hole's diameter is passed, since rows are measured from the axis.
    const TTrouLaisse bord = RangeesElement(canevas, x, y, remplissage, rayonB, rayonA, epaisseur, diametreB, diametreA,
                                            trou / 2, echelle, jointB, jointA, pente);
    // The hole's edge is drawn only for a hole over 1 mm, and only when some sub-row was actually
    // left out.
    if (trou > 1 && bord.Ligne >= 0)
    {
        canevas.Stylo().Couleur = clBlack;
        Segment(canevas, bord.ColonneB, y - bord.Ligne, bord.ColonneA, y - bord.Ligne);
        Segment(canevas, bord.ColonneB, y + bord.Ligne, bord.ColonneA, y + bord.Ligne);
    }
    BordsLisses(canevas, y);
}

void ImprimeMiroirPerce(ICanevas& canevas, int x, int y, TColor remplissage, double rayonB, double rayonA,
                        double epaisseur, double diametreB, double diametreA, double trou, float echelle)
{
    if (!BordsImprimes(x, rayonB, rayonA, epaisseur, diametreB, diametreA, echelle))
        return;
    TStyloSauve sauve(canevas);
    const double flecheA = Fleche(rayonA, diametreA / 2);
    const double flecheB = Fleche(rayonB, diametreB / 2);
    const double w = flecheA + epaisseur - flecheB;
    const double pente = w == 0 ? 1.0 : (diametreA - diametreB) / 2 / w;
    // The contour is drawn both before and after the rows.
    ContourImprime(canevas, y, EtatFiche.ImpressionEtat.EpaisseurTraitImpression);
    if (trou > 1)
    {
        // The hole's edge row and its two face columns come straight from the hole's
        // half-diameter.
        const int ligne = Tronque(echelle * trou / 2);
        const int cB = Tronque(x - (epaisseur - Fleche(rayonB, trou / 2)) * echelle);
        const int cA = Tronque(x + Fleche(rayonA, trou / 2) * echelle);
        canevas.Stylo().Couleur = clBlack;
        Segment(canevas, cB, y - ligne, cA, y - ligne);
        Segment(canevas, cB, y + ligne, cA, y + ligne);
    }
    // Face points are discs of radius 4 dots here, against 2 in ImprimeElement.
    RangeesImprimees(canevas, x, y, remplissage, rayonB, rayonA, epaisseur, trou / 2, echelle, pente, 4);
    ContourImprime(canevas, y, EtatFiche.ImpressionEtat.EpaisseurTraitImpression);
}

namespace {

// One column of a vertical element: the rows of face B (below) and face A (above) and their shade indices.
struct TColonneVerticale
{
    // Absolute canvas rows; face B is below the axis point y, face A above it.
    int YB = 0;
    int KB = 0;
    int YA = 0;
    int KA = 0;
    // Records that face A's sag was negative so the drawer can flip its shade index.
    bool SagANegative = false;
};

TColonneVerticale ColonneVerticale(int i, int y, double rayonB, double rayonA, double epaisseur, float echelle,
                                   double pente)
{
    // For a vertical element BordsVerticaux stores YBordFace as absolute rows and XBordFace as
    // half-widths from the axis column, the reverse of the horizontal drawers.
    const TBordsFaces& b = EtatCoupes.BordsFaces;
    TColonneVerticale col;
    const double hB = std::min(i, b.XBordFace1) / static_cast<double>(echelle);
    // Only a column inside the rim and within the radius uses the sag; others follow the side
    // edge.
    if (i < b.XBordFace1 && (hB / rayonB) * (hB / rayonB) <= 1)
    {
        const double v = y + (epaisseur - Fleche(rayonB, hB)) * echelle;
        col.YB = Tronque(v);
        // A negative fraction clamps to shade 0.
        col.KB = Indice(Trunc(Frac(v) * 10));
    }
    else
        // Beyond face B's rim the side edge climbs towards face A's rim.
        col.YB = b.YBordFace1 - SuitBord(i - b.XBordFace1, pente);
    const double hA = std::min(i, b.XBordFace2) / static_cast<double>(echelle);
    if (i < b.XBordFace2 && (hA / rayonA) * (hA / rayonA) <= 1)
    {
        const double v = Fleche(rayonA, hA) * echelle;
        // The shade index is inverted for a positive sag. For example, y = 100 and v = 2.3 give
        // row 97, fraction 0.7, k = 7, then k = 2.
        col.YA = Tronque(y - v);
        int k = Indice(Trunc(Frac(y - v) * 10));
        if (v > 0)
            k = 9 - k;
        col.KA = k;
        col.SagANegative = v < 0;
    }
    else
        col.YA = b.YBordFace2 - SuitBord(i - b.XBordFace2, pente);
    return col;
}

bool BordsVerticaux(int y, double rayonB, double rayonA, double epaisseur, double diametreB, double diametreA,
                    float echelle, bool imprime)
{
    if (std::abs(rayonB) <= SeuilRayonNul || std::abs(rayonA) <= SeuilRayonNul)
        return false;
    // Printing truncates and the screen rounds; both functions share one signature.
    auto arrondi = imprime ? Tronque : Arrondi;
    EtatCoupes.BordsFaces.YBordFace1 = arrondi(y + (epaisseur - Fleche(rayonB, diametreB / 2)) * echelle);
    EtatCoupes.BordsFaces.YBordFace2 = arrondi(y - Fleche(rayonA, diametreA / 2) * echelle);
    EtatCoupes.BordsFaces.XBordFace1 = arrondi(diametreB / 2 * echelle);
    EtatCoupes.BordsFaces.XBordFace2 = arrondi(diametreA / 2 * echelle);
    return true;
}

void ContourVertical(ICanevas& canevas, int x)
{
    const TBordsFaces& b = EtatCoupes.BordsFaces;
    // The side edges join the rims on both sides of the axis column x.
    Segment(canevas, x - b.XBordFace1, b.YBordFace1, x - b.XBordFace2, b.YBordFace2);
    Segment(canevas, x + b.XBordFace1, b.YBordFace1, x + b.XBordFace2, b.YBordFace2);
}

} // namespace

void DessineElementVertical(ICanevas& canevas, int x, int y, TColor remplissage, double rayonB, double rayonA,
                            double epaisseur, double diametreB, double diametreA, float echelle, bool jointB,
                            bool jointA)
{
    if (!BordsVerticaux(y, rayonB, rayonA, epaisseur, diametreB, diametreA, echelle, false))
        return;
    const double pente =
        PenteBord(Fleche(rayonA, diametreA / 2), Fleche(rayonB, diametreB / 2), epaisseur, diametreA, diametreB, 2);
    canevas.Stylo().Couleur = clBlack;
    canevas.Stylo().Style = TStyleStylo::Plein;
    // The straight outline is drawn first so the columns paint over it.
    ContourVertical(canevas, x);
    CalculeDegradeNoir(remplissage);
    // DegradeBlanc is rebuilt here, but the DessineLigneLissee calls below rebuild it again for
    // black.
    CalculeDegradeBlanc(remplissage);
    const TBordsFaces b = EtatCoupes.BordsFaces;
    const int fin = std::max(b.XBordFace1, b.XBordFace2);
    for (int i = 0; i < fin; ++i)
    {
        const TColonneVerticale col = ColonneVerticale(i, y, rayonB, rayonA, epaisseur, echelle, pente);
        // For any nonzero sag the result is 9 minus the fraction's tenths: a positive sag is
        // inverted in ColonneVerticale and a negative one here.
        const int kA = col.SagANegative ? 9 - col.KA : col.KA;
        for (const int colonne : {x - i, x + i})
        {
            // Top to bottom, each column gets a grey pixel below face B unless joined, face B's
            // shade, glass from YB - 1 up to YA, face A's shade at YA + 1, and a grey pixel at YA
            // unless joined.
            if (!jointB)
                canevas.Pixels(colonne, col.YB + 1, DegradeGris[col.KB]);
            canevas.Pixels(colonne, col.YB, EtatCoupes.DegradeNoir[col.KB]);
            canevas.Stylo().Couleur = remplissage;
            Segment(canevas, colonne, col.YB - 1, colonne, col.YA);
            canevas.Pixels(colonne, col.YA + 1, EtatCoupes.DegradeNoir[kA]);
            if (!jointA)
                canevas.Pixels(colonne, col.YA, DegradeGris[kA]);
        }
    }
    // Rims of equal half-width give a vertical side edge, which needs no smoothing.
    if (b.XBordFace1 != b.XBordFace2)
    {
        DessineLigneLissee(canevas, x - b.XBordFace1, b.YBordFace1, x - b.XBordFace2, b.YBordFace2, clBlack);
        DessineLigneLissee(canevas, x + b.XBordFace1, b.YBordFace1, x + b.XBordFace2, b.YBordFace2, clBlack);
    }
}

void ImprimeElementVertical(ICanevas& canevas, int x, int y, TColor remplissage, double rayonB, double rayonA,
                            double epaisseur, double diametreB, double diametreA, float echelle)
{
    if (!BordsVerticaux(y, rayonB, rayonA, epaisseur, diametreB, diametreA, echelle, true))
        return;
    TStyloSauve sauve(canevas);
    const double pente =
        PenteBord(Fleche(rayonA, diametreA / 2), Fleche(rayonB, diametreB / 2), epaisseur, diametreA, diametreB, 1);
    const TBordsFaces b = EtatCoupes.BordsFaces;
    const int fin = std::max(b.XBordFace1, b.XBordFace2);
    for (int i = 0; i < fin; ++i)
    {
        const TColonneVerticale col = ColonneVerticale(i, y, rayonB, rayonA, epaisseur, echelle, pente);
        for (const int colonne : {x - i, x + i})
        {
            canevas.Stylo().Couleur = clBlack;
            canevas.Stylo().Epaisseur = 1;
            canevas.Pinceau().Couleur = clBlack;
            // Face points are black discs of radius 3; the contour is drawn last at half the print
            // stroke width.
            Disque(canevas, colonne, col.YB, 3);
            Disque(canevas, colonne, col.YA, 3);
            canevas.Stylo().Couleur = remplissage;
            Segment(canevas, colonne, col.YB + 1, colonne, col.YA - 1);
        }
    }
    canevas.Stylo().Couleur = clBlack;
    canevas.Stylo().Epaisseur = EtatFiche.ImpressionEtat.EpaisseurTraitImpression / 2;
    ContourVertical(canevas, x);
}

namespace {

// The plate's drawn profile: f(u) = 1.5 u^2 - u^4, whose top at u = 0.866 is the neutral zone.
constexpr double ZoneNeutre = 0.866;
double ProfilLame(double u)
{
    // The derivative 3u - 4u^3 vanishes at u^2 = 0.75, so the top is at u = 0.866, where f =
    // 0.5625. At the rim (u = 1), f = 0.5.
    return 1.5 * u * u - u * u * u * u;
}
// Computed once at static initialisation and used to normalise the profile to 1 at the zone.
const double ProfilZone = ProfilLame(ZoneNeutre);

bool SansSecondaireSchmidtCassegrain()
{
    return Instrument.TypeInstrument == TTypeInstrument::SchmidtCassegrain && Validite.SansSecondaire;
}

// The first row of the plate: the device's shadow when a Schmidt-Cassegrain has no secondary.
int PremiereRangeeLame(float echelle)
{
    if (!SansSecondaireSchmidtCassegrain())
        return 0;
    // Rows within half the device's largest diameter are left unpainted.
    return Arrondi(echelle * Instrument.DiametreMaximalDispositif / 2);
}

struct TNuances
{
    TColor C1, C2, C3;
};

// The three shades across a profiled face, from the profile's height A (-1 on the axis, 2 at the zone).
TNuances NuancesLame(double a)
{
    if (a < 0)
    {
        // Below 0 the shade index steps in fifths of a + 1: a = -0.5 gives Frac(0.5) * 5 = 2.5, so
        // k = 2.
        const int k = Indice(Trunc(Frac(a + 1) * 5));
        return {EtatCoupes.DegradeNoir[k], DegradeGris[k], DegradeGris[0]};
    }
    // The index is capped at 4 so that k + 5 stays within the ramp. For example, a = 0.5 gives k =
    // 2: Noir[7], Noir[2], Gris[2].
    const int k = std::min(Indice(Trunc(Frac(a) * 5)), 4);
    if (a < 1)
        return {EtatCoupes.DegradeNoir[k + 5], EtatCoupes.DegradeNoir[k], DegradeGris[k]};
    // At a = 2 the fraction is 0, so k = 0, giving Noir[9], Noir[5] and Gris[5].
    return {EtatCoupes.DegradeNoir[9], EtatCoupes.DegradeNoir[k + 5], DegradeGris[k + 5]};
}

} // namespace

void DessineLame(ICanevas& canevas, int x, int y, TColor remplissage, double diametre, double profil, double epaisseur,
                 float echelle)
{
    const int m = Arrondi(epaisseur * echelle);
    const int n = Arrondi(diametre / 2 * echelle);
    // The profile kind arrives as a double and is rounded to an integer code for comparison.
    const int code = static_cast<int>(Round(profil));
    // Only XBordFace2 is set on screen; the other rim fields keep their previous values.
    EtatCoupes.BordsFaces.XBordFace2 = x;
    canevas.Stylo().Style = TStyleStylo::Plein;
    if (code == ProfilAucun)
    {
        // No plate: the entrance stop, a black jaw above and below with grey hatching inside.
        const int xs = Tronque(x - m / 2.0);
        canevas.Stylo().Couleur = clBlack;
        for (const int sens : {-1, 1})
        {
            // Each jaw runs 10 pixels out from the opening, 5 left, 5 back, then diagonally back
            // to the opening's edge.
            const int bord = y + sens * n;
            canevas.MoveTo(xs, bord);
            canevas.LineTo(xs, bord + sens * 10);
            canevas.LineTo(xs - 5, bord + sens * 10);
            canevas.LineTo(xs - 5, bord + sens * 5);
            canevas.LineTo(xs, bord);
        }
        canevas.Stylo().Couleur = 0xC0C0C0;
        // Four hatch columns left of the jaw, each starting one pixel further from the opening.
        for (int i = 1; i <= 4; ++i)
        {
            Segment(canevas, xs - i, y - n - i - 1, xs - i, y - n - 10);
            Segment(canevas, xs - i, y + n + i + 1, xs - i, y + n + 10);
        }
        return;
    }
    canevas.Stylo().Couleur = clBlack;
    // The plate's top and bottom edges.
    Segment(canevas, x - m, y - n, x, y - n);
    Segment(canevas, x - m, y + n, x, y + n);
    const bool sansSecondaire = SansSecondaireSchmidtCassegrain();
    const int h0 = PremiereRangeeLame(echelle);
    CalculeDegradeNoir(remplissage);
    // Rows beyond this one lie past the neutral zone.
    const int zone = Arrondi(n * ZoneNeutre);
    for (int i = h0; i < n; ++i)
    {
        // a runs from -1 on the axis to 2 at the zone row.
        double a = 3 * ProfilLame(static_cast<double>(i) / n) / ProfilZone - 1;
        // Past the zone the value falls fivefold faster. At the rim a is first 3 * 0.5 / 0.5625 -
        // 1, about 1.67, and then 2 - 5 * 0.33, about 0.33.
        if (i > zone)
            a = 2 - 5 * (2 - a);
        const TNuances c = NuancesLame(a);
        for (const int ligne : {y - i, y + i})
        {
            // When there is no secondary, the first drawn row is black and marks the edge of the
            // device's shadow.
            canevas.Stylo().Couleur = (sansSecondaire && i == h0) ? clBlack : remplissage;
            Segment(canevas, x - m, ligne, x, ligne);
            // A profiled rear face gets three shaded pixels around column x; a profiled front face
            // gets the same shades mirrored around x - m.
            if (code == ProfilArriere || code == ProfilPartage)
            {
                canevas.Pixels(x - 1, ligne, c.C1);
                canevas.Pixels(x, ligne, c.C2);
                canevas.Pixels(x + 1, ligne, c.C3);
            }
            if (code == ProfilAvant || code == ProfilPartage)
            {
                canevas.Pixels(x - m - 1, ligne, c.C3);
                canevas.Pixels(x - m, ligne, c.C2);
                canevas.Pixels(x - m + 1, ligne, c.C1);
            }
        }
    }
    if (code == ProfilPartage)
        return;
    // The face without profile is a plain line, open across the device's shadow.
    const int xFace = code == ProfilArriere ? x - m : x;
    canevas.Stylo().Couleur = clBlack;
    if (sansSecondaire)
    {
        Segment(canevas, xFace, y - n, xFace, y - h0);
        Segment(canevas, xFace, y + h0, xFace, y + n);
    }
    else
        Segment(canevas, xFace, y - n, xFace, y + n);
}

void ImprimeLame(ICanevas& canevas, int x, int y, TColor remplissage, double diametre, double profil, double epaisseur,
                 float echelle)
{
    TStyloSauve sauve(canevas);
    // The entry pen's width scales how far the printed faces bulge.
    const int w0 = sauve.Stylo.Epaisseur;
    const int l = EtatFiche.ImpressionEtat.PasLigneImpression;
    canevas.Stylo().Epaisseur = EtatFiche.ImpressionEtat.EpaisseurTraitImpression;
    canevas.Stylo().Couleur = clBlack;
    canevas.Stylo().Style = TStyleStylo::Plein;
    const double m = epaisseur * echelle;
    EtatCoupes.BordsFaces.XBordFace1 = Tronque(x - m);
    EtatCoupes.BordsFaces.XBordFace2 = x;
    const int n = Tronque(diametre / 2 * echelle);
    EtatCoupes.BordsFaces.YBordFace1 = n;
    const int x1 = EtatCoupes.BordsFaces.XBordFace1;
    const int code = static_cast<int>(Round(profil));
    if (code == ProfilAucun)
    {
        // Hatch offsets and jaw sizes scale with the line step l, as the screen's pixel sizes do.
        const int xs = Tronque(x - m / 2);
        canevas.Stylo().Couleur = 0xC0C0C0;
        for (int j = 1; j <= 4; ++j)
            for (const int sens : {-1, 1})
                Segment(canevas, xs - j * l / 16, y + sens * (n + j * l / 16 + l / 16), xs - j * l / 16,
                        y + sens * (n + 2 * l / 3));
        canevas.Stylo().Couleur = clBlack;
        for (const int sens : {-1, 1})
        {
            const int bord = y + sens * n;
            canevas.MoveTo(xs, bord);
            canevas.LineTo(xs, bord + sens * (2 * l / 3));
            canevas.LineTo(xs - l / 3, bord + sens * (2 * l / 3));
            canevas.LineTo(xs - l / 3, bord + sens * (l / 3));
            canevas.LineTo(xs, bord);
        }
        return;
    }
    const int zone = Tronque(n * ZoneNeutre);
    for (int i = PremiereRangeeLame(echelle); i < n; ++i)
    {
        // v is -1 on the axis and 0 at the zone; past the zone it is doubled.
        double v = ProfilLame(static_cast<double>(i) / n) / ProfilZone - 1;
        if (i > zone)
            v *= 2;
        // The profiled face is offset by 2 * v * w0 dots, so on the axis it moves 2 * w0 into the
        // glass and at the zone it lies on the straight face.
        const int w = Tronque(2 * v * w0);
        // An unprofiled face stays on its straight column, while a profiled one is offset by w.
        const int gauche = (code == ProfilArriere) ? x1 : x1 - w;
        const int droite = (code == ProfilAvant) ? x : x + w;
        const int faceArriere = (code == ProfilAvant) ? x : x + w;
        const int faceAvant = (code == ProfilArriere) ? x1 : x1 - w;
        for (const int ligne : {y - i, y + i})
        {
            // The fill uses a 1-dot pen; the face points are discs of radius 2.
            canevas.Stylo().Epaisseur = 1;
            canevas.Stylo().Couleur = remplissage;
            Segment(canevas, gauche, ligne, droite, ligne);
            canevas.Stylo().Couleur = clBlack;
            canevas.Pinceau().Couleur = clBlack;
            Disque(canevas, faceArriere, ligne, 2);
            Disque(canevas, faceAvant, ligne, 2);
        }
    }
    // The plate's top and bottom edges are drawn last at full stroke width, over the rows' ends.
    canevas.Stylo().Couleur = clBlack;
    canevas.Stylo().Epaisseur = EtatFiche.ImpressionEtat.EpaisseurTraitImpression;
    Segment(canevas, x1, y - n, x, y - n);
    Segment(canevas, x1, y + n, x, y + n);
}

namespace {

struct TTrait
{
    int Decalage; // column offset from the stop's line
    int De; // first pixel beyond the opening's edge
    int A; // end, not painted
};

struct TTraitsCouleur
{
    TColor Couleur;
    std::array<TTrait, 4> Traits;
    int Nombre;
};

// Groups are painted in table order, each trait mirrored at x ± Decalage and drawn both above and
// below the opening, so a later group covers an earlier one where they overlap.
constexpr std::array<TTraitsCouleur, 4> TraitsDiaphragme = {{
    {0xD7D7D7, {{{1, 1, 9}, {2, 3, 10}, {3, 5, 10}, {4, 8, 11}}}, 4},
    {0x6E6E6E, {{{1, 2, 9}, {2, 4, 10}, {3, 6, 11}, {4, 9, 11}}}, 4},
    {0x252525, {{{2, 5, 10}}}, 1},
    {clBlack, {{{1, 4, 9}, {2, 6, 10}, {3, 8, 10}}}, 3},
}};

} // namespace

void DessineDiaphragme(ICanevas& canevas, int x, int b)
{
    // The stop is centred on the drawing's axis row; b is the opening's half-height in pixels.
    const int axe = EtatCoupes.RepereDessin.OrdonneeAxe;
    canevas.Stylo().Style = TStyleStylo::Plein;
    for (const TTraitsCouleur& groupe : TraitsDiaphragme)
    {
        canevas.Stylo().Couleur = groupe.Couleur;
        for (int n = 0; n < groupe.Nombre; ++n)
        {
            const TTrait& t = groupe.Traits[n];
            for (const int colonne : {x - t.Decalage, x + t.Decalage})
            {
                // The trait runs outward from row De beyond the opening's edge to row A, which is
                // left unpainted.
                Segment(canevas, colonne, axe - b - t.De, colonne, axe - b - t.A);
                Segment(canevas, colonne, axe + b + t.De, colonne, axe + b + t.A);
            }
        }
    }
    canevas.Stylo().Couleur = clBlack;
    // The stop's own line is drawn last, from each opening edge outward, over the shading traits.
    Segment(canevas, x, axe - b, x, 0);
    Segment(canevas, x, axe + b, x, 350);
}

void ImprimeDiaphragme(ICanevas& canevas, int x, int b)
{
    const int axe = EtatCoupes.RepereDessin.OrdonneeAxe;
    const int l = EtatFiche.ImpressionEtat.PasLigneImpression;
    const int q = l / 4;
    const int h1 = l / 2;
    const int h2 = l * 11 / 16;
    canevas.Stylo().Couleur = clBlack;
    canevas.Stylo().Style = TStyleStylo::Plein;
    canevas.Pinceau().Couleur = clBlack;
    const int haut = axe - b;
    const int bas = axe + b;
    // Each jaw is a filled black quadrilateral with its tip on the opening's edge, reaching q to
    // each side at depth h2 and notched back to depth h1 on the stop's line.
    const TPointCanevas dessus[] = {{x, haut}, {x - q, haut - h2}, {x, haut - h1}, {x + q, haut - h2}};
    const TPointCanevas dessous[] = {{x, bas}, {x - q, bas + h2}, {x, bas + h1}, {x + q, bas + h2}};
    canevas.Polygon(dessus);
    canevas.Polygon(dessous);
    // The lines run from the opening to the top and bottom of the band being printed. The brush
    // stays black after return.
    Segment(canevas, x, haut, x, EtatFiche.MiseEnPage.OrdonneeCourante);
    Segment(canevas, x, bas, x, EtatFiche.MiseEnPage.OrdonneeCourante + EtatCoupes.HauteurBandeImprimee);
}
