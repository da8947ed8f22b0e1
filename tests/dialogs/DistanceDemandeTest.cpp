// The two requests of the focus searches, shown headless and answered by script.
#include "dialogs/BarreTitre.h"
#include "dialogs/DemandesFoyer.h"
#include "platform/EtatPlateforme.h"

#include <QInputDevice>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "doubles/ApplicationQt.h"
#include "doubles/ServicesDeTest.h"

namespace {

// One row per request form, holding its test name, a factory, and the title and label the form
// must show.
struct Forme
{
    const char* nom;
    std::function<std::unique_ptr<TDemandeDepartForm>()> cree;
    const char* titre;
    const char* libelle;
};

const Forme Formes[] = {
    {"DistanceDun", [] { return std::make_unique<TDistanceDunForm>(); }, "Quivane - Information nécessaire",
     "Distance entre le foyer et le premier dioptre ="},
    {"DistanceDeltaFun", [] { return std::make_unique<TDistanceDeltaFunForm>(); }, "Dialogue", "Décalage du foyer ="},
};

// Runs `action` once the modal request is open, then answers what `Demande` returned.
std::optional<std::string> Repond(TDemandeDepartForm& forme, double precedente, std::function<void()> action)
{
    // A zero-delay timer on the form fires only once Demande's modal loop processes events, so
    // `action` runs with the request open and must close it for Demande to return.
    QTimer::singleShot(0, &forme, action);
    return forme.Demande(precedente);
}

// A key pressed in the box, handed straight to the dialog's filter on a keyboard of the test's own:
// the application's default keyboard would be destroyed at exit after the device registry.
QKeyEvent Appui(int touche)
{
    static QInputDevice* clavier =
        new QInputDevice(QStringLiteral("clavier de test"), 1, QInputDevice::DeviceType::Keyboard);
    // A plain key press with no modifiers and no text, tied to the test's own keyboard device.
    return QKeyEvent(QEvent::KeyPress, touche, Qt::NoModifier, 0, 0, 0, QString(), false, 1, clavier);
}

void Touche(TDemandeDepartForm& forme, int touche)
{
    QKeyEvent appui = Appui(touche);
    // Called through QObject, where eventFilter is public; a true result means the dialog consumed
    // the key aimed at the entry box.
    EXPECT_TRUE(static_cast<QObject&>(forme).eventFilter(forme.SaisieDun, &appui));
}

class DistanceDemande : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AssureApplicationQt();
        EtatPlateforme.SeparateurDecimal = '.';
    }
};

TEST_F(DistanceDemande, TitresTextesEtBoutons)
{
    for (const Forme& f : Formes)
    {
        SCOPED_TRACE(f.nom);
        auto forme = f.cree();
        EXPECT_EQ(forme->windowTitle().toStdString(), f.titre);
        EXPECT_EQ(forme->Libelle->text().toStdString(), f.libelle);
        EXPECT_EQ(forme->Unite->text().toStdString(), "mm");
        EXPECT_EQ(forme->CancelBtn->text().toStdString(), "Abandonner");
        EXPECT_EQ(forme->ButtonAide->text().toStdString(), "&Aide");
        EXPECT_EQ(forme->OKBtn->text().toStdString(), "OK");
        EXPECT_EQ(forme->SaisieDun->text().toStdString(), "0");
        EXPECT_EQ(forme->SaisieDun->maxLength(), 6);
        // 330 wide, or as wide as the label and the caption in the title bar need; the label shows whole.
        EXPECT_EQ(forme->width(),
                  std::max({330, forme->layout()->minimumSize().width(), LargeurPourLegende(forme->windowTitle())}));
        EXPECT_EQ(forme->height(), 110);
        // The layout is activated so that the label has its real geometry before its width is
        // compared with what its text needs.
        forme->layout()->activate();
        EXPECT_GE(forme->Libelle->width(), forme->Libelle->sizeHint().width());
    }
}

TEST_F(DistanceDemande, OkRendLeTexteQueLaBoiteGardePourLaFoisSuivante)
{
    for (const Forme& f : Formes)
    {
        SCOPED_TRACE(f.nom);
        auto forme = f.cree();
        // OK returns the typed text, and the box keeps "12,5" rather than putting back 3, so this
        // text counts as a number here even under the '.' mark.
        const auto reponse = Repond(*forme, 3.0, [&] {
            forme->SaisieDun->setText("12,5");
            forme->OKBtn->click();
        });
        ASSERT_TRUE(reponse.has_value());
        EXPECT_EQ(*reponse, "12,5");
        EXPECT_EQ(forme->SaisieDun->text().toStdString(), "12,5");
    }
}

TEST_F(DistanceDemande, AbandonnerNeRendRien)
{
    for (const Forme& f : Formes)
    {
        SCOPED_TRACE(f.nom);
        auto forme = f.cree();
        // Abandonner gives no answer, even with a number typed.
        const auto reponse = Repond(*forme, 3.0, [&] {
            forme->SaisieDun->setText("40");
            forme->CancelBtn->click();
        });
        EXPECT_FALSE(reponse.has_value());
    }
}

// Enter with a text that is not a number, and Esc, put back the start value that failed; neither
// closes the request, which OK then answers with the value put back.
TEST_F(DistanceDemande, EntreeEtEchapRemettentLaValeurPrecedente)
{
    for (int touche : {Qt::Key_Return, Qt::Key_Escape})
    {
        for (const Forme& f : Formes)
        {
            SCOPED_TRACE(f.nom);
            SCOPED_TRACE(touche);
            auto forme = f.cree();
            bool ouverte = false;
            const auto reponse = Repond(*forme, -2.25, [&] {
                forme->SaisieDun->setText("abc");
                Touche(*forme, touche);
                // Visibility is read while the request is still running, after the key has been
                // handled.
                ouverte = forme->isVisible();
                forme->OKBtn->click();
            });
            EXPECT_TRUE(ouverte);
            ASSERT_TRUE(reponse.has_value());
            // The previous value -2.25 comes back written with the '.' mark set in SetUp.
            EXPECT_EQ(*reponse, "-2.25");
        }
    }
}

TEST_F(DistanceDemande, EntreeAvecUnNombreLeGardeEtPasseAuBoutonOk)
{
    auto forme = std::make_unique<TDistanceDunForm>();
    bool focusOk = false;
    const auto reponse = Repond(*forme, 1.0, [&] {
        forme->SaisieDun->setText("-7.5");
        Touche(*forme, Qt::Key_Return);
        // Either check is accepted: hasFocus needs an active window, which a headless run may not
        // give, while focusWidget still names the OK button.
        focusOk = forme->OKBtn->hasFocus() || forme->focusWidget() == forme->OKBtn;
        forme->OKBtn->click();
    });
    EXPECT_TRUE(focusOk);
    ASSERT_TRUE(reponse.has_value());
    EXPECT_EQ(*reponse, "-7.5");
}

TEST_F(DistanceDemande, OkAvecUnTexteQuiNEstPasUnNombreRemetLaValeurPrecedente)
{
    auto forme = std::make_unique<TDistanceDunForm>();
    const auto reponse = Repond(*forme, 150.0, [&] {
        forme->SaisieDun->setText("x");
        forme->OKBtn->click();
    });
    ASSERT_TRUE(reponse.has_value());
    // The answer is the raw "x", but the box shows the previous value 150 in general format, ready
    // for the next request.
    EXPECT_EQ(*reponse, "x");
    EXPECT_EQ(forme->SaisieDun->text().toStdString(), "150");
}

TEST_F(DistanceDemande, AideEtF1OuvrentLeSommaireDeLAide)
{
    TServicesDeTest services;
    for (const Forme& f : Formes)
    {
        SCOPED_TRACE(f.nom);
        auto forme = f.cree();
        // Counted as a difference because the services' counter may already hold earlier openings;
        // the button and F1 each open the contents once, and no topic is opened.
        const int avant = services.Aide.Sommaires;
        forme->ButtonAide->click();
        QKeyEvent f1 = Appui(Qt::Key_F1);
        // The F1 event goes straight to the form's event handler, so no window needs to be shown.
        static_cast<QObject&>(*forme).event(&f1);
        EXPECT_EQ(services.Aide.Sommaires - avant, 2);
        EXPECT_TRUE(services.Aide.Rubriques.empty());
    }
}

} // namespace
