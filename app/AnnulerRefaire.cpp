// Undo and redo move the undo position through the journal and rebuild the design there.
#include "app/AnnulerRefaire.h"

#include "app/Etat.h"
#include "app/Journal.h"
#include "app/Rafraichissement.h"
#include "app/Rejeu.h"
#include "optics/Modele.h"

#include <algorithm>

namespace {

// The design rebuilt at the new undo position, which the journal file then keeps for a recovery (before the refresh,
// which may wait on a question); when the journal cannot be read, the design and the position stay. The entry box
// that the rebuild reopens solves the design, which may ask a focus request: its answer, journaled, cut the redo
// records and left the position at the end, which a record of the position the undo chose would take back.
void RejoueA(std::int32_t position)
{
    const TEtatEdition avant = Edition;
    Edition.PositionJournal = position;
    if (!RejoueJournal())
        Edition = avant;
    else if (Edition.PositionJournal == position)
        JournalisePosition(position);
    RafraichitVue();
}

}

void AnnulerExecute()
{
    const std::int32_t position =
        Edition.PositionJournal == 0 ? Etat.Journal.NombreEnregistrementsJournal : Edition.PositionJournal;
    // The first record, the design the journal starts from, stays.
    if (Edition.PositionJournal == 0 && position <= 1)
        return;
    std::int32_t precedente = std::max(position - 1, 1);
    // A command's records go back together.
    while (precedente > 1 && !PositionEntreCommandes(precedente))
        --precedente;
    RejoueA(precedente);
}

void RetablirExecute()
{
    // At the end of the journal there is nothing to redo.
    if (Edition.PositionJournal == 0)
        return;
    const std::int32_t nombre = Etat.Journal.NombreEnregistrementsJournal;
    std::int32_t suivante = std::min(Edition.PositionJournal + 1, nombre);
    while (suivante < nombre && !PositionEntreCommandes(suivante))
        ++suivante;
    RejoueA(suivante);
}
