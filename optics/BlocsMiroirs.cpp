// The mirror blocks: reflection at the primary from the pupil point, the central hole, the secondary, the
// two-mirror forms' blocks, the spherical primary behind a plate, meniscus or corrector and the correctors in front
// of it; and the sag series' coefficients they reflect on.
#include "optics/BlocsMiroirs.h"

#include <algorithm>
#include <cmath>

#include "optics/ImpactMiroir.h"
#include "optics/Modele.h"
#include "optics/PasGroupe.h"
#include "optics/Rayon.h"
#include "optics/RayonCourant.h"
#include "optics/Sentinelles.h"
#include "optics/SerieMiroir.h"

// ---- Sag series ----

// Defined beside the blocks that call it when a mirror's design values change: compiled with them, the compiler knows
// which registers it leaves alone and allocates the blocks' own around that call accordingly. From another file (the
// build has no link-time optimisation) it would be taken to clobber them all, and the blocks would set more of the
// ray's values aside on the stack.
TMiroir FormeMiroir(double r, double inverseR3, double inverseR5, double k, double k2)
{
    // A conic still marked to compute is no shape yet: the mirror is the sphere its hit is searched on
    // (EstAspherique), not a series whose fourth-order term is that mark.
    if (EstCoefficientACalculer(k))
        k = 0.0;
    // A term whose coefficient is zero is left out, so that an uncached power of R never matters then.
    const auto terme = [](double coefficient, double inverse) {
        return coefficient == 0.0 ? 0.0 : coefficient * inverse;
    };
    const double inverse = 1.0 / r;
    // Past a hundredth of the term, the gap at the conic is more than the tolerance over most of a
    // secondary; below, a search from it rarely needs a second step.
    const double sixiemeConique = (1.0 + k) * (1.0 + k);
    const bool quitteConique =
        std::abs((1.0 + k2) - sixiemeConique) > 0.01 * std::max(sixiemeConique, std::abs(1.0 + k2));
    return {r,
            0.5 * inverse,
            terme((1.0 + k) / 8.0, inverseR3),
            terme((1.0 + k2) / 16.0, inverseR5),
            inverse,
            terme((1.0 + k) / 2.0, inverseR3),
            terme(3.0 * (1.0 + k2) / 8.0, inverseR5),
            k,
            quitteConique};
}

// ---- Primary and secondary of the mirror passes ----

namespace {

// Reflected and incoming rays at the plane z = `cote` of the primary's frame (block A).
double CarreAuPlan(TVecteur p, TVecteur d, double cote)
{
    const double t = (cote - p.z) / d.z;
    const double x = p.x + t * d.x;
    const double y = p.y + t * d.y;
    return x * x + y * y;
}

// The ray leaving a mirror, as the block also writes it into the ray record.
struct TRayonReflechi
{
    TVecteur point, direction;
};

// `pose`: the ray is written into the record as well; the two-mirror block leaves that to the
// secondary, whose ray replaces it, and writes the primary's only when the secondary loses it.
[[gnu::always_inline]] inline TRayonReflechi ReflechitPrimaire(bool pose)
{
    TRayon& r = Rayon;
    const TInstrument& in = Instrument;
    r.RayonPerdu = false;
    r.ManqueSecondaire = false;
    const double x = r.XDepart;
    const double y = r.YDepart;
    const double h2 = x * x + y * y;
    r.CarreDistanceAxePrimaire = h2;
    const TMiroir& miroir = PrimaireCourant();
    const double z = FlecheMiroir(miroir, h2);
    r.ZDepart = z;
    // The field direction, pointing towards the sky.
    const TVecteur champ{r.SinusAngleChamp, 0.0, r.CosinusAngleChamp};
    r.LIncident = champ.x;
    r.MIncident = champ.y;
    r.NIncident = champ.z;
    // The field direction reflected about the normal (-x, -y, a), taken to within its length as
    // (-x P, -y P, 1) with P = 1/a: the direction of the point construction. The ray leaves from the
    // hit.
    const TVecteur depart{x, y, z};
    const TVecteur d = RefleteSurSerie(champ, x, y, h2, -InverseFacteurNormale(miroir, h2));
    if (pose)
        PoseRayon(depart, d);
    // One return: with two, the returned ray is built in memory and read back by the secondary.
    if (!r.EstRayonReference && in.DiametreObstruction * in.DistanceSecondaireFoyer > 1.0)
    {
        r.DansOmbreSecondaire = CarreAuPlan(depart, champ, in.DistanceEntreMiroirs) < in.RayonObstructionCarre;
        r.RayonBloque = r.DansOmbreSecondaire;
        r.CarreDistanceAxe[0] = CarreAuPlan(depart, d, in.DistanceEntreMiroirs);
        r.HorsSecondaire = r.CarreDistanceAxe[0] > in.RayonObstructionCarre;
        r.ManqueSecondaire = r.HorsSecondaire;
        r.RayonBloque |= r.ManqueSecondaire;
    }
    else
    {
        r.RayonBloque = false;
    }
    return {depart, d};
}

} // namespace

void RefleteMiroirPrimaire()
{
    ReflechitPrimaire(true);
}

void TesteEntreeTrou()
{
    TRayon& r = Rayon;
    if (r.EstRayonReference)
        return;
    const double rayonTrou = Instrument.DiametreTrouCentral / 2.0;
    r.DansTrouCentral = rayonTrou * rayonTrou > r.CarreDistanceAxePrimaire;
    r.RayonBloque |= r.DansTrouCentral;
}

namespace {

[[gnu::always_inline]] inline bool ReflechitSecondaire(TRayonReflechi incident, double centre, TFormeSecondaire forme,
                                                       bool chercheFleche, TVecteur& impact, TRayonReflechi& sortie)
{
    TRayon& r = Rayon;
    const TInstrument& in = Instrument;
    const TMiroir& miroir = SecondaireCourant();
    // The secondary's frame: z' = centre - z, and D' the direction of travel reversed.
    const TVecteur p{incident.point.x, incident.point.y, centre - incident.point.z};
    const TVecteur d{-incident.direction.x, -incident.direction.y, incident.direction.z};
    // Half of b and a quarter of the discriminant: the same root, without the scalings by 2 and 4.
    const double demiB = Scalaire(p, d);
    const double c = Scalaire(p, p) - miroir.R * miroir.R;
    const double discriminant = demiB * demiB - c;
    if (discriminant < 0.0)
    {
        Perd();
        return false;
    }
    const double signe = forme == TFormeSecondaire::Concave ? -1.0 : 1.0;
    double t = 0.0;
    double inverse = 0.0;
    if (!chercheFleche || !DepartSurConique(miroir, signe, p, d, demiB, c, t, inverse)) [[unlikely]]
    {
        const double racine = std::sqrt(discriminant);
        t = forme == TFormeSecondaire::Concave ? -demiB - racine : -demiB + racine;
    }
    TVecteur q = p + t * d;
    double h2 = q.x * q.x + q.y * q.y;
    double pente = signe * InverseFacteurNormale(miroir, h2);
    if (chercheFleche && !ChercheImpact(miroir, signe, p, d, t, q, h2, pente, inverse))
    {
        Perd();
        return false;
    }
    impact = q;
    r.CarreDistanceAxe[0] = h2;
    if (!r.EstRayonReference && static_cast<double>(in.DiametreSecondaire) * in.DistanceSecondaireFoyer > 1.0)
    {
        r.HorsSecondaire = h2 > in.RayonObstructionCarre;
        r.ManqueSecondaire = r.HorsSecondaire;
        r.RayonBloque |= r.ManqueSecondaire;
    }
    // The normal at the hit, to within its length: along (x, y, a) on a convex series and
    // (-x, -y, a) on a concave one, a the series' normal factor; along the radius on a sphere.
    // The direction of travel, -D' here, reflected about the normal: the direction of the point
    // construction, which the exit frame keeps as it is.
    TVecteur direction{};
    switch (forme)
    {
    case TFormeSecondaire::Convexe:
    case TFormeSecondaire::Concave: direction = RefleteSurSerie(d, q.x, q.y, h2, pente); break;
    case TFormeSecondaire::Spherique: direction = (2.0 * Scalaire(d, q) / Scalaire(q, q)) * q - d; break;
    }
    sortie = {{q.x, q.y, q.z - centre}, direction};
    PoseRayon(sortie.point, sortie.direction);
    return true;
}

} // namespace

bool RefleteSecondaire(double centre, TFormeSecondaire forme, bool chercheFleche, TVecteur& impact)
{
    TRayonReflechi sortie;
    return ReflechitSecondaire({PointRayon(), DirectionRayon()}, centre, forme, chercheFleche, impact, sortie);
}

namespace {

// Squared distance from the axis of the emerging ray at the plane of the primary's hole.
[[gnu::always_inline]] inline double CarreAuPlanDuTrou(TRayonReflechi sortie)
{
    const double t = (PlanDuTrou() - sortie.point.z) / sortie.direction.z;
    const double x = sortie.point.x + t * sortie.direction.x;
    const double y = sortie.point.y + t * sortie.direction.y;
    return x * x + y * y;
}

[[gnu::always_inline]] inline void TesteBordTrouDe(TRayonReflechi sortie)
{
    TRayon& r = Rayon;
    const double trou = Instrument.DiametreTrouCentral;
    if (!(trou > SeuilDiametreNul))
        return;
    r.HauteurTrou = std::sqrt(CarreAuPlanDuTrou(sortie));
    r.ArretBordTrou = r.HauteurTrou > trou / 2.0;
    r.RayonBloque |= r.ArretBordTrou;
}

[[gnu::always_inline]] inline void TesteBordTrouGregoryDe(TRayonReflechi sortie)
{
    TRayon& r = Rayon;
    const double trou = Instrument.DiametreTrouCentral;
    const double carre = CarreAuPlanDuTrou(sortie);
    r.ArretBordTrou = carre > trou * trou;
    r.RayonBloque |= r.ArretBordTrou;
    // Then TesteBordTrou's, on the same squared distance.
    if (!(trou > SeuilDiametreNul))
        return;
    r.HauteurTrou = std::sqrt(carre);
    r.ArretBordTrou = r.HauteurTrou > trou / 2.0;
    r.RayonBloque |= r.ArretBordTrou;
}

} // namespace

// The ray goes from block to block in registers: read back from the ray record, where it was
// written in other pieces than the reads take, it would wait for the writes to reach the cache.
template <TFormeSecondaire Forme, TTrouPrimaire Trou>
bool RefleteMiroirs(double centre, TVecteur& impact)
{
    const TRayonReflechi incident = ReflechitPrimaire(false);
    if (Trou != TTrouPrimaire::Aucun)
        TesteEntreeTrou();
    TRayonReflechi sortie;
    if (!ReflechitSecondaire(incident, centre, Forme, true, impact, sortie)) [[unlikely]]
    {
        PoseRayon(incident.point, incident.direction);
        return false;
    }
    switch (Trou)
    {
    case TTrouPrimaire::Aucun: break;
    case TTrouPrimaire::Cassegrain: TesteBordTrouDe(sortie); break;
    case TTrouPrimaire::Gregory: TesteBordTrouGregoryDe(sortie); break;
    }
    return true;
}

template bool RefleteMiroirs<TFormeSecondaire::Convexe, TTrouPrimaire::Cassegrain>(double, TVecteur&);
template bool RefleteMiroirs<TFormeSecondaire::Concave, TTrouPrimaire::Gregory>(double, TVecteur&);
template bool RefleteMiroirs<TFormeSecondaire::Concave, TTrouPrimaire::Aucun>(double, TVecteur&);

double PlanDuTrou()
{
    // A lens device's search moves the image plane, not the primary: the hole stays where the instrument alone puts
    // it, a back focus in front of its own focus.
    const bool decalageDuDispositif = Validite.DispositifPresent && Validite.DispositifValide;
    return Systeme.PositionFoyer + (decalageDuDispositif ? 0.0 : Systeme.DecalageFoyer) - Instrument.DegagementFoyer;
}

void MesureDistanceTrou(double centre, TVecteur impact)
{
    Rayon.DistanceTrou = (PlanDuTrou() - (impact.z - centre)) / Rayon.NRayon;
}

void TesteBordTrou()
{
    TesteBordTrouDe({PointRayon(), DirectionRayon()});
}

// ---- Spherical primary behind a plate, meniscus or corrector ----

namespace {

[[gnu::always_inline]] inline bool ReflechitPrimaireSpherique(TRayon& r, TVecteur p, TVecteur d, bool chercheFleche)
{
    TInstrument& in = Instrument;
    const double rayon = in.RayonCourburePrimaire;
    const double demiB = Scalaire(p, d);
    const double c = Scalaire(p, p) - rayon * rayon;
    const double discriminant = demiB * demiB - c;
    if (discriminant < 0.0)
    {
        Perd();
        return false;
    }
    double t = -demiB + std::sqrt(discriminant);
    TVecteur q = p + t * d;
    double h2 = 0.0;
    double pente = 0.0;
    if (chercheFleche && !ChercheImpact(PrimaireCourant(), 1.0, p, d, t, q, h2, pente))
    {
        Perd();
        return false;
    }
    r.CarreDistanceAxePrimaire = q.x * q.x + q.y * q.y;
    // The mirror frame: z' = R - z, and D' the direction of travel reversed.
    const TVecteur inverse{-d.x, -d.y, d.z};
    r.LIncident = inverse.x;
    r.MIncident = inverse.y;
    r.NIncident = inverse.z;
    const TVecteur impact{q.x, q.y, rayon - q.z};
    // D' reflected about the sphere's normal at the hit, (-x, -y, z) / R in the mirror frame:
    // 2 (D'.N) N - D', with 1 / R^2 worked out beside the crossing rather than divided on the way
    // to the new direction.
    const double inverseCarre = 1.0 / (rayon * rayon);
    const TVecteur normale{-q.x, -q.y, q.z};
    const double k = (2.0 * Scalaire(inverse, normale)) * inverseCarre;
    r.ImpactPrimaire = {impact.x, impact.y, impact.z};
    if (!TraceAuxiliaire)
        in.ImpactPrimaire = r.ImpactPrimaire;
    r.HauteurImpactMiroir = impact.x;
    r.CoteImpactMiroir = impact.z;
    EcritRayonPourMiroir(r, impact, k * normale - inverse);
    return true;
}

} // namespace

bool RefleteMiroirSpherique(TVecteur p, TVecteur d, bool chercheFleche)
{
    return ReflechitPrimaireSpherique(Rayon, p, d, chercheFleche);
}

namespace {

double CarreLigne(double x, double y, double dz, double pente, double penteY)
{
    const double px = x + dz * pente;
    const double py = y + dz * penteY;
    return px * px + py * py;
}

} // namespace

double CarreEntrantDepuisImpact(double z)
{
    const TRayon& r = Rayon;
    const auto& i = r.ImpactPrimaire;
    return CarreLigne(i[0], i[1], z - i[2], r.LIncident / r.NIncident, r.MIncident / r.NIncident);
}

double CarreEntrantDepuisPupille(double z)
{
    const TRayon& r = Rayon;
    const auto& i = r.ImpactPrimaire;
    return CarreLigne(r.XDepart, r.YDepart, z - i[2], -r.LIncident / r.NIncident, -r.MIncident / r.NIncident);
}

double CarreReflechi(double z)
{
    const TRayon& r = Rayon;
    const auto& i = r.ImpactPrimaire;
    return CarreLigne(i[0], i[1], z - i[2], r.LRayon / r.NRayon, r.MRayon / r.NRayon);
}

void TesteEntreeTrouReflechi()
{
    TRayon& r = Rayon;
    const double trou = Instrument.DiametreTrouCentral;
    if (!(trou > SeuilDiametreNul))
        return;
    r.HauteurTrou = std::sqrt(CarreReflechi(-Instrument.DegagementFoyer));
    r.DansTrouCentral = trou / 2.0 > std::abs(r.HauteurTrou);
    r.RayonBloque |= r.DansTrouCentral;
}

// ---- Correctors in front of a spherical primary ----

bool TraverseCorrecteurEtPrimaire(int nombre, double distanceMiroir, bool chercheFleche)
{
    TRayon& r = Rayon;
    r.RayonPerdu = false;
    r.ManqueSecondaire = false;
    r.DansOmbreSecondaire = false;
    r.HorsSecondaire = false;
    r.ArretGroupe = false;
    r.RayonBloque = false;
    r.RayonBloqueMiroir = false;
    PartDeLaPupille(r);
    TVecteur point, d;
    if (!TraverseGroupeEnRegistres(r, nombre, point, d, [=](double z) { return distanceMiroir - z; }))
        return false;
    // From the corrector's frame to the one centred on the primary's centre of curvature.
    const double rayon = Instrument.RayonCourburePrimaire;
    return ReflechitPrimaireSpherique(r, {point.x, point.y, point.z - distanceMiroir + rayon}, d, chercheFleche);
}

void TesteBordMiroirCorrecteur()
{
    TRayon& r = Rayon;
    const double diametre = Instrument.DiametreMiroir;
    r.RayonBloqueMiroir = diametre * diametre / 4.0 < r.CarreDistanceAxePrimaire;
    r.RayonBloque |= r.RayonBloqueMiroir;
}
