// Every hook of the program, installed once at start-up: the editors, the refresh, the design files and the model
// reach the shell, the dialogs and the main window only through what is installed here.
#include "app/Crochets.h"

#include "app/CablageVues.h"
#include "app/CadreLentille.h"
#include "app/CadresTables.h"
#include "app/CommandesFichier.h"
#include "app/Etat.h"
#include "app/FichierFenetre.h"
#include "app/Historique.h"
#include "app/Journal.h"
#include "app/ListesFiche.h"
#include "app/Messages.h"
#include "app/Outils.h"
#include "app/Principale.h"
#include "app/Rafraichissement.h"
#include "app/Rejeu.h"
#include "app/TenueFichier.h"
#include "dialogs/DemandesFoyer.h"
#include "dialogs/Homothetie.h"
#include "dialogs/Index.h"
#include "dialogs/IndexCalcul.h"
#include "dialogs/OculaireChoix.h"
#include "dialogs/Optimisation.h"
#include "dialogs/Position.h"
#include "dialogs/Ross.h"
#include "editing/BoiteSaisie.h"
#include "editing/CadresTables.h"
#include "editing/ChoixVerre.h"
#include "editing/ClicsFiche.h"
#include "editing/EtatEdition.h"
#include "editing/ListeTypes.h"
#include "editing/OuvreCellules.h"
#include "editing/OuvreSaisie.h"
#include "editing/Ports.h"
#include "editing/SourisTableaux.h"
#include "editing/Touches.h"
#include "optics/ContexteVue.h"
#include "optics/Modele.h"
#include "optics/Notifications.h"
#include "platform/Bip.h"
#include "platform/Services.h"
#include "sections/CoupeDispositif.h"
#include "sections/EtatCoupes.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "stars/EtoileUnique.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QStatusBar>

#include <iterator>

namespace {

// The main window's command under that name; the device view's button is not the main window's.
QAction* ActionEdition(const TPrincipale& p, TCommandeEdition commande)
{
    // Each edit command maps to the action of the same name on the main window. BtnDiaOpt maps to
    // null, so enabling or disabling it through ActiveCommande changes nothing.
    switch (commande)
    {
    case TCommandeEdition::Annuler: return p.Annuler;
    case TCommandeEdition::Copier: return p.Copier;
    case TCommandeEdition::Couper: return p.Couper;
    case TCommandeEdition::Coller: return p.Coller;
    case TCommandeEdition::PlacerAvantDispo: return p.PlacerAvantDispo;
    case TCommandeEdition::RemplaceDispo: return p.RemplaceDispo;
    case TCommandeEdition::PlacerApresDispo: return p.PlacerApresDispo;
    case TCommandeEdition::CopierLigne: return p.CopierLigne;
    case TCommandeEdition::CollerLigne: return p.CollerLigne;
    case TCommandeEdition::InsererLigneCopiee: return p.InsererLigneCopiee;
    case TCommandeEdition::CouperLigne: return p.CouperLigne;
    case TCommandeEdition::InsererLigne: return p.InsererLigne;
    case TCommandeEdition::BtnDiaOpt: return nullptr;
    }
    // This is reached only for a value outside the enumeration's listed cases, and it yields no
    // action in the same way as BtnDiaOpt.
    return nullptr;
}

void InstallePortsEdition()
{
    // The whole table is replaced at once, so calling this again reinstalls every edit port. Each
    // port forwards to the application's own function, or reads the shared Etat, EtatSaisie and
    // Edition state.
    PortsEdition = TPortsEdition{
        // A refusal's warning is said every other time because the modal box once took the entry box's focus and
        // that focus loss ran the commit again, silently. Our entry box does not commit when a modal box takes its
        // focus, so the silent pass is done here: each refused entry is said once, and the next one is said again,
        // whatever box said the last.
        .AfficheAvertissement =
            [](const std::string& t, const std::string& x) {
                AfficheAvertissement(t, x);
                EtatSaisie.MessageRefusAffiche = false;
            },
        .AfficheAvertissementLarge =
            [](const std::string& t, const std::string& x) {
                AfficheAvertissementLarge(t, x);
                EtatSaisie.MessageRefusAffiche = false;
            },
        .PoseQuestion =
            [](const std::string& t, const std::string& x) {
                PoseQuestion(t, x);
                EtatSaisie.MessageRefusAffiche = false;
                // The answer is the one the question left in Etat.Reponse, passed to the editors
                // as a plain int to compare with the reply codes.
                return static_cast<int>(Etat.Reponse);
            },
        .Bip = [] { SonneBip(BipExclamation); },
        .AfficheConflitMiroirPlan =
            [] {
                MessageBeep(BipExclamation);
                TQuestion q{"Quivane - Saisie du petit côté du miroir plan",
                            "La disposition actuelle provoque un conflit entre",
                            "le miroir plan et le ménisque correcteur.",
                            "Il faut augmenter la distance lame-miroir principal.",
                            TIconeQuestion::Avertissement,
                            TBoutonsQuestion::Ok,
                            "&Ok",
                            350,
                            0};
                // With no question service installed, no box is shown and Etat.Reponse keeps
                // whatever answer it last held.
                if (Services().Question != nullptr)
                    Etat.Reponse = Services().Question->Pose(q);
                // This clears the flag just as the other warnings do, so the next refused entry is
                // said as well.
                EtatSaisie.MessageRefusAffiche = false;
            },
        .AjouteAuJournal = [](const TEnregistrementJournal& e) { AjouteEnregistrement(e); },
        .NombreEnregistrementsJournal = [] { return Etat.Journal.NombreEnregistrementsJournal; },
        .EnregistrementsRetenus = EnregistrementsRetenus,
        .AjoutsJournal = AjoutsJournal,
        .DernierEnregistrement =
            [] {
                // An emptied journal, or undone records still ahead of the design shown: its last record is not this
                // design's.
                const std::int32_t position = Edition.PositionJournal;
                const std::int32_t nombre = Etat.Journal.NombreEnregistrementsJournal;
                // For example, with five records and a position of 3, two undone records lie
                // ahead, so an empty record is returned. With a position of 0 or 5, the fifth
                // record is returned.
                if (nombre == 0 || (position > 0 && position < nombre))
                    return TEnregistrementJournal{};
                return TEnregistrementJournal{Etat.Journal.CodeJournal, Etat.Journal.IndexJournal,
                                              Etat.Journal.ValeurJournal};
            },
        .RejeuEnCours = [] { return Etat.Journal.RejeuEnCours; },
        .RafraichitVue = [] { RafraichitVue(); },
        .FermeCadresEtRafraichit = [] { FermeCadresEtRafraichit(); },
        .FermeCadreDioptre = [] { FermeCadreDioptre(); },
        .ActiveCommande =
            [](TCommandeEdition commande, bool active) {
                // Before the main window exists, or after it is gone, enabling a command is
                // skipped rather than failing.
                TPrincipale* p = Principale;
                if (p == nullptr)
                    return;
                // A command with no action on the main window, such as the device view's button,
                // is ignored here.
                if (QAction* action = ActionEdition(*p, commande))
                    action->setEnabled(active);
            },
        .PressePapiersTexte =
            [] { return Services().PressePapiers != nullptr && Services().PressePapiers->ContientTexte(); },
        .AfficheStatut =
            [](const std::string& texte) {
                if (Principale != nullptr)
                    Principale->statusBar()->showMessage(QString::fromStdString(texte));
            },
        .FixeContexteAide = [](TContexteAide contexte) { FixeContexteAide(contexte); },
        .AppliqueLongueurOnde = AppliqueLongueurOnde,
        // An opener shows the wavelength list the way it shows the entry box.
        .MontreSaisie =
            [] {
                // The entry page is shown first, and the sheet's lists are applied to it
                // afterwards.
                MontreEditionPage();
                AppliqueListesFiche();
            },
        .Change = ChangementTenu,
        .VueCourante = [] { return Etat.VueCourante; },
    };
}

void InstalleRelais()
{
    // The refresh reads and closes the editors' frames and boxes only through these relays, which
    // work on EtatSaisie directly.
    Relais = TRelaisRafraichissement{
        .CodeSaisie = [] { return static_cast<int>(EtatSaisie.CodeSaisie); },
        // The box's model, not the widget, says whether a value is open: the widget is hidden while the window is.
        .SaisieVisible = [] { return EtatSaisie.Saisie.Visible; },
        // The frames are the editors' state; the refresh shows them.
        .CadreOuvert = [] { return EtatSaisie.CadreOuvert(); },
        .FermeCadres =
            [] {
                TEtatSaisie& e = EtatSaisie;
                // All five frames close together, so a refresh that asks for every frame to close
                // leaves none open, whichever one was open.
                e.CadreDioptre = e.CadreLentille = e.CadreEpaisseur = e.CadreDiametre = e.CadreMiroirPlan = false;
            },
        .FermeCadreDioptre = [] { EtatSaisie.CadreDioptre = false; },
        .FermeSaisieHorsCellule = FermeSaisieHorsCellule,
        .OuvreSaisieDiametreEntree = OuvreSaisieDiametreEntree,
        .OuvreSaisieRayonGroupe = OuvreSaisieRayonGroupe,
        .OuvreSaisieRayonDioptre = OuvreSaisieRayonDioptre,
        .CurseurAttente =
            [](bool attente) {
                // Without a main window, both setting and restoring the wait cursor are skipped.
                if (Principale == nullptr)
                    return;
                // Qt's override cursors stack, so each call with true must be followed by one with
                // false, or the wait cursor stays.
                if (attente)
                    QApplication::setOverrideCursor(Qt::WaitCursor);
                else
                    QApplication::restoreOverrideCursor();
            },
        .MontreStatut =
            [](const std::string& texte) {
                // The status goes through the view wiring, and nothing is shown until that wiring
                // exists.
                if (CablageVues != nullptr)
                    CablageVues->MontreStatut(texte);
            },
    };
}

void InstalleFenetreFichier()
{
    // The file commands set the title, the device actions and the save action only through these
    // ports. Each port does nothing while there is no main window.
    FenetreFichier = TFenetreFichier{
        .Titre =
            [](const std::string& titre) {
                if (Principale != nullptr)
                    Principale->setWindowTitle(QString::fromStdString(titre));
            },
        .ActionsDispositif =
            [](bool remplace, bool avant, bool apres) {
                if (Principale != nullptr)
                    Principale->ActionsDispositif(remplace, avant, apres);
            },
        .ActionEnregistrer =
            [](bool active) {
                if (Principale != nullptr)
                    Principale->Enregistrer->setEnabled(active);
            },
        .BoutonsVuesInstrument =
            [] {
                if (Principale != nullptr)
                    Principale->BoutonsVuesInstrument();
            },
        .CacheSaisie = CacheBoiteSaisie,
        .RouvreSaisie = RouvreSaisieApresOuverture,
    };
}

void InstalleNotifications()
{
    Notifications = TNotifications{
        .InstrumentReinitialise =
            [] {
                // A reset instrument drops the document's name before the main window is told, so
                // the window sees a design with no name.
                OublieNomDocument();
                // A new instrument has no mirror row to edit.
                EtatFiche.Controles.LigneMiroir.Visible = false;
                EtatFiche.Controles.LigneMiroirActive.Visible = false;
                if (Principale != nullptr)
                    Principale->InstrumentReinitialise();
            },
        .DispositifReinitialise =
            [](bool instrumentValide) {
                // A reset device also drops the document's name. The main window is then told
                // whether the instrument is still valid.
                OublieNomDocument();
                if (Principale != nullptr)
                    Principale->DispositifReinitialise(instrumentValide);
            },
        .Bip = SonneBip,
        .DemandeDistanceFoyerDioptre = DemandeDistanceFoyerDioptre,
        .DemandeDecalageFoyer = DemandeDecalageFoyer,
        // A view's solves, whose values the view puts back, take none of the answers a replay read.
        .ReponseDonnee =
            [](TDemandeRecherche demande) {
                // An empty result means no answer from a replay is used. Otherwise the request's
                // answer comes from what the replay read.
                return TContexteVue::ValeursTenues() ? std::nullopt : PrendReponseRejouee(demande);
            },
    };
}

} // namespace

// The four installers run first. Then each remaining port table is assigned whole, so nothing from
// an earlier installation survives a second call.
void InstalleCrochets()
{
    InstallePortsEdition();
    InstalleRelais();
    InstalleFenetreFichier();
    InstalleNotifications();
    // Choosing the table view from the sheet only sets the current view; no refresh is made here.
    PortsClicsFiche = TPortsClicsFiche{
        .TexteListeTypes = TexteListeTypesFiche,
        .AfficheVueTableau = [] { Etat.VueCourante = TVue::Tableau; },
        .PasDistanceDispositif = [] { return EtatCoupes.PasDistanceDispositif; },
        .PrepareDistanceEtoile = PrepareDistanceEtoile,
        .RemetDistanceEtoileSiRefusee = RemetDistanceEtoileSiRefusee,
    };
    // The lists can start a new document and reach nothing else of the program.
    PortsListes = TPortsListes{.CreeNouveauDocument = CreeNouveauDocument};
    PortsCatalogue = TPortsCatalogue{
        .Lit = LitCatalogueFenetre,
        .Montre = MontreCatalogue,
        .MontreTable = MontreTableCatalogue,
        .AfficheMessageDisque = AfficheMessageDisque,
        .IndiceVerreIntegre = IndiceVerreIntegre,
    };
    // The table frames open through the lens-frame functions of the application layer.
    PortsCadresTables = TPortsCadresTables{
        .OuvreCadreLentille = MontreCadreLentille,
        .OuvreCadreEpaisseur = MontreCadreEpaisseur,
        .OuvreCadreDiametre = MontreCadreDiametre,
        .OuvreCadreMiroirPlan = MontreCadreMiroirPlan,
    };
    PortsCadres = TPortsCadres{
        // The position window is created with the main window.
        .AfficheFormePosition =
            [] {
                // Before the main window, and with it the position window, is created, asking for
                // the position form does nothing.
                if (PositionForm != nullptr)
                    AfficheFormePosition();
            },
        .DiametreOptimise = DiametreOptimise,
    };
    PortsOculaire = TPortsOculaire{.Montre = MontreChoixOculaire};
    PortsRoss = TPortsRoss{.Montre = MontreRoss};
    PortsHomothetie = TPortsHomothetie{.Montre = MontreHomothetie, .Applique = ExecuteHomothetie};
    PortsOptimisation = TPortsOptimisation{.Montre = MontreOptimisation};
    // A glass typed from the keyboard is chosen by its index.
    ChoixVerreClavier = ChoixVerreClavierIndice;
    // The entry box is shown again after the page is redrawn, even when there is no main window to
    // redraw.
    RedessinePage = [] {
        if (Principale != nullptr)
            Principale->RedessinePage();
        MontreBoiteSaisie();
    };
    // The journal's history is shown only on an existing main window.
    MontreHistorique = [] {
        if (Principale != nullptr)
            Principale->MontreHistorique();
    };
}
