// Pixel coordinates held within reach of the canvas.
#include "sections/Pixels.h"

#include "optics/Arrondis.h"

#include <algorithm>

int Entier(std::int64_t v)
{
    return static_cast<int>(std::clamp(v, -LimitePx, LimitePx));
}

int Arrondi(double v)
{
    return Entier(Round(v));
}

int Tronque(double v)
{
    return Entier(Trunc(v));
}
