// The Ross corrector dialog.
#include "dialogs/Ross.h"

#include "dialogs/BarreTitre.h"
#include "dialogs/Boites.h"
#include "dialogs/FenetreDifferee.h"
#include "editing/ChoixVerre.h"
#include "editing/EtatEdition.h"
#include "optics/Modele.h"
#include "platform/Aide.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Smallest width of the dialog; the constructor widens it for the layout or the title.
constexpr int Largeur = 353;
constexpr int LargeurBoite = 49;

// QPointer becomes null once its widget is destroyed; both are handed to MontreFenetreDifferee.
QPointer<QWidget> Parent;
QPointer<TRossForm> Fenetre;

// The literals carry accented letters, hence the UTF-8 conversion.
QLabel* Libelle(const char* texte, QWidget* parent)
{
    return new QLabel(QString::fromUtf8(texte), parent);
}

} // namespace

TRossForm::TRossForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Quivane - Correcteur de Ross selon vos spécifications"));
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(11);
    setFont(police);

    LabelTitre = Libelle("Caractéristiques du correcteur de Ross", this);
    QFont titre = police;
    titre.setPixelSize(15);
    titre.setBold(true);
    LabelTitre->setFont(titre);
    LabelTitre->setAlignment(Qt::AlignHCenter);
    LabelTexte = Libelle("QUIVANE vous propose de calculer un correcteur de Ross à deux lentilles à partir des "
                         "éléments suivants :",
                         this);
    LabelTexte->setWordWrap(true);

    const auto boite = [this](int longueur) {
        auto* saisie = new QLineEdit(this);
        saisie->setFixedWidth(LargeurBoite);
        saisie->setMaxLength(longueur);
        // The filter routes every focus and key event of the box through eventFilter.
        saisie->installEventFilter(this);
        return saisie;
    };
    // Power and distance take up to seven characters, the diameter four.
    SaisiePhi = boite(7);
    Saisieh = boite(7);
    SaisieDiametre = boite(4);

    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(4);
    auto* puissance = new QHBoxLayout;
    puissance->setSpacing(0);
    puissance->addWidget(Libelle("Puissance de la première lentille = ", this));
    // "F1" in the Symbol font of the original reads as a capital phi and 1.
    puissance->addWidget(Libelle("Φ1 = ", this));
    puissance->addStretch();
    grille->addLayout(puissance, 0, 0);
    grille->addWidget(SaisiePhi, 0, 1);
    grille->addWidget(Libelle("dioptries", this), 0, 2);
    grille->addWidget(Libelle("Distance entre le correcteur et le foyer = h =", this), 1, 0);
    grille->addWidget(Saisieh, 1, 1);
    grille->addWidget(Libelle("mm", this), 1, 2);
    grille->addWidget(Libelle("Diamètre du correcteur =", this), 2, 0);
    grille->addWidget(SaisieDiametre, 2, 1);
    grille->addWidget(Libelle("mm", this), 2, 2);
    // The stretching empty fourth column keeps labels, boxes and units packed to the left.
    grille->setColumnStretch(3, 1);

    BoutonVerre = new QPushButton(QStringLiteral("Matériau"), this);
    LabelVerre = Libelle("= BK7", this);
    auto* verre = new QHBoxLayout;
    verre->addWidget(BoutonVerre);
    verre->addWidget(LabelVerre, 1);

    ButtonOk = new QPushButton(QStringLiteral("OK"), this);
    ButtonAide = new QPushButton(QStringLiteral("&Aide"), this);
    CancelBtn = new QPushButton(QStringLiteral("Annuler"), this);
    // Enter in a box moves to the next one; only a focused button answers it.
    for (QPushButton* bouton : {BoutonVerre, ButtonOk, ButtonAide, CancelBtn})
        bouton->setAutoDefault(false);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(CancelBtn);
    boutons->addWidget(ButtonAide);
    boutons->addWidget(ButtonOk);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(LabelTitre);
    colonne->addWidget(LabelTexte);
    colonne->addLayout(grille);
    colonne->addLayout(verre);
    colonne->addLayout(boutons);
    // The width is the largest of the fixed minimum, what the layout needs and what the title bar
    // needs for the caption.
    FixeTaille(this, colonne, std::max({Largeur, colonne->minimumSize().width(), LargeurPourLegende(windowTitle())}));

    setTabOrder(SaisiePhi, Saisieh);
    setTabOrder(Saisieh, SaisieDiametre);
    setTabOrder(SaisieDiametre, BoutonVerre);
    setTabOrder(BoutonVerre, ButtonOk);
    setTabOrder(ButtonOk, ButtonAide);
    setTabOrder(ButtonAide, CancelBtn);

    connect(BoutonVerre, &QPushButton::clicked, this, &TRossForm::BoutonVerreClick);
    connect(ButtonOk, &QPushButton::clicked, this, &TRossForm::ButtonOkClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonAide, &QPushButton::clicked, this, &TRossForm::ButtonAideClick);
    // The boxes are filled at construction, before the first Montre, which fills them again.
    Prepare(SaisieRossInitiale());
}

QLineEdit* TRossForm::Boite(TChampRoss champ) const
{
    switch (champ)
    {
    case TChampRoss::Puissance: return SaisiePhi;
    case TChampRoss::Distance: return Saisieh;
    case TChampRoss::Diametre: return SaisieDiametre;
    }
    // Reached only for a value outside the three enumerators.
    return SaisiePhi;
}

// Returns a reference into Saisie_, so a caller can update the field in place.
float& TRossForm::Valeur(TChampRoss champ)
{
    switch (champ)
    {
    case TChampRoss::Puissance: return Saisie_.Puissance;
    case TChampRoss::Distance: return Saisie_.Distance;
    case TChampRoss::Diametre: return Saisie_.Diametre;
    }
    return Saisie_.Puissance;
}

// The array is indexed by the enum's value: Puissance, Distance, Diametre.
float& TRossForm::ValeurAvantSaisie(TChampRoss champ)
{
    return ValeursAvantSaisie_[static_cast<std::size_t>(champ)];
}

// Clearing Reponse_ makes a run closed without OK return nothing.
void TRossForm::Prepare(const TSaisieRoss& presets)
{
    Saisie_ = presets;
    for (TChampRoss champ : {TChampRoss::Puissance, TChampRoss::Distance, TChampRoss::Diametre})
    {
        Boite(champ)->setText(QString::fromStdString(TexteChampRoss(Valeur(champ))));
        // Each snapshot starts equal to its box's value, so Esc before any typing restores the
        // preset.
        ValeurAvantSaisie(champ) = Valeur(champ);
    }
    LabelVerre->setText(QString::fromStdString("= " + Saisie_.Verre.Nom));
    Reponse_.reset();
}

// Blocks in exec until the dialog closes; only ButtonOkClick sets Reponse_.
std::optional<TSaisieRoss> TRossForm::Montre(const TSaisieRoss& presets)
{
    Prepare(presets);
    SaisiePhi->selectAll();
    SaisiePhi->setFocus();
    exec();
    return Reponse_;
}

// Taken on every focus gain, so Esc restores the value as it was when the box was entered.
void TRossForm::SaisieEnter(TChampRoss champ)
{
    ValeurAvantSaisie(champ) = Valeur(champ);
}

void TRossForm::SaisieExit(TChampRoss champ)
{
    QLineEdit* saisie = Boite(champ);
    MontreValidation(saisie,
                     ValideChampRoss(champ, saisie->text().toStdString(), ValeurAvantSaisie(champ), Valeur(champ)));
}

// Enter validates and then moves on, power to distance to diameter to the material button; Esc
// restores the text and goes to Annuler instead.
void TRossForm::SaisieTouche(TChampRoss champ, int touche)
{
    if (touche == Qt::Key_Escape)
    {
        // The stored value stays; only the text comes back.
        Boite(champ)->setText(QString::fromStdString(TexteChampRoss(ValeurAvantSaisie(champ))));
        CancelBtn->setFocus();
        return;
    }
    SaisieExit(champ);
    switch (champ)
    {
    case TChampRoss::Puissance:
        Saisieh->selectAll();
        Saisieh->setFocus();
        break;
    case TChampRoss::Distance:
        SaisieDiametre->selectAll();
        SaisieDiametre->setFocus();
        break;
    case TChampRoss::Diametre: BoutonVerre->setFocus(); break;
    }
}

// The catalogue's selection state is cleared first, so a leftover choice from an earlier use is
// never taken as this one.
void TRossForm::BoutonVerreClick()
{
    EtatSaisie.MatiereChoisie = {};
    EtatSaisie.MatiereSelectionnee = false;
    // The catalogue lists and hands back the indices at the corrector's lines; the design's own lines and its
    // modified flag are the design's until the corrector is written.
    const TLongueursOnde lignes = LongueursOnde;
    const bool modifie = Edition.DocumentModifie;
    LongueursOnde = {LigneRougeCorrecteur, LigneVerteCorrecteur, LigneBleueCorrecteur};
    PortsCatalogue.MontreTable();
    LongueursOnde = lignes;
    Edition.DocumentModifie = modifie;
    // The glass changes only when the catalogue reports a selection with a non-empty first name;
    // otherwise the previous glass stays.
    if (EtatSaisie.MatiereSelectionnee && !EtatSaisie.MatiereChoisie[0].empty())
        Saisie_.Verre = VerreRossChoisi(EtatSaisie.MatiereChoisie);
    // The label is rewritten either way.
    LabelVerre->setText(QString::fromStdString("= " + Saisie_.Verre.Nom));
}

// Only a box that still has the focus is validated, because every other box was validated when it
// lost the focus.
void TRossForm::ButtonOkClick()
{
    // A box still holding the focus has its text taken as leaving it would; a refused value keeps the window open.
    for (TChampRoss champ : {TChampRoss::Puissance, TChampRoss::Distance, TChampRoss::Diametre})
        if (focusWidget() == Boite(champ))
        {
            QLineEdit* saisie = Boite(champ);
            const TValidationBoite v =
                ValideChampRoss(champ, saisie->text().toStdString(), ValeurAvantSaisie(champ), Valeur(champ));
            MontreValidation(saisie, v);
            // Only a refusal stops OK; an ignored or unreadable text leaves the stored value and
            // the dialog still closes with it.
            if (v.Issue == TIssueValidation::Refuse)
                return;
            // The snapshot follows the validated value, as on a new focus gain.
            ValeurAvantSaisie(champ) = Valeur(champ);
        }
    Reponse_ = Saisie_;
    accept();
}

void TRossForm::ButtonAideClick()
{
    DemandeAide(TDemandeAide::Sommaire);
}

// Only events of the three boxes are handled; each box is matched against each field in turn.
bool TRossForm::eventFilter(QObject* objet, QEvent* evenement)
{
    for (TChampRoss champ : {TChampRoss::Puissance, TChampRoss::Distance, TChampRoss::Diametre})
    {
        if (objet != Boite(champ))
            continue;
        if (evenement->type() == QEvent::FocusIn)
            SaisieEnter(champ);
        else if (QuitteLaBoite(evenement))
            SaisieExit(champ);
        else if (evenement->type() == QEvent::KeyPress)
        {
            const int touche = static_cast<QKeyEvent*>(evenement)->key();
            if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Escape)
            {
                SaisieTouche(champ, touche);
                // Returning true consumes the key, so QDialog never turns Return into a button
                // press or Escape into a rejection.
                return true;
            }
        }
    }
    // Every event not consumed above still gets the dialog's own filtering.
    return QDialog::eventFilter(objet, evenement);
}

// F1, like the help button, opens the help file at its contents.
void TRossForm::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_F1)
    {
        ButtonAideClick();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

// The parent set here is used by every later MontreRoss.
void FixeParentRoss(QWidget* parent)
{
    Parent = parent;
}

// Returns the dialog's answer, or nothing when it was closed without OK.
std::optional<TSaisieRoss> MontreRoss(const TSaisieRoss& presets)
{
    return MontreFenetreDifferee(Parent, Fenetre, presets);
}
