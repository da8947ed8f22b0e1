// Save and Save as.
#include "app/Enregistrement.h"

#include "app/Etat.h"
#include "app/FichierEcriture.h"
#include "app/FichierFenetre.h"
#include "app/Historique.h"
#include "app/Journal.h"
#include "app/Rafraichissement.h"
#include "app/Recuperation.h"
#include "app/Texte.h"
#include "editing/Navigation.h"
#include "optics/Modele.h"
#include "platform/Bip.h"
#include "platform/Services.h"

namespace {

bool FinitPar(const std::string& texte, const std::string& fin)
{
    return texte.size() >= fin.size() && texte.compare(texte.size() - fin.size(), fin.size(), fin) == 0;
}

// A path less its last 4 characters (normally ".qvd"), without trailing dots.
std::string SansExtension(const std::string& chemin)
{
    std::string nom = DebutTexte(chemin, NombreCaracteres(chemin) - 4);
    while (!nom.empty() && nom.back() == '.')
        nom.pop_back();
    return nom;
}

// The proposed name: the shown path's. A recovered design shows no path: the name of the file its journal started
// from, where the journal knows one, stands for it.
std::string NomPropose()
{
    if (Etat.CheminAffiche != TexteFichierRecupere)
        return SansExtension(Etat.CheminAffiche);
    const std::string& origine = Etat.Journal.NomFichierOrigine;
    return origine.starts_with("QuivaneFile") ? std::string() : SansExtension(origine);
}

// The folder of the document's file, where Save as opens: the name proposed may be the file's name alone (a file
// named on the command line), which the dialog would otherwise place in the program's current folder.
std::string DossierDocument()
{
    const std::string& chemin = Etat.CheminDocument;
    return chemin.substr(0, chemin.size() - ExtraitNomFichier(chemin).size());
}

TReponse DemandeEcrasement()
{
    TQuestion question;
    question.Titre = "Quivane - Enregistrer le fichier sous";
    question.Ligne1 = CheminMontre(Etat.NomEnregistrement);
    question.LigneChemin = 1;
    question.Ligne2 = "Ce fichier existe déjà, voulez-vous l'écraser?";
    question.Icone = TIconeQuestion::Disque;
    question.Boutons = TBoutonsQuestion::OuiNonAnnuler;
    question.LibelleOk = "&Oui";
    question.Largeur = 425;
    MessageBeep(BipExclamation);
    Etat.Reponse = Services().Question->Pose(question);
    Etat.BoutonInterrogation = Etat.Reponse;
    return Etat.Reponse;
}

} // namespace

std::string CheminMontre(const std::string& chemin)
{
    return CheminRaccourci(chemin, 62, 15, 34);
}

std::string RetireExtension(const std::string& nom)
{
    for (const char* extension : {".qvd", ".bak", ".tmp"})
        if (FinitPar(nom, extension))
            return nom.substr(0, nom.size() - 4);
    return nom;
}

void ForceExtension()
{
    Etat.NomEnregistrement = RetireExtension(Etat.NomEnregistrement) + ".qvd";
}

std::string CheminSecours(const std::string& chemin)
{
    const std::string nom = ExtraitNomFichier(chemin);
    const std::size_t point = nom.rfind('.');
    if (point == std::string::npos || point == 0)
        return chemin + ".bak";
    return chemin.substr(0, chemin.size() - (nom.size() - point)) + ".bak";
}

void EnregistreDocument()
{
    // A save leaves the surface table as any command that goes elsewhere does: the empty rows at its end (the row
    // that Enter opened after the last, rows that insertions and cuts left there) go, journaled, before the file is
    // written, so that the file never holds a row nobody typed and the journal gives the design the file holds: saved,
    // read and saved again, it writes the same bytes. Such rows that an undo or a recovery brought back, their table
    // closed, go the same way, from either table.
    QuitteTable();
    if (Etat.CheminDocument.empty())
    {
        EnregistreDocumentSous();
        return;
    }
    RetireDernieresLignesVides();
    Etat.OperationFichierReussie =
        EcritFichierConception(Etat.CopieSauvegarde ? CheminSecours(Etat.CheminDocument) : std::string());
    if (!Etat.OperationFichierReussie)
        return;
    Edition.DocumentModifie = false;
    FenetreFichier.ActionEnregistrer(false);
    Etat.CheminAffiche = Etat.CheminDocument;
    MetAJourHistorique();
}

void EnregistreDocumentSous()
{
    QuitteTable();
    for (;;)
    {
        Etat.Reponse = ReponseOui;
        TDemandeFichier demande;
        demande.Titre = "Quivane - Enregistrer sous";
        demande.Nom = NomPropose();
        demande.Dossier = DossierDocument();
        demande.ExtensionParDefaut = "qvd";
        const auto choisi = Services().DialoguesFichier->EnregistreSous(demande);
        Etat.OperationFichierReussie = false;
        if (!choisi || choisi->empty())
        {
            Etat.Reponse = ReponseAnnuler;
            return;
        }
        Etat.NomEnregistrement = *choisi;
        ForceExtension();
        std::string secours;
        if (Services().Fichiers->Existe(Etat.NomEnregistrement))
        {
            DemandeEcrasement();
            secours = CheminSecours(Etat.NomEnregistrement);
        }
        if (Etat.Reponse == ReponseNon)
            continue;
        if (Etat.Reponse != ReponseOui)
            return;
        RetireDernieresLignesVides();
        const std::string ancienChemin = Etat.CheminDocument;
        Etat.CheminDocument = Etat.NomEnregistrement;
        if (!EcritFichierConception(secours))
        {
            // Nothing was written there: the document keeps its own path and stays modified.
            Etat.CheminDocument = ancienChemin;
            Etat.Reponse = ReponseAnnuler;
            return;
        }
        Etat.OperationFichierReussie = true;
        Etat.DocumentNomme = true;
        Edition.DocumentModifie = false;
        Etat.CheminAffiche = Etat.CheminDocument;
        MetAJourHistorique();
        FenetreFichier.Titre("Quivane - " + ExtraitNomFichier(Etat.CheminDocument));
        FenetreFichier.ActionEnregistrer(true);
        RafraichitVue();
        return;
    }
}
