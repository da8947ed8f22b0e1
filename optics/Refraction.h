// Refraction of a ray at a sphere and at a plane normal to the axis: the steps that the lens device's, the lens
// group's, the Klevtsov group's and the rim ray's kernels share. They are defined here, inline, because the build has
// no link-time optimisation: each kernel compiles them into its own loop and keeps the ray in registers from surface
// to surface, where a call per surface would store it and read it back.
// For the kernels' own files only. Like the other headers of the kernels' steps (RayonCourant.h, PasGroupe.h,
// ImpactMiroir.h), it holds everything in an unnamed namespace, internal to each file that includes it: the compiler
// then sees every use of these types and functions and allocates the kernels' registers with that knowledge. With
// external linkage it allocated them otherwise in several kernels, and some forms traced a few per cent slower.
#pragma once

#include <cmath>

#include "optics/Rayon.h"
#include "optics/Vecteur.h"

namespace {

enum class TIssue
{
    Refracte,
    Manque,
    ReflexionTotale
};

// Crossing of the line P + t D (P relative to the centre, D a unit vector) with the sphere of
// radius `rayon`, from half of b = 2 P.D and c = P.P - R^2: the first crossing for a surface convex
// towards the light (R > 0), the second for a concave one. `discriminant` receives a quarter of
// b^2 - 4c and `racine` its root.
[[gnu::always_inline]] inline bool CoupeSphere(TVecteur p, TVecteur d, double rayon, double demiB, double c,
                                               TVecteur& impact, double& discriminant, double& racine)
{
    discriminant = demiB * demiB - c;
    if (discriminant < 0.0)
        return false;
    racine = std::sqrt(discriminant);
    const double t = -demiB - std::copysign(racine, rayon);
    impact = p + t * d;
    return true;
}

// Refraction at the hit Q (relative to the centre of curvature) from index n into n': Snell's law
// in vector form, defined at a grazing hit too. (The point construction U (Q + (R / cos I) D),
// U = (n/n') cos I / cos I', gives the same refracted ray; the hit is kept as its point.)
// Both cosines come from the crossing's discriminant: D.Q = -sign(R) sqrt(discriminant) for a unit
// D, so cos I = sqrt(discriminant) / |R| and cos^2 I' = 1 - (n/n')^2 (1 - discriminant / R^2).
// Neither waits for the hit itself, which shortens the chain from one surface to the next. The new
// direction is (n/n') D + k Q.
[[gnu::always_inline]] inline bool RefracteEnImpact(TVecteur q, double inverse, double rapport, double discriminant,
                                                    double racine, TVecteur& d, double& k)
{
    const double carreRapport = rapport * rapport;
    const double cosR2 = (1.0 - carreRapport) + (carreRapport * inverse * inverse) * discriminant;
    if (cosR2 < 0.0)
        return false;
    const double cosR = std::sqrt(cosR2);
    const double cosI = racine * std::abs(inverse);
    k = (rapport * cosI - cosR) * inverse;
    d = rapport * d + k * q;
    return true;
}

inline double Rapport(float indice, float indiceSuivant)
{
    return static_cast<double>(indice) / static_cast<double>(indiceSuivant);
}

// What the refraction at a sphere leaves for the next sphere of a pass: the new direction is
// U + k Q, U = (n/n') D and Q the hit relative to the centre. The next sphere's dot products are
// taken from Q.Q = R^2 and Q.D = -sign(R) sqrt(discriminant), which are known before the new
// direction, the last link of the chain from one surface to the next.
struct TSuiteSphere
{
    bool valable = false;
    double centre = 0.0, carreRayon = 0.0, rapport = 0.0, k = 0.0, qd = 0.0, dz = 0.0;
    TVecteur q{};
};

// A sphere of radius `rayon` (and its inverse) centred at z = `centre` on the ray's point `point`
// and direction `d`. `enregistre`(hit relative to the centre) runs between the hit and the
// refraction, so that an edge is recorded even for a ray that is then totally reflected. On
// success `point` is the hit, in the pass's frame, and `d` the refracted direction; otherwise both
// are left as they were. With `suite`, the dot products are taken from the sphere before when the
// ray comes from it, and `suite` then describes this sphere's refraction.
template <class FEnregistre>
[[gnu::always_inline]] inline TIssue TraverseSphere(TRayon& r, TVecteur& point, TVecteur& d, double rayon,
                                                    double inverse, double centre, double rapport, TSuiteSphere* suite,
                                                    FEnregistre enregistre)
{
    TVecteur relatif{point.x, point.y, point.z - centre};
    double demiB = 0.0;
    double c = 0.0;
    if (suite != nullptr && suite->valable)
    {
        const double ecart = suite->centre - centre;
        relatif.z = suite->q.z + ecart;
        demiB = suite->rapport * (suite->qd + ecart * suite->dz) + suite->k * (suite->carreRayon + ecart * suite->q.z);
        c = ((suite->carreRayon - rayon * rayon) + ecart * ecart) + (2.0 * ecart) * suite->q.z;
    }
    else
    {
        demiB = Scalaire(relatif, d);
        c = Scalaire(relatif, relatif) - rayon * rayon;
    }
    r.XRelatif = relatif.x;
    r.YRelatif = relatif.y;
    r.ZRelatif = relatif.z;
    TVecteur q;
    double discriminant = 0.0;
    double racine = 0.0;
    if (suite != nullptr)
    {
        // The nearest point of the line to the centre, less the root along D: it waits for the
        // root by a product and a difference only.
        discriminant = demiB * demiB - c;
        if (discriminant < 0.0)
            return TIssue::Manque;
        const TVecteur proche = relatif - demiB * d;
        const TVecteur signeD = std::copysign(1.0, rayon) * d;
        racine = std::sqrt(discriminant);
        q = proche - racine * signeD;
    }
    else if (!CoupeSphere(relatif, d, rayon, demiB, c, q, discriminant, racine))
    {
        return TIssue::Manque;
    }
    r.XImpact = q.x;
    r.YImpact = q.y;
    r.ZImpact = q.z;
    enregistre(q);
    const double dz = d.z;
    double k = 0.0;
    if (!RefracteEnImpact(q, inverse, rapport, discriminant, racine, d, k))
        return TIssue::ReflexionTotale;
    if (suite != nullptr)
        *suite = {true, centre, rayon * rayon, rapport, k, -std::copysign(racine, rayon), dz, q};
    point = {q.x, q.y, q.z + centre};
    return TIssue::Refracte;
}

template <class FEnregistre>
[[gnu::always_inline]] inline TIssue TraverseSphere(TRayon& r, TVecteur& point, TVecteur& d, double rayon,
                                                    double inverse, double centre, double rapport,
                                                    FEnregistre enregistre)
{
    return TraverseSphere(r, point, d, rayon, inverse, centre, rapport, nullptr, enregistre);
}

template <class FEnregistre>
[[gnu::always_inline]] inline TIssue TraverseSphere(TRayon& r, TVecteur& point, TVecteur& d, double rayon,
                                                    double centre, double rapport, FEnregistre enregistre)
{
    return TraverseSphere(r, point, d, rayon, 1.0 / rayon, centre, rapport, nullptr, enregistre);
}

// Hit of the line with the plane z = `cote`; false when the ray does not travel towards it.
inline bool CoupePlan(TVecteur p, TVecteur d, double cote, TVecteur& h)
{
    if (!(d.z > 0.0))
        return false;
    const double t = (cote - p.z) / d.z;
    h = {p.x + t * d.x, p.y + t * d.y, cote};
    return true;
}

// Refraction at a plane normal to the axis; false on total reflection (direction unchanged).
// sin^2 I' = (n/n')^2 (1 - N^2), with no root taken on the way to the new N.
inline bool RefracteAuPlan(TVecteur& d, double rapport)
{
    const double sinR2 = rapport * rapport * std::abs(1.0 - d.z * d.z);
    if (sinR2 > 1.0)
        return false;
    d = {rapport * d.x, rapport * d.y, std::sqrt(1.0 - sinR2)};
    return true;
}

} // namespace
