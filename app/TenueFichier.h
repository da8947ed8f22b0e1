// Whether the design is one its own file holds, and the changes held to that: a command that sets values with no
// entry box between the user and the design keeps what it did only when the file a save would then write reads back.
// A value past the file's bounds would otherwise make that file, and the recovery of the session, refuse the design.
#pragma once

#include <functional>

// Whether a save of the design as it stands would read back whole and without a message: the lines a save writes,
// judged by the reader's own pass as a file's would be. The design is left as it is.
bool ConceptionTenue();

enum class TIssueChangement
{
    Aucun, // the change changed nothing
    NonTenu, // the design came back as it was
    Tenu
};

// Runs `changement`, which says whether it changed the design, with the records it appends held back. When the design
// it leaves is one its file holds, the records go to the journal. Otherwise the whole design, with the document's names
// and the tracer's working values, comes back as it was and the records are dropped; the caller says why.
TIssueChangement ChangementTenu(const std::function<bool()>& changement);

// Whether `changement` would leave a design its file holds. The design and the journal are left as they were, whatever
// it did: a dialog asks it before it closes.
bool ChangementSeraitTenu(const std::function<void()>& changement);
