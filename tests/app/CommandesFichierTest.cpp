// The file commands: the save question, Cancel and unreadable files leaving everything as it was, open, the device
// titles of the placing commands, and New.
#include "FichierTest.h"

#include "app/CommandesFichier.h"
#include "app/Etat.h"
#include "app/FichierEcriture.h"
#include "app/Historique.h"
#include "dialogs/Interrogation.h"
#include "optics/DefautsTypes.h"
#include "editing/EtatEdition.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"

#include <algorithm>
#include <array>

namespace {

// Holds the last title passed to the window-title hook installed in SetUp.
std::string TitreFenetre;

class CommandesFichier : public FichierTest
{
protected:
    void SetUp() override
    {
        FichierTest::SetUp();
        // The hook writes into TitreFenetre, so the tests can check the title without a window.
        FenetreFichier.Titre = [](const std::string& titre) { TitreFenetre = titre; };
        TitreFenetre.clear();
        // The journal lives in the test's folder, through Chemin.
        Etat.CheminJournal = Chemin("Quivane0.tmp");
        // The current document: a Cassegrain with a two-row device, saved, then changed.
        ConstruitFormeValide(TTypeInstrument::Cassegrain);
        Dispositif.TitreDispositif = "A";
        Dispositif.NombreDioptres = 1;
        Dispositif.RayonDioptre[1] = 50;
        Dispositif.EpaisseurDioptre[1] = 20;
        Dispositif.DiametreDioptre[1] = 30;
        Dispositif.IndiceVert[2] = 1.5f;
        Etat.CheminDocument = Chemin("courant.qvd");
        // Saved to courant.qvd; the displayed path and a three-line journal naming this file are
        // then set to match.
        EXPECT_TRUE(EcritFichierConception());
        Etat.CheminAffiche = Etat.CheminDocument;
        EcritFichier(Etat.CheminJournal, {"-2", "0", Etat.CheminDocument});
        // One record, matching the journal file just written.
        Etat.Journal.NombreEnregistrementsJournal = 1;
    }

    // Another document: a Newton whose device is titled "B".
    void EcritAutre()
    {
        // Writes autre.qvd from a Newton with device "B", whose first radius is -60, then restores
        // the design saved first.
        const TCopieConception courant = CopieConception();
        ConstruitFormeValide(TTypeInstrument::Newton);
        Dispositif.TitreDispositif = "B";
        Dispositif.RayonDioptre[1] = -60;
        Dispositif.EpaisseurDioptre[1] = 10;
        Dispositif.DiametreDioptre[1] = 25;
        Etat.CheminDocument = Chemin("autre.qvd");
        EXPECT_TRUE(EcritFichierConception());
        RestaureConception(courant);
    }

    // What must not change when a command does nothing.
    struct TEtatVisible
    {
        std::vector<std::string> Lignes;
        std::string Chemin;
        std::string Affiche;
        std::string Journal;
        bool Modifie;
        bool operator==(const TEtatVisible&) const = default;
    };
    TEtatVisible Visible() const
    {
        // Octets reads the journal's bytes, so any rewrite of the journal shows up in the
        // comparison.
        return {LignesFichierConception(), Etat.CheminDocument, Etat.CheminAffiche, Octets(Etat.CheminJournal),
                Edition.DocumentModifie};
    }
};

// For each command, a file dialog that returns no path must leave the document, paths, journal and
// modified flag unchanged.
TEST_F(CommandesFichier, AnnulerLeDialogueNeChangeRien)
{
    struct TCas
    {
        const char* Commande;
        void (*Execute)();
    };
    const TCas cas[] = {
        {"Ouvrir", OuvreDocument},
        {"Lire un instrument", LitInstrument},
        {"Remplacer le dispositif actuel", RemplaceDispoExecute},
        {"Placer devant le dispositif actuel", PlacerAvantDispoExecute},
        {"Placer derrière le dispositif actuel", PlacerApresDispoExecute},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Commande);
        const TEtatVisible avant = Visible();
        // A nullopt answer makes the open dialog return no file.
        Services.DialoguesFichier.RepondOuvre(std::nullopt);
        c.Execute();
        EXPECT_EQ(Visible(), avant);
        EXPECT_TRUE(Services.Question.Posees.empty()) << "rien de modifié, pas de question";
    }
}

// A file whose instrument section the reader refuses must give one "incorrect file" box and change
// nothing.
TEST_F(CommandesFichier, UnFichierIllisibleNeChangeRien)
{
    EcritFichier(Chemin("faux.qvd"), {"<Quivane 3.3.0>", "[Télescope de Hubble]"});
    struct TCas
    {
        const char* Commande;
        void (*Execute)();
    };
    const TCas cas[] = {
        {"Ouvrir", OuvreDocument},
        {"Lire un instrument", LitInstrument},
        {"Remplacer le dispositif actuel", RemplaceDispoExecute},
        {"Placer derrière le dispositif actuel", PlacerApresDispoExecute},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Commande);
        const TEtatVisible avant = Visible();
        Services.DialoguesFichier.RepondOuvre(Chemin("faux.qvd"));
        Services.Question.Posees.clear();
        // OK is queued for the error box the command raises.
        Services.Question.Repond(ReponseOk);
        c.Execute();
        EXPECT_EQ(Boites(), std::vector<std::string>{"Quivane - Lecture d'un fichier / Fichier incorrect"});
        EXPECT_EQ(Visible(), avant);
        // The title still names the current document.
        EXPECT_EQ(TitreFenetre, "Quivane - courant.qvd");
    }
}

// An unmodified document skips the question and answers No; a modified one asks, with the path
// shown in full or shortened.
TEST_F(CommandesFichier, QuestionDEnregistrement)
{
    ConfirmeEnregistrement();
    EXPECT_EQ(Etat.Reponse, ReponseNon);
    EXPECT_TRUE(Services.Question.Posees.empty());

    Edition.DocumentModifie = true;
    struct TCas
    {
        std::string Chemin;
        std::string Ligne1;
        std::string Ligne2;
    };
    // Past 60 characters the folders are shortened, never the file's name.
    const std::string nomLong = "/" + std::string(56, 'x') + ".qvd";
    // 1 + 51 + 11 = 63 characters: the first 15 are kept, then " ... ", then the last 26, which
    // include the whole "/newton.qvd".
    const std::string dossierLong = "/" + std::string(51, 'd') + "/newton.qvd";
    const TCas cas[] = {
        {"", "Voulez-vous enregistrer ce fichier ?", ""},
        {"/d/a.qvd", "Voulez-vous enregistrer :", "/d/a.qvd ?"},
        {nomLong, "Voulez-vous enregistrer :", nomLong + " ?"},
        {dossierLong, "Voulez-vous enregistrer :",
         dossierLong.substr(0, 15) + " ... " + dossierLong.substr(dossierLong.size() - 26) + " ?"},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Chemin);
        Etat.CheminDocument = c.Chemin;
        Services.Question.Posees.clear();
        Services.Question.Repond(ReponseAnnuler);
        ConfirmeEnregistrement();
        ASSERT_EQ(Services.Question.Posees.size(), 1u);
        const TQuestion& q = Services.Question.Posees[0];
        EXPECT_EQ(q.Titre, "Quivane - Confirmer");
        EXPECT_EQ(q.Ligne1, c.Ligne1);
        EXPECT_EQ(q.Ligne2, c.Ligne2);
        EXPECT_EQ(q.Boutons, TBoutonsQuestion::OuiNonAnnuler);
        EXPECT_EQ(DisposeInterrogation(q).Lignes[0].Largeur, 280);
        EXPECT_EQ(q.LigneChemin, c.Chemin.empty() ? 0 : 2);
        EXPECT_EQ(Etat.Reponse, ReponseAnnuler);
    }
}

// Cancel at the save question stops Open before any file dialog is asked for.
TEST_F(CommandesFichier, AnnulerLaQuestionNOuvrePasLeDialogue)
{
    Edition.DocumentModifie = true;
    const TEtatVisible avant = Visible();
    Services.Question.Repond(ReponseAnnuler);
    OuvreDocument();
    EXPECT_TRUE(Services.DialoguesFichier.Demandes.empty());
    EXPECT_EQ(Visible(), avant);
}

// Answering No discards the changes; the opened file becomes the document, heads the recent list,
// titles the window and restarts the journal.
TEST_F(CommandesFichier, OuvrirPrendLeFichierEtRecommenceLeJournal)
{
    EcritAutre();
    Edition.DocumentModifie = true;
    Services.Question.Repond(ReponseNon);
    Services.DialoguesFichier.RepondOuvre(Chemin("autre.qvd"));
    OuvreDocument();
    EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Newton);
    EXPECT_EQ(Dispositif.TitreDispositif, "B");
    EXPECT_EQ(Etat.CheminDocument, Chemin("autre.qvd"));
    EXPECT_EQ(Etat.CheminAffiche, Chemin("autre.qvd"));
    EXPECT_FALSE(Edition.DocumentModifie);
    EXPECT_EQ(Etat.FichiersRecents[1], Chemin("autre.qvd"));
    EXPECT_EQ(TitreFenetre, "Quivane - autre.qvd");
    // The journal is rewritten to three lines, with the new path in place of the old one.
    EXPECT_EQ(Octets(Etat.CheminJournal), "-2\n0\n" + Chemin("autre.qvd") + "\n");
    EXPECT_EQ(Services.DialoguesFichier.Demandes[0].Demande.Titre, "Quivane - Ouvrir un fichier");
}

// The device read from the file goes behind, in front of, or in place of the current one, and the
// titles are joined to match.
TEST_F(CommandesFichier, PlacerUnDispositifJointLesTitres)
{
    EcritAutre();
    struct TCas
    {
        const char* Commande;
        void (*Execute)();
        const char* Titre;
        // The first radius shows which device comes first: 50 from "A", -60 from "B".
        double PremierRayon;
    };
    const TCas cas[] = {
        {"derrière", PlacerApresDispoExecute, "A & B", 50},
        {"devant", PlacerAvantDispoExecute, "B & A", -60},
        {"à la place", RemplaceDispoExecute, "B", -60},
    };
    const TCopieConception depart = CopieConception();
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Commande);
        // Each case starts from the same design, so the cases do not build on one another.
        RestaureConception(depart);
        Services.DialoguesFichier.RepondOuvre(Chemin("autre.qvd"));
        c.Execute();
        EXPECT_EQ(Dispositif.TitreDispositif, c.Titre);
        EXPECT_EQ(Dispositif.RayonDioptre[1], c.PremierRayon);
        EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Cassegrain);
        EXPECT_EQ(Etat.CheminDocument, Chemin("courant.qvd")) << "le document garde son nom";
        EXPECT_TRUE(Edition.DocumentModifie);
    }
}

// Reading an instrument replaces only the instrument; the device, the wavelength set to 16 and the
// step set to 7 beforehand all stay.
TEST_F(CommandesFichier, LireUnInstrumentGardeLeDispositifEtLeNom)
{
    EcritAutre();
    LongueursOnde.LongueurOndeBleue = 16;
    Reglages.PasEtoileMultiple = 7;
    Services.DialoguesFichier.RepondOuvre(Chemin("autre.qvd"));
    LitInstrument();
    EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Newton);
    EXPECT_EQ(Dispositif.TitreDispositif, "A");
    EXPECT_EQ(LongueursOnde.LongueurOndeBleue, 16);
    EXPECT_EQ(Reglages.PasEtoileMultiple, 7);
    EXPECT_EQ(Etat.CheminDocument, Chemin("courant.qvd"));
    EXPECT_TRUE(Edition.DocumentModifie) << "la conception n'est plus celle d'aucun fichier";
}

// A missing recent file gives a "file not found" box and drops out of the list; the next entry
// moves up to slot 1.
TEST_F(CommandesFichier, UnFichierRecentIllisibleQuitteLaListe)
{
    Etat.FichiersRecents[1] = Chemin("disparu.qvd");
    Etat.FichiersRecents[2] = Chemin("courant.qvd");
    const TEtatVisible avant = Visible();
    Services.Question.Repond(ReponseOk);
    OuvreHistorique(1);
    EXPECT_EQ(Boites(), std::vector<std::string>{"Quivane - Lecture d'un fichier / Fichier introuvable."});
    EXPECT_EQ(Visible(), avant);
    EXPECT_EQ(Etat.FichiersRecents[1], Chemin("courant.qvd"));
}

// Whether the current design has no path or a path absent from the list, nothing is put at the
// head after the failed open.
TEST_F(CommandesFichier, UnFichierRecentIllisibleNeMetRienEnTeteDeLaListe)
{
    struct TCas
    {
        const char* Nom;
        std::string CheminDocument;
        std::string CheminAffiche;
    };
    const TCas cas[] = {
        {"conception récupérée, sans chemin", "", "Fichier Récupéré"},
        {"document absent de la liste", Chemin("courant.qvd"), Chemin("courant.qvd")},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        Etat.FichiersRecents = {};
        Etat.TextesHistorique = {};
        Etat.FichiersRecents[1] = Chemin("disparu.qvd");
        Etat.FichiersRecents[2] = Chemin("autre.qvd");
        Etat.CheminDocument = c.CheminDocument;
        Etat.CheminAffiche = c.CheminAffiche;
        Services.Question.Repond(ReponseOk);
        OuvreHistorique(1);
        // Only autre.qvd is left, in slot 1; std::equal reads NombreFichiersRecents entries
        // starting at index 1.
        std::array<std::string, NombreFichiersRecents> attendus{};
        attendus[0] = Chemin("autre.qvd");
        EXPECT_TRUE(std::equal(attendus.begin(), attendus.end(), Etat.FichiersRecents.begin() + 1));
        EXPECT_EQ(Etat.TextesHistorique[1], TexteHistorique(Chemin("autre.qvd")));
        // The text for slot 2 is emptied together with its entry.
        EXPECT_EQ(Etat.TextesHistorique[2], "");
        EXPECT_EQ(Etat.CheminDocument, c.CheminDocument);
    }
}

// New after No clears the design, paths, journal and title, and also the return-view flags and the
// spectral list.
TEST_F(CommandesFichier, NouveauApresNonViderTout)
{
    // Views left by a double click on the single star, and the spectral-line list, belong to the old design.
    Etat.RetourEtoileMultiple = Etat.RetourChamp = Etat.RetourDispositif = true;
    EtatFiche.Controles.ComboBoxLambda.Visible = true;
    Edition.DocumentModifie = true;
    Services.Question.Repond(ReponseNon);
    CreeNouveauDocument();
    EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Aucun);
    EXPECT_EQ(Dispositif.NombreDioptres, 1);
    EXPECT_TRUE(Etat.CheminDocument.empty());
    EXPECT_TRUE(Etat.CheminAffiche.empty());
    EXPECT_FALSE(Edition.DocumentModifie);
    // The journal's record count is back to zero and its file is left empty.
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 0);
    EXPECT_EQ(Octets(Etat.CheminJournal), "");
    EXPECT_EQ(TitreFenetre, "Quivane");
    EXPECT_FALSE(Etat.RetourEtoileMultiple || Etat.RetourChamp || Etat.RetourDispositif);
    EXPECT_FALSE(EtatFiche.Controles.ComboBoxLambda.Visible);
}

// After an undo the journal's position is not its end: New still starts a design with nothing of the old one, its
// form's name included, as a recovery of the new journal starts.
TEST_F(CommandesFichier, NouveauApresUneAnnulationNeGardeRienDeLaForme)
{
    // The form's name is set and the journal's position is moved off its end, to show that New
    // clears both.
    Instrument.NomInstrument = NomTypeInstrument(TTypeInstrument::Cassegrain);
    Edition.PositionJournal = 1;
    CreeNouveauDocument();
    EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Aucun);
    EXPECT_EQ(Instrument.NomInstrument, "");
    EXPECT_EQ(Edition.PositionJournal, 0);
}

// Answering Yes and then cancelling the save-as dialog makes New stop with nothing changed.
TEST_F(CommandesFichier, NouveauSArreteQuandLEnregistrementEchoue)
{
    Edition.DocumentModifie = true;
    const TEtatVisible avant = Visible();
    Services.Question.Repond(ReponseOui);
    Services.DialoguesFichier.RepondEnregistreSous(std::nullopt);
    CreeNouveauDocument();
    EXPECT_EQ(Visible(), avant);
}

} // namespace
