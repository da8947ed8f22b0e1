// The sheet's one record of program-wide state, and its reset to a new run's values.
#pragma once

#include "platform/ContextesAide.h"
#include "sheet/BlocSchmidt.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"
#include "sheet/TableauGroupe.h"

struct TEtatFiche
{
    TMiseEnPage MiseEnPage;
    TControlesFiche Controles;
    // The block controls a new page has, with the sizes the window gave them (RetientControlesNeufs).
    TControlesFiche ControlesNeufs;
    TImagesFiche ImagesFiche;
    TDocumentFiche DocumentFiche;
    // The help context of the main window, of the sheet and of the edit box.
    TContexteAide ContexteAide = TContexteAide::Aucun;
    TLegendesBoutonsLame LegendesBoutonsLame;
    TImagesGroupe ImagesGroupe;
    TImpressionEtat ImpressionEtat;
};
inline TEtatFiche EtatFiche;

// Every member back to the value a new run starts with.
inline void ReinitialiseEtatFiche()
{
    EtatFiche = TEtatFiche{};
}
