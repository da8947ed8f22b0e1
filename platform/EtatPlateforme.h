// The platform layer's one record of program-wide state, and its reset to a new run's values.
#pragma once

struct TEtatPlateforme
{
    // The decimal mark written by the formatter, one character, fixed at start-up from the locale (tests set it).
    char SeparateurDecimal = '.';
};
inline TEtatPlateforme EtatPlateforme;

// Every member back to the value a new run starts with.
inline void ReinitialiseEtatPlateforme()
{
    EtatPlateforme = TEtatPlateforme{};
}
