// Typed numbers: the grammar's readings (optics/LectureNombre.h) with what each window does with a stray character
// and with a text it refuses.
#include "editing/Nombres.h"

#include "editing/EtatEdition.h"
#include "platform/Bip.h"

#include <optional>

namespace {

// The lenient reading of a text: the strays handled by the policy, then the value; nothing for a text refused. An
// empty working text (blanks and strays only) reads 0.
std::optional<double> Lit(const TTexteNombre& filtre, TPolitiqueNombre politique)
{
    switch (politique.Etranger)
    {
    case TCaractereEtranger::SignaleFichier:
        if (filtre.Etrangers > 0)
            EtatSaisie.FichierIncorrect = true;
        break;
    case TCaractereEtranger::Ignore: break;
    case TCaractereEtranger::BipParCaractere:
        for (int n = 0; n < filtre.Etrangers; ++n)
            MessageBeep(BipDefaut);
        break;
    }
    return ValeurNombre(filtre);
}

// The working text as an int32; 0 with EtatSaisie.ErreurLecture set when it cannot be.
std::int32_t EnEntier(std::string_view travail)
{
    const std::optional<std::int32_t> valeur = EntierNombre(travail);
    if (!valeur)
    {
        EtatSaisie.ErreurLecture = true;
        return 0;
    }
    return *valeur;
}

} // namespace

int ReconnaitNombre(std::string_view texte, TPolitiqueNombre politique)
{
    return ClasseNombre(texte, politique.PlusEnTete);
}

double LitNombre(std::string_view texte, TPolitiqueNombre politique)
{
    if (texte.empty())
        return 0;
    const std::optional<double> valeur = Lit(FiltreNombre(texte), politique);
    if (!valeur)
    {
        MessageBeep(BipDefaut);
        return 0;
    }
    return *valeur;
}

std::optional<double> NombreLisible(std::string_view texte, TPolitiqueNombre politique)
{
    const TTexteNombre filtre = FiltreNombre(texte);
    const std::optional<double> valeur = Lit(filtre, politique);
    if (!valeur || MarqueSansChiffre(filtre))
        return std::nullopt;
    return valeur;
}

std::int32_t LitEntier(std::string_view texte)
{
    EtatSaisie.ErreurLecture = false;
    const TTexteNombre filtre = FiltreNombre(texte);
    if (filtre.Etrangers > 0 || filtre.Separateurs > 0 || filtre.Signes > 0)
    {
        EtatSaisie.ErreurLecture = true;
        return 0;
    }
    return EnEntier(filtre.Travail);
}

std::int32_t LitEntierSigne(std::string_view texte)
{
    EtatSaisie.ErreurLecture = false;
    const TTexteNombre filtre = FiltreNombre(texte);
    if (filtre.Separateurs > 0 || filtre.Signes > 1)
    {
        EtatSaisie.ErreurLecture = true;
        return 0;
    }
    EtatSaisie.ErreurLecture = filtre.Etrangers > 0;
    return EnEntier(filtre.Travail);
}
