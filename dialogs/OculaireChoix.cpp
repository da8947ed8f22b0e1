// The eyepiece dialog.
#include "dialogs/OculaireChoix.h"

#include "dialogs/BarreTitre.h"
#include "dialogs/FenetreDifferee.h"
#include "platform/Aide.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {

// The controls' block; the window is wider when its caption needs it, the block centred in it.
constexpr int Largeur = 280;
// The default size of the bottom buttons. The two placing buttons are stacked instead and span the
// block less an 18-pixel margin on each side, so they are 244 pixels wide.
constexpr int LargeurBouton = 75;
constexpr int HauteurBouton = 25;

// Both go with the main window that owns the dialog.
QPointer<QWidget> Parent;
// This stays null until the dialog is first shown. Because it is a QPointer, it reads null again
// once Qt deletes the window, for example together with its parent.
QPointer<TOculaireChoixForm> Fenetre;

}

TOculaireChoixForm::TOculaireChoixForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Quivane - Choix d'un oculaire"));
    // If the caption needs 320 pixels, the window is 320 wide and the 280-pixel block starts at x0
    // = 20. Any caption needing less keeps the window at 280 with x0 = 0.
    LargeurFenetre_ = std::max(Largeur, LargeurPourLegende(windowTitle()));
    const int x0 = (LargeurFenetre_ - Largeur) / 2;
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(11);
    setFont(police);

    LabelTitre = new QLabel(QStringLiteral("Choix d'un oculaire"), this);
    QFont titre(QStringLiteral("DejaVu Sans"));
    titre.setPixelSize(15);
    titre.setBold(true);
    LabelTitre->setFont(titre);
    LabelTitre->setGeometry(x0 + 18, 8, Largeur - 36, 22);

    LabelType = new QLabel(QStringLiteral("Type d'oculaire :"), this);
    LabelType->setGeometry(x0 + 18, 42, 100, 16);
    // Only the listed designs can be chosen: a typed name would build nothing.
    OculaireBox = new QComboBox(this);
    OculaireBox->setEditable(false);
    for (const char* nom : {"Kepler", "Huygens", "Dollond", "Ramsden", "Kellner", "Orthoscopique", "Plössl", "Nagler 1",
                            "Nagler 2", "Ethos", "Dilworth"})
        OculaireBox->addItem(QString::fromUtf8(nom));
    OculaireBox->setGeometry(x0 + 124, 38, 137, 22);

    LabelDistance = new QLabel(QStringLiteral("Distance focale ="), this);
    LabelDistance->setGeometry(x0 + 18, 72, 100, 16);
    SaisieFocale = new QLineEdit(this);
    // At most four characters, such as "12.5". The text itself is not checked here.
    SaisieFocale->setMaxLength(4);
    SaisieFocale->setGeometry(x0 + 124, 68, 49, 22);
    LabelMillimetre = new QLabel(QStringLiteral("mm"), this);
    LabelMillimetre->setGeometry(x0 + 179, 72, 30, 16);

    RemplaceBtn = new QPushButton(QStringLiteral("Remplacer le dispositif actuel"), this);
    DerriereBtn = new QPushButton(QStringLiteral("Placer derrière le dispositif actuel"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Annuler"), this);
    HelpBtn = new QPushButton(QStringLiteral("&Aide"), this);
    // Without auto-default, a button that gains focus does not become the default. Enter therefore
    // always goes to the button that Dispose marks.
    for (QPushButton* bouton : {RemplaceBtn, DerriereBtn, OKBtn, CancelBtn, HelpBtn})
        bouton->setAutoDefault(false);

    connect(RemplaceBtn, &QPushButton::clicked, this, [this] { Place(TPlacementOculaire::RemplaceDispositif); });
    // OK places the eyepiece exactly as Replace does. Dispose shows it only when there is no
    // device, where Replace is hidden.
    connect(OKBtn, &QPushButton::clicked, this, [this] { Place(TPlacementOculaire::RemplaceDispositif); });
    connect(DerriereBtn, &QPushButton::clicked, this, [this] { Place(TPlacementOculaire::DerriereDispositif); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TOculaireChoixForm::HelpBtnClick);
    // Lays the window out once so that it has a size before its first showing.
    Dispose(TEtatDispositifOculaire::Aucun);
}

void TOculaireChoixForm::Dispose(TEtatDispositifOculaire etat)
{
    const int x0 = (LargeurFenetre_ - Largeur) / 2;
    const auto place = [x0](QPushButton* bouton, int gauche, int haut, int largeur = LargeurBouton) {
        bouton->setGeometry(x0 + gauche, haut, largeur, HauteurBouton);
        bouton->show();
    };
    const int large = Largeur - 2 * 18;
    // All three placing buttons are hidden first, so only those of the given state reappear.
    // Cancel and Help are always shown and only moved.
    RemplaceBtn->hide();
    DerriereBtn->hide();
    OKBtn->hide();
    switch (etat)
    {
    case TEtatDispositifOculaire::ValideFocal:
        // Rows of buttons are 31 pixels apart (102, 133, 164), and each height leaves about 40
        // pixels below the last row. With two stacked buttons, Behind is on top and Replace below
        // it.
        setFixedSize(LargeurFenetre_, 229);
        place(DerriereBtn, 18, 102, large);
        place(RemplaceBtn, 18, 133, large);
        place(CancelBtn, 99, 164);
        place(HelpBtn, 186, 164);
        break;
    case TEtatDispositifOculaire::Present:
        setFixedSize(LargeurFenetre_, 198);
        place(RemplaceBtn, 18, 102, large);
        place(CancelBtn, 99, 133);
        place(HelpBtn, 186, 133);
        break;
    case TEtatDispositifOculaire::Aucun:
        setFixedSize(LargeurFenetre_, 168);
        place(OKBtn, 186, 102);
        // With no device, one row reads Cancel, Help, OK from left to right.
        place(CancelBtn, 18, 102);
        place(HelpBtn, 99, 102);
        break;
    }
    // Enter gives OK when there is no device and Replace otherwise, including when Behind is also
    // shown.
    QPushButton* parDefaut = etat == TEtatDispositifOculaire::Aucun ? OKBtn : RemplaceBtn;
    for (QPushButton* bouton : {RemplaceBtn, DerriereBtn, OKBtn})
        bouton->setDefault(bouton == parDefaut);
}

std::optional<TChoixOculaire> TOculaireChoixForm::Montre(TEtatDispositifOculaire etat)
{
    Dispose(etat);
    // Cleared so that Cancel or the close box, which never call Place, return nothing instead of
    // an earlier answer.
    Choix_.reset();
    // The previous focal length stays in the field, selected, so typing replaces it.
    SaisieFocale->selectAll();
    SaisieFocale->setFocus();
    // Blocks until Place accepts or Cancel rejects. Choix_ is set only on the accepting path.
    exec();
    return Choix_;
}

void TOculaireChoixForm::Place(TPlacementOculaire placement)
{
    // Both texts are passed raw. The design name keeps the list's capitals, and the focal length
    // is not parsed here.
    Choix_ = TChoixOculaire{OculaireBox->currentText().toStdString(), SaisieFocale->text().toStdString(), placement};
    accept();
}

void TOculaireChoixForm::HelpBtnClick()
{
    DemandeAide(TDemandeAide::Sommaire);
}

// F1, like the help button, opens the help file at its contents.
void TOculaireChoixForm::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_F1)
    {
        HelpBtnClick();
        return;
    }
    // Other keys keep the dialog's handling, so Escape still rejects.
    QDialog::keyPressEvent(evenement);
}

void FixeParentChoixOculaire(QWidget* parent)
{
    // Only stored. The window is created with this parent at its first showing.
    Parent = parent;
}

std::optional<TChoixOculaire> MontreChoixOculaire(TEtatDispositifOculaire etat)
{
    return MontreFenetreDifferee(Parent, Fenetre, etat);
}
