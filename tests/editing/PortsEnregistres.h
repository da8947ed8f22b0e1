// Recording fakes of the editing ports and the fixture every commit test starts from: the whole design reset to a
// valid design of one form, the editor state cleared, the fakes installed.
#pragma once

#include "doubles/Script.h"
#include "editing/ChoixVerre.h"
#include "editing/EtatEdition.h"
#include "editing/Ports.h"
#include "optics/GardeCalcul.h"
#include "optics/Notifications.h"
#include "optics/PrepareForme.h"
#include "platform/EtatPlateforme.h"
#include "platform/Format.h"
#include "support/Formes.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct TMessageVu
{
    std::string Titre;
    std::string Texte;
};

// What the ports were asked, since the fixture installed them.
struct TAppelsPorts
{
    std::vector<TMessageVu> Messages;
    std::vector<TMessageVu> Questions;
    int ConflitsMiroirPlan = 0;
    int Bips = 0;
    std::vector<TEnregistrementJournal> Enregistrements;
    int Rafraichissements = 0;
    int FermeturesCadres = 0;
    int MontresSaisie = 0;
    int LongueursOndeAppliquees = 0;
    std::map<TCommandeEdition, bool> Commandes;
    std::string Statut;
    TContexteAide ContexteAide = TContexteAide::Aucun;
    // The model's word to the window: its resets and beeps.
    int InstrumentsReinitialises = 0;
    int DispositifsReinitialises = 0;
    int BipsModele = 0;
    // What the ports answer: the clipboard holds text, the current view.
    bool PressePapiersTexte = false;
    TVue Vue = TVue::Aucune;
    // Whether the design's file holds it: the file's reader is the shell's, which these programs do not have.
    bool ConceptionTenue = true;
    // Or, where set, what says it of the design a change leaves.
    std::function<bool()> JugeConception;
};

inline TAppelsPorts Appels;
// The answers the questions get, in order (6 yes, 7 no): a question past them, or an answer left, fails the test.
inline std::optional<TScript<int>> Reponses;

// Every port recorded, and the model's notifications counted (its focus searches abandoned): the editing and dialog
// test programs install them before each test.
inline void InstallePortsEnregistres()
{
    Notifications = NotificationsMuettes;
    Notifications.InstrumentReinitialise = [] { ++Appels.InstrumentsReinitialises; };
    Notifications.DispositifReinitialise = [](bool) { ++Appels.DispositifsReinitialises; };
    Notifications.Bip = [](int) { ++Appels.BipsModele; };
    Appels = TAppelsPorts{};
    Reponses.emplace("Questions de l'édition");
    PortsEdition = TPortsEdition{};
    PortsEdition.AfficheAvertissement = [](const std::string& titre, const std::string& texte) {
        Appels.Messages.push_back({titre, texte});
    };
    PortsEdition.AfficheAvertissementLarge = PortsEdition.AfficheAvertissement;
    PortsEdition.PoseQuestion = [](const std::string& titre, const std::string& texte) {
        Appels.Questions.push_back({titre, texte});
        return Reponses->Suivante(titre + " : " + texte).value_or(7);
    };
    PortsEdition.AfficheConflitMiroirPlan = [] { ++Appels.ConflitsMiroirPlan; };
    PortsEdition.Bip = [] { ++Appels.Bips; };
    PortsEdition.AjouteAuJournal = [](const TEnregistrementJournal& e) { Appels.Enregistrements.push_back(e); };
    PortsEdition.NombreEnregistrementsJournal = [] { return static_cast<std::int32_t>(Appels.Enregistrements.size()); };
    PortsEdition.AjoutsJournal = [] { return static_cast<std::int64_t>(Appels.Enregistrements.size()); };
    PortsEdition.DernierEnregistrement = [] {
        return Appels.Enregistrements.empty() ? TEnregistrementJournal{} : Appels.Enregistrements.back();
    };
    PortsEdition.RejeuEnCours = [] { return false; };
    PortsEdition.RafraichitVue = [] { ++Appels.Rafraichissements; };
    PortsEdition.FermeCadresEtRafraichit = [] { ++Appels.FermeturesCadres; };
    PortsEdition.FermeCadreDioptre = [] { ++Appels.FermeturesCadres; };
    PortsEdition.ActiveCommande = [](TCommandeEdition commande, bool active) { Appels.Commandes[commande] = active; };
    PortsEdition.PressePapiersTexte = [] { return Appels.PressePapiersTexte; };
    PortsEdition.AfficheStatut = [](const std::string& texte) { Appels.Statut = texte; };
    PortsEdition.FixeContexteAide = [](TContexteAide contexte) { Appels.ContexteAide = contexte; };
    PortsEdition.AppliqueLongueurOnde = [] { ++Appels.LongueursOndeAppliquees; };
    PortsEdition.MontreSaisie = [] { ++Appels.MontresSaisie; };
    PortsEdition.VueCourante = [] { return Appels.Vue; };
    // The shell's one way in for every change, as far as these programs can have it: a change that changed nothing,
    // whose form's set-up fails where it must not, or whose design the file would refuse (as `ConceptionTenue` says),
    // leaves the design and the records as they were. A replay applies its records as they stand.
    PortsEdition.EnregistrementsRetenus = [] { return std::int32_t{0}; };
    PortsEdition.Change = [](const std::function<bool()>& changement, TExigenceChangement exigence,
                             TRelanceChangement) {
        if (PortsEdition.RejeuEnCours())
            return changement() ? TIssueChangement::Tenu : TIssueChangement::Aucun;
        const TCopieCalcul avant;
        const TEtatEdition edition = Edition;
        const std::size_t enregistrements = Appels.Enregistrements.size();
        TIssueChangement issue = changement() ? TIssueChangement::Tenu : TIssueChangement::Aucun;
        if (issue == TIssueChangement::Tenu && exigence == TExigenceChangement::TenueEtFinie)
        {
            const TCopieCalcul applique;
            const std::int64_t remis = CalculsNonFinisRemis();
            {
                const TNotificationsMuettes muettes;
                PrepareForme();
            }
            if (CalculsNonFinisRemis() != remis || ConceptionNonFinie())
                issue = TIssueChangement::NonFini;
            applique.Remet();
        }
        if (issue == TIssueChangement::Tenu &&
            !(Appels.JugeConception ? Appels.JugeConception() : Appels.ConceptionTenue))
            issue = TIssueChangement::NonTenu;
        if (issue == TIssueChangement::Tenu)
            return issue;
        avant.Remet();
        Edition = edition;
        Appels.Enregistrements.resize(enregistrements);
        return issue;
    };
    // The built-in glasses are the dialogs': below them a glass the catalogue lacks has no index.
    PortsCatalogue.IndiceVerreIntegre = [](std::string_view, TLongueurOnde) { return 0.0f; };
}

class SaisieForme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SeparateurPrecedent = EtatPlateforme.SeparateurDecimal;
        EtatPlateforme.SeparateurDecimal = ',';
        InstallePortsEnregistres();
    }
    void TearDown() override
    {
        Reponses->Verifie();
        EtatPlateforme.SeparateurDecimal = SeparateurPrecedent;
    }

    // The box opened on a field as an opener leaves it, on the edited cell for a table's cell, the text typed over it.
    static void Tape(TCodeSaisie code, double valeurAvant, const std::string& texte)
    {
        EtatSaisie.CodeSaisie = code;
        EtatSaisie.CelluleSaisie = Edition.Cellule.Repere();
        EtatSaisie.ValeurAvantSaisie = valeurAvant;
        EtatSaisie.Saisie.Visible = true;
        EtatSaisie.Saisie.Texte = texte;
        EtatSaisie.TexteOuverture.reset();
    }

    char SeparateurPrecedent = '.';
};
