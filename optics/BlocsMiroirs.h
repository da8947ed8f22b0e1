// The blocks shared by the mirror passes: reflection at the primary from the pupil point with the flat's or
// secondary's shadow, the central hole, reflection at the secondary and the two-mirror forms' blocks in turn; the
// spherical primary behind a plate, meniscus or corrector, the squared axis distances measured from its hit, and the
// correctors in front of it.
#pragma once

#include "optics/Vecteur.h"

// Newton's pass and the first block of the two-mirror forms: reflection at the primary from the
// pupil point, then the flat's or secondary's shadow and edge tests. Frame: origin at the
// primary's vertex, z towards the sky; the reflected light leaves the hit towards +z.
void RefleteMiroirPrimaire();

// The entering ray falls into the central hole of the primary (real rays only).
void TesteEntreeTrou();

enum class TFormeSecondaire
{
    Convexe, // series normal, second crossing (Cassegrain family, Klevtsov, Maksutov-Cassegrain)
    Concave, // series normal, first crossing (Gregory, Schwarzschild)
    Spherique, // the sphere's own normal (Schmidt-Cassegrain, Houghton-Cassegrain)
};
// Reflection at the secondary of centre of curvature `centre` (z in the incoming frame). The ray
// leaves from its hit, in the exit frame (z negated). `impact` receives the hit in the secondary's
// frame (z' = centre - z). False when the secondary is missed or its hit does not settle: the ray
// is then blocked and lost.
bool RefleteSecondaire(double centre, TFormeSecondaire forme, bool chercheFleche, TVecteur& impact);
// The two-mirror forms' blocks in turn: RefleteMiroirPrimaire, TesteEntreeTrou, RefleteSecondaire
// with the search on the series, and the hole-edge test; the hole tests only on forms with a hole.
// False when the secondary loses the ray (no edge test then).
enum class TTrouPrimaire
{
    Aucun, // Schwarzschild: the focus lies between the mirrors
    Cassegrain, // TesteBordTrou
    // The Gregory's stricter test first, made whatever the hole: the squared distance at the hole's
    // plane against the hole's squared diameter, so that without a hole only a ray through the axis
    // passes; then TesteBordTrou.
    Gregory,
};
// The form and the hole are the calling form's own: known when the block is compiled, the sign of
// the series folds into its coefficients and the tests of the other forms drop out, which leaves
// fewer of the ray's values to be put aside on the stack.
template <TFormeSecondaire Forme, TTrouPrimaire Trou>
bool RefleteMiroirs(double centre, TVecteur& impact);

// z of the primary's plane in the exit frame of the Cassegrain forms.
double PlanDuTrou();
// The emerging ray at the plane of the primary's hole, when there is a hole (every ray).
void TesteBordTrou();
// Path of the emerging ray from the secondary's hit (secondary frame, centre `centre`) to that plane.
void MesureDistanceTrou(double centre, TVecteur impact);

// ---- Spherical primary behind a plate, meniscus or corrector ----
// `p`, `d`: the ray leaving the plate or group, in the frame centred on the mirror's centre of
// curvature with z towards the mirror. The hit goes into the ray's `ImpactPrimaire` (and the
// instrument's, for the sections and formulas) and the ray leaves in the mirror frame (origin at
// the vertex, z back towards the plate) from the hit. With `chercheFleche` the hit is moved onto
// the primary's sag series; the normal stays the sphere's. False when the mirror is missed or the
// hit does not settle: the ray is then blocked and lost.
bool RefleteMiroirSpherique(TVecteur p, TVecteur d, bool chercheFleche);

// Squared distance from the axis, at the plane z of the mirror frame, of the incoming ray followed
// back from the mirror hit, of the same ray through the pupil point, and of the reflected ray.
double CarreEntrantDepuisImpact(double z);
double CarreEntrantDepuisPupille(double z);
double CarreReflechi(double z);

// The reflected ray's line at z = -DegagementFoyer of the mirror frame falls into the central hole
// (Schmidt-Cassegrain and Houghton-Cassegrain, every ray, when there is a hole).
void TesteEntreeTrouReflechi();

// ---- Correctors in front of a spherical primary (meniscus, Houghton group) ----
// Crosses group rows 1..`nombre` from the pupil point along the field direction, entry frame z = 0
// at the start plane and z towards the mirror, recording each surface's hit with its z counted
// from the primary's vertex (`distanceMiroir` from the start plane) and the blocked state after it;
// then reflects the ray at the primary (RefleteMiroirSpherique). False when the ray is lost.
bool TraverseCorrecteurEtPrimaire(int nombre, double distanceMiroir, bool chercheFleche);
// The primary met outside DiametreMiroir / 2 (every ray): `RayonBloqueMiroir`.
void TesteBordMiroirCorrecteur();
