// The palette slots of the glass of the two surface tables.
#pragma once

#include "optics/Modele.h"

#include <array>
#include <cstdint>

// One palette slot (0 .. 9) per row, rows counted from 1.
using TTeintesLignes = std::array<std::int32_t, NombreMaxDioptres + 1>;

// A medium of the lens device (element k: in front of surface k) counts as glass.
bool EstVerre(int milieu);

// The slots of the lens device's rows, as `TeinteDioptre` keeps them: a glass already met shares its slot, air takes
// none, a new glass takes the next of the ten slots in turn.
TTeintesLignes TeintesDispositif();
// The same for the instrument's lens group.
TTeintesLignes TeintesGroupe();
