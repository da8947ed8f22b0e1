// The running ray of the kernels in the ray record: its point and direction read and written, and a ray lost. Inline,
// as the kernels that hand the ray on through the record are compiled apart; for the kernels' own files only, and
// internal to each, for the reason Refraction.h gives.
#pragma once

#include <atomic>

#include "optics/Rayon.h"
#include "optics/Vecteur.h"

namespace {

inline TVecteur PointRayon()
{
    return {Rayon.XRayon, Rayon.YRayon, Rayon.ZRayon};
}
inline TVecteur DirectionRayon()
{
    return {Rayon.LRayon, Rayon.MRayon, Rayon.NRayon};
}
inline TVecteur DirectionIncidente()
{
    return {Rayon.LIncident, Rayon.MIncident, Rayon.NIncident};
}
inline void PoseRayon(TRayon& r, TVecteur point, TVecteur d)
{
    r.XRayon = point.x;
    r.YRayon = point.y;
    r.ZRayon = point.z;
    r.LRayon = d.x;
    r.MRayon = d.y;
    r.NRayon = d.z;
}
inline void PoseRayon(TVecteur point, TVecteur d)
{
    PoseRayon(Rayon, point, d);
}
inline void PoseRayonIncident(TVecteur point, TVecteur d)
{
    Rayon.XRayon = point.x;
    Rayon.YRayon = point.y;
    Rayon.ZRayon = point.z;
    Rayon.LIncident = d.x;
    Rayon.MIncident = d.y;
    Rayon.NIncident = d.z;
}

// The running ray handed between the mirror blocks and the group through the ray record. A read
// spanning two earlier writes, or a write narrower than a read that follows, cannot be served from
// the store queue: the read then waits for the writes to reach the cache, some twenty cycles on
// the ray's chain. The fences keep the compiler from merging the accesses into other pieces: the
// fields are read one by one, and written as the mirror blocks read them (x and y, z, L and M, N).
[[gnu::always_inline]] inline void LitRayonParChamp(const TRayon& r, TVecteur& point, TVecteur& d)
{
    point.x = r.XRayon;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    point.y = r.YRayon;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    point.z = r.ZRayon;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    d.x = r.LRayon;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    d.y = r.MRayon;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    d.z = r.NRayon;
}

[[gnu::always_inline]] inline void EcritRayonPourMiroir(TRayon& r, TVecteur point, TVecteur d)
{
    r.XRayon = point.x;
    r.YRayon = point.y;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    r.ZRayon = point.z;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    r.LRayon = d.x;
    r.MRayon = d.y;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    r.NRayon = d.z;
}

inline void Perd()
{
    Rayon.RayonBloque = true;
    Rayon.RayonPerdu = true;
}

} // namespace
