// The design file writer: the lines of the current design in the file's order, and their writing to the document.
#pragma once

#include "optics/Modele.h"

#include <string>
#include <vector>

// Every line of the current design, without line ends: header, the form's section (none without a form), the lens
// device, the 19 display settings and the 10 tints. Numbers use the current decimal mark, each with its digit
// pattern, or `exact`, with every digit it needs to read back the same and followed by the exact values of the
// program's own copy of a design (app/CopieExacte.h).
std::vector<std::string> LignesFichierConception(bool exact = false);

// The line a design file holds for the device's solved position at `distance`.
std::string LignePositionDispositif(double distance);

// A homothety's product as the design file gives it back: the value its line, the instrument field's (none: a lens
// table row's), reads back as. A product carries more digits than a line keeps of a length, and a design that kept them
// would not be the one its file gives back, whose solve then ends elsewhere. A value no line holds, one the line does
// not write as a length, and the special values are left as they are.
double LongueurGardee(double produit, double TInstrument::*champ);
// The same for a length of a lens table's row.
double LongueurLigneGardee(double longueur);

// Writes the design to Etat.CheminDocument through a temporary file that replaces it only once complete; with
// cheminSecours given, the previous file is kept under that name. False when the file could not be written: the
// user is told, the previous file is untouched and the document stays modified.
bool EcritFichierConception(const std::string& cheminSecours = {}, bool exact = false);
