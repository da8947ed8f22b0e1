// The range the entry box holds each value to, for the values that reach the design without it: from a design file or
// from the journal. A value outside its range is no value a user could have typed, and is refused there as the box
// would refuse it.
#pragma once

#include <cstdint>

// The entrance diameter the entry box takes is below this.
inline constexpr double DiametreEntreeMaximal = 50000;

enum class TBorne
{
    // The entrance diameter: 0 (not given) up to under 50 000 mm.
    Diametre,
    // A focal length: 0 (not given) up to under 100 000 mm.
    Focale,
    // Any other length. Set-ups derive some of them from typed values (a Schmidt mirror's radius from its focal length,
    // its plate's place from that radius), a little beyond the box's own limits: under 1 000 000 mm either way, or a
    // sentinel (plane, stop, infinite thickness, clearance not given).
    Longueur,
    // A conic constant or a plate coefficient: under 1 000 000 either way, or "to compute" or emptied.
    Coefficient,
    // A refractive index: 0 (none) up to under 5.
    Indice
};

// Whether a value stored in a double-precision field is within the range.
bool DansLaBorne(TBorne borne, double valeur);

// Whether a 32-bit field holds the value as a finite number. A value beyond that field's range would become infinite,
// and converting it is undefined: it is judged before any conversion.
bool TientEnSimple(double valeur);

// Whether a value stored in a 32-bit field is within the range, judged as the field holds it: a value just under a
// bound may round onto it (4.9999999999 becomes the index 5), which a design file holding it would refuse.
bool DansLaBorneSimple(TBorne borne, double valeur);

// Whether the value a record of the journal carries under `code` (a value of the instrument or a table cell, by its
// store routine's code) is within the code's range, as the code's field holds it; true for the other records.
bool DansLaBorneDuCode(std::int32_t code, double valeur);
