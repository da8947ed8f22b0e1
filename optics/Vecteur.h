// The tracer's vectors: a ray's point (mm) and direction (a unit vector), with the few operations the kernels use.
#pragma once

#include <cmath>

struct TVecteur
{
    double x, y, z;
};
inline TVecteur operator+(TVecteur a, TVecteur b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline TVecteur operator-(TVecteur a, TVecteur b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline TVecteur operator*(double k, TVecteur a)
{
    return {k * a.x, k * a.y, k * a.z};
}
inline double Scalaire(TVecteur a, TVecteur b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline double Norme(TVecteur a)
{
    return std::sqrt(Scalaire(a, a));
}
