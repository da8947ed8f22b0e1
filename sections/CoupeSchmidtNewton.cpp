// The Schmidt-Newton's section on screen and on paper. The light runs from the plate on the left to the primary,
// whose back is the reference point; axial distances run leftwards from it. With a flat the beam is folded up to a
// side focus where the device stands upright; without one the instrument is drawn straight, like a Schmidt camera.
#include "sections/CoupeSchmidtNewton.h"

#include "optics/Initialisation.h"
#include "sections/Cadre.h"
#include "sections/EtatCoupes.h"
#include "sections/Primitives.h"
#include "sections/RayonsBord.h"
#include "sections/Support.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"

#include <cmath>
#include <optional>

namespace {

const std::string TexteMiroirTropPetit = " Le miroir primaire est trop petit ";
const std::string TextePlanTropPetit = " Le miroir plan est trop petit ";

// The values of one drawing, in millimetres, and the frame.
struct TSchmidtNewton
{
    double D = 0, Dm = 0, F1 = 0, R = 0, d = 0, ds = 0;
    double Ep = 0, Ecp = 0, Es = 0, sD = 0, sDm = 0;
    bool Plie = false;
    double L = 0, H = 0;
    float s = 0;
    int Ao = 0, Oa = 0;
};

// The drawing thicknesses, the sags and the overall geometry.
void Mesure(TSchmidtNewton& c)
{
    const TInstrument& I = Instrument;
    c.D = I.DiametreEntree;
    c.Dm = I.DiametreMiroir;
    c.F1 = I.FocalePrimaire;
    c.R = I.RayonCourburePrimaire;
    c.d = I.DistanceSecondaireFoyer;
    c.ds = I.DiametreSecondaire;
    c.Plie = c.d > 1e-6;
    c.Ep = I.EpaisseurPrimaireDessin;
    c.sD = FlecheSphere(c.R, c.D);
    c.sDm = FlecheSphere(c.R, c.Dm);
    c.Ecp = I.EpaisseurCentrePrimaireDessin;
    if (c.Plie)
        c.Es = I.EpaisseurSecondaireDessin;
    c.L = I.LongueurInstrument < 0.1 ? 1000 : I.LongueurInstrument;
}

// The primary, a plano-concave blank of radius `rayon` when its edge is thicker than `seuil`, else a shell of even
// thickness whose back vertex stands at xDos.
void DessinePrimaire(TSupport& sup, const TSchmidtNewton& c, double rayon, double seuil, int xDos)
{
    const TColor teinte = sup.Teinte(Instrument.TeinteMiroirs);
    sup.C.Stylo().Couleur = clBlack;
    if (c.Ep > seuil)
        sup.Element(c.Ao, c.Oa, teinte, rayon, RayonPlan, c.Ecp, c.Dm, c.Dm, c.s, false, false);
    else
        sup.Element(xDos, c.Oa, teinte, rayon, rayon, c.Ecp, c.Dm, c.Dm, c.s, false, false);
}

// The marginal ray's hits on the primary, above and below the axis.
struct TImpacts
{
    bool Connus = false;
    double Hauteur = 0;
    int X = 0, YHaut = 0, YBas = 0;
};

TImpacts TraceImpacts(TSupport& sup, const TSchmidtNewton& c, TColor contour)
{
    TImpacts i;
    const std::optional<TImpactMiroir> impact = TraceMarginalMiroir(c.D / 2);
    if (!impact)
        return i;
    i.Connus = true;
    i.Hauteur = impact->Hauteur;
    i.X = c.Ao - Arrondi((c.Ecp + impact->Cote) * c.s);
    i.YHaut = c.Oa - Arrondi(impact->Hauteur * c.s);
    i.YBas = c.Oa + Arrondi(impact->Hauteur * c.s);
    // A marginal ray meeting the mirror beyond its edge: the box at the top left.
    if (c.Dm / 2 < impact->Hauteur)
        sup.BoiteTaille(TexteMiroirTropPetit, CouleurFuchsia, {.AGauche = true, .Contour = contour});
    return i;
}

// The plate's rear face.
int XLame(const TSchmidtNewton& c)
{
    return c.Ao - Arrondi((Instrument.DistanceLameMiroir + c.Ecp) * c.s);
}

// The plate, its rear face at xLame.
void DessineLame(TSupport& sup, const TSchmidtNewton& c, int xLame)
{
    sup.Lame(xLame, c.Oa, sup.Teinte(Instrument.TeinteLentilles), c.D, Instrument.ProfilLame, Instrument.EpaisseurLame,
             c.s);
}

// The incoming light on screen: from the band's left edge to the plate, then to the mirror, with its chevrons.
void DessineLumiereEcran(TSupport& sup, const TSchmidtNewton& c, int xLame, const TImpacts& impacts)
{
    const int h = Arrondi(c.D / 2 * c.s);
    for (const auto& [y, yImpact] : {std::pair{c.Oa - h, impacts.YHaut}, std::pair{c.Oa + h, impacts.YBas}})
    {
        sup.Ligne(0, y, xLame, y, CouleurRouge);
        if (impacts.Connus)
            sup.Trait(xLame, y, impacts.X, yImpact, CouleurRouge);
        sup.Chevrons(30, y, TChevronsImprimes::Proportionnels);
    }
}

// Where the marginal lines from the mirror's rim plane towards the focus, F' before it, meet the flat's 45-degree
// line through the axis d from that focus; x of a point (X mm from the rim plane towards the mirror) at
// Ao + Round((X + decalage) s). Nothing when a line runs parallel to the flat.
struct TPointsPlan
{
    TPointCanevas Bas{}, Haut{};
};

std::optional<TPointsPlan> PointsPlan(const TSchmidtNewton& c, double focale, double decalage, int xPlan)
{
    const double k = c.D / (2 * focale);
    if (!(std::abs(1 - k) > 0) || !std::isfinite(k))
        return std::nullopt;
    const double xBas = (c.d - focale + c.D / 2) / (1 - k);
    const double xHaut = (c.d - focale - c.D / 2) / (1 + k);
    auto point = [&](double x) {
        return TPointCanevas{c.Ao + Arrondi((x + decalage) * c.s), c.Oa - Arrondi((c.d - focale - x) * c.s)};
    };
    TPointsPlan p{point(xBas), point(xHaut)};
    // A point exactly on the flat's axis line moves one pixel off it, to its own side.
    if (p.Bas.X == xPlan)
        p.Bas.X = xPlan - 1;
    if (p.Haut.X == xPlan)
        p.Haut.X = xPlan + 1;
    return p;
}

// The folded layout's places: the focus on the folded beam's axis, the image, the primary's back vertex and the
// plate.
struct TPlie
{
    int xF = 0, yF = 0, yI = 0, xDos = 0, xLame = 0;
};

TPlie PlacesPlie(const TSupport& sup, const TSchmidtNewton& c)
{
    const float s = c.s;
    TPlie p;
    p.xF = c.Ao - sup.Pos((c.Ecp + c.F1 - c.d) * s);
    p.yF = c.Oa - sup.Pos(c.d * s);
    p.yI = c.Oa - Arrondi((c.d + Systeme.DecalageFoyer) * s);
    p.xDos = c.Ao + Arrondi(c.sD * s);
    p.xLame = XLame(c);
    return p;
}

// The flat: its centre lies further along its face than the axis point; a mirror faster than f/0.5 has none.
void DessinePlan(TSupport& sup, const TSchmidtNewton& c, const TPlie& p)
{
    const double denominateur = 4 * std::pow((c.F1 - c.sD) / c.D, 2) - 1;
    if (c.Es > 1e-6 && denominateur > 0)
        DessinePlanDiagonal(sup, p.xF, c.Oa, c.ds, c.d / denominateur, c.Es, c.s, sup.Teinte(Instrument.TeinteMiroirs));
}

// The smallest flat that passes the marginal beam.
double PlanMinimal(const TSchmidtNewton& c)
{
    const double g = 2 * c.F1 - 2 * c.sD;
    return g > c.D ? c.d * c.D * (1 / (g + c.D) + 1 / (g - c.D)) : 0;
}

// The colour of the folded beam: light sky blue, with the box at the top right, for a defined flat that is too
// small.
TColor SignalePlan(TSupport& sup, const TSchmidtNewton& c, double minimal)
{
    const bool tropPetit = c.ds < minimal && Validite.SecondaireDefini;
    if (tropPetit)
        sup.BoiteTaille(TextePlanTropPetit, CouleurFuchsia, {.Contour = CouleurFuchsia});
    return tropPetit ? CouleurBleuCiel : CouleurRouge;
}

// The beam from the mirror's hits to the flat, and without a device on to the folded focus.
void DessineFaisceauPlie(TSupport& sup, const TSchmidtNewton& c, const TPlie& p, const TImpacts& impacts,
                         const std::optional<TPointsPlan>& plan, TColor faisceau)
{
    if (!impacts.Connus || !plan)
        return;
    sup.Trait(impacts.X, impacts.YBas, plan->Bas.X, plan->Bas.Y, CouleurRouge);
    if (!Validite.DispositifPresent)
    {
        sup.Trait(plan->Bas.X, plan->Bas.Y, p.xF, p.yF, faisceau);
        sup.Trait(p.xF, p.yF, plan->Haut.X, plan->Haut.Y, faisceau);
    }
    sup.Trait(plan->Haut.X, plan->Haut.Y, impacts.X, impacts.YHaut, CouleurRouge);
}

// The device standing on the folded beam's axis, with its edge rays from the flat points; false when an edge ray
// was given up and the drawing stopped.
bool DessineDispositifPlie(TSupport& sup, const TSchmidtNewton& c, const TPlie& p,
                           const std::optional<TPointsPlan>& plan, double minimal)
{
    const TDispositifDebout debout{p.xF,
                                   p.yI,
                                   c.Oa,
                                   c.s,
                                   Validite.SystemeAfocal,
                                   Instrument.EncombrementLateral - c.D / 2,
                                   sup.Haut() + sup.RetraitBord()};
    DessineDispositifDebout(sup, debout);
    TReglesRayonsBord regles;
    regles.SecondaireTropPetit = c.ds < minimal;
    const TRayonsBord rayons = TraceRayonsBord(regles);
    const int epaisseur = sup.C.Stylo().Epaisseur;
    sup.StyloRayons();
    if (plan)
        DessineRayonsBord(
            sup, rayons,
            [&](int k, const TRayonBord&) {
                return TDebutRayon{{k < 0 ? plan->Bas : plan->Haut}, 1, true};
            },
            [&](int i, const TRayonBord& rayon, TPointCanevas avant) {
                return PointDebout(sup, debout, i, rayon, avant, false);
            });
    sup.C.Stylo().Epaisseur = epaisseur;
    return rayons.Issue != TIssueRayonsBord::Abandon;
}

// The folded layout on screen; false when an edge ray was given up and the drawing stopped. The primary is drawn
// before the beam too, and its flat points come from the focus F1 - sD before the rim plane.
bool DessinePlie(TSupport& sup, const TSchmidtNewton& c)
{
    const TPlie p = PlacesPlie(sup, c);
    DessinePlan(sup, c, p);
    DessinePrimaire(sup, c, -c.R, c.sDm, p.xDos);
    const TImpacts impacts = TraceImpacts(sup, c, CouleurFuchsia);
    DessineLame(sup, c, p.xLame);
    const std::optional<TPointsPlan> plan = PointsPlan(c, c.F1 - c.sD, -c.Ecp - c.sD, p.xF);
    const double minimal = PlanMinimal(c);
    const TColor faisceau = SignalePlan(sup, c, minimal);
    DessineLumiereEcran(sup, c, p.xLame, impacts);
    DessineFaisceauPlie(sup, c, p, impacts, plan, faisceau);
    DessinePrimaire(sup, c, -2 * c.F1, c.sD, p.xDos);
    if (!Validite.DispositifPresent)
        sup.Texte(p.xF + 5, p.yF <= 12 ? 2 : p.yF - 14, "F");
    sup.CarreFoyer(p.xF, p.yI);
    if (Validite.DispositifPresent && !DessineDispositifPlie(sup, c, p, plan, minimal))
        return false;
    if (!Validite.SystemeAfocal)
        sup.AxeCourt(p.xF, p.yI);
    sup.Axe(c.Oa);
    sup.PlanFocal(p.xF);
    return true;
}

// The folded layout on paper; false when an edge ray was given up and the drawing stopped. A focal device is
// solved first; the flat points come from F1 before the vertex and the flat's minimum is not kept; the incoming
// light runs level at the hits' heights, with the chevrons on it nine tenths of the way to the lower flat point.
bool ImprimePlie(TSupport& sup, const TSchmidtNewton& c)
{
    if (Validite.DispositifValide && !Validite.SystemeAfocal)
        ResoutEnVert();
    const TPlie p = PlacesPlie(sup, c);
    DessinePlan(sup, c, p);
    const TImpacts impacts = TraceImpacts(sup, c, CouleurFuchsia);
    DessineLame(sup, c, p.xLame);
    const std::optional<TPointsPlan> plan = PointsPlan(c, c.F1, -c.Ecp, p.xF);
    const double minimal = PlanMinimal(c);
    const TColor faisceau = SignalePlan(sup, c, minimal);
    if (impacts.Connus)
        for (const int y : {impacts.YHaut, impacts.YBas})
            sup.Ligne(sup.Gauche(), y, impacts.X, y, CouleurRouge);
    if (impacts.Connus && plan)
    {
        const int x0 = impacts.X - Tronque(0.9 * (impacts.X - plan->Bas.X));
        sup.Chevrons(x0, impacts.YHaut, TChevronsImprimes::Proportionnels);
        sup.Chevrons(x0, impacts.YBas, TChevronsImprimes::Proportionnels);
    }
    DessineFaisceauPlie(sup, c, p, impacts, plan, faisceau);
    DessinePrimaire(sup, c, -c.R, c.sDm, p.xDos);
    if (!Validite.DispositifPresent)
        sup.Texte(p.xF + sup.Ligne16(5), p.yF - sup.Ligne16(14), "F");
    if (Validite.DispositifPresent && !DessineDispositifPlie(sup, c, p, plan, minimal))
        return false;
    sup.AxeCourt(p.xF, p.yI);
    sup.Axe(c.Oa);
    sup.PlanFocal(p.xF);
    return true;
}

// A focal device in the beam the primary returns, drawn mirrored with its edge rays, moved `recul` mm from the
// image; `renverse` says how their light and messages show. False when an edge ray was given up.
bool DessineDispositifDroit(TSupport& sup, const TSchmidtNewton& c, int xI, double recul, TDispositifRenverse renverse)
{
    renverse.Ao = c.Ao;
    renverse.Oa = c.Oa;
    renverse.s = c.s;
    renverse.Fond = c.Ecp;
    renverse.Image = c.Ecp + c.F1 + Systeme.DecalageFoyer - recul;
    renverse.XImage = xI;
    DessineDispositifRenverse(sup, renverse);
    return DessineRayonsRenverses(sup, renverse);
}

// The straight layout on screen, without a flat; false when an edge ray was given up and the drawing stopped.
bool DessineDroit(TSupport& sup, const TSchmidtNewton& c)
{
    ResoutDispositifFocal(false);
    const float s = c.s;
    const int xF = c.Ao - Arrondi((c.Ecp + c.F1) * s);
    const int xI = c.Ao - Arrondi((c.Ecp + c.F1 + Systeme.DecalageFoyer) * s);
    const bool dispositif = Validite.DispositifPresent;

    // On screen this layout's box keeps a black outline.
    const TImpacts impacts = TraceImpacts(sup, c, clBlack);
    const int xLame = XLame(c);
    DessineLame(sup, c, xLame);
    if (!dispositif)
    {
        if (impacts.Connus)
            for (const int y : {impacts.YBas, impacts.YHaut})
                sup.Trait(impacts.X, y, xI, c.Oa, CouleurRouge);
        DessineLumiereEcran(sup, c, xLame, impacts);
    }

    // The straight primary's edge test takes its thickness on the axis, and its shell stays on the reference.
    TSchmidtNewton axe = c;
    axe.Ep = c.Ecp;
    DessinePrimaire(sup, axe, -c.R, c.sDm, c.Ao);

    if (!dispositif)
    {
        // Left of the focus, or right of it when the band leaves no room there.
        const int largeur = sup.C.TextWidth("F");
        sup.Texte(largeur + 2 > xF ? xF + 2 : xF - 2 - largeur, c.Oa - 15, "F");
    }
    sup.CarreFoyer(xF, c.Oa);

    if (dispositif && !Validite.SystemeAfocal && !DessineDispositifDroit(sup, c, xI, 0, {.ChevronsSurLaLumiere = true}))
        return false;
    sup.Axe(c.Oa);
    if (!dispositif)
        sup.PlanFocal(xI);
    return true;
}

// The straight layout on paper; false when an edge ray was given up and the drawing stopped. The incoming light
// runs as polylines through the plate to the hits, the chevrons stand once on the hits' heights at the page-width
// equivalent of 60 pixels, and the device moves away from the image by its last surface's sag when that bulges
// towards it.
bool ImprimeDroit(TSupport& sup, const TSchmidtNewton& c)
{
    ResoutDispositifFocal(true);
    const float s = c.s;
    const int xF = c.Ao - Arrondi((c.Ecp + c.F1) * s);
    const int xI = c.Ao - Arrondi((c.Ecp + c.F1 + Systeme.DecalageFoyer) * s);
    const bool dispositif = Validite.DispositifPresent;

    const TImpacts impacts = TraceImpacts(sup, c, CouleurFuchsia);
    const int xLame = XLame(c);
    DessineLame(sup, c, xLame);
    const int h = Arrondi(c.D / 2 * s);
    for (const auto& [y, yImpact] : {std::pair{c.Oa - h, impacts.YHaut}, std::pair{c.Oa + h, impacts.YBas}})
    {
        sup.Ligne(sup.Gauche(), y, xLame, y, CouleurRouge);
        if (impacts.Connus)
            sup.C.LineTo(impacts.X, yImpact);
    }
    if (impacts.Connus)
    {
        const int x0 = sup.C.Largeur() * 60 / 762;
        sup.Chevrons(x0, impacts.YHaut, TChevronsImprimes::Proportionnels);
        sup.Chevrons(x0, impacts.YBas, TChevronsImprimes::Proportionnels);
        if (!dispositif)
            for (const int y : {impacts.YBas, impacts.YHaut})
                sup.Ligne(impacts.X, y, xF, c.Oa, CouleurRouge);
    }

    DessinePrimaire(sup, c, -c.R, c.sDm, c.Ao + Arrondi(c.sD * s));
    if (!dispositif)
        sup.Texte(xF + sup.Ligne16(5), c.Oa - sup.Ligne16(14), "F");

    if (dispositif && !Validite.SystemeAfocal)
    {
        const int n = NombreLignesDispositif();
        const double fleche = Dispositif.RayonDioptre[n] > 0
                                  ? FlecheSphere(Dispositif.RayonDioptre[n], Dispositif.DiametreDioptre[n])
                                  : 0;
        if (!DessineDispositifDroit(sup, c, xI, fleche, {.MessagesImprimes = true}))
            return false;
    }
    sup.Axe(c.Oa);
    if (!dispositif)
        sup.PlanFocal(xF);
    return true;
}

} // namespace

void DessineCoupeSchmidtNewton(ICanevas& dessin)
{
    PrepareBandeEcran(dessin);
    TSchmidtNewton c;
    Mesure(c);
    if (!Validite.InstrumentValide || (Validite.DispositifPresent && !Validite.DispositifValide) ||
        Validite.ConflitGeometrique)
    {
        EcritRefus(dessin, TexteDonneesIncompletes + " ");
        return;
    }
    const int largeur = dessin.Largeur();
    c.H = Instrument.EncombrementLateral + (c.Plie ? 2 : 0);
    c.s = EchelleEcran(c.L, c.H, largeur, 330, 20);
    // A design without extent cannot be scaled: nothing is drawn.
    if (!(c.s > 0))
        return;
    c.Oa = c.Plie ? HauteurBande - (HauteurBande - Arrondi(c.H * c.s)) / 2 - Arrondi(c.Dm / 2 * c.s) : HauteurBande / 2;
    c.Ao = largeur - (largeur - Arrondi(c.L * c.s)) / 2;
    TSupport sup = TSupport::SurEcran(dessin);
    FixeRepere(c.s, c.Ao, c.Oa, c.L, c.H);
    if (c.Plie)
        DessinePlie(sup, c);
    else
        DessineDroit(sup, c);
}

void ImprimeCoupeSchmidtNewton(ICanevas& canevas)
{
    if (!Validite.InstrumentValide || (Validite.DispositifPresent && !Validite.DispositifValide))
        return;
    PrepareBandeImprimee(canevas);
    TSchmidtNewton c;
    Mesure(c);
    const int largeur = canevas.Largeur();
    const int m = Arrondi(largeur * 10 / 762.0);
    c.H = Instrument.EncombrementLateral;
    c.s = EchelleImprimee(c.L, c.H, EtatCoupes.HauteurBandeImprimee, largeur, EtatFiche.ImpressionEtat.MargeImpression,
                          m);
    if (c.s > 0)
    {
        const int bande = EtatCoupes.HauteurBandeImprimee;
        c.Oa =
            EtatFiche.MiseEnPage.OrdonneeCourante + bande - (bande - Arrondi(c.H * c.s)) / 2 - Arrondi(c.Dm / 2 * c.s);
        c.Ao = largeur - (largeur - Arrondi(c.L * c.s)) / 2;
        TSupport sup = TSupport::SurPapier(canevas);
        FixeRepere(c.s, c.Ao, c.Oa, c.L, c.H);
        if (c.Plie)
            ImprimePlie(sup, c);
        else
            ImprimeDroit(sup, c);
    }
    PoliceImpression(canevas, 9, false);
    TermineBandeImprimee();
}
