// The edited cell's routines, each keeping the row one its table shows.
#include "optics/CelluleEditee.h"

#include "optics/Modele.h"

#include <algorithm>

namespace {

bool TableDeLignes(TTableEditee table)
{
    return table == TTableEditee::Dispositif || table == TTableEditee::Groupe;
}

std::int32_t LignesMontrees(TTableEditee table)
{
    if (table == TTableEditee::Dispositif)
        return std::max(Dispositif.NombreDioptres, 1);
    const std::int32_t lentilles = std::max(Groupe.NombreDioptresGroupe, 1);
    // The Klevtsov's mirror row follows its lenses: three lenses show four rows, and an empty
    // group shows two.
    return Instrument.TypeInstrument == TTypeInstrument::KlevtsovCassegrain ? lentilles + 1 : lentilles;
}

} // namespace

std::int32_t TCelluleEditee::Ligne() const
{
    // Clamped on every read as well, since the table may lose rows after Ligne_ was set: Ligne_ 5
    // with three lenses shown reads as row 3.
    return std::clamp(Ligne_, 1, LignesMontrees(TableLignes_));
}

void TCelluleEditee::Place(TTableEditee table, std::int32_t ligne)
{
    Table_ = table;
    if (TableDeLignes(table))
        TableLignes_ = table;
    Ligne_ = std::clamp(ligne, 1, LignesMontrees(TableLignes_));
}

void TCelluleEditee::PlaceLigne(std::int32_t ligne)
{
    Ligne_ = std::clamp(ligne, 1, LignesMontrees(TableLignes_));
}

void TCelluleEditee::ChoisitTable(TTableEditee table)
{
    // Only a switch to the other surface table moves the row, to 1; the plate glass or no table
    // keep it.
    if (TableDeLignes(table) && table != TableLignes_)
        Place(table, 1);
    Table_ = table;
}

void TCelluleEditee::Recadre()
{
    PlaceLigne(Ligne_);
}

void TCelluleEditee::Renouvelle(TTableEditee table, std::int32_t ligne)
{
    Place(table, ligne);
    // Bumping the count makes a TRepereCellule taken earlier compare unequal even at the same
    // place.
    ++Renouvellements_;
}

void TCelluleEditee::Renouvelle(const TCelluleEditee& autre)
{
    Place(autre.TableLignes_, autre.Ligne_);
    // Place set Table_ to the surface table; the edited table of `autre` may be the plate glass or
    // none.
    Table_ = autre.Table_;
    ++Renouvellements_;
}
