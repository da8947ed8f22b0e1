// The controls of the instrument's blocks: their owners and the page's fresh start at each full drawing.
#include "sheet/ControlesBlocs.h"

#include "optics/Modele.h"
#include "sheet/BlocSchmidt.h"
#include "sheet/EtatFiche.h"

#include <array>

namespace {

using F = TTypeInstrument;
using C = TControleBloc;

// The order of the enumeration: the member of the page's records that each one is.
constexpr std::array<TControle TControlesFiche::*, 12> Membres = {
    &TControlesFiche::ComboBox,          &TControlesFiche::CheckBox1,      &TControlesFiche::BoutonLame,
    &TControlesFiche::BoutonChampCourbe, &TControlesFiche::CaseArl,        &TControlesFiche::CaseZf,
    &TControlesFiche::EpaisseurOff,      &TControlesFiche::TableauSchmidt, &TControlesFiche::TableauKlevtsov,
    &TControlesFiche::LigneMiroir,       &TControlesFiche::LigneSchmidt,   &TControlesFiche::LigneMiroirActive};

// These three forms own the profile button and the coefficient's box.
bool PlaqueDeSchmidt(F forme)
{
    return forme == F::Schmidt || forme == F::SchmidtNewton || forme == F::SchmidtCassegrain;
}

// The Maksutov forms share the plate table and its highlight with the Schmidt forms.
bool TableDeLame(F forme)
{
    return PlaqueDeSchmidt(forme) || forme == F::Maksutov || forme == F::MaksutovNewton ||
           forme == F::MaksutovCassegrain;
}

bool GroupeDeLentilles(F forme)
{
    return forme == F::Lunette || forme == F::KlevtsovCassegrain || forme == F::LurieHoughton ||
           forme == F::HoughtonCassegrain;
}

} // namespace

// The enumeration's value indexes Membres, so their orders must match: CaseArl, value 4, reaches
// the CaseArl member.
TControle& ControleBloc(TControleBloc controle)
{
    return EtatFiche.Controles.*Membres[static_cast<std::size_t>(controle)];
}

bool FormePossede(TTypeInstrument forme, TControleBloc controle)
{
    switch (controle)
    {
    case C::ComboBox: return forme == F::Aucun;
    case C::CheckBox1: return forme == F::MaksutovCassegrain;
    case C::BoutonLame:
    case C::CaseArl: return PlaqueDeSchmidt(forme);
    case C::BoutonChampCourbe: return forme == F::Schmidt || forme == F::Maksutov;
    case C::CaseZf: return forme == F::Lunette;
    case C::EpaisseurOff:
    case C::LigneMiroir:
    case C::LigneMiroirActive: return forme == F::KlevtsovCassegrain;
    case C::TableauSchmidt:
    case C::LigneSchmidt: return TableDeLame(forme);
    case C::TableauKlevtsov: return GroupeDeLentilles(forme);
    }
    // Reached only for a value outside the enumeration; such a control belongs to no form.
    return false;
}

bool ControleActif(TControleBloc controle)
{
    return FormePossede(Instrument.TypeInstrument, controle) && ControleBloc(controle).Visible;
}

void RetientControlesNeufs()
{
    EtatFiche.ControlesNeufs = EtatFiche.Controles;
}

// Everything is copied back, including the wavelength list, the grid, the drawing and the pressed
// images, which RetireControlesBlocs leaves alone.
void RemetPageNeuve()
{
    EtatFiche.Controles = EtatFiche.ControlesNeufs;
}

void RetireControlesBlocs()
{
    // The highlights are the editors': the last step keeps them where their table stays.
    for (std::size_t k = 0; k < static_cast<std::size_t>(C::LigneSchmidt); ++k)
        EtatFiche.Controles.*Membres[k] = EtatFiche.ControlesNeufs.*Membres[k];
    // This tick is a separate flag outside Membres, so it is cleared by hand.
    EtatFiche.Controles.CheckBox1Active = false;
    EtatFiche.LegendesBoutonsLame = TLegendesBoutonsLame{};
}

void RetireLignesSansTableau()
{
    if (!EtatFiche.Controles.TableauSchmidt.Visible)
        EtatFiche.Controles.LigneSchmidt.Visible = false;
    if (!EtatFiche.Controles.LigneMiroir.Visible)
        EtatFiche.Controles.LigneMiroirActive.Visible = false;
    // The edit line stays only over the edited cell's table when that table is shown: the device
    // table while expanded, the group table while its control is visible, and never for any other
    // table.
    const bool surTableau = Edition.Cellule.Table() == TTableEditee::Dispositif ? Edition.DispositifDeveloppe
                            : Edition.Cellule.Table() == TTableEditee::Groupe
                                ? EtatFiche.Controles.TableauKlevtsov.Visible
                                : false;
    if (!surTableau)
        EtatFiche.Controles.Ligne.Visible = false;
}
