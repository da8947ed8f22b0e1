// The eyepiece dialog, shown headless: its buttons follow the device, each placing button answers with the design
// and the focal length typed, Cancel answers nothing, and the window keeps what was typed.
#include "dialogs/OculaireChoix.h"
#include "doubles/ApplicationQt.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

// For each device state, the test checks the window height, which of the five buttons are visible,
// which is the default, and that every button, hidden or not, ends within the height.
TEST(OculaireChoix, LesBoutonsSuiventLeDispositif)
{
    AssureApplicationQt();
    // One window serves all three states, so Dispose must also hide what the previous state
    // showed: the Derrière button shown for ValideFocal disappears afterwards.
    TOculaireChoixForm fenetre;
    struct TCas
    {
        TEtatDispositifOculaire Etat;
        int Hauteur;
        std::vector<QPushButton*> Visibles;
        QPushButton* ParDefaut;
    };
    const TCas cas[] = {
        {TEtatDispositifOculaire::ValideFocal,
         229,
         {fenetre.DerriereBtn, fenetre.RemplaceBtn, fenetre.CancelBtn, fenetre.HelpBtn},
         fenetre.RemplaceBtn},
        {TEtatDispositifOculaire::Present,
         198,
         {fenetre.RemplaceBtn, fenetre.CancelBtn, fenetre.HelpBtn},
         fenetre.RemplaceBtn},
        {TEtatDispositifOculaire::Aucun, 168, {fenetre.OKBtn, fenetre.CancelBtn, fenetre.HelpBtn}, fenetre.OKBtn},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Hauteur);
        fenetre.Dispose(c.Etat);
        EXPECT_EQ(fenetre.height(), c.Hauteur);
        for (QPushButton* bouton :
             {fenetre.DerriereBtn, fenetre.RemplaceBtn, fenetre.OKBtn, fenetre.CancelBtn, fenetre.HelpBtn})
        {
            const bool visible = std::find(c.Visibles.begin(), c.Visibles.end(), bouton) != c.Visibles.end();
            // isVisibleTo asks whether the button would show once the window does, so it works on
            // a window never shown.
            EXPECT_EQ(bouton->isVisibleTo(&fenetre), visible) << bouton->text().toStdString();
            EXPECT_EQ(bouton->isDefault(), bouton == c.ParDefaut) << bouton->text().toStdString();
            EXPECT_LE(bouton->geometry().bottom(), c.Hauteur);
        }
    }
}

TEST(OculaireChoix, ChaqueBoutonRepondEtLaFenetreGardeLaSaisie)
{
    AssureApplicationQt();
    TOculaireChoixForm fenetre;
    EXPECT_EQ(fenetre.windowTitle().toStdString(), "Quivane - Choix d'un oculaire");
    // Eleven entries, one per design; entry 6 answers "Plössl", capitalised unlike the
    // calculation's "plössl".
    EXPECT_EQ(fenetre.OculaireBox->count(), 11);
    EXPECT_FALSE(fenetre.OculaireBox->isEditable());
    // Four characters, so 9999 is the longest focal length that can be typed.
    EXPECT_EQ(fenetre.SaisieFocale->maxLength(), 4);

    // A zero-delay timer queued before Montre runs inside Montre's modal loop, fills the window
    // and clicks, which ends the loop.
    QTimer::singleShot(0, &fenetre, [&fenetre] {
        fenetre.OculaireBox->setCurrentIndex(6);
        fenetre.SaisieFocale->setText(QStringLiteral("25"));
        fenetre.DerriereBtn->click();
    });
    const auto derriere = fenetre.Montre(TEtatDispositifOculaire::ValideFocal);
    ASSERT_TRUE(derriere.has_value());
    EXPECT_EQ(derriere->Oculaire, "Plössl");
    EXPECT_EQ(derriere->Focale, "25");
    EXPECT_EQ(derriere->Placement, TPlacementOculaire::DerriereDispositif);

    // Reopened, it shows what was chosen last.
    QTimer::singleShot(0, &fenetre, [&fenetre] { fenetre.OKBtn->click(); });
    const auto ok = fenetre.Montre(TEtatDispositifOculaire::Aucun);
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(ok->Oculaire, "Plössl");
    EXPECT_EQ(ok->Focale, "25");
    EXPECT_EQ(ok->Placement, TPlacementOculaire::RemplaceDispositif);

    QTimer::singleShot(0, &fenetre, [&fenetre] { fenetre.CancelBtn->click(); });
    // Cancel and the close box both answer an empty optional.
    EXPECT_FALSE(fenetre.Montre(TEtatDispositifOculaire::Present).has_value());
    QTimer::singleShot(0, &fenetre, [&fenetre] { fenetre.close(); });
    EXPECT_FALSE(fenetre.Montre(TEtatDispositifOculaire::Present).has_value());
}

// The caption shows whole in the title bar whatever the size of the bar's font: the window leaves beside it the room
// of the bar's icon and buttons (100 pixels at the least), and every control stays inside the window.
TEST(OculaireChoix, LaLegendeTientEntiereDansLaBarreDeTitre)
{
    AssureApplicationQt();
    // The title-bar font is saved here and restored at the end, so later tests keep it.
    const QFont avant = QApplication::font("QTitleBar");
    for (const int pixels : {9, 12, 16, 20})
    {
        SCOPED_TRACE(pixels);
        QFont police = avant;
        police.setPixelSize(pixels);
        QApplication::setFont(police, "QTitleBar");
        // The window is built after its title font is set.
        TOculaireChoixForm fenetre;
        police.setBold(true);
        // The caption is measured in bold.
        const int legende = QFontMetrics(police).horizontalAdvance(fenetre.windowTitle());
        for (const TEtatDispositifOculaire etat :
             {TEtatDispositifOculaire::ValideFocal, TEtatDispositifOculaire::Present, TEtatDispositifOculaire::Aucun})
        {
            fenetre.Dispose(etat);
            EXPECT_GE(fenetre.width(), legende + 100);
            // Only direct children, and only visible ones, must lie inside the window.
            for (const QWidget* controle : fenetre.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_TRUE(!controle->isVisibleTo(&fenetre) || fenetre.rect().contains(controle->geometry()))
                    << controle->metaObject()->className();
        }
    }
    QApplication::setFont(avant, "QTitleBar");
}

} // namespace
