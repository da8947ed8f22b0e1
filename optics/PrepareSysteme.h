// The focus and system solver: the instrument's own focus, the placing of the lens device, and the
// bounded one-dimensional step searches that find the image plane or the afocal position.
#pragma once

#include <cmath>
#include <optional>

#include "optics/GardeCalcul.h"

// Traces the reference ray set by the caller through the instrument alone (never the device) and
// sets the focus fields of the form: `PositionFoyer`, `FocaleEffective`...
void CalculeFoyer();

// The lens group's length, from its first vertex to its last: every thickness but the last row's, which runs on to
// the focus or the primary.
double LongueurGroupe();

// Solves the whole system before a view: does nothing while `CalculInterrompu` is set; reports
// through `CalculEchoue` and `CalculInterrompu`, never by a message.
void PrepareSysteme();

// The meniscus faces as the Maksutov passes read them (group rows 1 and 2), from the instrument's values.
void PlaceMenisque();

// The meniscus of the Maksutov forms placed from the instrument's values as the set-up left them; nothing for the
// other forms.
void PlaceMenisqueDeLaForme();

// A new start of the afocal search, which is also the device's distance until a solve places it.
void FixeDistanceFoyerDioptre(double distance);

// Device geometry for the tracer, from the last row back (`SommetDioptre`[N] from the image
// plane) or from the first row on (`SommetDioptre`[1] already set).
void PlaceDispositifDepuisFin();
void PlaceDispositifDepuisDebut();

// Clears the flags the tracer only ever sets, as a caller does before each ray.
void EffaceDrapeauxRayon();

// Every search gives up after this many traces; inside a set-up, sooner when the set-up's budget is spent.
inline constexpr long LimiteTracesRecherche = 100000;

// One search's constants. A step moves the variable by 1/h mm (times the direction +1 or -1).
struct TReglageRecherche
{
    double PasInitial; // h of the first step
    double Facteur; // h is multiplied by it at each reversal
    double PasDivergence; // beyond this h the search has diverged
    double Tolerance; // converged when abs(residual) is at or below it
    bool RelanceSiPerdu; // a lost ray counts as a divergence (else it ends the search)
};

// What one trace of the search gave.
struct TEssaiRecherche
{
    double Residu;
    bool RayonPerdu;
};

enum class TIssueRecherche
{
    Convergee,
    RayonPerdu, // the search ends where it stands
    Arretee, // the user stopped it when asked for a new start
    Echouee // trace limit reached, or a residual that is not a number
};

namespace recherche {
inline int Signe(double x)
{
    return (x > 0) - (x < 0);
}
}

// The shared step rule: the variable starts exactly on `depart`, moves by a constant step while the
// residual improves, and when the residual moves away from zero on the same side the direction turns
// and the step is divided by the factor. `essai`(valeur) traces once; `relance`(depart) is asked for
// a new start after a divergence and returns false to stop.
template <class FEssai, class FRelance>
TIssueRecherche RecherchePasAPas(double& valeur, double depart, const TReglageRecherche& reglage, FEssai essai,
                                 FRelance relance)
{
    double pas = reglage.PasInitial;
    int sens = 1;
    double residuPrecedent = 0.0;
    valeur = depart;
    for (long traces = 1;; ++traces)
    {
        if (!DepenseTraces(1))
        {
            return TIssueRecherche::Echouee;
        }
        const TEssaiRecherche resultat = essai(valeur);
        const bool perdu = resultat.RayonPerdu;
        if (!perdu)
        {
            if (!std::isfinite(resultat.Residu))
            {
                return TIssueRecherche::Echouee;
            }
            if (std::abs(resultat.Residu) <= reglage.Tolerance)
            {
                return TIssueRecherche::Convergee;
            }
            if (recherche::Signe(resultat.Residu - residuPrecedent) == recherche::Signe(residuPrecedent))
            {
                sens = -sens;
                pas *= reglage.Facteur;
            }
            residuPrecedent = resultat.Residu;
        }
        else if (!reglage.RelanceSiPerdu)
        {
            return TIssueRecherche::RayonPerdu;
        }
        if (traces >= LimiteTracesRecherche)
        {
            return TIssueRecherche::Echouee;
        }
        if (perdu || pas > reglage.PasDivergence)
        {
            if (!relance(depart))
            {
                return TIssueRecherche::Arretee;
            }
            // The search starts again as a new one from the new start: a later solve of the same design, which
            // starts there, finds exactly what this one finds.
            pas = reglage.PasInitial;
            sens = 1;
            residuPrecedent = 0.0;
            valeur = depart;
        }
        else
        {
            valeur += sens / pas;
        }
    }
}

// ---- A solved position judged by its search ----

// Where a focus search ends depends, within its tolerance, on the design's last decimals: a design read back may end
// its search elsewhere than the one saved, and what its position must meet is the search's own tolerance on the ray.
struct TResiduPosition
{
    // What the search drives to zero: the ray's height on the image plane, or its slope out of an afocal system; 0
    // when the ray is lost.
    double Residu;
    double Tolerance; // the search's: it converges at or below it
    bool RayonPerdu;
    bool Terminee; // a search reaching this position ends there: converged, or its ray lost where that ends it
};

// The reference ray traced as the search traces it, with the lens device where a solved design's file holds it:
// `distance` from the instrument's focus to the device's first vertex, which for a focal system includes the focus
// offset `miseAuPoint` the search added after converging, and which is taken off. None where the design is not solved
// or where no search placed the device (the instrument alone, whose file keeps the design's own distance). The
// device, the image plane and the ray are left where this trace put them.
std::optional<TResiduPosition> ResiduPositionEnregistree(double distance, double miseAuPoint);
