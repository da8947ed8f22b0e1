// The edit journal file: appends, the rewrite after an undo or a failed write, and the reading, in UTF-8 with LF.
#include "app/Journal.h"

#include "app/Etat.h"
#include "app/Messages.h"
#include "app/Texte.h"
#include "editing/Bornes.h"
#include "editing/CodesJournal.h"
#include "editing/EtatEdition.h"
#include "editing/Nombres.h"
#include "optics/Modele.h"
#include "platform/Format.h"
#include "platform/Services.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

namespace {

bool EcritEnregistrement(IEcritureTexte& fichier, const TEnregistrementJournal& enregistrement)
{
    return fichier.EcritLigne(std::to_string(enregistrement.Code)) &&
           fichier.EcritLigne(std::to_string(enregistrement.Index)) && fichier.EcritLigne(enregistrement.Valeur);
}

bool AjouteAuFichier(std::span<const TEnregistrementJournal> enregistrements)
{
    // A journal file gone behind the run's back would start again at these records: it is rewritten whole instead.
    if (Etat.Journal.Enregistrements.size() > enregistrements.size() &&
        !Services().Fichiers->Existe(Etat.CheminJournal))
        return false;
    auto ecriture = Services().Fichiers->OuvreEcriture(Etat.CheminJournal, TCodage::Utf8, TModeEcriture::Ajoute);
    bool ecrit = true;
    for (const TEnregistrementJournal& enregistrement : enregistrements)
        ecrit = ecrit && EcritEnregistrement(*ecriture, enregistrement);
    return ecriture->Termine() && ecrit;
}

// A line that the file ends inside was being written when the run stopped.
bool LitLigneEntiere(ILectureTexte& fichier, std::string& ligne)
{
    return fichier.LitLigne(ligne) && fichier.LigneTerminee();
}

}

// A journal that can no longer be written makes undo, redo and recovery incomplete: the user hears of it once.
void SignaleEchecJournal()
{
    if (Etat.Journal.EchecSignale)
        return;
    Etat.Journal.EchecSignale = true;
    AfficheAvertissementLarge("Quivane - Journal",
                              "Le journal des modifications ne peut pas être écrit : annuler, rétablir et la "
                              "récupération d'une session interrompue seront incomplets.");
}

bool LitJournal(std::int32_t nombre, std::vector<TEnregistrementJournal>& enregistrements, bool* entier,
                std::int32_t* fin, std::vector<TEnregistrementVue>* vues)
{
    enregistrements.clear();
    if (vues != nullptr)
        vues->clear();
    if (fin != nullptr)
        *fin = 0;
    auto fichier = Services().Fichiers->OuvreLecture(Etat.CheminJournal);
    if (fichier->Erreur() != TErreurFichier::Aucune)
        return false;
    std::string code;
    std::string index;
    std::string valeur;
    bool complet = true;
    std::int32_t position = 0;
    while (std::cmp_less(enregistrements.size(), nombre))
    {
        if (fichier->Fin())
            break;
        if (!fichier->LitLigne(code) || code.empty())
        {
            complet = false;
            break;
        }
        if (!fichier->LigneTerminee() || !LitLigneEntiere(*fichier, index) || !LitLigneEntiere(*fichier, valeur))
        {
            Etat.Reponse = 0;
            complet = false;
            break;
        }
        const TEnregistrementJournal enregistrement{LitEntierSigne(code), LitEntierSigne(index), valeur};
        if (enregistrement.Code == CodeJournalPositionAnnulation)
        {
            // A position outside the records before it is damaged: the design is then every record, as in a
            // journal without undo.
            position = enregistrement.Index >= 1 && std::cmp_less_equal(enregistrement.Index, enregistrements.size())
                           ? enregistrement.Index
                           : 0;
            continue;
        }
        // A view record cuts nothing: the undo position before it still stands.
        if (EstCodeVueOuDepart(enregistrement.Code))
        {
            if (vues != nullptr)
                vues->push_back({enregistrement, static_cast<std::int32_t>(enregistrements.size())});
            continue;
        }
        // A change is written after an undo only once the undone records are cut: the undo position was at the end.
        position = 0;
        enregistrements.push_back(enregistrement);
    }
    if (entier != nullptr)
        *entier = complet && fichier->Fin() && fichier->Erreur() == TErreurFichier::Aucune;
    if (fin != nullptr)
        *fin = position;
    return true;
}

void AdopteJournal(std::vector<TEnregistrementJournal> enregistrements, bool fichierAJour,
                   std::vector<TEnregistrementVue> vues)
{
    Etat.Journal.Enregistrements = std::move(enregistrements);
    const auto nombre = static_cast<std::int32_t>(Etat.Journal.Enregistrements.size());
    for (TEnregistrementVue& vue : vues)
        vue.Apres = std::min(vue.Apres, nombre);
    Etat.Journal.Vues = std::move(vues);
    OublieInstantanesApres(0);
    Etat.Journal.NombreEnregistrementsJournal = nombre;
    Etat.Journal.FichierAJour = fichierAJour;
}

bool EcritJournalProvisoire(const std::vector<TEnregistrementJournal>& enregistrements)
{
    if (Etat.CheminJournalProvisoire.empty())
        return false;
    auto provisoire = Services().Fichiers->OuvreEcriture(Etat.CheminJournalProvisoire, TCodage::Utf8);
    bool reussi = provisoire->Erreur() == TErreurFichier::Aucune;
    for (const TEnregistrementJournal& enregistrement : enregistrements)
        reussi = reussi && EcritEnregistrement(*provisoire, enregistrement);
    if (provisoire->Termine() && reussi)
        return true;
    if (Services().Fichiers->Existe(Etat.CheminJournalProvisoire))
        Services().Fichiers->Supprime(Etat.CheminJournalProvisoire);
    return false;
}

namespace {

// The records in place of the journal file: written whole to the provisional file, which is then renamed over the
// journal file, so that a failure at any point leaves the previous file.
bool RemplaceJournal(const std::vector<TEnregistrementJournal>& enregistrements)
{
    return !Etat.CheminJournal.empty() && EcritJournalProvisoire(enregistrements) &&
           Services().Fichiers->Deplace(Etat.CheminJournalProvisoire, Etat.CheminJournal);
}

// The running journal's records with its view records each after the records written before it, as the file holds
// them.
std::vector<TEnregistrementJournal> RecordsEtVues()
{
    const std::vector<TEnregistrementJournal>& enregistrements = Etat.Journal.Enregistrements;
    const std::vector<TEnregistrementVue>& vues = Etat.Journal.Vues;
    std::vector<TEnregistrementJournal> contenu;
    contenu.reserve(enregistrements.size() + vues.size());
    auto vue = vues.begin();
    for (std::size_t n = 0; n <= enregistrements.size(); ++n)
    {
        for (; vue != vues.end() && std::cmp_less_equal(vue->Apres, n); ++vue)
            contenu.push_back(vue->Enregistrement);
        if (n < enregistrements.size())
            contenu.push_back(enregistrements[n]);
    }
    return contenu;
}

// The journal rewritten whole with `contenu`, the failure reported once.
void RemplaceJournalEntier(const std::vector<TEnregistrementJournal>& contenu)
{
    Etat.Journal.FichierAJour = RemplaceJournal(contenu);
    if (!Etat.Journal.FichierAJour)
        SignaleEchecJournal();
}

// The records that wait, in one write; the journal rewritten whole where it cannot be appended to.
void EcritEnAttente()
{
    const std::vector<TEnregistrementJournal> attente = std::exchange(*Etat.Journal.AEcrire, {});
    if (attente.empty() || (Etat.Journal.FichierAJour && AjouteAuFichier(attente)))
        return;
    RemplaceJournalEntier(RecordsEtVues());
}

// Appends one record to the file. A record after a gap would rebuild a design that never was: where appending is not
// sure, the file is rewritten whole instead, the running journal's records and view records followed by `apres`, now
// or at the next record that can be written.
void EcritDansLeFichier(const TEnregistrementJournal& enregistrement, const std::vector<TEnregistrementJournal>& apres)
{
    // Records appended together wait for the last of them, which writes them all; a record written with others after
    // it is written after those that wait.
    if (Etat.Journal.AEcrire)
    {
        if (apres.empty())
        {
            Etat.Journal.AEcrire->push_back(enregistrement);
            return;
        }
        EcritEnAttente();
    }
    if (Etat.Journal.FichierAJour && AjouteAuFichier({&enregistrement, 1}))
        return;
    std::vector<TEnregistrementJournal> contenu = RecordsEtVues();
    contenu.insert(contenu.end(), apres.begin(), apres.end());
    RemplaceJournalEntier(contenu);
}

std::string TexteLigneCopiee(const TLigneCopiee& ligne, const std::string& matiere)
{
    std::string texte;
    for (const float v : ligne)
        texte += FormateExact(v) + " ";
    return texte + matiere;
}

// A run's journal starts from the settings and copied rows a new run does not have: they are written before its first
// record, so that a recovery starts from them too; a journal that holds nothing stays empty.
void JournaliseDepartSiDu()
{
    if (!Etat.Journal.DepartAEcrire)
        return;
    Etat.Journal.DepartAEcrire = false;
    const TDepartJournal vierge;
    const TDepartJournal& d = Etat.Journal.Depart;
    if (d.ImpressionFondNoir != vierge.ImpressionFondNoir || d.ImpressionCouleur != vierge.ImpressionCouleur)
        JournaliseVue({CodeJournalDepart, IndexDepartImpression,
                       std::string(d.ImpressionFondNoir ? "1" : "0") + " " + (d.ImpressionCouleur ? "1" : "0")});
    if (d.LigneCopiee != vierge.LigneCopiee || d.MatiereCopiee != vierge.MatiereCopiee)
        JournaliseVue({CodeJournalDepart, IndexDepartLigneCopiee, TexteLigneCopiee(d.LigneCopiee, d.MatiereCopiee)});
    if (d.LigneCopieeGroupe != vierge.LigneCopieeGroupe || d.MatiereCopieeGroupe != vierge.MatiereCopieeGroupe)
        JournaliseVue({CodeJournalDepart, IndexDepartLigneCopieeGroupe,
                       TexteLigneCopiee(d.LigneCopieeGroupe, d.MatiereCopieeGroupe)});
    if (d.EntierReserve != vierge.EntierReserve)
        JournaliseVue({CodeJournalDepart, IndexDepartEntierReserve, std::to_string(d.EntierReserve)});
}

}

void AjouteAuJournal()
{
    if (Etat.Journal.RejeuEnCours)
        return;
    if (Etat.Journal.Retenus)
    {
        Etat.Journal.Retenus->push_back(
            {Etat.Journal.CodeJournal, Etat.Journal.IndexJournal, Etat.Journal.ValeurJournal});
        return;
    }
    // Counted even where the journal keeps nothing: the change was made.
    ++Etat.Journal.Ajouts;
    if (Etat.Journal.Arrete)
        return;
    if (Etat.Journal.CodeJournal == CodeJournalLectureConception)
    {
        Etat.Journal.ValeurJournal = Etat.CheminDocument;
        // The design the journal starts from is that file's, as its replay names it.
        if (Etat.Journal.NombreEnregistrementsJournal == 0)
            NommeFichierOrigine(ExtraitNomFichier(Etat.CheminDocument));
    }
    std::int32_t& position = Edition.PositionJournal;
    std::int32_t& nombre = Etat.Journal.NombreEnregistrementsJournal;
    // After an undo the records past the position go; a position at the end (a commit leaves it there) cuts nothing.
    const bool coupe = position > 0 && position < nombre;
    if (Etat.CheminJournal.empty())
    {
        // Without the program's folder the records are only counted; an undo then finds no journal to replay.
        if (coupe)
            nombre = position;
        ++nombre;
    }
    else
    {
        if (coupe)
        {
            if (Etat.Journal.PositionEnregistree > position)
                Etat.Journal.PositionEnregistree = -1;
            // The document's names, given past the records that go, now hold from the position the change follows.
            Etat.PositionNoms = std::min(Etat.PositionNoms, position);
            Etat.Journal.Enregistrements.resize(static_cast<std::size_t>(position));
            // What the user looked at meanwhile stays, before the change.
            for (TEnregistrementVue& vue : Etat.Journal.Vues)
                vue.Apres = std::min(vue.Apres, position);
            OublieInstantanesApres(position);
            Etat.Journal.FichierAJour = false;
        }
        const TEnregistrementJournal enregistrement{Etat.Journal.CodeJournal, Etat.Journal.IndexJournal,
                                                    Etat.Journal.ValeurJournal};
        JournaliseDepartSiDu();
        Etat.Journal.Enregistrements.push_back(enregistrement);
        nombre = static_cast<std::int32_t>(Etat.Journal.Enregistrements.size());
        EcritDansLeFichier(enregistrement, {});
    }
    if (position > 0)
        position = nombre;
}

void JournalisePosition(std::int32_t position)
{
    if (Etat.Journal.RejeuEnCours || Etat.Journal.Arrete || Etat.CheminJournal.empty())
        return;
    // Appended, never cutting: the records past the position are the redo list's.
    const TEnregistrementJournal enregistrement{CodeJournalPositionAnnulation, position, "0"};
    EcritDansLeFichier(enregistrement, {enregistrement});
}

void JournaliseVue(const TEnregistrementJournal& enregistrement)
{
    if (Etat.Journal.RejeuEnCours || Etat.Journal.Arrete || Etat.CheminJournal.empty())
        return;
    JournaliseDepartSiDu();
    Etat.Journal.Vues.push_back({enregistrement, Etat.Journal.NombreEnregistrementsJournal});
    // A file written whole again after an undo ends with the undo position, which a recovery then finds.
    const std::int32_t position = Edition.PositionJournal;
    std::vector<TEnregistrementJournal> apres;
    if (position > 0 && position < Etat.Journal.NombreEnregistrementsJournal)
        apres.push_back({CodeJournalPositionAnnulation, position, "0"});
    EcritDansLeFichier(enregistrement, apres);
}

TEcritureGroupeeJournal::TEcritureGroupeeJournal() : Exterieure_(!Etat.Journal.AEcrire)
{
    if (Exterieure_)
        Etat.Journal.AEcrire.emplace();
}

TEcritureGroupeeJournal::~TEcritureGroupeeJournal()
{
    if (!Exterieure_)
        return;
    EcritEnAttente();
    Etat.Journal.AEcrire.reset();
}

std::int32_t EnregistrementsRetenus()
{
    return Etat.Journal.Retenus ? static_cast<std::int32_t>(Etat.Journal.Retenus->size()) : 0;
}

std::int64_t AjoutsJournal()
{
    return Etat.Journal.Ajouts + EnregistrementsRetenus();
}

void AjouteEnregistrement(const TEnregistrementJournal& enregistrement)
{
    if (EstCodeVueOuDepart(enregistrement.Code))
        return JournaliseVue(enregistrement);
    if (Etat.Journal.RejeuEnCours)
        return;
    Etat.Journal.CodeJournal = enregistrement.Code;
    Etat.Journal.IndexJournal = enregistrement.Index;
    Etat.Journal.ValeurJournal = enregistrement.Valeur;
    AjouteAuJournal();
}

std::vector<bool> PositionsEntreCommandes(std::span<const TEnregistrementJournal> enregistrements)
{
    // Each closing record puts the positions after its command's first record, up to its own, inside the command;
    // the marks are counted in one pass over the records, then summed position by position.
    const std::size_t n = enregistrements.size();
    std::vector<int> bords(n + 2, 0);
    std::vector<bool> ouvreCommande(n + 1, false);
    for (std::size_t m = 0; m < n; ++m)
    {
        const TEnregistrementJournal& e = enregistrements[m];
        if (e.Code != CodeJournalFinCommande || e.Index < 2)
            continue;
        // The command's records come after the design the journal starts from; a count that reaches past it is
        // a damaged record, which closes nothing.
        const auto premier = static_cast<std::int64_t>(m) - e.Index;
        if (premier < 1)
            continue;
        ++bords[static_cast<std::size_t>(premier) + 1];
        --bords[m + 1];
        ouvreCommande[static_cast<std::size_t>(premier)] = true;
    }
    std::vector<bool> entre(n + 1);
    int dedans = 0;
    for (std::size_t position = 0; position <= n; ++position)
    {
        dedans += bords[position];
        entre[position] = dedans == 0;
    }
    // An answer to a request of the focus searches belongs to the step whose computation asked it: the one before,
    // unless it opens a closed command, whose own computation asked it before the command journaled its value.
    for (std::size_t m = 1; m < n; ++m)
        if (enregistrements[m].Code == CodeJournalReponseDemandeFoyer && !ouvreCommande[m])
            entre[m] = false;
    return entre;
}

bool PositionEntreCommandes(std::int32_t position)
{
    const std::vector<bool> entre = PositionsEntreCommandes(Etat.Journal.Enregistrements);
    return position <= 0 || static_cast<std::size_t>(position) >= entre.size() ||
           entre[static_cast<std::size_t>(position)];
}

void VideJournal()
{
    Etat.Journal.Arrete = false;
    Etat.Journal.NomFichierOrigine.clear();
    Etat.Journal.Enregistrements.clear();
    Etat.Journal.Vues.clear();
    OublieInstantanesApres(0);
    Etat.Journal.FichierAJour = true;
    if (!Etat.CheminJournal.empty())
    {
        if (Services().Fichiers->Existe(Etat.CheminJournal))
            Services().Fichiers->Supprime(Etat.CheminJournal);
        Etat.Journal.FichierAJour = Services().Fichiers->OuvreEcriture(Etat.CheminJournal, TCodage::Utf8)->Termine();
        if (!Etat.Journal.FichierAJour)
            SignaleEchecJournal();
    }
    Etat.Journal.NombreEnregistrementsJournal = 0;
    Etat.Journal.PositionEnregistree = 1;
    Edition.PositionJournal = 0;
    OublieNomsDonnes();
    NoteDepartJournal();
}

void NoteDepartJournal()
{
    Etat.Journal.Depart = {Reglages.ImpressionFondNoir, Reglages.ImpressionCouleur, Edition.LigneCopiee,
                           Edition.MatiereCopiee,       Edition.LigneCopieeGroupe,  Edition.MatiereCopieeGroupe,
                           Reglages.EntierReserve};
    Etat.Journal.DepartAEcrire = true;
}

void AppliqueDepartJournal(std::int32_t index, const std::string& valeur)
{
    // The numbers first, separated by single blanks; a copied row's glass is the rest of the line, blanks included.
    // A number that is none, or that the 32-bit fields cannot hold, makes the record no record of ours: it is dropped
    // whole, as a value the design could not have held.
    std::size_t debut = 0;
    bool lisible = true;
    const auto nombre = [&valeur, &debut, &lisible] {
        const std::size_t fin = std::min(valeur.find(' ', debut), valeur.size());
        const std::optional<double> v =
            NombreLisible(std::string_view(valeur).substr(debut, fin - debut), PolitiqueDialogue);
        debut = std::min(fin + 1, valeur.size());
        if (!v || !TientEnSimple(*v))
        {
            lisible = false;
            return 0.0;
        }
        return *v;
    };
    TDepartJournal d = Etat.Journal.Depart;
    const auto ligne = [&](TLigneCopiee& valeurs, std::string& matiere) {
        for (float& v : valeurs)
            v = static_cast<float>(nombre());
        matiere = valeur.substr(debut);
    };
    switch (index)
    {
    case IndexDepartImpression:
        d.ImpressionFondNoir = nombre() != 0;
        d.ImpressionCouleur = nombre() != 0;
        break;
    case IndexDepartLigneCopiee: ligne(d.LigneCopiee, d.MatiereCopiee); break;
    case IndexDepartLigneCopieeGroupe: ligne(d.LigneCopieeGroupe, d.MatiereCopieeGroupe); break;
    case IndexDepartEntierReserve:
        // Read as the design file's line that keeps it is read, without a sign: a value the file could not hold
        // would make every design saved from this journal one the program refuses.
        EtatSaisie.ErreurLecture = false;
        d.EntierReserve = LitEntier(valeur);
        lisible = !std::exchange(EtatSaisie.ErreurLecture, false);
        break;
    default: return;
    }
    if (!lisible)
        return;
    Etat.Journal.Depart = d;
    RemetDepartJournal();
}

void NommeFichierOrigine(const std::string& nom)
{
    constexpr std::size_t LongueurMaximaleNomFichier = 255;
    Etat.Journal.NomFichierOrigine = nom.size() <= LongueurMaximaleNomFichier ? nom : std::string();
}

void RemetDepartJournal()
{
    const TDepartJournal& d = Etat.Journal.Depart;
    Reglages.ImpressionFondNoir = d.ImpressionFondNoir;
    Reglages.ImpressionCouleur = d.ImpressionCouleur;
    Edition.LigneCopiee = d.LigneCopiee;
    Edition.MatiereCopiee = d.MatiereCopiee;
    Edition.LigneCopieeGroupe = d.LigneCopieeGroupe;
    Edition.MatiereCopieeGroupe = d.MatiereCopieeGroupe;
    Reglages.EntierReserve = d.EntierReserve;
}
