// Pixel (printer dot) coordinates of the sections: lengths rounded or truncated to an int the canvas can take.
#pragma once

#include <cstdint>

// Coordinates are held within this many pixels (dots) of the origin, so that a point far off the band, or a value
// that is not a number, still makes an int the canvas can take and integer arithmetic on it stays exact.
inline constexpr std::int64_t LimitePx = 10000000;

int Entier(std::int64_t v);
// A length in pixels, rounded half to even, or with its fraction dropped.
int Arrondi(double v);
int Tronque(double v);
