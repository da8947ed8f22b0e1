// The edited cell of the surface tables: the table the editors work in and its current row, one value that only its
// own routines change.
#pragma once

#include <cstdint>

// The table whose row the cursor, the row commands and the glass choice work on.
enum class TTableEditee
{
    Aucune,
    Dispositif, // the lens device
    Groupe, // the lens group
    Lame // the plate or meniscus glass, kept in the lens group's first row
};

// Where a cell stood, to be compared with where the edited cell stands now: the entry box opened on a table's cell
// stands on that cell only while this stays the same.
struct TRepereCellule
{
    TTableEditee Table = TTableEditee::Dispositif;
    std::int32_t Ligne = 1;
    std::uint32_t Renouvellements = 0;

    bool operator==(const TRepereCellule&) const = default;
};

// The row is always a row of a surface table, the lens device's or the lens group's: the last of the two that was
// edited, which the plate glass or no table being edited leaves as it was, row and all. It is one the table shows: 1
// to the table's row count, an empty table showing one row, and the Klevtsov's lens group its mirror row after its
// lenses, the row past them. Every routine keeps it there whatever it is given, and so does reading it, since a
// table may lose rows between two of them.
class TCelluleEditee
{
public:
    TTableEditee Table() const { return Table_; }
    std::int32_t Ligne() const;
    TRepereCellule Repere() const { return {TableLignes_, Ligne(), Renouvellements_}; }

    // Row `ligne` of `table`; for the plate glass or no table, of the surface table the row was in.
    void Place(TTableEditee table, std::int32_t ligne);
    // Another row of the same surface table.
    void PlaceLigne(std::int32_t ligne);
    // The edited table becomes `table`. A row of the other surface table is no row of this one: the cell goes to its
    // first row. The same table, the plate glass and no table keep the row.
    void ChoisitTable(TTableEditee table);
    // The surface table's row count changed: the row stays inside it.
    void Recadre();
    // The tables were rebuilt under the cell (a reset, a file read, a replay, an earlier state put back): the cell
    // is placed as Place places it, and a cell marked before, even at the same place, is not this one.
    void Renouvelle(TTableEditee table, std::int32_t ligne);
    // The same, the cell placed where `autre` stands.
    void Renouvelle(const TCelluleEditee& autre);

private:
    TTableEditee Table_ = TTableEditee::Aucune;
    TTableEditee TableLignes_ = TTableEditee::Dispositif; // the surface table the row is a row of
    std::int32_t Ligne_ = 1;
    std::uint32_t Renouvellements_ = 0;
};
