// The openers of the surface tables' cells: the lens device (`Grille`), the lens group (`TableauKlevtsov`), the
// Klevtsov group's mirror row and the plate-glass row, on the current row of the edited cell; a table's cell makes
// its table the edited one first, and the box stands on that cell.
#pragma once

#include <string>

void OuvreSaisieRayonDioptre();
void OuvreSaisieEpaisseurDioptre();
void OuvreSaisieDiametreDioptre();
void OuvreSaisieIndiceRouge();
void OuvreSaisieIndiceVert();
void OuvreSaisieIndiceBleu();
void OuvreSaisieMatiereDioptre();

void OuvreSaisieRayonGroupe();
void OuvreSaisieEpaisseurGroupe();
void OuvreSaisieDiametreGroupe();
void OuvreSaisieIndiceRougeGroupe();
void OuvreSaisieIndiceVertGroupe();
void OuvreSaisieIndiceBleuGroupe();
void OuvreSaisieMatiereGroupe();

void OuvreSaisieRayonLigneMiroir();
void OuvreSaisieDiametreLigneMiroir();
void OuvreSaisieEpaisseurLigneMiroir();

void OuvreSaisieIndiceRougeLame();
void OuvreSaisieIndiceVertLame();
void OuvreSaisieIndiceBleuLame();
void OuvreSaisieMatiereLame();

// Opens the cell of a code (2001 to 2007 on the device row, 2011 to 2020 on the group and its mirror row, 2054 to
// 2057 on the plate glass); any other code opens nothing.
void OuvreCellule(int code);

// The box opened on a cell of the lens device or of the lens group stands on the edited cell as its opener found it.
// Once the cell moved, or the tables were rebuilt under it (a formula's device, a file read, a replay), it stands on
// no cell: what it shows is no value of the design, and a row it stood on may show another row's values or none.
bool SaisieHorsCellule();
// Such a box closed with the row highlight, nothing stored, so that the refresh opens the box where it opens it.
void FermeSaisieHorsCellule();

// A glass name without its leading and trailing blanks.
std::string SansBlancs(const std::string& texte);
