// A printed block on a fresh recording page laid out as the report lays it: margin 200 dots, line step 100 dots,
// the block starting at y 1000 on the margin, in the report's font.
#pragma once

#include "doubles/CanevasEnregistreur.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"

#include <memory>

inline std::unique_ptr<TCanevasEnregistreur> ImprimeBlocSurPage(void (*imprime)(ICanevas&))
{
    auto page = TCanevasEnregistreur::Page(4960, 7016, 600);
    EtatFiche.ImpressionEtat.MargeImpression = 200;
    EtatFiche.ImpressionEtat.PasLigneImpression = 100;
    EtatFiche.ImpressionEtat.PasLigneTableauImprime = 100;
    EtatFiche.MiseEnPage.OrdonneeCourante = 1000;
    EtatFiche.MiseEnPage.AbscisseCourante = 200;
    PoliceImpression(*page, 9, false);
    imprime(*page);
    return page;
}
