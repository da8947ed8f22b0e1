// The designs the star views are tried on: a paraboloid Newton 200/1000, alone or with an eyepiece that makes it
// afocal, and the values the central refresh sets before a view runs.
#pragma once

// Newton D 200, F1 1000, paraboloid; with its 50 mm flat 150 mm before the focus when `plan`.
void NewtonEtoiles(bool plan);

// The same Newton with a plano-convex BK7 eyepiece of about 25 mm focal length: an afocal system of about x40.
void NewtonOculaire();

// The Newton with its flat and one small sphere (radius 2 mm, 4 mm wide) 50 mm before the image, which the rim rays
// of the illumination miss.
void NewtonPetiteSphere();

// The Schmidt camera of the test designs (D 200, mirror R 2001.9, F1 1000), its image on the sphere about the
// mirror's centre of curvature.
void SchmidtEtoiles();

// A Newton with a device of `nombre` surfaces (weak BK7 menisci in turn), complete in three colours.
void NewtonDispositif(int nombre);

// The Plössl of 25 mm that the eyepiece command puts in the lens device: its field stop of 25 mm first, then two
// achromats of SF4 and BK7 31.25 mm across, afocal, with the command's field of 30 degrees. On the refractor of the
// test designs (100 mm, F 981.5, a cemented doublet) or on the Newton 200/1000 with its flat.
void LunettePlossl();
void NewtonPlossl();

// The Newton with its flat and, for a lens device, a field stop of 10 mm alone 40 mm before the image, where the beam
// is 8 mm wide: the stars near its edge lose part of their light.
void NewtonDiaphragme();

// The refractor of the test designs with a field stop of 6 mm alone 40 mm before its image: past the stop's edge, the
// rim rays of its illumination estimate still partly pass where the star's chief ray no longer does.
void LunetteDiaphragme();
