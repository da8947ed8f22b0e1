// The start values of the device's focus search.
#include "dialogs/PositionCalcul.h"

#include "editing/Changement.h"
#include "editing/CodesJournal.h"
#include "editing/EtapesJournal.h"
#include "editing/EtatEdition.h"
#include "editing/Nombres.h"
#include "editing/Ports.h"
#include "optics/FormulesSchmidt.h"
#include "optics/Modele.h"
#include "optics/PrepareSysteme.h"
#include "platform/Format.h"

#include <cmath>
#include <optional>

namespace {

double& Valeur(TValeurPosition valeur)
{
    switch (valeur)
    {
    case TValeurPosition::DecalageFoyerInitial: return Systeme.DecalageFoyerInitial;
    case TValeurPosition::DistanceFoyerDioptre: return Systeme.DistanceFoyerDioptre;
    }
    return Systeme.DecalageFoyerInitial;
}

bool Journalise(TValeurPosition valeur, double avant)
{
    const double apres = Valeur(valeur);
    if (apres == avant)
        return false;
    PortsEdition.AjouteAuJournal(
        {CodeJournalPositionDispositif, static_cast<std::int32_t>(valeur), FormateGeneral(apres)});
    Edition.DocumentModifie = true;
    Edition.AMettreAJour = true;
    return true;
}

}

TPositionDispositif LitPositionDispositif()
{
    return {Systeme.DecalageFoyerInitial, Systeme.DistanceFoyerDioptre};
}

std::string TextePosition(TValeurPosition valeur)
{
    return FormateNombre(Valeur(valeur), "#0.###");
}

bool StockePosition(TValeurPosition valeur, std::optional<double> nombre)
{
    if (!nombre || !std::isfinite(*nombre))
        return false;
    // The distance given is where the afocal search starts from.
    if (valeur == TValeurPosition::DistanceFoyerDioptre)
        FixeDistanceFoyerDioptre(*nombre);
    else
        Valeur(valeur) = *nombre;
    return true;
}

TPositionTapee StockePositionTapee(TValeurPosition valeur, const std::string& texte)
{
    if (ReconnaitNombre(texte, PolitiqueDialogue) == PasUnNombre)
        return TPositionTapee::PasUnNombre;
    const std::optional<double> nombre = NombreLisible(texte, PolitiqueDialogue);
    if (!nombre || !std::isfinite(*nombre))
        return TPositionTapee::PasUnNombre;
    // The value is journaled, with the restart of a computation that failed, when the window closes.
    const TIssueChangement issue =
        Change([&] { return StockePosition(valeur, nombre); }, TExigenceChangement::Tenue, TRelanceChangement::Jamais);
    return issue == TIssueChangement::NonTenu ? TPositionTapee::TropGrande : TPositionTapee::Stockee;
}

void TerminePosition(const TPositionDispositif& avant)
{
    // Both values confirmed at once are one step to undo, with the restart of the computation they give a new start,
    // whether it failed or the user stopped it, as a view that solves does. The values were taken at Enter: the
    // restart is journaled after them, so that a replay starts the computation again from them, as the window did.
    Change(
        [&avant] {
            const std::int32_t debut = DebutEtapeJournal();
            const bool decalage = Journalise(TValeurPosition::DecalageFoyerInitial, avant.DecalageFoyerInitial);
            const bool distance = Journalise(TValeurPosition::DistanceFoyerDioptre, avant.DistanceFoyerDioptre);
            if ((decalage || distance) && Systeme.CalculInterrompu)
            {
                PortsEdition.AjouteAuJournal({CodeJournalCalculRelance, 0, "0"});
                ReprendCalcul();
            }
            TermineEtapeJournal(debut);
            return decalage || distance;
        },
        TExigenceChangement::Tenue, TRelanceChangement::Jamais);
    Edition.AMettreAJour = true;
    PortsEdition.RafraichitVue();
}

void AppliqueEnregistrementPosition(std::int32_t index, const std::string& valeur)
{
    // The journal writes the general form, whose exponent ("5E-6") a typed text may not have.
    const std::optional<double> nombre = NombreLisible(valeur, PolitiqueDialogue);
    if (index == static_cast<std::int32_t>(TValeurPosition::DecalageFoyerInitial))
        StockePosition(TValeurPosition::DecalageFoyerInitial, nombre);
    else if (index == static_cast<std::int32_t>(TValeurPosition::DistanceFoyerDioptre))
        StockePosition(TValeurPosition::DistanceFoyerDioptre, nombre);
}
