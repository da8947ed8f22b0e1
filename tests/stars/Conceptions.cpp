// The designs the star views are tried on.
#include "Conceptions.h"

#include <cmath>

#include "optics/Diffraction.h"
#include "optics/FormulesSchmidt.h"
#include "optics/Initialisation.h"
#include "optics/PrepareSysteme.h"
#include "optics/Modele.h"
#include "optics/Validite.h"
#include "support/Formes.h"
#include "support/Verres.h"

namespace {

// The BK7 indices of the red, green and blue passes that Ligne writes for a glass medium;
// NewtonOculaire also derives its lens radius from the green one.
constexpr float BK7Rouge = 1.51432f;
constexpr float BK7Vert = 1.51872f;
constexpr float BK7Bleu = 1.52283f;

// Row i of the device; the medium behind it is BK7 or air.
void Ligne(int i, double rayon, double epaisseur, double diametre, bool verre)
{
    Dispositif.RayonDioptre[i] = rayon;
    Dispositif.EpaisseurDioptre[i] = epaisseur;
    Dispositif.DiametreDioptre[i] = diametre;
    // Media are indexed one past their surface: the medium behind surface i is i + 1, so row 1
    // fills medium 2.
    Dispositif.IndiceRouge[i + 1] = verre ? BK7Rouge : IndiceAir(LongueursOnde.LongueurOndeRouge);
    Dispositif.IndiceVert[i + 1] = verre ? BK7Vert : IndiceAir(LongueursOnde.LongueurOndeVerte);
    Dispositif.IndiceBleu[i + 1] = verre ? BK7Bleu : IndiceAir(LongueursOnde.LongueurOndeBleue);
    Dispositif.MatiereDioptre[i + 1] = verre ? "BK7" : "Air";
}

// What the central refresh sets before a view: the pupil, the instrument's own focal length (the paraboloid's),
// the solved system and the Airy radius.
void Termine()
{
    AppliqueIndices();
    VerifieValidite();
    // Indices and validity come first, then the focal length and pupil, and then PrepareSysteme;
    // the Airy radius is computed last.
    Instrument.FocaleObjectif = Instrument.FocalePrimaire;
    // For the 200 mm entrance this is 200 * 200 / 4 = 10000.
    Instrument.CarreRayonPupille = Instrument.DiametreEntree * Instrument.DiametreEntree / 4.0;
    PrepareSysteme();
    CalculeTacheDiffraction();
}

void Newton(bool plan)
{
    ConstruitFormeValide(TTypeInstrument::Newton);
    Instrument.DiametreSecondaire = plan ? 50.0f : 0.0f;
    Instrument.DistanceSecondaireFoyer = plan ? 150 : 0;
    // With the flat the mirrors are 1000 - 150 = 850 mm apart; without it they are the full 1000
    // mm apart.
    Instrument.DistanceEntreMiroirs = 1000 - Instrument.DistanceSecondaireFoyer;
    Instrument.DiametreObstruction = Instrument.DiametreSecondaire;
    // With the 50 mm flat this is 25 * 25 = 625; without it, 0.
    Instrument.RayonObstructionCarre = std::pow(Instrument.DiametreSecondaire / 2.0, 2);
}

} // namespace

void NewtonEtoiles(bool plan)
{
    Newton(plan);
    Termine();
}

void NewtonOculaire()
{
    Newton(true);
    Dispositif.NombreDioptres = 2;
    // A plane first face, then 3 mm of BK7 before the curved face.
    Ligne(1, RayonPlan, 3, 20, true);
    // f = R / (n - 1) = 25 mm.
    Ligne(2, -25.0 * (BK7Vert - 1.0), EpaisseurInfinie, 20, false);
    Termine();
}

void NewtonPetiteSphere()
{
    Newton(true);
    Dispositif.NombreDioptres = 1;
    Ligne(1, 2.0, 50, 4, false);
    Termine();
}

void SchmidtEtoiles()
{
    ConstruitFormeValide(TTypeInstrument::Schmidt);
    CalculeSchmidt();
    Termine();
}

void NewtonDiaphragme()
{
    Newton(true);
    Dispositif.NombreDioptres = 1;
    LigneDispositif(1, RayonDiaphragme, 40, 10, Air);
    Termine();
}

void LunetteDiaphragme()
{
    ConstruitFormeDerivee(TTypeInstrument::Lunette);
    Dispositif.NombreDioptres = 1;
    LigneDispositif(1, RayonDiaphragme, 40, 6, Air);
    // Finishes through RederiveForme rather than Termine.
    RederiveForme();
}

void NewtonDispositif(int nombre)
{
    Newton(true);
    Dispositif.NombreDioptres = nombre;
    for (int i = 1; i <= nombre; ++i)
    {
        // Odd rows are glass (R 2000, 2 mm) and even rows air (R 2100, 1 mm), so 4 rows give
        // glass, air, glass, air.
        const bool verre = i % 2 == 1;
        Ligne(i, verre ? 2000.0 : 2100.0, verre ? 2.0 : 1.0, 40, verre);
    }
    // Set after the loop, so the last row gets 60 whichever medium follows it.
    Dispositif.EpaisseurDioptre[nombre] = 60;
    Termine();
}

namespace {

void Plossl()
{
    // Red, green and blue indices, in the same order as the BK7 constants.
    constexpr TVerre SF4 = {"SF4", 1.7473f, 1.76167f, 1.77636f};
    Dispositif.NombreDioptres = 7;
    LigneDispositif(1, RayonDiaphragme, 15.2, 25, Air);
    LigneDispositif(2, 68.9, 2.4, 31.25, SF4);
    LigneDispositif(3, 29.275, 10.3, 31.25, BK7);
    LigneDispositif(4, -27.2, 2.2, 31.25, Air);
    LigneDispositif(5, 27.2, 10.3, 31.25, BK7);
    LigneDispositif(6, -29.275, 2.4, 31.25, SF4);
    LigneDispositif(7, -68.9, EpaisseurInfinie, 31.25, Air);
    Reglages.RayonChampAfocal = 30;
    // The indices are applied before RederiveForme runs.
    AppliqueIndices();
    RederiveForme();
}

} // namespace

void LunettePlossl()
{
    ConstruitFormeValide(TTypeInstrument::Lunette);
    Plossl();
}

void NewtonPlossl()
{
    ConstruitFormeValide(TTypeInstrument::Newton);
    Plossl();
}
