// The shared request box of the focus searches.
#include "dialogs/DistanceDemande.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/BarreTitre.h"
#include "dialogs/Boites.h"
#include "editing/Nombres.h"
#include "platform/Aide.h"
#include "platform/Format.h"
#include "platform/Services.h"

namespace {

// The most characters the answer box accepts; the box's width is sized for six zeros to match.
constexpr int LongueurSaisieDemande = 6;

} // namespace

// Any text that ReconnaitNombre does not reject under the dialog policy counts, so the check rests
// wholly on that policy.
bool EstNombreSaisi(const std::string& texte)
{
    return ReconnaitNombre(texte, PolitiqueDialogue) != PasUnNombre;
}

IDemandeFoyer* DemandeFoyerInstallee()
{
    // The focus-request service as it is installed in the shared service registry.
    return Services().DemandeFoyer;
}

TDemandeDepartForm::TDemandeDepartForm(const QString& titre, const QString& libelle, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(titre);
    Libelle = new QLabel(libelle, this);
    SaisieDun = new QLineEdit(QStringLiteral("0"), this);
    SaisieDun->setMaxLength(LongueurSaisieDemande);
    // Six zeros plus 12 pixels of margin keep the widest allowed entry visible.
    SaisieDun->setFixedWidth(SaisieDun->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    Unite = new QLabel(QStringLiteral("mm"), this);
    CancelBtn = new QPushButton(QStringLiteral("Abandonner"), this);
    ButtonAide = new QPushButton(QStringLiteral("&Aide"), this);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setDefault(true);

    auto* ligne = new QHBoxLayout;
    ligne->addWidget(Libelle);
    ligne->addWidget(SaisieDun);
    ligne->addWidget(Unite);
    ligne->addStretch();
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(CancelBtn);
    boutons->addWidget(ButtonAide);
    boutons->addWidget(OKBtn);
    auto* colonne = new QVBoxLayout(this);
    colonne->addLayout(ligne);
    colonne->addLayout(boutons);
    // The afocal search's label is longer than 330 pixels hold in the dialogs' font: the window is as wide as it needs,
    // or its caption.
    setFixedSize(std::max({330, colonne->minimumSize().width(), LargeurPourLegende(titre)}), 110);

    SaisieDun->installEventFilter(this);
    connect(OKBtn, &QPushButton::clicked, this, &TDemandeDepartForm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonAide, &QPushButton::clicked, this, &TDemandeDepartForm::ButtonAideClick);
}

std::optional<std::string> TDemandeDepartForm::Demande(double valeurPrecedente)
{
    ValeurPrecedente = valeurPrecedente;
    // Cleared first, so closing by Abandonner or by the window's close button returns an empty
    // answer.
    Reponse.reset();
    // Selected, so the first keystroke replaces the text shown.
    SaisieDun->selectAll();
    SaisieDun->setFocus();
    // Modal; only OKBtnClick sets Reponse, so the optional holds text only after OK.
    exec();
    return Reponse;
}

// Enter and Esc belong to the box: they must not close the dialog as they would by default.
bool TDemandeDepartForm::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == SaisieDun && evenement->type() == QEvent::KeyPress)
    {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Escape)
        {
            // Handled here and consumed, so the default OK button is not pressed and Esc does not
            // reject the dialog.
            SaisieDunKeyPress(touche);
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}

// F1, like the help button, opens the help file at its contents.
void TDemandeDepartForm::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_F1)
    {
        ButtonAideClick();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

void TDemandeDepartForm::SaisieDunKeyPress(int touche)
{
    // Esc restores the previous value and leaves the focus in the box.
    if (touche == Qt::Key_Escape)
    {
        RemetValeurPrecedente();
        return;
    }
    // Enter with text that is not recognised restores the previous value; either way the focus
    // moves to OK, so a second Enter accepts.
    if (!EstNombreSaisi(SaisieDun->text().toStdString()))
    {
        RemetValeurPrecedente();
    }
    OKBtn->setFocus();
}

void TDemandeDepartForm::OKBtnClick()
{
    const std::string texte = SaisieDun->text().toStdString();
    if (!EstNombreSaisi(texte))
    {
        RemetValeurPrecedente();
    }
    Reponse = texte;
    accept();
}

void TDemandeDepartForm::ButtonAideClick()
{
    DemandeAide(TDemandeAide::Sommaire);
}

void TDemandeDepartForm::RemetValeurPrecedente()
{
    // The previous value in general format, limited to the box's six characters.
    MontreTexte(SaisieDun, FormateGeneral(ValeurPrecedente), LongueurSaisieDemande);
}
