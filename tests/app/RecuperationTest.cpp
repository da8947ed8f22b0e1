// Recovery of an interrupted run: the real program reads a design and is killed; the next start-up of the same
// instance number asks the question, rebuilds the design exactly, makes it the base copy and the journal one record,
// and treats it as an unsaved design with no path, also after an undo.
#include "DossierProgramme.h"
#include "JournalTest.h"
#include "doubles/ApplicationQt.h"

#include "app/AnnulerRefaire.h"
#include "app/Effacement.h"
#include "app/CommandesFichier.h"
#include "app/Etat.h"
#include "app/Principale.h"
#include "app/Recuperation.h"
#include "app/Session.h"
#include "editing/ListeTypes.h"
#include "editing/Valide.h"
#include "platform/EtatPlateforme.h"
#include "platform/FichiersDisque.h"
#include "platform/Locale.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <map>
#include <cstdlib>
#include <thread>

namespace fs = std::filesystem;

namespace {

fs::path Programme()
{
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "quivane";
}

std::vector<std::string> Lignes(const fs::path& chemin)
{
    std::vector<std::string> lignes;
    std::ifstream fichier(chemin, std::ios::binary);
    for (std::string ligne; std::getline(fichier, ligne);)
        lignes.push_back(ligne);
    return lignes;
}

class Recuperation : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        AssureApplicationQt();
        DossierProgramme_.emplace(Dossier);
    }

    void TearDown() override
    {
        if (Instance.state() != QProcess::NotRunning)
        {
            Instance.kill();
            Instance.waitForFinished(5000);
        }
        LibereSession();
        DossierProgramme_.reset();
        JournalTest::TearDown();
    }

    // A Cassegrain with its two-row device written to "base.qvd"; the design as reading that file gives it.
    std::vector<std::string> EcritConception()
    {
        EtatProgrammeNeuf();
        // The program takes the system's decimal mark at start-up: the design is compared in the same one.
        EtatPlateforme.SeparateurDecimal = SeparateurDecimalDuSysteme();
        ConstruitFormeValide(TTypeInstrument::Cassegrain);
        PoseDispositif();
        AppliqueIndices();
        Etat.CheminDocument = Chemin("base.qvd");
        EXPECT_TRUE(EcritFichierConception());
        EtatProgrammeNeuf();
        EXPECT_TRUE(Ouvre(Chemin("base.qvd")));
        // The real program's first start, with no configuration yet, prints the star images on black.
        Reglages.ImpressionFondNoir = true;
        const auto lue = ConceptionRafraichie();
        EtatProgrammeNeuf();
        return lue;
    }

    // The real program started on the file, killed once its journal holds the read.
    void LanceEtTue(const std::string& fichier)
    {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environnement.insert(QStringLiteral("QUIVANE_DOSSIER"), QString::fromStdString(Dossier));
        Instance.setProcessEnvironment(environnement);
        Instance.start(QString::fromStdString(Programme().string()), {QString::fromStdString(fichier)});
        ASSERT_TRUE(Instance.waitForStarted(5000));
        // Its first start prints on black, which the journal keeps before the read.
        const std::vector<std::string> journal = {"-42", "1", "1 0", "-2", "0", fichier};
        for (int essai = 0; essai < 200 && Lignes(Chemin("Quivane0.tmp")).size() < journal.size(); ++essai)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Instance.kill();
        ASSERT_TRUE(Instance.waitForFinished(5000));
        EXPECT_EQ(Instance.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(Lignes(Chemin("Quivane0.tmp")), journal);
        EXPECT_TRUE(fs::exists(Chemin("QuivaneFile0.tmp")));
    }

    void VerifieQuestion(std::size_t rang) const
    {
        ASSERT_GT(Services.Question.Posees.size(), rang);
        const TQuestion& question = Services.Question.Posees[rang];
        EXPECT_EQ(question.Titre, "Quivane - Récupération");
        EXPECT_EQ(question.Ligne1, "Voulez-vous récupérer la dernière session interrompue ?");
        EXPECT_EQ(question.Boutons, TBoutonsQuestion::OuiNon);
        EXPECT_EQ(question.Icone, TIconeQuestion::Interrogation);
    }

    // What a recovery leaves, whatever the design.
    void VerifieRecuperation(const TPrincipale& principale, const std::string& nomPropose) const
    {
        EXPECT_EQ(principale.windowTitle().toStdString(), "Quivane - Fichier Récupéré");
        EXPECT_EQ(LignesJournal(), (std::vector<std::string>{"-2", "0", Chemin("QuivaneFile0.tmp")}));
        EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 1);
        EXPECT_EQ(Edition.PositionJournal, 0);
        EXPECT_EQ(Etat.CheminDocument, "");
        EXPECT_EQ(Etat.NomEnregistrement, nomPropose);
        EXPECT_TRUE(Edition.DocumentModifie);
        // Save asks for a name.
        EXPECT_TRUE(principale.Enregistrer->isEnabled());
        EXPECT_FALSE(fs::exists(Etat.CheminJournalProvisoire));
        EXPECT_FALSE(fs::exists(Etat.CheminCopieDeBaseProvisoire));
    }

    // The files an interrupted run left, as bytes, put back before each start.
    void PoseFichiers(const std::map<std::string, std::string>& fichiers) const
    {
        for (const char* nom : {"Quivane0.tmp", "Quivane0.bak", "QuivaneFile0.tmp", "QuivaneFile0.bak"})
            fs::remove(Chemin(nom));
        for (const auto& [nom, octets] : fichiers)
            std::ofstream(Chemin(nom), std::ios::binary) << octets;
    }

    // A start of this instance number that answers "Oui" to the recovery question; the design it leaves.
    std::vector<std::string> Redemarre()
    {
        EtatProgrammeNeuf();
        Services.Question.Repond(ReponseOui);
        std::vector<std::string> conception;
        {
            TPrincipale principale;
            FormCreate(principale, {});
            conception = ConceptionRafraichie();
        }
        LibereSession();
        Services.Question.Verifie();
        return conception;
    }

    // The files left put back before each start; each start stopped at one more of its file operations, until one
    // runs to its end: the next start gives the design `attendue`, and the journal and base copy as one recovery
    // leaves them.
    void ReprendApresChaqueArret(const std::map<std::string, std::string>& laissees,
                                 const std::vector<std::string>& attendue);

    QProcess Instance;
    std::optional<TDossierProgramme> DossierProgramme_;
};

// The files of a run that stops dead at one of its file operations: that operation and every later one that would
// change the disk do nothing and fail; reading goes on. A file written appears whole at its closing, or not at all.
class TFichiersInterrompus : public IFichiers
{
public:
    explicit TFichiersInterrompus(int operationsAvantArret) : OperationsAvantArret(operationsAvantArret) {}

    bool Existe(const std::string& chemin) override { return Disque.Existe(chemin); }
    bool Supprime(const std::string& chemin) override { return Continue() && Disque.Supprime(chemin); }
    bool Deplace(const std::string& ancien, const std::string& nouveau) override
    {
        return Continue() && Disque.Deplace(ancien, nouveau);
    }
    std::unique_ptr<ILectureTexte> OuvreLecture(const std::string& chemin, std::optional<TCodage> codage) override
    {
        return Disque.OuvreLecture(chemin, codage);
    }
    std::unique_ptr<IEcritureTexte> OuvreEcriture(const std::string& chemin, TCodage codage, TModeEcriture mode,
                                                  const std::string& sauvegarde) override
    {
        return std::make_unique<TEcriture>(*this, chemin, codage, mode, sauvegarde);
    }

    bool Arrete() const { return Operations > OperationsAvantArret; }

private:
    class TEcriture : public IEcritureTexte
    {
    public:
        TEcriture(TFichiersInterrompus& fichiers, std::string chemin, TCodage codage, TModeEcriture mode,
                  std::string sauvegarde)
            : Fichiers(fichiers), Chemin(std::move(chemin)), Codage(codage), Mode(mode),
              Sauvegarde(std::move(sauvegarde))
        {}
        bool EcritLigne(const std::string& ligne) override
        {
            Lignes.push_back(ligne);
            return true;
        }
        bool Termine() override
        {
            if (!Fichiers.Continue())
                return false;
            auto ecriture = Fichiers.Disque.OuvreEcriture(Chemin, Codage, Mode, Sauvegarde);
            for (const std::string& ligne : Lignes)
                ecriture->EcritLigne(ligne);
            return ecriture->Termine();
        }
        TErreurFichier Erreur() const override { return TErreurFichier::Aucune; }

    private:
        TFichiersInterrompus& Fichiers;
        std::string Chemin;
        TCodage Codage;
        TModeEcriture Mode;
        std::string Sauvegarde;
        std::vector<std::string> Lignes;
    };

    bool Continue() { return ++Operations <= OperationsAvantArret; }

    int OperationsAvantArret;
    int Operations = 0;
    TFichiersDisque Disque;
};

// Answers "Oui" to the recovery question and "Ok" to any message the run shows before it stops.
class TQuestionOui : public IQuestion
{
public:
    TReponse Pose(const TQuestion&) override { return ReponseOui; }
};

}

void Recuperation::ReprendApresChaqueArret(const std::map<std::string, std::string>& laissees,
                                           const std::vector<std::string>& attendue)
{
    TQuestionOui oui;
    bool arretee = true;
    for (int operations = 0; arretee; ++operations)
    {
        SCOPED_TRACE(operations);
        PoseFichiers(laissees);
        EtatProgrammeNeuf();
        TFichiersInterrompus interrompus(operations);
        ::Services().Fichiers = &interrompus;
        ::Services().Question = &oui;
        {
            TPrincipale principale;
            FormCreate(principale, {});
        }
        LibereSession();
        ::Services().Fichiers = &Services.Fichiers;
        ::Services().Question = &Services.Question;
        arretee = interrompus.Arrete();
        EXPECT_EQ(Ecarts(Redemarre(), attendue), "");
        EXPECT_EQ(LignesJournal(), (std::vector<std::string>{"-2", "0", Chemin("QuivaneFile0.tmp")}));
        EXPECT_FALSE(fs::exists(Chemin("Quivane0.bak")));
        EXPECT_FALSE(fs::exists(Chemin("QuivaneFile0.bak")));
    }
}

TEST_F(Recuperation, UneSessionTueeEstRetrouveeAvecSesModifications)
{
    ASSERT_TRUE(fs::exists(Programme())) << Programme();
    ASSERT_TRUE(fs::exists(Programme().parent_path() / "aide" / "Quivane.html"));
    const auto lue = EcritConception();
    LanceEtTue(Chemin("base.qvd"));

    std::vector<std::string> modifiee;
    {
        Services.Question.Repond(ReponseOui);
        TPrincipale principale;
        FormCreate(principale, {});
        VerifieQuestion(0);
        EXPECT_EQ(Ecarts(ConceptionRafraichie(), lue), "");
        VerifieRecuperation(principale, "base.qvd");

        // Changes made through the commands, then the run stops without closing again.
        EtatSaisie.Saisie.Texte = "254,55";
        ValideSaisie();
        EXPECT_EQ(Instrument.DiametreEntree, 254.6);
        Services.Question.Repond(ReponseNon);
        EffacerDispoExecute();
        EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 3);
        modifiee = ConceptionRafraichie();
        LibereSession();
    }
    EtatProgrammeNeuf();

    Services.Question.Repond(ReponseOui);
    TPrincipale principale;
    FormCreate(principale, {});
    VerifieQuestion(2);
    EXPECT_EQ(Ecarts(ConceptionRafraichie(), modifiee), "");
    EXPECT_EQ(Instrument.DiametreEntree, 254.6);
    EXPECT_EQ(Dispositif.NombreDioptres, 1);
    // The journal now starts from the base copy, which stands for the file first read: the heading names it still.
    VerifieRecuperation(principale, "base.qvd");

    // Closing asks to save the recovered design; "Non" ends the run and removes its files.
    Services.Question.Repond(ReponseNon);
    EXPECT_TRUE(FermeProgramme(true, principale.Geometrie()));
    ASSERT_EQ(Services.Question.Posees.size(), 4u);
    EXPECT_EQ(Services.Question.Posees[3].Titre, "Quivane - Confirmer");
    for (const char* nom : {"Quivane0.tmp", "QuivaneFile0.tmp", "Session0.tmp"})
    {
        SCOPED_TRACE(nom);
        EXPECT_FALSE(fs::exists(Chemin(nom)));
    }
}

TEST_F(Recuperation, NonEffaceLaSessionEtCommenceUneConceptionNouvelle)
{
    std::ofstream(Chemin("Quivane0.tmp")) << "-2\n0\n" << Chemin("base.qvd") << "\n1\n0\n250\n";
    std::ofstream(Chemin("QuivaneFile0.tmp")) << "<Quivane 3.3.0>\n";
    EtatProgrammeNeuf();
    Services.Question.Repond(ReponseNon);
    TPrincipale principale;
    FormCreate(principale, {});
    VerifieQuestion(0);
    EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Aucun);
    EXPECT_EQ(principale.windowTitle().toStdString(), "Quivane");
    EXPECT_TRUE(LignesJournal().empty());
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 0);
    EXPECT_FALSE(fs::exists(Chemin("QuivaneFile0.tmp")));
    EXPECT_FALSE(Edition.DocumentModifie);
}

// A journal without a record of the design (a new design not changed yet) has nothing to recover, even where it
// holds the row copied before and a view: the start is a new run's.
TEST_F(Recuperation, UnJournalVideNeDemandeRien)
{
    for (const char* contenu : {"", "-42\n2\n1 -450 4 100 1.615 1.624 1.633 F2\n-41\n1\n0\n"})
    {
        SCOPED_TRACE(contenu);
        std::ofstream(Chemin("Quivane0.tmp")) << contenu;
        EtatProgrammeNeuf();
        TPrincipale principale;
        FormCreate(principale, {});
        EXPECT_TRUE(Services.Question.Posees.empty());
        EXPECT_EQ(principale.windowTitle().toStdString(), "Quivane");
        EXPECT_FALSE(Edition.DocumentModifie);
        EXPECT_EQ(Edition.LigneCopiee, TLigneCopiee{});
    }
}

TEST_F(Recuperation, UnJournalQuOnNePeutRecrireResteEntier)
{
    const auto lue = EcritConception();
    fs::copy_file(Chemin("base.qvd"), Chemin("QuivaneFile0.tmp"));
    const std::vector<std::string> journal = {"-2", "0", Chemin("base.qvd"), "1", "0", "230"};
    {
        std::ofstream fichier(Chemin("Quivane0.tmp"));
        for (const std::string& ligne : journal)
            fichier << ligne << '\n';
    }
    // The provisional journal cannot be made where a folder has its name.
    fs::create_directory(Chemin("Quivane0.bak"));
    EtatProgrammeNeuf();
    Services.Question.Repond(ReponseOui);
    Services.Question.Repond(ReponseOk);
    TPrincipale principale;
    FormCreate(principale, {});
    VerifieQuestion(0);
    ASSERT_EQ(Services.Question.Posees.size(), 2u);
    EXPECT_EQ(Services.Question.Posees[1].Titre, "Quivane - Récupération");
    EXPECT_EQ(Services.Question.Posees[1].Ligne1, "Erreur dans la récupération des données");
    EXPECT_EQ(LignesJournal(), journal);
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 2);
    EXPECT_EQ(Instrument.DiametreEntree, 230);
    EXPECT_TRUE(Edition.DocumentModifie);
    EXPECT_EQ(principale.windowTitle().toStdString(), "Quivane - Fichier Récupéré");
}

TEST_F(Recuperation, UneConceptionRecupereeResteAEnregistrerSousUnNomQueLeJournalPropose)
{
    EcritConception();
    fs::copy_file(Chemin("base.qvd"), Chemin("QuivaneFile0.tmp"));
    std::ofstream(Chemin("Quivane0.tmp")) << "-2\n0\n" << Chemin("base.qvd") << "\n1\n0\n230\n";
    // The run after the first recovery stops dead too: the second recovery starts from the base copy the first wrote,
    // which stands for the file the interrupted run had read, and names it as the first did.
    for (const std::size_t recuperation : {0u, 1u})
    {
        SCOPED_TRACE(recuperation);
        EtatProgrammeNeuf();
        Services.Question.Repond(ReponseOui);
        TPrincipale principale;
        FormCreate(principale, {});
        VerifieQuestion(recuperation);
        // The heading names that file; the design is saved nowhere yet.
        EXPECT_EQ(Etat.NomEnregistrement, "base.qvd");
        if (recuperation == 0)
        {
            Modifie(SaisieDiametreEntreeNewton, 240);
            AnnulerExecute();
        }
        EXPECT_EQ(Instrument.DiametreEntree, 230);
        EXPECT_EQ(principale.windowTitle().toStdString(), "Quivane - Fichier Récupéré");
        EXPECT_EQ(Etat.CheminDocument, "");
        EXPECT_EQ(Etat.CheminAffiche, "Fichier Récupéré");
        EXPECT_TRUE(Edition.DocumentModifie);
        ASSERT_TRUE(principale.Enregistrer->isEnabled());
        if (recuperation == 0)
        {
            LibereSession();
            continue;
        }

        // Save asks for a name, and proposes the one of the file the interrupted run had read.
        Services.DialoguesFichier.RepondEnregistreSous(Chemin("sauvee.qvd"));
        principale.Enregistrer->trigger();
        ASSERT_EQ(Services.DialoguesFichier.Demandes.size(), 1u);
        EXPECT_EQ(Services.DialoguesFichier.Demandes[0].Demande.Nom, "base");
        EXPECT_TRUE(fs::exists(Chemin("sauvee.qvd")));
        EXPECT_EQ(Etat.CheminDocument, Chemin("sauvee.qvd"));
        EXPECT_EQ(principale.windowTitle().toStdString(), "Quivane - sauvee.qvd");
        EXPECT_FALSE(Edition.DocumentModifie);
    }
}

TEST_F(Recuperation, UnJournalCoupeAChaqueOctetRedonneLaConceptionDeSesEnregistrementsEntiers)
{
    // A journal as the program writes it: a base read from a folder named with an accent, a typed value, a title and
    // a glass name with accents, then another file's instrument read.
    EcritConception();
    ConstruitFormeValide(TTypeInstrument::Newton);
    Etat.CheminDocument = Chemin("autre.qvd");
    ASSERT_TRUE(EcritFichierConception());
    fs::create_directory(Chemin("étoile"));
    fs::copy_file(Chemin("base.qvd"), Chemin("étoile/base.qvd"));
    EtatProgrammeNeuf();
    NommeFichiersSession(Dossier + "/", 0);
    Etat.DossierUtilisable = true;
    Etat.Lecture.NouveauJournal = true;
    ASSERT_TRUE(Ouvre(Chemin("étoile/base.qvd")));
    Modifie(SaisieDiametreEntreeNewton, 254.6);
    StockeTitreDispositif("Oculaire à 25 mm");
    AjouteEnregistrement({SaisieTitreDispositif, 0, "Oculaire à 25 mm"});
    Dispositif.MatiereDioptre[2] = "Verre é";
    AjouteEnregistrement({SaisieMatiereDioptre, 1, "Verre é"});
    Services.DialoguesFichier.RepondOuvre(Chemin("autre.qvd"));
    Services.Question.Repond(ReponseNon);
    LitInstrument();
    const std::string journal = Octets(Chemin("Quivane0.tmp"));
    const std::string copie = Octets(Chemin("QuivaneFile0.tmp"));
    ASSERT_EQ(Etat.Journal.NombreEnregistrementsJournal, 5);

    // The design a recovery of these bytes gives; nothing when no record is whole, and then no question.
    const auto recupere = [&](const std::string& octets) {
        PoseFichiers({{"Quivane0.tmp", octets}, {"QuivaneFile0.tmp", copie}});
        EtatProgrammeNeuf();
        NommeFichiersSession(Dossier + "/", 0);
        Etat.DossierUtilisable = true;
        if (!SessionInterrompue())
            return std::vector<std::string>{};
        Services.Question.Repond(ReponseOui);
        EXPECT_TRUE(RecupereSession());
        EXPECT_EQ(LignesJournal(), (std::vector<std::string>{"-2", "0", Chemin("QuivaneFile0.tmp")}));
        return ConceptionRafraichie();
    };
    // Each whole record ends with the third line end since the previous one.
    std::vector<std::vector<std::string>> parEnregistrements = {{}};
    std::vector<std::size_t> fins;
    for (std::size_t i = 0, lignes = 0; i < journal.size(); ++i)
        if (journal[i] == '\n' && ++lignes % 3 == 0)
            fins.push_back(i + 1);
    ASSERT_EQ(fins.size(), 5u);
    ASSERT_EQ(fins.back(), journal.size());
    for (std::size_t fin : fins)
        parEnregistrements.push_back(recupere(journal.substr(0, fin)));
    EXPECT_EQ(parEnregistrements[2][parEnregistrements[2].size() - 1], parEnregistrements[5].back());
    for (std::size_t coupe = 0; coupe <= journal.size(); ++coupe)
    {
        SCOPED_TRACE(coupe);
        const auto entiers = static_cast<std::size_t>(std::upper_bound(fins.begin(), fins.end(), coupe) - fins.begin());
        EXPECT_EQ(Ecarts(recupere(journal.substr(0, coupe)), parEnregistrements[entiers]), "");
    }
}

TEST_F(Recuperation, UneRecuperationArreteeAChacuneDeSesOperationsSeReprendAuDemarrageSuivant)
{
    // The session read a design, placed another file's lens behind its device (which adds rows: a replay done twice
    // shows), then changed the diameter.
    EcritConception();
    const std::map<std::string, std::string> laissees = {
        {"Quivane0.tmp", "-2\n0\n" + Chemin("base.qvd") + "\n-4\n0\n" + Chemin("base.qvd") + "\n1\n0\n230\n"},
        {"QuivaneFile0.tmp", Octets(Chemin("base.qvd"))},
    };
    PoseFichiers(laissees);
    const auto attendue = Redemarre();
    EXPECT_EQ(Dispositif.NombreDioptres, 4);
    EXPECT_EQ(Instrument.DiametreEntree, 230);
    // A second recovery of the rebuilt design gives it again, field for field.
    EXPECT_EQ(Ecarts(Redemarre(), attendue), "");

    ReprendApresChaqueArret(laissees, attendue);
}

// Every form's test design with its device, recovered after a session that placed the device behind itself and
// changed a diameter: a second recovery, and a recovery stopped at each of its file operations then resumed, give
// the design of one recovery, field for field, display settings included.
TEST_F(Recuperation, UneRecuperationArreteeSeReprendSurChaqueForme)
{
    using T = TTypeInstrument;
    for (const T forme : {T::Newton, T::Cassegrain, T::RitcheyChretien, T::Gregory, T::Schmidt, T::SchmidtCassegrain,
                          T::Maksutov, T::MaksutovNewton, T::MaksutovCassegrain, T::Schwarzschild, T::DallKirkham,
                          T::KlevtsovCassegrain, T::LurieHoughton, T::HoughtonCassegrain, T::SchmidtNewton, T::Lunette})
    {
        SCOPED_TRACE(static_cast<int>(forme));
        EtatProgrammeNeuf();
        EtatPlateforme.SeparateurDecimal = SeparateurDecimalDuSysteme();
        ConstruitFormeValide(forme);
        PoseDispositif();
        AppliqueIndices();
        const std::string base = Chemin("base.qvd");
        Etat.CheminDocument = base;
        ASSERT_TRUE(EcritFichierConception());
        const std::map<std::string, std::string> laissees = {
            {"Quivane0.tmp", "-2\n0\n" + base + "\n-4\n0\n" + base + "\n2003\n1\n28\n"},
            {"QuivaneFile0.tmp", Octets(base)},
        };
        PoseFichiers(laissees);
        const auto attendue = Redemarre();
        EXPECT_EQ(Dispositif.DiametreDioptre[1], 28);
        EXPECT_EQ(Ecarts(Redemarre(), attendue), "");
        ReprendApresChaqueArret(laissees, attendue);
    }
}

TEST_F(Recuperation, UnFichierNommeAuDemarrageAttendLaQuestionDeRecuperation)
{
    ASSERT_TRUE(fs::exists(Programme())) << Programme();
    EcritConception();
    ConstruitFormeValide(TTypeInstrument::Newton);
    Etat.CheminDocument = Chemin("autre.qvd");
    ASSERT_TRUE(EcritFichierConception());
    EtatProgrammeNeuf();
    LanceEtTue(Chemin("base.qvd"));
    // The killed run had changed the diameter.
    std::ofstream(Chemin("Quivane0.tmp"), std::ios::app) << "1\n0\n230\n";
    const std::map<std::string, std::string> laissees = {{"Quivane0.tmp", Octets(Chemin("Quivane0.tmp"))},
                                                         {"QuivaneFile0.tmp", Octets(Chemin("QuivaneFile0.tmp"))}};
    for (const TReponse reponse : {ReponseOui, ReponseNon})
    {
        SCOPED_TRACE(reponse);
        PoseFichiers(laissees);
        EtatProgrammeNeuf();
        Services.Question.Repond(reponse);
        TPrincipale principale;
        FormCreate(principale, {Chemin("autre.qvd")});
        VerifieQuestion(Services.Question.Posees.size() - 1);
        if (reponse == ReponseOui)
        {
            EXPECT_EQ(Instrument.DiametreEntree, 230);
            VerifieRecuperation(principale, "base.qvd");
        }
        else
        {
            // Declined, the session's files go and the named file opens.
            EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Newton);
            // A first start: its black print background comes before the read.
            EXPECT_EQ(LignesJournal(), (std::vector<std::string>{"-42", "1", "1 0", "-2", "0", Chemin("autre.qvd")}));
            EXPECT_EQ(principale.windowTitle().toStdString(), Chemin("autre.qvd") + " ");
        }
        LibereSession();
    }
}

// A first start (no configuration file yet) prints star images on black, where a new lens device prints them on
// white: undo and redo, which rebuild the design from its first record, keep black.
TEST_F(Recuperation, LeFondDImpressionDUnPremierDemarragePasseAnnulerEtRetablir)
{
    EcritConception();
    ASSERT_FALSE(fs::exists(Chemin("Quivane.ini")));
    TPrincipale principale;
    FormCreate(principale, {Chemin("base.qvd")});
    ASSERT_EQ(Instrument.TypeInstrument, TTypeInstrument::Cassegrain);
    ASSERT_TRUE(Reglages.ImpressionFondNoir);
    Modifie(SaisieFocaleResultanteCassegrain, 3000);
    ConceptionRafraichie();
    for (void (*commande)() : {AnnulerExecute, RetablirExecute})
    {
        commande();
        ConceptionRafraichie();
        EXPECT_TRUE(Reglages.ImpressionFondNoir);
    }
    LibereSession();
}

// A session that started from the empty sheet has no file: its recovered design is headed as recovered, not as a new
// design.
TEST_F(Recuperation, UneConceptionSansFichierRecupereeEnPorteLeTitre)
{
    {
        EtatProgrammeNeuf();
        TPrincipale principale;
        FormCreate(principale, {});
        ASSERT_TRUE(ChoisitTypeInstrument("Télescope de Newton"));
        Modifie(SaisieDiametreEntreeNewton, 240);
        LibereSession();
    }
    EtatProgrammeNeuf();
    Services.Question.Repond(ReponseOui);
    TPrincipale principale;
    FormCreate(principale, {});
    VerifieQuestion(0);
    ASSERT_EQ(Instrument.DiametreEntree, 240);
    // The heading is "Simulation optique de : Fichier récupéré", which names the design so.
    EXPECT_EQ(Etat.NomEnregistrement, "Fichier récupéré");
}

// Undo and redo leave in the journal the position they moved to: the recovery replays up to the last one, unless a
// change was written after it; a position that is not one of the records before it, or that the file ends inside,
// ends nothing. The journal that recovery leaves is the one record of the rebuilt design.
TEST_F(Recuperation, LaDerniereAnnulationOuLeDernierRetablissementTermineLaRecuperation)
{
    EcritConception();
    fs::copy_file(Chemin("base.qvd"), Chemin("QuivaneFile0.tmp"));
    const std::string base = "-2\n0\n" + Chemin("base.qvd") + "\n";
    const std::string deuxValeurs = base + "1\n0\n230\n1\n0\n240\n";
    struct TCas
    {
        const char* Nom;
        std::string Journal;
        double Diametre;
    };
    const TCas cas[] = {
        {"sans annulation", deuxValeurs, 240},
        {"une annulation", deuxValeurs + "-34\n2\n0\n", 230},
        {"annulee jusqu'a la conception lue", deuxValeurs + "-34\n2\n0\n-34\n1\n0\n", 200},
        {"annulee puis retablie", deuxValeurs + "-34\n1\n0\n-34\n2\n0\n", 230},
        {"retablie jusqu'au bout puis une modification", base + "1\n0\n230\n-34\n1\n0\n-34\n2\n0\n1\n0\n250\n", 250},
        {"position au-dela des enregistrements", deuxValeurs + "-34\n9\n0\n", 240},
        {"position nulle", deuxValeurs + "-34\n0\n0\n", 240},
        {"derniere position coupee", deuxValeurs + "-34\n2\n0\n-34\n3", 230},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        PoseFichiers({{"Quivane0.tmp", c.Journal}, {"QuivaneFile0.tmp", Octets(Chemin("base.qvd"))}});
        EtatProgrammeNeuf();
        NommeFichiersSession(Dossier + "/", 0);
        Etat.DossierUtilisable = true;
        ASSERT_TRUE(SessionInterrompue());
        Services.Question.Repond(ReponseOui);
        ASSERT_TRUE(RecupereSession());
        EXPECT_EQ(Instrument.DiametreEntree, c.Diametre);
        EXPECT_EQ(LignesJournal(), (std::vector<std::string>{"-2", "0", Chemin("QuivaneFile0.tmp")}));
        EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 1);
        Services.Question.Verifie();
    }
}

// The design the journal starts from is gone, or does not read: nothing rebuilt without it would be the user's, so the
// journal is never replaced by it. It is put aside under a free name that the message gives with the missing file,
// and the run starts a new design.
TEST_F(Recuperation, UnJournalSansSaCopieDeBaseEstMisDeCoteSansEtreRemplace)
{
    EcritConception();
    const std::string journal = "-2\n0\n" + Chemin("base.qvd") + "\n1\n0\n230\n";
    struct TCas
    {
        const char* Nom;
        std::map<std::string, std::string> Laissees;
        // The reader's own message comes first when the copy is there but does not read.
        bool Illisible;
        const char* MisDeCote;
        const char* Cause;
    };
    const TCas cas[] = {
        {"copie absente", {{"Quivane0.tmp", journal}}, false, "Quivane0-interrompu.txt", "est introuvable"},
        {"copie absente, le premier nom pris",
         {{"Quivane0.tmp", journal}},
         false,
         "Quivane0-interrompu-2.txt",
         "est introuvable"},
        {"copie illisible",
         {{"Quivane0.tmp", journal}, {"QuivaneFile0.tmp", "pas une conception\n"}},
         true,
         "Quivane0-interrompu-3.txt",
         "ne peut pas être lu"},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        PoseFichiers(c.Laissees);
        EtatProgrammeNeuf();
        Services.Question.Posees.clear();
        Services.Question.Repond(ReponseOui);
        if (c.Illisible)
            Services.Question.Repond(ReponseOk);
        Services.Question.Repond(ReponseOk);
        {
            TPrincipale principale;
            FormCreate(principale, {});
            VerifieQuestion(0);
            const std::size_t messages = c.Illisible ? 3 : 2;
            ASSERT_EQ(Services.Question.Posees.size(), messages);
            const TQuestion& message = Services.Question.Posees.back();
            EXPECT_EQ(message.Titre, "Quivane - Récupération");
            EXPECT_NE(message.Ligne1.find(c.Cause + std::string(" :\n") + Chemin("QuivaneFile0.tmp") + "\n"),
                      std::string::npos)
                << message.Ligne1;
            EXPECT_NE(message.Ligne1.find("gardé sous le nom :\n" + Chemin(c.MisDeCote)), std::string::npos)
                << message.Ligne1;
            EXPECT_EQ(Octets(Chemin(c.MisDeCote)), journal);
            // A new design, with a journal of its own.
            EXPECT_TRUE(LignesJournal().empty());
            EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Aucun);
            EXPECT_FALSE(Edition.DocumentModifie);
            EXPECT_EQ(principale.windowTitle().toStdString(), "Quivane");
        }
        LibereSession();
        Services.Question.Verifie();
    }
    EXPECT_TRUE(fs::exists(Chemin("Quivane0-interrompu.txt")));
    EXPECT_TRUE(fs::exists(Chemin("Quivane0-interrompu-2.txt")));

    // A journal that cannot be moved stays where it is, and the run keeps no journal that would empty it.
    class TFichiersSansDeplacement : public TFichiersDisque
    {
    public:
        bool Deplace(const std::string&, const std::string&) override { return false; }
    } sansDeplacement;
    PoseFichiers({{"Quivane0.tmp", journal}});
    EtatProgrammeNeuf();
    Services.Question.Posees.clear();
    Services.Question.Repond(ReponseOui);
    Services.Question.Repond(ReponseOk);
    ::Services().Fichiers = &sansDeplacement;
    {
        TPrincipale principale;
        FormCreate(principale, {});
        ASSERT_EQ(Services.Question.Posees.size(), 2u);
        EXPECT_NE(Services.Question.Posees[1].Ligne1.find("reste sous le nom :\n" + Chemin("Quivane0.tmp")),
                  std::string::npos)
            << Services.Question.Posees[1].Ligne1;
        ASSERT_TRUE(ChoisitTypeInstrument("Télescope de Newton"));
        Modifie(SaisieDiametreEntreeNewton, 240);
    }
    ::Services().Fichiers = &Services.Fichiers;
    LibereSession();
    EXPECT_EQ(Octets(Chemin("Quivane0.tmp")), journal);
    Services.Question.Verifie();
}
