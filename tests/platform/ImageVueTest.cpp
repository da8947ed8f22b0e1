// The image widget: it shows its image and nothing else, reports the mouse in image pixels, never takes the focus.
#include "platform/ImageVue.h"

#include "doubles/CanevasEnregistreur.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
class ImageVue : public ::testing::Test
{
protected:
    // The fixture member Vue is a widget and is built with each test, so a QApplication must exist
    // before the suite's first test.
    static void SetUpTestSuite() { AssureApplicationGraphique(); }

    void SetUp() override
    {
        // Each signal becomes one text line in Evenements, so each test checks the whole order of
        // reports at once; a press with every flag set reads "enfoncee double gauche maj 20,30".
        QObject::connect(
            &Vue, &TImageVue::SourisEnfoncee,
            [this](Qt::MouseButton bouton, Qt::KeyboardModifiers touches, bool double_, int x, int y) {
                Note(std::string(double_ ? "enfoncee double " : "enfoncee ") + Bouton(bouton) + Touches(touches), x, y);
            });
        QObject::connect(&Vue, &TImageVue::SourisRelachee,
                         [this](Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int x, int y) {
                             Note("relachee " + Bouton(bouton) + Touches(touches), x, y);
                         });
        QObject::connect(
            &Vue, &TImageVue::SourisDeplacee,
            [this](Qt::MouseButtons boutons, Qt::KeyboardModifiers touches, int x, int y) {
                // Only the left button shows in a move's line; a move with only the right button
                // held logs as plain "deplacee".
                Note(std::string("deplacee") + (boutons & Qt::LeftButton ? " gauche" : "") + Touches(touches), x, y);
            });
        QObject::connect(&Vue, &TImageVue::Clic, [this](int x, int y) { Note("clic", x, y); });
        QObject::connect(&Vue, &TImageVue::DoubleClic, [this](int x, int y) { Note("double clic", x, y); });
    }

    // Every button other than left is written "droit", so a middle button would log as right.
    static std::string Bouton(Qt::MouseButton bouton) { return bouton == Qt::LeftButton ? "gauche" : "droit"; }
    // Only shift is written; other modifiers leave the line unchanged.
    static std::string Touches(Qt::KeyboardModifiers touches) { return touches & Qt::ShiftModifier ? " maj" : ""; }
    void Note(const std::string& evenement, int x, int y)
    {
        // The coordinates are the ones the signal passes, in image pixels, joined as "x,y".
        Evenements.push_back(evenement + " " + std::to_string(x) + "," + std::to_string(y));
    }

    // sendEvent delivers the event synchronously, so its signals are logged before Envoie returns.
    // The global point is mapped from the local one, which keeps the two consistent for the view.
    void Envoie(QEvent::Type type, Qt::MouseButton bouton, Qt::MouseButtons boutons, QPoint position,
                Qt::KeyboardModifiers touches = Qt::NoModifier)
    {
        QMouseEvent evenement(type, QPointF(position), Vue.mapToGlobal(QPointF(position)), bouton, boutons, touches);
        QApplication::sendEvent(&Vue, &evenement);
    }

    // The widget is expected to take exactly this image size.
    TImageVue Vue{60, 40};
    std::vector<std::string> Evenements;
};

TEST_F(ImageVue, MontreSonImageEtRienDAutre)
{
    TCanevasImage& canevas = Vue.Canevas();
    canevas.Pinceau().Couleur = clBtnFace;
    canevas.FillRect(0, 0, 60, 40);
    canevas.Pinceau().Couleur = clWhite;
    canevas.Rectangle(0, 0, 60, 30);
    canevas.Pixels(30, 15, clRed);
    EXPECT_EQ(Vue.size(), QSize(60, 40));
    // The grab is converted to RGB32 before the comparison, so only the pixels' colours are
    // compared, not the grab's format.
    EXPECT_TRUE(Vue.grab().toImage().convertToFormat(QImage::Format_RGB32) == canevas.Image());

    // The red pixel at 30,15 must survive the resize to 80 by 50, and the widget must follow the
    // new size.
    Vue.Redimensionne(80, 50);
    EXPECT_EQ(Vue.size(), QSize(80, 50));
    EXPECT_TRUE(Vue.grab().toImage().convertToFormat(QImage::Format_RGB32) == canevas.Image());
    EXPECT_EQ(canevas.Pixels(30, 15), clRed);
}

TEST_F(ImageVue, NePrendJamaisLeFocus)
{
    EXPECT_EQ(Vue.focusPolicy(), Qt::NoFocus);
}

TEST_F(ImageVue, RapporteLaSourisEnPixelsDeLImage)
{
    // The drag ends inside the image, so its click is logged before the release's own line.
    Envoie(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {3, 4});
    Envoie(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {5, 7}, Qt::ShiftModifier);
    Envoie(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {6, 8});
    Envoie(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {6, 8});
    // A double click: the second press comes after the double click, and its release is no click.
    Envoie(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {20, 30});
    Envoie(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {20, 30});
    // The double-click event is reported first as a double click, then as a press flagged double.
    Envoie(QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, {20, 30});
    Envoie(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {20, 30});
    // The right button and a release outside the image make no click.
    Envoie(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {1, 2});
    Envoie(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {1, 2});
    Envoie(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {10, 10});
    // Released at x 70, beyond the 60-pixel width, so no click follows.
    Envoie(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {70, 10});

    const std::vector<std::string> attendus = {
        "deplacee 3,4",
        "enfoncee gauche maj 5,7",
        "deplacee gauche 6,8",
        "clic 6,8",
        "relachee gauche 6,8",
        "enfoncee gauche 20,30",
        "clic 20,30",
        "relachee gauche 20,30",
        "double clic 20,30",
        "enfoncee double gauche 20,30",
        "relachee gauche 20,30",
        "enfoncee droit 1,2",
        "relachee droit 1,2",
        "enfoncee gauche 10,10",
        "relachee gauche 70,10",
    };
    // The whole vector is compared, so an extra, missing or reordered report fails the test.
    EXPECT_EQ(Evenements, attendus);
}

// A press whose work moves the image under a pointer that stays (a table row removed above it): the release is
// reported at the spot pressed, and makes a click there.
TEST_F(ImageVue, UnAppuiQuiDeplaceLImageLaisseSonClicAuPointAppuye)
{
    // This slot is connected after the fixture's logging slot and runs on each press, moving the
    // widget 16 pixels up.
    QObject::connect(&Vue, &TImageVue::SourisEnfoncee, [this] { Vue.move(Vue.pos() - QPoint(0, 16)); });
    // The pointer stays fixed on screen, and each event's local point is mapped again from it. The
    // release thus arrives at a shifted local point, while the expected log keeps 5,30 for all
    // three lines.
    const QPointF ecran = Vue.mapToGlobal(QPointF(5, 30));
    for (const auto& [type, boutons] :
         {std::pair{QEvent::MouseButtonPress, Qt::LeftButton}, std::pair{QEvent::MouseButtonRelease, Qt::NoButton}})
    {
        const QPointF ici = Vue.mapFromGlobal(ecran);
        QMouseEvent evenement(type, ici, ecran, Qt::LeftButton, boutons, Qt::NoModifier);
        QApplication::sendEvent(&Vue, &evenement);
    }
    EXPECT_EQ(Evenements, (std::vector<std::string>{"enfoncee gauche 5,30", "clic 5,30", "relachee gauche 5,30"}));
}
} // namespace
