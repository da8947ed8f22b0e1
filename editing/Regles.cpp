// The steps shared by the value rules of the commit.
#include "editing/Regles.h"

#include "editing/Nombres.h"
#include "editing/OuvreCellules.h"
#include "editing/Ports.h"
#include "editing/Stockage.h"
#include "optics/FormulesSchmidt.h"
#include "platform/Format.h"

#include <cmath>

namespace {

// Typed texts: a leading "+" is allowed, stray characters are dropped without a mark.
constexpr TPolitiqueNombre PolitiqueSaisie{true, TCaractereEtranger::Ignore};

} // namespace

// Used as the title by RefuseNonFini and SignaleIllisible below.
const std::string TitreValeurRefusee = "Quivane - Valeur refusée";
const std::string RaisonNonTenue = "une valeur qui en découle serait trop grande pour être enregistrée";

const std::string LegendeDiametre = "Quivane - Saisie du diamètre";
const std::string TexteDiametreEntreeExcessif = "Le diamètre doit être inférieur à 50.000mm (50m)";

TTypeInstrument Forme()
{
    return Instrument.TypeInstrument;
}

// Exact equality: callers compare the value after rounding to the step, so 12.34 read at the step
// 0.1 becomes 12.3 and stops the rule when the box opened on 12.3.
bool Inchange(double valeur)
{
    return valeur == EtatSaisie.ValeurAvantSaisie;
}

bool SaisieVide()
{
    // Only spaces and tabs count as blanks; an empty text also gives npos and counts as empty.
    return EtatSaisie.Saisie.Texte.find_first_not_of(" \t") == std::string::npos;
}

// Example at inversePas 10: 12.25 gives the exact 122.5, which nearbyint (default rounding mode)
// takes to 122, so 12.2; 12.75 gives 127.5, then 128, so 12.8.
double ArrondiAuPas(double valeur, double inversePas)
{
    // In double precision a typed decimal half (0.005 at the step 0.01) is an exact half of the product too, and goes
    // to the even neighbour as the step's rule says, whatever binary noise the reading left in the value.
    return std::nearbyint(valeur * inversePas) / inversePas;
}

std::optional<double> LitSaisieCommune(double inversePas)
{
    // The empty test comes before the number test, so a blank box reads as 0 instead of being
    // ignored.
    if (SaisieVide())
        return 0.0;
    if (!SaisieEstNombre())
        return std::nullopt;
    const double valeur = LitSaisieBrute();
    // The sign is tested before rounding: -0.04 is dropped silently even though it would round to
    // zero.
    if (valeur < 0)
        return std::nullopt;
    return ArrondiAuPas(valeur, inversePas);
}

double LitSaisieBrute()
{
    // Reader and classifier share PolitiqueSaisie, so they agree on a leading "+" and on stray
    // characters.
    return LitNombre(EtatSaisie.Saisie.Texte, PolitiqueSaisie);
}

bool SaisieEstNombre()
{
    return ReconnaitNombre(EtatSaisie.Saisie.Texte, PolitiqueSaisie) != PasUnNombre;
}

std::optional<double> LitSaisieSignee(double inversePas)
{
    if (!SaisieEstNombre())
        return std::nullopt;
    return ArrondiAuPas(LitSaisieBrute(), inversePas);
}

bool PasseAffichee()
{
    // Consecutive calls alternate true, false, true and so on. A clear flag always starts with a
    // shown pass.
    if (!EtatSaisie.MessageRefusAffiche)
    {
        EtatSaisie.CodeSaisieRefusee = EtatSaisie.CodeSaisie;
        EtatSaisie.MessageRefusAffiche = true;
        return true;
    }
    // The silent pass resets the flag, so the next refusal shows its message again.
    EtatSaisie.MessageRefusAffiche = false;
    return false;
}

void Signale(const std::string& titre, const std::string& texte)
{
    if (PasseAffichee())
        PortsEdition.AfficheAvertissement(titre, texte);
}

void AfficheValeur(double valeur, std::string_view motif)
{
    // Zero, including the 0 an empty box reads, and any value within 1e-6 of it on either side
    // leaves the box empty.
    EtatSaisie.Saisie.Texte = std::abs(valeur) < 1e-6 ? std::string() : FormateNombre(valeur, motif);
}

void Refuse(const std::string& titre, const std::string& texte, std::string_view motif)
{
    Signale(titre, texte);
    // The old value comes back on both passes of the toggle. Only the message depends on the
    // toggle.
    AfficheValeur(EtatSaisie.ValeurAvantSaisie, motif);
}

void RefuseFocale(const std::string& titre, const std::string& texte)
{
    // Read before Refuse because its PasseAffichee flips the flag: a flag already set means this
    // call is the silent pass.
    const bool silencieuse = EtatSaisie.MessageRefusAffiche;
    Refuse(titre, texte);
    if (silencieuse)
        AjusteSchmidt(EtatSaisie.FocalePrimaireAvantSaisie);
}

std::string TexteRefus(const std::string& raison)
{
    return "La valeur " + SansBlancs(EtatSaisie.Saisie.Texte) + " est refusée : " + raison + ".";
}

void RefuseEnNommant(const std::string& titre, const std::string& raison, std::string_view motif)
{
    // Unlike Refuse, this bypasses the toggle. It always shows its message and leaves
    // MessageRefusAffiche untouched.
    EtatSaisie.CodeSaisieRefusee = EtatSaisie.CodeSaisie;
    EtatSaisie.RefusNomme = true;
    // TexteRefus is built before AfficheValeur overwrites the box, so the message names the text
    // as typed.
    PortsEdition.AfficheAvertissement(titre, TexteRefus(raison));
    AfficheValeur(EtatSaisie.ValeurAvantSaisie, motif);
}

void RefuseNonFini(std::string_view motif)
{
    RefuseEnNommant(TitreValeurRefusee, "le calcul du système échoue avec cette valeur", motif);
}

std::string TexteIllisible(const std::string& texte)
{
    return "\"" + SansBlancs(texte) + "\" n'est pas un nombre.";
}

void SignaleIllisible(const std::string& texte)
{
    PortsEdition.AfficheAvertissement(TitreValeurRefusee, TexteIllisible(texte));
}

bool StockeOuRefuse(std::int32_t codeJournal, double valeur, std::string_view motif)
{
    // On success nothing is shown or recorded here; the caller must still show, accept and
    // journal, usually through Conclut.
    if (StockeValeur(codeJournal, valeur))
        return true;
    RefuseNonFini(motif);
    return false;
}

void Accepte()
{
    Edition.DocumentModifie = true;
    Edition.AMettreAJour = true;
}

void Conclut(std::int32_t codeJournal, double valeur, std::string_view motif)
{
    // The record always has index 0.
    AfficheValeur(valeur, motif);
    Accepte();
    Journalise(codeJournal, 0, valeur);
}

void Journalise(std::int32_t code, std::int32_t index, double valeur)
{
    // Numeric records go through the general text form, so a replay reads back the number as
    // written.
    JournaliseTexte(code, index, FormateGeneral(valeur));
}

void JournaliseTexte(std::int32_t code, std::int32_t index, const std::string& valeur)
{
    PortsEdition.AjouteAuJournal(TEnregistrementJournal{code, index, valeur});
}
