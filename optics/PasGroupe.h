// Lens group rows on a ray held in registers: the steps of the group's own kernels and of the correctors in front of
// a spherical primary. Inline, as those are compiled apart and the build has no link-time optimisation; for the
// kernels' own files only, and internal to each, for the reason Refraction.h gives.
#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>

#include "optics/Modele.h"
#include "optics/Rayon.h"
#include "optics/RayonCourant.h"
#include "optics/Refraction.h"
#include "optics/Sentinelles.h"

namespace {

// A sphere's index ratio n/n' and inverse radius as a pass meets it, kept from ray to ray while the
// values they come from are the same bits: two divisions a surface otherwise, which the crossings'
// own roots and divisions would queue behind. One entry a row and a way through the group. Each
// file that includes this one keeps entries of its own: they only spare divisions, the rays are the same.
struct TConstantesSphere
{
    bool calculees = false;
    std::uint32_t indice = 0, indiceSuivant = 0;
    std::uint64_t rayon = 0;
    double rapport = 0.0, inverse = 0.0;
};
using TConstantesGroupe = std::array<TConstantesSphere, NombreMaxDioptresGroupe + 1>;
thread_local TConstantesGroupe ConstantesAller{};

[[gnu::always_inline]] inline const TConstantesSphere& ConstantesSphere(TConstantesSphere& c, float indice,
                                                                        float indiceSuivant, double rayon)
{
    const auto bitsIndice = std::bit_cast<std::uint32_t>(indice);
    const auto bitsSuivant = std::bit_cast<std::uint32_t>(indiceSuivant);
    const auto bitsRayon = std::bit_cast<std::uint64_t>(rayon);
    if (!c.calculees || c.indice != bitsIndice || c.indiceSuivant != bitsSuivant || c.rayon != bitsRayon)
        c = {true, bitsIndice, bitsSuivant, bitsRayon, Rapport(indice, indiceSuivant), 1.0 / rayon};
    return c;
}

// Group row i on the ray held in `point` and `d`, direction as LIncident..: false when the row loses
// the ray (its flags then say how), `point` and `d` left as they were before the row. `arret`
// gathers the edge flag ArretGroupe, on x alone.
[[gnu::always_inline]] inline bool PasSphereGroupe(TRayon& r, int i, TVecteur& point, TVecteur& d, bool& arret,
                                                   TSuiteSphere& suite)
{
    const double rayon = Groupe.RayonGroupe[i];
    const TConstantesSphere& constantes =
        ConstantesSphere(ConstantesAller[static_cast<std::size_t>(i)], Groupe.IndiceTraceGroupe[i - 1],
                         Groupe.IndiceTraceGroupe[i], rayon);
    const TIssue issue = TraverseSphere(r, point, d, rayon, constantes.inverse, Groupe.CentreGroupe[i],
                                        constantes.rapport, &suite, [&](TVecteur q) {
                                            r.HauteurGroupeAller[i] = q.x;
                                            r.CarreDistanceAxeGroupe[i] = q.x * q.x + q.y * q.y;
                                            arret |= q.x * q.x > Groupe.CarreDemiDiametreGroupe[i];
                                        });
    if (issue == TIssue::Manque)
    {
        Perd();
        return false;
    }
    if (issue == TIssue::ReflexionTotale)
    {
        r.RayonPerdu = true;
        return false;
    }
    return true;
}

// The ray's point is left on the refracted ray at the z it had before, exactly on the ray's own line.
// A diaphragm of the group only records its hit and its edge.
[[gnu::always_inline]] inline bool PasPlanGroupe(TRayon& r, int i, TVecteur& point, TVecteur& d, bool& arret,
                                                 TSuiteSphere& suite)
{
    suite.valable = false;
    TVecteur h;
    if (!CoupePlan(point, d, Groupe.SommetGroupe[i], h))
    {
        Perd();
        return false;
    }
    r.XImpact = h.x;
    r.HauteurGroupeAller[i] = h.x;
    r.CarreDistanceAxeGroupe[i] = h.x * h.x + h.y * h.y;
    arret |= h.x * h.x > Groupe.CarreDemiDiametreGroupe[i];
    if (EstDiaphragme(Groupe.RayonGroupe[i]))
        return true;
    if (!RefracteAuPlan(d, Rapport(Groupe.IndiceTraceGroupe[i - 1], Groupe.IndiceTraceGroupe[i])))
    {
        r.RayonPerdu = true;
        return false;
    }
    point = h + ((point.z - h.z) / d.z) * d;
    return true;
}

// Rows 1..`nombre` on the ray held in `point` and `d`, loaded from the ray's record and stored back
// once, where the ray stopped: a store and its reload at each row would lengthen the chain of waits
// that the rows already form. `cote` turns a hit's z in the pass's frame into the one recorded.
// False when the ray is lost (on the way or before).
template <class FCote>
[[gnu::always_inline]] inline bool TraverseGroupeEnRegistres(TRayon& r, int nombre, TVecteur& point, TVecteur& d,
                                                             FCote cote)
{
    point = PointRayon();
    d = DirectionIncidente();
    int i = 1;
    if (Validite.InstrumentValide && !r.RayonPerdu)
    {
        bool arret = r.ArretGroupe;
        const bool bloque = r.RayonBloque;
        TSuiteSphere suite;
        for (; i <= nombre; ++i)
        {
            double z = 0.0;
            if (Groupe.RayonGroupe[i] < SeuilRayonPlan)
            {
                if (!PasSphereGroupe(r, i, point, d, arret, suite))
                    break;
                z = point.z;
            }
            else
            {
                if (!PasPlanGroupe(r, i, point, d, arret, suite))
                    break;
                z = Groupe.SommetGroupe[i];
            }
            r.HauteurImpactGroupe[i] = r.XImpact;
            r.CoteImpactGroupe[i] = cote(z);
            r.RayonBloqueGroupe[i] = bloque;
        }
        r.ArretGroupe = arret;
        PoseRayonIncident(point, d);
    }
    // From the row that lost the ray on, the rows keep the last hit recorded.
    for (; i <= nombre; ++i)
    {
        r.HauteurImpactGroupe[i] = r.XImpact;
        r.CoteImpactGroupe[i] =
            cote(Groupe.RayonGroupe[i] < SeuilRayonPlan ? Groupe.CentreGroupe[i] + r.ZImpact : Groupe.SommetGroupe[i]);
        r.RayonBloqueGroupe[i] = r.RayonBloque;
    }
    return !r.RayonPerdu;
}

// The ray leaves the pupil point along the field direction, the group's incoming ray. The inputs
// are read one field at a time, as the callers write them (LitRayonParChamp).
[[gnu::always_inline]] inline void PartDeLaPupille(TRayon& r)
{
    const double x = r.XDepart;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const double y = r.YDepart;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const double sinus = r.SinusAngleChamp;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const double cosinus = r.CosinusAngleChamp;
    r.CarreDistanceAxePrimaire = x * x + y * y;
    r.ZDepart = 0.0;
    PoseRayonIncident({x, y, 0.0}, {sinus, 0.0, cosinus});
}

} // namespace
