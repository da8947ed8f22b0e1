// A replay between two edits that only takes snapshots: everything it changes is put back, and it reaches nothing of
// the window nor of the user.
#include "app/RejeuDiscret.h"

#include "app/CablageVues.h"
#include "app/Etat.h"
#include "app/FichierFenetre.h"
#include "app/FichierLecture.h"
#include "app/Instantanes.h"
#include "app/ListesFiche.h"
#include "app/Principale.h"
#include "app/Rejeu.h"
#include "editing/EtatEdition.h"
#include "editing/ListeTypes.h"
#include "editing/Ports.h"
#include "optics/ContexteVue.h"
#include "optics/GardeCalcul.h"
#include "optics/Modele.h"
#include "optics/Notifications.h"
#include "platform/Services.h"
#include "sections/EtatCoupes.h"
#include "sheet/EtatFiche.h"
#include "stars/EtatEtoiles.h"

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace {

// Set when the replay wanted to show, ask or redraw something, which would reach the user: it stops there. A request
// of the focus searches that the user answered is answered from the journal, as in any replay; only one the journal
// holds no answer for, which an undo would ask too, stops it.
bool Sollicite = false;

class TQuestionRefusee final : public IQuestion
{
public:
    TReponse Pose(const TQuestion&) override
    {
        Sollicite = true;
        return ReponseAnnuler;
    }
};

class TDemandeFoyerRefusee final : public IDemandeFoyer
{
public:
    std::optional<std::string> DemandeDistanceFoyerDioptre(double) override
    {
        Sollicite = true;
        return std::nullopt;
    }
    std::optional<std::string> DemandeDecalageFoyer(double) override
    {
        Sollicite = true;
        return std::nullopt;
    }
};

// The program's whole state and its hooks, kept for the length of the replay and put back after it; the window
// pointers are cleared meanwhile, so that the hooks that reach the window do nothing.
class TRejeuDiscret
{
public:
    TRejeuDiscret()
        : Conception_(CopieConception()), EtatSaisie_(EtatSaisie), EtatFiche_(EtatFiche), EtatCoupes_(EtatCoupes),
          EtatEtoiles_(EtatEtoiles), Services_(Services()), Notifications_(Notifications), PortsEdition_(PortsEdition),
          FenetreFichier_(FenetreFichier), PortsListes_(PortsListes), Principale_(std::exchange(Principale, nullptr)),
          CablageVues_(std::exchange(CablageVues, nullptr)), ListesFiche_(std::exchange(ListesFiche, nullptr))
    {
        // The shell's state but its journal, which the replay adds its snapshots to.
        TJournal journal = std::move(Etat.Journal);
        Etat_ = Etat;
        Etat.Journal = std::move(journal);
        Journal_ = {Etat.Journal.CodeJournal,  Etat.Journal.IndexJournal,       Etat.Journal.ValeurJournal,
                    Etat.Journal.RejeuEnCours, Etat.Journal.LectureBaseEchouee, Etat.Journal.NomFichierOrigine};
        Sollicite = false;
        static TQuestionRefusee question;
        static TDemandeFoyerRefusee demandeFoyer;
        Services().Question = &question;
        Services().DemandeFoyer = &demandeFoyer;
        Services().Bip = nullptr;
        Notifications.Bip = [](int) {};
        Notifications.DemandeDistanceFoyerDioptre = [] {
            Sollicite = true;
            return false;
        };
        Notifications.DemandeDecalageFoyer = [] {
            Sollicite = true;
            return false;
        };
        // Its solves are the set-up's, which take the answers: the view context it holds only keeps the working values.
        Notifications.ReponseDonnee = PrendReponseRejouee;
        TPortsEdition& p = PortsEdition;
        p.AfficheAvertissement = [](const std::string&, const std::string&) { Sollicite = true; };
        p.AfficheAvertissementLarge = [](const std::string&, const std::string&) { Sollicite = true; };
        p.PoseQuestion = [](const std::string&, const std::string&) {
            Sollicite = true;
            return static_cast<int>(ReponseAnnuler);
        };
        p.AfficheConflitMiroirPlan = [] { Sollicite = true; };
        p.Bip = [] {};
        p.RafraichitVue = [] { Sollicite = true; };
        p.FermeCadresEtRafraichit = [] { Sollicite = true; };
        p.FermeCadreDioptre = [] { Sollicite = true; };
        p.ActiveCommande = [](TCommandeEdition, bool) {};
        p.AfficheStatut = [](const std::string&) {};
        p.FixeContexteAide = [](TContexteAide) {};
        p.MontreSaisie = [] { Sollicite = true; };
        FenetreFichier = {[](const std::string&) {}, [](bool, bool, bool) {}, [](bool) {}, [] {}, [] {}, [] {}};
        PortsListes.CreeNouveauDocument = [] { Sollicite = true; };
        // No image to draw on: a refresh reached by accident draws nothing the window would show.
        EtatFiche.ImagesFiche = {};
        EtatFiche.ImagesGroupe = {};
        EtatEtoiles.ImagesEtoiles = {};
        EtatCoupes.BoiteDistance = nullptr;
    }

    ~TRejeuDiscret()
    {
        // The answers its last records held were for a computation it did not make.
        OublieReponsesDonnees();
        RestaureConception(Conception_);
        EtatSaisie = EtatSaisie_;
        EtatFiche = EtatFiche_;
        EtatCoupes = EtatCoupes_;
        EtatEtoiles = EtatEtoiles_;
        TJournal journal = std::move(Etat.Journal);
        Etat = Etat_;
        Etat.Journal = std::move(journal);
        std::tie(Etat.Journal.CodeJournal, Etat.Journal.IndexJournal, Etat.Journal.ValeurJournal,
                 Etat.Journal.RejeuEnCours, Etat.Journal.LectureBaseEchouee, Etat.Journal.NomFichierOrigine) =
            std::move(Journal_);
        Services() = Services_;
        Notifications = Notifications_;
        PortsEdition = PortsEdition_;
        FenetreFichier = FenetreFichier_;
        PortsListes = PortsListes_;
        Principale = Principale_;
        CablageVues = CablageVues_;
        ListesFiche = ListesFiche_;
    }

    TRejeuDiscret(const TRejeuDiscret&) = delete;
    TRejeuDiscret& operator=(const TRejeuDiscret&) = delete;

private:
    // The solver's and the tracer's working values, which the records' refreshes solve again.
    TContexteVue Contexte_;
    // The design records, the editing state and the document's names.
    TCopieConception Conception_;
    TEtatSaisie EtatSaisie_;
    TEtatFiche EtatFiche_;
    TEtatCoupes EtatCoupes_;
    TEtatEtoiles EtatEtoiles_;
    TEtatApplication Etat_;
    std::tuple<std::int32_t, std::int32_t, std::string, bool, bool, std::string> Journal_;
    TServices Services_;
    TNotifications Notifications_;
    TPortsEdition PortsEdition_;
    TFenetreFichier FenetreFichier_;
    TPortsListes PortsListes_;
    TPrincipale* Principale_;
    TCablageVues* CablageVues_;
    TListesFiche* ListesFiche_;
};

}

void CompleteInstantanes()
{
    TJournal& journal = Etat.Journal;
    const std::int32_t nombre = journal.NombreEnregistrementsJournal;
    // Inside a computation or a view, whose values it would disturb, it waits for the next refresh.
    if (journal.RejeuEnCours || journal.Arrete || Etat.CheminJournal.empty() || CalculEnCours() ||
        TContexteVue::ValeursTenues() || (Edition.PositionJournal != 0 && Edition.PositionJournal != nombre))
        return;
    const std::int32_t dernier = journal.Instantanes.empty() ? 0 : journal.Instantanes.back().Position;
    // The last interval's records are left: a command still being made may yet close some of them with its last
    // record, and a snapshot between them would stand for a design the user never had.
    const std::int32_t fin = nombre - IntervalleInstantanes;
    if (fin - dernier <= IntervalleInstantanes || dernier == journal.ArretDiscretApres)
        return;
    {
        const TRejeuDiscret rejeu;
        RejoueEnregistrements(static_cast<std::size_t>(fin), &Sollicite);
    }
    // The snapshots taken before the record that asked stand; the replay stopped there.
    journal.ArretDiscretApres =
        Sollicite ? (journal.Instantanes.empty() ? 0 : journal.Instantanes.back().Position) : -1;
}
