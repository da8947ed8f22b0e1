// The drawing frame of the section just fitted.
#include "sections/Repere.h"

#include "sections/EtatCoupes.h"

void FixeRepere(float echelle, int origine, int axe, double longueur, double hauteur)
{
    EtatCoupes.RepereDessin = {echelle, origine, axe};
    EtatCoupes.LongueurSchema = longueur;
    EtatCoupes.HauteurSchema = hauteur;
}
