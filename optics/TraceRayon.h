// The one entry through which every view, analysis and search traces a single ray, and its twin
// for the views that trace many independent rays.
#pragma once

#include <array>
#include <atomic>

#include "optics/Rayon.h"

// Runs the pass of the current form, then the lens device's surfaces when a valid device is
// switched on. Reads the inputs of `Rayon` and reports only through its records and flags.
// A ray the instrument lost (`RayonPerdu`) does not enter the device and stays lost; a real ray
// outside the secondary or flat does not enter it either.
void TraceRayon();

// TraceRayon's first half: the form's pass; true when the ray goes on into the lens device.
bool TraceRayonInstrument();

// Most rays traced together.
inline constexpr int RayonsEnSemble = 8;
// The rays of a group, each held here from the end of its instrument pass until it is handed back; one set
// per thread, as `Rayon`.
inline thread_local std::array<TRayon, RayonsEnSemble> RayonsGroupe;
// The calling thread's group back to fresh records, as a new thread has it.
inline void ReinitialiseRayonsGroupe()
{
    RayonsGroupe = {};
}
// TraceRayon's second half for RayonsGroupe[0 .. nombre-1], ray k entering the device when `entre`[k].
void TraverseDispositifGroupe(int nombre, const std::array<bool, RayonsEnSemble>& entre);

// `nombre` rays (1 to RayonsEnSemble) traced as as many calls of TraceRayon would trace them one
// after the other, each starting from the state the one before left: `prepare`(k) sets up ray k in
// `Rayon` before its trace; `lit`(k, rayon) then reads ray k in its own record of RayonsGroupe,
// and returns false to skip the rest. Nothing is copied back into `Rayon`, which keeps what the
// last instrument pass left: a reader of a few values spares the copy of the whole record. The
// lens-device rows of the group run side by side, which more than halves the time of a long
// device. What a ray's device pass did not reach (rows past where it stopped; the last sphere's
// point and hit when it met none) is not what the ray before left there, as nothing reads it.
template <class FPrepare, class FLit>
bool TraceRayonsEnSembleLus(int nombre, FPrepare&& prepare, FLit&& lit)
{
    std::array<bool, RayonsEnSemble> entre{};
    for (int k = 0; k < nombre; ++k)
    {
        prepare(k);
        entre[k] = TraceRayonInstrument();
        RayonsGroupe[k] = Rayon;
    }
    TraverseDispositifGroupe(nombre, entre);
    for (int k = 0; k < nombre; ++k)
    {
        if (!lit(k, static_cast<const TRayon&>(RayonsGroupe[k])))
            return false;
    }
    return true;
}

// Whether a row of the lens device stopped the ray: a sphere it missed (the ray is lost too) or a field stop passed
// outside its opening. The stop names its row in `DioptreArret` without the edge flag, so that the sections draw the
// ray on to it; where rays are counted for the light they bring, it stops them there. Every trace starts with no row
// named.
inline bool ArreteDansDispositif(const TRayon& r)
{
    return r.DioptreArret != AucunDioptreArret;
}
// Whether a ray was stopped on its way: by an obstruction or an edge (`RayonBloque`), or in the lens device.
inline bool RayonArrete(const TRayon& r)
{
    return r.RayonBloque || ArreteDansDispositif(r);
}

// What a reader of a ray's end alone takes of it: its point, its direction and whether it got there.
struct TRayonVu
{
    double X = 0, Y = 0, Z = 0, L = 0, M = 0, N = 1;
    bool Bloque = false; // RayonArrete
    bool Perdu = false;
};
inline TRayonVu VuDe(const TRayon& r)
{
    return {r.XRayon, r.YRayon, r.ZRayon, r.LRayon, r.MRayon, r.NRayon, RayonArrete(r), r.RayonPerdu};
}

// TraverseDispositifGroupe for rays of which only the end is read (TraverseDispositifEnSembleSansReleves).
void TraverseDispositifGroupeVus(int nombre, const std::array<bool, RayonsEnSemble>& entre);

// What the device's rows read of a ray, and the stop row they may name (none yet), copied from `de` into `vers`. The
// instrument pass has just written these fields one by one: a read spanning two of those writes, which the compiler
// makes of two neighbours copied together, cannot be served from the store queue and waits for the writes to reach the
// cache. The fences keep each field a read of its own.
inline void CopieEntreeDispositif(TRayon& vers, const TRayon& de)
{
    const auto copie = [](auto& a, const auto& b) {
        a = b;
        std::atomic_signal_fence(std::memory_order_seq_cst);
    };
    copie(vers.XRayon, de.XRayon);
    copie(vers.YRayon, de.YRayon);
    copie(vers.ZRayon, de.ZRayon);
    copie(vers.LRayon, de.LRayon);
    copie(vers.MRayon, de.MRayon);
    copie(vers.NRayon, de.NRayon);
    copie(vers.RayonPerdu, de.RayonPerdu);
    copie(vers.RayonBloque, de.RayonBloque);
    copie(vers.ArretDispositif, de.ArretDispositif);
    copie(vers.DioptreArret, de.DioptreArret);
}

// TraceRayonsEnSembleLus for a reader of the rays' ends alone: `lit`(k, vu) reads ray k as VuDe gives it. Only what
// the device's rows read goes from `Rayon` into the group's records after each instrument pass, not the whole record
// (some two kilobytes a ray), and the rows record nothing.
template <class FPrepare, class FLit>
bool TraceRayonsEnSembleVus(int nombre, FPrepare&& prepare, FLit&& lit)
{
    std::array<bool, RayonsEnSemble> entre{};
    for (int k = 0; k < nombre; ++k)
    {
        prepare(k);
        entre[k] = TraceRayonInstrument();
        CopieEntreeDispositif(RayonsGroupe[k], Rayon);
    }
    TraverseDispositifGroupeVus(nombre, entre);
    for (int k = 0; k < nombre; ++k)
    {
        if (!lit(k, VuDe(RayonsGroupe[k])))
            return false;
    }
    return true;
}

// The same, each ray handed in turn to `suite`(k) in `Rayon`, which `suite` returning false leaves
// as that ray left it.
template <class FPrepare, class FSuite>
bool TraceRayonsEnSemble(int nombre, FPrepare&& prepare, FSuite&& suite)
{
    return TraceRayonsEnSembleLus(nombre, prepare, [&](int k, const TRayon& rayon) {
        Rayon = rayon;
        return suite(k);
    });
}
