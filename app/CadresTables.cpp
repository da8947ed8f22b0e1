// The thickness and diameter frames of the surface tables.
#include "app/CadresTables.h"

#include "app/Rafraichissement.h"
#include "dialogs/Position.h"
#include "editing/CadresTables.h"
#include "editing/EtatEdition.h"
#include "editing/Ports.h"
#include "editing/SourisTableaux.h"
#include "optics/Modele.h"
#include "platform/Aide.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Makes a child push button at a fixed pixel rectangle with an 11-pixel font. The caption is read
// as UTF-8, so accented captions such as "Diamètre" show as written, and an '&' in it marks the
// button's keyboard mnemonic.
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

// Gives the frame a raised panel look and a bold 11-pixel title at its top left. The title's width
// stops 30 pixels short of the frame's right edge, which leaves room for the close button: for 204
// pixels the label is 174 wide.
void Titre(QFrame* cadre, const char* texte, int largeur)
{
    cadre->setFrameShape(QFrame::Panel);
    cadre->setFrameShadow(QFrame::Raised);
    cadre->setAutoFillBackground(true);
    auto* titre = new QLabel(QString::fromUtf8(texte), cadre);
    QFont gras = titre->font();
    gras.setPixelSize(11);
    gras.setBold(true);
    titre->setFont(gras);
    titre->setGeometry(3, 3, largeur - 30, 16);
}

// Skips a disabled or hidden button, so in that case the focus stays where it was.
void Focalise(QPushButton* bouton)
{
    if (bouton->isEnabled() && bouton->isVisible())
        bouton->setFocus();
}

} // namespace

// Built once and hidden; what it shows comes only from Applique. The three action buttons are
// stacked 24 pixels apart from y 62, and OK and help sit 26 pixels above the bottom (161 - 26 =
// 135).
TCadreEpaisseur::TCadreEpaisseur(QWidget* fiche) : QFrame(fiche)
{
    constexpr int largeur = 204;
    constexpr int hauteur = 161;
    resize(largeur, hauteur);
    Titre(this, "Epaisseur de la lentille", largeur);
    BtnCloseEpaisseur = Bouton(this, "X", QRect(largeur - 21, 2, 18, 18));
    LabelBord = new QLabel(this);
    LabelBord->setGeometry(8, 24, largeur - 16, 16);
    LabelTotale = new QLabel(this);
    LabelTotale->setGeometry(8, 42, largeur - 16, 16);
    BtnEpMini = Bouton(this, "Epaisseur &minimale", QRect(3, 62, largeur - 6, 22));
    BtnInfini = Bouton(this, "&Infini", QRect(3, 86, largeur - 6, 22));
    BtnPosition = Bouton(this, "Po&sition du dispositif", QRect(3, 110, largeur - 6, 22));
    BtnOKEpaisseur = Bouton(this, "&OK", QRect(3, hauteur - 26, 80, 22));
    BtnAideEpaisseur = Bouton(this, "?", QRect(largeur - 40, hauteur - 26, 36, 22));
    // These lambdas capture nothing and call free routines, so a click alone does not change what
    // the frame shows; that happens only when Applique runs.
    connect(BtnAideEpaisseur, &QPushButton::clicked, this, [] { DemandeAide(TDemandeAide::Sommaire); });
    connect(BtnEpMini, &QPushButton::clicked, this, [] { CadreEpaisseurBtnEpMiniClick(); });
    connect(BtnInfini, &QPushButton::clicked, this, [] { CadreEpaisseurBtnInfiniClick(); });
    connect(BtnPosition, &QPushButton::clicked, this, [] { CadreEpaisseurBtnPositionClick(); });
    // OK and X share one handler. The close routine runs first so that Applique then reads the
    // state it left, and the page is redrawn last.
    for (QPushButton* ferme : {BtnOKEpaisseur, BtnCloseEpaisseur})
        connect(ferme, &QPushButton::clicked, this, [this] {
            FermeCadreEpaisseur();
            Applique();
            RedessinePage();
        });
    hide();
}

// Mirrors EtatSaisie onto the frame. When CadreEpaisseur is false the frame is hidden and marked
// closed. Otherwise it is moved, filled from the model, shown and raised above its siblings.
void TCadreEpaisseur::Applique()
{
    if (!EtatSaisie.CadreEpaisseur)
    {
        Ouvert_ = false;
        hide();
        return;
    }
    const TCadreEpaisseurModele& m = EtatSaisie.CadreEpaisseurModele;
    move(m.Gauche, m.Haut);
    // The Infini and Position buttons share one visibility flag.
    BtnInfini->setVisible(m.InfiniVisible);
    BtnPosition->setVisible(m.InfiniVisible);
    BtnInfini->setEnabled(m.InfiniActif);
    BtnEpMini->setEnabled(m.EpaisseurMinimaleActive);
    LabelBord->setText(QString::fromStdString(m.LabelBord));
    LabelTotale->setText(QString::fromStdString(m.LabelTotale));
    LabelBord->setVisible(m.LabelsVisibles);
    LabelTotale->setVisible(m.LabelsVisibles);
    show();
    raise();
    // Focus is set only when the frame goes from closed to open, so a later call while it is open
    // leaves the focus on whatever button the user moved to.
    if (Ouvert_)
        return;
    Ouvert_ = true;
    // Every focus value has a case. The values that name a diameter-frame button fall back to OK
    // here.
    switch (m.Focus)
    {
    case TFocusCadre::Infini: return Focalise(BtnInfini);
    case TFocusCadre::EpaisseurMinimale: return Focalise(BtnEpMini);
    case TFocusCadre::Ok:
    case TFocusCadre::DiametreMaximal:
    case TFocusCadre::DiametrePrecedent:
    case TFocusCadre::DiametreOptimum: return Focalise(BtnOKEpaisseur);
    }
}

// Escape closes the frame in the same order as OK; any other key goes to QFrame's own handling.
void TCadreEpaisseur::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() != Qt::Key_Escape)
        return QFrame::keyPressEvent(evenement);
    FermeCadreEpaisseur();
    Applique();
    RedessinePage();
}

// Same layout as the thickness frame but 145 pixels tall, with three buttons 26 pixels apart from
// y 26 and no help button.
TCadreDiametre::TCadreDiametre(QWidget* fiche) : QFrame(fiche)
{
    constexpr int largeur = 204;
    constexpr int hauteur = 145;
    resize(largeur, hauteur);
    Titre(this, "Diamètre de la lentille", largeur);
    BtnCloseDiametre = Bouton(this, "X", QRect(largeur - 21, 2, 18, 18));
    BtnDiaMax = Bouton(this, "Diamètre &maximal", QRect(3, 26, largeur - 6, 22));
    BtnDiaprec = Bouton(this, "&Diamètre précédent", QRect(3, 52, largeur - 6, 22));
    BtnDiaOpt = Bouton(this, "Diamètre o&ptimum", QRect(3, 78, largeur - 6, 22));
    BtnOKDiametre = Bouton(this, "&OK", QRect(3, hauteur - 26, 80, 22));
    connect(BtnDiaMax, &QPushButton::clicked, this, [] { CadreDiametreBtnDiaMaxClick(); });
    connect(BtnDiaprec, &QPushButton::clicked, this, [] { CadreDiametreBtnDiaprecClick(); });
    connect(BtnDiaOpt, &QPushButton::clicked, this, [] { CadreDiametreBtnDiaOptClick(); });
    for (QPushButton* ferme : {BtnOKDiametre, BtnCloseDiametre})
        connect(ferme, &QPushButton::clicked, this, [this] {
            FermeCadreDiametre();
            Applique();
            RedessinePage();
        });
    hide();
}

void TCadreDiametre::Applique()
{
    if (!EtatSaisie.CadreDiametre)
    {
        Ouvert_ = false;
        hide();
        return;
    }
    const TCadreDiametreModele& m = EtatSaisie.CadreDiametreModele;
    move(m.Gauche, m.Haut);
    BtnDiaMax->setEnabled(m.MaximalActif);
    BtnDiaprec->setEnabled(m.PrecedentActif);
    BtnDiaOpt->setVisible(m.OptimumVisible);
    // The optimum needs the traced beam of the device's section.
    BtnDiaOpt->setEnabled(Reglages.RayonsLumineuxTraces);
    show();
    raise();
    if (Ouvert_)
        return;
    Ouvert_ = true;
    // The thickness-frame values fall back to OK here.
    switch (m.Focus)
    {
    case TFocusCadre::DiametreMaximal: return Focalise(BtnDiaMax);
    case TFocusCadre::DiametrePrecedent: return Focalise(BtnDiaprec);
    case TFocusCadre::DiametreOptimum: return Focalise(BtnDiaOpt);
    case TFocusCadre::Infini:
    case TFocusCadre::EpaisseurMinimale:
    case TFocusCadre::Ok: return Focalise(BtnOKDiametre);
    }
}

void TCadreDiametre::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() != Qt::Key_Escape)
        return QFrame::keyPressEvent(evenement);
    FermeCadreDiametre();
    Applique();
    RedessinePage();
}

// The group table has its own open routine and every other table the surface one; the page is
// redrawn in both cases.
void MontreCadreEpaisseur(TTableEditee table)
{
    table == TTableEditee::Groupe ? OuvreCadreEpaisseurGroupe() : OuvreCadreEpaisseur();
    RedessinePage();
}

void MontreCadreDiametre(TTableEditee table)
{
    table == TTableEditee::Groupe ? OuvreCadreDiametreGroupe() : OuvreCadreDiametre();
    RedessinePage();
}
