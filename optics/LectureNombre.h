// The grammar of the one number reader: which characters of a text count, what is a number and its value. It
// neither beeps nor flags: the readers of typed numbers (editing/Nombres.h) add what their windows do with a text
// they refuse, and the Schmidt plate reads the divisors of a device title with it. "." and "," are both decimal
// marks whatever the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Classification of a typed text.
constexpr int PasUnNombre = 0;
constexpr int NombreEntier = 1;
constexpr int NombreDecimal = 2;

// 0 not a number (empty, an exponent, a second mark, a sign that is not the one leading sign, a sign followed by
// blanks only), 1 whole (digits and blanks), 2 decimal (one mark). `plusEnTete`: a leading "+" is stripped as a
// leading "-" is. Never converts.
int ClasseNombre(std::string_view texte, bool plusEnTete);

// A text as the readers see it: `Travail` keeps the signs, the digits, "." for either mark and "E" for either
// case; blanks are dropped, and so is every other character, counted in `Etrangers` (a UTF-8 character once).
struct TTexteNombre
{
    std::string Travail;
    int Separateurs = 0;
    int Signes = 0;
    int Etrangers = 0;
};
TTexteNombre FiltreNombre(std::string_view texte);

// The lenient value of a filtered text: one sign before the number and one after "E", an exponent without digits
// read as none. Nothing for a text refused (a second mark, a third sign, a text out of that order, a value beyond
// the double range); a text with nothing left to read (blanks and strays only) reads 0.
std::optional<double> ValeurNombre(const TTexteNombre& filtre);

// A mark without a digit before its exponent ("." or "-,"): typed, it reads 0; as a stored value it holds no number.
bool MarqueSansChiffre(const TTexteNombre& filtre);

// The working text as a 32-bit whole number, a fraction from a negative exponent rounding a half to even; nothing
// when the grammar refuses it (an empty text included) or the value lies outside the 32-bit range. The callers
// decide first which signs, marks and strays they allow.
std::optional<std::int32_t> EntierNombre(std::string_view travail);
