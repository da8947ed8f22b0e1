// What a design file holds of a length: under a million millimetres either way, as its line writes it. The focus
// searches hold the device's solved position to it, since a save writes the position they find and a file the
// reader refuses is a design lost.
#pragma once

#include <cmath>

// The reader refuses a length at or past this size that is no sentinel.
inline constexpr double LongueurMaximaleFichier = 1e6;

// The solved position's line keeps three decimals at the sizes near the bound (more only where they matter below a
// few thousand millimetres): from here on it is written 1000000, which the reader refuses.
inline constexpr double PositionArrondieALaBorne = 999999.9995;

// Whether a position of the device a search found is written as a line its file reads back.
inline bool PositionTenueParFichier(double distance)
{
    return std::abs(distance) < PositionArrondieALaBorne;
}
