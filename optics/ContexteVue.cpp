// The context of one view: the solver's and the tracer's working values put back when it ends.
#include "optics/ContexteVue.h"

#include "optics/Initialisation.h"

#include <algorithm>

namespace {

int ContextesOuverts = 0;

} // namespace

void IndicesTracesVerts()
{
    const int dernierMilieu = std::clamp(Dispositif.NombreDioptres, 1, NombreMaxDioptres) + 1;
    for (int k = 0; k <= dernierMilieu; ++k)
        Dispositif.IndiceTrace[static_cast<std::size_t>(k)] = Dispositif.IndiceVert[static_cast<std::size_t>(k)];
    Groupe.IndiceTraceGroupe = Groupe.IndiceVertGroupe;
}

void TraceEnVert()
{
    Systeme.NombreCouleurs = 1;
    IndicesTracesVerts();
}

void EffaceValeursTravail()
{
    // Nothing of a ray traced before, by a view or an earlier set-up, is read by this one's traces.
    Rayon = TRayon{};
    // Of the solved system, only what the design gives stays: the searches' starts, the reference ray's height and
    // the computation's marks; the device stands at the distance the design starts from.
    using S = TSysteme;
    RenouvelleSysteme<&S::DecalageFoyerInitial, &S::DistanceFoyerDioptreDepart, &S::DistanceAxeRayonFoyer,
                      &S::CalculEchoue, &S::CalculInterrompu>();
    Systeme.DistanceFoyerDioptre = Systeme.DistanceFoyerDioptreDepart;
    Dispositif.IndiceTrace.fill(0);
    Dispositif.SommetDioptre.fill(0);
    Dispositif.CentreDioptre.fill(0);
    Dispositif.CarreDemiDiametre.fill(0);
    Groupe.IndiceTraceGroupe.fill(0);
    Groupe.SommetGroupe.fill(0);
    Groupe.CentreGroupe.fill(0);
    Groupe.CarreDemiDiametreGroupe.fill(0);
    // No row stands before the lens group's first: only its placing writes here.
    Groupe.EpaisseurGroupe[0] = 0;
    Instrument.ImpactPrimaire.fill(0);
    Instrument.FocaleEffective = 0;
    Instrument.FocaleObjectif = 0;
    Instrument.OuvertureLunetteCalculee = false;
}

bool TContexteVue::ValeursTenues()
{
    return ContextesOuverts > 0;
}

TContexteVue::TContexteVue()
    : Exterieur_(ContextesOuverts++ == 0), Validite_(Validite), Systeme_(Systeme), Rayon_(Rayon),
      IndiceTrace_(Dispositif.IndiceTrace), SommetDioptre_(Dispositif.SommetDioptre),
      CentreDioptre_(Dispositif.CentreDioptre), CarreDemiDiametre_(Dispositif.CarreDemiDiametre),
      Instrument_(Instrument), Groupe_(Groupe)
{}

TContexteVue::~TContexteVue()
{
    --ContextesOuverts;
    if (!Exterieur_)
        return;
    Validite = Validite_;
    Systeme = Systeme_;
    Rayon = Rayon_;
    Dispositif.IndiceTrace = IndiceTrace_;
    Dispositif.SommetDioptre = SommetDioptre_;
    Dispositif.CentreDioptre = CentreDioptre_;
    Dispositif.CarreDemiDiametre = CarreDemiDiametre_;
    Instrument = Instrument_;
    Groupe = Groupe_;
}
