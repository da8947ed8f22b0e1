// Start-up's recovery of the journal left by an interrupted run.
#include "app/Recuperation.h"

#include "app/CommandesFichier.h"
#include "app/Etat.h"
#include "app/FichierEcriture.h"
#include "app/FichierLecture.h"
#include "app/Journal.h"
#include "app/Messages.h"
#include "app/Rafraichissement.h"
#include "app/Rejeu.h"
#include "app/Texte.h"
#include "editing/EtatEdition.h"
#include "editing/OuvreSaisie.h"
#include "optics/GenresBip.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "platform/Bip.h"
#include "platform/Services.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

const std::string TitreRecuperation = "Quivane - Récupération";

TReponse Question()
{
    MessageBeep(BipExclamation);
    TQuestion question;
    question.Titre = TitreRecuperation;
    question.Ligne1 = "Voulez-vous récupérer la dernière session interrompue ?";
    question.Icone = TIconeQuestion::Interrogation;
    question.Boutons = TBoutonsQuestion::OuiNon;
    question.LibelleOk = "&Oui";
    return Services().Question == nullptr ? ReponseNon : Services().Question->Pose(question);
}

bool Existe(const std::string& chemin)
{
    return !chemin.empty() && Services().Fichiers->Existe(chemin);
}

void SupprimeSiPresent(const std::string& chemin)
{
    if (Existe(chemin))
        Services().Fichiers->Supprime(chemin);
}

void EffaceTableauLame()
{
    if (EtatFiche.ImagesFiche.TableauSchmidt != nullptr)
    {
        ICanevas& canevas = *EtatFiche.ImagesFiche.TableauSchmidt;
        canevas.Stylo().Style = TStyleStylo::Transparent;
        canevas.Pinceau() = TPinceau{clBtnFace, TStylePinceau::Plein};
        canevas.Rectangle(5, 21, 312, 41);
    }
    EtatFiche.Controles.TableauSchmidt.Visible = false;
}

// How the base copy that the journal's read of a design replays from served the rebuilding.
enum class TCopieDeBase
{
    Lue, // read, or not needed
    Introuvable,
    Illisible
};

// The journal's records up to where the last undo or redo left the design the user saw, as the running journal. The
// records that undo had dropped from the design are left out (the view records stay, after the last one kept), and the
// file, which still holds them, is rewritten at the next record; so is a file that ends inside a record. False when the journal reads a base copy that is missing.
bool AdopteJournalInterrompu()
{
    std::vector<TEnregistrementJournal> enregistrements;
    std::vector<TEnregistrementVue> vues;
    bool entier = false;
    std::int32_t fin = 0;
    LitJournal(PositionRecuperation, enregistrements, &entier, &fin, &vues);
    if (fin > 0 && std::cmp_less(fin, enregistrements.size()))
    {
        enregistrements.resize(static_cast<std::size_t>(fin));
        entier = false;
    }
    const bool litLaBase =
        std::any_of(enregistrements.begin(), enregistrements.end(),
                    [](const TEnregistrementJournal& e) { return e.Code == CodeJournalLectureConception; });
    if (litLaBase && !Existe(Etat.CheminCopieDeBase))
        return false;
    // The records become the running journal, so that the base design read first is not taken for a new one.
    AdopteJournal(std::move(enregistrements), entier, std::move(vues));
    return true;
}

// The design rebuilt from the journal. Nothing is rebuilt without the base copy the journal reads; a base copy that
// does not read leaves a design that is not the journal's.
TCopieDeBase Reconstruit()
{
    if (!AdopteJournalInterrompu())
        return TCopieDeBase::Introuvable;
    Edition.PositionJournal = PositionRecuperation;
    Etat.CheminAffiche.clear();
    InitialiseInstrument();
    InitialiseDispositif();
    InitialiseLongueursOnde();
    EffaceTableauLame();
    EtatSaisie.CodeSaisie = AucuneSaisie;
    Edition.DocumentModifie = false;
    Edition.InstrumentDeveloppe = true;
    FermeCadresEtRafraichit();
    Edition.AMettreAJour = true;
    Edition.DocumentModifie = true;
    RejoueJournal();
    if (Etat.Journal.LectureBaseEchouee)
        return TCopieDeBase::Illisible;
    // The base copy is written before any refresh: it gets the values the refresh after the last change gave.
    RecalculeConception();
    // An empty row that Enter added after a table's last row stays, as an undo to the same record keeps it: it is
    // part of the design the user saw. No file holds it: a save drops it, journaled, as leaving its table does. The
    // edited table and its current row stay as the replay left them, together, as after an undo to the same record:
    // making the device the edited table here would leave it with the group's row number.
    return TCopieDeBase::Lue;
}

// The first free name beside the journal for a journal put aside.
std::string NomJournalDeCote()
{
    const std::string debut = FinTexte(Etat.CheminJournal, 4) == ".tmp"
                                  ? DebutTexte(Etat.CheminJournal, NombreCaracteres(Etat.CheminJournal) - 4)
                                  : Etat.CheminJournal;
    std::string nom = debut + "-interrompu.txt";
    for (int k = 2; Existe(nom) && k < 10000; ++k)
        nom = debut + "-interrompu-" + std::to_string(k) + ".txt";
    return nom;
}

// A journal that cannot be rebuilt without its base copy is never replaced by a design that did not come from it: it
// goes aside under a name the message gives, for the user to bring the base copy back. Where even that fails, it stays
// where it is and this run keeps no journal, so that nothing empties it.
void MetJournalDeCote(TCopieDeBase copie)
{
    std::string texte = "La session interrompue ne peut pas être récupérée : le fichier suivant " +
                        std::string(copie == TCopieDeBase::Introuvable ? "est introuvable" : "ne peut pas être lu") +
                        " :\n" + Etat.CheminCopieDeBase + "\n";
    const std::string nom = NomJournalDeCote();
    if (!Existe(nom) && Services().Fichiers->Deplace(Etat.CheminJournal, nom))
        texte += "Son journal est gardé sous le nom :\n" + nom;
    else
    {
        texte += "Son journal reste sous le nom :\n" + Etat.CheminJournal + "\net cette session n'aura pas de journal.";
        for (std::string* chemin : {&Etat.CheminJournal, &Etat.CheminJournalProvisoire, &Etat.CheminCopieDeBase,
                                    &Etat.CheminCopieDeBaseProvisoire})
            chemin->clear();
    }
    AfficheAvertissementChemins(TitreRecuperation, texte);
}

// The rebuilt design becomes the base copy and the journal the one record that reads it, in one step: the new pair
// is written whole beside the old one, read back, then the journal's rename makes it count, and the base copy
// follows. A stop at any point leaves a pair that ReprendRemplacementJournal makes whole. False when the old pair
// stays: a base copy that would not read back would lose the design at the next recovery, which the old pair
// rebuilds.
bool RemplaceParConceptionReconstruite()
{
    const std::vector<TEnregistrementJournal> nouveau = {{CodeJournalLectureConception, 0, Etat.CheminCopieDeBase}};
    if (!EcritJournalProvisoire(nouveau))
        return false;
    Etat.CheminDocument = Etat.CheminCopieDeBaseProvisoire;
    // Every number exact: a later recovery starts from the design itself, not from its values rounded for a file.
    if (!EcritFichierConception({}, true) || !ConceptionRelisible(Etat.CheminCopieDeBaseProvisoire) ||
        !Services().Fichiers->Deplace(Etat.CheminJournalProvisoire, Etat.CheminJournal))
    {
        SupprimeSiPresent(Etat.CheminJournalProvisoire);
        SupprimeSiPresent(Etat.CheminCopieDeBaseProvisoire);
        return false;
    }
    AdopteJournal(nouveau, true);
    return Services().Fichiers->Deplace(Etat.CheminCopieDeBaseProvisoire, Etat.CheminCopieDeBase);
}

}

void ReprendRemplacementJournal()
{
    if (!Etat.DossierUtilisable || Etat.CheminJournalProvisoire.empty())
        return;
    // The provisional journal goes when its rename was still to come; this also drops a cut of the journal that a
    // stop interrupted, whose journal is whole.
    if (Existe(Etat.CheminJournalProvisoire))
    {
        Services().Fichiers->Supprime(Etat.CheminJournalProvisoire);
        SupprimeSiPresent(Etat.CheminCopieDeBaseProvisoire);
    }
    else if (Existe(Etat.CheminCopieDeBaseProvisoire))
        Services().Fichiers->Deplace(Etat.CheminCopieDeBaseProvisoire, Etat.CheminCopieDeBase);
}

bool SessionInterrompue()
{
    if (!Etat.DossierUtilisable || Etat.CheminJournal.empty() || !Services().Fichiers->Existe(Etat.CheminJournal))
        return false;
    // A run that stopped before its first change left an empty journal: there is nothing to offer.
    std::vector<TEnregistrementJournal> premier;
    return LitJournal(1, premier) && !premier.empty();
}

bool RecupereSession()
{
    if (Question() != ReponseOui)
    {
        for (const std::string& chemin : {Etat.CheminJournal, Etat.CheminCopieDeBase, Etat.CheminCopieDeBaseProvisoire})
            SupprimeSiPresent(chemin);
        VideJournal();
        return false;
    }
    if (const TCopieDeBase copie = Reconstruit(); copie != TCopieDeBase::Lue)
    {
        MetJournalDeCote(copie);
        Edition.PositionJournal = 0;
        Edition.DocumentModifie = false;
        VideJournal();
        return false;
    }
    // When the new pair could not be written the journal stays whole: it still rebuilds the design.
    const bool erreur = !RemplaceParConceptionReconstruite();
    Etat.CheminDocument = Etat.CheminCopieDeBase;
    Etat.CheminAffiche = Etat.CheminDocument;
    Etat.NomEnregistrement = Etat.CheminDocument;
    if (ExtraitNomFichier(Etat.CheminAffiche).starts_with("QuivaneFile"))
        Etat.CheminAffiche = TexteFichierRecupere;
    Etat.CheminDocument = Etat.CheminAffiche == TexteFichierRecupere ? std::string() : Etat.CheminAffiche;
    // The heading names the file the journal started from; a design that never had one is headed as recovered.
    Etat.NomEnregistrement =
        Etat.Journal.NomFichierOrigine.empty() ? Etat.CheminCopieDeBase : Etat.Journal.NomFichierOrigine;
    Etat.DocumentNomme = false;
    MontreTitreDocument();
    Edition.AMettreAJour = true;
    // Writing the base copy marked the design saved; the user has saved nothing yet.
    Edition.DocumentModifie = true;
    if (erreur)
    {
        TQuestion message;
        message.Titre = TitreRecuperation;
        message.Ligne1 = "Erreur dans la récupération des données";
        message.Icone = TIconeQuestion::Avertissement;
        if (Services().Question != nullptr)
            Services().Question->Pose(message);
    }
    OuvreSaisieDiametreEntree();
    return true;
}
