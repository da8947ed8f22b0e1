// The context of one view: the solver's and the tracer's working values put back when it ends.
#include "optics/ContexteVue.h"

namespace {

int ContextesOuverts = 0;

} // namespace

TContexteVue::TContexteVue()
    : Exterieur_(ContextesOuverts++ == 0), Systeme_(Systeme), Rayon_(Rayon), IndiceTrace_(Dispositif.IndiceTrace),
      SommetDioptre_(Dispositif.SommetDioptre), CentreDioptre_(Dispositif.CentreDioptre),
      CarreDemiDiametre_(Dispositif.CarreDemiDiametre), IndiceTraceGroupe_(Groupe.IndiceTraceGroupe),
      SommetGroupe_(Groupe.SommetGroupe), CentreGroupe_(Groupe.CentreGroupe),
      CarreDemiDiametreGroupe_(Groupe.CarreDemiDiametreGroupe), ImpactPrimaire_(Instrument.ImpactPrimaire),
      FocaleEffective_(Instrument.FocaleEffective)
{}

TContexteVue::~TContexteVue()
{
    --ContextesOuverts;
    if (!Exterieur_)
        return;
    Systeme = Systeme_;
    Rayon = Rayon_;
    Dispositif.IndiceTrace = IndiceTrace_;
    Dispositif.SommetDioptre = SommetDioptre_;
    Dispositif.CentreDioptre = CentreDioptre_;
    Dispositif.CarreDemiDiametre = CarreDemiDiametre_;
    Groupe.IndiceTraceGroupe = IndiceTraceGroupe_;
    Groupe.SommetGroupe = SommetGroupe_;
    Groupe.CentreGroupe = CentreGroupe_;
    Groupe.CarreDemiDiametreGroupe = CarreDemiDiametreGroupe_;
    Instrument.ImpactPrimaire = ImpactPrimaire_;
    Instrument.FocaleEffective = FocaleEffective_;
}
