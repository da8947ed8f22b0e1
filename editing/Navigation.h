// Moving the entry box from field to field without the mouse: the values of the sheet in the order the sheet shows
// them for the instrument's form, then the device title, the three spectral lines and the cells of the surface
// tables row by row. Neither routine commits: the callers commit first and hand over the field they left.
#pragma once

#include "editing/EtatEdition.h"

// Opens the field after `quitte`; when a refused value is pending (`CodeSaisieRefusee`), reopens that field instead
// and clears the request. Where the order has no field after `quitte`, nothing changes: the box keeps the field that
// is actually open, with its own code.
void OuvreSaisieSuivante(TCodeSaisie quitte);

// Opens the field before `quitte`, or changes nothing where the order has none.
void OuvreSaisiePrecedente(TCodeSaisie quitte);

// Leaving the edited table's last row while it is empty (a row the navigation added, left untyped) drops it, with a
// journal record as its addition has; true when it went. The table keeps at least one row, and the current row stays
// inside it.
bool QuitteDerniereLigneVide(int ligne);

// The surface table the highlighted row stands on left another way than by the keys or the mouse on it (a click on
// the sheet or the drawing, a command, another table): the cell open on it is committed, then every empty row at its
// end is dropped, each as Up drops one, the table keeping one row, whichever row is current; several go in one undo
// step. The table left then holds what a save writes of it. A refused value keeps its row; nothing without a
// highlighted row.
void QuitteTable();

// Before the design is written: every empty row at the end of the lens device and of the lens group (where the form
// shows its table) goes as leaving its table drops them, journaled, in one undo step, whatever table is edited and
// whether or not its row is highlighted; each table keeps one row. Rows that Enter opened, or that insertions and cuts
// left at a table's end, come back with their table closed after an undo or a recovery, and no file holds them; the
// single empty row of a design without a device stays. The current row stays a row of the edited table; a box left on
// a row that went (a refusal kept it there) goes with it.
void RetireDernieresLignesVides();

// Opens the field of a code for the current form: a sheet value, the title, a wavelength list or a table cell (on
// the current row); nothing for a code the form does not show.
void OuvreChampDeCode(TCodeSaisie code);

// The field of a code opened again where its box stands, on the stored value as its opener shows it: Esc, and a
// text the commit cannot read. Enter after it never changes the value; a value shown in two boxes (the Schmidt's
// focal length) comes back in the one being typed in. Nothing without a field.
void RouvreChampEnPlace(TCodeSaisie code);
// The same, where `place` stood: a commit's refresh may have opened another field since.
void RouvreChampEnPlace(TCodeSaisie code, const TBoiteSaisie& place);
