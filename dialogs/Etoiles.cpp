// The star views' settings windows.
#include "dialogs/Etoiles.h"

#include "dialogs/BarreTitre.h"
#include "dialogs/Boites.h"
#include "platform/Aide.h"
#include "platform/Clavier.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// Codes passed to the key handlers; eventFilter maps Qt's Return, Enter and Escape to them.
constexpr int ToucheEntree = 13;
constexpr int ToucheEchap = 27;
// The most characters the two step boxes accept.
constexpr int LongueurPas = 4;

// retour turns on word wrap, used for the explanation lines.
QLabel* Libelle(const char* texte, QWidget* parent, bool retour = false)
{
    auto* libelle = new QLabel(QString::fromUtf8(texte), parent);
    libelle->setWordWrap(retour);
    return libelle;
}

} // namespace

// The public constructor builds the six-star window; another view goes through the protected
// constructor.
TEtoilesForm::TEtoilesForm(QWidget* parent) : TEtoilesForm(TVueEtoiles::Multiple, parent) {}

TEtoilesForm::TEtoilesForm(TVueEtoiles vue, QWidget* parent) : QDialog(parent), Vue(vue)
{
    const bool unique = vue == TVueEtoiles::Unique;
    setWindowTitle(unique ? QStringLiteral("Quivane - Configuration du dessin de l'étoile unique")
                          : QStringLiteral("Quivane - Configuration du dessin des six étoiles"));
    QFont police = font();
    police.setPixelSize(11);
    setFont(police);

    // Every edit box has the same width and is filtered by the window, which handles its Enter and
    // Esc.
    const auto boite = [this] {
        auto* saisie = new QLineEdit(this);
        saisie->setFixedWidth(44);
        saisie->installEventFilter(this);
        return saisie;
    };
    SaisieDensite = boite();
    Adc = new QCheckBox(this);
    Adc->installEventFilter(this);
    SaisieIdc = boite();
    SaisieIdo = boite();
    CancelBtn = new QPushButton(QStringLiteral("Annuler"), this);
    BtnReinitialisation =
        new QPushButton(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("&Réinitialisation"), this);
    BtnReinitialisation->setToolTip(QStringLiteral("Réinitialisation des paramètres par défaut"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);

    QFont gras = police;
    gras.setBold(true);
    auto* colonne = new QVBoxLayout(this);
    // Each row holds a label, a control and, when given, a unit label, followed by stretch that
    // keeps them to the left.
    const auto ligne = [this, colonne](QLabel* libelle, QWidget* controle, const char* unite) {
        auto* rangee = new QHBoxLayout;
        rangee->addWidget(libelle);
        rangee->addWidget(controle);
        if (unite != nullptr)
            rangee->addWidget(Libelle(unite, this));
        rangee->addStretch();
        colonne->addLayout(rangee);
    };
    ligne(Libelle("Densité de rayons lumineux =", this), SaisieDensite, nullptr);
    colonne->addWidget(Libelle(unique ? "C'est le nombre de rayons lumineux analysés sur le diamètre de l'objectif. "
                                        "Il est compris entre 10 et 999."
                                      : "C'est le nombre de rayons lumineux analysés sur le diamètre de l'objectif. "
                                        "Il est compris entre 10 et 99.",
                               this, true));
    colonne->addWidget(Libelle("Nombre total de rayons lumineux = Densité ² . pi /4", this));
    colonne->addSpacing(8);
    auto* titreDispersion = Libelle("Analyse avec dispersion chromatique :", this);
    titreDispersion->setFont(gras);
    ligne(titreDispersion, Adc, nullptr);
    colonne->addWidget(
        Libelle("Ce choix est pris en compte uniquement si tous les indices de réfraction sont indiqués.", this, true));
    colonne->addSpacing(8);
    ligne(Libelle("Pas de variation de la distance à l'axe =", this), SaisieIdc, "' ");
    colonne->addWidget(Libelle("Dispositif avec focalisation (ex : correcteur de champ).", this, true));
    ligne(Libelle("Pas de variation de la distance à l'axe =", this), SaisieIdo, "°");
    colonne->addWidget(
        Libelle("En sortie d'un dispositif afocal <=> dernière épaisseur infinie (ex : Oculaire).", this, true));
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(CancelBtn);
    boutons->addWidget(BtnReinitialisation);
    boutons->addWidget(OKBtn);
    colonne->addLayout(boutons);
    // At least 400 pixels wide, or the caption's width if that is larger.
    FixeTaille(this, colonne, std::max(400, LargeurPourLegende(windowTitle())));

    using TOrdre = std::array<QWidget*, 7>;
    // The tab chain depends on the view: the single star follows the order on screen, while the
    // six-star one starts at OK and goes through reset, density and cancel before the checkbox and
    // the two steps.
    const TOrdre ordre = unique
                             ? TOrdre{SaisieDensite, Adc, SaisieIdc, SaisieIdo, CancelBtn, BtnReinitialisation, OKBtn}
                             : TOrdre{OKBtn, BtnReinitialisation, SaisieDensite, CancelBtn, Adc, SaisieIdc, SaisieIdo};
    // Links each widget to the next one; the first has no predecessor.
    QWidget* precedent = nullptr;
    for (QWidget* suivant : ordre)
    {
        if (precedent != nullptr)
            setTabOrder(precedent, suivant);
        precedent = suivant;
    }

    connect(OKBtn, &QPushButton::clicked, this, &TEtoilesForm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnReinitialisation, &QPushButton::clicked, this, &TEtoilesForm::BtnReinitialisationClick);
    Remplit();
}

void TEtoilesForm::Remplit()
{
    // Every field is read again from this view's stored settings, so text typed before and not
    // stored is discarded.
    RemetDensite();
    RemetPas();
    RemetPasAfocal();
    Adc->setChecked(LitReglagesEtoiles(Vue).AnalyseChromatique);
    SaisieDensite->selectAll();
    // The density box is selected and focused, so typing replaces its value.
    SaisieDensite->setFocus();
}

void TEtoilesForm::RemetDensite()
{
    // The stored density is shown doubled, as a count per diameter: a stored 25 shows 50, in a box
    // whose length LongueurDensite gives for this view.
    MontreEntier(SaisieDensite, 2 * LitReglagesEtoiles(Vue).Densite, LongueurDensite(Vue));
}

void TEtoilesForm::RemetPas()
{
    MontreEntier(SaisieIdc, LitReglagesEtoiles(Vue).Pas, LongueurPas);
}

void TEtoilesForm::RemetPasAfocal()
{
    MontreEntier(SaisieIdo, LitReglagesEtoiles(Vue).PasAfocal, LongueurPas);
}

void TEtoilesForm::SaisieDensiteKeyPress(int touche)
{
    // Esc always restores; Enter restores only when RayonsParDiametre rejects the text, then moves
    // the focus to OK.
    if (touche == ToucheEchap || (touche == ToucheEntree && !RayonsParDiametre(SaisieDensite->text().toStdString())))
        RemetDensite();
    if (touche == ToucheEntree)
        OKBtn->setFocus();
}

void TEtoilesForm::SaisieIdcKeyPress(int touche)
{
    // Same rule for the focal step; Enter then moves on to the afocal step box, selected.
    if (touche == ToucheEchap || (touche == ToucheEntree && !PasSaisi(SaisieIdc->text().toStdString())))
        RemetPas();
    if (touche == ToucheEntree)
    {
        SaisieIdo->selectAll();
        SaisieIdo->setFocus();
    }
}

void TEtoilesForm::SaisieIdoKeyPress(int touche)
{
    if (touche == ToucheEchap || (touche == ToucheEntree && !PasSaisi(SaisieIdo->text().toStdString())))
        RemetPasAfocal();
    if (touche == ToucheEntree)
        OKBtn->setFocus();
}

void TEtoilesForm::AdcKeyPress()
{
    // A character typed on the box toggles it, then the focus moves on to the first step box.
    Adc->toggle();
    SaisieIdc->selectAll();
    SaisieIdc->setFocus();
}

void TEtoilesForm::BtnReinitialisationClick()
{
    // The defaults are stored at once, not on OK, so Cancel afterwards keeps them; Remplit then
    // shows them.
    AppliqueReglagesEtoiles(Vue, ReglagesEtoilesInitiaux(Vue));
    Remplit();
}

void TEtoilesForm::OKBtnClick()
{
    // Starts from the stored settings and the three texts plus the checkbox; ReglagesEtoilesSaisis
    // decides what each text becomes.
    AppliqueReglagesEtoiles(Vue, ReglagesEtoilesSaisis(LitReglagesEtoiles(Vue), SaisieDensite->text().toStdString(),
                                                       SaisieIdc->text().toStdString(), SaisieIdo->text().toStdString(),
                                                       Adc->isChecked()));
    accept();
}

bool TEtoilesForm::eventFilter(QObject* objet, QEvent* evenement)
{
    // Only key presses are handled; every other event goes to the base filter.
    if (evenement->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objet, evenement);
    const auto* appui = static_cast<QKeyEvent*>(evenement);
    if (objet == Adc)
    {
        // Only a character typed on the box ticks it: Tab, Return and Escape move, press OK or cancel.
        if (!CaractereTape(*appui))
            return QDialog::eventFilter(objet, evenement);
        AdcKeyPress();
        return true;
    }
    const int touche = appui->key();
    const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
    // Keys other than Return, Enter and Escape keep their usual behaviour in the boxes.
    if (!entree && touche != Qt::Key_Escape)
        return QDialog::eventFilter(objet, evenement);
    const int code = entree ? ToucheEntree : ToucheEchap;
    if (objet == SaisieDensite)
        SaisieDensiteKeyPress(code);
    else if (objet == SaisieIdc)
        SaisieIdcKeyPress(code);
    else if (objet == SaisieIdo)
        SaisieIdoKeyPress(code);
    else
        return QDialog::eventFilter(objet, evenement);
    // Handled keys are consumed, so the dialog neither accepts on Enter nor closes on Esc.
    return true;
}

// F1 in any of the controls opens the help at its contents: the window has no help button.
void TEtoilesForm::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_F1)
    {
        DemandeAide(TDemandeAide::Sommaire);
        return;
    }
    QDialog::keyPressEvent(evenement);
}

void TEtoilesForm::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    // Refilled after the base show, so each opening shows the stored values even if the window was
    // last closed with text still typed in it.
    Remplit();
}

void ConfigEtoilesMultiExecute()
{
    // The settings before the window, given together with the view to TermineConfigEtoiles once
    // the window closes.
    const TReglagesEtoiles avant = LitReglagesEtoiles(TVueEtoiles::Multiple);
    EtoilesForm->exec();
    TermineConfigEtoiles(TVueEtoiles::Multiple, avant);
}
