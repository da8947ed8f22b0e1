// The one routine of the help requests.
#include "platform/Aide.h"

#include "platform/Services.h"

// The message names the path from the help, so it needs both the question service and the help;
// with either missing nothing is shown.
void SignaleAideIntrouvable()
{
    if (Services().Question == nullptr || Services().Aide == nullptr)
        return;
    TQuestion question;
    question.Titre = "Quivane";
    question.Ligne1 = "Le fichier d'aide est introuvable !";
    question.Ligne2 = Services().Aide->CheminFichier();
    question.LigneChemin = 2;
    Services().Question->Pose(question);
}

void DemandeAide(TDemandeAide demande)
{
    IAide* aide = Services().Aide;
    if (aide == nullptr)
        return;
    // The presence test comes first because both display calls assume the file is there; a missing
    // file ends in the message instead.
    if (!aide->FichierPresent())
    {
        SignaleAideIntrouvable();
        return;
    }
    switch (demande)
    {
    case TDemandeAide::Sommaire: aide->AfficheSommaire(); break;
    case TDemandeAide::RubriqueParDefaut: aide->AfficheRubrique(TContexteAide::Aucun); break;
    }
}
