// The preferences: each box's validator on both decimal marks, the window left untouched storing nothing, the reset,
// and the journal value written with one mark and replayed with the other.
#include "dialogs/Preferences.h"
#include "platform/EtatPlateforme.h"

#include "FenetreReglages.h"
#include "optics/Modele.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Fixture for the preferences tests, built on FenetreReglages, with two helpers: one writes a text
// in the current decimal mark, the other runs the command on a scripted window.
class Preferences : public FenetreReglages
{
protected:
    // A text written with "," as the program writes it with the current mark.
    static std::string Marque(std::string texte)
    {
        // Every comma becomes the current mark and nothing else changes, so the expected "0,0010"
        // reads "0.0010" when the mark is '.'. A text with no comma comes back as it was.
        std::replace(texte.begin(), texte.end(), ',', EtatPlateforme.SeparateurDecimal);
        return texte;
    }

    // The command run on a window of the test's own, `action` done while it is open.
    static void Lance(const std::function<void(TPreferencesForm&)>& action)
    {
        // The action runs against the window while it is open; whatever is stored or recorded
        // afterwards is what the command did with it.
        LanceFenetre<TPreferencesForm>(PreferencesForm, PreferencesExecute, action);
    }
};

// The distance the tests compare exactly with EXPECT_EQ. Its five-decimal display "0,43301" does
// not equal it, so any path that reparses the shown text would lose the exact value.
const double RacineTroisQuarts = std::sqrt(3.0) / 4.0;

} // namespace

// Each row is typed into its box and validated with key code 13, the ASCII carriage return, once
// under each decimal mark. The box text, the stored setting and any error box are then checked.
TEST_F(Preferences, ChaqueBoiteArrondieBorneeEtSignaleSurLesDeuxMarques)
{
    using B = TBoitePreference;
    using I = TIssueValidation;
    struct Cas
    {
        B Boite;
        // Typed as it stands, not converted to the current mark, so "0.1" and "0,1" are each tried
        // under both marks.
        const char* Tape;
        I Issue;
        const char* Message;
        // When empty, the box must keep the typed text, as for ignored and unchanged rows.
        const char* Texte; // written with ","
        // Compared exactly. Float literals such as 0.001f give the float-rounded value, which
        // differs from 0.001 as a double.
        double Stockee; // the setting afterwards
    };
    // Refused rows show the value already held, e.g. "0,0010" for the index step, and change
    // nothing. -9,9996 is stored as -10 and shown as "-10,000" at three decimals; 0.1234567
    // becomes 0.12346 at five; 2,25 becomes 2.2 at one. Ignored rows, a negative distance or
    // "abc", keep the typed text and ask nothing.
    const Cas cas[] = {
        {B::IncrementN, "0,1", I::Refuse, "Cette valeur doit être inférieure à 0,1", "0,0010", 0.001f},
        {B::IncrementN, "0.1", I::Refuse, "Cette valeur doit être inférieure à 0,1", "0,0010", 0.001f},
        {B::IncrementN, "0,0999", I::Stocke, "", "0,0999", 0.0999f},
        {B::SaisieDec, "-12", I::Refuse, "Cette distance doit être comprise entre +10 et -10mm", "0,000", 0},
        {B::SaisieDec, "-9,9996", I::Stocke, "", "-10,000", -10},
        {B::SaisieDist, "0,55", I::Refuse, "Cette distance ne peut pas être supérieure au rayon (= 0,5)", "0,43301",
         RacineTroisQuarts},
        {B::SaisieDist, "0,05", I::Refuse, "Cette distance ne peut pas être inférieure à 0,1 rayon", "0,43301",
         RacineTroisQuarts},
        {B::SaisieDist, "-0,3", I::Ignore, "", "", RacineTroisQuarts},
        {B::SaisieDist, "0.1234567", I::Stocke, "", "0,12346", 0.12346},
        {B::SaisieDist, "0,5", I::Stocke, "", "0,50000", 0.5},
        // Shown as the setting already is: sqrt(3)/4 stays exact.
        {B::SaisieDist, "0,43301", I::Inchange, "", "", RacineTroisQuarts},
        {B::IncrementRdc, "100", I::Stocke, "", "100,00", 100},
        {B::IncrementRdc, "100,01", I::Refuse, "Cette valeur doit être inférieure à 100mm", "1,00", 1},
        {B::IncrementDia, "2,25", I::Stocke, "", "2,2", 2.2f},
        {B::IncrementPhi, "15", I::Stocke, "", "15,000", 15},
        {B::IncrementGamma, "15,0001", I::Refuse, "Cette valeur doit être inférieure à 15", "0,0100", 0.01f},
        {B::IncrementEp, "abc", I::Ignore, "", "", 0.1f},
    };
    for (const char marque : {',', '.'})
        for (const Cas& c : cas)
        {
            SCOPED_TRACE(std::string(1, marque) + " " + c.Tape);
            EtatPlateforme.SeparateurDecimal = marque;
            // Every row starts from the same settings, and the refused rows' expected texts and
            // the unchanged values depend on them.
            ReinitialiseEtat();
            // Only a refusal poses a box, so only those rows queue an OK answer.
            if (c.Issue == I::Refuse)
                Services.Question.Repond(ReponseOk);
            TPreferencesForm forme;
            QLineEdit* boite = forme.Boite(c.Boite);
            boite->setText(QString::fromUtf8(c.Tape));
            forme.BoiteKeyPress(c.Boite, 13);

            // For a row with empty Texte, the box must still show exactly what was typed.
            const std::string attendu = c.Texte[0] != '\0' ? Marque(c.Texte) : c.Tape;
            EXPECT_EQ(boite->text().toStdString(), attendu);
            // Indexed by the box's enum value, so this list has to follow the enum's order:
            // distance, offset, then the radius, thickness, diameter, index, phi and gamma steps.
            const double stockees[] = {
                Systeme.DistanceAxeRayonFoyer, Reglages.DecalageMiseAuPoint, Reglages.PasRayon, Reglages.PasEpaisseur,
                Reglages.PasDiametre,          Reglages.PasIndice,           Reglages.PasPhi,   Reglages.PasGamma};
            EXPECT_EQ(stockees[static_cast<int>(c.Boite)], c.Stockee);
            if (c.Issue == I::Refuse)
            {
                // Asserted first so that back() is never called on an empty list.
                ASSERT_FALSE(Services.Question.Posees.empty());
                const TQuestion& boiteErreur = Services.Question.Posees.back();
                EXPECT_EQ(boiteErreur.Titre, "Erreur");
                EXPECT_EQ(boiteErreur.Ligne1, c.Message);
                EXPECT_EQ(boiteErreur.Boutons, TBoutonsQuestion::Ok);
                // Cleared after each refused row, so the final check catches only boxes posed by
                // rows that should have stayed silent.
                Services.Question.Posees.clear();
            }
        }
    EXPECT_TRUE(Services.Question.Posees.empty());
}

// OK pressed at once, under each mark: no setting changes, nothing is recorded, neither edit flag
// is set, and the view is refreshed exactly once.
TEST_F(Preferences, OkAussitotNeStockeRienEtNeJournaliseRien)
{
    for (const char marque : {',', '.'})
    {
        SCOPED_TRACE(marque);
        EtatPlateforme.SeparateurDecimal = marque;
        // Reset for each mark so that the record list and the refresh count belong to this run
        // alone.
        Appels = {};
        Lance([](TPreferencesForm& f) { f.ButtonOk->click(); });
        EXPECT_EQ(Systeme.DistanceAxeRayonFoyer, RacineTroisQuarts);
        EXPECT_EQ(Reglages.PasIndice, 0.001f);
        EXPECT_TRUE(Appels.Enregistrements.empty());
        EXPECT_FALSE(Edition.DocumentModifie);
        EXPECT_FALSE(Edition.AMettreAJour);
        EXPECT_EQ(Appels.Rafraichissements, 1);
    }
}

// A step change is recorded and marks the view for update, but only the axis-to-focus distance
// marks the design modified.
TEST_F(Preferences, SeulLaDistanceDuRayonDuFoyerMarqueLaConceptionModifiee)
{
    EtatPlateforme.SeparateurDecimal = ',';
    Lance([](TPreferencesForm& f) {
        f.IncrementRdc->setText("2");
        f.ButtonOk->click();
    });
    ASSERT_EQ(Appels.Enregistrements.size(), 1u);
    EXPECT_EQ(Appels.Enregistrements[0].Code, CodeJournalPreferences);
    // The radius step fills the ten-character column that starts at offset 20, with two decimals
    // padded by spaces.
    EXPECT_EQ(Appels.Enregistrements[0].Valeur.substr(20, 10), "2,00      ");
    EXPECT_FALSE(Edition.DocumentModifie) << "un pas n'est pas dans le fichier";
    EXPECT_TRUE(Edition.AMettreAJour);

    Lance([](TPreferencesForm& f) {
        // Records add up across the two runs, so the distance's record is the second one; its
        // column is the first nine characters, at five decimals.
        f.SaisieDist->setText("0,4");
        f.ButtonOk->click();
    });
    EXPECT_EQ(Systeme.DistanceAxeRayonFoyer, 0.4);
    ASSERT_EQ(Appels.Enregistrements.size(), 2u);
    EXPECT_EQ(Appels.Enregistrements[1].Valeur.substr(0, 9), "0,40000  ");
    EXPECT_TRUE(Edition.DocumentModifie);
}

// The Init button sets the distance to 0.433, not to the exact sqrt(3)/4, and the offset and gamma
// step to their defaults. It turns the black background on and keeps the colour choice made
// beforehand.
TEST_F(Preferences, ReinitialiserMetLeFondNoirEtGardeLaCouleur)
{
    // Every value is moved off its default first, so each check shows that the reset really wrote
    // it.
    Systeme.DistanceAxeRayonFoyer = 0.2;
    Reglages.DecalageMiseAuPoint = 3;
    Reglages.ImpressionFondNoir = false;
    Reglages.ImpressionCouleur = true;
    Reglages.PasGamma = 2;
    TPreferencesForm forme;
    forme.ButtonInit->click();
    EXPECT_EQ(Systeme.DistanceAxeRayonFoyer, 0.433);
    EXPECT_EQ(Reglages.DecalageMiseAuPoint, 0.0f);
    EXPECT_TRUE(Reglages.ImpressionFondNoir);
    EXPECT_TRUE(Reglages.ImpressionCouleur);
    EXPECT_EQ(Reglages.PasGamma, 0.01f);
    // The positive-print radio is the checked one while the black-background flag is true.
    EXPECT_TRUE(forme.ImprimePos->isChecked());
    EXPECT_TRUE(forme.EnCouleur->isChecked());

    // Radio and check-box clicks write the setting at once, with no OK.
    forme.ImprimeNeg->click();
    EXPECT_FALSE(Reglages.ImpressionFondNoir);
    forme.EnCouleur->click();
    EXPECT_FALSE(Reglages.ImpressionCouleur);
}

// The focus offset is the one box that reads a sign, so a text it cannot read is named, with a beep, once: the box
// takes the offset back, which stays as it was, and OK after it says nothing more and records nothing. An emptied box
// is no text typed: it stays silent.
TEST_F(Preferences, UnDecalageQuiNEstPasUnNombreEstNommeEtLAncienReste)
{
    // Three malformed numbers (a doubled sign, a doubled mark, a word) plus the empty text, each
    // run under both marks.
    for (const char marque : {',', '.'})
        for (const std::string tape : {"--2.1", "-2,,1", "deux", ""})
        {
            SCOPED_TRACE(std::string(1, marque) + " " + tape);
            EtatPlateforme.SeparateurDecimal = marque;
            ReinitialiseEtat();
            // A value off the default, so keeping it proves the bad text was not stored.
            Reglages.DecalageMiseAuPoint = -1.5f;
            Appels = {};
            // The beep count is cleared so that the single expected beep is counted for each run.
            Services.Bip.Oublie();
            // Only a non-empty text is named in an error box and gets an OK answer queued.
            const bool nomme = !tape.empty();
            if (nomme)
                Services.Question.Repond(ReponseOk);
            std::string texteApres;
            Lance([&](TPreferencesForm& f) {
                f.SaisieDec->setText(QString::fromStdString(tape));
                f.BoiteKeyPress(TBoitePreference::SaisieDec, 13);
                // Read before OK, so it shows what Enter alone left in the box.
                texteApres = f.SaisieDec->text().toStdString();
                f.ButtonOk->click();
            });
            EXPECT_EQ(Reglages.DecalageMiseAuPoint, -1.5f);
            EXPECT_TRUE(Appels.Enregistrements.empty());
            if (!nomme)
            {
                EXPECT_EQ(texteApres, "");
                EXPECT_TRUE(Services.Question.Posees.empty());
                EXPECT_EQ(Services.Bip.Total(), 0);
                continue;
            }
            // The box takes back the offset it held, at three decimals in the current mark.
            EXPECT_EQ(texteApres, Marque("-1,500"));
            // Exactly one box: Enter names the text, and the later OK adds none.
            ASSERT_EQ(Services.Question.Posees.size(), 1u);
            const TQuestion& boiteErreur = Services.Question.Posees[0];
            EXPECT_EQ(boiteErreur.Titre, "Erreur");
            EXPECT_EQ(boiteErreur.Ligne1, "\"" + tape + "\" n'est pas un nombre.");
            EXPECT_EQ(boiteErreur.Boutons, TBoutonsQuestion::Ok);
            EXPECT_EQ(Services.Bip.Total(), 1);
            Services.Question.Posees.clear();
        }
}

// Esc, code 27, puts the held distance back into its box. It leaves the offset box as typed, and
// the offset stays 0.
TEST_F(Preferences, EchapNeRemetQueLaDistance)
{
    EtatPlateforme.SeparateurDecimal = ',';
    TPreferencesForm forme;
    forme.SaisieDist->setText("0,3");
    forme.BoiteKeyPress(TBoitePreference::SaisieDist, 27);
    EXPECT_EQ(forme.SaisieDist->text().toStdString(), "0,43301");
    forme.SaisieDec->setText("4");
    forme.BoiteKeyPress(TBoitePreference::SaisieDec, 27);
    EXPECT_EQ(forme.SaisieDec->text().toStdString(), "4");
    EXPECT_EQ(Reglages.DecalageMiseAuPoint, 0.0f);
}

// Preferences written as fixed-column text under ',' replay into the same settings under '.'.
TEST_F(Preferences, LeJournalEnColonnesSeRelitSurLAutreMarque)
{
    EtatPlateforme.SeparateurDecimal = ',';
    ReinitialisePreferences();
    Reglages.DecalageMiseAuPoint = -2.5f;
    Reglages.ImpressionCouleur = false;
    const std::string texte = TextePreferences(LitPreferences());
    // The distance takes the first nine characters and the offset the next nine, then two
    // characters. Six ten-character step columns follow from offset 20 (radius, thickness,
    // diameter, index, phi, gamma), 80 characters in all.
    EXPECT_EQ(texte, "0,43300  -2,500   10"
                     "1,00      0,10      1,0       0,0010    0,010     0,0100    ");
    EXPECT_EQ(texte.substr(20, 4), "1,00");
    EXPECT_EQ(texte.substr(50, 6), "0,0010");

    // The settings as written, kept for comparison after the replay.
    const TPreferences ecrites = LitPreferences();
    ReinitialiseEtat();
    EtatPlateforme.SeparateurDecimal = '.';
    ASSERT_TRUE(AppliqueTextePreferences(texte));
    EXPECT_EQ(LitPreferences(), ecrites);

    // A distance shown as the setting already is keeps its exact value.
    ReinitialiseEtat();
    // Replaying the text of the reset settings leaves the distance at its exact value, because its
    // five-decimal column matches what is held.
    ASSERT_TRUE(AppliqueTextePreferences(TextePreferences(LitPreferences())));
    EXPECT_EQ(Systeme.DistanceAxeRayonFoyer, RacineTroisQuarts);

    // A column out of its box's range: nothing changes.
    std::string refuse = texte;
    // Offset 50 is the index-step column, and 0,1 is the value that box refuses. The whole text is
    // rejected, and even the valid columns change nothing.
    refuse.replace(50, 6, "0,1000");
    ReinitialiseEtat();
    const TPreferences avant = LitPreferences();
    EXPECT_FALSE(AppliqueTextePreferences(refuse));
    EXPECT_EQ(LitPreferences(), avant);
}
