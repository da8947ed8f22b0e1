// The tracer's entry: the one switch that picks the form's pass, then the lens device.
#include "optics/TraceRayon.h"

#include "optics/BlocsMiroirs.h"
#include "optics/Modele.h"
#include "optics/NoyauxDispositif.h"
#include "optics/Rayon.h"
#include "optics/RegistresVectoriels.h"
#include "optics/TraceCassegrain.h"
#include "optics/TraceGregory.h"
#include "optics/TraceHoughtonCassegrain.h"
#include "optics/TraceKlevtsov.h"
#include "optics/TraceLunette.h"
#include "optics/TraceLurieHoughton.h"
#include "optics/TraceMaksutov.h"
#include "optics/TraceMaksutovCassegrain.h"
#include "optics/TraceSchmidt.h"
#include "optics/TraceSchmidtCassegrain.h"
#include "optics/TraceSchwarzschild.h"

namespace {

// Picks the current form's pass from Instrument.TypeInstrument. Forms that share a pass share a
// case: Cassegrain, Ritchey-Chretien and Dall-Kirkham all go through TraceCassegrain. Aucun traces
// nothing.
void TraceInstrument()
{
    switch (Instrument.TypeInstrument)
    {
    case TTypeInstrument::Newton: RefleteMiroirPrimaire(); break;
    case TTypeInstrument::Cassegrain:
    case TTypeInstrument::RitcheyChretien:
    case TTypeInstrument::DallKirkham: TraceCassegrain(); break;
    case TTypeInstrument::Gregory: TraceGregory(); break;
    case TTypeInstrument::Schmidt:
    case TTypeInstrument::SchmidtNewton: TraceSchmidt(); break;
    case TTypeInstrument::SchmidtCassegrain:
        // A Schmidt-Cassegrain with no secondary, and not designed as one, is traced as a plain
        // Schmidt.
        if (Validite.SansSecondaire && !Systeme.ConceptionSchmidtCassegrain)
        {
            TraceSchmidt();
        }
        else
        {
            TraceSchmidtCassegrain();
        }
        break;
    case TTypeInstrument::Maksutov:
    case TTypeInstrument::MaksutovNewton: TraceMaksutov(); break;
    case TTypeInstrument::MaksutovCassegrain: TraceMaksutovCassegrain(); break;
    case TTypeInstrument::Lunette: TraceLunette(); break;
    case TTypeInstrument::Schwarzschild: TraceSchwarzschild(); break;
    case TTypeInstrument::KlevtsovCassegrain: TraceKlevtsov(); break;
    case TTypeInstrument::LurieHoughton: TraceLurieHoughton(); break;
    case TTypeInstrument::HoughtonCassegrain: TraceHoughtonCassegrain(); break;
    case TTypeInstrument::Aucun: break;
    }
}

} // namespace

bool TraceRayonInstrument()
{
    // Every trace, one ray or a group, starts here: the window may have drawn since the last one.
    LibereRegistresVectoriels();
    TRayon& r = Rayon;
    // Cleared before the pass, so that a loss seen below is this ray's and not one left by the
    // trace before.
    r.RayonPerdu = false;
    TraceInstrument();
    // Reset after the pass whatever its outcome, so ArreteDansDispositif reads false until the
    // device's rows name a row.
    r.DioptreArret = AucunDioptreArret;
    if (r.RayonPerdu)
        return false;
    // An invalid device, or one switched off for this ray, is not entered.
    if (!Validite.DispositifValide || !r.DispositifActif)
        return false;
    // A real ray outside the secondary or flat stays out of the device, but the reference ray goes
    // on: HorsSecondaire true with EstRayonReference true still gives true.
    return !r.HorsSecondaire || r.EstRayonReference;
}

void TraceRayon()
{
    if (TraceRayonInstrument())
        TraverseDispositif(NombreSurfacesDispositif());
}

void TraverseDispositifGroupe(int nombre, const std::array<bool, RayonsEnSemble>& entre)
{
    // Ray k of RayonsGroupe[0 .. nombre-1] crosses the device's rows only when entre[k], and the
    // rays run side by side.
    TraverseDispositifEnSemble(RayonsGroupe.data(), entre.data(), nombre, NombreSurfacesDispositif());
}

void TraverseDispositifGroupeVus(int nombre, const std::array<bool, RayonsEnSemble>& entre)
{
    // The same crossing, but the rows record nothing; only each ray's end is left for its reader.
    TraverseDispositifEnSembleSansReleves(RayonsGroupe.data(), entre.data(), nombre, NombreSurfacesDispositif());
}
