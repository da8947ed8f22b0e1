// The context of one view: the solver's and the tracer's working values put back when it ends.
#include "optics/ContexteVue.h"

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

bool TContexteVue::Ouvert()
{
    return ContextesOuverts > 0;
}

TContexteVue::TContexteVue()
    : Exterieur_(ContextesOuverts++ == 0), Validite_(Validite), Systeme_(Systeme), Rayon_(Rayon),
      IndiceTrace_(Dispositif.IndiceTrace), SommetDioptre_(Dispositif.SommetDioptre),
      CentreDioptre_(Dispositif.CentreDioptre), CarreDemiDiametre_(Dispositif.CarreDemiDiametre),
      IndiceTraceGroupe_(Groupe.IndiceTraceGroupe), SommetGroupe_(Groupe.SommetGroupe),
      CentreGroupe_(Groupe.CentreGroupe), CarreDemiDiametreGroupe_(Groupe.CarreDemiDiametreGroupe),
      ImpactPrimaire_(Instrument.ImpactPrimaire), FocaleEffective_(Instrument.FocaleEffective)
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
    Groupe.IndiceTraceGroupe = IndiceTraceGroupe_;
    Groupe.SommetGroupe = SommetGroupe_;
    Groupe.CentreGroupe = CentreGroupe_;
    Groupe.CarreDemiDiametreGroupe = CarreDemiDiametreGroupe_;
    Instrument.ImpactPrimaire = ImpactPrimaire_;
    Instrument.FocaleEffective = FocaleEffective_;
}
