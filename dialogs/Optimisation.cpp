// The diameter-optimisation dialog.
#include "dialogs/Optimisation.h"

#include "dialogs/BarreTitre.h"
#include "dialogs/Boites.h"
#include "dialogs/FenetreDifferee.h"
#include "optics/GenresBip.h"
#include "platform/Aide.h"
#include "platform/Bip.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The window's width, passed to FixeTaille unless LargeurPourLegende asks more for the title: with
// a title needing 420 pixels, std::max gives 420.
constexpr int Largeur = 384;

// Set by FixeParentOptimisation and handed to MontreFenetreDifferee as the parent of the window.
QPointer<QWidget> Parent;
// The window, kept between showings by MontreFenetreDifferee. A QPointer turns null if the widget
// is destroyed.
QPointer<TOptimisationForm> Fenetre;

} // namespace

TOptimisationForm::TOptimisationForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Quivane - Optimisation des diamètres"));
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(11);
    setFont(police);

    auto* colonne = new QVBoxLayout(this);
    LabelTitre = new QLabel(QStringLiteral("Optimisation des diamètres du dispositif dioptrique "), this);
    QFont titre = police;
    titre.setPixelSize(15);
    titre.setBold(true);
    LabelTitre->setFont(titre);
    LabelTitre->setWordWrap(true);
    LabelTitre->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    colonne->addWidget(LabelTitre);
    LabelTexte = new QLabel(QStringLiteral("Avec cette fonction, QUIVANE donne au diamètre de chaque dioptre du "
                                           "dispositif dioptrique la valeur minimale qui n'occulte pas le faisceau. "
                                           "Cette valeur sera optimisée pour la distance à l'axe indiquée."),
                            this);
    LabelTexte->setWordWrap(true);
    colonne->addWidget(LabelTexte);

    LabelDistance = new QLabel(QStringLiteral("Distance à l'axe sur l'image ="), this);
    SaisieDist = new QLineEdit(this);
    // At most four characters, such as "12.5".
    SaisieDist->setMaxLength(4);
    SaisieDist->setFixedWidth(40);
    // The dialog filters this box, so Enter and leaving the box run ValideDistance before any
    // button reads Distance_.
    SaisieDist->installEventFilter(this);
    LabelUnite = new QLabel(QStringLiteral("mm"), this);
    LabelUnite->setMinimumWidth(24);
    auto* distance = new QHBoxLayout;
    distance->addStretch();
    distance->addWidget(LabelDistance);
    distance->addWidget(SaisieDist);
    distance->addWidget(LabelUnite);
    distance->addStretch();
    colonne->addSpacing(6);
    colonne->addLayout(distance);
    colonne->addSpacing(6);

    BoutonAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    BoutonOptimiser = new QPushButton(QStringLiteral("Optimiser"), this);
    BoutonAnnuler->setAutoDefault(false);
    BoutonOptimiser->setAutoDefault(false);
    // Only "Optimiser" is default. Enter in the box is consumed by eventFilter, so the first Enter
    // validates and the next one presses "Optimiser".
    BoutonOptimiser->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addSpacing(40);
    boutons->addWidget(BoutonAnnuler);
    boutons->addStretch();
    boutons->addWidget(BoutonOptimiser);
    boutons->addSpacing(40);
    colonne->addLayout(boutons);
    FixeTaille(this, colonne, std::max(Largeur, LargeurPourLegende(windowTitle())));

    connect(BoutonOptimiser, &QPushButton::clicked, this, &TOptimisationForm::BoutonOptimiserClick);
    // Cancel leaves Choix_ empty, so Montre answers nothing.
    connect(BoutonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<double> TOptimisationForm::Montre(bool afocal)
{
    LabelUnite->setText(afocal ? QStringLiteral("°") : QStringLiteral("mm"));
    SaisieDist->clear();
    // Reset at each opening, so a distance or choice from an earlier opening cannot be answered by
    // this one.
    Distance_ = 0;
    Choix_.reset();
    SaisieDist->setFocus();
    // Blocks until accept or reject. Only BoutonOptimiserClick fills Choix_ first.
    exec();
    return Choix_;
}

void TOptimisationForm::ValideDistance()
{
    // A text that is not a number, or is negative, gives 0 and an empty box. Below 0.01 gives 0,
    // "0" and a beep.
    const TDistanceSaisie saisie = ValideDistanceOptimisation(SaisieDist->text().toStdString());
    if (saisie.Bip)
        MessageBeep(BipDefaut);
    Distance_ = saisie.Distance;
    // The box shows the text the validator gave back, not what was typed.
    SaisieDist->setText(QString::fromStdString(saisie.Texte));
}

void TOptimisationForm::BoutonOptimiserClick()
{
    // Validated again here, so a distance typed and clicked without Enter or leaving the box is
    // still taken.
    ValideDistance();
    // An empty box answers 0, not nothing.
    Choix_ = Distance_;
    accept();
}

// Enter in the distance box takes the value and moves to "Optimiser".
bool TOptimisationForm::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == SaisieDist)
    {
        if (QuitteLaBoite(evenement))
            ValideDistance();
        else if (evenement->type() == QEvent::KeyPress)
        {
            const int touche = static_cast<QKeyEvent*>(evenement)->key();
            if (touche == Qt::Key_Return || touche == Qt::Key_Enter)
            {
                ValideDistance();
                // Focus goes to the default button. Returning true keeps this Enter from pressing
                // it.
                BoutonOptimiser->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

// F1 in any of the controls opens the help at its contents: the window has no help button.
void TOptimisationForm::keyPressEvent(QKeyEvent* evenement)
{
    // The F1 branch returns without calling the base, so the dialog's own key handling never sees
    // it.
    if (evenement->key() == Qt::Key_F1)
    {
        DemandeAide(TDemandeAide::Sommaire);
        return;
    }
    QDialog::keyPressEvent(evenement);
}

void FixeParentOptimisation(QWidget* parent)
{
    Parent = parent;
}

std::optional<double> MontreOptimisation(bool afocal)
{
    return MontreFenetreDifferee(Parent, Fenetre, afocal);
}
