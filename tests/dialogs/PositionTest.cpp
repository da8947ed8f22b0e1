// The device position window: a value taken only by Enter in its box, a text that is not a number put back, the
// values changed journaled once the window closes, and their records replayed on either decimal mark.
#include "dialogs/Position.h"
#include "platform/EtatPlateforme.h"

#include "FenetreReglages.h"
#include "optics/Modele.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class Position : public FenetreReglages
{
protected:
    static void Lance(const std::function<void(TPositionForm&)>& action)
    {
        LanceFenetre<TPositionForm>(PositionForm, AfficheFormePosition, action);
    }
};

constexpr int Entree = 13;
constexpr int Echap = 27;

TEST_F(Position, UneValeurNEstPriseQueParEntreeDansSaBoite)
{
    EtatPlateforme.SeparateurDecimal = ',';
    Systeme.DecalageFoyerInitial = 0;
    Systeme.DistanceFoyerDioptre = 12.34567;
    // Typed, then OK without Enter: nothing taken, nothing journaled.
    Lance([](TPositionForm& f) {
        EXPECT_EQ(f.SaisieDeltaf->text().toStdString(), "0");
        EXPECT_EQ(f.SaisieDaf->text().toStdString(), "12,346");
        f.SaisieDeltaf->setText("2,5");
        f.ButtonOk->click();
    });
    EXPECT_EQ(Systeme.DecalageFoyerInitial, 0);
    EXPECT_TRUE(Appels.Enregistrements.empty());
    EXPECT_FALSE(Edition.DocumentModifie);
    EXPECT_EQ(Appels.Rafraichissements, 1);

    // With Enter, on either mark; the focus moves on to the next box, then to OK.
    Lance([](TPositionForm& f) {
        f.SaisieDeltaf->setText("2,5");
        f.SaisieDeltafKeyPress(Entree);
        f.SaisieDaf->setText("-40.12");
        f.SaisieDafKeyPress(Entree);
        f.ButtonOk->click();
    });
    EXPECT_EQ(Systeme.DecalageFoyerInitial, 2.5);
    EXPECT_EQ(Systeme.DistanceFoyerDioptre, -40.12);
    // Both values, closed as one command.
    ASSERT_EQ(Appels.Enregistrements.size(), 3u);
    EXPECT_EQ(Appels.Enregistrements[0].Code, CodeJournalPositionDispositif);
    EXPECT_EQ(Appels.Enregistrements[0].Index, 0);
    EXPECT_EQ(Appels.Enregistrements[0].Valeur, "2,5");
    EXPECT_EQ(Appels.Enregistrements[1].Index, 1);
    EXPECT_EQ(Appels.Enregistrements[1].Valeur, "-40,12");
    EXPECT_EQ(Appels.Enregistrements[2].Code, CodeJournalFinCommande);
    EXPECT_EQ(Appels.Enregistrements[2].Index, 2);
    EXPECT_TRUE(Edition.DocumentModifie);
    EXPECT_TRUE(Edition.AMettreAJour);
}

TEST_F(Position, UnTexteQuiNEstPasUnNombreEtEchapRemettentLaValeur)
{
    EtatPlateforme.SeparateurDecimal = ',';
    Systeme.DecalageFoyerInitial = 1.23456;
    Systeme.DistanceFoyerDioptre = 7;
    TPositionForm forme;
    struct Cas
    {
        const char* Tape;
        int Touche;
    };
    // A lone mark, an exponent and a second mark are not numbers for the dialogs.
    for (const Cas& c :
         {Cas{"abc", Entree}, Cas{",", Entree}, Cas{"1E3", Entree}, Cas{"1,2,3", Entree}, Cas{"3", Echap}})
    {
        SCOPED_TRACE(c.Tape);
        forme.SaisieDeltaf->setText(QString::fromStdString(c.Tape));
        forme.SaisieDeltafKeyPress(c.Touche);
        EXPECT_EQ(forme.SaisieDeltaf->text().toStdString(), "1,235");
        EXPECT_EQ(Systeme.DecalageFoyerInitial, 1.23456);
        forme.SaisieDaf->setText(QString::fromStdString(c.Tape));
        forme.SaisieDafKeyPress(c.Touche);
        EXPECT_EQ(forme.SaisieDaf->text().toStdString(), "7");
        EXPECT_EQ(Systeme.DistanceFoyerDioptre, 7);
    }
}

// Each box takes six characters, or as many as the value it shows; a value the design's file could not hold is
// refused in the error box, the stored one shown again.
TEST_F(Position, UneBoiteTientSixCaracteresEtRefuseCeQueLeFichierNeTiendraitPas)
{
    EtatPlateforme.SeparateurDecimal = '.';
    Systeme.DecalageFoyerInitial = -1234.5678;
    Systeme.DistanceFoyerDioptre = 2;
    TPositionForm forme;
    forme.AffichePosition();
    EXPECT_EQ(forme.SaisieDeltaf->text().toStdString(), "-1234.568");
    EXPECT_EQ(forme.SaisieDaf->maxLength(), 6);
    forme.SaisieDaf->setText(QStringLiteral("12345678"));
    EXPECT_EQ(forme.SaisieDaf->text().toStdString(), "123456");

    Appels.ConceptionTenue = false;
    Services.Question.Repond(ReponseOk);
    forme.SaisieDeltaf->setText(QStringLiteral("99999999"));
    forme.SaisieDeltafKeyPress(Entree);
    EXPECT_EQ(Systeme.DecalageFoyerInitial, -1234.5678);
    EXPECT_EQ(forme.SaisieDeltaf->text().toStdString(), "-1234.568");
    ASSERT_EQ(Services.Question.Posees.size(), 1u);
    EXPECT_EQ(Services.Question.Posees[0].Titre, "Erreur");
    EXPECT_EQ(Services.Question.Posees[0].Ligne1, "Cette valeur est trop grande");
}

TEST_F(Position, LesEnregistrementsSeRejouentSurLAutreMarque)
{
    EtatPlateforme.SeparateurDecimal = '.';
    struct Cas
    {
        std::int32_t Index;
        const char* Valeur;
        double Decalage;
        double Distance;
    };
    // The general form writes an exponent below 1e-5; another index, or no number, changes nothing.
    const Cas cas[] = {{0, "2,5", 2.5, 0}, {1, "-40.125", 0, -40.125}, {0, "5E-6", 5e-6, 0},
                       {2, "3", 0, 0},     {0, "abc", 0, 0},           {1, "1E400", 0, 0}};
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(c.Valeur);
        Systeme.DecalageFoyerInitial = 0;
        Systeme.DistanceFoyerDioptre = 0;
        AppliqueEnregistrementPosition(c.Index, c.Valeur);
        EXPECT_EQ(Systeme.DecalageFoyerInitial, c.Decalage);
        EXPECT_EQ(Systeme.DistanceFoyerDioptre, c.Distance);
    }
}

} // namespace
