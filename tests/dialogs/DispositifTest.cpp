// The lens-device drawing colours: the spin box's wrapping steps, the swatches and the component row under the mouse,
// the tint moved left, the index limit's validator, the picture, the command's Cancel and OK, and the journal value
// that a long colour name still splits.
#include "dialogs/Dispositif.h"

#include "FenetreReglages.h"
#include "platform/CanevasImage.h"
#include "dialogs/CaseRVB.h"
#include "platform/EtatPlateforme.h"
#include "platform/ImageVue.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Fixture for the lens-device colour tests: it keeps the reset state, recorded editing ports and
// scripted services of FenetreReglages, and makes the comma the decimal mark for every test.
class CouleursDispositif : public FenetreReglages
{
protected:
    void SetUp() override
    {
        FenetreReglages::SetUp();
        // The mark is set after the base SetUp because that SetUp saves the mark the base TearDown
        // puts back; set before it, the comma would be saved and restored as the previous mark.
        EtatPlateforme.SeparateurDecimal = ',';
    }

    static void Lance(const std::function<void(TDispositifForm&)>& action)
    {
        // Installs a fresh form as DispositifForm and runs ConfigdispoExecute, so the command
        // shows this form and `action` drives it until OK or Cancel closes it.
        LanceFenetre<TDispositifForm>(DispositifForm, ConfigdispoExecute, action);
    }
};

// A click on the swatch of a slot.
void ChoisitTeinte(TTeintesDialogue& t, int i)
{
    // Swatch i is hit at x = 22 + 32·i on row y = 17, so slot 0 is at 22 and slot 4 at 150, while
    // x = 35 falls between slots 0 and 1.
    FondMouseUp(t, 22 + 32 * i, 17);
}

} // namespace

TEST_F(CouleursDispositif, LaCaseRVBTourneDansZeroDeuxCentCinquanteCinq)
{
    struct Cas
    {
        int Avant;
        bool Haut;
        int Apres;
    };
    // The down cases fit a step of 10 that wraps below 0 by adding 256 (0 → 246, 3 → 249), while
    // 10 lands exactly on 0; stepping up from 255 wraps to 0.
    for (const Cas& c : {Cas{0, false, 246}, Cas{255, true, 0}, Cas{3, false, 249}, Cas{10, false, 0}})
    {
        SCOPED_TRACE(c.Avant);
        EXPECT_EQ(PasComposante(c.Avant, c.Haut), c.Apres);
    }
    // The number part does nothing; the upper half steps up, the lower half down.
    EXPECT_EQ(SensCaseRVB(22, 3), std::nullopt);
    // The arrows begin at x = 23, and their two halves split between y = 7 and y = 8.
    EXPECT_EQ(SensCaseRVB(23, 7), true);
    EXPECT_EQ(SensCaseRVB(30, 8), false);

    TDispositifForm forme;
    // Slot 2 is selected at x = 22 + 32·2 = 86, then component 3, which is the one the step must
    // change: only the blue part moves below.
    forme.Prepare(TeintesInitiales());
    forme.FondMouseUp(22 + 32 * 2, 17);
    forme.ComposanteClick(3);
    const TColor avant = forme.Teintes.TeinteDialogue[2];
    // A press at (30, 12) is in the arrows' lower half, so blue takes one down step and the other
    // two parts stay as they were.
    forme.CaseRVB->Appui(30, 12);
    EXPECT_EQ(forme.Teintes.TeinteDialogue[2],
              CouleurRVB(ComposanteRouge(avant), ComposanteVerte(avant), PasComposante(ComposanteBleue(avant), false)));
    // The blue box is refreshed with the stepped value, written as a plain integer.
    EXPECT_EQ(forme.IntBleu->text().toStdString(), std::to_string(ComposanteBleue(forme.Teintes.TeinteDialogue[2])));
    // A press at x = 5 is left of the arrows, so nothing steps; the settings' palette is still the
    // default because the form changes only its own Teintes.
    forme.CaseRVB->Appui(5, 12);
    EXPECT_EQ(Reglages.TeinteVerre, TeintesParDefaut) << "la fenêtre travaille sur des copies";
}

TEST_F(CouleursDispositif, LaSourisChoisitUneTeinteOuUneComposanteEtLaFlecheDeplace)
{
    TTeintesDialogue t = TeintesInitiales();
    ChoisitTeinte(t, 0);
    EXPECT_EQ(t.TeinteSelectionnee, 0);
    // Moving slot 0 to the left wraps to slot 9, so the two tints swap and the selection follows
    // to slot 9.
    DeplaceTeinteAGauche(t);
    EXPECT_EQ(t.TeinteSelectionnee, 9);
    EXPECT_EQ(t.TeinteDialogue[0], TeintesParDefaut[9]);
    EXPECT_EQ(t.TeinteDialogue[9], TeintesParDefaut[0]);

    // The component row keeps the slot; elsewhere in it, or between two swatches, no slot stays selected.
    FondMouseUp(t, 150, 70);
    EXPECT_EQ(t.ComposanteTeinte, 2);
    EXPECT_EQ(t.TeinteSelectionnee, 9);
    FondMouseUp(t, 100, 70);
    EXPECT_EQ(t.TeinteSelectionnee, -1);
    ChoisitTeinte(t, 4);
    FondMouseUp(t, 35, 17);
    EXPECT_EQ(t.TeinteSelectionnee, -1);

    // On the form, the same clicks toggle the editing controls: a slot click shows the labels and
    // the left button, and a click between swatches hides them along with the component boxes and
    // the spin box.
    TDispositifForm forme;
    forme.Prepare(TeintesInitiales());
    forme.FondMouseUp(22, 17);
    EXPECT_FALSE(forme.LabelRouge->isHidden());
    EXPECT_FALSE(forme.BtnGauche->isHidden());
    forme.FondMouseUp(35, 17);
    EXPECT_TRUE(forme.LabelRouge->isHidden());
    EXPECT_TRUE(forme.IntVert->isHidden());
    EXPECT_TRUE(forme.CaseRVB->isHidden());
    EXPECT_TRUE(forme.BtnGauche->isHidden());
}

TEST_F(CouleursDispositif, LeDessinMontreLesTeintesEtLOngletChoisi)
{
    TTeintesDialogue t = TeintesInitiales();
    t.TeinteDialogue[3] = CouleurRVB(1, 2, 3);
    // Both drawings go to the same canvas, and every pixel checked after the second one shows the
    // second state, so the background is painted again rather than drawn over.
    TCanevasImage image(LargeurFondTeintes, HauteurFondTeintes);
    DessineTeintes(image, t);
    // x = 3·32 + 20 = 116 lies inside slot 3's swatch; x = 3·32 + 9 = 105 at y = 7 is where its
    // tab shows once the slot is selected.
    EXPECT_EQ(image.Pixels(3 * 32 + 20, 17), CouleurRVB(1, 2, 3));
    EXPECT_EQ(image.Pixels(3 * 32 + 9, 7), clWhite) << "aucun onglet sans choix";
    EXPECT_EQ(image.Pixels(100, 100), clWhite);

    ChoisitTeinte(t, 3);
    t.ComposanteTeinte = 2;
    DessineTeintes(image, t);
    EXPECT_EQ(image.Pixels(3 * 32 + 9, 7), clBtnFace);
    EXPECT_EQ(image.Pixels(3 * 32 + 20, 17), CouleurRVB(1, 2, 3));
    EXPECT_EQ(image.Pixels(100, 100), clBtnFace);
    // With component 2 chosen, its cell at (150, 60) gets the white background, while the cell at
    // x = 50 keeps the button face; the spin box for component 2 sits at x = 173.
    EXPECT_EQ(image.Pixels(150, 60), clWhite) << "le fond de la composante choisie";
    EXPECT_EQ(image.Pixels(50, 60), clBtnFace);
    EXPECT_EQ(PositionCaseRVB(2), 173);
}

TEST_F(CouleursDispositif, LIndiceLimiteArrondiEtBorneSurLesDeuxMarques)
{
    struct Cas
    {
        const char* Tape;
        TIssueValidation Issue;
        const char* Texte; // written with ","
        float Limite;
    };
    // The entry is rounded to two decimals before the bound is checked: "5,004" becomes 5,00 and
    // is stored, while "5,01" stays above 5 and is refused, which puts back the previous text
    // 1,10. Negative or unreadable text is ignored: the box keeps what was typed and the limit
    // stays 1.1.
    const Cas cas[] = {
        {"1,234", TIssueValidation::Stocke, "1,23", 1.23f}, {"5,004", TIssueValidation::Stocke, "5,00", 5.0f},
        {"5,01", TIssueValidation::Refuse, "1,10", 1.1f},   {"-1", TIssueValidation::Ignore, "-1", 1.1f},
        {"x", TIssueValidation::Ignore, "x", 1.1f},
    };
    // Each case runs under both marks on a fresh form, so a stored or refused text must come back
    // written in the current mark.
    for (const char marque : {',', '.'})
        for (const Cas& c : cas)
        {
            SCOPED_TRACE(std::string(1, marque) + " " + c.Tape);
            EtatPlateforme.SeparateurDecimal = marque;
            TDispositifForm forme;
            forme.Prepare(TeintesInitiales());
            // The answer is queued before the message box appears, so the refusal's error box is
            // answered OK without blocking.
            if (c.Issue == TIssueValidation::Refuse)
                Services.Question.Repond(ReponseOk);
            forme.SaisieIndiceLimite->setText(c.Tape);
            forme.SaisieIndiceLimiteKeyPress(13);
            std::string attendu = c.Texte;
            // Ignored texts are left exactly as typed, so only the formatted texts swap the comma
            // for the current mark.
            if (c.Issue != TIssueValidation::Ignore)
                std::replace(attendu.begin(), attendu.end(), ',', marque);
            EXPECT_EQ(forme.SaisieIndiceLimite->text().toStdString(), attendu);
            EXPECT_EQ(forme.Teintes.IndiceLimiteSaisi, c.Limite);
            if (c.Issue == TIssueValidation::Refuse)
            {
                ASSERT_EQ(Services.Question.Posees.size(), 1u);
                EXPECT_EQ(Services.Question.Posees[0].Titre, "Erreur");
                EXPECT_EQ(Services.Question.Posees[0].Ligne1, "Cette valeur doit être inférieure à 5");
                // Cleared so that the next refused case again finds exactly one question.
                Services.Question.Posees.clear();
            }
        }
    // Ten forms validated a limit, but none of them was accepted with OK, so the setting is
    // untouched.
    EXPECT_EQ(Reglages.IndiceLimite, 1.1f) << "la limite ne s'applique qu'avec OK";
}

TEST_F(CouleursDispositif, AnnulerNeChangeRienEtOkJournaliseEtModifie)
{
    Lance([](TDispositifForm& f) {
        f.FondMouseUp(22, 17);
        // x = 30, y = 3 is the arrows' upper half, so slot 0 takes one up step, which Cancel then
        // drops together with the typed limit.
        f.CaseRVB->Appui(30, 3);
        f.SaisieIndiceLimite->setText("1,3");
        f.ButtonAnnuler->click();
    });
    EXPECT_EQ(Reglages.TeinteVerre, TeintesParDefaut);
    EXPECT_EQ(Reglages.IndiceLimite, 1.1f);
    EXPECT_TRUE(Appels.Enregistrements.empty());
    EXPECT_FALSE(Edition.DocumentModifie);

    // OK with nothing changed: no record either.
    Lance([](TDispositifForm& f) { f.ButtonOk->click(); });
    EXPECT_TRUE(Appels.Enregistrements.empty());
    EXPECT_FALSE(Edition.DocumentModifie);

    // The limit typed is taken by OK even without Enter.
    Lance([](TDispositifForm& f) {
        f.FondMouseUp(22, 17);
        f.CaseRVB->Appui(30, 3);
        f.SaisieIndiceLimite->setText("1,3");
        f.ButtonOk->click();
    });
    // The up step raised slot 0's stored colour by 1, and OK read the limit "1,3" without the key
    // press that the validator test uses.
    EXPECT_EQ(Reglages.TeinteVerre[0], TeintesParDefaut[0] + 1);
    EXPECT_EQ(Reglages.IndiceLimite, 1.3f);
    ASSERT_EQ(Appels.Enregistrements.size(), 1u);
    EXPECT_EQ(Appels.Enregistrements[0].Code, CodeJournalTeintesDispositif);
    // Each tint is written as a 10-character word that includes its trailing space, so ten tints
    // fill the first 100 characters and the limit follows with two decimals and a comma.
    EXPECT_EQ(Appels.Enregistrements[0].Valeur.substr(0, 10), "$00D4FFF1 ");
    EXPECT_EQ(Appels.Enregistrements[0].Valeur.substr(100), "1,30");
    EXPECT_TRUE(Edition.DocumentModifie);
    EXPECT_TRUE(Edition.AMettreAJour);
}

TEST_F(CouleursDispositif, UnNomDeCouleurLongSeRelitSurLAutreMarque)
{
    TPaletteTeintes teintes = TeintesParDefaut;
    // RGB(192, 220, 192) is written by the name clMoneyGreen, which takes 13 characters with its
    // space instead of the usual 10, and the reader must still find ten tints and the limit.
    teintes[0] = CouleurRVB(192, 220, 192);
    teintes[9] = clMoneyGreen;
    const std::string texte = TexteTeintesDispositif(teintes, 1.25f);
    EXPECT_EQ(texte.substr(0, 13), "clMoneyGreen ");
    // The text was written with a comma, yet reading it back under the '.' mark still gives 1.25.
    EtatPlateforme.SeparateurDecimal = '.';
    ASSERT_TRUE(AppliqueTexteTeintesDispositif(texte));
    EXPECT_EQ(Reglages.TeinteVerre, teintes);
    EXPECT_EQ(Reglages.IndiceLimite, 1.25f);

    // Ten tints and no limit: the limit's default. A word that is no colour, or a limit above 5: nothing changes.
    const std::string sansLimite = texte.substr(0, texte.size() - 4);
    ASSERT_TRUE(AppliqueTexteTeintesDispositif(sansLimite));
    EXPECT_EQ(Reglages.IndiceLimite, 1.1f);
    // Each unreadable text is rejected whole: the palette and the limit stay as the previous call
    // left them.
    for (const std::string& illisible : {"rouge " + texte, sansLimite + "5.5"})
    {
        SCOPED_TRACE(illisible);
        EXPECT_FALSE(AppliqueTexteTeintesDispositif(illisible));
        EXPECT_EQ(Reglages.TeinteVerre, teintes);
        EXPECT_EQ(Reglages.IndiceLimite, 1.1f);
    }
}
