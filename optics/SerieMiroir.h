// The mirror sag series: its coefficients from a mirror's radius and conic constants, the sag and the normal's slope
// factor at a height, and the tolerances of a search for a ray's hit on it.
#pragma once

#include <cmath>

#include "optics/Sentinelles.h"

// z(h) = h^2/2R + (1+K) h^4/8R^3 + (1+K2) h^6/16R^5 at h^2 = `h2`; K2 = -1 drops the last term.
// The series' coefficients are worked out once per mirror and kept from ray to ray while the design
// values they come from stay the same bits.
struct TMiroir
{
    double R;
    double Fleche2, Fleche4, Fleche6; // 1/2R, (1+K)/8R^3, (1+K2)/16R^5
    double Normale0, Normale2, Normale4; // 1/R, (1+K)/2R^3, 3(1+K2)/8R^5
    double Conique; // K as the series takes it: the conic it expands, where a search for the hit starts
    // Whether the series' sixth-order term is far from its conic's ((1+K2) against (1+K)^2): a search
    // started on the conic then starts well outside the tolerance.
    bool QuitteConique;
};
// The series of a mirror of radius `r` and conic constants `k`, `k2`, given 1/R^3 and 1/R^5. Defined with the mirror
// blocks that use it (BlocsMiroirs.cpp).
TMiroir FormeMiroir(double r, double inverseR3, double inverseR5, double k, double k2);

// Both series are summed as two halves worked out side by side, h^2 c2 + h^4 (c4 + h^2 c6), which
// leaves fewer operations waiting on one another than the nested form. Inline: the mirror blocks
// take them on every ray.
inline double FlecheMiroir(const TMiroir& m, double h2)
{
    return h2 * m.Fleche2 + (h2 * h2) * (m.Fleche4 + h2 * m.Fleche6);
}

// 1 / a, a such that the normal at height h is along (-x, -y, a) and crosses the axis at z(h) + a.
inline double InverseFacteurNormale(const TMiroir& m, double h2)
{
    return (m.Normale0 + h2 * m.Normale2) + (h2 * h2) * m.Normale4;
}

// Whether a conic constant makes the mirror aspheric enough to search its hit on the sag series:
// above 1e-6 in size, and not the mark of a constant still to be computed.
inline bool EstAspherique(double conique)
{
    const double taille = std::abs(conique);
    return taille > 1e-6 && taille < SeuilCoefficientACalculer;
}

// Most steps of a search for the hit on an aspheric mirror; a ray still unsettled is lost.
inline constexpr int PasMaximauxFleche = 1000;
inline constexpr double ToleranceFleche = 1e-8; // mm
// A gap this many times the mirror's radius is rounding: sixteen units in the last place of the
// coordinates, about the radius in size, that it is worked out from.
inline constexpr double ToleranceArrondi = 0x1p-48;
