// The commit of the entry box: turns the text typed into the box into design data, by the rule of the field whose
// code is open, then ends every call the same way (the box hidden, the commands set, the central refresh run).
#pragma once

#include "editing/EtatEdition.h"

// Reads EtatSaisie.Saisie.Texte (the window shell copies the typed text there first) for the field
// EtatSaisie.CodeSaisie. Safe to call with no field open: only the ending runs. A text the user left as its opener
// put it is no edit: it is neither checked nor stored, and only what leaving the field does whatever its text (an
// empty lens-group row left goes) comes before the ending. A refused value may show a message box, every other time,
// and leaves EtatSaisie.CodeSaisieRefusee on the field so that the next-field routine reopens it; a value refused
// with a message that names it has its box back on its field at once, on every form.
void ValideSaisie();

// The commit a command that replaces the lens device or the instrument begins with: the open value or wavelength list
// committed as ValideSaisie commits it (refused, with its message, where it must be), then no box or list left open,
// whatever came of the commit, and no refused field left to come back to: what the box stood over is about to go. The
// surface table the highlighted row stands on is left as any way out of it leaves it (QuitteTable). The command's own
// refresh opens the box again on the design it leaves.
void ValideEtFermeSaisie();
