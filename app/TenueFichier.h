// Whether the design is one its own file holds, and the one way in that holds every change to that: a change keeps
// what it did only when the file a save would then write reads back. A value past the file's bounds would otherwise
// make that file, and the recovery of the session, refuse the design.
#pragma once

#include "editing/Ports.h"

#include <functional>

// Whether a save of the design as it stands would read back whole and without a message: the lines a save writes,
// judged by the reader's own pass as a file's would be, and the afocal search's start, which a failed search makes the
// device's position. The design is left as it is.
bool ConceptionTenue();

// The one routine every change of the design goes through (editing/Changement.h says what it does; the editors and
// dialogs reach it through their port).
TIssueChangement ChangementTenu(const std::function<bool()>& changement,
                                TExigenceChangement exigence = TExigenceChangement::Tenue,
                                TRelanceChangement relance = TRelanceChangement::SiEchec);

// Whether `changement` would be kept by the one routine; the design and the journal are left as they were, whatever
// it did. A refusal's message asks it of each part of the change, to name the one that fails.
bool ChangementSeraitTenu(const std::function<bool()>& changement);
