// The lens-device drawing window.
#include "dialogs/Dispositif.h"

#include "dialogs/BarreTitre.h"
#include "dialogs/Boites.h"
#include "dialogs/CaseRVB.h"
#include "editing/Ports.h"
#include "platform/Aide.h"
#include "platform/Format.h"
#include "platform/ImageVue.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace {

// Key codes in the form the key handler takes: eventFilter turns Qt's Return, Enter and Escape
// into these before calling SaisieIndiceLimiteKeyPress.
constexpr int ToucheEntree = 13;
constexpr int ToucheEchap = 27;
// The picture's place in the window, and the top of the component row in the picture.
constexpr int FondX = 26;
constexpr int FondY = 34;
constexpr int RangeeComposantes = 55;
// The arrow button's size: DessineBoutonGauche draws exactly this rectangle and places the arrow
// from its middle, 126 by 15.
constexpr int LargeurBouton = 252;
constexpr int HauteurBouton = 30;

// Every label made here wraps; the component labels built in the constructor turn wrapping off so
// they stay on one line.
QLabel* Texte(const char* texte, QWidget* parent, int x, int y, int largeur, int hauteur)
{
    auto* libelle = new QLabel(QString::fromUtf8(texte), parent);
    libelle->setGeometry(x, y, largeur, hauteur);
    libelle->setWordWrap(true);
    return libelle;
}

// Takes the font by value, so the caller's font is left as it is and a changed copy is returned.
QFont Police(QFont police, int pixels, bool gras)
{
    police.setPixelSize(pixels);
    police.setBold(gras);
    return police;
}

} // namespace

TDispositifForm::TDispositifForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Quivane - Configuration du schéma du dispositif"));
    setFont(Police(font(), 11, false));
    // Every control below is placed by absolute coordinates inside this block, not by a layout.
    QWidget* bloc = BlocCentre(this, 390, 336, LargeurPourLegende(windowTitle()));

    auto* titre = Texte("Teinte des lentilles dans l'ordre d'incidence", bloc, 10, 4, 370, 18);
    titre->setFont(Police(font(), 13, false));
    auto* cadre = new QFrame(bloc);
    cadre->setFrameShape(QFrame::Box);
    cadre->setGeometry(10, 24, 370, 196);
    Fond = new TImageVue(LargeurFondTeintes, HauteurFondTeintes, bloc);
    Fond->move(FondX, FondY);
    Texte("Choisissez une couleur et ajustez sa teinte en modifiant ses composantes", bloc, FondX, 170, 335, 40);

    // Component labels and values share one row, one pixel below the top of the CaseRVB; the
    // window filters their events so that a click on any of them picks its component in
    // eventFilter.
    const auto libelle = [this, bloc](const char* texte, int x, int largeur) {
        QLabel* l = Texte(texte, bloc, FondX + x, FondY + RangeeComposantes + 1, largeur, 15);
        l->setWordWrap(false);
        l->installEventFilter(this);
        return l;
    };
    LabelRouge = libelle("Rouge :", 20, 42);
    IntRouge = libelle("", 62, 24);
    LabelVert = libelle("Vert :", 142, 31);
    IntVert = libelle("", 173, 24);
    LabelBleu = libelle("Bleu :", 254, 31);
    IntBleu = libelle("", 285, 24);
    CaseRVB = new TCaseRVB(bloc);
    BtnGauche = new TImageVue(LargeurBouton, HauteurBouton, bloc);
    // Centred horizontally over the picture, 86 pixels below its top.
    BtnGauche->move(FondX + (LargeurFondTeintes - LargeurBouton) / 2, FondY + 86);
    BtnGauche->installEventFilter(this);

    auto* limite = Texte("Indice de réfraction limite =", bloc, 10, 230, 190, 18);
    limite->setFont(Police(font(), 13, false));
    SaisieIndiceLimite = new QLineEdit(bloc);
    SaisieIndiceLimite->setGeometry(205, 228, 48, 21);
    SaisieIndiceLimite->setMaxLength(4);
    SaisieIndiceLimite->installEventFilter(this);
    Texte("Quivane dessine la coupe des lentilles dont l'indice de réfraction est supérieur à cette valeur. "
          "(Valeur conseillée = 1.1)",
          bloc, 10, 254, 370, 36);
    ButtonAnnuler = new QPushButton(QStringLiteral("Annuler"), bloc);
    ButtonAide = new QPushButton(QStringLiteral("&Aide"), bloc);
    ButtonOk = new QPushButton(QStringLiteral("OK"), bloc);
    ButtonAnnuler->setGeometry(120, 300, 80, 26);
    ButtonAide->setGeometry(210, 300, 80, 26);
    ButtonOk->setGeometry(300, 300, 80, 26);
    ButtonOk->setDefault(true);
    // Tab goes from the limit box to OK, then help, then cancel.
    setTabOrder(SaisieIndiceLimite, ButtonOk);
    setTabOrder(ButtonOk, ButtonAide);
    setTabOrder(ButtonAide, ButtonAnnuler);

    // The picture reacts on release and hands the click's coordinates to the tint logic.
    connect(Fond, &TImageVue::SourisRelachee, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { FondMouseUp(x, y); });
    connect(CaseRVB, &TCaseRVB::Pas, this, &TDispositifForm::CaseRVBPas);
    // The tint moves on press, not on release; the release only redraws the button's face.
    connect(BtnGauche, &TImageVue::SourisEnfoncee, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, bool, int, int) { BtnGaucheMouseDown(); });
    connect(BtnGauche, &TImageVue::SourisRelachee, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { BtnGaucheMouseUp(); });
    connect(ButtonOk, &QPushButton::clicked, this, &TDispositifForm::ButtonOkClick);
    connect(ButtonAide, &QPushButton::clicked, this, &TDispositifForm::ButtonAideClick);
    connect(ButtonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    // Shows the initial tints at construction; ConfigdispoExecute calls Prepare again before each
    // opening, so an edit that was cancelled never carries over.
    Prepare(TeintesInitiales());
}

void TDispositifForm::Prepare(const TTeintesDialogue& teintes)
{
    Teintes = teintes;
    // The box shows the stored limit as text; Esc later refills it from the same value, formatted
    // "0.00".
    SaisieIndiceLimite->setText(QString::fromStdString(TexteIndiceLimite(Teintes.IndiceLimiteSaisi)));
    DessineBoutonGauche(TEtatBouton::Normal);
    DessineTeintes();
}

void TDispositifForm::DessineTeintes()
{
    ::DessineTeintes(Fond->Canevas(), Teintes);
    Fond->update();
    // A negative TeinteSelectionnee means no tint is chosen: the component panel and the arrow
    // button are then hidden.
    const bool choisie = Teintes.TeinteSelectionnee >= 0;
    const std::array<QLabel*, 3> valeurs = {IntRouge, IntVert, IntBleu};
    // k runs 1 to 3, the component numbers for red, green and blue; the array of labels is indexed
    // from 0, hence k - 1.
    for (int k = 1; k <= 3; ++k)
        valeurs[static_cast<std::size_t>(k - 1)]->setText(QString::number(ValeurComposante(Teintes, k)));
    for (QWidget* controle : std::initializer_list<QWidget*>{LabelRouge, LabelVert, LabelBleu, IntRouge, IntVert,
                                                             IntBleu, CaseRVB, BtnGauche})
        controle->setVisible(choisie);
    // The step box follows the chosen component along the row and shows that component's value.
    CaseRVB->move(FondX + PositionCaseRVB(Teintes.ComposanteTeinte), FondY + RangeeComposantes);
    CaseRVB->Montre(ValeurComposante(Teintes, Teintes.ComposanteTeinte));
}

// The arrow button's picture: a left arrow on a raised face, lit under the mouse, sunken while pressed.
void TDispositifForm::DessineBoutonGauche(TEtatBouton etat)
{
    ICanevas& c = BtnGauche->Canevas();
    const bool enfonce = etat == TEtatBouton::Enfonce;
    // Gray outline; the face is white under the mouse and button-face colour otherwise.
    c.Stylo() = {clGray, 1, TStyleStylo::Plein};
    c.Pinceau() = {etat == TEtatBouton::Survole ? clWhite : clBtnFace, TStylePinceau::Plein};
    c.Rectangle(0, 0, LargeurBouton, HauteurBouton);
    // The top and left edges are light when raised and gray when pressed, which gives the bevel.
    c.Stylo().Couleur = enfonce ? clGray : clWhite;
    c.MoveTo(1, HauteurBouton - 2);
    c.LineTo(1, 1);
    c.LineTo(LargeurBouton - 1, 1);
    // When pressed, the arrow shifts one pixel right and down: with the 252 by 30 button, centre
    // 126 and middle 15 become 127 and 16.
    const int decalage = enfonce ? 1 : 0;
    const int milieu = HauteurBouton / 2 + decalage;
    const int centre = LargeurBouton / 2 + decalage;
    c.Stylo().Couleur = clNavy;
    c.Pinceau() = {clNavy, TStylePinceau::Plein};
    // The tip is 30 pixels left of centre and the base 16 pixels to its right, 18 pixels high; the
    // shaft runs from the base to 30 pixels right of centre, between middle - 3 and middle + 4.
    const std::array<TPointCanevas, 3> pointe = {
        {{centre - 30, milieu}, {centre - 14, milieu - 9}, {centre - 14, milieu + 9}}};
    c.Polygon(pointe);
    c.FillRect(centre - 14, milieu - 3, centre + 30, milieu + 4);
    BtnGauche->update();
}

void TDispositifForm::FondMouseUp(int x, int y)
{
    ::FondMouseUp(Teintes, x, y);
    DessineTeintes();
}

void TDispositifForm::ComposanteClick(int composante)
{
    // 1 red, 2 green, 3 blue, as eventFilter derives them from the clicked label.
    Teintes.ComposanteTeinte = composante;
    DessineTeintes();
}

void TDispositifForm::CaseRVBPas(bool haut)
{
    // The direction comes from the CaseRVB's Pas signal; PasTeinte changes only the working copy,
    // which OK later applies.
    PasTeinte(Teintes, haut);
    DessineTeintes();
}

void TDispositifForm::BtnGaucheMouseDown()
{
    // The pressed face is drawn first, then the tint is moved and everything is repainted.
    DessineBoutonGauche(TEtatBouton::Enfonce);
    DeplaceTeinteAGauche(Teintes);
    DessineTeintes();
}

void TDispositifForm::BtnGaucheMouseUp()
{
    // On release the face goes back to hovered if the mouse is still over the button, or else to
    // normal, matching what the Enter and Leave events draw.
    DessineBoutonGauche(BtnGauche->underMouse() ? TEtatBouton::Survole : TEtatBouton::Normal);
}

void TDispositifForm::ValideIndiceLimite()
{
    // A call that arrives while one is running returns at once, so validations cannot nest, for
    // instance through the box's exit event.
    if (EnValidation_)
        return;
    EnValidation_ = true;
    // The free function checks the box's text against the working copy, and MontreValidation shows
    // the outcome on the box.
    MontreValidation(SaisieIndiceLimite, ::ValideIndiceLimite(Teintes, SaisieIndiceLimite->text().toStdString()));
    EnValidation_ = false;
}

void TDispositifForm::SaisieIndiceLimiteExit()
{
    ValideIndiceLimite();
}

void TDispositifForm::SaisieIndiceLimiteKeyPress(int touche)
{
    // Esc puts back the last accepted limit and leaves the working copy as it is.
    if (touche == ToucheEchap)
        SaisieIndiceLimite->setText(QString::fromStdString(FormateNombre(Teintes.IndiceLimiteSaisi, "0.00")));
    else if (touche == ToucheEntree)
    {
        // Enter validates, then moves the focus to OK so that a second Enter confirms the window.
        ValideIndiceLimite();
        ButtonOk->setFocus();
    }
}

// A limit typed and not yet validated counts: OK takes the box's text first.
void TDispositifForm::ButtonOkClick()
{
    ValideIndiceLimite();
    // The tints are applied after the limit is taken; accept then closes the window with a
    // positive result.
    ValideTeintes(Teintes);
    accept();
}

void TDispositifForm::ButtonAideClick()
{
    DemandeAide(TDemandeAide::Sommaire);
}

bool TDispositifForm::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    // Return, Enter and Esc in the limit box are consumed so the dialog neither presses OK nor
    // closes; any other way of leaving the box validates it.
    if (objet == SaisieIndiceLimite)
    {
        if (type == QEvent::KeyPress)
        {
            const int touche = static_cast<QKeyEvent*>(evenement)->key();
            if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Escape)
            {
                SaisieIndiceLimiteKeyPress(touche == Qt::Key_Escape ? ToucheEchap : ToucheEntree);
                return true;
            }
        }
        else if (QuitteLaBoite(evenement))
            SaisieIndiceLimiteExit();
    }
    else if (objet == BtnGauche && (type == QEvent::Enter || type == QEvent::Leave))
        DessineBoutonGauche(type == QEvent::Enter ? TEtatBouton::Survole : TEtatBouton::Normal);
    else if (type == QEvent::MouseButtonRelease)
    {
        // Labels and values in red, green, blue order: k % 3 + 1 gives 1 for LabelRouge (k = 0)
        // and for IntRouge (k = 3), and the same for green and blue.
        const std::array<QObject*, 6> composantes = {LabelRouge, LabelVert, LabelBleu, IntRouge, IntVert, IntBleu};
        for (std::size_t k = 0; k < composantes.size(); ++k)
            if (objet == composantes[k])
                ComposanteClick(static_cast<int>(k % 3) + 1);
    }
    // Handled events still reach the base filter, except the keys consumed above.
    return QDialog::eventFilter(objet, evenement);
}

void TDispositifForm::keyPressEvent(QKeyEvent* evenement)
{
    // F1 anywhere in the window opens the help, as the help button does.
    if (evenement->key() == Qt::Key_F1)
    {
        ButtonAideClick();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

void ConfigdispoExecute()
{
    // The editing frames are closed before the window opens.
    PortsEdition.FermeCadresEtRafraichit();
    DispositifForm->Prepare(TeintesInitiales());
    // The palette and the limit as they were before the window, handed to TermineConfigDispositif
    // whichever way the window is closed.
    const TPaletteTeintes teintes = Reglages.TeinteVerre;
    const float limite = Reglages.IndiceLimite;
    DispositifForm->exec();
    TermineConfigDispositif(teintes, limite);
}
