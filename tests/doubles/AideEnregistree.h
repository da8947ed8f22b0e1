// A help that records what was asked of it; Present says whether its file exists, Chemin where it is looked for.
#pragma once

#include "platform/Aide.h"

#include <string>
#include <vector>

class TAideEnregistree : public IAide
{
public:
    std::string CheminFichier() override { return Chemin; }
    bool FichierPresent() override { return Present; }
    void AfficheSommaire() override { ++Sommaires; }
    void AfficheRubrique(TContexteAide contexte) override { Rubriques.push_back(contexte); }

    bool Present = true;
    std::string Chemin = "/opt/quivane/aide/Quivane.html";
    int Sommaires = 0;
    std::vector<TContexteAide> Rubriques;
};
