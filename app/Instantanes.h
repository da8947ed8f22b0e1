// Snapshots of the state a replay of the journal rebuilds, kept in memory every few records, so that undo and redo
// replay from the nearest one instead of from the journal's first record.
#pragma once

#include "app/FichierLecture.h"
#include "optics/Modele.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Everything a record's replay reads or leaves beyond the record itself: the design records, the row clipboards and
// the cursor the row commands work at, the glass the catalogue handed back, the number reader's flag, the file
// reader's request and outcome, and the journal's own findings about its base. The view, the open box, the folds and
// the document's names are the user's and stay as they are.
struct TInstantane
{
    std::int32_t Position = 0; // the records replayed before it was taken
    TInstrument Instrument;
    TDioptreGroupe Groupe;
    TDioptre Dispositif;
    TLongueursOnde LongueursOnde;
    TReglages Reglages;
    TValidite Validite;
    TSysteme Systeme;
    TCelluleEditee Cellule;
    TLigneCopiee LigneCopiee{};
    std::string MatiereCopiee;
    TLigneCopiee LigneCopieeGroupe{};
    std::string MatiereCopieeGroupe;
    std::array<std::string, 4> MatiereChoisie;
    bool MatiereSelectionnee = false;
    bool FichierIncorrect = false;
    TLecture Lecture;
    std::string NomFichierOrigine;
    bool LectureBaseEchouee = false;
};

// The records between two snapshots: few enough that a replay from one costs a user no wait, many enough that the
// snapshots of a long session stay small.
constexpr std::int32_t IntervalleInstantanes = 50;

// Takes the snapshot due at `position`, a point between two commands of a running replay, once the refresh after the
// record there has run; nothing when one is already held there or the last one is nearer than the interval.
void PrendInstantaneSiDu(std::int32_t position);
// The snapshot nearest before `position` (at it included), or none.
const TInstantane* InstantaneAvant(std::int32_t position);
void RestaureInstantane(const TInstantane& instantane);
// The snapshots past `position` go: the records they were taken after are no longer the journal's. At 0, all of them.
void OublieInstantanesApres(std::int32_t position);
