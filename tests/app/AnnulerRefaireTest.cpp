// Undo and redo with the main window's resets in place: the design goes back, the document keeps the name it was
// last saved under.
#include "JournalTest.h"
#include "doubles/ApplicationQt.h"

#include "app/AnnulerRefaire.h"
#include "app/CommandesFichier.h"
#include "app/Effacement.h"
#include "app/Enregistrement.h"
#include "app/Etat.h"
#include "app/Principale.h"
#include "app/Vues.h"
#include "editing/ListeTypes.h"
#include "platform/Version.h"

#include <QAction>
#include <QToolButton>

#include <functional>
#include <optional>
#include <ostream>

namespace {

class AnnulerRefaire : public JournalTest
{
protected:
    void SetUp() override
    {
        JournalTest::SetUp();
        AssureApplicationQt();
    }
};

}

TEST_F(AnnulerRefaire, LeDocumentEnregistreSousUnNomGardeCeNom)
{
    for (const bool ouvert : {true, false})
    {
        SCOPED_TRACE(ouvert ? "ouvert puis enregistré sous un autre nom" : "nouveau puis enregistré");
        if (ouvert)
            OuvreBase(TTypeInstrument::Cassegrain);
        else
        {
            ReinitialiseEtat();
            VideJournal();
            ASSERT_TRUE(ChoisitTypeInstrument("Télescope de Newton"));
        }
        const std::string base = Octets(Chemin("base.qvd"));
        // The window installs the resets that leave a design unnamed.
        TPrincipale principale;
        Services.DialoguesFichier.RepondEnregistreSous(Chemin("b.qvd"));
        EnregistreDocumentSous();
        ASSERT_TRUE(Etat.OperationFichierReussie);
        Modifie(SaisieDiametreEntreeNewton, 230);

        for (void (*commande)() : {AnnulerExecute, RetablirExecute})
        {
            commande();
            ConceptionRafraichie();
            EXPECT_EQ(Etat.CheminDocument, Chemin("b.qvd"));
            EXPECT_EQ(Etat.CheminAffiche, Chemin("b.qvd"));
            EXPECT_EQ(Etat.NomEnregistrement, Chemin("b.qvd"));
            EXPECT_TRUE(Etat.DocumentNomme);
            EXPECT_EQ(principale.windowTitle().toStdString(), "Quivane - b.qvd");
        }
        EXPECT_EQ(Instrument.DiametreEntree, 230);
        EnregistreDocument();
        EXPECT_TRUE(Etat.OperationFichierReussie);
        EXPECT_EQ(Octets(Chemin("base.qvd")), base) << "le fichier ouvert d'abord n'est pas écrasé";
        std::filesystem::remove(Chemin("b.qvd"));
        std::filesystem::remove(Chemin("b.bak"));
        std::filesystem::remove(Chemin("base.qvd"));
    }
}

TEST_F(AnnulerRefaire, LaVueResteEtLaConceptionEnregistreeRedevientNonModifiee)
{
    OuvreBase(TTypeInstrument::Cassegrain);
    TPrincipale principale;
    // The user looks at the sheet alone; reading the base again must not press "Instrument".
    Etat.BoutonsVue = {};
    ConceptionRafraichie();
    ASSERT_EQ(Etat.VueCourante, TVue::Tableau);
    Modifie(SaisieDiametreEntreeNewton, 230);
    Services.DialoguesFichier.RepondEnregistreSous(Chemin("b.qvd"));
    EnregistreDocumentSous();
    ASSERT_TRUE(Etat.OperationFichierReussie);
    Modifie(SaisieDiametreEntreeNewton, 240);

    // Position: the records replayed; whether the design then differs from the file saved at two records.
    const std::vector<std::pair<void (*)(), bool>> pas = {{AnnulerExecute, false},  {AnnulerExecute, true},
                                                          {RetablirExecute, false}, {RetablirExecute, true},
                                                          {AnnulerExecute, false},  {AnnulerExecute, true}};
    for (std::size_t k = 0; k < pas.size(); ++k)
    {
        SCOPED_TRACE(k);
        pas[k].first();
        EXPECT_EQ(Edition.DocumentModifie, pas[k].second);
        EXPECT_EQ(Etat.VueCourante, TVue::Tableau);
        EXPECT_FALSE(principale.ToolInstrument->isChecked());
    }
    // A change after the undo cuts the records the file held: no position gives that design again.
    Modifie(SaisieDiametreEntreeNewton, 250);
    AnnulerExecute();
    EXPECT_TRUE(Edition.DocumentModifie);
}

// The Schmidt-Newton's length and the mirror-only Schmidt-Cassegrain's depend on the primary's drawn thickness. Seen
// in a view without the section, they are the same whether or not a section was drawn, whatever thicknesses an
// earlier drawing of another design left, and an undo gives back the length shown before the change.
TEST_F(AnnulerRefaire, UneLongueurDependantDeLEpaisseurDessineeRevientApresAnnulation)
{
    struct TCas
    {
        const char* Nom;
        TTypeInstrument Forme;
        void (*Retouche)();
        std::optional<TBoutonVue> Vue; // none: the sheet alone
    };
    const TCas cas[] = {
        {"Schmidt-Newton, tableau", TTypeInstrument::SchmidtNewton, nullptr, std::nullopt},
        {"Schmidt-Newton, champ", TTypeInstrument::SchmidtNewton, nullptr, TBoutonVue::Champ},
        {"Schmidt-Cassegrain sans secondaire, tableau", TTypeInstrument::SchmidtCassegrain,
         [] { Instrument.DiametreSecondaire = 0; }, std::nullopt},
    };
    TPrincipale principale;
    const auto longueur = [] {
        Edition.AMettreAJour = true;
        RafraichitVue();
        return Instrument.LongueurInstrument;
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        OuvreBase(c.Forme, false, c.Retouche);
        Etat.BoutonsVue = {};
        if (c.Vue)
            EnfonceSeul(*c.Vue);
        Instrument.EpaisseurPrimaireDessin = 37;
        Instrument.EpaisseurCentrePrimaireDessin = 37;
        const double sansCoupe = longueur();
        ASSERT_NE(Etat.VueCourante, TVue::Instrument);
        DessineCoupeUneFois();
        const double avant = longueur();
        EXPECT_EQ(avant, sansCoupe);

        Modifie(SaisieDistanceLameMiroir, Instrument.DistanceLameMiroir + 40);
        ASSERT_NE(longueur(), avant);
        AnnulerExecute();
        EXPECT_EQ(longueur(), avant);
    }
}

namespace {

// What names the design in the window: the sheet's heading and the caption.
struct TNomsMontres
{
    std::string EnTete;
    std::string Legende;
};

bool operator==(const TNomsMontres& a, const TNomsMontres& b)
{
    return a.EnTete == b.EnTete && a.Legende == b.Legende;
}

std::ostream& operator<<(std::ostream& flux, const TNomsMontres& noms)
{
    return flux << "« " << noms.EnTete << " » sous « " << noms.Legende << " »";
}

}

// Undo and redo name the design as the window named it at that point of the journal: an erase of the instrument
// leaves it unnamed, another file's lens device read after it too, and the design before the erase is the document's
// again. A name the document was saved under stays wherever no erase made after that save lies between.
TEST_F(AnnulerRefaire, LEnTeteEtLaLegendeNommentLaConceptionCommeLaFenetre)
{
    TPrincipale principale;
    TCanevasEnregistreur fenetre{800, 800};
    EtatFiche.ImagesFiche.Fenetre = &fenetre;
    const auto montres = [&fenetre, &principale] {
        fenetre.EffaceJournal();
        Edition.AMettreAJour = true;
        RafraichitVue();
        std::string enTete = "(aucun)";
        for (const TAppelCanevas& t : fenetre.Textes())
            if (t.Valeurs[1] == 0 && t.Police.Hauteur == -20)
                enTete = t.Texte;
        return TNomsMontres{enTete, principale.windowTitle().toStdString()};
    };
    const TNomsMontres base = {"Simulation optique de : base", "Quivane - base.qvd"};
    const TNomsMontres b = {"Simulation optique de : b", "Quivane - b.qvd"};
    const TNomsMontres recuperee = {"Simulation optique de : base", "Quivane - Fichier Récupéré"};
    const TNomsMontres anonyme = {"Quivane V " + VersionProgramme(), "Quivane"};

    const auto ouvre = [this] {
        OuvreBase(TTypeInstrument::Cassegrain);
        Edition.DocumentModifie = false;
        Services.DialoguesFichier.RepondOuvre(Chemin("base.qvd"));
        OuvreDocument();
    };
    const auto enregistreSousB = [this] {
        Services.DialoguesFichier.RepondEnregistreSous(Chemin("b.qvd"));
        EnregistreDocumentSous();
        ASSERT_TRUE(Etat.OperationFichierReussie);
    };
    const auto diametre = [] { Modifie(SaisieDiametreEntreeNewton, Instrument.DiametreEntree == 230 ? 240 : 230); };
    const auto newton = [] { ASSERT_TRUE(ChoisitTypeInstrument("Télescope de Newton")); };
    const auto efface = [] { EffacerInstrumentExecute(); };
    const auto focale = [] { Modifie(SaisieFocalePrimaireNewton, 1000); };
    // Another file's lens device in place of the design's, without saving the design first.
    const auto dispositifLu = [this] {
        Services.Question.Repond(ReponseNon);
        Services.DialoguesFichier.RepondOuvre(Chemin("base.qvd"));
        RemplaceDispoExecute();
    };

    struct TPas
    {
        std::function<void()> Commande;
        TNomsMontres Attendus;
    };
    struct TCas
    {
        const char* Nom;
        std::function<void()> Preparation;
        // The names of the positions the preparation journaled.
        TNomsMontres AvantLesPas;
        std::vector<TPas> Pas;
    };
    const TCas cas[] = {
        {"un fichier ouvert",
         ouvre,
         base,
         {{diametre, base},
          {efface, anonyme},
          {newton, anonyme},
          {diametre, anonyme},
          {focale, anonyme},
          {dispositifLu, anonyme},
          {efface, anonyme}}},
        {"enregistré sous un autre nom, puis effacé",
         [&] {
             ouvre();
             diametre();
             enregistreSousB();
         },
         b,
         {{diametre, b}, {efface, anonyme}, {newton, anonyme}}},
        {"effacé, puis enregistré sous un autre nom",
         [&] {
             ouvre();
             efface();
             newton();
             diametre();
             enregistreSousB();
         },
         b,
         {{diametre, b}, {efface, anonyme}, {newton, anonyme}}},
        {"enregistré sous un autre nom, puis effacé après une annulation",
         [&] {
             ouvre();
             diametre();
             diametre();
             enregistreSousB();
             AnnulerExecute();
         },
         b,
         {{efface, anonyme}, {newton, anonyme}}},
        {"un nouveau document",
         [&] {
             Edition.DocumentModifie = false;
             CreeNouveauDocument();
             newton();
         },
         anonyme,
         {{diametre, anonyme}, {efface, anonyme}, {newton, anonyme}}},
        {"une session récupérée",
         [&] {
             ouvre();
             diametre();
             ASSERT_FALSE(RecupereDansUnEtatNeuf(Dossier).empty());
         },
         recuperee,
         {{diametre, recuperee}, {efface, anonyme}, {newton, anonyme}}},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        c.Preparation();
        // The names each journal position had when the window made it.
        std::vector<TNomsMontres> attendus(static_cast<std::size_t>(Etat.Journal.NombreEnregistrementsJournal) + 1,
                                           c.AvantLesPas);
        ASSERT_EQ(montres(), c.AvantLesPas);
        for (std::size_t k = 0; k < c.Pas.size(); ++k)
        {
            SCOPED_TRACE("pas " + std::to_string(k + 1));
            c.Pas[k].Commande();
            ASSERT_EQ(montres(), c.Pas[k].Attendus);
            // A command after an undo takes the place of the records undone.
            attendus.resize(static_cast<std::size_t>(Etat.Journal.NombreEnregistrementsJournal) + 1, c.Pas[k].Attendus);
            attendus.back() = c.Pas[k].Attendus;
        }
        const std::int32_t nombre = Etat.Journal.NombreEnregistrementsJournal;
        do
        {
            AnnulerExecute();
            SCOPED_TRACE("annulé jusqu'à " + std::to_string(Edition.PositionJournal));
            EXPECT_EQ(montres(), attendus[static_cast<std::size_t>(Edition.PositionJournal)]);
        } while (Edition.PositionJournal > 1);
        do
        {
            RetablirExecute();
            SCOPED_TRACE("rétabli jusqu'à " + std::to_string(Edition.PositionJournal));
            EXPECT_EQ(montres(), attendus[static_cast<std::size_t>(Edition.PositionJournal)]);
        } while (Edition.PositionJournal < nombre);
        std::filesystem::remove(Chemin("b.qvd"));
        std::filesystem::remove(Chemin("b.bak"));
    }
}
