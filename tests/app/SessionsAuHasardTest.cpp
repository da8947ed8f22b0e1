// Random sessions through the main window, on every form with and without a lens device: values typed and committed
// with every key that commits, values far outside a complete design, cells clicked and stepped, row commands, the
// formulas and tools, undo and redo jumps, view switches, zooms (after an undo too), the settings dialogs, a new form
// chosen in the type list after a new design or an erase, the file commands (open, read an instrument or a device,
// save as and open again, a save while the row Enter opened after the last of the lens device or of the lens group is
// empty, and again once that save is undone, the erase commands), a catalogue glass on that row, the run killed while
// that row is on screen, a spectral line's list opened after an erase of the instrument and its keys after an undo
// and a redo that replay the erase, the single star's distance typed (refused far out of an eyepiece's field), and
// the focus-search requests answered with a value or stopped, some sessions starting from a design whose search asks,
// others from a design whose settings lines are all away from their defaults, and lens devices made as long as the
// entry box and the homothety let them be before a tool runs on them. After every step the entry box, when shown on a
// table's cell, stands on a row of the table edited, and a save of the design reads back. At checkpoints the design
// the user sees must be the one the journal rebuilds: by a replay from its first record, by undoing every step and
// redoing them all, by a recovery in a fresh start after the run is killed, and by a second recovery of the journal
// the first one left, both of which name the design after the file the journal started from; and the design saved
// then opens in a fresh start without a message and gives the same file, but for a solved device position that its
// search could have ended at as well. Every line of the design as saved (its exact copy with the solver's flags
// included), every field of the design's records and the copied rows are compared. Redo after a zoom or the rays
// button replays what it would have replayed before them. Each session must act, and across the run every kind of step
// and every check a checkpoint may skip. QUIVANE_SESSIONS=n runs n seeds per form instead of the one CI runs.
#include "FenetrePrincipaleTest.h"

#include "app/CablageVues.h"
#include "app/FichierEcriture.h"
#include "app/FichierLecture.h"
#include "app/Instantanes.h"
#include "app/ListesFiche.h"
#include "app/Rejeu.h"
#include "app/TenueFichier.h"
#include "optics/GardeCalcul.h"
#include "dialogs/ChampCalcul.h"
#include "dialogs/ConfigInstrumentCalcul.h"
#include "dialogs/DemandesFoyer.h"
#include "dialogs/DispositifCalcul.h"
#include "dialogs/EtoilesCalcul.h"
#include "dialogs/HomothetieCalcul.h"
#include "dialogs/OculaireChoixCalcul.h"
#include "dialogs/OptimisationCalcul.h"
#include "dialogs/PositionCalcul.h"
#include "dialogs/PreferencesCalcul.h"
#include "dialogs/RossCalcul.h"
#include "editing/ChoixVerre.h"
#include "editing/Nombres.h"
#include "editing/TableEditee.h"
#include "optics/DefautsTypes.h"
#include "optics/Notifications.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"
#include "support/Enregistrements.h"

#include "platform/ImageVue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <utility>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The session running, for the dialogs' ports, which take no capture.
std::mt19937* HasardCourant = nullptr;

int Entre(int bas, int haut)
{
    if (haut <= bas)
        return bas;
    return std::uniform_int_distribution<int>(bas, haut)(*HasardCourant);
}

double Reel(double bas, double haut)
{
    return std::uniform_real_distribution<double>(bas, haut)(*HasardCourant);
}

bool Pile(double probabilite)
{
    return Reel(0, 1) < probabilite;
}

// The questions as a user answers them in a hurry: nothing is saved first, every other box is accepted, the
// recovery included.
class TQuestionsSession : public IQuestion
{
public:
    TReponse Pose(const TQuestion& question) override
    {
        ++Nombre;
        Posees.push_back(question.Titre + " / " + question.Ligne1);
        for (const char* refus : {"Ce coefficient est trop important", "Cette distance focale est trop longue",
                                  "un rayon de courbure serait trop grand", "Cette valeur est trop grande"})
            if (question.Ligne1.starts_with(refus) || question.Ligne2.starts_with(refus))
                ++RefusFichier;
        if (Posees.size() > 5)
            Posees.erase(Posees.begin());
        if (question.Ligne1.starts_with("Voulez-vous enregistrer"))
            return ReponseNon;
        if (question.Ligne1.starts_with("Voulez-vous récupérer"))
            return ReponseOui;
        if (question.Boutons == TBoutonsQuestion::Ok || HasardCourant == nullptr)
            return ReponseOk;
        return Pile(0.5) ? ReponseOui : ReponseNon;
    }
    // The last boxes shown, and how many were shown.
    std::vector<std::string> Posees;
    int Nombre = 0;
    // The commands refused because the design's file could not have held what they would have written.
    int RefusFichier = 0;
};

// The focus-search requests: a new start value, or the search stopped.
class TDemandesSession : public IDemandeFoyer
{
public:
    std::optional<std::string> DemandeDistanceFoyerDioptre(double distancePrecedente) override
    {
        ++Demandes;
        if (HasardCourant == nullptr || Pile(0.4))
            return Annulee();
        ++Repondues;
        if (Pile(0.05))
            return HorsFichier();
        return FormateNombre(Pile(0.5) ? Reel(-60, 60) : distancePrecedente + Reel(-20, 20), "#0.##");
    }
    std::optional<std::string> DemandeDecalageFoyer(double decalagePrecedent) override
    {
        ++Demandes;
        if (HasardCourant == nullptr || Pile(0.4))
            return Annulee();
        ++Repondues;
        if (Pile(0.05))
            return HorsFichier();
        return FormateNombre(Pile(0.5) ? Reel(-30, 30) : decalagePrecedent + Reel(-10, 10), "#0.##");
    }
    int Demandes = 0;
    int Repondues = 0;
    int Annulees = 0;

private:
    std::optional<std::string> Annulee()
    {
        ++Annulees;
        return std::nullopt;
    }
    // A start a box showing a long value lets the user type, past what the design's file holds: refused, then asked
    // again.
    static std::string HorsFichier() { return FormateNombre((Pile(0.5) ? 1 : -1) * Reel(1e6, 1e8), "#0"); }
};

// The file dialogs: the path the step chose, or Annuler.
class TDialoguesSession : public IDialoguesFichier
{
public:
    std::optional<std::string> Ouvre(const TDemandeFichier&) override { return Prend(); }
    std::optional<std::string> EnregistreSous(const TDemandeFichier& demande) override
    {
        NomPropose = demande.Nom;
        return Prend();
    }
    std::optional<std::string> Prochain;
    // The name the last "Enregistrer sous" proposed.
    std::string NomPropose;

private:
    std::optional<std::string> Prend()
    {
        std::optional<std::string> chemin = std::move(Prochain);
        Prochain.reset();
        return chemin;
    }
};

// The kinds of step, each of which must act in the run (a step acts when it changes the journal or the view shown).
const std::vector<std::string> GenresPas = {"valeur tapee",
                                            "valeur hors conception",
                                            "tableau",
                                            "liste des raies",
                                            "cadre",
                                            "commande de ligne",
                                            "outil",
                                            "annuler ou retablir",
                                            "vue",
                                            "zoom",
                                            "bouton de la fiche",
                                            "reglages",
                                            "changement de forme",
                                            "commande de fichier",
                                            "vue apres annulation",
                                            "distance de l'etoile",
                                            "distance refusee par l'etoile",
                                            "verre sur une ligne ouverte",
                                            "enregistrement avec une ligne ouverte",
                                            "arret avec une ligne ouverte",
                                            "enregistrement, annulation, enregistrement",
                                            "liste apres un effacement rejoue",
                                            "dispositif long",
                                            "demande repondue",
                                            "demande annulee"};

// The checks made at checkpoints that a session may have to skip, and the refusals of a command whose design its file
// could not hold, each of which must happen in the run.
const std::vector<std::string> ControlesPoints = {"tout annule", "tout retabli", "refus par le fichier"};

// How often each kind acted across the run, and the forms played; checked when every form was played.
std::map<std::string, int> Agis;
std::set<std::pair<TTypeInstrument, bool>> FormesJouees;

// A coefficient that brings a length of the design to its file's bound: the entrance diameter to 50 000, a focal
// length to 100 000, a device length to 1 000 000, exactly or a little past or short of it, or any large coefficient.
float CoefficientAuxBornes()
{
    const TInstrument& I = Instrument;
    const double rayon = std::abs(Dispositif.RayonDioptre[1]) < 1e19 ? std::abs(Dispositif.RayonDioptre[1]) : 0;
    const std::array<std::pair<double, double>, 4> bornes = {
        {{I.DiametreEntree, 50000}, {I.FocalePrimaire, 100000}, {I.FocaleResultante, 100000}, {rayon, 1e6}}};
    const auto& [valeur, borne] = bornes[static_cast<std::size_t>(Entre(0, 3))];
    if (valeur < 1 || Pile(0.25))
        return static_cast<float>(std::round(Reel(2, 1000)));
    const double c = borne / valeur * (Pile(0.5) ? 1 : Reel(0.999, 1.001));
    return static_cast<float>(std::clamp(std::round(c * 1e5) / 1e5, 0.001, 1000.0));
}

// A device homothety's coefficient that brings the device's longest length close under its file's bound of
// 1 000 000: past it the homothety refuses, but the device's length, which the focus search puts between the focus
// and the device, may add up to more.
float CoefficientDispositifVersLaBorne()
{
    double longueur = 0;
    for (int i = 1; i <= std::clamp(Dispositif.NombreDioptres, 1, NombreMaxDioptres); ++i)
    {
        const auto k = static_cast<std::size_t>(i);
        if (!EstEpaisseurInfinie(Dispositif.EpaisseurDioptre[k]))
            longueur = std::max(longueur, std::abs(Dispositif.EpaisseurDioptre[k]));
        if (!EstPlan(Dispositif.RayonDioptre[k]) && !EstDiaphragme(Dispositif.RayonDioptre[k]))
            longueur = std::max(longueur, std::abs(Dispositif.RayonDioptre[k]));
        longueur = std::max(longueur, Dispositif.DiametreDioptre[k]);
    }
    if (longueur < 1)
        return 1000;
    const double c = 1e6 / longueur * (Pile(0.3) ? Reel(0.9999, 1) : Reel(0.9, 0.9999));
    return static_cast<float>(std::clamp(std::floor(c * 1e5) / 1e5, 0.001, 1000.0));
}

// The homothety the next command is to be answered with, in place of a random one.
std::optional<TChoixHomothetie> HomothetieImposee;

// The dialogs a command opens, each answered at random as a user would fill it.
void InstallePortsSession()
{
    PortsCatalogue.Montre = [] {
        const TCatalogueLu catalogue = PortsCatalogue.Lit();
        EtatSaisie.MatiereChoisie = {};
        EtatSaisie.MatiereSelectionnee = false;
        if (catalogue.Matieres.empty() || Pile(0.2))
            return;
        const TMatiereCatalogue& m =
            catalogue.Matieres[static_cast<std::size_t>(Entre(0, static_cast<int>(catalogue.Matieres.size()) - 1))];
        EtatSaisie.MatiereChoisie[0] = m.Lignes[0];
        const std::array<TLongueurOnde, 3> lignes = {LongueursOnde.LongueurOndeRouge, LongueursOnde.LongueurOndeVerte,
                                                     LongueursOnde.LongueurOndeBleue};
        for (std::size_t c = 0; c < 3; ++c)
            if (lignes[c] >= 1 && lignes[c] <= NombreLongueursOnde)
                EtatSaisie.MatiereChoisie[c + 1] = m.Lignes[static_cast<std::size_t>(lignes[c])];
        EtatSaisie.MatiereSelectionnee = true;
    };
    PortsOculaire.Montre = [](TEtatDispositifOculaire) -> std::optional<TChoixOculaire> {
        if (Pile(0.1))
            return std::nullopt;
        const auto modeles = ModelesOculaires();
        std::string nom = modeles[static_cast<std::size_t>(Entre(0, static_cast<int>(modeles.size()) - 1))].Nom;
        // Now and then a focal length the box takes whose design its file may not hold.
        return TChoixOculaire{nom, std::to_string(Pile(0.15) ? Entre(1000, 9999) : Entre(5, 40)),
                              Pile(0.5) ? TPlacementOculaire::RemplaceDispositif
                                        : TPlacementOculaire::DerriereDispositif};
    };
    PortsRoss.Montre = [](const TSaisieRoss& presets) -> std::optional<TSaisieRoss> {
        if (Pile(0.1))
            return std::nullopt;
        TSaisieRoss saisie = presets;
        saisie.Puissance = static_cast<float>(std::round(Reel(-9, -2) * 10) / 10);
        saisie.Distance = static_cast<float>(Entre(30, 100));
        // Now and then any power the box takes, some of which give a radius past what the file holds.
        if (Pile(0.2))
        {
            const double puissance = std::round(Reel(-20, 20) * 1000) / 1000;
            // The box refuses a power under 0.1 dioptre.
            saisie.Puissance = static_cast<float>(std::abs(puissance) < 0.1 ? 0.1 : puissance);
            saisie.Distance = static_cast<float>(Entre(30, 500));
        }
        return saisie;
    };
    PortsHomothetie.Montre = [](TEtatHomothetie etat) -> std::optional<TChoixHomothetie> {
        if (HomothetieImposee)
            return std::exchange(HomothetieImposee, std::nullopt);
        if (Pile(0.1))
            return std::nullopt;
        TChoixHomothetie choix;
        choix.Coefficient = static_cast<float>(std::round(Reel(0.8, 1.25) * 100) / 100);
        choix.Parties = {etat.InstrumentActif && Pile(0.6), etat.DispositifActif && Pile(0.7)};
        // Now and then a coefficient that takes a length to a bound of the file, onto it or past it.
        if (Pile(0.2))
            choix.Coefficient = CoefficientAuxBornes();
        return choix;
    };
    PortsOptimisation.Montre = [](bool) -> std::optional<double> {
        if (Pile(0.1))
            return std::nullopt;
        return std::round(Reel(0, 5) * 10) / 10;
    };
}

// One setting dialog closed with OK after the user changed some of its values.
void ChangeReglages()
{
    PortsEdition.FermeCadresEtRafraichit();
    switch (Entre(0, 6))
    {
    case 0:
    {
        const TPreferences avant = LitPreferences();
        if (Pile(0.5))
            Systeme.DistanceAxeRayonFoyer = std::round(Reel(0.2, 0.48) * 1000) / 1000;
        if (Pile(0.5))
            Reglages.DecalageMiseAuPoint = static_cast<float>(std::round(Reel(-3, 3) * 10) / 10 + 0.0);
        if (Pile(0.3))
            Reglages.PasRayon = static_cast<float>(Entre(1, 5));
        TerminePreferences(avant);
        return;
    }
    case 1:
    {
        const TPositionDispositif avant = LitPositionDispositif();
        // Typed as the window takes it, now and then past what the file holds (a box showing a long value lets
        // the user type a longer one): refused.
        const double loin = (Pile(0.5) ? 1 : -1) * Reel(1e6, 1e8);
        if (Pile(0.5))
            StockePositionTapee(TValeurPosition::DecalageFoyerInitial,
                                FormateNombre(Pile(0.1) ? loin : std::round(Reel(-20, 20) * 10) / 10 + 0.0, "#0.#"));
        else
            StockePositionTapee(TValeurPosition::DistanceFoyerDioptre,
                                FormateNombre(Pile(0.1) ? loin : std::round(Reel(-40, 40) * 10) / 10 + 0.0, "#0.#"));
        TerminePosition(avant);
        return;
    }
    case 2:
    {
        const TColor miroirs = Instrument.TeinteMiroirs;
        const TColor lentilles = Instrument.TeinteLentilles;
        PasCouleurInstrument(Entre(0, 9), Pile(0.5));
        TermineConfigInstrument(miroirs, lentilles);
        return;
    }
    case 3:
    {
        const TPaletteTeintes teintes = Reglages.TeinteVerre;
        const float limite = Reglages.IndiceLimite;
        TTeintesDialogue t = TeintesInitiales();
        PasTeinte(t, Pile(0.5));
        t.IndiceLimiteSaisi = static_cast<float>(std::round(Reel(1.05, 1.4) * 100) / 100);
        ValideTeintes(t);
        TermineConfigDispositif(teintes, limite);
        return;
    }
    case 4:
    {
        const TReglagesChamp avant = LitReglagesChamp();
        Reglages.AnalyseChromatique = Pile(0.5);
        Reglages.RayonChampLineaire = Entre(5, 40);
        Reglages.RayonChampAngulaire = Entre(20, 120);
        TermineConfigChamp(avant);
        return;
    }
    case 5:
    case 6:
    {
        const TVueEtoiles vue = Pile(0.5) ? TVueEtoiles::Multiple : TVueEtoiles::Unique;
        const TReglagesEtoiles avant = LitReglagesEtoiles(vue);
        AppliqueReglagesEtoiles(vue, {Entre(4, 12), Entre(2, 12), Entre(1, 8), Pile(0.5)});
        TermineConfigEtoiles(vue, avant);
        return;
    }
    }
}

// The first differences, with the field's name where the records give one.
std::string PremiersEcarts(const std::vector<std::string>& obtenue, const std::vector<std::string>& attendue)
{
    std::string ecarts;
    int nombre = 0;
    for (std::size_t i = 0; i < std::max(obtenue.size(), attendue.size()); ++i)
    {
        const std::string a = i < obtenue.size() ? obtenue[i] : "(rien)";
        const std::string b = i < attendue.size() ? attendue[i] : "(rien)";
        if (a == b)
            continue;
        if (++nombre <= 25)
            ecarts += "  ligne " + std::to_string(i) + " : " + a + "   au lieu de   " + b + "\n";
    }
    if (nombre > 25)
        ecarts += "  ... " + std::to_string(nombre - 25) + " autres\n";
    return ecarts;
}

struct TPointDeControle
{
    int Pas = 0;
    std::vector<std::string> Vue;
    fs::path Copie;
    std::vector<TEnregistrementJournal> Journal;
    std::int32_t Position = 0;
    // The design file as saved there, and whether its focus-to-device distance was solved: a computation stopped
    // or failed starts again when the file is opened.
    std::vector<std::string> Fichier;
    bool Resolue = true;
    // The focus offset of the preferences, which the file does not keep and a read sets back to 0: the device
    // position it wrote for a focal system includes it.
    double MiseAuPoint = 0;
    // What a start after a kill there shows: the design seen, but where the journal holds no record yet (a new
    // design not changed so far) there is nothing to recover, and the start is a new run's, without copied rows
    // (they outlive a design, not the run) and without the reserved integer a new design kept from the file before.
    std::vector<std::string> VueRecuperee;
};

// What the user sees, with the rows the row commands copied.
std::vector<std::string> ConceptionVue()
{
    std::vector<std::string> t = ConceptionEntiere();
    for (const auto& [ligne, matiere] : {std::pair{&Edition.LigneCopiee, &Edition.MatiereCopiee},
                                         std::pair{&Edition.LigneCopieeGroupe, &Edition.MatiereCopieeGroupe}})
    {
        std::string copiee = "copiee";
        for (const float v : *ligne)
            copiee += " " + Exact(v);
        t.push_back(copiee + " \"" + *matiere + "\"");
    }
    return t;
}

// The settings of the views that their zooms and the rays button change.
struct TReglagesVues
{
    std::int32_t ZoomEtoileUnique;
    std::int32_t ZoomEtoileMultiple;
    std::int32_t AmplitudeChamp;
    std::int32_t AmplitudeChampAfocal;
    bool RayonsLumineuxTraces;
};
TReglagesVues LitReglagesVues()
{
    const TReglages& r = Reglages;
    return {r.ZoomEtoileUnique, r.ZoomEtoileMultiple, r.AmplitudeChamp, r.AmplitudeChampAfocal, r.RayonsLumineuxTraces};
}
void EcritReglagesVues(const TReglagesVues& v)
{
    Reglages.ZoomEtoileUnique = v.ZoomEtoileUnique;
    Reglages.ZoomEtoileMultiple = v.ZoomEtoileMultiple;
    Reglages.AmplitudeChamp = v.AmplitudeChamp;
    Reglages.AmplitudeChampAfocal = v.AmplitudeChampAfocal;
    Reglages.RayonsLumineuxTraces = v.RayonsLumineuxTraces;
}

// The design's exact copy as it would be with these view settings.
std::vector<std::string> CopieExacteAvecVues(const TReglagesVues& vues)
{
    const TReglagesVues montrees = LitReglagesVues();
    EcritReglagesVues(vues);
    std::vector<std::string> lignes = LignesFichierConception(true);
    EcritReglagesVues(montrees);
    return lignes;
}

// The reference ray with the lens device where a saved line holds it, on the design as it stands, which is left as it
// was.
std::optional<TResiduPosition> ResiduSansResoudre(double distance, double miseAuPoint)
{
    const TCopieConception conception = CopieConception();
    const TRayon rayon = Rayon;
    const std::optional<TResiduPosition> residu = ResiduPositionEnregistree(distance, miseAuPoint);
    RestaureConception(conception);
    Rayon = rayon;
    return residu;
}

// A file holds a length to seven significant digits: within this of its value, relative past 1 mm.
constexpr double PrecisionLongueurFichier = 1e-7;

// Whether the focus search of the design as it stands could have ended where the saved line holds the device: there,
// or somewhere within the line's precision, the reference ray meets the search's tolerance, or is lost where a lost
// ray ends that search. Empty when it could, else why not.
std::string EcartPositionTenue(double tenue, double miseAuPoint)
{
    const std::optional<TResiduPosition> r = ResiduSansResoudre(tenue, miseAuPoint);
    if (!r)
        return "  aucune recherche ne place le dispositif\n";
    if (r->Terminee)
        return {};
    const double precision = PrecisionLongueurFichier * std::max(1.0, std::abs(tenue));
    const std::optional<TResiduPosition> avant = ResiduSansResoudre(tenue - precision, miseAuPoint);
    const std::optional<TResiduPosition> apres = ResiduSansResoudre(tenue + precision, miseAuPoint);
    if (avant && apres && !avant->RayonPerdu && !apres->RayonPerdu &&
        std::min(avant->Residu, apres->Residu) <= r->Tolerance &&
        std::max(avant->Residu, apres->Residu) >= -r->Tolerance)
        return {};
    return "  a la position enregistree, " +
           (r->RayonPerdu ? std::string("le rayon est perdu") : "le residu est " + FormateGeneral(r->Residu)) +
           " ; tolerance de la recherche " + FormateGeneral(r->Tolerance) + "\n";
}

// The two files' differing lines. A solved focus-to-device distance is judged by what its search guarantees: the
// design read back, whose last decimals the file rounded, may end its search elsewhere, so the line read back may
// differ as long as that search could have ended where the saved line holds the device, judged before the focus
// offset, which the file does not keep. A distance that was not solved is found anew.
std::string EcartsFichiers(const std::vector<std::string>& relu, const std::vector<std::string>& enregistre,
                           bool resolue, double miseAuPoint)
{
    // That distance comes before the ray's distance and the ten tints.
    const std::size_t position = enregistre.size() >= 12 ? enregistre.size() - 12 : enregistre.size();
    std::vector<std::string> a = relu;
    std::string residu;
    if (a.size() == enregistre.size() && position < a.size() && a[position] != enregistre[position])
    {
        const std::optional<double> tenue = NombreLisible(enregistre[position], PolitiqueDialogue);
        if (resolue && tenue)
            residu = EcartPositionTenue(*tenue, miseAuPoint);
        if (!resolue || (tenue && residu.empty()))
            a[position] = enregistre[position];
    }
    return PremiersEcarts(a, enregistre) + residu;
}

class SessionsAuHasard : public FenetrePrincipaleTest
{
protected:
    void SetUp() override
    {
        FenetrePrincipaleTest::SetUp();
        Precedents = ::Services();
        ::Services().Question = &Questions;
        ::Services().DemandeFoyer = &Demandes;
        ::Services().DialoguesFichier = &Dialogues;
        // The focus searches ask through the program's own requests, which the session answers.
        Notifications.DemandeDistanceFoyerDioptre = DemandeDistanceFoyerDioptre;
        Notifications.DemandeDecalageFoyer = DemandeDecalageFoyer;
        // A frame's button may open a dialog of its own: the user closes it, with OK or without.
        QObject::connect(&Modales, &QTimer::timeout, [] {
            if (auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            {
                if (HasardCourant != nullptr && Pile(0.5))
                    dialogue->accept();
                else
                    dialogue->reject();
            }
        });
        Modales.start(5);
    }
    void TearDown() override
    {
        HasardCourant = nullptr;
        ::Services() = Precedents;
        FenetrePrincipaleTest::TearDown();
    }

    // Starts the program on the form's test design and plays `pas` random steps, with checkpoints. False once a
    // checkpoint failed.
    bool JoueSession(TTypeInstrument forme, bool avecDispositif, unsigned graine, int pas);
    // The session's designs written before it starts: its base, then other designs for the file commands.
    void EcritConceptions(TTypeInstrument forme, bool avecDispositif);
    // The window's "Ouvrir" on that file.
    void OuvreParLaFenetre(const std::string& chemin);

    // The steps.
    void TapeValeur();
    void OuvreValeur();
    void CliqueTableau();
    void ChoisitDansListe();
    void AgitSurCadre();
    void CommandeLigne();
    void Outil();
    void AnnuleOuRetablit();
    void ChangeVue();
    void Zoom();
    void BoutonFiche();
    void TapeHorsConception();
    void ChangeForme();
    void CommandeFichier();
    void VueApresAnnulation();
    void DistanceEtoile();
    void VerreSurLigneOuverte();
    void EnregistreAvecLigneOuverte();
    void ArretAvecLigneOuverte();
    void EnregistreAnnuleEnregistre();
    void ListeApresEffacementRejoue();
    void DispositifLong();
    // A thickness typed in the lens device's row, as a user types it in its cell; false where the cell does not open.
    bool TapeEpaisseurDispositif(int ligne, const std::string& texte);
    // Enter on the last row's glass of the lens device or of the lens group, which opens the row after it; false
    // where the table opens none.
    bool OuvreLigneApresLaDerniere();
    // Whether the last row of the table Enter last opened a row in is empty.
    bool DerniereLigneVide() const;
    // The save as and the open after it kept no empty row that Enter opened.
    void VerifieSansLigneOuverte(const std::string& pas);
    // "Enregistrer sous" a new name, then "Ouvrir" on the file saved.
    void EnregistreSousPuisOuvre();

    bool PointDeControle(int pas);
    bool ControlesDuPas(int pas);
    bool ToutAnnuleEtRetabli(int pas);
    bool Recuperations(const TPointDeControle& point);
    bool Reouverture(const TPointDeControle& point);
    std::string Contexte() const { return Contexte(Etat.Journal.Enregistrements, Edition.PositionJournal); }
    std::string Contexte(const std::vector<TEnregistrementJournal>& e, std::int32_t position) const;

    void Trace(std::string action)
    {
        Actions.push_back(std::move(action));
        if (Actions.size() > 40)
            Actions.pop_front();
    }

    TPrincipale* P = nullptr;
    // A check made within a step failed.
    bool EchecPas = false;
    // The entry box stood on a cell outside the table edited, which a session says once.
    bool CelluleHorsTable = false;
    // The designs the file commands read, and the files saved so far.
    std::vector<std::string> Autres;
    int Enregistres = 0;
    std::mt19937 Hasard;
    std::deque<std::string> Actions;
    std::vector<TPointDeControle> Points;
    // A step asks for a checkpoint right after it: the run is killed there.
    bool PointDemande = false;
    // The table Enter last opened a row in is the lens group's.
    bool LigneDuGroupe = false;
    // The design the session started from as the user saw it, the view settings then and the journal's records.
    std::vector<std::string> Depart;
    TReglagesVues VuesDepart{};
    std::vector<TEnregistrementJournal> JournalDepart;
    std::string Nom;
    TQuestionsSession Questions;
    TDemandesSession Demandes;
    TDialoguesSession Dialogues;
    TServices Precedents;
    QTimer Modales;
};

std::string SessionsAuHasard::Contexte(const std::vector<TEnregistrementJournal>& e, std::int32_t position) const
{
    std::ostringstream texte;
    texte << Nom << "\n  dernieres actions :";
    for (const std::string& action : Actions)
        texte << "\n    " << action;
    texte << "\n  derniers messages :";
    for (const std::string& question : Questions.Posees)
        texte << "\n    " << question;
    texte << "\n  fin du journal (position " << position << ", " << e.size() << " enregistrements) :";
    for (std::size_t i = e.size() > 30 ? e.size() - 30 : 0; i < e.size(); ++i)
        texte << "\n    " << i + 1 << " : " << e[i].Code << " / " << e[i].Index << " / " << e[i].Valeur;
    return texte.str();
}

void SessionsAuHasard::TapeValeur()
{
    if (!P->Saisie->isVisible())
        return OuvreValeur();
    const std::string avant = P->Saisie->text().toStdString();
    std::string texte = avant;
    const TCodeSaisie code = EtatSaisie.CodeSaisie;
    const double tirage = Reel(0, 1);
    const std::optional<double> nombre = NombreLisible(avant, PolitiqueDialogue);
    if (code == SaisieTitreDispositif)
        texte = "Titre " + std::to_string(Entre(1, 9));
    else if (code == SaisieMatiereDioptre || code == SaisieMatiereGroupe || code == SaisieMatiereLame)
        texte = std::array<const char*, 4>{"BK7", "F2", "Air", "SF2"}[static_cast<std::size_t>(Entre(0, 3))];
    else if (tirage < 0.6 && nombre && *nombre != 0)
        texte = FormateNombre(*nombre * (1 + Reel(-0.15, 0.15)), Pile(0.5) ? "#0.##" : "#0.#");
    else if (tirage < 0.7)
        texte = FormateNombre(Reel(-5, 300), "#0.#");
    else if (tirage < 0.75)
        texte = "x";
    else if (tirage < 0.78)
        // The largest number the box takes, whose set-up may derive a value past what the design's file holds.
        texte = std::string(static_cast<std::size_t>(std::max(P->Saisie->maxLength(), 1)), '9').substr(0, 6);
    // The rest commits the text as it stands.
    if (texte != avant)
    {
        P->Saisie->selectAll();
        Tape(P->Saisie, texte);
    }
    const int touche = Entre(0, 7);
    static constexpr std::array<int, 6> Touches = {Qt::Key_Return, Qt::Key_Tab,  Qt::Key_Right,
                                                   Qt::Key_Left,   Qt::Key_Down, Qt::Key_Up};
    Trace("tape \"" + texte + "\" dans " + std::to_string(code) + " ligne " + std::to_string(Edition.Cellule.Ligne()) +
          " touche " + std::to_string(touche));
    if (touche < 6)
        Touche(P->Saisie, Touches[static_cast<std::size_t>(touche)],
               touche == 0   ? QStringLiteral("\r")
               : touche == 1 ? QStringLiteral("\t")
                             : QString());
    else if (touche == 6)
        Clic(P->Fenetre, QPoint(Entre(300, 790), Entre(2, 20)));
    // Otherwise the next command commits it.
}

void SessionsAuHasard::OuvreValeur()
{
    std::vector<TCase> cases;
    for (const TCase& c : EtatFiche.MiseEnPage.CaseValeur)
        if (c.Right > c.Left + 2 && c.Bottom > c.Top + 2)
            cases.push_back(c);
    if (cases.empty())
        return CliqueTableau();
    const TCase& c = cases[static_cast<std::size_t>(Entre(0, static_cast<int>(cases.size()) - 1))];
    Trace("clic sur la case " + std::to_string(c.Left) + "," + std::to_string(c.Top));
    Clic(P->Fenetre, QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
}

void SessionsAuHasard::CliqueTableau()
{
    // The lens device, the lens group or the plate glass, wherever a user may click in their rows and headers.
    std::vector<std::pair<TImageVue*, std::pair<int, int>>> tableaux;
    if (P->Grille->isVisibleTo(P->Fiche))
        tableaux.push_back({P->Grille, {40, 16 * (Dispositif.NombreDioptres + 1) + 40}});
    if (CablageVues->TableauKlevtsov->isVisibleTo(P->Fiche))
        tableaux.push_back({CablageVues->TableauKlevtsov, {36, 16 * (Groupe.NombreDioptresGroupe + 1) + 51}});
    if (P->TableauSchmidt->isVisibleTo(P->Fiche))
        tableaux.push_back({P->TableauSchmidt, {10, 40}});
    if (tableaux.empty())
        return;
    const auto& [image, hauteurs] = tableaux[static_cast<std::size_t>(Entre(0, static_cast<int>(tableaux.size()) - 1))];
    const int y = Pile(0.1) ? Entre(26, hauteurs.first) : Entre(hauteurs.first, hauteurs.second);
    const int x = Entre(4, image->width() - 4);
    Trace("clic dans le tableau " + image->objectName().toStdString() + " en " + std::to_string(x) + "," +
          std::to_string(y));
    Clic(image, QPoint(x, std::min(y, image->height() - 2)));
}

void SessionsAuHasard::ChoisitDansListe()
{
    QComboBox* liste = ListesFiche->ComboBoxLambda;
    if (!liste->isVisibleTo(P->Fiche))
        return CliqueTableau();
    const int pas = Entre(-3, 3);
    Trace("liste des raies, " + std::to_string(pas) + " crans");
    for (int k = 0; k < std::abs(pas); ++k)
        Touche(liste, pas > 0 ? Qt::Key_Down : Qt::Key_Up);
    Touche(liste, Qt::Key_Return, QStringLiteral("\r"));
}

void SessionsAuHasard::AgitSurCadre()
{
    for (QWidget* cadre : std::initializer_list<QWidget*>{P->CadreDioptre, P->CadreLentille, P->CadreEpaisseur,
                                                          P->CadreDiametre, P->CadreMiroirPlan})
        if (cadre->isVisibleTo(P->Fiche))
        {
            QList<QPushButton*> boutons = cadre->findChildren<QPushButton*>();
            boutons.erase(
                std::remove_if(boutons.begin(), boutons.end(),
                               [this](QPushButton* b) { return !b->isVisibleTo(P->Fiche) || !b->isEnabled(); }),
                boutons.end());
            if (boutons.empty())
                break;
            QPushButton* bouton = boutons[Entre(0, static_cast<int>(boutons.size()) - 1)];
            Trace("bouton " + bouton->text().toStdString() + " du cadre " + cadre->objectName().toStdString());
            bouton->click();
            return;
        }
    CliqueTableau();
}

void SessionsAuHasard::CommandeLigne()
{
    const std::array<QAction*, 5> commandes = {P->CouperLigne, P->CopierLigne, P->CollerLigne, P->InsererLigne,
                                               P->InsererLigneCopiee};
    std::vector<QAction*> actives;
    for (QAction* c : commandes)
        if (c->isEnabled())
            actives.push_back(c);
    if (actives.empty())
        return CliqueTableau();
    QAction* commande = actives[static_cast<std::size_t>(Entre(0, static_cast<int>(actives.size()) - 1))];
    Trace(commande->text().toStdString() + " sur la ligne " + std::to_string(Edition.Cellule.Ligne()));
    commande->trigger();
}

void SessionsAuHasard::Outil()
{
    const std::array<QAction*, 11> outils = {P->RossQuivane,
                                             P->RossSpecial,
                                             P->Wynne,
                                             P->Barlow,
                                             P->OculaireA,
                                             P->Homothetie,
                                             P->Optimisationdesdiametres,
                                             P->PuissanceGlobale,
                                             P->Encombrement,
                                             P->EffacerIndices,
                                             P->EffacerDispo};
    QAction* outil = outils[static_cast<std::size_t>(Entre(0, static_cast<int>(outils.size()) - 1))];
    if (!outil->isEnabled())
        return;
    Trace(outil->text().toStdString());
    outil->trigger();
}

void SessionsAuHasard::AnnuleOuRetablit()
{
    const double tirage = Reel(0, 1);
    const int nombre = tirage < 0.7 ? Entre(1, 3) : tirage < 0.95 ? Entre(4, 20) : Entre(21, 100);
    QAction* commande = Pile(0.6) ? P->Annuler : P->Retablir;
    Trace(commande->text().toStdString() + " x" + std::to_string(nombre));
    for (int k = 0; k < nombre && commande->isEnabled(); ++k)
        commande->trigger();
}

void SessionsAuHasard::ChangeVue()
{
    const std::array<QAction*, 5> vues = {P->AfficheInstrument, P->AfficheDispositifdioptrique, P->Analyseduchamp,
                                          P->EtoileMultiple, P->EtoileUnique};
    QAction* vue = vues[static_cast<std::size_t>(Entre(0, 4))];
    if (!vue->isEnabled())
        return;
    Trace("vue " + vue->text().toStdString());
    vue->trigger();
}

void SessionsAuHasard::Zoom()
{
    const std::array<QAction*, 4> zooms = {P->ZoomPlus, P->ZoomMoins, P->ZoomAvant, P->ZoomArriere};
    QAction* zoom = zooms[static_cast<std::size_t>(Entre(0, 3))];
    if (!zoom->isEnabled() || !zoom->isVisible())
        return;
    Trace(zoom->text().toStdString());
    zoom->trigger();
}

void SessionsAuHasard::BoutonFiche()
{
    std::vector<QAbstractButton*> boutons;
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{CablageVues->BoutonLame, CablageVues->BoutonChampCourbe,
                                                 CablageVues->BoutonRayons, CablageVues->CheckBox1})
        if (b->isVisibleTo(P->Fiche) && b->isEnabled())
            boutons.push_back(b);
    if (boutons.empty())
        return ChangeVue();
    QAbstractButton* bouton = boutons[static_cast<std::size_t>(Entre(0, static_cast<int>(boutons.size()) - 1))];
    Trace("bouton de la fiche " + bouton->text().toStdString());
    bouton->click();
}

void SessionsAuHasard::TapeHorsConception()
{
    // A primary radius that puts a Schmidt-Cassegrain's focal length below what it computes: the design is kept,
    // incomplete.
    if (!P->Saisie->isVisible())
        return OuvreValeur();
    const std::optional<double> nombre = NombreLisible(P->Saisie->text().toStdString(), PolitiqueDialogue);
    if (!nombre || *nombre == 0)
        return TapeValeur();
    const std::string texte = FormateNombre(*nombre * (Pile(0.5) ? Reel(2.5, 8) : Reel(0.1, 0.4)), "#0.#");
    Trace("tape \"" + texte + "\", loin de la conception, dans " + std::to_string(EtatSaisie.CodeSaisie));
    P->Saisie->selectAll();
    Tape(P->Saisie, texte);
    Touche(P->Saisie, Qt::Key_Return, QStringLiteral("\r"));
}

void SessionsAuHasard::ChangeForme()
{
    QComboBox* types = ListesFiche->ComboBox;
    if (!types->isVisibleTo(P->Fiche))
    {
        QAction* commande = Pile(0.5) ? P->Nouveau : P->EffacerInstrument;
        if (!commande->isEnabled())
            return;
        Trace(commande->text().toStdString());
        commande->trigger();
        if (!types->isVisibleTo(P->Fiche) || Pile(0.1))
            return;
    }
    std::vector<std::string> entrees;
    for (const char* entree : EntreesListeTypes)
        entrees.emplace_back(entree);
    const std::string entree = entrees[static_cast<std::size_t>(Entre(0, static_cast<int>(entrees.size()) - 1))];
    Trace("liste des types : " + entree);
    types->setCurrentText(QString::fromStdString(entree));
    Touche(types, Qt::Key_Return, QStringLiteral("\r"));
}

void SessionsAuHasard::CommandeFichier()
{
    const std::string autre = Autres[static_cast<std::size_t>(Entre(0, static_cast<int>(Autres.size()) - 1))];
    Dialogues.Prochain = Pile(0.1) ? std::nullopt : std::optional<std::string>(autre);
    const std::array<QAction*, 9> lectures = {P->OuvrirA,          P->LireInstrument,   P->RemplaceDispo,
                                              P->PlacerAvantDispo, P->PlacerApresDispo, P->EffacerInstrument,
                                              P->EffacerIndices,   P->EffacerDispo,     P->EnregistrerSous};
    QAction* commande = lectures[static_cast<std::size_t>(Entre(0, static_cast<int>(lectures.size()) - 1))];
    if (!commande->isEnabled())
        return;
    if (commande == P->EnregistrerSous)
        return EnregistreSousPuisOuvre();
    Trace(commande->text().toStdString() + (Dialogues.Prochain ? " " + *Dialogues.Prochain : std::string()));
    commande->trigger();
    Dialogues.Prochain.reset();
}

void SessionsAuHasard::EnregistreSousPuisOuvre()
{
    const std::string chemin =
        (fs::path(Dossier).parent_path() /
         (fs::path(Dossier).filename().string() + "-enregistree" + std::to_string(++Enregistres) + ".qvd"))
            .string();
    Dialogues.Prochain = chemin;
    Trace("Enregistrer sous " + chemin + ", puis Ouvrir");
    P->EnregistrerSous->trigger();
    Dialogues.Prochain.reset();
    if (fs::exists(chemin) && P->OuvrirA->isEnabled())
    {
        Dialogues.Prochain = chemin;
        P->OuvrirA->trigger();
        Dialogues.Prochain.reset();
    }
}

bool SessionsAuHasard::OuvreLigneApresLaDerniere()
{
    std::vector<bool> tables;
    const int nDispositif = Dispositif.NombreDioptres;
    if (P->Grille->isVisibleTo(P->Fiche) && nDispositif < NombreMaxDioptres && !EstLigneDispositifVide(nDispositif) &&
        !EstEpaisseurInfinie(Dispositif.EpaisseurDioptre[static_cast<std::size_t>(nDispositif)]))
        tables.push_back(false);
    const int nGroupe = Groupe.NombreDioptresGroupe;
    if (CablageVues->TableauKlevtsov->isVisibleTo(P->Fiche) && nGroupe < NombreMaxDioptresGroupe &&
        !EstLigneGroupeVide(nGroupe))
        tables.push_back(true);
    if (tables.empty())
        return false;
    LigneDuGroupe = tables[static_cast<std::size_t>(Entre(0, static_cast<int>(tables.size()) - 1))];
    const int n = LigneDuGroupe ? nGroupe : nDispositif;
    Trace(std::string("Entree sur le verre de la derniere ligne ") + (LigneDuGroupe ? "du groupe" : "du dispositif"));
    Clic(LigneDuGroupe ? CablageVues->TableauKlevtsov : P->Grille, QPoint(650, 16 * n + (LigneDuGroupe ? 51 : 40)));
    if (EtatSaisie.CodeSaisie != (LigneDuGroupe ? SaisieMatiereGroupe : SaisieMatiereDioptre))
        return false;
    Touche(P->Saisie, Qt::Key_Return, QStringLiteral("\r"));
    return (LigneDuGroupe ? Groupe.NombreDioptresGroupe : Dispositif.NombreDioptres) == n + 1;
}

bool SessionsAuHasard::DerniereLigneVide() const
{
    const int n = LigneDuGroupe ? Groupe.NombreDioptresGroupe : Dispositif.NombreDioptres;
    return n > 1 && (LigneDuGroupe ? EstLigneGroupeVide(n) : EstLigneDispositifVide(n));
}

// A catalogue glass chosen, with the button of the highlighted row, for the row that Enter opened after the last.
void SessionsAuHasard::VerreSurLigneOuverte()
{
    if (!OuvreLigneApresLaDerniere() || !P->Ligne->isVisibleTo(P->Fiche))
        return;
    Trace("verre du catalogue sur la ligne ouverte");
    Clic(P->Ligne, QPoint(535, 4));
}

void SessionsAuHasard::VerifieSansLigneOuverte(const std::string& pas)
{
    if (!DerniereLigneVide())
        return;
    ADD_FAILURE() << pas << " : le fichier a garde la ligne vide ouverte par Entree\n" << Contexte();
    EchecPas = true;
}

// A save while the row that Enter opened is still empty: the file must not hold that row.
void SessionsAuHasard::EnregistreAvecLigneOuverte()
{
    if (!P->EnregistrerSous->isEnabled() || !OuvreLigneApresLaDerniere())
        return;
    Trace("Enregistrer sous avec la ligne ouverte");
    const int enregistres = Enregistres;
    EnregistreSousPuisOuvre();
    if (Enregistres != enregistres)
        VerifieSansLigneOuverte("Enregistrer sous avec la ligne ouverte");
}

// The run killed while the row that Enter opened is on screen: the recovery gives that row back, as the user saw it.
void SessionsAuHasard::ArretAvecLigneOuverte()
{
    if (!OuvreLigneApresLaDerniere())
        return;
    Trace("arret avec la ligne ouverte");
    PointDemande = true;
}

// The row that Enter opened, dropped by a save, comes back with its table closed when the save is undone: the next
// save drops it again.
void SessionsAuHasard::EnregistreAnnuleEnregistre()
{
    if (!P->EnregistrerSous->isEnabled() || !OuvreLigneApresLaDerniere())
        return;
    const std::string premier =
        (fs::path(Dossier).parent_path() /
         (fs::path(Dossier).filename().string() + "-enregistree" + std::to_string(++Enregistres) + ".qvd"))
            .string();
    Trace("Enregistrer sous " + premier + " avec la ligne ouverte, puis Annuler");
    Dialogues.Prochain = premier;
    P->EnregistrerSous->trigger();
    Dialogues.Prochain.reset();
    if (!P->Annuler->isEnabled())
        return;
    P->Annuler->trigger();
    if (!DerniereLigneVide() || !P->EnregistrerSous->isEnabled())
        return;
    const int enregistres = Enregistres;
    EnregistreSousPuisOuvre();
    if (Enregistres != enregistres)
        VerifieSansLigneOuverte("Enregistrer, Annuler, Enregistrer");
}

// A wavelength list opened after the instrument was erased, then an undo and a redo, whose replay erases it again,
// which leaves no table edited; then the keys that choose a line in the list, which go wherever the keyboard is.
void SessionsAuHasard::ListeApresEffacementRejoue()
{
    if (P->EffacerInstrument->isEnabled())
    {
        Trace("Effacer l'instrument");
        P->EffacerInstrument->trigger();
    }
    std::vector<std::pair<TImageVue*, int>> entetes;
    if (P->Grille->isVisibleTo(P->Fiche))
        entetes.push_back({P->Grille, 34});
    if (CablageVues->TableauKlevtsov->isVisibleTo(P->Fiche))
        entetes.push_back({CablageVues->TableauKlevtsov, 45});
    if (entetes.empty())
        return;
    const auto& [image, y] = entetes[static_cast<std::size_t>(Entre(0, static_cast<int>(entetes.size()) - 1))];
    const int x = std::array<int, 3>{300, 400, 500}[static_cast<std::size_t>(Entre(0, 2))];
    Trace("liste des raies de " + image->objectName().toStdString() + " en " + std::to_string(x));
    Clic(image, QPoint(x, y));
    if (!ListesFiche->ComboBoxLambda->isVisibleTo(P->Fiche) || !P->Annuler->isEnabled())
        return;
    Trace("Annuler, Retablir");
    P->Annuler->trigger();
    if (P->Retablir->isEnabled())
        P->Retablir->trigger();
    QComboBox* liste = ListesFiche->ComboBoxLambda;
    QWidget* clavier = liste->isVisibleTo(P->Fiche)       ? static_cast<QWidget*>(liste)
                       : P->Saisie->isVisibleTo(P->Fiche) ? static_cast<QWidget*>(P->Saisie)
                                                          : nullptr;
    if (clavier == nullptr)
        return;
    const int pas = Entre(-3, 3);
    Trace("touches de la liste, " + std::to_string(pas) + " crans, sur " + clavier->metaObject()->className());
    for (int k = 0; k < std::abs(pas); ++k)
        Touche(clavier, pas > 0 ? Qt::Key_Down : Qt::Key_Up);
    Touche(clavier, Qt::Key_Return, QStringLiteral("\r"));
}

// The single star's distance typed in its box. Where the view can no longer trace its chief ray (far out of an
// eyepiece's field), it says so and puts back the last distance that passed: nothing is journaled, and the keys go to
// that distance's box, not to a cell of the sheet.
void SessionsAuHasard::DistanceEtoile()
{
    if (Etat.VueCourante != TVue::EtoileUnique)
    {
        if (!P->EtoileUnique->isEnabled())
            return;
        Trace("vue Etoile Unique");
        P->EtoileUnique->trigger();
    }
    if (!CablageVues->BoxDistance->isVisibleTo(P->Fiche))
        return;
    emit CablageVues->BoxDistance->SourisRelachee(Qt::LeftButton, {}, 10, 8);
    if (EtatSaisie.CodeSaisie != SaisieDistanceAxeEtoile)
        return;
    const double avant = Reglages.DistanceAxeEtoile;
    const std::size_t enregistrements = Etat.Journal.Enregistrements.size();
    const int questions = Questions.Nombre;
    const std::string texte = std::to_string(Validite.SystemeAfocal ? Entre(1, 89) : Entre(1, 120));
    Trace("distance de l'etoile " + texte);
    P->Saisie->selectAll();
    Tape(P->Saisie, texte);
    Touche(P->Saisie, Qt::Key_Return, QStringLiteral("\r"));
    if (Questions.Nombre == questions ||
        Questions.Posees.back().find("Le rayon central ne peut plus") == std::string::npos)
        return;
    ++Agis["distance refusee par l'etoile"];
    std::string ecarts;
    if (Reglages.DistanceAxeEtoile != avant)
        ecarts +=
            "  distance " + FormateGeneral(Reglages.DistanceAxeEtoile) + " au lieu de " + FormateGeneral(avant) + "\n";
    if (Etat.Journal.Enregistrements.size() != enregistrements)
        ecarts += "  un enregistrement ajoute\n";
    if (EtatSaisie.CodeSaisie != SaisieDistanceAxeEtoile || !EtatSaisie.Saisie.Visible)
        ecarts += "  la boite ouverte est " + std::to_string(EtatSaisie.CodeSaisie) + "\n";
    if (ecarts.empty())
        return;
    ADD_FAILURE() << "distance refusee par l'etoile :\n" << ecarts << Contexte();
    EchecPas = true;
}

bool SessionsAuHasard::TapeEpaisseurDispositif(int ligne, const std::string& texte)
{
    if (!P->Grille->isVisibleTo(P->Fiche) || !Edition.DispositifDeveloppe)
        return false;
    Clic(P->Grille, QPoint(140, std::min(16 * ligne + 40, P->Grille->height() - 2)));
    if (!P->Saisie->isVisible() || EtatSaisie.CodeSaisie != SaisieEpaisseurDioptre || Edition.Cellule.Ligne() != ligne)
        return false;
    Trace("epaisseur \"" + texte + "\" tapee sur la ligne " + std::to_string(ligne) + " du dispositif");
    P->Saisie->selectAll();
    Tape(P->Saisie, texte);
    Touche(P->Saisie, Qt::Key_Return, QStringLiteral("\r"));
    return true;
}

// A lens device made as long as a user can make it, with thicknesses at the entry box's limit in several rows and a
// homothety that takes its lengths close under their file's bound, then one of the tools that work on it: its rows
// each hold, but the focus search may place it, or a tool may leave it, where the file cannot hold its position.
void SessionsAuHasard::DispositifLong()
{
    if (!Validite.DispositifPresent)
    {
        if (!P->Barlow->isEnabled())
            return;
        Trace(P->Barlow->text().toStdString());
        P->Barlow->trigger();
    }
    const int n = std::clamp(Dispositif.NombreDioptres, 1, NombreMaxDioptres);
    if (Pile(0.7))
        for (int k = Entre(1, std::min(n, 4)); k > 0; --k)
            TapeEpaisseurDispositif(Entre(1, n), Pile(0.6) ? "9999" : std::to_string(Entre(9000, 9998)));
    if (Pile(0.5) && P->Homothetie->isEnabled())
    {
        HomothetieImposee = TChoixHomothetie{CoefficientDispositifVersLaBorne(), {false, true}};
        Trace(P->Homothetie->text().toStdString() + " du dispositif par " +
              FormateGeneral(*HomothetieImposee->Coefficient));
        P->Homothetie->trigger();
        HomothetieImposee.reset();
    }
    switch (Entre(0, 5))
    {
    case 0:
    case 1:
    {
        const std::array<QAction*, 4> outils = {P->Homothetie, P->Barlow, P->OculaireA,
                                                Pile(0.5) ? P->RossQuivane : P->RossSpecial};
        QAction* outil = outils[static_cast<std::size_t>(Entre(0, 3))];
        if (!outil->isEnabled())
            return;
        Trace(outil->text().toStdString());
        outil->trigger();
        return;
    }
    case 2:
    case 3:
    {
        // The start shift of the focus searches, typed in the position window as far as its box lets a user go.
        PortsEdition.FermeCadresEtRafraichit();
        const TPositionDispositif avant = LitPositionDispositif();
        const std::string texte = Pile(0.5) ? std::to_string(Pile(0.8) ? Entre(10000, 999999) : -Entre(10000, 99999))
                                            : FormateNombre(std::round(Reel(-20, 20) * 10) / 10 + 0.0, "#0.#");
        Trace("decalage de depart " + texte + " dans la position du dispositif");
        StockePositionTapee(TValeurPosition::DecalageFoyerInitial, texte);
        TerminePosition(avant);
        return;
    }
    default:
        TapeEpaisseurDispositif(Entre(1, std::clamp(Dispositif.NombreDioptres, 1, NombreMaxDioptres)),
                                std::to_string(Entre(1, 9999)));
        return;
    }
}

void SessionsAuHasard::VueApresAnnulation()
{
    if (!P->Annuler->isEnabled())
        return;
    // The view first: a view that starts a stopped computation again is an edit of its own.
    const std::array<QAction*, 4> vues = {P->EtoileMultiple, P->EtoileUnique, P->Analyseduchamp,
                                          P->AfficheDispositifdioptrique};
    QAction* vue = vues[static_cast<std::size_t>(Entre(0, 3))];
    if (!vue->isEnabled())
        return;
    Trace("vue " + vue->text().toStdString());
    vue->trigger();
    if (!P->Annuler->isEnabled())
        return;
    const std::vector<std::string> avant = LignesFichierConception(true);
    const TReglagesVues vuesAvant = LitReglagesVues();
    P->Annuler->trigger();
    const bool retablissable = P->Retablir->isEnabled();
    std::vector<std::function<void()>> regards;
    for (QAction* zoom : {P->ZoomPlus, P->ZoomMoins, P->ZoomAvant, P->ZoomArriere})
        if (zoom->isEnabled() && zoom->isVisible())
            regards.push_back([zoom, this] {
                Trace("Annuler puis " + zoom->text().toStdString());
                zoom->trigger();
            });
    if (CablageVues->BoutonRayons->isVisibleTo(P->Fiche) && CablageVues->BoutonRayons->isEnabled())
        regards.push_back([this] {
            Trace("Annuler puis bouton des rayons");
            CablageVues->BoutonRayons->click();
        });
    if (regards.empty())
        return;
    regards[static_cast<std::size_t>(Entre(0, static_cast<int>(regards.size()) - 1))]();
    if (!retablissable)
        return;
    // Looking costs no edit: redo gives back what was undone, the views as last set.
    if (!P->Retablir->isEnabled())
    {
        ADD_FAILURE() << "Rétablir n'est plus possible apres un zoom ou le bouton des rayons\n" << Contexte();
        EchecPas = true;
        return;
    }
    P->Retablir->trigger();
    const std::string ecarts = PremiersEcarts(CopieExacteAvecVues(vuesAvant), avant);
    if (ecarts.empty())
        return;
    ADD_FAILURE() << "Rétablir apres un zoom ou le bouton des rayons :\n" << ecarts << Contexte();
    EchecPas = true;
}

// Every line of a design's settings away from its default, the reserved integer included, which a new design keeps
// until another file is read; each a value the program's dialogs can give.
void ReglagesInhabituels()
{
    TReglages& r = Reglages;
    r.AmplitudeChamp = 60;
    r.AmplitudeChampAfocal = 72;
    r.ChampLineaire = !r.ChampLineaire;
    r.RayonChampLineaire = 20;
    r.RayonChampAngulaire = 60;
    r.RayonChampAfocal = 15;
    r.AmplitudeRepere = 20;
    r.IndiceLimite = 1.2f;
    r.EntierReserve = 7;
    r.PasEtoileUnique = 4;
    r.PasEtoileUniqueAfocal = 3;
    r.PasEtoileMultiple = 3;
    r.PasEtoileMultipleAfocal = 2;
    r.PasBoiteDistance = 2;
    r.DensiteEtoileUnique = 12;
    r.DensiteEtoileMultiple = 8;
    Systeme.DecalageFoyerInitial = 0.5;
    Systeme.DistanceAxeRayonFoyer = 0.4;
    std::rotate(r.TeinteVerre.begin(), r.TeinteVerre.begin() + 1, r.TeinteVerre.end());
}

void SessionsAuHasard::EcritConceptions(TTypeInstrument forme, bool avecDispositif)
{
    // Some sessions start from a Newton's eyepiece whose afocal search starts past the lens, where the ray misses
    // it: the first solve asks where to start, and so may later ones.
    const bool demande = avecDispositif && Pile(0.3);
    const bool inhabituels = Pile(0.3);
    struct TConception
    {
        std::string Nom;
        TTypeInstrument Forme;
        bool Dispositif;
        bool Lointain;
    };
    std::vector<TConception> conceptions = {
        {"base.qvd", demande ? TTypeInstrument::Newton : forme, avecDispositif, demande},
        {"autre1.qvd", FormesInstrument[static_cast<std::size_t>(Entre(0, 15))], true, false},
        {"autre2.qvd", FormesInstrument[static_cast<std::size_t>(Entre(0, 15))], Pile(0.5), false},
    };
    conceptions.push_back({"lointain.qvd", TTypeInstrument::Newton, true, true});
    Autres.clear();
    // Saving refreshes once before the file is read back: a request there is not the session's.
    Notifications.DemandeDistanceFoyerDioptre = [] { return false; };
    Notifications.DemandeDecalageFoyer = [] { return false; };
    for (const TConception& c : conceptions)
    {
        ConstruitFormeValide(c.Forme);
        if (c.Lointain)
        {
            PoseOculairePlanConvexe();
            FixeDistanceFoyerDioptre(400);
        }
        else if (c.Dispositif)
            PoseDispositif();
        if (inhabituels && c.Nom == "base.qvd")
            ReglagesInhabituels();
        AppliqueIndices();
        Etat.CheminDocument = Chemin(c.Nom);
        ASSERT_TRUE(EcritFichierConception());
        if (c.Nom != "base.qvd")
            Autres.push_back(Etat.CheminDocument);
    }
    Etat.CheminDocument.clear();
    Etat.NomEnregistrement.clear();
    Notifications.DemandeDistanceFoyerDioptre = DemandeDistanceFoyerDioptre;
    Notifications.DemandeDecalageFoyer = DemandeDecalageFoyer;
}

void SessionsAuHasard::OuvreParLaFenetre(const std::string& chemin)
{
    Dialogues.Prochain = chemin;
    P->OuvrirA->trigger();
    Dialogues.Prochain.reset();
}

// Where the entry box stands on a cell of the lens device or of the lens group, it stands on the edited cell, whose
// row is a row of that table (a table without rows shows its first, empty, to be typed), and it was opened there.
std::string EcartCelluleEditee()
{
    const TCodeSaisie code = EtatSaisie.CodeSaisie;
    const bool dispositif = code >= SaisieRayonDioptre && code <= SaisieMatiereDioptre;
    const bool groupe = code >= SaisieRayonGroupe && code <= SaisieMatiereGroupe;
    if (!dispositif && !groupe)
        return {};
    const TRepereCellule cellule = Edition.Cellule.Repere();
    const TTableEditee attendue = dispositif ? TTableEditee::Dispositif : TTableEditee::Groupe;
    const int lignes = dispositif ? Dispositif.NombreDioptres : Groupe.NombreDioptresGroupe;
    const std::string boite = "  la boite " + std::to_string(code) + " ligne " + std::to_string(cellule.Ligne);
    if (cellule.Table != attendue)
        return boite + " : la cellule editee est dans la table " + std::to_string(static_cast<int>(cellule.Table)) +
               " et non " + std::to_string(static_cast<int>(attendue)) + "\n";
    // The Klevtsov's group shows its mirror row after its lenses.
    const int montrees =
        std::max(lignes, 1) + (groupe && Instrument.TypeInstrument == TTypeInstrument::KlevtsovCassegrain);
    if (cellule.Ligne < 1 || cellule.Ligne > montrees)
        return boite + " : la table n'a que " + std::to_string(lignes) + " lignes\n";
    if (EtatSaisie.CelluleSaisie != cellule)
        return boite + " : la boite a ete ouverte sur une autre cellule\n";
    return {};
}

// The lines of a design's file whose value is past the bound of every length in it (the tints, which are no
// lengths, left out), the focus-to-device distance named.
std::string LignesAuDelaDesLongueurs(const std::vector<std::string>& lignes)
{
    std::string texte;
    for (std::size_t i = 0; i + 10 < lignes.size(); ++i)
        if (const std::optional<double> x = NombreLisible(lignes[i], PolitiqueDialogue); x && std::abs(*x) >= 1e6)
            texte += "  ligne " + std::to_string(i) + " : " + lignes[i] +
                     (i + 12 == lignes.size() ? " (distance du foyer au dispositif)" : "") + "\n";
    return texte;
}

// After every step: the entry box, when shown, stands on a row of the table edited, which is said once in a session
// that goes on; and a save of the design reads back, without which the session ends.
bool SessionsAuHasard::ControlesDuPas(int pas)
{
    if (const std::string ecart = P->Saisie->isVisible() ? EcartCelluleEditee() : std::string();
        !ecart.empty() && !CelluleHorsTable)
    {
        CelluleHorsTable = true;
        ADD_FAILURE() << "Apres le pas " << pas << " :\n" << ecart << Contexte();
    }
    if (ConceptionTenue())
        return true;
    ADD_FAILURE() << "Apres le pas " << pas << " :\n  la conception enregistree serait refusee a la lecture ("
                  << (Systeme.CalculInterrompu || Systeme.CalculEchoue ? "calcul arrete" : "calcul resolu") << ")\n"
                  << LignesAuDelaDesLongueurs(LignesFichierConception()) << Contexte();
    return false;
}

bool SessionsAuHasard::PointDeControle(int pas)
{
    const auto vueRecuperee = [] {
        if (!Etat.Journal.Enregistrements.empty())
            return ConceptionVue();
        const TEtatEdition edition = Edition;
        const std::int32_t entierReserve = Reglages.EntierReserve;
        Edition.LigneCopiee = {};
        Edition.MatiereCopiee.clear();
        Edition.LigneCopieeGroupe = {};
        Edition.MatiereCopieeGroupe.clear();
        Reglages.EntierReserve = 0;
        std::vector<std::string> vue = ConceptionVue();
        Edition = edition;
        Reglages.EntierReserve = entierReserve;
        return vue;
    };
    TPointDeControle point{pas,
                           ConceptionVue(),
                           {},
                           Etat.Journal.Enregistrements,
                           Edition.PositionJournal,
                           LignesFichierConception(),
                           !Systeme.CalculInterrompu && !Systeme.CalculEchoue,
                           Reglages.DecalageMiseAuPoint,
                           vueRecuperee()};
    // Whatever the commands wrote, a save here reads back; the reopening below tells whether it gives the same design.
    if (!ConceptionTenue())
    {
        ADD_FAILURE() << "Au pas " << pas << ", la conception enregistree serait refusee a la lecture" << Contexte();
        return false;
    }
    // The run could be killed here: what is on disk is all the next start would have.
    point.Copie = fs::path(Dossier).parent_path() /
                  (fs::path(Dossier).filename().string() + "-point" + std::to_string(Points.size()));
    fs::remove_all(point.Copie);
    fs::copy(Dossier, point.Copie);

    // A replay from the first record, no snapshot taken before.
    const std::int32_t position = Edition.PositionJournal;
    Etat.Journal.Instantanes.clear();
    Edition.PositionJournal = position == 0 ? Etat.Journal.NombreEnregistrementsJournal : position;
    RejoueJournal();
    Edition.PositionJournal = position;
    Edition.AMettreAJour = true;
    RafraichitVue();
    const std::string ecarts = PremiersEcarts(ConceptionVue(), point.Vue);
    Points.push_back(std::move(point));
    if (ecarts.empty())
        return ToutAnnuleEtRetabli(pas);
    ADD_FAILURE() << "Rejeu depuis le premier enregistrement au pas " << pas << " :\n" << ecarts << Contexte();
    return false;
}

// Every step undone back to the journal's first record, then redone up to the checkpoint: the start is the design
// the session started from, seen with the view settings as they now stand, while the journal is still the one the
// session started with a single record; the design redone is the checkpoint's. A focus request on the way is
// stopped, and its record, cutting the redo list, ends the check. Every other checkpoint, the first included, keeps
// the run short.
bool SessionsAuHasard::ToutAnnuleEtRetabli(int pas)
{
    if (Points.size() % 2 == 0)
        return true;
    const TPointDeControle& point = Points.back();
    std::mt19937* const hasard = HasardCourant;
    HasardCourant = nullptr;
    const int demandes = Demandes.Demandes;
    const auto presse = [this](QAction* commande, std::int32_t jusqua) {
        for (int k = 0; k <= Etat.Journal.NombreEnregistrementsJournal && commande->isEnabled() &&
                        Edition.PositionJournal != jusqua;
             ++k)
            commande->trigger();
    };
    Trace("tout annuler, puis tout retablir");
    presse(P->Annuler, 1);
    std::string ecarts;
    const auto& journal = Etat.Journal.Enregistrements;
    if (Demandes.Demandes == demandes && JournalDepart.size() == 1 && !journal.empty() &&
        journal.front().Code == JournalDepart.front().Code && journal.front().Index == JournalDepart.front().Index &&
        journal.front().Valeur == JournalDepart.front().Valeur)
    {
        const TReglagesVues vues = LitReglagesVues();
        EcritReglagesVues(VuesDepart);
        ecarts = PremiersEcarts(ConceptionVue(), Depart);
        EcritReglagesVues(vues);
        ++Agis["tout annule"];
        if (!ecarts.empty())
            ADD_FAILURE() << "Tout annule au pas " << pas << " :\n" << ecarts << Contexte();
    }
    if (ecarts.empty() && Demandes.Demandes == demandes)
    {
        presse(P->Retablir, point.Position);
        ecarts = PremiersEcarts(ConceptionVue(), point.Vue);
        ++Agis["tout retabli"];
        if (!ecarts.empty())
            ADD_FAILURE() << "Tout retabli au pas " << pas << " :\n" << ecarts << Contexte();
    }
    HasardCourant = hasard;
    return ecarts.empty();
}

// What the sheet's heading, the caption, the path shown and "Enregistrer sous" name after a recovery of the point: the
// file the journal started from, read by its first record after the start's own; a design that never had one is
// headed as recovered. Where the journal holds nothing, nothing is recovered and the start is a new run's.
std::vector<std::string> NomsRecuperes(const TPointDeControle& point)
{
    if (point.Journal.empty())
        return {"titre ", "legende Quivane", "chemin ", "origine "};
    std::string origine;
    for (const TEnregistrementJournal& e : point.Journal)
    {
        if (e.Code == CodeJournalDepart)
            continue;
        if (e.Code == CodeJournalLectureConception)
            origine = fs::path(e.Valeur).filename().string();
        break;
    }
    return {"titre " + (origine.empty() ? std::string("Fichier récupéré") : origine),
            "legende Quivane - Fichier Récupéré", "chemin Fichier Récupéré", "origine " + origine};
}

bool SessionsAuHasard::Recuperations(const TPointDeControle& point)
{
    const fs::path premiere = point.Copie.string() + "-recuperee";
    // Both recoveries name the design after the file the journal started from.
    const std::vector<std::string> nomsAttendus = NomsRecuperes(point);
    for (const char* recuperation : {"premiere", "seconde"})
    {
        Arrete();
        fs::remove_all(Dossier);
        fs::copy(std::string(recuperation) == std::string("premiere") ? point.Copie : premiere, Dossier);
        EtatDeDepart();
        Demarre();
        InstallePortsSession();
        const std::vector<std::string> noms = {
            "titre " + Etat.NomEnregistrement, "legende " + Principale_->windowTitle().toStdString(),
            "chemin " + Etat.CheminAffiche, "origine " + Etat.Journal.NomFichierOrigine};
        const std::string ecarts =
            PremiersEcarts(ConceptionVue(), point.VueRecuperee) + PremiersEcarts(noms, nomsAttendus);
        if (!ecarts.empty())
        {
            ADD_FAILURE() << recuperation << " recuperation du point du pas " << point.Pas << " :\n"
                          << ecarts << Contexte(point.Journal, point.Position);
            return false;
        }
        fs::remove_all(premiere);
        fs::copy(Dossier, premiere);
    }
    fs::remove_all(premiere);
    return true;
}

bool SessionsAuHasard::Reouverture(const TPointDeControle& point)
{
    // Saved as the design stood, then opened in a fresh start.
    const std::string chemin = point.Copie.string() + ".qvd";
    {
        auto fichier = ::Services().Fichiers->OuvreEcriture(chemin, TCodage::Windows1252, TModeEcriture::Remplace, {});
        for (const std::string& ligne : point.Fichier)
            fichier->EcritLigne(ligne);
        EXPECT_TRUE(fichier->Termine());
    }
    Arrete();
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    EtatDeDepart();
    P = &Demarre();
    InstallePortsSession();
    const int questions = Questions.Nombre;
    const int demandes = Demandes.Demandes;
    // A search the user stopped starts again when its file is opened and reaches the same request: the user
    // stops it again.
    std::mt19937* const hasard = HasardCourant;
    if (!point.Resolue)
        HasardCourant = nullptr;
    OuvreParLaFenetre(chemin);
    HasardCourant = hasard;
    std::string ecarts = EcartsFichiers(LignesFichierConception(), point.Fichier, point.Resolue, point.MiseAuPoint);
    if (Questions.Nombre != questions)
        ecarts += "  un message : " + Questions.Posees.back() + "\n";
    if (point.Resolue && Demandes.Demandes != demandes)
        ecarts += "  une demande de mise au point\n";
    if (ecarts.empty())
    {
        fs::remove(chemin);
        return true;
    }
    // The file is kept for a look.
    const std::string garde = (fs::temp_directory_path() / ("quivane-reouverture-" + std::to_string(point.Pas) + "-" +
                                                            std::to_string(::getpid()) + ".qvd"))
                                  .string();
    fs::copy_file(chemin, garde, fs::copy_options::overwrite_existing);
    fs::remove(chemin);
    // The exact values that the file's rounding changed, which the differing lines follow from.
    const auto exactes = [](const std::vector<std::string>& t) {
        std::vector<std::string> e;
        std::copy_if(t.begin(), t.end(), std::back_inserter(e),
                     [](const std::string& l) { return l.starts_with("exact "); });
        return e;
    };
    ADD_FAILURE() << "Conception du pas " << point.Pas << " enregistree (" << garde << ") puis ouverte :\n"
                  << ecarts << " valeurs exactes :\n"
                  << PremiersEcarts(exactes(ConceptionVue()), exactes(point.Vue))
                  << Contexte(point.Journal, point.Position);
    return false;
}

bool SessionsAuHasard::JoueSession(TTypeInstrument forme, bool avecDispositif, unsigned graine, int nombrePas)
{
    Nom = NomTypeInstrument(forme) + (avecDispositif ? " avec dispositif" : "") + ", graine " + std::to_string(graine);
    SCOPED_TRACE(Nom);
    Hasard.seed(graine * 7919u + static_cast<unsigned>(forme) * 31u + (avecDispositif ? 1u : 0u));
    HasardCourant = &Hasard;
    Actions.clear();
    Points.clear();
    EchecPas = false;
    CelluleHorsTable = false;
    PointDemande = false;
    Arrete();
    fs::remove_all(Dossier);
    fs::create_directories(Dossier);
    EtatDeDepart();
    // A first start on the design's file, with the settings such a start gives.
    EcritConceptions(forme, avecDispositif);
    EtatDeDepart();
    Principale_ = std::make_unique<TPrincipale>();
    FormCreate(*Principale_, {Chemin("base.qvd")});
    Principale_->show();
    P = Principale_.get();
    InstallePortsSession();
    EXPECT_FALSE(Etat.Journal.Enregistrements.empty());
    Edition.AMettreAJour = true;
    RafraichitVue();
    Depart = ConceptionVue();
    VuesDepart = LitReglagesVues();
    JournalDepart = Etat.Journal.Enregistrements;

    using TPas = void (SessionsAuHasard::*)();
    struct TGenrePas
    {
        int Poids;
        const char* Genre;
        TPas Action;
    };
    const std::vector<TGenrePas> pas = {
        {30, "valeur tapee", &SessionsAuHasard::TapeValeur},
        {4, "valeur hors conception", &SessionsAuHasard::TapeHorsConception},
        {10, "ouverture d'une valeur", &SessionsAuHasard::OuvreValeur},
        {14, "tableau", &SessionsAuHasard::CliqueTableau},
        {4, "liste des raies", &SessionsAuHasard::ChoisitDansListe},
        {5, "cadre", &SessionsAuHasard::AgitSurCadre},
        {6, "commande de ligne", &SessionsAuHasard::CommandeLigne},
        {5, "outil", &SessionsAuHasard::Outil},
        {8, "annuler ou retablir", &SessionsAuHasard::AnnuleOuRetablit},
        {6, "vue", &SessionsAuHasard::ChangeVue},
        {3, "zoom", &SessionsAuHasard::Zoom},
        {3, "bouton de la fiche", &SessionsAuHasard::BoutonFiche},
        {2, "changement de forme", &SessionsAuHasard::ChangeForme},
        {3, "commande de fichier", &SessionsAuHasard::CommandeFichier},
        {3, "vue apres annulation", &SessionsAuHasard::VueApresAnnulation},
        {2, "distance de l'etoile", &SessionsAuHasard::DistanceEtoile},
        {1, "verre sur une ligne ouverte", &SessionsAuHasard::VerreSurLigneOuverte},
        {1, "enregistrement avec une ligne ouverte", &SessionsAuHasard::EnregistreAvecLigneOuverte},
        {1, "arret avec une ligne ouverte", &SessionsAuHasard::ArretAvecLigneOuverte},
        {1, "enregistrement, annulation, enregistrement", &SessionsAuHasard::EnregistreAnnuleEnregistre},
        {1, "liste apres un effacement rejoue", &SessionsAuHasard::ListeApresEffacementRejoue},
        {3, "dispositif long", &SessionsAuHasard::DispositifLong},
    };
    int total = 0;
    for (const TGenrePas& p : pas)
        total += p.Poids;
    // What a step changes when it acts: the journal, its view records, the position an undo or redo moves, or the
    // view shown.
    const auto empreinte = [] {
        const auto& e = Etat.Journal.Enregistrements;
        std::string t = std::to_string(e.size()) + " " + std::to_string(Etat.Journal.Vues.size()) + " " +
                        std::to_string(Edition.PositionJournal) + " " +
                        std::to_string(static_cast<int>(Etat.VueCourante));
        if (!e.empty())
            t += " " + std::to_string(e.back().Code) + " " + std::to_string(e.back().Index) + " " + e.back().Valeur;
        return t;
    };
    int journalChange = 0;
    int prochainPoint = Entre(10, 25);
    bool reussie = true;
    for (int k = 1; k <= nombrePas && reussie; ++k)
    {
        const std::string avant = empreinte();
        const std::size_t journalAvant = Etat.Journal.Enregistrements.size();
        const int repondues = Demandes.Repondues;
        const int annulees = Demandes.Annulees;
        const int refus = Questions.RefusFichier;
        std::string genre = "reglages";
        if (Pile(0.03))
        {
            Trace("reglages");
            ChangeReglages();
        }
        else
        {
            int tirage = Entre(0, total - 1);
            for (const TGenrePas& p : pas)
            {
                if (tirage < p.Poids)
                {
                    genre = p.Genre;
                    (this->*p.Action)();
                    break;
                }
                tirage -= p.Poids;
            }
        }
        if (empreinte() != avant)
            ++Agis[genre];
        if (Etat.Journal.Enregistrements.size() != journalAvant)
            ++journalChange;
        Agis["demande repondue"] += Demandes.Repondues - repondues;
        Agis["demande annulee"] += Demandes.Annulees - annulees;
        Agis["refus par le fichier"] += Questions.RefusFichier - refus;
        reussie = !EchecPas && ControlesDuPas(k);
        if (reussie && (k == prochainPoint || k == nombrePas || PointDemande))
        {
            reussie = PointDeControle(k);
            if (k == prochainPoint)
                prochainPoint += Entre(10, 25);
        }
        PointDemande = false;
    }
    EXPECT_GT(journalChange, 0) << Nom << " : aucun pas n'a change le journal";
    for (const TPointDeControle& point : Points)
    {
        if (reussie)
            reussie = Recuperations(point) && Reouverture(point);
        fs::remove_all(point.Copie);
    }
    for (int k = 1; k <= Enregistres; ++k)
        fs::remove(fs::path(Dossier).parent_path() /
                   (fs::path(Dossier).filename().string() + "-enregistree" + std::to_string(k) + ".qvd"));
    Enregistres = 0;
    HasardCourant = nullptr;
    return reussie && !CelluleHorsTable;
}

// The seeds to run: QUIVANE_SESSIONS=n runs seeds 1 to n, QUIVANE_SESSIONS=a-b seeds a to b; CI runs seed 1.
std::pair<int, int> Graines()
{
    const char* texte = std::getenv("QUIVANE_SESSIONS");
    if (texte == nullptr)
        return {1, 1};
    const std::string t = texte;
    const std::size_t tiret = t.find('-');
    if (tiret == std::string::npos)
        return {1, std::max(std::atoi(texte), 1)};
    const int premiere = std::max(std::atoi(t.substr(0, tiret).c_str()), 1);
    return {premiere, std::max(std::atoi(t.substr(tiret + 1).c_str()), premiere)};
}

class SessionsAuHasardParForme : public SessionsAuHasard,
                                 public ::testing::WithParamInterface<std::pair<TTypeInstrument, bool>>
{};

TEST_P(SessionsAuHasardParForme, UneSessionSeRebatitCommeLUtilisateurLAVue)
{
    const auto [forme, avecDispositif] = GetParam();
    FormesJouees.insert(GetParam());
    const auto [premiere, derniere] = Graines();
    int echecs = 0;
    for (int graine = premiere; graine <= derniere; ++graine)
        if (!JoueSession(forme, avecDispositif, static_cast<unsigned>(graine), 120))
            ++echecs;
    EXPECT_EQ(echecs, 0) << "sur " << derniere - premiere + 1 << " graines";
}

std::vector<std::pair<TTypeInstrument, bool>> FormesEtDispositifs()
{
    std::vector<std::pair<TTypeInstrument, bool>> cas;
    for (TTypeInstrument forme : FormesInstrument)
        for (bool avecDispositif : {false, true})
            cas.emplace_back(forme, avecDispositif);
    return cas;
}

// Once every form was played, every kind of step acted, a focus request answered and one stopped included.
class TBilanSessions : public ::testing::Environment
{
public:
    void TearDown() override
    {
        if (FormesJouees.size() < FormesEtDispositifs().size())
            return;
        for (const std::string& genre : GenresPas)
        {
            EXPECT_GT(Agis[genre], 0) << "aucun pas \"" << genre << "\" n'a agi dans les sessions";
        }
        for (const std::string& controle : ControlesPoints)
        {
            EXPECT_GT(Agis[controle], 0) << "le controle \"" << controle << "\" n'a jamais eu lieu dans les sessions";
        }
    }
};
[[maybe_unused]] ::testing::Environment* const Bilan = ::testing::AddGlobalTestEnvironment(new TBilanSessions);

// Every field of the design's records is among those compared: a field added to a record, in the padding between
// two others too, must be listed.
TEST(ChampsCompares, ChaqueChampDesEnregistrementsEstListe)
{
    EXPECT_EQ(EnregistrementsIncompletementListes(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(, SessionsAuHasardParForme, ::testing::ValuesIn(FormesEtDispositifs()),
                         [](const ::testing::TestParamInfo<std::pair<TTypeInstrument, bool>>& info) {
                             return std::string("Forme") + std::to_string(static_cast<int>(info.param.first)) +
                                    (info.param.second ? "AvecDispositif" : "SansDispositif");
                         });

} // namespace
