// The lens device's kernels: refraction row by row of one ray or of up to eight side by side, and of the meridional
// rim ray. `i` is the surface's row (1-based). A row's kernel does nothing when the device is not valid or when the
// ray is already lost; sphere kernels are for radii below the plane threshold, plane kernels for the rest (planes
// and diaphragms).
#pragma once

struct TRayon;

// Lens device: direction LRayon..; indices IndiceTrace[i] into [i+1]; records HauteurImpact,
// CarreDistanceAxe and CarreDistanceAxeMaximal; edge flag ArretDispositif.
void RefracteSphereDispositif(int i);
void RefractePlanDispositif(int i);
// Device rows 1..`nombre` in turn, as the two kernels above, up to the first row that loses the ray.
void TraverseDispositif(int nombre);
// The same rows for `nombre` rays (at most eight) side by side, ray k entering when `entre`[k]; each
// ray's running maxima then include those of the rays before it, as if traced one after the other.
void TraverseDispositifEnSemble(TRayon* rayons, const bool* entre, int nombre, int lignes);
// The same for rays of which only the end is read: each ray's point, direction, RayonBloque, RayonPerdu,
// ArretDispositif and DioptreArret are as TraverseDispositifEnSemble leaves them. The rows' records and the running
// maxima are not kept, nor are the last sphere's point and hit and VignettageDispositif: nothing should read them.
void TraverseDispositifEnSembleSansReleves(TRayon* rayons, const bool* entre, int nombre, int lignes);
// Meridional rim ray through the lens device (y and M left out): records HauteurBord.
void RefracteSphereBord(int i);
void RefractePlanBord(int i);

// Rows of the device, kept within its table whatever the count holds.
int NombreSurfacesDispositif();
