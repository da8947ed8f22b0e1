// The snapshots of a long session kept up to date between edits, by a replay the user never sees: even the first undo
// of the session then replays only the records since the last one.
#pragma once

// Once the journal has grown by two intervals past its last snapshot, replays its records up to an interval before
// its end from that snapshot, taking the snapshots due, then puts the whole program back as it found it: the design,
// the editors', sheet's, sections' and star views' state, the shell's, and the solver's working values. The window
// is left alone and no message, question or beep reaches the user: a replay that would ask for anything stops there,
// with the snapshots it took before. Nothing while a replay runs, after an undo, or where the journal has no file.
void CompleteInstantanes();
