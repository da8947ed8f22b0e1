// The values of the design that the views show, computed before any of them draws.
#include "optics/PrepareVues.h"

#include "optics/Arrondis.h"
#include "optics/ContexteVue.h"
#include "optics/DiametreDispositif.h"
#include "optics/Diffraction.h"
#include "optics/FormulesSchmidt.h"
#include "optics/Geometrie.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"
#include "optics/Teintes.h"
#include "optics/TraceLunette.h"
#include "optics/TraceLurieHoughton.h"
#include "optics/Validite.h"

#include <algorithm>
#include <cmath>

namespace {

bool PrimaireSchmidtConnu()
{
    return Instrument.DiametreEntree > 1 && Instrument.FocalePrimaire > 1;
}

bool SchmidtAvecDispositifFocal()
{
    return PrimaireSchmidtConnu() && Validite.DispositifValide && !Validite.SystemeAfocal;
}

// The whole system solved in the green line, so that the resulting focal length is the traced one.
void ResoutSchmidtEnVert()
{
    TraceEnVert();
    Rayon.RayonPerdu = false;
    Rayon.EstRayonReference = true;
    PrepareSysteme();
}

// The focal length of the Lurie-Houghton alone, from one ray one arc minute off axis to the focus the solver found.
// The solver's focus shift and device distance stay as the set-up left them; a lost ray or a ray along the image
// plane keeps the stored value.
void MesureFocaleLurieHoughton()
{
    Rayon.AngleChamp = 0.0002908882086657216;
    Rayon.SinusAngleChamp = std::sin(Rayon.AngleChamp);
    Rayon.CosinusAngleChamp = std::cos(Rayon.AngleChamp);
    Rayon.XDepart = 0;
    Rayon.YDepart = 0;
    EffaceDrapeauxRayon();
    TraceLurieHoughton();
    if (Rayon.RayonPerdu || Rayon.RayonBloque || Rayon.NRayon == 0)
        return;
    const double xImage =
        (Systeme.PositionFoyer + Systeme.DecalageFoyer - Rayon.ZRayon) * Rayon.LRayon / Rayon.NRayon + Rayon.XRayon;
    Instrument.FocaleEffective = std::abs(xImage / std::tan(Rayon.AngleChamp));
}

// A thickness as the sections draw it: the one given, or a share of a diameter where none is.
double DonneeOu(double donnee, double seuil, double remplacement)
{
    return donnee >= seuil ? donnee : remplacement;
}

// The thicknesses, the primary's diameter and the central hole the instrument's section draws: a thickness not
// given is drawn as a share of its element's diameter.
void CalculeDessinInstrument()
{
    TInstrument& I = Instrument;
    const double D = I.DiametreEntree;
    const double Ds = I.DiametreSecondaire;
    const double trou = DonneeOu(I.DiametreTrouCentral, 1e-6, D / 10);
    switch (I.TypeInstrument)
    {
    case TTypeInstrument::Aucun:
    case TTypeInstrument::Lunette: break;
    case TTypeInstrument::Newton:
        I.EpaisseurPrimaireDessin = DonneeOu(I.EpaisseurPrimaire, 1e-6, D / 10);
        if (I.DistanceSecondaireFoyer > 1e-6)
            I.EpaisseurSecondaireDessin = DonneeOu(I.EpaisseurSecondaire, 1e-6, Ds / 10);
        break;
    case TTypeInstrument::Cassegrain:
    case TTypeInstrument::RitcheyChretien:
    case TTypeInstrument::Gregory:
    case TTypeInstrument::Schwarzschild:
    case TTypeInstrument::DallKirkham:
    case TTypeInstrument::SchmidtCassegrain:
        // Without a plate of its own size, the primary is as wide as the entrance.
        if (I.TypeInstrument != TTypeInstrument::SchmidtCassegrain)
            I.DiametreMiroir = D;
        I.EpaisseurPrimaireDessin = DonneeOu(I.EpaisseurPrimaire, 1e-6, D / 10);
        I.EpaisseurSecondaireDessin = DonneeOu(I.EpaisseurSecondaire, 1e-6, Ds / 10);
        I.EpaisseurLameDessin = DonneeOu(I.EpaisseurLame, 1, D / 20);
        I.DiametreTrouCentralDessin = trou;
        break;
    case TTypeInstrument::KlevtsovCassegrain:
        I.EpaisseurPrimaireDessin = DonneeOu(I.EpaisseurPrimaire, 1e-6, D / 10);
        // A group of an odd number of rows ends on the secondary's silvered glass, which has no blank of its own.
        I.EpaisseurSecondaireDessin = std::clamp(Groupe.NombreDioptresGroupe, 0, NombreMaxDioptresGroupe) % 2 != 0
                                          ? 0
                                          : DonneeOu(I.EpaisseurSecondaire, 1e-6, Ds / 10);
        I.DiametreTrouCentralDessin = trou;
        break;
    case TTypeInstrument::HoughtonCassegrain:
        // The primary takes the wider of the entrance and the beam the corrector spreads on it.
        I.DiametreMiroir = I.DiametreUtileHoughton > D ? I.DiametreUtileHoughton : D;
        I.EpaisseurPrimaireDessin = DonneeOu(I.EpaisseurPrimaire, 1e-6, I.DiametreMiroir / 10);
        I.EpaisseurSecondaireDessin = DonneeOu(I.EpaisseurSecondaire, 1e-6, Ds / 10);
        break;
    case TTypeInstrument::LurieHoughton:
        I.EpaisseurPrimaireDessin = DonneeOu(I.EpaisseurPrimaire, 1e-6, I.DiametreMiroir / 10);
        I.EpaisseurSecondaireDessin = I.EpaisseurSecondaire;
        break;
    case TTypeInstrument::Maksutov:
    case TTypeInstrument::MaksutovNewton:
        I.EpaisseurPrimaireDessin = DonneeOu(I.EpaisseurPrimaire, 1e-6, I.DiametreMiroir / 10);
        I.EpaisseurSecondaireDessin = DonneeOu(I.EpaisseurSecondaire, 1e-6, Ds / 10);
        I.EpaisseurLameDessin = I.EpaisseurLame;
        break;
    case TTypeInstrument::MaksutovCassegrain:
        I.EpaisseurPrimaireDessin = DonneeOu(I.EpaisseurPrimaire, 1e-6, D / 10);
        I.EpaisseurLameDessin = DonneeOu(I.EpaisseurLame, 1e-6, D / 20);
        // Aluminised on the meniscus, the secondary is a shell a hundredth of the aperture thick, in whole
        // millimetres.
        I.EpaisseurSecondaireDessin = I.SecondaireSurMenisque ? static_cast<double>(Round(D / 100))
                                                              : DonneeOu(I.EpaisseurSecondaire, 1e-6, Ds / 10);
        break;
    case TTypeInstrument::Schmidt:
    case TTypeInstrument::SchmidtNewton:
        I.EpaisseurPrimaireDessin = EpaisseurBordPrimaireSchmidt();
        I.EpaisseurLameDessin = DonneeOu(I.EpaisseurLame, 1, D / 20);
        I.EpaisseurCentrePrimaireDessin =
            I.EpaisseurPrimaireDessin - FlecheSphere(I.RayonCourburePrimaire, I.DiametreMiroir);
        if (I.TypeInstrument == TTypeInstrument::SchmidtNewton && I.DistanceSecondaireFoyer > 1e-6)
            I.EpaisseurSecondaireDessin = DonneeOu(I.EpaisseurSecondaire, 1e-6, Ds / 10);
        break;
    }
}

} // namespace

bool SchmidtResoluAvecDispositif()
{
    return SchmidtAvecDispositifFocal() && !Systeme.CalculEchoue && !Systeme.CalculInterrompu;
}

void PrepareVues()
{
    CalculeDessinInstrument();
    VerifieInstrument();
    VerifieDispositif();
    // The refractor's usable aperture may find the objective closed, which the overall geometry must know.
    if (Instrument.TypeInstrument == TTypeInstrument::Lunette)
        CalculeOuvertureLunette();
    CalculeGeometrieInstrument();
    // The checks again, on the device as the geometry's solve placed it: the views show the verdict on the final
    // placement.
    VerifieInstrument();
    VerifieDispositif();
    CalculeTacheDiffraction();
    CalculeDiametreMaximalDispositif();
    Dispositif.TeinteDioptre = TeintesDispositif();
    switch (Instrument.TypeInstrument)
    {
    case TTypeInstrument::Schmidt:
    case TTypeInstrument::SchmidtNewton:
        CalculeCoefficientsLame();
        // A lens device behind a Schmidt is laid out for a flat image.
        if (Validite.DispositifPresent && Instrument.TypeInstrument == TTypeInstrument::Schmidt)
            Instrument.ChampCourbe = false;
        if (SchmidtAvecDispositifFocal())
        {
            ResoutSchmidtEnVert();
            // The Airy radius at the final image follows the resulting focal length.
            if (Instrument.TypeInstrument == TTypeInstrument::Schmidt)
                CalculeTacheDiffraction();
        }
        break;
    case TTypeInstrument::Maksutov:
    case TTypeInstrument::MaksutovNewton:
        // The field is curved only on a bare Maksutov camera: a device or a flat takes a flat image.
        if (Validite.DispositifPresent || Instrument.TypeInstrument == TTypeInstrument::MaksutovNewton)
            Instrument.ChampCourbe = false;
        break;
    case TTypeInstrument::LurieHoughton:
        if (Validite.InstrumentValide && !Systeme.CalculEchoue && !Systeme.CalculInterrompu)
            MesureFocaleLurieHoughton();
        break;
    case TTypeInstrument::Aucun:
    case TTypeInstrument::Lunette:
    case TTypeInstrument::Newton:
    case TTypeInstrument::Cassegrain:
    case TTypeInstrument::RitcheyChretien:
    case TTypeInstrument::Gregory:
    case TTypeInstrument::SchmidtCassegrain:
    case TTypeInstrument::MaksutovCassegrain:
    case TTypeInstrument::Schwarzschild:
    case TTypeInstrument::DallKirkham:
    case TTypeInstrument::KlevtsovCassegrain:
    case TTypeInstrument::HoughtonCassegrain: break;
    }
}
