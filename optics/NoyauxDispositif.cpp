// The lens device's kernels: one ray row after row, up to four pairs of rays side by side (with the rows' records or
// without), and the meridional rim ray.
#include "optics/NoyauxDispositif.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "optics/DeuxVoies.h"
#include "optics/QuatreVoies.h"
#include "optics/Modele.h"
#include "optics/Rayon.h"
#include "optics/RayonCourant.h"
#include "optics/Refraction.h"
#include "optics/Sentinelles.h"

namespace {

void PerdDansDispositif(TRayon& r, int i)
{
    r.RayonBloque = true;
    r.RayonPerdu = true;
    r.VignettageDispositif = true;
    r.DioptreArret = i;
}

// Flags gather with |= rather than ||: a branch on a ray's own values is often mispredicted, and
// each miss throws away the work already started on the following rays.
template <bool Enregistre = true>
void EnregistreDispositif(TRayon& r, int i, double x, double carre)
{
    if constexpr (!Enregistre)
        return;
    r.CarreDistanceAxe[i] = carre;
    r.HauteurImpact[i] = x;
    r.CarreDistanceAxeMaximal[i] = std::max(r.CarreDistanceAxeMaximal[i], carre);
}

// What the rays need of device row i, worked out once for all the rays that cross it together.
struct TRangDispositif
{
    int i;
    bool sphere;
    double rayon, inverse, centre, sommet, rapport, carreDemiDiametre;
};

[[gnu::always_inline]] inline TRangDispositif RangDispositif(int i)
{
    const double rayon = Dispositif.RayonDioptre[i];
    const bool sphere = rayon < SeuilRayonPlan;
    return {i,
            sphere,
            rayon,
            sphere ? 1.0 / rayon : 0.0,
            Dispositif.CentreDioptre[i],
            Dispositif.SommetDioptre[i],
            Rapport(Dispositif.IndiceTrace[i], Dispositif.IndiceTrace[i + 1]),
            Dispositif.CarreDemiDiametre[i]};
}

// Device rows on a ray held in locals: false when the ray is lost, `point` and `d` then left as
// they were before the row.
template <bool Enregistre = true>
[[gnu::always_inline]] inline bool PasSphereDispositif(TRayon& r, const TRangDispositif& rang, TVecteur& point,
                                                       TVecteur& d)
{
    const int i = rang.i;
    const TIssue issue =
        TraverseSphere(r, point, d, rang.rayon, rang.inverse, rang.centre, rang.rapport, [&](TVecteur q) {
            const double carre = q.x * q.x + q.y * q.y;
            EnregistreDispositif<Enregistre>(r, i, q.x, carre);
            r.ArretDispositif |= (carre > rang.carreDemiDiametre);
            r.RayonBloque |= r.ArretDispositif;
        });
    if (issue == TIssue::Manque)
    {
        PerdDansDispositif(r, i);
        return false;
    }
    if (issue == TIssue::ReflexionTotale)
    {
        r.RayonPerdu = true;
        return false;
    }
    return true;
}

template <bool Enregistre = true>
[[gnu::always_inline]] inline bool PasPlanDispositif(TRayon& r, const TRangDispositif& rang, TVecteur& point,
                                                     TVecteur& d)
{
    const int i = rang.i;
    TVecteur h;
    if (!CoupePlan(point, d, rang.sommet, h))
    {
        PerdDansDispositif(r, i);
        return false;
    }
    const double carre = h.x * h.x + h.y * h.y;
    EnregistreDispositif<Enregistre>(r, i, h.x, carre);
    const bool dehors = carre > rang.carreDemiDiametre;
    // A diaphragm passed outside its opening names the row that stopped the ray, without the edge flag.
    if (EstDiaphragmeAbsolu(rang.rayon))
    {
        if (dehors)
            r.DioptreArret = i;
    }
    else
    {
        r.ArretDispositif |= dehors;
    }
    r.RayonBloque |= r.ArretDispositif;
    if (!RefracteAuPlan(d, rang.rapport))
    {
        r.RayonPerdu = true;
        return false;
    }
    point = h;
    return true;
}

template <bool Enregistre = true>
[[gnu::always_inline]] inline bool PasDispositif(TRayon& r, const TRangDispositif& rang, TVecteur& point, TVecteur& d)
{
    return rang.sphere ? PasSphereDispositif<Enregistre>(r, rang, point, d)
                       : PasPlanDispositif<Enregistre>(r, rang, point, d);
}

} // namespace

void RefracteSphereDispositif(int i)
{
    if (!Validite.DispositifValide || Rayon.RayonPerdu)
        return;
    TVecteur point = PointRayon();
    TVecteur d = DirectionRayon();
    if (PasSphereDispositif(Rayon, RangDispositif(i), point, d))
        PoseRayon(point, d);
}

void RefractePlanDispositif(int i)
{
    if (!Validite.DispositifValide || Rayon.RayonPerdu)
        return;
    TVecteur point = PointRayon();
    TVecteur d = DirectionRayon();
    if (PasPlanDispositif(Rayon, RangDispositif(i), point, d))
        PoseRayon(point, d);
}

namespace {

// One ray from row `depuis` on. It stays in registers from row to row and is stored once, where it
// stopped.
template <bool Enregistre = true>
void TraverseDepuis(TRayon& r, int depuis, int lignes)
{
    TVecteur point{r.XRayon, r.YRayon, r.ZRayon};
    TVecteur d{r.LRayon, r.MRayon, r.NRayon};
    for (int i = depuis; i <= lignes; ++i)
    {
        if (!PasDispositif<Enregistre>(r, RangDispositif(i), point, d))
            break;
    }
    PoseRayon(r, point, d);
}

} // namespace

void TraverseDispositif(int nombre)
{
    if (!Validite.DispositifValide || Rayon.RayonPerdu)
        return;
    TraverseDepuis(Rayon, 1, nombre);
}

namespace {

// Two rays crossing device rows in the two lanes of the same instructions. A row that would lose
// either ray (a sphere missed, a total reflection, a plane not reached) is left to the one-ray
// code, which then takes both rays from that row on.
struct TPaireDispositif
{
    TRayon* a; // lane 0
    TRayon* b; // lane 1
    TDeux x, y, z, l, m, n;
    // ArretDispositif as it goes, and RayonBloque as the ray entered: each row the one-ray code crosses ORs the edge
    // flag into RayonBloque, which comes to the same once, at the end.
    TDeuxMasque arret, bloque;
    TDeux xRelatif, yRelatif, zRelatif, xImpact, yImpact, zImpact; // of the last sphere crossed
    bool sphereFaite;
};

[[gnu::always_inline]] inline TDeuxMasque MasqueDrapeaux(bool a, bool b)
{
    return TDeuxMasque{a ? -1 : 0, b ? -1 : 0};
}

TPaireDispositif OuvrePaire(TRayon& a, TRayon& b)
{
    return {&a,
            &b,
            TDeux{a.XRayon, b.XRayon},
            TDeux{a.YRayon, b.YRayon},
            TDeux{a.ZRayon, b.ZRayon},
            TDeux{a.LRayon, b.LRayon},
            TDeux{a.MRayon, b.MRayon},
            TDeux{a.NRayon, b.NRayon},
            MasqueDrapeaux(a.ArretDispositif, b.ArretDispositif),
            MasqueDrapeaux(a.RayonBloque, b.RayonBloque),
            TDeux{},
            TDeux{},
            TDeux{},
            TDeux{},
            TDeux{},
            TDeux{},
            false};
}

// `lignes`: whether the pair crossed any row.
void RendVoie(TRayon& r, int voie, const TPaireDispositif& p, bool lignes)
{
    r.XRayon = p.x[voie], r.YRayon = p.y[voie], r.ZRayon = p.z[voie];
    r.LRayon = p.l[voie], r.MRayon = p.m[voie], r.NRayon = p.n[voie];
    r.ArretDispositif = p.arret[voie] != 0;
    r.RayonBloque = (p.bloque[voie] | (lignes ? p.arret[voie] : 0)) != 0;
    if (p.sphereFaite)
    {
        r.XRelatif = p.xRelatif[voie], r.YRelatif = p.yRelatif[voie], r.ZRelatif = p.zRelatif[voie];
        r.XImpact = p.xImpact[voie], r.YImpact = p.yImpact[voie], r.ZImpact = p.zImpact[voie];
    }
}

void RendPaire(const TPaireDispositif& p, bool lignes)
{
    RendVoie(*p.a, 0, p, lignes);
    RendVoie(*p.b, 1, p, lignes);
}

template <bool Enregistre>
[[gnu::always_inline]] inline void EnregistrePaire(TPaireDispositif& p, int i, TDeux x, TDeux carre)
{
    EnregistreDispositif<Enregistre>(*p.a, i, x[0], carre[0]);
    EnregistreDispositif<Enregistre>(*p.b, i, x[1], carre[1]);
}

// The one-ray kernels' arithmetic, lane by lane. False, the pair untouched, when the row would
// lose either ray.
template <bool Enregistre>
[[gnu::always_inline]] inline bool PasSpherePaire(TPaireDispositif& p, const TRangDispositif& rang)
{
    const TDeux rx = p.x, ry = p.y, rz = p.z - rang.centre;
    const TDeux demiB = rx * p.l + ry * p.m + rz * p.n;
    const TDeux c = rx * rx + ry * ry + rz * rz - rang.rayon * rang.rayon;
    const TDeux discriminant = demiB * demiB - c;
    const double carreRapport = rang.rapport * rang.rapport;
    const TDeux cosR2 = (1.0 - carreRapport) + (carreRapport * rang.inverse * rang.inverse) * discriminant;
    if (UneVoie((discriminant < 0.0) | (cosR2 < 0.0)))
        return false;
    const TDeux racine = RacineDeux(discriminant);
    const TDeux t = -demiB - AvecSigne(racine, std::bit_cast<std::int64_t>(rang.rayon) & BitSigne);
    const TDeux qx = rx + t * p.l, qy = ry + t * p.m, qz = rz + t * p.n;
    const TDeux carre = qx * qx + qy * qy;
    EnregistrePaire<Enregistre>(p, rang.i, qx, carre);
    p.arret |= carre > rang.carreDemiDiametre;
    const TDeux cosR = RacineDeux(cosR2);
    const TDeux cosI = racine * std::abs(rang.inverse);
    const TDeux k = (rang.rapport * cosI - cosR) * rang.inverse;
    p.l = rang.rapport * p.l + k * qx;
    p.m = rang.rapport * p.m + k * qy;
    p.n = rang.rapport * p.n + k * qz;
    if constexpr (Enregistre)
    {
        p.xRelatif = rx, p.yRelatif = ry, p.zRelatif = rz;
        p.xImpact = qx, p.yImpact = qy, p.zImpact = qz;
        p.sphereFaite = true;
    }
    p.x = qx, p.y = qy, p.z = qz + rang.centre;
    return true;
}

template <bool Enregistre>
[[gnu::always_inline]] inline bool PasPlanPaire(TPaireDispositif& p, const TRangDispositif& rang)
{
    const TDeux sinR2 = rang.rapport * rang.rapport * AbsDeux(1.0 - p.n * p.n);
    if (UneVoie(~(p.n > 0.0) | (sinR2 > 1.0)))
        return false;
    const TDeux t = (rang.sommet - p.z) / p.n;
    const TDeux hx = p.x + t * p.l, hy = p.y + t * p.m;
    const TDeux carre = hx * hx + hy * hy;
    EnregistrePaire<Enregistre>(p, rang.i, hx, carre);
    const TDeuxMasque dehors = carre > rang.carreDemiDiametre;
    // A diaphragm passed outside its opening names the row that stopped the ray, without the edge flag.
    if (EstDiaphragmeAbsolu(rang.rayon))
    {
        if (dehors[0])
            p.a->DioptreArret = rang.i;
        if (dehors[1])
            p.b->DioptreArret = rang.i;
    }
    else
    {
        p.arret |= dehors;
    }
    p.l = rang.rapport * p.l;
    p.m = rang.rapport * p.m;
    p.n = RacineDeux(1.0 - sinR2);
    p.x = hx, p.y = hy, p.z = TDeux{rang.sommet, rang.sommet};
    return true;
}

template <bool Enregistre>
[[gnu::always_inline]] inline bool PasPaire(TPaireDispositif& p, const TRangDispositif& rang)
{
    return rang.sphere ? PasSpherePaire<Enregistre>(p, rang) : PasPlanPaire<Enregistre>(p, rang);
}

// Rows from `i` on of the pairs p[0 .. N-1] side by side, as long as none would lose a ray; the row where each
// parts goes to fin[k]. A pair that stops leaves the others to go on together.
template <bool Enregistre, int N>
void AvancePaires(std::array<TPaireDispositif*, N> p, std::array<int*, N> fin, int i, int lignes)
{
    // The pairs are worked on in copies of their own: the rays' records they write could, for all the compiler
    // knows, be the pairs' lanes, which would then be read back after every record.
    std::array<TPaireDispositif, N> paires;
    for (std::size_t k = 0; k < N; ++k)
        paires[k] = *p[k];
    std::array<bool, N> suite{};
    suite.fill(true);
    const auto toutes = [&suite] {
        bool vrai = true;
        for (const bool s : suite)
            vrai &= s;
        return vrai;
    };
    for (; i <= lignes && toutes(); ++i)
    {
        const TRangDispositif rang = RangDispositif(i);
        // Spelled out rather than looped, so that the pairs' rows sit side by side in one stretch of code.
        [&]<std::size_t... K>(std::index_sequence<K...>)
        {
            ((suite[K] = PasPaire<Enregistre>(paires[K], rang)), ...);
        }
        (std::make_index_sequence<N>{});
    }
    for (std::size_t k = 0; k < N; ++k)
        *p[k] = paires[k];
    // `i` is past the last row every pair tried; a pair that stopped there parts at that row.
    std::array<TPaireDispositif*, N> restantes{};
    std::array<int*, N> finsRestantes{};
    int m = 0;
    for (int k = 0; k < N; ++k)
    {
        if (suite[static_cast<std::size_t>(k)] && i <= lignes)
        {
            restantes[static_cast<std::size_t>(m)] = p[static_cast<std::size_t>(k)];
            finsRestantes[static_cast<std::size_t>(m++)] = fin[static_cast<std::size_t>(k)];
        }
        else
        {
            *fin[static_cast<std::size_t>(k)] = suite[static_cast<std::size_t>(k)] ? i : i - 1;
        }
    }
    if constexpr (N > 1)
    {
        const auto reste = [&]<int M>() {
            std::array<TPaireDispositif*, M> q{};
            std::array<int*, M> f{};
            std::copy_n(restantes.begin(), M, q.begin());
            std::copy_n(finsRestantes.begin(), M, f.begin());
            AvancePaires<Enregistre, M>(q, f, i, lignes);
        };
        switch (m)
        {
        case 3:
            if constexpr (N > 3)
                reste.template operator()<3>();
            break;
        case 2:
            if constexpr (N > 2)
                reste.template operator()<2>();
            break;
        case 1: reste.template operator()<1>(); break;
        default: break;
        }
    }
}

// ---- Four rays in the lanes of one register ----

#if QUIVANE_QUATRE_VOIES

// Four rays crossing device rows in the four lanes of the same instructions, as a pair does in two, for rays of
// which only the end is read: half the instructions of two pairs, and far fewer of the pairs' values spilled from the
// registers at each row.
struct TQuatreDispositif
{
    std::array<TRayon*, 4> r;
    TQuatre x, y, z, l, m, n;
    TQuatreMasque arret, bloque; // as in a pair
};

QUATRE_VOIES void OuvreQuatre(TRayon* const* r, TQuatreDispositif& q)
{
    const TRayon &a = *r[0], &b = *r[1], &c = *r[2], &d = *r[3];
    const auto drapeau = [](bool v) -> std::int64_t { return v ? -1 : 0; };
    q = {{r[0], r[1], r[2], r[3]},
         TQuatre{a.XRayon, b.XRayon, c.XRayon, d.XRayon},
         TQuatre{a.YRayon, b.YRayon, c.YRayon, d.YRayon},
         TQuatre{a.ZRayon, b.ZRayon, c.ZRayon, d.ZRayon},
         TQuatre{a.LRayon, b.LRayon, c.LRayon, d.LRayon},
         TQuatre{a.MRayon, b.MRayon, c.MRayon, d.MRayon},
         TQuatre{a.NRayon, b.NRayon, c.NRayon, d.NRayon},
         TQuatreMasque{drapeau(a.ArretDispositif), drapeau(b.ArretDispositif), drapeau(c.ArretDispositif),
                       drapeau(d.ArretDispositif)},
         TQuatreMasque{drapeau(a.RayonBloque), drapeau(b.RayonBloque), drapeau(c.RayonBloque), drapeau(d.RayonBloque)}};
}

QUATRE_VOIES void RendQuatre(const TQuatreDispositif& q, bool lignes)
{
    for (int v = 0; v < 4; ++v)
    {
        TRayon& r = *q.r[static_cast<std::size_t>(v)];
        r.XRayon = q.x[v], r.YRayon = q.y[v], r.ZRayon = q.z[v];
        r.LRayon = q.l[v], r.MRayon = q.m[v], r.NRayon = q.n[v];
        r.ArretDispositif = q.arret[v] != 0;
        r.RayonBloque = (q.bloque[v] | (lignes ? q.arret[v] : 0)) != 0;
    }
}

// PasSpherePaire and PasPlanPaire lane by lane over four lanes, recording nothing.
[[gnu::always_inline]] QUATRE_VOIES inline bool PasSphereQuatre(TQuatreDispositif& q, const TRangDispositif& rang)
{
    const TQuatre rx = q.x, ry = q.y, rz = q.z - rang.centre;
    const TQuatre demiB = rx * q.l + ry * q.m + rz * q.n;
    const TQuatre c = rx * rx + ry * ry + rz * rz - rang.rayon * rang.rayon;
    const TQuatre discriminant = demiB * demiB - c;
    const double carreRapport = rang.rapport * rang.rapport;
    const TQuatre cosR2 = (1.0 - carreRapport) + (carreRapport * rang.inverse * rang.inverse) * discriminant;
    if (UneVoieQuatre((discriminant < 0.0) | (cosR2 < 0.0)))
        return false;
    const TQuatre racine = RacineQuatre(discriminant);
    const TQuatre t = -demiB - AvecSigneQuatre(racine, std::bit_cast<std::int64_t>(rang.rayon) & BitSigne);
    const TQuatre qx = rx + t * q.l, qy = ry + t * q.m, qz = rz + t * q.n;
    const TQuatre carre = qx * qx + qy * qy;
    q.arret |= carre > rang.carreDemiDiametre;
    const TQuatre cosR = RacineQuatre(cosR2);
    const TQuatre cosI = racine * std::abs(rang.inverse);
    const TQuatre k = (rang.rapport * cosI - cosR) * rang.inverse;
    q.l = rang.rapport * q.l + k * qx;
    q.m = rang.rapport * q.m + k * qy;
    q.n = rang.rapport * q.n + k * qz;
    q.x = qx, q.y = qy, q.z = qz + rang.centre;
    return true;
}

[[gnu::always_inline]] QUATRE_VOIES inline bool PasPlanQuatre(TQuatreDispositif& q, const TRangDispositif& rang)
{
    const TQuatre sinR2 = rang.rapport * rang.rapport * AbsQuatre(1.0 - q.n * q.n);
    if (UneVoieQuatre(~(q.n > 0.0) | (sinR2 > 1.0)))
        return false;
    const TQuatre t = (rang.sommet - q.z) / q.n;
    const TQuatre hx = q.x + t * q.l, hy = q.y + t * q.m;
    const TQuatreMasque dehors = hx * hx + hy * hy > rang.carreDemiDiametre;
    // A diaphragm names the row that stopped each ray outside it, as the one-ray kernel does.
    if (EstDiaphragmeAbsolu(rang.rayon))
    {
        for (int v = 0; v < 4; ++v)
        {
            if (dehors[v] != 0)
                q.r[static_cast<std::size_t>(v)]->DioptreArret = rang.i;
        }
    }
    else
    {
        q.arret |= dehors;
    }
    q.l = rang.rapport * q.l;
    q.m = rang.rapport * q.m;
    q.n = RacineQuatre(1.0 - sinR2);
    q.x = hx, q.y = hy, q.z = TQuatre{rang.sommet, rang.sommet, rang.sommet, rang.sommet};
    return true;
}

[[gnu::always_inline]] QUATRE_VOIES inline bool PasQuatre(TQuatreDispositif& q, const TRangDispositif& rang)
{
    return rang.sphere ? PasSphereQuatre(q, rang) : PasPlanQuatre(q, rang);
}

// Rows from `i` on of one set of four, as long as none would lose a ray; the row where they part.
QUATRE_VOIES int AvanceQuatre(TQuatreDispositif& q, int i, int lignes)
{
    while (i <= lignes && PasQuatre(q, RangDispositif(i)))
        ++i;
    return i;
}

// The rays r[0 .. 4 `nombre` - 1], `nombre` sets of four (one or two) side by side; the row where each ray parts
// goes to fin[k], the rows before it crossed.
QUATRE_VOIES void TraverseParQuatre(TRayon* const* r, int nombre, int* fin, int lignes)
{
    TQuatreDispositif a;
    OuvreQuatre(r, a);
    int finA = 1;
    int finB = 1;
    if (nombre == 2)
    {
        TQuatreDispositif b;
        OuvreQuatre(r + 4, b);
        int i = 1;
        bool suiteA = true, suiteB = true;
        for (; i <= lignes && suiteA && suiteB; ++i)
        {
            const TRangDispositif rang = RangDispositif(i);
            suiteA = PasQuatre(a, rang);
            suiteB = PasQuatre(b, rang);
        }
        // `i` is past the last row both tried; a set that stopped there parts at that row.
        finA = suiteA ? AvanceQuatre(a, i, lignes) : i - 1;
        finB = suiteB ? AvanceQuatre(b, i, lignes) : i - 1;
        RendQuatre(b, finB > 1);
    }
    else
    {
        finA = AvanceQuatre(a, 1, lignes);
    }
    RendQuatre(a, finA > 1);
    for (int k = 0; k < 4 * nombre; ++k)
        fin[k] = k < 4 ? finA : finB;
}

#endif

// Each row's square roots wait on the row before, so that one ray alone leaves the processor idle
// most of the time. Two rays in the lanes of one register share the instructions, and four such
// pairs, independent of each other, fill the time one pair's chain waits.
template <bool Enregistre>
void TraverseEnSemble(TRayon* rayons, const bool* entre, int nombre, int lignes)
{
    if (!Validite.DispositifValide)
        return;
    constexpr int plus = 8;
    std::array<TRayon*, plus> entrants{};
    std::array<int, plus> depuis{};
    depuis.fill(1);
    int n = 0;
    for (int k = 0; k < nombre && k < plus; ++k)
    {
        if (entre[k] && !rayons[k].RayonPerdu)
            entrants[static_cast<std::size_t>(n++)] = &rayons[k];
    }
    // Where the processor has them, sets of four lanes take the rays of which only the end is read, and pairs what
    // is left.
    int parQuatre = 0;
#if QUIVANE_QUATRE_VOIES
    if constexpr (!Enregistre)
    {
        if (n >= 4 && QuatreVoiesDisponibles())
        {
            parQuatre = 4 * (n / 4);
            TraverseParQuatre(entrants.data(), n / 4, depuis.data(), lignes);
        }
    }
#endif
    std::array<TPaireDispositif, plus / 2> paires;
    std::array<TPaireDispositif*, plus / 2> p{};
    std::array<int*, plus / 2> fin{};
    const int nombrePaires = (n - parQuatre) / 2;
    for (int k = 0; k < nombrePaires; ++k)
    {
        const auto j = static_cast<std::size_t>(k);
        const auto premier = static_cast<std::size_t>(parQuatre) + 2 * j;
        paires[j] = OuvrePaire(*entrants[premier], *entrants[premier + 1]);
        p[j] = &paires[j];
        fin[j] = &depuis[premier];
    }
    switch (nombrePaires)
    {
    case 4: AvancePaires<Enregistre, 4>(p, fin, 1, lignes); break;
    case 3: AvancePaires<Enregistre, 3>({p[0], p[1], p[2]}, {fin[0], fin[1], fin[2]}, 1, lignes); break;
    case 2: AvancePaires<Enregistre, 2>({p[0], p[1]}, {fin[0], fin[1]}, 1, lignes); break;
    case 1: AvancePaires<Enregistre, 1>({p[0]}, {fin[0]}, 1, lignes); break;
    default: break;
    }
    for (int k = 0; k < nombrePaires; ++k)
    {
        const auto j = static_cast<std::size_t>(k);
        const auto premier = static_cast<std::size_t>(parQuatre) + 2 * j;
        RendPaire(paires[j], depuis[premier] > 1);
        depuis[premier + 1] = depuis[premier];
    }
    for (int k = 0; k < n; ++k)
        TraverseDepuis<Enregistre>(*entrants[static_cast<std::size_t>(k)], depuis[static_cast<std::size_t>(k)], lignes);
    if constexpr (!Enregistre)
        return;
    // Each ray follows the ones before it, so its running maxima include theirs.
    for (int k = 1; k < nombre; ++k)
    {
        auto& maximal = rayons[k].CarreDistanceAxeMaximal;
        for (std::size_t i = 0; i < maximal.size(); ++i)
            maximal[i] = std::max(maximal[i], rayons[k - 1].CarreDistanceAxeMaximal[i]);
    }
}

} // namespace

void TraverseDispositifEnSemble(TRayon* rayons, const bool* entre, int nombre, int lignes)
{
    TraverseEnSemble<true>(rayons, entre, nombre, lignes);
}

void TraverseDispositifEnSembleSansReleves(TRayon* rayons, const bool* entre, int nombre, int lignes)
{
    TraverseEnSemble<false>(rayons, entre, nombre, lignes);
}

// ---- Meridional rim ray ----

void RefracteSphereBord(int i)
{
    TRayon& r = Rayon;
    if (!Validite.DispositifValide || r.RayonPerdu)
        return;
    TVecteur point{r.XRayon, 0.0, r.ZRayon};
    TVecteur d{r.LRayon, 0.0, r.NRayon};
    const double centre = Dispositif.CentreDioptre[i];
    const double rapport = Rapport(Dispositif.IndiceTrace[i], Dispositif.IndiceTrace[i + 1]);
    const TIssue issue = TraverseSphere(Rayon, point, d, Dispositif.RayonDioptre[i], centre, rapport, [&](TVecteur q) {
        r.HauteurBord[i] = q.x;
        r.DistanceImpact = Scalaire(q - TVecteur{r.XRelatif, 0.0, r.ZRelatif}, TVecteur{r.LRayon, 0.0, r.NRayon});
    });
    if (issue == TIssue::Manque)
    {
        Perd();
    }
    else if (issue == TIssue::ReflexionTotale)
    {
        r.RayonPerdu = true;
    }
    else
    {
        r.XRayon = point.x;
        r.ZRayon = point.z;
        r.LRayon = d.x;
        r.NRayon = d.z;
    }
}

void RefractePlanBord(int i)
{
    TRayon& r = Rayon;
    if (!Validite.DispositifValide || r.RayonPerdu)
        return;
    TVecteur d{r.LRayon, 0.0, r.NRayon};
    TVecteur h;
    if (!CoupePlan({r.XRayon, 0.0, r.ZRayon}, d, Dispositif.SommetDioptre[i], h))
    {
        Perd();
        return;
    }
    r.HauteurBord[i] = h.x;
    if (!RefracteAuPlan(d, Rapport(Dispositif.IndiceTrace[i], Dispositif.IndiceTrace[i + 1])))
    {
        r.RayonPerdu = true;
        return;
    }
    r.XRayon = h.x;
    r.ZRayon = h.z;
    r.LRayon = d.x;
    r.NRayon = d.z;
}

int NombreSurfacesDispositif()
{
    return std::clamp(Dispositif.NombreDioptres, 0, NombreMaxDioptres);
}
