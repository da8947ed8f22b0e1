// The refusal of a change that has no message of its own.
#include "editing/Changement.h"

bool ChangeOuRefuse(const std::function<bool()>& changement)
{
    const TIssueChangement issue = Change(changement);
    if (issue == TIssueChangement::NonTenu)
    {
        PortsEdition.Bip();
        PortsEdition.AfficheAvertissement("Quivane - Valeur refusée", "Cette commande est refusée : une valeur qui en "
                                                                      "découlerait serait trop grande pour être "
                                                                      "enregistrée.");
    }
    return issue == TIssueChangement::Tenu;
}
