// The one reset of the program's state for the tests, built into each test program with the folders it links: every
// test starts from the state of a new run, whatever the test before it left.
#include "support/Formes.h"

#include "optics/Crochets.h"
#include "optics/Notifications.h"
#include "optics/TraceRayon.h"

#ifdef QUIVANE_ETAT_PLATEFORME
#include "platform/EtatPlateforme.h"
#endif
#ifdef QUIVANE_ETAT_FICHE
#include "sheet/EtatFiche.h"
#endif
#ifdef QUIVANE_ETAT_COUPES
#include "sections/CoupeMaksutov.h"
#include "sections/EtatCoupes.h"
#endif
#ifdef QUIVANE_ETAT_ETOILES
#include "stars/EtatEtoiles.h"
#endif
#ifdef QUIVANE_ETAT_EDITION
#include "editing/ChoixVerre.h"
#include "editing/ClicsFiche.h"
#include "editing/EtatEdition.h"
#include "editing/ListeTypes.h"
#include "editing/Ports.h"
#include "editing/PortsEnregistres.h"
#include "editing/CadresTables.h"
#include "editing/SourisTableaux.h"
#include "editing/Touches.h"
#endif
#ifdef QUIVANE_ETAT_DIALOGUES
#include "dialogs/HomothetieCalcul.h"
#include "dialogs/OculaireChoixCalcul.h"
#include "dialogs/OptimisationCalcul.h"
#include "dialogs/RossCalcul.h"
#endif
#ifdef QUIVANE_ETAT_APPLICATION
#include "app/Crochets.h"
#include "app/Etat.h"
#include "app/FichierFenetre.h"
#include "app/Rafraichissement.h"
#endif

#include <gtest/gtest.h>

void ReinitialiseProgramme()
{
    // A hook the test did not install fails the test, naming the hook, instead of stopping the whole program.
    SurCrochetAbsent = [](const char* nom) { ADD_FAILURE() << "hook called but never installed: " << nom; };
    ReinitialiseEtat();
    ReinitialiseNotifications();
    ReinitialiseRayonsGroupe();
#ifdef QUIVANE_ETAT_PLATEFORME
    ReinitialiseEtatPlateforme();
#endif
#ifdef QUIVANE_ETAT_FICHE
    ReinitialiseEtatFiche();
#endif
#ifdef QUIVANE_ETAT_COUPES
    ReinitialiseEtatCoupes();
    ReinitialiseTraceursMaksutov();
#endif
#ifdef QUIVANE_ETAT_ETOILES
    ReinitialiseEtatEtoiles();
#endif
#ifdef QUIVANE_ETAT_EDITION
    ReinitialiseEtatSaisie();
    ReinitialisePortsEdition();
    ReinitialisePortsClicsFiche();
    ReinitialisePortsCatalogue();
    ReinitialisePortsListes();
    ReinitialisePortsCadresTables();
    ReinitialisePortsCadres();
    ReinitialiseChoixVerreClavier();
#endif
#ifdef QUIVANE_ETAT_DIALOGUES
    ReinitialisePortsOculaire();
    ReinitialisePortsRoss();
    ReinitialisePortsHomothetie();
    ReinitialisePortsOptimisation();
#endif
#if defined(QUIVANE_ETAT_EDITION) && !defined(QUIVANE_ETAT_APPLICATION)
    // Below the shell, the editors' ports are recorded for every test to look at.
    InstallePortsEnregistres();
#endif
#if defined(QUIVANE_ETAT_DIALOGUES) && !defined(QUIVANE_ETAT_APPLICATION)
    // The homothety as its command makes it: the recorded ports say whether the design's file holds it.
    PortsHomothetie.Applique = [](float, TPartiesHomothetie) {
        return Appels.ConceptionTenue ? std::optional<std::string>()
                                      : std::optional<std::string>("Ce coefficient est trop important pour cet "
                                                                   "instrument.");
    };
#endif
#ifdef QUIVANE_ETAT_APPLICATION
    ReinitialiseEtatApplication();
    ReinitialiseRelais();
    ReinitialiseFenetreFichier();
    // The shell's tests run the program's own wiring, as its start-up installs it, except the focus searches'
    // questions: abandoned unless a test asks them through the program's dialogs.
    InstalleCrochets();
    Notifications.DemandeDistanceFoyerDioptre = [] { return false; };
    Notifications.DemandeDecalageFoyer = [] { return false; };
#endif
}

namespace {

class TReinitialisationAvantChaqueTest : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override { ReinitialiseProgramme(); }
};

[[maybe_unused]] const bool ReinitialisationInstallee = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new TReinitialisationAvantChaqueTest);
    return true;
}();

} // namespace
