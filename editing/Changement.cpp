// The refusal of a change that has no message of its own.
#include "editing/Changement.h"

#include "editing/Regles.h"

#include <string>

bool ChangeOuRefuse(const std::function<bool()>& changement)
{
    const TIssueChangement issue = Change(changement);
    if (issue == TIssueChangement::NonTenu)
    {
        PortsEdition.Bip();
        PortsEdition.AfficheAvertissement(TitreValeurRefusee,
                                          "Cette commande est refusée : " + std::string(RaisonChangementNonTenu) + ".");
    }
    return issue == TIssueChangement::Tenu;
}
