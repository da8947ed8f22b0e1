// An own check of what the field stop of a lens device (its row 1, in air behind the instrument) lets through: a ray
// traced through the instrument alone, then on in a straight line to the stop's plane.
#pragma once

// Whether the real ray from pupil point (x, y) at field angle u (the working indices as they are) reaches the image:
// the instrument and the device's other edges let it through, and it crosses the stop's plane within the stop.
bool PasseLeDiaphragme(double u, double x, double y);

// The chief ray's distance from the axis in the stop's plane.
double PrincipalAuDiaphragme(double u);

// The stop given this diameter, in the same plane, and the system solved again; gives the diameter it had.
double DiametreDiaphragme(double diametre);
