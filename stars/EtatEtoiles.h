// The star views' one record of program-wide state, and its reset to a new run's values. The records of the star
// views' drawings, of the single star and of the page's images are here, before the shared mechanics that read them.
#pragma once

#include <array>

#include "platform/Canevas.h"
#include "stars/Champ.h"
#include "stars/Fils.h"
#include "stars/GrapheChamp.h"
#include "stars/SourisDessin.h"

// The state the star views write and share with their printed twins.
struct TEtoiles
{
    float EchelleDessin = 0; // pixels (dots) per 10 µm of image, or per arc minute of apparent field when afocal
    int AbscisseOrigine = 0; // where the chief image is drawn
    int OrdonneeAxe = 0;
    int GraduationEtoile = 10; // the scale division in zoom units: 10, 5 or 1
    double PasPupille = 0; // mm between neighbouring rays of the pupil grid
    TColor CouleurPassage = clWhite;
    double AngleVise = 0; // exit angle the afocal aiming looks for, radians
    std::array<double, 3> PointImagePrincipal{}; // chief ray on the curved field, z from the sphere's centre
    int SigneImage = -1; // multiplies every meridional offset of the star image
    double DemiCordePupille = 0;
    double XImage = 0; // the current ray's image coordinates, mm
    double YImage = 0;
    double SommeHauteursImage = 0; // meridional coordinates of the plotted rays, summed
    // A focal star whose chief ray meets a stop of the lens device outside its opening lies past the field stop: its
    // image is empty and its luminosity 0, whatever edge rays might slip by.
    bool PrincipalArrete = false;
};

// What outlives a drawing of the single-star view besides the settings.
struct TEtatEtoileUnique
{
    double DistanceAxeEtoileValide = 0; // the last distance known to work
    bool MessageRayonPrincipalAffiche = false; // the lost-chief-ray message was shown by the last failing drawing
};

// The drawing image under the sheet and the distance box's own image, installed by the main window.
struct TImagesEtoiles
{
    ICanevas* Dessin = nullptr;
    ICanevas* BoiteDistance = nullptr;
};

struct TEtatEtoiles
{
    TEtatEtoileUnique EtatEtoileUnique;
    TChoixSouris ChoixSouris;
    std::array<TResultatChamp, NombrePositionsChamp> ResultatsChamp{};
    // The chief ray of position j was lost.
    std::array<bool, NombrePositionsChamp> EchecRayonPrincipal{};
    // Record 0 is the header: first double 1.0 while a curve is memorised, second double 1.0 when it was computed
    // for an afocal system. Records 1..21 hold positions 0..20 (position, sizes green and three colours,
    // luminosity).
    std::array<TResultatChamp, NombrePositionsChamp + 1> CourbeMemorisee{};
    TRayonsEmergentsChamp RayonsEmergentsChamp{};
    TGrapheChamp GrapheChamp;
    TEtoiles Etoiles;
    // "Afficher la courbe mémorisée" is checked: the graphs draw the memorised curve.
    bool CourbeMemoriseeAffichee = false;
    TImagesEtoiles ImagesEtoiles;
    // Threads a dense walk of the pupil grid is traced on, the calling one included; 1 keeps it on the calling
    // thread. The processors the process may run on, eight at most.
    int FilsEtoiles = ProcesseursPermis(8);
};
inline TEtatEtoiles EtatEtoiles;

// Every member back to the value a new run starts with.
inline void ReinitialiseEtatEtoiles()
{
    EtatEtoiles = TEtatEtoiles{};
}
