// The settings windows by the keyboard: Tab and Shift+Tab move through every control and change no setting; Return
// and Escape on a check box press OK or cancel and never tick it; a character typed on it still does.
#include "dialogs/Champ.h"
#include "dialogs/ConfigInstrument.h"
#include "dialogs/Dispositif.h"
#include "dialogs/Preferences.h"
#include "dialogs/Unique.h"

#include "FenetreReglages.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Fixture for the settings windows driven by keys; its helpers are static so the lambdas passed to
// LanceFenetre can call them without capturing the fixture.
class ClavierReglages : public FenetreReglages
{
protected:
    // A key as the keyboard gives it to the control that has the focus in the window.
    static void Touche(QDialog& fenetre, int touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier,
                       const QString& texte = {})
    {
        // The key goes where the keyboard would send it: to the control holding the focus, or to
        // the window itself when no control has it yet.
        QWidget* cible = fenetre.focusWidget() != nullptr ? fenetre.focusWidget() : &fenetre;
        // The event carries the typed text as well as the key code, so a control that reacts to
        // the character sees it as it would from a real keyboard.
        QKeyEvent appui(QEvent::KeyPress, touche, modificateurs, texte);
        QApplication::sendEvent(cible, &appui);
    }

    // Every control passed forward, then backward, then the window closed with OK.
    static void TabulePuisOk(QDialog& fenetre, QPushButton* ok)
    {
        // Thirty presses each way pass over every control only in a window with at most thirty
        // focusable ones.
        for (int k = 0; k < 30; ++k)
            Touche(fenetre, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
        // Backtab with Shift is how Shift+Tab reaches a widget.
        for (int k = 0; k < 30; ++k)
            Touche(fenetre, Qt::Key_Backtab, Qt::ShiftModifier, QStringLiteral("\t"));
        // OK applies whatever the keys left in the controls, so a setting changed by a key would
        // show in Reglages and in the journal.
        ok->click();
    }
};

TEST_F(ClavierReglages, TabulerNeChangeAucunReglage)
{
    struct TCas
    {
        const char* Nom;
        // Opens one settings window and runs the keys inside it while it is shown.
        std::function<void()> Lance;
    };
    const TCas cas[] = {
        {"préférences",
         [] {
             LanceFenetre<TPreferencesForm>(PreferencesForm, PreferencesExecute,
                                            [](TPreferencesForm& f) { TabulePuisOk(f, f.ButtonOk); });
         }},
        {"couleurs de l'instrument",
         [] {
             LanceFenetre<TConfigInstrumentForm>(ConfigInstrumentForm, ConfigInstrumentExecute,
                                                 [](TConfigInstrumentForm& f) { TabulePuisOk(f, f.ButtonOk); });
         }},
        {"couleurs du dispositif",
         [] {
             LanceFenetre<TDispositifForm>(DispositifForm, ConfigdispoExecute,
                                           [](TDispositifForm& f) { TabulePuisOk(f, f.ButtonOk); });
         }},
        {"analyse du champ",
         [] {
             LanceFenetre<TChampForm>(ChampForm, ConfigChampExecute, [](TChampForm& f) { TabulePuisOk(f, f.OKBtn); });
         }},
        {"six étoiles",
         [] {
             LanceFenetre<TEtoilesForm>(EtoilesForm, ConfigEtoilesMultiExecute,
                                        [](TEtoilesForm& f) { TabulePuisOk(f, f.OKBtn); });
         }},
        {"étoile unique",
         [] {
             LanceFenetre<TUniqueForm>(UniqueForm, ConfigEtoileUniqueExecute,
                                       [](TUniqueForm& f) { TabulePuisOk(f, f.OKBtn); });
         }},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        // Cleared so the journal check below counts only records made by this window.
        Appels = TAppelsPorts{};
        // A copy of the settings and tints taken before opening, compared field by field once the
        // window has closed.
        const TReglages reglages = Reglages;
        const TColor miroirs = Instrument.TeinteMiroirs;
        const TColor lentilles = Instrument.TeinteLentilles;
        c.Lance();
        // A setting changed by OK would be journaled.
        EXPECT_TRUE(Appels.Enregistrements.empty());
        // The check boxes the keys could tick, and the settings a stray character could type.
        EXPECT_EQ(Reglages.AnalyseChromatique, reglages.AnalyseChromatique);
        EXPECT_EQ(Reglages.ImpressionCouleur, reglages.ImpressionCouleur);
        EXPECT_EQ(Reglages.ImpressionFondNoir, reglages.ImpressionFondNoir);
        EXPECT_EQ(Reglages.ChampLineaire, reglages.ChampLineaire);
        EXPECT_EQ(Reglages.DensiteEtoileUnique, reglages.DensiteEtoileUnique);
        EXPECT_EQ(Reglages.DensiteEtoileMultiple, reglages.DensiteEtoileMultiple);
        EXPECT_EQ(Instrument.TeinteMiroirs, miroirs);
        EXPECT_EQ(Instrument.TeinteLentilles, lentilles);
    }
}

TEST_F(ClavierReglages, EntreeEtEchapSurUneCaseACocherNeLaCochentPas)
{
    struct TCas
    {
        int Touche;
        QString Texte;
        bool Bascule;
    };
    // Only a typed character toggles the box; Return and Escape belong to the window's OK and
    // Cancel, and Tab moves the focus.
    const TCas cas[] = {{Qt::Key_Return, QStringLiteral("\r"), false},
                        {Qt::Key_Escape, QStringLiteral("\x1b"), false},
                        {Qt::Key_Tab, QStringLiteral("\t"), false},
                        {Qt::Key_X, QStringLiteral("x"), true}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Texte.toStdString());
        bool avant = false;
        bool apres = false;
        LanceFenetre<TChampForm>(ChampForm, ConfigChampExecute, [&](TChampForm& f) {
            // Focus on the check box makes Touche deliver the key to it rather than to the
            // window's first control.
            f.AnalyseDispersion->setFocus();
            avant = f.AnalyseDispersion->isChecked();
            Touche(f, c.Touche, Qt::NoModifier, c.Texte);
            apres = f.AnalyseDispersion->isChecked();
            // Return or Escape may already have closed the window through OK or Cancel; rejecting
            // only a window still shown lets LanceFenetre return either way.
            if (f.isVisible())
                f.reject();
        });
        // For example, an unchecked box stays unchecked after Return, and becomes checked after x.
        EXPECT_EQ(apres, c.Bascule ? !avant : avant);
        // The same key on the single-star window's Adc check box.
        LanceFenetre<TUniqueForm>(UniqueForm, ConfigEtoileUniqueExecute, [&](TUniqueForm& f) {
            f.Adc->setFocus();
            avant = f.Adc->isChecked();
            Touche(f, c.Touche, Qt::NoModifier, c.Texte);
            apres = f.Adc->isChecked();
            if (f.isVisible())
                f.reject();
        });
        EXPECT_EQ(apres, c.Bascule ? !avant : avant);
    }
}

} // namespace
