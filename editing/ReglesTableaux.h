// The value rules of the surface tables' cells (lens device, lens group, the Klevtsov secondary's radius in the
// mirror row, the plate or meniscus glass) and of the off-axis distances of the views.
#pragma once

#include "editing/CodesJournal.h"

// Runs the rule of the cell's code on the entry box's text (codes 2001 to 2018 but 2008, 2054 to 2057).
void RegleCelluleTableau(TCodeSaisie code);

// Leaving a cell whose text is the one it opened with: nothing is read or stored, yet the lens group's empty last row
// left on its radius goes, with its record, as after any commit of that radius.
void QuitteCelluleInchangee(TCodeSaisie code);

// The previous row's diameter given to row `ligne` of the lens device as it is, every digit kept, under the checks a
// typed diameter meets: false, with the check's message, when the row's faces cannot take it. Journaled when stored.
bool CopieDiametreDispositif(int ligne, double diametre);
