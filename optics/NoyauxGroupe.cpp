// The lens group's kernels and the Klevtsov group's.
#include "optics/NoyauxGroupe.h"

#include <algorithm>

#include "optics/Modele.h"
#include "optics/PasGroupe.h"
#include "optics/Rayon.h"
#include "optics/RayonCourant.h"
#include "optics/Refraction.h"
#include "optics/Sentinelles.h"

namespace {

// The Klevtsov group's way back from the secondary, met in the mirrored frame.
thread_local TConstantesGroupe ConstantesRetour{};

// One row on the ray's record, for the kernels of a single row.
template <class FPas>
void PasGroupeSeul(int i, FPas pas)
{
    TRayon& r = Rayon;
    if (!Validite.InstrumentValide || r.RayonPerdu)
        return;
    TVecteur point = PointRayon();
    TVecteur d = DirectionIncidente();
    bool arret = r.ArretGroupe;
    TSuiteSphere suite;
    const bool passe = pas(r, i, point, d, arret, suite);
    r.ArretGroupe = arret;
    if (passe)
        PoseRayonIncident(point, d);
}

} // namespace

void RefracteSphereGroupe(int i)
{
    PasGroupeSeul(i, PasSphereGroupe);
}

void RefractePlanGroupe(int i)
{
    PasGroupeSeul(i, PasPlanGroupe);
}

void TraverseGroupeDepuisPupille(int nombre)
{
    TRayon& r = Rayon;
    PartDeLaPupille(r);
    TVecteur point, d;
    TraverseGroupeEnRegistres(r, nombre, point, d, [](double z) { return z; });
    r.LRayon = d.x;
    r.MRayon = d.y;
    r.NRayon = d.z;
}

// ---- Klevtsov group ----

namespace {

// Klevtsov row i on the ray held in `point` and `d`, direction as LRayon..: false when the row loses
// the ray, `point` and `d` then left as they were before the row. On the way back from the
// secondary the frame is mirrored: the surface's centre, radius and vertex change sign. `arret` and
// `bloque` gather ArretDispositif and RayonBloque: the group's clear apertures count as the device's.
template <bool retour>
[[gnu::always_inline]] inline bool PasKlevtsov(TRayon& r, int i, bool sphere, TVecteur& point, TVecteur& d, bool& arret,
                                               bool& bloque, TSuiteSphere& suite)
{
    const double signe = retour ? -1.0 : 1.0;
    const float indice = retour ? Groupe.IndiceTraceGroupe[i] : Groupe.IndiceTraceGroupe[i - 1];
    const float indiceSuivant = retour ? Groupe.IndiceTraceGroupe[i - 1] : Groupe.IndiceTraceGroupe[i];
    const auto enregistre = [&](double x, double carre) {
        (retour ? r.HauteurGroupeRetour : r.HauteurGroupeAller)[i] = x;
        (retour ? r.CarreDistanceAxeGroupeRetour : r.CarreDistanceAxeGroupe)[i] = carre;
        arret |= carre > Groupe.CarreDemiDiametreGroupe[i];
        bloque |= arret;
    };
    if (sphere)
    {
        const double rayon = signe * Groupe.RayonGroupe[i];
        const TConstantesSphere& constantes = ConstantesSphere(
            (retour ? ConstantesRetour : ConstantesAller)[static_cast<std::size_t>(i)], indice, indiceSuivant, rayon);
        const TIssue issue =
            TraverseSphere(r, point, d, rayon, constantes.inverse, signe * Groupe.CentreGroupe[i], constantes.rapport,
                           &suite, [&](TVecteur q) { enregistre(q.x, q.x * q.x + q.y * q.y); });
        if (issue == TIssue::Refracte)
            return true;
        bloque |= issue == TIssue::Manque;
        r.RayonPerdu = true;
        return false;
    }
    // The ray's point is left on the refracted ray 100 mm beyond the plane.
    suite.valable = false;
    TVecteur h;
    if (!CoupePlan(point, d, signe * Groupe.SommetGroupe[i], h))
    {
        bloque = true;
        r.RayonPerdu = true;
        return false;
    }
    enregistre(h.x, h.x * h.x + h.y * h.y);
    if (!RefracteAuPlan(d, Rapport(indice, indiceSuivant)))
    {
        r.RayonPerdu = true;
        return false;
    }
    point = h + (100.0 / d.z) * d;
    return true;
}

// Rows `premiere`..`derniere` in turn, a sphere where `estSphere`(row), on the ray held in
// registers and stored once, where it stopped. False when the ray is lost.
template <bool retour, class FEstSphere>
bool TraverseKlevtsov(int premiere, int derniere, FEstSphere estSphere)
{
    TRayon& r = Rayon;
    if (!Validite.InstrumentValide || r.RayonPerdu)
        return !r.RayonPerdu;
    TVecteur point, d;
    LitRayonParChamp(r, point, d);
    bool arret = r.ArretDispositif;
    bool bloque = r.RayonBloque;
    const int pas = derniere < premiere ? -1 : 1;
    TSuiteSphere suite;
    bool passe = true;
    for (int i = premiere; passe && i != derniere + pas; i += pas)
        passe = PasKlevtsov<retour>(r, i, estSphere(i), point, d, arret, bloque, suite);
    r.ArretDispositif = arret;
    r.RayonBloque = bloque;
    EcritRayonPourMiroir(r, point, d);
    return passe;
}

constexpr auto Sphere = [](int) { return true; };
constexpr auto Plan = [](int) { return false; };
constexpr auto SphereDuGroupe = [](int i) { return Groupe.RayonGroupe[i] < SeuilRayonPlan; };

} // namespace

// The sphere's single-row kernels take their row inline, as the group's passes do; left to itself, the compiler
// gives them one shared copy, called, in a file this size.
[[gnu::flatten]] void RefracteSphereKlevtsovAller(int i)
{
    TraverseKlevtsov<false>(i, i, Sphere);
}
[[gnu::flatten]] void RefracteSphereKlevtsovRetour(int i)
{
    TraverseKlevtsov<true>(i, i, Sphere);
}
void RefractePlanKlevtsovRetour(int i)
{
    TraverseKlevtsov<true>(i, i, Plan);
}

bool TraverseGroupeKlevtsovAller()
{
    const int n = NombreSurfacesGroupe();
    return n < 1 || TraverseKlevtsov<false>(1, n, SphereDuGroupe);
}
bool TraverseGroupeKlevtsovRetour()
{
    const int n = NombreSurfacesGroupe();
    return n < 1 || TraverseKlevtsov<true>(n, 1, SphereDuGroupe);
}

int NombreSurfacesGroupe()
{
    return std::clamp(Groupe.NombreDioptresGroupe, 0, NombreMaxDioptresGroupe);
}
