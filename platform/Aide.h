// The help: the pages of the help folder beside the program, shown at their contents or at a topic, and the one
// routine every help command, help button and F1 goes through.
#pragma once

#include "platform/ContextesAide.h"

#include <string>

class IAide
{
public:
    virtual ~IAide() = default;
    // The help's contents page, where it is looked for, whether it is there or not.
    virtual std::string CheminFichier() = 0;
    virtual bool FichierPresent() = 0;
    // Both show the help, once FichierPresent said it is there.
    virtual void AfficheSommaire() = 0;
    virtual void AfficheRubrique(TContexteAide contexte) = 0;
};

enum class TDemandeAide
{
    Sommaire, // the contents: "Aide", F1 and the dialogs' help buttons
    RubriqueParDefaut // "Sommaire de l'aide"
};

// Shows the help asked for, or, when the help file is missing, the message that names where it was looked for.
void DemandeAide(TDemandeAide demande);

// The message of a missing help file: "Le fichier d'aide est introuvable !" and the path looked at.
void SignaleAideIntrouvable();
