// An own check of what a field stop lets through.
#include "Diaphragme.h"

#include <cmath>
#include <utility>

#include "optics/Modele.h"
#include "optics/PrepareSysteme.h"
#include "optics/TraceRayon.h"
#include "stars/MecaniqueEtoiles.h"

namespace {

// The ray set up in `Rayon`, traced through the instrument alone: its distance from the axis in the stop's plane.
double HauteurAuDiaphragme()
{
    Rayon.DispositifActif = false;
    EffaceDrapeauxGrille();
    TraceRayon();
    Rayon.DispositifActif = true;
    const double t = (Dispositif.SommetDioptre[1] - Rayon.ZRayon) / Rayon.NRayon;
    return std::hypot(Rayon.XRayon + t * Rayon.LRayon, Rayon.YRayon + t * Rayon.MRayon);
}

} // namespace

bool PasseLeDiaphragme(double u, double x, double y)
{
    FixeAngleChamp(u);
    Rayon.XDepart = x;
    Rayon.YDepart = y;
    Rayon.EstRayonReference = false;
    EffaceDrapeauxGrille();
    TraceRayon();
    if (Rayon.RayonBloque || Rayon.RayonPerdu)
        return false;
    return HauteurAuDiaphragme() <= Dispositif.DiametreDioptre[1] / 2.0;
}

double PrincipalAuDiaphragme(double u)
{
    FixeAngleChamp(u);
    Rayon.XDepart = Rayon.YDepart = 0.0;
    Rayon.EstRayonReference = true;
    return HauteurAuDiaphragme();
}

double DiametreDiaphragme(double diametre)
{
    const double avant = std::exchange(Dispositif.DiametreDioptre[1], diametre);
    PrepareSysteme();
    return avant;
}
