// The solver's requests answered through the request service: a value, a text that is not a
// number, or abandoning.
#include "dialogs/DemandesFoyer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "doubles/ServicesDeTest.h"
#include "editing/CodesJournal.h"
#include "editing/PortsEnregistres.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"
#include "optics/Validite.h"
#include "optics/Notifications.h"
#include "platform/EtatPlateforme.h"
#include "support/Formes.h"

namespace {

class DemandesFoyerTest : public ::testing::Test
{
protected:
    // The solver asks through the program's two focus questions.
    static void InstalleDemandesFoyer()
    {
        Notifications.DemandeDistanceFoyerDioptre = DemandeDistanceFoyerDioptre;
        Notifications.DemandeDecalageFoyer = DemandeDecalageFoyer;
    }

    void SetUp() override
    {
        InstalleDemandesFoyer();
        EtatPlateforme.SeparateurDecimal = ',';
    }
    void TearDown() override { EtatPlateforme.SeparateurDecimal = '.'; }
    TServicesDeTest services;
};

// The answer becomes the search's start and is journaled, so that a replay gives it again without asking; stopping
// is journaled with an empty value.
TEST_F(DemandesFoyerTest, LaDistanceDemandeeEstLueOuArreteLeCalcul)
{
    struct Cas
    {
        std::optional<std::string> reponse;
        bool poursuit;
        double distance;
    };
    for (const Cas& c : {Cas{"12,5", true, 12.5}, Cas{"-3.25", true, -3.25}, Cas{"abc", false, 400.0},
                         Cas{std::nullopt, false, 400.0}})
    {
        SCOPED_TRACE(c.reponse.value_or("(abandon)"));
        FixeDistanceFoyerDioptre(400.0);
        Systeme.DistanceFoyerDioptrePrecedente = 7.0;
        services.DemandeFoyer.RepondDistance(c.reponse);
        EXPECT_EQ(DemandeDistanceFoyerDioptre(), c.poursuit);
        EXPECT_EQ(Systeme.DistanceFoyerDioptreDepart, c.distance);
        ASSERT_FALSE(services.DemandeFoyer.Demandes.empty());
        EXPECT_EQ(services.DemandeFoyer.Demandes.back().ValeurPrecedente, 7.0);
        ASSERT_FALSE(Appels.Enregistrements.empty());
        const TEnregistrementJournal& e = Appels.Enregistrements.back();
        EXPECT_EQ(e.Code, CodeJournalReponseDemandeFoyer);
        EXPECT_EQ(e.Index, IndexDemandeDistanceFoyerDioptre);
        EXPECT_EQ(e.Valeur, c.poursuit ? FormateGeneral(c.distance) : "");
    }
}

// A text that is not a number leaves the start shift as it was but lets the search go on.
TEST_F(DemandesFoyerTest, LeDecalageDemandeEstLuOuLaisseOuArreteLeCalcul)
{
    struct Cas
    {
        std::optional<std::string> reponse;
        bool poursuit;
        double decalage;
    };
    for (const Cas& c : {Cas{"-3,25", true, -3.25}, Cas{"abc", true, 5.0}, Cas{std::nullopt, false, 5.0}})
    {
        SCOPED_TRACE(c.reponse.value_or("(abandon)"));
        Systeme.DecalageFoyerInitial = 5.0;
        Systeme.DecalageFoyerPrecedent = 9.0;
        services.DemandeFoyer.RepondDecalage(c.reponse);
        EXPECT_EQ(DemandeDecalageFoyer(), c.poursuit);
        EXPECT_EQ(Systeme.DecalageFoyerInitial, c.decalage);
        EXPECT_EQ(services.DemandeFoyer.Demandes.back().ValeurPrecedente, 9.0);
        ASSERT_FALSE(Appels.Enregistrements.empty());
        EXPECT_EQ(Appels.Enregistrements.back().Code, CodeJournalReponseDemandeFoyer);
        EXPECT_EQ(Appels.Enregistrements.back().Valeur, c.poursuit ? FormateGeneral(c.decalage) : "");
    }
}

// A start value the design's file could not hold is refused in the error box and asked again; the value then given
// is taken.
TEST_F(DemandesFoyerTest, UnDepartQueLeFichierNeTiendraitPasEstDemandeDeNouveau)
{
    Appels.JugeConception = [] {
        return std::abs(Systeme.DistanceFoyerDioptre) < 1e6 && std::abs(Systeme.DecalageFoyerInitial) < 1e6;
    };
    FixeDistanceFoyerDioptre(400.0);
    services.DemandeFoyer.RepondDistance("1000000");
    services.Question.Repond(ReponseOk);
    services.DemandeFoyer.RepondDistance("12");
    EXPECT_TRUE(DemandeDistanceFoyerDioptre());
    EXPECT_EQ(Systeme.DistanceFoyerDioptreDepart, 12);

    Systeme.DecalageFoyerInitial = 5.0;
    services.DemandeFoyer.RepondDecalage("-2000000");
    services.Question.Repond(ReponseOk);
    services.DemandeFoyer.RepondDecalage(std::nullopt);
    EXPECT_FALSE(DemandeDecalageFoyer());
    EXPECT_EQ(Systeme.DecalageFoyerInitial, 5.0);

    ASSERT_EQ(services.Question.Posees.size(), 2u);
    for (const TQuestion& q : services.Question.Posees)
    {
        EXPECT_EQ(q.Titre, "Erreur");
        EXPECT_EQ(q.Ligne1, "Cette valeur est trop grande");
    }
    // Only the answers taken are journaled.
    ASSERT_EQ(Appels.Enregistrements.size(), 2u);
    EXPECT_EQ(Appels.Enregistrements[0].Valeur, "12");
    EXPECT_EQ(Appels.Enregistrements[1].Valeur, "");
}

// A Newton with an eyepiece whose start lies so far from the focus that the ray misses the lens:
// the solver asks, and the script's answer decides.
class RechercheAfocaleTest : public DemandesFoyerTest
{
protected:
    void SetUp() override
    {
        DemandesFoyerTest::SetUp();
        ConstruitFormeValide(TTypeInstrument::Newton);
        InstalleDemandesFoyer();
        PoseOculairePlanConvexe();
        AppliqueIndices();
        VerifieValidite();
        FixeDistanceFoyerDioptre(400);
    }
};

TEST_F(RechercheAfocaleTest, UneValeurRelanceLaRecherche)
{
    services.DemandeFoyer.RepondDistance("30");
    PrepareSysteme();
    EXPECT_FALSE(Systeme.CalculInterrompu);
    EXPECT_LE(std::abs(Rayon.LRayon), 1e-7);
    ASSERT_EQ(services.DemandeFoyer.Demandes.size(), 1u);
    EXPECT_EQ(services.DemandeFoyer.Demandes[0].ValeurPrecedente, 400.0);
}

TEST_F(RechercheAfocaleTest, AbandonnerOuUnTexteNonNumeriqueArreteLeCalcul)
{
    for (std::optional<std::string> reponse : {std::optional<std::string>{}, std::optional<std::string>{"x"}})
    {
        SCOPED_TRACE(reponse.value_or("(abandon)"));
        Systeme.CalculInterrompu = false;
        Systeme.MessageDejaAffiche = 0;
        services.DemandeFoyer.RepondDistance(reponse);
        PrepareSysteme();
        EXPECT_TRUE(Systeme.CalculInterrompu);
        EXPECT_FALSE(Systeme.CalculEchoue);
        EXPECT_EQ(Systeme.DistanceFoyerDioptre, 400.0);
    }
}

} // namespace
