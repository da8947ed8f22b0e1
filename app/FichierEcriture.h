// The design file writer: the lines of the current design in the file's order, and their writing to the document.
#pragma once

#include "optics/Modele.h"

#include <span>
#include <string>
#include <vector>

// The line after the tints of the program's own exact copy of a design, before every value of the instrument.
inline const std::string TitreValeursExactes = "[Valeurs exactes]";

// A value of the design that no line of the design file holds, read and written as a number: the program's own exact
// copy of a design carries them after the solver's flags, so that a recovery from that copy rebuilds them too.
struct TValeurHorsFichier
{
    double (*Lit)();
    // False, the field left as it was, for a value the field cannot hold or that the reader would refuse on the
    // value's line in a design file.
    bool (*Ecrit)(double valeur);
};
// The afocal search's start, the instrument's tints, and the settings kept with the design that the file leaves
// out, in the order the copy writes them.
std::span<const TValeurHorsFichier> ValeursHorsFichier();

// The row clipboards of the lens device and of the lens group, which paste into the design: the exact copy carries
// them after the values above, each as its seven numbers then its glass, in as many lines as this.
inline constexpr std::size_t LignesPressesPapiers = 2 * (std::tuple_size_v<TLigneCopiee> + 1);
// Puts them back from those lines, read from the copy as they were written.
void RemetPressesPapiers(std::span<const std::string> lignes);

// The glasses of every row of the lens group, those past the rows the file writes included (a catalogue glass may be
// chosen for a row the group does not have yet): the exact copy carries them after the row clipboards, one a line.
inline constexpr std::size_t LignesMatieresGroupe = NombreMaxDioptresGroupe + 1;
// Puts them back from those lines.
void RemetMatieresGroupe(std::span<const std::string> lignes);

// The media of every element of the lens device, those past the rows the file writes included (a catalogue glass may
// be chosen for the row after the last): the exact copy carries their red, green and blue indices, then their glasses,
// after the lens group's glasses, one a line.
inline constexpr std::size_t LignesMilieuxDispositif = 4 * (NombreMaxDioptres + 2);
// Puts them back from those lines; an index its file line would refuse leaves the medium's as the read left it.
void RemetMilieuxDispositif(std::span<const std::string> lignes);

// Last, the name of the file the design's journal started from: a copy a recovery wrote stands for that file, and a
// recovery from it heads the design and proposes its name as the first recovery did.
inline constexpr std::size_t LignesNomOrigine = 1;

// Every line of the current design, without line ends: header, the form's section (none without a form), the lens
// device, the 19 display settings and the 10 tints. Numbers use the current decimal mark, each with its digit
// pattern, or `exact`, with every digit it needs to read back the same and followed by every value of the
// instrument, those the file leaves to the read's formulas included (the program's own copy of a design).
std::vector<std::string> LignesFichierConception(bool exact = false);

// Writes the design to Etat.CheminDocument through a temporary file that replaces it only once complete; with
// cheminSecours given, the previous file is kept under that name. False when the file could not be written: the
// user is told, the previous file is untouched and the document stays modified.
bool EcritFichierConception(const std::string& cheminSecours = {}, bool exact = false);
