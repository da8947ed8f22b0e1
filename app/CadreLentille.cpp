// The lens shape frame and the mirror frame of the surface tables.
#include "app/CadreLentille.h"

#include "app/Rafraichissement.h"
#include "editing/CadreLentille.h"
#include "editing/EtatEdition.h"
#include "editing/SourisTableaux.h"
#include "platform/Aide.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// The value cell and the arrow column together make each box 78 pixels wide.
constexpr int LargeurCase = 64;
constexpr int LargeurFleches = 14;

// This is the lens frame set by its constructor. The boxes and Rafraichit reach it through this
// pointer, and both skip it while it is null.
TCadreLentille* Cadre = nullptr;

QPushButton* Bouton(QWidget* parent, const char* legende, QRect place)
{
    auto* bouton = new QPushButton(QString::fromUtf8(legende), parent);
    bouton->setGeometry(place);
    // Enter presses the button that has the focus, as in a dialog.
    bouton->setAutoDefault(true);
    QFont police = bouton->font();
    police.setPixelSize(11);
    bouton->setFont(police);
    return bouton;
}

QLabel* Texte(QWidget* parent, const char* texte, QRect place)
{
    auto* label = new QLabel(QString::fromUtf8(texte), parent);
    QFont police = label->font();
    police.setPixelSize(11);
    label->setFont(police);
    label->setGeometry(place);
    return label;
}

// The title leaves 30 pixels free on the right for the X button.
void Titre(QFrame* cadre, const char* texte)
{
    cadre->setFrameShape(QFrame::Panel);
    cadre->setFrameShadow(QFrame::Raised);
    cadre->setAutoFillBackground(true);
    QLabel* titre = Texte(cadre, texte, QRect(3, 3, cadre->width() - 30, 16));
    QFont gras = titre->font();
    gras.setBold(true);
    titre->setFont(gras);
}

void Rafraichit()
{
    // The lens frame is brought up to date from EtatSaisie before the page redraws.
    if (Cadre != nullptr)
        Cadre->Applique();
    RedessinePage();
}

} // namespace

// Cambrure_ tells the box which of the two values it holds. Repere is a child of the parent rather
// than of the box, so Applique can place it below the box in the frame's coordinates.
TBoiteForme::TBoiteForme(QWidget* parent, bool cambrure) : QWidget(parent), Cambrure_(cambrure)
{
    resize(LargeurCase + LargeurFleches, 17);
    Case = new QLineEdit(this);
    Case->setGeometry(0, 0, LargeurCase, 17);
    QFont police = Case->font();
    police.setPixelSize(11);
    Case->setFont(police);
    Case->setFrame(false);
    // The value ends at the box's right end, where the step markers and the digit clicks expect its last decimal.
    Case->setAlignment(Qt::AlignRight);
    Repere = new QFrame(parent);
    Repere->setFrameShape(QFrame::HLine);
    Repere->setLineWidth(2);
}

// Only the arrow column is painted here; the QLineEdit child covers the value cell. The arrow held
// down is drawn in the dark colour until the release.
void TBoiteForme::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int x = LargeurCase;
    p.fillRect(x, 0, LargeurFleches, height(), palette().button());
    p.setPen(palette().dark().color());
    p.drawRect(x, 0, LargeurFleches - 1, height() - 1);
    p.drawLine(x, height() / 2, x + LargeurFleches, height() / 2);
    p.setBrush(Appui_ == 1 ? palette().dark() : palette().text());
    const int m = x + LargeurFleches / 2;
    const QPoint haut[] = {{m - 3, 6}, {m + 3, 6}, {m, 2}};
    p.drawPolygon(haut, 3);
    p.setBrush(Appui_ == -1 ? palette().dark() : palette().text());
    const QPoint bas[] = {{m - 3, 11}, {m + 3, 11}, {m, 15}};
    p.drawPolygon(bas, 3);
}

void TBoiteForme::mousePressEvent(QMouseEvent* evenement)
{
    const QPoint point = evenement->position().toPoint();
    if (point.x() < LargeurCase)
        return;
    // On the 17-pixel box, a press at y 8 or above steps up and a lower press steps down.
    const bool monte = point.y() <= 8;
    Appui_ = monte ? 1 : -1;
    update();
    if (Cadre == nullptr)
        return;
    const QString autre = Cambrure_ ? Cadre->BoxPhi->Case->text() : Cadre->BoxGamma->Case->text();
    // The step gets both texts: this box's text and, through Cambrure_, the other box's text.
    // MontreTextes afterwards rewrites both boxes from the model, even while the frame is open.
    CadreLentilleSpin(Cambrure_, monte, Case->text().toStdString(), autre.toStdString());
    Rafraichit();
    Cadre->MontreTextes();
}

void TBoiteForme::mouseReleaseEvent(QMouseEvent*)
{
    // The release clears the held arrow, and the repaint draws it in the text colour again.
    Appui_ = 0;
    update();
}

TCadreLentille::TCadreLentille(QWidget* fiche) : QFrame(fiche)
{
    Cadre = this;
    resize(174, 161);
    Titre(this, "Forme de la lentille");
    BtnCloseRdc = Bouton(this, "X", QRect(width() - 21, 2, 18, 18));
    LabelPhi = Texte(this, "F =", QRect(6, 28, 22, 16));
    BoxPhi = new TBoiteForme(this, false);
    BoxPhi->move(28, 27);
    UnitePhi = Texte(this, "dioptries", QRect(112, 28, 60, 16));
    LabelGamma = Texte(this, "g =", QRect(6, 56, 22, 16));
    BoxGamma = new TBoiteForme(this, true);
    BoxGamma->move(28, 55);
    UniteGamma = Texte(this, "m<sup>-1</sup>", QRect(112, 54, 40, 18));
    BtnDioptrePlan = Bouton(this, "Dioptre &Plan", QRect(3, 82, 168, 22));
    BtnDiaphragme = Bouton(this, "Diaphragme", QRect(3, 106, 168, 22));
    BtnOKRdc = Bouton(this, "&OK", QRect(3, 135, 80, 22));
    BtnAideRdc = Bouton(this, "?", QRect(width() - 40, 135, 36, 22));
    connect(BtnAideRdc, &QPushButton::clicked, this, [] { DemandeAide(TDemandeAide::Sommaire); });
    // LargeurChiffre is the average width of one of the 9 characters of the sample, at least 1. If
    // the sample measured 54 pixels it would be 6; the model uses it to find the digit under a
    // click.
    const QFontMetrics mesure(BoxPhi->Case->font());
    EtatSaisie.CadreLentilleModele.LargeurChiffre =
        std::max(1, mesure.horizontalAdvance(QStringLiteral("-123.1234")) / 9);
    // The filter sees the presses and keys of both value cells and of three buttons. eventFilter
    // then handles digit clicks, Enter and Escape before the widgets do.
    for (QLineEdit* boite : {BoxPhi->Case, BoxGamma->Case})
        boite->installEventFilter(this);
    for (QPushButton* bouton : {BtnDioptrePlan, BtnDiaphragme, BtnOKRdc})
        bouton->installEventFilter(this);
    connect(BtnDioptrePlan, &QPushButton::clicked, this, [] {
        CadreLentilleBtnDioptrePlanClick();
        Rafraichit();
    });
    connect(BtnDiaphragme, &QPushButton::clicked, this, [] {
        CadreLentilleBtnDiaphragmeClick();
        Rafraichit();
    });
    connect(BtnOKRdc, &QPushButton::clicked, this, [this] {
        // OK hands over both texts as typed, including a value not yet confirmed with Enter.
        CadreLentilleBtnOKRdcClick(BoxPhi->Case->text().toStdString(), BoxGamma->Case->text().toStdString());
        Rafraichit();
    });
    connect(BtnCloseRdc, &QPushButton::clicked, this, [] {
        FermeCadreLentille();
        Rafraichit();
    });
    hide();
}

void TCadreLentille::MontreTextes()
{
    BoxPhi->Case->setText(QString::fromStdString(EtatSaisie.CadreLentilleModele.TextePhi));
    BoxGamma->Case->setText(QString::fromStdString(EtatSaisie.CadreLentilleModele.TexteGamma));
}

void TCadreLentille::Applique()
{
    // Ouvert_ records whether the frame has been shown since it was last closed.
    if (!EtatSaisie.CadreLentille)
    {
        Ouvert_ = false;
        hide();
        return;
    }
    const TCadreLentilleModele& m = EtatSaisie.CadreLentilleModele;
    move(m.Gauche, m.Haut);
    // CasesVisibles shows or hides both boxes together with their markers, labels and units.
    for (QWidget* w : std::initializer_list<QWidget*>{BoxPhi, BoxGamma, BoxPhi->Repere, BoxGamma->Repere, LabelPhi,
                                                      LabelGamma, UnitePhi, UniteGamma})
        w->setVisible(m.CasesVisibles);
    // On the first show both texts are written. While the frame is open, a box is only rewritten
    // when the model's text changes, so a refresh does not erase what is being typed.
    if (!Ouvert_ || m.TextePhi != TextePhi_)
        BoxPhi->Case->setText(QString::fromStdString(m.TextePhi));
    if (!Ouvert_ || m.TexteGamma != TexteGamma_)
        BoxGamma->Case->setText(QString::fromStdString(m.TexteGamma));
    TextePhi_ = m.TextePhi;
    TexteGamma_ = m.TexteGamma;
    // Each marker sits 18 pixels below its box's top, just under the 17-pixel box, at the model's
    // offset minus 37. It is 6 pixels wide and 3 pixels high.
    BoxPhi->Repere->setGeometry(BoxPhi->x() + m.ReperePhi - 37, BoxPhi->y() + 18, 6, 3);
    BoxGamma->Repere->setGeometry(BoxGamma->x() + m.RepereGamma - 37, BoxGamma->y() + 18, 6, 3);
    show();
    raise();
    // Focus goes to the plane surface button only on the first show, not on every refresh.
    if (Ouvert_)
        return;
    Ouvert_ = true;
    BtnDioptrePlan->setFocus();
}

bool TCadreLentille::eventFilter(QObject* objet, QEvent* evenement)
{
    const bool cambrure = objet == BoxGamma->Case;
    const bool boite = objet == BoxPhi->Case || cambrure;
    if (boite && evenement->type() == QEvent::MouseButtonPress)
    {
        const auto* souris = static_cast<QMouseEvent*>(evenement);
        CadreLentilleChiffre(cambrure, souris->position().toPoint().x());
        Applique();
        // Returning false lets the line edit still receive the press and place its cursor after
        // the model has taken the digit.
        return false;
    }
    if (evenement->type() != QEvent::KeyPress)
        return QFrame::eventFilter(objet, evenement);
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    if (boite && (touche == Qt::Key_Return || touche == Qt::Key_Enter))
    {
        QLineEdit* celle = cambrure ? BoxGamma->Case : BoxPhi->Case;
        QLineEdit* autre = cambrure ? BoxPhi->Case : BoxGamma->Case;
        CadreLentilleEntree(cambrure, celle->text().toStdString(), autre->text().toStdString());
        Rafraichit();
        MontreTextes();
        (cambrure ? static_cast<QWidget*>(BtnOKRdc) : BoxGamma->Case)->setFocus();
        return true;
    }
    if (touche == Qt::Key_Escape)
    {
        // Escape in a box hands that box's value to CadreLentilleEchap and shows the model's texts
        // again; Escape on a filtered button closes the whole frame.
        if (boite)
        {
            CadreLentilleEchap(cambrure);
            MontreTextes();
            return true;
        }
        FermeCadreLentille();
        Rafraichit();
        return true;
    }
    return QFrame::eventFilter(objet, evenement);
}

void TCadreLentille::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() != Qt::Key_Escape)
        return QFrame::keyPressEvent(evenement);
    // An Escape that reaches the frame itself, rather than through the filter, also closes it and
    // refreshes.
    FermeCadreLentille();
    Rafraichit();
}

TCadreMiroirPlan::TCadreMiroirPlan(QWidget* fiche) : QFrame(fiche)
{
    resize(174, 53);
    Titre(this, "Forme du miroir");
    BtnCloseMp = Bouton(this, "X", QRect(width() - 21, 2, 18, 18));
    BtnMiroirPlan = Bouton(this, "Dioptre &Plan", QRect(3, 26, 120, 22));
    BtnAideMp = Bouton(this, "?", QRect(width() - 40, 26, 36, 22));
    connect(BtnAideMp, &QPushButton::clicked, this, [] { DemandeAide(TDemandeAide::Sommaire); });
    connect(BtnMiroirPlan, &QPushButton::clicked, this, [] {
        CadreMiroirPlanBtnMiroirPlanClick();
        Rafraichit();
    });
    connect(BtnCloseMp, &QPushButton::clicked, this, [] {
        FermeCadreMiroirPlan();
        Rafraichit();
    });
    hide();
}

// Ouvert_ gives the plane surface button the focus only on the frame's first show after a close.
void TCadreMiroirPlan::Applique()
{
    if (!EtatSaisie.CadreMiroirPlan)
    {
        Ouvert_ = false;
        hide();
        return;
    }
    move(EtatSaisie.CadreMiroirPlanModele.Gauche, EtatSaisie.CadreMiroirPlanModele.Haut);
    show();
    raise();
    if (Ouvert_)
        return;
    Ouvert_ = true;
    BtnMiroirPlan->setFocus();
}

void TCadreMiroirPlan::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() != Qt::Key_Escape)
        return QFrame::keyPressEvent(evenement);
    FermeCadreMiroirPlan();
    Rafraichit();
}

void MontreCadreLentille(TTableEditee table)
{
    // The group table opens the group variant of the lens frame, and any other table opens the
    // plain one. Either way the page is redrawn afterwards.
    table == TTableEditee::Groupe ? OuvreCadreLentilleGroupe() : OuvreCadreLentille();
    RedessinePage();
}

void MontreCadreMiroirPlan()
{
    OuvreCadreMiroirPlan();
    RedessinePage();
}
