// The replay of the edit journal: the design rebuilt from its first records, each record applied by the routine
// that made the change in the first place.
#pragma once

#include "editing/Ports.h"
#include "optics/Notifications.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Rebuilds the design from records 1 to Edition.PositionJournal (every record while it exceeds their count): the
// design reset, then each record applied with the journal silenced, the values a refresh computes recomputed between
// two records. The view stays the user's. The document keeps the names it had (path,
// shown path, save name, named flag) and the caption shows them again. A journal that cannot be read beeps and
// leaves the design as it was: false. The caller refreshes.
bool RejoueJournal();

// The replay itself: the design rebuilt from the nearest snapshot before record `fin` (from a new design without one),
// then records up to `fin` applied with the journal silenced and the values a refresh computes recomputed between two
// commands, where the snapshots due are taken. The view records come in their turn among them, and those written
// after record `fin` last. The caller keeps the document's names and the view. The replay stops as soon as
// `interrompu` points to true, with the snapshots taken before.
void RejoueEnregistrements(std::size_t fin, const bool* interrompu = nullptr);

// Applies one record to the design, the document's names kept; a code the program does not know, or a row outside
// its table, changes nothing.
void AppliqueEnregistrement(const TEnregistrementJournal& enregistrement);

// The answer to a request of the focus searches that the replay read next, taken when it is for this request; none
// when the journal holds none for it. The answers wait there for the computations the replay makes and for the one of
// the refresh after it.
std::optional<TReponseDonnee> PrendReponseRejouee(TDemandeRecherche demande);
// Forgets the answers the user gave that no request took: they were for another computation.
void OublieReponsesDonnees();

// The codes replayed as nothing, their records kept in the journal: 9001 and 9002, which other versions wrote after a
// homothety or an optimisation already recorded on its own.
const std::vector<std::int32_t>& CodesSansRoutine();
