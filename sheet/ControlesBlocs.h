// The controls that the instrument's blocks show on the sheet, which forms own them, and how a full drawing of the
// sheet starts: every one of them hidden, where a new page has it, so that nothing another form or an earlier design
// showed stays on the page or answers a click.
#pragma once

#include "optics/Modele.h"
#include "sheet/Fiche.h"

enum class TControleBloc
{
    ComboBox,
    CheckBox1,
    BoutonLame,
    BoutonChampCourbe,
    CaseArl,
    CaseZf,
    EpaisseurOff,
    TableauSchmidt,
    TableauKlevtsov,
    LigneMiroir,
    // The row highlights over the plate table and over the Klevtsov mirror row: shown by the editors, never by a
    // block, and kept only while the table they lie over is shown.
    LigneSchmidt,
    LigneMiroirActive
};

TControle& ControleBloc(TControleBloc controle);

// Whether the sheet of a form can show the control at all, folded or not.
bool FormePossede(TTypeInstrument forme, TControleBloc controle);

// A control acts only while the open form owns it and the sheet shows it: a control of another form, or one the
// block hid, never writes a value, whatever reaches its handler.
bool ControleActif(TControleBloc controle);

// The controls' records as a page has them before its first drawing; the window records them once it has sized
// its widgets.
void RetientControlesNeufs();
// A design that replaces the open one starts from a new page: every control, highlight and pressed image back to its
// record before the first drawing.
void RemetPageNeuve();
// The first step of a full drawing of the sheet: every control of the blocks back to its new page's record (hidden,
// unticked, disabled); the open form's block then shows its own.
void RetireControlesBlocs();
// The last step: a row highlight stays only over a table the sheet shows.
void RetireLignesSansTableau();
