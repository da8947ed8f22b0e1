// The field-analysis settings window.
#include "dialogs/Champ.h"

#include "dialogs/BarreTitre.h"
#include "dialogs/Boites.h"
#include "optics/Modele.h"
#include "platform/Aide.h"
#include "platform/Clavier.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// The character codes the KeyPress handlers take. eventFilter turns Qt's Return, Enter and Escape
// keys into these before calling them.
constexpr int ToucheEntree = 13;
constexpr int ToucheEchap = 27;

// A radio button cleared even when it is its group's checked one: the amplitude codes that no button shows (150)
// leave the three of them clear.
void Coche(QRadioButton* bouton, bool coche)
{
    // Qt won't clear the checked button of an auto-exclusive group, so exclusivity is turned off
    // while the button is cleared. When checking, it stays on, so the panel's other buttons clear.
    // It is turned back on either way.
    bouton->setAutoExclusive(coche);
    bouton->setChecked(coche);
    bouton->setAutoExclusive(true);
}

QLabel* Libelle(const char* texte, QWidget* parent)
{
    return new QLabel(QString::fromUtf8(texte), parent);
}

} // namespace

TChampForm::TChampForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Quivane - Configuration de l'analyse du champ"));
    // Not bold, explicitly: the controls inside a bold group caption would inherit its weight otherwise.
    QFont police = font();
    police.setPixelSize(11);
    police.setBold(false);
    setFont(police);
    // 13-pixel bold, for the real-image group's caption; the same font at 11 pixels and bold is
    // built again for the dispersion title.
    QFont gras = police;
    gras.setPixelSize(13);
    gras.setBold(true);

    // Each box is 40 pixels wide and limited to its own length. It is filtered by this window, so
    // eventFilter sees its Enter and Escape before the box or the dialog does.
    const auto boite = [this](TBoiteChamp b) {
        auto* saisie = new QLineEdit(this);
        saisie->setFixedWidth(40);
        saisie->setMaxLength(LongueurBoiteChamp(b));
        saisie->installEventFilter(this);
        return saisie;
    };

    // A panel of radio buttons side by side: one group of exclusive choices.
    const auto panneau = [](QWidget* parent, std::initializer_list<const char*> libelles) {
        // The buttons come back in the order of their labels. The same radios vector is rebound by
        // each std::tie, so the indices taken right after a call follow that call's label list.
        auto* panel = new QWidget(parent);
        auto* rangee = new QHBoxLayout(panel);
        rangee->setContentsMargins(0, 0, 0, 0);
        std::vector<QRadioButton*> boutons;
        for (const char* libelle : libelles)
        {
            boutons.push_back(new QRadioButton(QString::fromUtf8(libelle), panel));
            rangee->addWidget(boutons.back());
        }
        return std::pair{panel, boutons};
    };
    // Boxes with their units, then the rest of the row empty.
    const auto rangee = [](std::initializer_list<QWidget*> controles) {
        auto* ligne = new QHBoxLayout;
        for (QWidget* controle : controles)
            ligne->addWidget(controle);
        ligne->addStretch();
        return ligne;
    };

    auto* reelle = new QGroupBox(QStringLiteral("Système avec image réelle"), this);
    reelle->setFont(gras);
    auto* grille = new QGridLayout(reelle);
    std::vector<QRadioButton*> radios;
    std::tie(Panel1, radios) = panneau(reelle, {"100µm", "200µm", "500µm"});
    // The buttons labelled 100, 200 and 500 µm stand for the stored codes 12, 24 and 60, as
    // FormActivate and OKBtnClick read and write them.
    NGV12 = radios[0];
    NGV24 = radios[1];
    NGV60 = radios[2];
    PhiRepereSaisie = boite(TBoiteChamp::PhiRepereSaisie);
    std::tie(Panel2, radios) = panneau(reelle, {"Linéaire", "Angulaire"});
    BoutonLineaire = radios[0];
    BoutonAngulaire = radios[1];
    RayonLineaireSaisie = boite(TBoiteChamp::RayonLineaireSaisie);
    RayonAngulaireSaisie = boite(TBoiteChamp::RayonAngulaireSaisie);
    grille->addWidget(Libelle("Amplitude verticale :", reelle), 0, 0);
    grille->addWidget(Panel1, 0, 1);
    auto* libelleRepere = Libelle("Amplitude repérée avec une ligne pointillée (0 à 100 µm) =", reelle);
    libelleRepere->setWordWrap(true);
    grille->addWidget(libelleRepere, 1, 0);
    grille->addLayout(rangee({PhiRepereSaisie, Libelle("µm", reelle)}), 1, 1);
    grille->addWidget(Libelle("Distance à l'axe :", reelle), 2, 0);
    grille->addWidget(Panel2, 2, 1);
    grille->addWidget(Libelle("Rayon du champ étudié :", reelle), 3, 0);
    grille->addLayout(rangee({RayonLineaireSaisie, Libelle("mm", reelle), RayonAngulaireSaisie, Libelle("'", reelle)}),
                      3, 1);

    auto* afocal = new QGroupBox(QStringLiteral("Système afocal"), this);
    auto* grilleAfocale = new QGridLayout(afocal);
    std::tie(Panel3, radios) = panneau(afocal, {"20'", "60'"});
    NGV20deg = radios[0];
    NGV60deg = radios[1];
    RayonAfocalSaisie = boite(TBoiteChamp::RayonAfocalSaisie);
    grilleAfocale->addWidget(Libelle("Amplitude verticale :", afocal), 0, 0);
    grilleAfocale->addWidget(Panel3, 0, 1);
    grilleAfocale->addWidget(Libelle("Rayon du champ étudié =", afocal), 1, 0);
    grilleAfocale->addLayout(rangee({RayonAfocalSaisie, Libelle("°", afocal)}), 1, 1);
    // The groups' captions are bold, not their contents.
    for (QWidget* contenu : reelle->findChildren<QWidget*>())
        contenu->setFont(police);
    for (QWidget* contenu : afocal->findChildren<QWidget*>())
        contenu->setFont(police);

    // A plain widget, not a group box, so its title gets bold through its own label's font.
    Panel4 = new QWidget(this);
    AnalyseDispersion = new QCheckBox(Panel4);
    AnalyseDispersion->installEventFilter(this);
    auto* titreDispersion = Libelle("Analyse avec dispersion chromatique :", Panel4);
    QFont grasSimple = police;
    grasSimple.setBold(true);
    titreDispersion->setFont(grasSimple);
    auto* noteDispersion =
        Libelle("Ce choix est pris en compte uniquement si tous les indices de réfraction sont indiqués.", Panel4);
    noteDispersion->setWordWrap(true);
    auto* dispersion = new QGridLayout(Panel4);
    dispersion->setContentsMargins(0, 0, 0, 0);
    dispersion->addWidget(titreDispersion, 0, 0);
    dispersion->addWidget(AnalyseDispersion, 0, 1);
    dispersion->addWidget(noteDispersion, 1, 0, 1, 2);

    CancelBtn = new QPushButton(QStringLiteral("Annuler"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(CancelBtn);
    boutons->addWidget(OKBtn);

    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(reelle);
    colonne->addWidget(afocal);
    colonne->addWidget(Panel4);
    colonne->addLayout(boutons);
    // At least 420 pixels wide, wider if the caption needs it. FixeTaille then takes the height
    // the wrapped labels need at that width.
    FixeTaille(this, colonne, std::max(420, LargeurPourLegende(windowTitle())));

    // On these radio buttons, Enter is taken by eventFilter and checks the button.
    for (QRadioButton* b : {NGV12, NGV24, NGV20deg, NGV60deg})
        b->installEventFilter(this);
    // Tab goes from OK to Annuler, though Annuler was created first.
    setTabOrder(OKBtn, CancelBtn);
    connect(OKBtn, &QPushButton::clicked, this, &TChampForm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(BoutonLineaire, &QRadioButton::clicked, this, &TChampForm::BoutonLineaireClick);
    connect(BoutonAngulaire, &QRadioButton::clicked, this, &TChampForm::BoutonAngulaireClick);
    // Filled here so the window holds the stored settings even before its first showEvent, which
    // fills it again.
    FormActivate();
}

// Each box enum maps to its box. The return after the switch is only reached by a value outside
// the enum.
QLineEdit* TChampForm::Boite(TBoiteChamp boite) const
{
    switch (boite)
    {
    case TBoiteChamp::PhiRepereSaisie: return PhiRepereSaisie;
    case TBoiteChamp::RayonLineaireSaisie: return RayonLineaireSaisie;
    case TBoiteChamp::RayonAngulaireSaisie: return RayonAngulaireSaisie;
    case TBoiteChamp::RayonAfocalSaisie: return RayonAfocalSaisie;
    }
    return PhiRepereSaisie;
}

void TChampForm::FormActivate()
{
    const TReglagesChamp c = LitReglagesChamp();
    // A code that no button stands for, such as 150, leaves all three cleared. Coche makes that
    // possible inside an exclusive group.
    Coche(NGV12, c.AmplitudeChamp == 12);
    Coche(NGV24, c.AmplitudeChamp == 24);
    Coche(NGV60, c.AmplitudeChamp == 60);
    // The afocal pair always has one button checked: 24 checks the 20' button, and any other code
    // checks the 60' one.
    Coche(NGV20deg, c.AmplitudeChampAfocal == 24);
    Coche(NGV60deg, c.AmplitudeChampAfocal != 24);
    AnalyseDispersion->setChecked(c.AnalyseChromatique);
    Coche(BoutonLineaire, c.ChampLineaire);
    Coche(BoutonAngulaire, !c.ChampLineaire);
    for (TBoiteChamp boite : {TBoiteChamp::PhiRepereSaisie, TBoiteChamp::RayonLineaireSaisie,
                              TBoiteChamp::RayonAngulaireSaisie, TBoiteChamp::RayonAfocalSaisie})
        RemetBoite(boite);
    ColoreRayons();
    // Selected so the first character typed replaces the amplitude rather than adding to it.
    PhiRepereSaisie->selectAll();
}

void TChampForm::RemetBoite(TBoiteChamp boite)
{
    // Settings are read again on each call, so the box shows the value last stored, not the one
    // typed since.
    MontreEntier(Boite(boite), ValeurBoiteChamp(LitReglagesChamp(), boite), LongueurBoiteChamp(boite));
}

void TChampForm::ColoreRayons()
{
    const auto colore = [this](QLineEdit* saisie, bool choisi) {
        QPalette couleurs = saisie->palette();
        // The colours come from the dialog's own palette: the text colour for the chosen mode's
        // box, Midlight for the other.
        couleurs.setColor(QPalette::Text, palette().color(choisi ? QPalette::WindowText : QPalette::Midlight));
        saisie->setPalette(couleurs);
    };
    colore(RayonLineaireSaisie, BoutonLineaire->isChecked());
    colore(RayonAngulaireSaisie, !BoutonLineaire->isChecked());
}

void TChampForm::OKBtnClick()
{
    // Starts from the stored settings, and the loop only overwrites on a checked button. So an
    // amplitude with none checked keeps its stored code; for example, 150 stays 150.
    TReglagesChamp c = LitReglagesChamp();
    const std::array<std::pair<QRadioButton*, std::int32_t>, 3> amplitudes = {{{NGV12, 12}, {NGV24, 24}, {NGV60, 60}}};
    for (const auto& [bouton, amplitude] : amplitudes)
        if (bouton->isChecked())
            c.AmplitudeChamp = amplitude;
    // The afocal code is always written as 24 or 72. A stored code other than 24 checks the 60'
    // button on opening, so it becomes 72 here.
    c.AmplitudeChampAfocal = NGV20deg->isChecked() ? 24 : 72;
    c.AnalyseChromatique = AnalyseDispersion->isChecked();
    // Each box's text is read together with the stored value it would replace.
    c.AmplitudeRepere =
        EntierBoiteChamp(TBoiteChamp::PhiRepereSaisie, PhiRepereSaisie->text().toStdString(), c.AmplitudeRepere);
    c.ChampLineaire = BoutonLineaire->isChecked();
    c.RayonChampLineaire = EntierBoiteChamp(TBoiteChamp::RayonLineaireSaisie, RayonLineaireSaisie->text().toStdString(),
                                            c.RayonChampLineaire);
    c.RayonChampAngulaire = EntierBoiteChamp(TBoiteChamp::RayonAngulaireSaisie,
                                             RayonAngulaireSaisie->text().toStdString(), c.RayonChampAngulaire);
    c.RayonChampAfocal =
        EntierBoiteChamp(TBoiteChamp::RayonAfocalSaisie, RayonAfocalSaisie->text().toStdString(), c.RayonChampAfocal);
    // Settings are stored only here, on OK; Annuler calls reject, which stores nothing.
    AppliqueReglagesChamp(c);
    accept();
}

void TChampForm::BoutonLineaireClick()
{
    // A click re-checks through Coche, so the pair's exclusivity holds, then the radius boxes are
    // recoloured for the new mode.
    Coche(BoutonLineaire, true);
    ColoreRayons();
}

void TChampForm::BoutonAngulaireClick()
{
    Coche(BoutonAngulaire, true);
    ColoreRayons();
}

void TChampForm::AmplitudeKeyPress(QRadioButton* bouton, int touche)
{
    // Only the Enter code checks the button; any other code leaves it as it is.
    if (touche == ToucheEntree)
        Coche(bouton, true);
}

void TChampForm::AnalyseDispersionKeyPress()
{
    // Focus goes to OK after the toggle, so the next Enter presses the default button.
    AnalyseDispersion->toggle();
    OKBtn->setFocus();
}

void TChampForm::BoiteKeyPress(TBoiteChamp boite, int touche)
{
    // Escape always puts back the stored value. Enter puts it back only when the text reads as the
    // stored value. With 50 stored and "50" typed, the box is rewritten in its stored form. A
    // different value stays typed for OK to read.
    const std::int32_t stockee = ValeurBoiteChamp(LitReglagesChamp(), boite);
    if (touche == ToucheEchap ||
        (touche == ToucheEntree && EntierBoiteChamp(boite, Boite(boite)->text().toStdString(), stockee) == stockee))
        RemetBoite(boite);
    // After Enter the focus is on OK, so a second Enter accepts the window.
    if (touche == ToucheEntree)
        OKBtn->setFocus();
}

bool TChampForm::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objet, evenement);
    const auto* appui = static_cast<QKeyEvent*>(evenement);
    const int touche = appui->key();
    // Both the main Return key and the keypad's Enter count.
    const bool entree = touche == Qt::Key_Return || touche == Qt::Key_Enter;
    if (objet == AnalyseDispersion)
    {
        // Only a character typed on the box ticks it: Tab, Return and Escape move, press OK or cancel.
        if (!CaractereTape(*appui))
            return QDialog::eventFilter(objet, evenement);
        AnalyseDispersionKeyPress();
        return true;
    }
    for (QRadioButton* bouton : {NGV12, NGV24, NGV20deg, NGV60deg})
        if (objet == bouton && entree)
        {
            AmplitudeKeyPress(bouton, ToucheEntree);
            return true;
        }
    // These keys are consumed here, so Escape in a box doesn't reach the dialog's reject and Enter
    // doesn't press OK directly.
    for (TBoiteChamp boite : {TBoiteChamp::PhiRepereSaisie, TBoiteChamp::RayonLineaireSaisie,
                              TBoiteChamp::RayonAngulaireSaisie, TBoiteChamp::RayonAfocalSaisie})
        if (objet == Boite(boite) && (entree || touche == Qt::Key_Escape))
        {
            BoiteKeyPress(boite, entree ? ToucheEntree : ToucheEchap);
            return true;
        }
    return QDialog::eventFilter(objet, evenement);
}

// F1 in any of the controls opens the help at its contents: the window has no help button.
void TChampForm::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_F1)
    {
        DemandeAide(TDemandeAide::Sommaire);
        return;
    }
    QDialog::keyPressEvent(evenement);
}

void TChampForm::showEvent(QShowEvent* evenement)
{
    // Refilled at each opening, after the base class, so whatever Annuler left typed gives way to
    // the stored settings.
    QDialog::showEvent(evenement);
    FormActivate();
}

void ConfigChampExecute()
{
    // The settings from before the window opened go to TermineConfigChamp, whatever the window's
    // outcome.
    const TReglagesChamp avant = LitReglagesChamp();
    ChampForm->exec();
    TermineConfigChamp(avant);
}
