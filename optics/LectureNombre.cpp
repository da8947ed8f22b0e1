// The number grammar: the text first filtered into a working text (signs, digits, "." for either mark, "E"), then
// converted by one fixed grammar, independent of the locale.
#include "optics/LectureNombre.h"

#include <charconv>
#include <cmath>

#include "optics/Arrondis.h"

namespace {

bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// [sign] (digits [. digits] | . digits | .) [E [sign] [digits]]; nothing when the text does not match or the value
// overflows.
std::optional<double> Convertit(std::string_view travail)
{
    std::size_t i = 0;
    const auto signe = [&]() -> char {
        if (i < travail.size() && (travail[i] == '+' || travail[i] == '-'))
            return travail[i++];
        return '+';
    };
    const auto chiffres = [&]() {
        std::string lus;
        while (i < travail.size() && EstChiffre(travail[i]))
            lus += travail[i++];
        return lus;
    };

    const char signeMantisse = signe();
    std::string entiers = chiffres();
    std::string decimales;
    bool marque = false;
    if (i < travail.size() && travail[i] == '.')
    {
        marque = true;
        ++i;
        decimales = chiffres();
    }
    if (entiers.empty() && !marque)
        return std::nullopt;
    std::string exposant;
    char signeExposant = '+';
    if (i < travail.size() && travail[i] == 'E')
    {
        ++i;
        signeExposant = signe();
        exposant = chiffres();
    }
    if (i != travail.size())
        return std::nullopt;

    const std::string canonique = (entiers.empty() ? "0" : entiers) + "." + (decimales.empty() ? "0" : decimales) +
                                  "e" + signeExposant + (exposant.empty() ? "0" : exposant);
    double valeur = 0;
    const auto resultat = std::from_chars(canonique.data(), canonique.data() + canonique.size(), valeur);
    if (resultat.ec != std::errc() || resultat.ptr != canonique.data() + canonique.size() || !std::isfinite(valeur))
        return std::nullopt;
    if (valeur == 0)
        return 0.0;
    return signeMantisse == '-' ? -valeur : valeur;
}

} // namespace

int ClasseNombre(std::string_view texte, bool plusEnTete)
{
    bool signe = false;
    if (!texte.empty() && (texte[0] == '-' || (plusEnTete && texte[0] == '+')))
    {
        texte.remove_prefix(1);
        signe = true;
    }
    int classe = PasUnNombre;
    bool marque = false;
    bool chiffre = false;
    for (const char c : texte)
    {
        if (EstChiffre(c) || c == ' ')
        {
            chiffre = chiffre || c != ' ';
            if (classe == PasUnNombre)
                classe = NombreEntier;
        }
        else if (c == '.' || c == ',')
        {
            if (marque)
                return PasUnNombre;
            marque = true;
            if (texte.size() > 1)
                classe = NombreDecimal;
        }
        else
            return PasUnNombre;
    }
    // A sign followed by blanks alone holds no number at all; blanks alone still read as a typed zero.
    if (signe && !chiffre && !marque)
        return PasUnNombre;
    return classe;
}

TTexteNombre FiltreNombre(std::string_view texte)
{
    TTexteNombre filtre;
    for (const char c : texte)
    {
        if (c == '+' || c == '-')
        {
            filtre.Travail += c;
            ++filtre.Signes;
        }
        else if (EstChiffre(c))
            filtre.Travail += c;
        else if (c == '.' || c == ',')
        {
            filtre.Travail += '.';
            ++filtre.Separateurs;
        }
        else if (c == 'E' || c == 'e')
            filtre.Travail += 'E';
        else if (c == ' ')
            continue;
        // The continuation bytes of a UTF-8 character belong to the character already counted.
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++filtre.Etrangers;
    }
    return filtre;
}

std::optional<double> ValeurNombre(const TTexteNombre& filtre)
{
    if (filtre.Separateurs > 1 || filtre.Signes > 2)
        return std::nullopt;
    if (filtre.Travail.empty())
        return 0.0;
    return Convertit(filtre.Travail);
}

bool MarqueSansChiffre(const TTexteNombre& filtre)
{
    if (filtre.Separateurs == 0)
        return false;
    // The working text keeps the digits and the exponent's "E" in the order typed.
    for (const char c : filtre.Travail)
    {
        if (EstChiffre(c))
            return false;
        if (c == 'E')
            return true;
    }
    return true;
}

std::optional<std::int32_t> EntierNombre(std::string_view travail)
{
    const std::optional<double> valeur = Convertit(travail);
    if (!valeur)
        return std::nullopt;
    const double arrondi = std::nearbyint(*valeur);
    if (arrondi < -2147483648.0 || arrondi > 2147483647.0)
        return std::nullopt;
    return static_cast<std::int32_t>(Round(arrondi));
}
