// The homothety dialog.
#include "dialogs/Homothetie.h"

#include "dialogs/BarreTitre.h"
#include "dialogs/BoiteErreur.h"
#include "dialogs/Boites.h"
#include "dialogs/FenetreDifferee.h"
#include "optics/GenresBip.h"
#include "platform/Aide.h"
#include "platform/Bip.h"

#include <QCheckBox>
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

// Wide enough for the three buttons and the texts in a few lines; the height follows the texts.
constexpr int Largeur = 250;

// Set by FixeParentHomothetie and handed to MontreFenetreDifferee. As a QPointer it reads null
// once that widget is destroyed.
QPointer<QWidget> Parent;
// The dialog passed by reference to MontreFenetreDifferee with Parent. As a QPointer it reads null
// after the dialog is destroyed.
QPointer<THomothetieForm> Fenetre;

// Word wrap lets the dialog keep its fixed width while each label grows in height to hold its
// text.
QLabel* Texte(const char* texte, QWidget* parent)
{
    auto* libelle = new QLabel(QString::fromUtf8(texte), parent);
    libelle->setWordWrap(true);
    libelle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return libelle;
}

} // namespace

THomothetieForm::THomothetieForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Quivane - Homothétie"));
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(11);
    setFont(police);

    auto* colonne = new QVBoxLayout(this);
    LabelTitre = Texte("Homothétie", this);
    QFont titre = police;
    titre.setPixelSize(20);
    titre.setBold(true);
    LabelTitre->setFont(titre);
    LabelSousTitre = Texte("Agrandissement ou réduction", this);
    QFont gras = police;
    gras.setBold(true);
    LabelSousTitre->setFont(gras);
    LabelTexte = Texte("Quivane vous propose de multiplier par un même coefficient toutes les dimensions de l'élément "
                       "choisi.",
                       this);
    LabelLimites = Texte("Ce coefficient doit être supérieur à 0,001 et inférieur à 1000.", this);
    for (QLabel* libelle : {LabelTitre, LabelSousTitre, LabelTexte, LabelLimites})
        colonne->addWidget(libelle);

    InstrumentBox = new QCheckBox(QStringLiteral("Instrument"), this);
    DispositifBox = new QCheckBox(QStringLiteral("Dispositif dioptrique"), this);
    for (QCheckBox* boite : {InstrumentBox, DispositifBox})
    {
        auto* rangee = new QHBoxLayout;
        rangee->addSpacing(20);
        rangee->addWidget(boite);
        colonne->addLayout(rangee);
    }

    LabelCoefficient = new QLabel(QStringLiteral("Coefficient ="), this);
    SaisieCoefficient = new QLineEdit(this);
    SaisieCoefficient->setMaxLength(8);
    SaisieCoefficient->setFixedWidth(60);
    // The filter sends the coefficient box's events to eventFilter, which reacts to Enter and to
    // the box being left.
    SaisieCoefficient->installEventFilter(this);
    auto* coefficient = new QHBoxLayout;
    coefficient->addStretch();
    coefficient->addWidget(LabelCoefficient);
    coefficient->addWidget(SaisieCoefficient);
    coefficient->addStretch();
    colonne->addSpacing(6);
    colonne->addLayout(coefficient);
    colonne->addSpacing(6);

    ButtonAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    ButtonAide = new QPushButton(QStringLiteral("&Aide"), this);
    ButtonOk = new QPushButton(QStringLiteral("OK"), this);
    auto* boutons = new QHBoxLayout;
    for (QPushButton* bouton : {ButtonAnnuler, ButtonAide, ButtonOk})
    {
        // With auto-default off, Enter with the focus on Annuler or Aide does not press that
        // button; only OK is the default.
        bouton->setAutoDefault(false);
        boutons->addWidget(bouton);
    }
    ButtonOk->setDefault(true);
    colonne->addLayout(boutons);
    // The width is at least Largeur, or more if the title bar needs it to show the whole caption.
    FixeTaille(this, colonne, std::max(Largeur, LargeurPourLegende(windowTitle())));

    // The Tab chain runs OK, Instrument, Aide, Annuler, Dispositif, coefficient, each widget
    // followed by the next in the list.
    QWidget* precedent = ButtonOk;
    for (QWidget* suivant :
         std::initializer_list<QWidget*>{InstrumentBox, ButtonAide, ButtonAnnuler, DispositifBox, SaisieCoefficient})
    {
        setTabOrder(precedent, suivant);
        precedent = suivant;
    }

    connect(ButtonOk, &QPushButton::clicked, this, &THomothetieForm::ButtonOkClick);
    // Annuler closes the dialog without setting Choix_, so Montre returns nothing.
    connect(ButtonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonAide, &QPushButton::clicked, this, &THomothetieForm::ButtonAideClick);
}

// The same dialog can be shown again, so every show resets the ticks, the text, Coefficient_ and
// Choix_. Choix_ is set only by ButtonOkClick, so a cancelled dialog returns nullopt.
std::optional<TChoixHomothetie> THomothetieForm::Montre(TEtatHomothetie etat)
{
    InstrumentBox->setEnabled(etat.InstrumentActif);
    DispositifBox->setEnabled(etat.DispositifActif);
    InstrumentBox->setChecked(false);
    DispositifBox->setChecked(false);
    SaisieCoefficient->clear();
    Coefficient_.reset();
    Choix_.reset();
    SaisieCoefficient->setFocus();
    exec();
    return Choix_;
}

void THomothetieForm::ValideCoefficient()
{
    // A non-number or a negative value returns nothing, so Coefficient_ and the text stay as they
    // were. A value brought to a limit beeps; for example "5000" becomes 1000 and the box shows
    // "1000".
    const std::optional<TCoefficientSaisi> saisi = ValideCoefficientHomothetie(SaisieCoefficient->text().toStdString());
    if (!saisi)
        return;
    if (saisi->Borne)
        MessageBeep(BipDefaut);
    Coefficient_ = saisi->Coefficient;
    SaisieCoefficient->setText(QString::fromStdString(saisi->Texte));
}

void THomothetieForm::ButtonOkClick()
{
    // The text is validated first, so a value typed without Enter or leaving the box still counts.
    ValideCoefficient();
    // A box that cannot be used scales nothing, whatever tick it kept.
    const TPartiesHomothetie parties{InstrumentBox->isEnabled() && InstrumentBox->isChecked(),
                                     DispositifBox->isEnabled() && DispositifBox->isChecked()};
    // The design is scaled here, once, so that a coefficient its file refuses keeps the dialog open on its message.
    if (Coefficient_)
    {
        // The size limits are checked before the port scales the design. A message from either
        // step is shown and the dialog stays open with Choix_ unset.
        std::optional<std::string> message = VerifieCoefficientHomothetie(*Coefficient_, parties);
        if (!message)
            message = PortsHomothetie.Applique(*Coefficient_, parties);
        if (message)
        {
            AfficheErreur(*message);
            return;
        }
    }
    // An empty box is accepted with no coefficient and Applique false. Applique is true only when
    // a coefficient was present and nothing refused it.
    Choix_ = TChoixHomothetie{Coefficient_, parties, Coefficient_.has_value()};
    accept();
}

void THomothetieForm::ButtonAideClick()
{
    DemandeAide(TDemandeAide::Sommaire);
}

// F1 opens the help file at its contents; Enter in the coefficient box takes the value and moves to OK.
void THomothetieForm::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_F1)
    {
        ButtonAideClick();
        return;
    }
    // Other keys go to QDialog, where Escape rejects and Enter presses the default OK.
    QDialog::keyPressEvent(evenement);
}

bool THomothetieForm::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == SaisieCoefficient)
    {
        // Leaving the box validates the text, and the event still goes on to QDialog.
        if (QuitteLaBoite(evenement))
            ValideCoefficient();
        else if (evenement->type() == QEvent::KeyPress)
        {
            const int touche = static_cast<QKeyEvent*>(evenement)->key();
            if (touche == Qt::Key_Return || touche == Qt::Key_Enter)
            {
                ValideCoefficient();
                ButtonOk->setFocus();
                // Consuming Enter keeps it from pressing the default OK at once; the value is
                // shown reformatted and the focus waits on OK.
                return true;
            }
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

void FixeParentHomothetie(QWidget* parent)
{
    Parent = parent;
}

std::optional<TChoixHomothetie> MontreHomothetie(TEtatHomothetie etat)
{
    // Parent and Fenetre are passed as they stand, with the enabled parts for Montre.
    return MontreFenetreDifferee(Parent, Fenetre, etat);
}
