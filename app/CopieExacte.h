// The exact part of the program's own copy of a design (the base copy a recovery writes): after the design file's
// lines, a title line and every value the file rounds or leaves out, one a line, so that a recovery from the copy
// rebuilds the design the user had, and a recovery from the copy that recovery wrote rebuilds it again.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

// The line after the tints of the copy, before its exact values.
inline const std::string TitreValeursExactes = "[Valeurs exactes]";

// The exact values of the current design, in the copy's order: every value of the instrument, the solver's flags,
// the values of the design no file line holds, the rows the row commands copied, every glass of the lens group,
// every medium of the lens device, and the name of the file the design's journal started from.
std::vector<std::string> LignesValeursExactes();

// How many lines follow the title in each copy the program has written, oldest first: earlier versions ended
// before the solver's stop, before the values no file line holds, before the copied rows, before the lens group's
// glasses, or before the device's media and the name of the file first read.
std::span<const std::size_t> LongueursValeursExactes();

// Puts back the exact values of the copy at `chemin` into the design its lines were just read into. A value is taken
// only when its field can hold it and, as the field holds it, it is one the design could have: within the range the
// design file's line of that value would hold it to (the range its journal record takes, for a setting no line holds),
// a rule of its own besides; the field otherwise keeps what the read gave it. A copy of no length the program wrote is
// no copy of ours: nothing is taken.
void RemetValeursExactes(const std::string& chemin);
