// The message boxes: their width follows the caption's length in characters, they beep, and keep the answer; the
// editors' boxes clear the refusals' toggle.
#include "app/Etat.h"
#include "app/Messages.h"
#include "dialogs/Interrogation.h"
#include "editing/EtatEdition.h"
#include "editing/Ports.h"
#include "optics/Modele.h"
#include "doubles/BipCompteur.h"
#include "doubles/QuestionScriptee.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

namespace {

class Messages : public testing::Test
{
protected:
    // Copies the whole services record before the question and beep are pointed at this fixture's
    // doubles, so TearDown can put back whatever the previous tests had installed.
    void SetUp() override
    {
        Precedents = Services();
        Services().Question = &Question;
        Services().Bip = &Bip;
    }
    void TearDown() override
    {
        // Called while the scripted question is still the installed one, so its check covers only
        // what this test scripted and asked.
        Question.Verifie();
        Services() = Precedents;
    }

    TServices Precedents;
    TQuestionScriptee Question;
    TBipCompteur Bip;
};

using TBoite = void (*)(const std::string&, const std::string&);

// One width case: the box function to call with its caption, and the width, height, icon, buttons
// and text wrap width the question double must record.
struct TCasLargeur
{
    const char* Nom;
    TBoite Boite;
    std::string Titre;
    int Largeur;
    int Hauteur;
    TIconeQuestion Icone;
    TBoutonsQuestion Boutons;
    int LargeurTexte; // where the text wraps
};

// Repeats the motif n times. With "é", each repetition is two bytes in UTF-8, so TitreDe(50, "é")
// is 100 bytes but 50 characters; the accented case expects the same 320 as 50 plain "x", which
// shows the width counts characters.
std::string TitreDe(int n, const std::string& motif = "x")
{
    std::string titre;
    for (int i = 0; i < n; ++i)
        titre += motif;
    return titre;
}

}

TEST_F(Messages, LaLargeurSuitLaLongueurDuTitreEnCaracteres)
{
    // Worked numbers: a 50-character warning is 320 wide and 51 gives 326; the wide warning gives
    // 420 at 65 and 426 at 66. The text wraps 100 pixels inside the box for warnings and
    // questions, and 90 inside it for the wide warning. Only the question has a height (150) and
    // Yes/No buttons.
    const TCasLargeur cas[] = {
        {"avertissement de 50", AfficheAvertissement, TitreDe(50), 320, 0, TIconeQuestion::Avertissement,
         TBoutonsQuestion::Ok, 220},
        {"avertissement de 51", AfficheAvertissement, TitreDe(51), 326, 0, TIconeQuestion::Avertissement,
         TBoutonsQuestion::Ok, 226},
        {"accents comptés une fois", AfficheAvertissement, TitreDe(50, "é"), 320, 0, TIconeQuestion::Avertissement,
         TBoutonsQuestion::Ok, 220},
        {"disque de 51", AfficheMessageDisque, TitreDe(51), 326, 0, TIconeQuestion::Disque, TBoutonsQuestion::Ok, 226},
        {"large de 65", AfficheAvertissementLarge, TitreDe(65), 420, 0, TIconeQuestion::Avertissement,
         TBoutonsQuestion::Ok, 330},
        {"large de 66", AfficheAvertissementLarge, TitreDe(66), 426, 0, TIconeQuestion::Avertissement,
         TBoutonsQuestion::Ok, 336},
        {"question de 66", PoseQuestion, TitreDe(66), 425, 150, TIconeQuestion::Stop, TBoutonsQuestion::OuiNon, 325},
        {"question de 80", PoseQuestion, TitreDe(80), 515, 150, TIconeQuestion::Stop, TBoutonsQuestion::OuiNon, 415},
    };
    for (const TCasLargeur& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        // One OK is scripted for each case, since each case shows exactly one box.
        Question.Repond(ReponseOk);
        // Clears the beep count so that each case must produce exactly one exclamation beep of its
        // own.
        Bip.Oublie();
        c.Boite(c.Titre, "Le texte");
        ASSERT_FALSE(Question.Posees.empty());
        const TQuestion& posee = Question.Posees.back();
        EXPECT_EQ(posee.Titre, c.Titre);
        EXPECT_EQ(posee.Ligne1, "Le texte");
        EXPECT_EQ(posee.Largeur, c.Largeur);
        EXPECT_EQ(posee.Hauteur, c.Hauteur);
        EXPECT_EQ(posee.Icone, c.Icone);
        EXPECT_EQ(posee.Boutons, c.Boutons);
        EXPECT_EQ(posee.LibelleOk, "&Ok");
        // Lays out the recorded box; the first line's width is where the text wraps.
        EXPECT_EQ(DisposeInterrogation(posee).Lignes[0].Largeur, c.LargeurTexte);
        EXPECT_EQ(Bip.Nombre(BipExclamation), 1);
    }
}

TEST_F(Messages, LaReponseEstGardeeDansLesDeuxVariables)
{
    // Both answers are tried in turn, so a value left over from an earlier answer cannot make the
    // checks pass.
    for (const TReponse reponse : {ReponseNon, ReponseOui})
    {
        Question.Repond(reponse);
        PoseQuestion("Quivane - Question", "Continuer ?");
        EXPECT_EQ(Etat.Reponse, reponse);
        EXPECT_EQ(Etat.BoutonInterrogation, reponse);
    }
}

// Every box the editors show clears the refusals' every-other-time toggle, whatever box it is: the next refused value
// says why again, with no solve between. The afocal search's alternation is a toggle of its own, which they leave.
TEST_F(Messages, ChaqueBoiteDesEditeursEffaceLaBasculeDesRefus)
{
    const struct
    {
        const char* Nom;
        void (*Montre)();
    } cas[] = {
        {"avertissement", [] { PortsEdition.AfficheAvertissement("Quivane - Saisie", "Refus"); }},
        {"avertissement large", [] { PortsEdition.AfficheAvertissementLarge("Quivane - Saisie", "Refus"); }},
        {"question", [] { PortsEdition.PoseQuestion("Quivane - Saisie", "Ajuster ?"); }},
        {"conflit du miroir plan", [] { PortsEdition.AfficheConflitMiroirPlan(); }},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        Question.Repond(ReponseOk);
        // Both toggles are set first. Each box must clear MessageRefusAffiche, while
        // MessageDejaAffiche must stay at 1, which shows the afocal alternation is left alone.
        EtatSaisie.MessageRefusAffiche = true;
        Systeme.MessageDejaAffiche = 1;
        c.Montre();
        EXPECT_FALSE(EtatSaisie.MessageRefusAffiche);
        EXPECT_EQ(Systeme.MessageDejaAffiche, 1);
    }
    // The system toggle is global state, so it is set back to 0 and later tests start with it off.
    Systeme.MessageDejaAffiche = 0;
}
