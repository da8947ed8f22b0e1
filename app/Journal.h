// The edit journal: every change of the design as one record of three lines (code, index, value) at the end of
// this instance's journal file, the count of records and the undo position, and the reading back of the records.
#pragma once

#include "app/Instantanes.h"
#include "editing/Ports.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A view record (CodeJournalVue...) and the number of the journal's other records written before it, after which a
// replay gives it again.
struct TEnregistrementVue
{
    TEnregistrementJournal Enregistrement;
    std::int32_t Apres = 0;
};

// What a journal starts from that no record of it holds: the star images' print settings (a first start prints on
// black, a new lens device on white), the rows copied, which outlive the design they came from, so that a paste
// replayed after an undo takes what the user had copied then, and the settings' reserved integer, which a new design
// keeps until another file is read.
struct TDepartJournal
{
    bool ImpressionFondNoir = false;
    bool ImpressionCouleur = false;
    TLigneCopiee LigneCopiee{};
    std::string MatiereCopiee;
    TLigneCopiee LigneCopieeGroupe{};
    std::string MatiereCopieeGroupe;
    std::int32_t EntierReserve = 0;
};

struct TJournal
{
    // The record being built: code, index (row, option or 0) and value as text.
    std::int32_t CodeJournal = 0;
    std::int32_t IndexJournal = 0;
    std::string ValeurJournal;
    std::int32_t NombreEnregistrementsJournal = 0;
    std::int64_t Ajouts = 0; // records the changes asked to append since the run started
    bool RejeuEnCours = false; // a replay is running: nothing is appended
    bool EchecSignale = false; // a failed write of the journal was reported; once is enough
    // The file name of the design first read, as record -2 restores it; Save as proposes it after a recovery.
    std::string NomFichierOrigine;
    // The records of this run's journal, which undo and redo replay; the file holds them for a later recovery.
    // Kept only where the journal has a file.
    std::vector<TEnregistrementJournal> Enregistrements;
    // The view records, apart from the others so that no undo position counts them, in the order written; a change
    // after an undo moves those past its position to it, before the change.
    std::vector<TEnregistrementVue> Vues;
    // False once the file no longer holds exactly these records, with the undo positions written since (a write
    // failed, or a cut record ends it): nothing may then be appended after what it lacks, and the next write puts the
    // whole journal in its place.
    bool FichierAJour = true;
    // The number of records of the design its file last held: the first record (the design read or started)
    // until a save; -1 once those records were cut by a change after an undo.
    std::int32_t PositionEnregistree = 1;
    // The design read could not be kept as the journal's base: nothing is journaled until the next design starts a
    // journal of its own (the journal is emptied).
    bool Arrete = false;
    // The last replay could not read the base copy a record read of a design names: the design it gave is not the
    // journal's.
    bool LectureBaseEchouee = false;
    // The state replays rebuilt at some of the points between commands, in the order of their positions; in memory
    // only, and never taken at an undo position, which is no record of the design.
    std::vector<TInstantane> Instantanes;
    // The snapshot from which a quiet replay between edits last had to stop, -1 for none: one started there again
    // would stop again.
    std::int32_t ArretDiscretApres = -1;
    // What the journal starts from beside its design, noted when it was emptied.
    TDepartJournal Depart;
    // Those not written yet: the journal holds no record so far.
    bool DepartAEcrire = false;
    // The records of a change not yet judged, held back in order while it is (none while nothing is held): they
    // reach the journal only once the change is kept, so that a change put back leaves no record.
    std::optional<std::vector<TEnregistrementJournal>> Retenus;
    // The records appended, waiting to be written to the file together (none while nothing waits).
    std::optional<std::vector<TEnregistrementJournal>> AEcrire;
};

// Appends the record held in CodeJournal, IndexJournal, ValeurJournal (a read of a whole design, code -2, always
// records the document's path). Nothing while a replay runs. After an undo the undone records are dropped first, so
// the design is again the whole journal. A write that fails is reported once.
void AjouteAuJournal();
// While one lives, the records appended reach the journal's file together, in one write, when the outermost ends: a
// change's records, and the restart that goes with them, cost one write to the disk.
class TEcritureGroupeeJournal
{
public:
    TEcritureGroupeeJournal();
    ~TEcritureGroupeeJournal();
    TEcritureGroupeeJournal(const TEcritureGroupeeJournal&) = delete;
    TEcritureGroupeeJournal& operator=(const TEcritureGroupeeJournal&) = delete;

private:
    bool Exterieure_;
};

// How many records the change being judged holds back.
std::int32_t EnregistrementsRetenus();
// How many records were appended since the run started, whatever undo cut since, those the change being judged holds
// back included: a command tells by it whether it journaled anything.
std::int64_t AjoutsJournal();
// The same for a record built elsewhere (the editors' port); a view record is appended as JournaliseVue does.
void AjouteEnregistrement(const TEnregistrementJournal& enregistrement);
// Appends a view record: no undo position moves and no record is cut, the undo position in the file still names the
// design shown, and the record held for the next change stays. Nothing while a replay runs or where the journal has
// no file.
void JournaliseVue(const TEnregistrementJournal& enregistrement);
// Writes to the file where an undo or a redo moved the undo position, so that a recovery rebuilds the design shown.
// The records past it stay, in the file as in the run: redo still reaches them until the next change drops them.
// Nothing is written while a replay runs or where the journal has no file.
void JournalisePosition(std::int32_t position);

// Whether the design after the first `position` records is one the user had, not one between the records of a
// command that a closing record counts: undo and redo stop only there.
bool PositionEntreCommandes(std::int32_t position);
// The same for every position 0 .. size of the records given, in one pass: a replay asks it of each record.
std::vector<bool> PositionsEntreCommandes(std::span<const TEnregistrementJournal> enregistrements);

// Starts an empty journal: the file is made anew and empty, no record and no undo in progress.
void VideJournal();
// Notes the settings and the copied rows as those the journal, still without a record, starts from.
void NoteDepartJournal();
// Puts back the settings and the copied rows the journal started from over a new design's, as a replay from the
// first record starts: undo and redo keep what the session had.
void RemetDepartJournal();

// Names the file the design's journal started from. A text longer than any file's name can be (255 bytes) names no
// file: the journal is then left without one, as a design never read from a file is, and the heading and Save as
// fall back as for such a design.
void NommeFichierOrigine(const std::string& nom);

// Takes a record of what the journal started from (a recovery reads it in the killed run's journal) and puts it back.
void AppliqueDepartJournal(std::int32_t index, const std::string& valeur);

// Tells the user, once in the run, that the journal cannot be written: undo, redo and recovery will be incomplete.
void SignaleEchecJournal();

// The first `nombre` records of the journal file, fewer when the file ends first; an empty code line ends them. A
// record the file ends inside (a line without its line end, or lines missing) is the trace of a write that was cut:
// it is left out. The positions undo and redo wrote and the view records are no records of the design: they are
// neither counted nor returned with them. False when the file cannot be opened. With `entier`, whether the file holds
// these records and nothing after them; with `fin`, the undo position of the last undo or redo read, 0 when there is
// none or a change was written after it (the design is then every record); with `vues`, the view records read among
// them.
bool LitJournal(std::int32_t nombre, std::vector<TEnregistrementJournal>& enregistrements, bool* entier = nullptr,
                std::int32_t* fin = nullptr, std::vector<TEnregistrementVue>* vues = nullptr);

// Takes these records and view records as this run's journal, the file holding them exactly or not. A view record
// past the last record follows it.
void AdopteJournal(std::vector<TEnregistrementJournal> enregistrements, bool fichierAJour,
                   std::vector<TEnregistrementVue> vues = {});

// Writes these records whole to the provisional journal file, the journal itself untouched. False when that failed;
// no provisional file is then left.
bool EcritJournalProvisoire(const std::vector<TEnregistrementJournal>& enregistrements);
