// The lens group's kernels (refractor, meniscus, Houghton corrector) and the Klevtsov group's, there and back. `i`
// is the surface's row (1-based). A row's kernel does nothing when the instrument is not valid or when the ray is
// already lost; sphere kernels are for radii below the plane threshold, plane kernels for the rest (planes and
// diaphragms).
#pragma once

// Lens group of the refractor, the meniscus and the Houghton corrector: direction LIncident..;
// indices IndiceTraceGroupe[i-1] into [i]; edge flag ArretGroupe on x alone.
void RefracteSphereGroupe(int i);
void RefractePlanGroupe(int i);
// Group rows 1..`nombre` in turn, as the two kernels above, from the pupil point (z = 0) along the
// field direction; the direction the ray leaves with also goes into LRayon... Records
// `CarreDistanceAxePrimaire` and `ZDepart` of the pupil point, and after each row
// `HauteurImpactGroupe` (x of the hit), `CoteImpactGroupe` (z of the hit in the pass's frame; a
// plane's vertex) and `RayonBloqueGroupe`. The rows from one that loses the ray on keep the last
// hit recorded.
void TraverseGroupeDepuisPupille(int nombre);
// Klevtsov group towards the secondary, and back from it in the pass's mirrored frame (z negated).
void RefracteSphereKlevtsovAller(int i);
void RefracteSphereKlevtsovRetour(int i);
void RefractePlanKlevtsovRetour(int i);
// Rows 1..N towards the secondary, or N..1 back from it, each by its kernel above, up to the first
// row that loses the ray. False when the ray is lost.
bool TraverseGroupeKlevtsovAller();
bool TraverseGroupeKlevtsovRetour();

// Rows of the lens group, kept within its table whatever the count holds.
int NombreSurfacesGroupe();
