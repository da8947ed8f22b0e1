// The hit of a ray on a mirror's sag series, searched from the sphere's or the conic's crossing, the reflection about
// the series' normal there, and the series of the primary and the secondary kept from ray to ray. Inline: the mirror
// blocks (BlocsMiroirs.cpp) compile them into every reflection. For the kernels' own files only, and internal to
// each, for the reason Refraction.h gives.
#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "optics/Modele.h"
#include "optics/SerieMiroir.h"
#include "optics/Vecteur.h"

namespace {

// The series' coefficients of the last mirror of each kind worked out on this thread, with the bits
// of the design values they came from. The design may change between any two rays, so they are
// reused only while those values are the very same bits; every other ray is spared the divisions.
template <std::size_t N>
struct TMiroirRetenu
{
    std::array<std::uint64_t, N> bits{};
    TMiroir miroir{};
    bool rempli = false;
};

// Each design value's bits are read straight from the design and set against the kept ones, a
// branch each that goes the same way ray after ray: set out in a row on the stack to be compared
// as a block, they cost every ray a store and a load each. The blocks read the coefficients where
// they are kept.
template <std::size_t N, typename Calcul>
[[gnu::always_inline]] inline const TMiroir& Retient(TMiroirRetenu<N>& retenu,
                                                     const std::array<const double*, N>& champs, Calcul calcule)
{
    const auto pareil = [&] {
        if (!retenu.rempli)
            return false;
        for (std::size_t i = 0; i < N; ++i)
            if (std::bit_cast<std::uint64_t>(*champs[i]) != retenu.bits[i])
                return false;
        return true;
    };
    if (!pareil()) [[unlikely]]
    {
        std::array<double, N> donnees{};
        for (std::size_t i = 0; i < N; ++i)
        {
            donnees[i] = *champs[i];
            retenu.bits[i] = std::bit_cast<std::uint64_t>(donnees[i]);
        }
        retenu.miroir = calcule(donnees);
        retenu.rempli = true;
    }
    return retenu.miroir;
}

constinit thread_local TMiroirRetenu<5> PrimaireRetenu;
constinit thread_local TMiroirRetenu<3> SecondaireRetenu;

[[gnu::always_inline]] inline const TMiroir& PrimaireCourant()
{
    const TInstrument& in = Instrument;
    return Retient(
        PrimaireRetenu,
        {&in.RayonCourburePrimaire, &in.RayonPrimaireCube, &in.RayonPrimairePuissance5,
         &in.CoefficientDeformationPrimaire, &in.CoefficientDeformationPrimaire2},
        [](const std::array<double, 5>& d) { return FormeMiroir(d[0], 1.0 / d[1], 1.0 / d[2], d[3], d[4]); });
}

[[gnu::always_inline]] inline const TMiroir& SecondaireCourant()
{
    const TInstrument& in = Instrument;
    return Retient(
        SecondaireRetenu,
        {&in.RayonCourbureSecondaire, &in.CoefficientDeformationSecondaire, &in.CoefficientDeformationSecondaire2},
        [](const std::array<double, 3>& d) {
            const double r = d[0];
            const double inverse = 1.0 / r;
            const double inverse3 = inverse * inverse * inverse;
            return FormeMiroir(r, inverse3, inverse3 * inverse * inverse, d[1], d[2]);
        });
}

// Newton's steps on the gap between the mirror and the ray: the surface's z moves with t at the
// rate -signe (x L + y M) / a, since its slope at height h is h / a.
// The sign goes into the series' coefficients (exactly, being +-1) and the search runs on local
// copies, out of reach of the stores through `t`.
// Also gives, at the settled hit, h^2 and the slope factor `signe` / a that the search worked out.
// `inverseDepart`, when not zero, is the first step's inverse divisor, worked out beside the first
// point rather than after it.
[[gnu::always_inline]] inline bool ChercheImpact(const TMiroir& miroir, double signe, TVecteur p, TVecteur d, double& t,
                                                 TVecteur& impact, double& carre, double& pente,
                                                 double inverseDepart = 0.0)
{
    const double cote = signe * miroir.R;
    const double a2 = signe * miroir.Fleche2;
    const double a4 = signe * miroir.Fleche4;
    const double a6 = signe * miroir.Fleche6;
    const double n0 = signe * miroir.Normale0;
    const double n2 = signe * miroir.Normale2;
    const double n4 = signe * miroir.Normale4;
    // At the ray's point q, h2 its squared height: the gap from the series along z, the series' slope
    // factor, and the rate at which the gap moves along the ray (the step's divisor).
    const auto ecartEn = [&](TVecteur q, double h2) { return ((cote - q.z) - h2 * a2) - (h2 * h2) * (a4 + h2 * a6); };
    const auto penteEn = [&](double h2) { return (n0 + h2 * n2) + (h2 * h2) * n4; };
    const auto diviseurEn = [&](TVecteur q, double h2) { return d.z + (q.x * d.x + q.y * d.y) * penteEn(h2); };
    double parcours = t;
    // Started on a conic the series leaves, the gap there (up to a tenth of a micrometre on the usual
    // secondaries) is beyond the tolerance, and the search would take a second step only to find that
    // the first one landed: one step with the series' own slope, the conic's divisor corrected to it
    // by one Newton step on the inverse, lands at rounding from there. The gap where it lands, worked
    // out beside the reflection that follows, confirms it; a landing short of rounding goes on
    // searching.
    if (inverseDepart != 0.0 && miroir.QuitteConique)
    {
        const TVecteur q = p + parcours * d;
        const double h2 = q.x * q.x + q.y * q.y;
        parcours += ecartEn(q, h2) * (inverseDepart * (2.0 - diviseurEn(q, h2) * inverseDepart));
        const TVecteur fin = p + parcours * d;
        const double h2Fin = fin.x * fin.x + fin.y * fin.y;
        if (std::abs(ecartEn(fin, h2Fin)) <= ToleranceArrondi * std::abs(cote)) [[likely]]
        {
            t = parcours;
            impact = fin;
            carre = h2Fin;
            pente = penteEn(h2Fin);
            return true;
        }
        // The conic's divisor may be far from the series' here: the search goes on with its own.
        inverseDepart = 0.0;
    }
    // The step's divisor at the point the step leaves from, except for the last step, taken from
    // within the tolerance: it keeps the divisor of the step before. That step was short enough to
    // land within the tolerance, so the divisor has barely moved since, and the last step, itself
    // the size of a rounding error, comes out the same; the division, the longest wait of a step,
    // is then no longer on the way to the hit.
    double inverse = inverseDepart;
    const bool inverseConnu = inverseDepart != 0.0;
    bool atteint = false;
    for (int pas = 0; pas < PasMaximauxFleche; ++pas)
    {
        const TVecteur q = p + parcours * d;
        const double h2 = q.x * q.x + q.y * q.y;
        const double ecart = ecartEn(q, h2);
        if (!std::isfinite(ecart))
            break;
        const bool dedans = std::abs(ecart) <= ToleranceFleche;
        if (pas == 0 ? !inverseConnu : !dedans)
            inverse = 1.0 / diviseurEn(q, h2);
        parcours += ecart * inverse;
        if (dedans)
        {
            // One step more from within the tolerance: the gap, quadratic in the last one, falls to rounding,
            // where a start already within it (a near-spherical series met on its sphere) would stay a few
            // nanometres off.
            const TVecteur fin = p + parcours * d;
            const double h2Fin = fin.x * fin.x + fin.y * fin.y;
            atteint = true;
            impact = fin;
            carre = h2Fin;
            pente = penteEn(h2Fin);
            break;
        }
    }
    t = parcours;
    return atteint;
}

// The first point of the search on a secondary: the ray's crossing with the conic the series
// expands, |q|^2 - R^2 + K w^2 = 0 with w = R - signe z the sag from the vertex. The series follows
// its conic to the sixth order when K2 is the conic's (and the sphere to the sixth when K = K2 = 0),
// so that the gap there is already within the tolerance; otherwise one step takes it there. The
// step's divisor there comes from the conic's root: the gap of the conic moves with t at the rate
// -racine / (R - (1+K) w), which the division by the root, started as soon as the root is, gives
// before the gap is known. False when the conic is not crossed (then the sphere's crossing serves).
// `demiB` and `c` are the sphere's: p.d and |p|^2 - R^2.
[[gnu::always_inline]] inline bool DepartSurConique(const TMiroir& miroir, double signe, TVecteur p, TVecteur d,
                                                    double demiB, double c, double& t, double& inverse)
{
    const double k = miroir.Conique;
    const double w0 = miroir.R - signe * p.z;
    const double wd = -signe * d.z;
    const double a = 1.0 + k * (wd * wd);
    const double inverseA = 1.0 / a;
    const double b = demiB + k * (w0 * wd);
    const double cc = c + k * (w0 * w0);
    const double discriminant = b * b - a * cc;
    // A conic nearly a paraboloid along the ray (a near zero) sends its other root far away and
    // leaves this one to a difference of nearly equal numbers: the sphere is the better start then.
    if (!(discriminant > 0.0) || !(std::abs(a) >= 0.25))
        return false;
    // The rate's numerator, R - (1+K)(w0 + t wd), split as the part known before the root and the
    // part proportional to it: the division then waits on the root alone, not on t.
    const double parRacine = (1.0 + k) * wd * inverseA;
    const double avant = (miroir.R - (1.0 + k) * w0) + parRacine * b;
    const double racine = std::sqrt(discriminant);
    // The root whose conic rises along the ray as the sphere's does.
    t = (signe * racine - b) * inverseA;
    inverse = avant / racine - signe * parRacine;
    return true;
}

// `d` reflected about the normal (x s, y s, 1) of a mirror series at the hit (x, y), s the slope
// factor 1/a with its sign and h2 = x^2 + y^2: (2 d.n / n.n) n - d. The two sums are taken as
// n.n = 1 + s^2 h2 and d.n = d_z + s (x d_x + y d_y), which wait on s alone, not on n.
inline TVecteur RefleteSurSerie(TVecteur d, double x, double y, double h2, double s)
{
    const double scalaire = d.z + s * (x * d.x + y * d.y);
    const double carreNormale = 1.0 + (s * s) * h2;
    const TVecteur normale{x * s, y * s, 1.0};
    return (2.0 * scalaire / carreNormale) * normale - d;
}

} // namespace
