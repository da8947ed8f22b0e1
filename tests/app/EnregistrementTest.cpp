// Save and Save as: backups kept as moves, writes that fail leave the old file and the modified state, the save-as
// dialog's proposal, extension and overwrite question.
#include "FichierTest.h"

#include "app/Enregistrement.h"
#include "app/Etat.h"
#include "app/FichierEcriture.h"
#include "doubles/FichiersDefaillants.h"

namespace {

// Every test starts from a valid Newton design built after the file fixture's own setup.
class Enregistrement : public FichierTest
{
protected:
    void SetUp() override
    {
        FichierTest::SetUp();
        ConstruitFormeValide(TTypeInstrument::Newton);
    }

    // A change of the design that shows in its file.
    static void Modifie(double diametre)
    {
        Instrument.DiametreEntree = diametre;
        Edition.DocumentModifie = true;
    }

    // Builds the exact bytes the writer should produce for a given entrance diameter, then
    // restores the diameter so the design itself is left unchanged.
    static std::string Contenu(double diametre)
    {
        const double ancien = Instrument.DiametreEntree;
        Instrument.DiametreEntree = diametre;
        std::string octets;
        for (const std::string& ligne : LignesFichierConception())
            octets += ligne + "\r\n";
        Instrument.DiametreEntree = ancien;
        // The writer's bytes are Windows-1252: the only accented letter here is the title's "é".
        const auto e = octets.find("é");
        return octets.replace(e, 2, "\xE9");
    }
};

// Three saves at 200, 250 and 300: each save moves the previous file to .bak, so a.bak ends up
// holding the 250 version and a.qvd the 300 version.
TEST_F(Enregistrement, DeuxEnregistrementsLaissentLaVersionPrecedenteEnBak)
{
    Etat.CheminDocument = Chemin("a.qvd");
    std::string contenus[3];
    for (int i = 0; i < 3; ++i)
    {
        Modifie(200 + 50 * i);
        contenus[i] = Contenu(200 + 50 * i);
        EnregistreDocument();
    }

    EXPECT_TRUE(Etat.OperationFichierReussie);
    EXPECT_EQ(Octets(Chemin("a.qvd")), contenus[2]);
    EXPECT_EQ(Octets(Chemin("a.bak")), contenus[1]);
    EXPECT_FALSE(Edition.DocumentModifie);
    EXPECT_EQ(Etat.CheminAffiche, Chemin("a.qvd"));
    EXPECT_EQ(Etat.FichiersRecents[1], Chemin("a.qvd"));
}

TEST_F(Enregistrement, SansCopieDeSauvegardeLeBakResteIntact)
{
    // With the backup option off, the existing .bak is left alone; EcritFichier writes each line
    // followed by CR LF.
    Etat.CopieSauvegarde = false;
    EcritFichier(Chemin("a.bak"), {"ancienne sauvegarde"});
    Etat.CheminDocument = Chemin("a.qvd");
    Modifie(200);
    EnregistreDocument();
    Modifie(250);
    const std::string attendu = Contenu(250);
    EnregistreDocument();
    EXPECT_EQ(Octets(Chemin("a.qvd")), attendu);
    EXPECT_EQ(Octets(Chemin("a.bak")), "ancienne sauvegarde\r\n");
}

TEST_F(Enregistrement, UnEchecGardeLAncienFichierEtLeDocumentModifie)
{
    // A plain file with this name makes any path beneath it impossible to create.
    EcritFichier(Chemin("pas-un-dossier"), {"x"});
    struct TCas
    {
        const char* Quoi;
        std::string Chemin;
        // Above zero, this is the number of lines written before the failing file service refuses.
        int LignesAvantEchec; // -1: the disk itself
    };
    const TCas cas[] = {
        {"dossier impossible", Chemin("pas-un-dossier/a.qvd"), -1},
        {"disque plein à la 20e ligne", Chemin("a.qvd"), 20},
        {"disque plein à la dernière ligne", Chemin("a.qvd"), 50},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Quoi);
        EcritFichier(Chemin("a.qvd"), {"version enregistrée"});
        std::filesystem::remove(Chemin("a.bak"));
        TFichiersDefaillants defaillants(c.LignesAvantEchec);
        // Only the disk-full cases swap in the failing service; the impossible-folder case fails
        // on the real file system.
        if (c.LignesAvantEchec >= 0)
            ::Services().Fichiers = &defaillants;
        Etat.CheminDocument = c.Chemin;
        Etat.CheminAffiche.clear();
        Modifie(300);
        // The error box is answered Ok, and it must be the only box shown.
        Services.Question.Posees.clear();
        Services.Question.Repond(ReponseOk);

        EnregistreDocument();

        EXPECT_FALSE(Etat.OperationFichierReussie);
        EXPECT_EQ(Boites(),
                  std::vector<std::string>{"Quivane - Ecriture d'un fichier / Erreur d'écriture d'un fichier"});
        // A failed write leaves the old file in place and moves nothing to .bak.
        EXPECT_EQ(Octets(Chemin("a.qvd")), "version enregistrée\r\n");
        EXPECT_FALSE(std::filesystem::exists(Chemin("a.bak")));
        EXPECT_TRUE(Edition.DocumentModifie);
        EXPECT_TRUE(Etat.CheminAffiche.empty()) << "rien n'a été enregistré sous ce nom";
        ::Services().Fichiers = &Services.Fichiers;
    }
}

TEST_F(Enregistrement, NomsDeSauvegardeEtExtensions)
{
    struct TCas
    {
        const char* Nom;
        const char* SansExtension;
        const char* Secours;
    };
    // RetireExtension drops only .bak, .qvd and .tmp in that exact case, and ignores dots inside
    // folder names; CheminSecours replaces any extension of the file name with .bak but appends
    // .bak when the name is nothing but an extension.
    const TCas cas[] = {
        {"/d/mirror.bak", "/d/mirror", "/d/mirror.bak"},
        {"/d/mirror.QVD", "/d/mirror.QVD", "/d/mirror.bak"},
        {"/d/mirror", "/d/mirror", "/d/mirror.bak"},
        {"/d/a.qvd", "/d/a", "/d/a.bak"},
        {".tmp", "", ".tmp.bak"},
        {"qvd", "qvd", "qvd.bak"},
        {"/home/u.v/ab", "/home/u.v/ab", "/home/u.v/ab.bak"},
        {"C:\\Optique\\ab", "C:\\Optique\\ab", "C:\\Optique\\ab.bak"},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(RetireExtension(c.Nom), c.SansExtension);
        EXPECT_EQ(CheminSecours(c.Nom), c.Secours);
    }
    Etat.NomEnregistrement = "mirror.QVD";
    // ForceExtension appends .qvd because the uppercase extension is not taken as .qvd.
    ForceExtension();
    EXPECT_EQ(Etat.NomEnregistrement, "mirror.QVD.qvd");
}

TEST_F(Enregistrement, EnregistrerSousProposeLeCheminSansExtension)
{
    struct TCas
    {
        const char* Affiche;
        const char* Propose;
        // The name of the file a recovered journal started from.
        const char* Origine = "";
        // The document's file, and the folder the dialog opens in: the file's own, even where only its name shows
        // (a file named on the command line).
        const char* Document = "";
        const char* Dossier = "";
    };
    // Trailing dots go along with the extension, and the folder is taken from the document path
    // even when only the bare name is shown. A recovered journal proposes its origin name without
    // extension, except a temporary file's name, which proposes nothing.
    const TCas cas[] = {
        {"", ""},
        {"/d/miroir.qvd", "/d/miroir", "", "/d/miroir.qvd", "/d/"},
        {"/d/miroir...qvd", "/d/miroir", "", "/d/miroir...qvd", "/d/"},
        {"miroir.qvd", "miroir", "", "/d/miroir.qvd", "/d/"},
        {"Fichier Récupéré", "miroir", "miroir.qvd"},
        {"Fichier Récupéré", ""},
        {"Fichier Récupéré", "", "QuivaneFile0.tmp"},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(std::string(c.Affiche) + " " + c.Origine);
        Etat.CheminAffiche = c.Affiche;
        Etat.CheminDocument = c.Document;
        Etat.Journal.NomFichierOrigine = c.Origine;
        Services.DialoguesFichier.Demandes.clear();
        // Cancelling the dialog leaves every case with the answer Annuler and a failed operation.
        Services.DialoguesFichier.RepondEnregistreSous(std::nullopt);
        EnregistreDocumentSous();
        ASSERT_EQ(Services.DialoguesFichier.Demandes.size(), 1u);
        const TDemandeFichier& demande = Services.DialoguesFichier.Demandes[0].Demande;
        EXPECT_EQ(demande.Nom, c.Propose);
        EXPECT_EQ(demande.Dossier, c.Dossier);
        EXPECT_EQ(demande.Titre, "Quivane - Enregistrer sous");
        EXPECT_EQ(demande.ExtensionParDefaut, "qvd");
        EXPECT_EQ(Etat.Reponse, ReponseAnnuler);
        EXPECT_FALSE(Etat.OperationFichierReussie);
    }
}

TEST_F(Enregistrement, EnregistrerSousSurUnFichierExistant)
{
    EcritFichier(Chemin("a.qvd"), {"ancien a"});
    EcritFichier(Chemin("a.bak"), {"vieux bak"});
    Etat.CopieSauvegarde = false; // Save as keeps the overwritten file whatever the option
    Modifie(300);

    // Non reopens the dialog, Annuler gives up without writing.
    Services.DialoguesFichier.RepondEnregistreSous(Chemin("a"));
    Services.Question.Repond(ReponseNon);
    Services.DialoguesFichier.RepondEnregistreSous(Chemin("a.bak"));
    Services.Question.Repond(ReponseAnnuler);
    EnregistreDocumentSous();
    EXPECT_EQ(Services.DialoguesFichier.Demandes.size(), 2u);
    EXPECT_EQ(Etat.Reponse, ReponseAnnuler);
    EXPECT_FALSE(Etat.OperationFichierReussie);
    EXPECT_EQ(Octets(Chemin("a.qvd")), "ancien a\r\n");
    ASSERT_EQ(Services.Question.Posees.size(), 2u);
    EXPECT_EQ(Services.Question.Posees[0].Titre, "Quivane - Enregistrer le fichier sous");
    EXPECT_EQ(Services.Question.Posees[0].Ligne1, CheminMontre(Chemin("a.qvd")));
    EXPECT_EQ(Services.Question.Posees[0].Ligne2, "Ce fichier existe déjà, voulez-vous l'écraser?");

    // Oui overwrites a.qvd; its old content replaces the old .bak even though the backup option is
    // off.
    Services.DialoguesFichier.RepondEnregistreSous(Chemin("a.qvd"));
    Services.Question.Repond(ReponseOui);
    const std::string attendu = Contenu(300);
    EnregistreDocumentSous();
    EXPECT_TRUE(Etat.OperationFichierReussie);
    EXPECT_EQ(Octets(Chemin("a.qvd")), attendu);
    EXPECT_EQ(Octets(Chemin("a.bak")), "ancien a\r\n");
    EXPECT_EQ(Etat.CheminDocument, Chemin("a.qvd"));
    EXPECT_EQ(Etat.CheminAffiche, Chemin("a.qvd"));
    EXPECT_TRUE(Etat.DocumentNomme);
    EXPECT_FALSE(Edition.DocumentModifie);
}

TEST_F(Enregistrement, UnLongCheminEstRaccourciDansLaQuestionSansCouperLeNom)
{
    const std::string dossier = Chemin("");
    // A name longer than the 34 characters the question keeps at the end, in a path of 63 characters, one more than
    // the question shows whole; longer when the temporary folder's own path leaves less room.
    const std::size_t longueurNom = dossier.size() + 35 < 63 ? 63 - dossier.size() : 35;
    // Four characters of the length are taken by ".qvd".
    const std::string nom = std::string(longueurNom - 4, 'n') + ".qvd";
    EcritFichier(dossier + nom, {"x"});
    Services.DialoguesFichier.RepondEnregistreSous(dossier + nom);
    Services.Question.Repond(ReponseAnnuler);
    EnregistreDocumentSous();
    const std::string chemin = dossier + nom;
    ASSERT_GE(chemin.size(), 63u);
    ASSERT_EQ(Services.Question.Posees.size(), 1u);
    ASSERT_GT(nom.size(), 34u);
    // The question shows the first 15 characters, then " ... /", then the name in full, and
    // reports the path as its first line.
    EXPECT_EQ(Services.Question.Posees[0].Ligne1, chemin.substr(0, 15) + " ... /" + nom);
    EXPECT_EQ(Services.Question.Posees[0].LigneChemin, 1);
}

TEST_F(Enregistrement, UnDocumentSansCheminEstEnregistreSous)
{
    Modifie(300);
    Services.DialoguesFichier.RepondEnregistreSous(Chemin("neuf"));
    const std::string attendu = Contenu(300);
    // With no document path, Save falls back to Save as, and the name "neuf" is given the .qvd
    // extension.
    EnregistreDocument();
    EXPECT_TRUE(Etat.OperationFichierReussie);
    EXPECT_EQ(Octets(Chemin("neuf.qvd")), attendu);
    EXPECT_EQ(Etat.CheminDocument, Chemin("neuf.qvd"));
}

} // namespace
