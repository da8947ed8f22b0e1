// The focus searches' requests, from the solver's hooks to the request service.
#include "dialogs/DemandesFoyer.h"

#include "dialogs/BoiteErreur.h"
#include "dialogs/PositionCalcul.h"
#include "editing/Changement.h"
#include "editing/CodesJournal.h"
#include "editing/Nombres.h"
#include "editing/Ports.h"
#include "optics/ContexteVue.h"
#include "optics/Modele.h"
#include "optics/PrepareSysteme.h"
#include "platform/Format.h"

namespace {

// An answer changes what the design holds, so a replay must give it again: it is journaled with the step whose
// computation asked, unless a view asked it, whose values the view puts back.
void JournaliseReponse(std::int32_t demande, const std::string& valeur)
{
    if (TContexteVue::ValeursTenues())
        return;
    Edition.DocumentModifie = true;
    PortsEdition.AjouteAuJournal({CodeJournalReponseDemandeFoyer, demande, valeur});
}

// The answer to a request, a change of the design as any other: a start value the design's file could not hold is
// refused in the error box and asked again, since the file keeps it and a search that gives up leaves it in place.
// The search that asked goes on: no computation is started again here.
template <typename TDemande, typename TPose>
std::optional<std::string> Reponse(TDemande demande, TPose pose)
{
    for (;;)
    {
        std::optional<std::string> texte = demande();
        if (!texte || !EstNombreSaisi(*texte))
            return texte;
        const double valeur = LitNombre(*texte, PolitiqueDialogue);
        const TIssueChangement issue = Change(
            [&] {
                pose(valeur);
                return true;
            },
            TExigenceChangement::Tenue, TRelanceChangement::Jamais);
        if (issue != TIssueChangement::NonTenu)
            return texte;
        AfficheErreur(TextePositionTropGrande);
    }
}

}

std::optional<std::string> TDemandesFoyer::DemandeDistanceFoyerDioptre(double distancePrecedente)
{
    return DistanceDunForm.Demande(distancePrecedente);
}

std::optional<std::string> TDemandesFoyer::DemandeDecalageFoyer(double decalagePrecedent)
{
    return DistanceDeltaFunForm.Demande(decalagePrecedent);
}

bool DemandeDistanceFoyerDioptre()
{
    IDemandeFoyer* demande = DemandeFoyerInstallee();
    if (demande == nullptr)
    {
        return false;
    }
    const std::optional<std::string> texte =
        Reponse([demande] { return demande->DemandeDistanceFoyerDioptre(Systeme.DistanceFoyerDioptrePrecedente); },
                [](double valeur) { FixeDistanceFoyerDioptre(valeur); });
    if (!texte || !EstNombreSaisi(*texte))
    {
        JournaliseReponse(IndexDemandeDistanceFoyerDioptre, "");
        return false;
    }
    FixeDistanceFoyerDioptre(LitNombre(*texte, PolitiqueDialogue));
    JournaliseReponse(IndexDemandeDistanceFoyerDioptre, FormateGeneral(Systeme.DistanceFoyerDioptreDepart));
    return true;
}

// The value typed is taken at OK as well as at Enter: a value confirmed only by OK would otherwise
// be lost and the search would start again from the shift that had just failed.
bool DemandeDecalageFoyer()
{
    IDemandeFoyer* demande = DemandeFoyerInstallee();
    if (demande == nullptr)
    {
        return false;
    }
    const std::optional<std::string> texte =
        Reponse([demande] { return demande->DemandeDecalageFoyer(Systeme.DecalageFoyerPrecedent); },
                [](double valeur) { Systeme.DecalageFoyerInitial = valeur; });
    if (!texte)
    {
        JournaliseReponse(IndexDemandeDecalageFoyer, "");
        return false;
    }
    if (EstNombreSaisi(*texte))
    {
        Systeme.DecalageFoyerInitial = LitNombre(*texte, PolitiqueDialogue);
    }
    JournaliseReponse(IndexDemandeDecalageFoyer, FormateGeneral(Systeme.DecalageFoyerInitial));
    return true;
}
