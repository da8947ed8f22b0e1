// The drawing frame of the current view, as the sections' record keeps it (EtatCoupes.RepereDessin).
#pragma once

// Scale in pixels (printer dots) per millimetre, the x of the form's axial reference point and the y of the axis.
// A point at axial distance z and height h is drawn at AbscisseOrigine -+ Round(z s), OrdonneeAxe - Round(h s).
struct TRepereDessin
{
    float EchelleDessin = 1.0f;
    int AbscisseOrigine = 0;
    int OrdonneeAxe = 0;
};

// The frame of the section just fitted and the extent it was fitted to, kept for the mouse and the views after it.
void FixeRepere(float echelle, int origine, int axe, double longueur, double hauteur);
