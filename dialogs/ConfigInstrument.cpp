// The instrument drawing window.
#include "dialogs/ConfigInstrument.h"

#include "dialogs/BarreTitre.h"
#include "dialogs/CaseRVB.h"
#include "dialogs/ConfigInstrumentCalcul.h"
#include "editing/Ports.h"
#include "platform/Aide.h"
#include "platform/ImageVue.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// Where the colour drawing sits in the block. The Miroirs and Lentilles captions are placed from
// it, at 24 and 88 pixels down.
constexpr int FondX = 9;
constexpr int FondY = 21;

QLabel* Texte(const QString& texte, QWidget* parent, int x, int y, int largeur)
{
    auto* libelle = new QLabel(texte, parent);
    libelle->setGeometry(x, y, largeur, 17);
    return libelle;
}

} // namespace

TConfigInstrumentForm::TConfigInstrumentForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Quivane - Configuration du schéma de l'instrument"));
    QFont police = font();
    police.setPixelSize(11);
    setFont(police);
    // The controls sit at fixed places in a 416×202 block, centred in a window as wide as its
    // caption needs.
    QWidget* bloc = BlocCentre(this, 416, 202, LargeurPourLegende(windowTitle()));

    Texte(QStringLiteral("Teinte des composants dans le schéma de l'instrument"), bloc, 10, 2, 396);
    Fond = new TImageVue(LargeurFondInstrument, HauteurFondInstrument, bloc);
    Fond->move(FondX, FondY);
    QFont titre = font();
    titre.setPixelSize(13);
    for (const auto& [nom, y] : {std::pair{"Miroirs", FondY + 3}, std::pair{"Lentilles", FondY + 67}})
        Texte(QString::fromUtf8(nom), bloc, FondX + 4, y, 62)->setFont(titre);
    const std::array<const char*, 3> noms = {"Rouge :", "Vert :", "Bleu :"};
    // Components 1 to 6, stored at index k−1. The labels cycle through rang % 3, so 1 to 3 and 4
    // to 6 each read Rouge, Vert, Bleu. Each label ends 2 pixels left of its place, and the value
    // starts 2 pixels right of it.
    for (int k = 1; k <= 6; ++k)
    {
        const TPositionCase place = PositionCaseInstrument(k);
        const auto rang = static_cast<std::size_t>(k - 1);
        Libelles_[rang] = Texte(QString::fromUtf8(noms[rang % 3]), bloc, place.X - 42, place.Y + 1, 40);
        Libelles_[rang]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Valeurs[rang] = Texte(QString(), bloc, place.X + 2, place.Y + 1, 30);
        // A click on either the label or the value selects that component, through eventFilter.
        for (QLabel* l : {Libelles_[rang], Valeurs[rang]})
            l->installEventFilter(this);
    }
    CaseRVB = new TCaseRVB(bloc);
    ButtonAnnuler = new QPushButton(QStringLiteral("Annuler"), bloc);
    BoutonAide = new QPushButton(QStringLiteral("&Aide"), bloc);
    ButtonOk = new QPushButton(QStringLiteral("OK"), bloc);
    ButtonAnnuler->setGeometry(146, 166, 80, 26);
    BoutonAide->setGeometry(236, 166, 80, 26);
    ButtonOk->setGeometry(326, 166, 80, 26);
    ButtonOk->setDefault(true);
    // Tab order: OK, then Aide, then Annuler.
    setTabOrder(ButtonOk, BoutonAide);
    setTabOrder(BoutonAide, ButtonAnnuler);

    // Each arrow step changes the instrument's colour at once and redraws it. Annuler is undone
    // only by ConfigInstrumentExecute.
    connect(CaseRVB, &TCaseRVB::Pas, this, &TConfigInstrumentForm::CaseRVBPas);
    // Neither button undoes anything: each step is already in the colours.
    connect(ButtonOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    connect(BoutonAide, &QPushButton::clicked, this, &TConfigInstrumentForm::ButtonAideClick);
    DessineCouleursInstrument();
}

// Redraws the drawing, then all six values. It then moves the arrow box onto the selected
// component and shows that component's value in it.
void TConfigInstrumentForm::DessineCouleursInstrument()
{
    ::DessineCouleursInstrument(Fond->Canevas());
    Fond->update();
    for (int k = 1; k <= 6; ++k)
        Valeurs[static_cast<std::size_t>(k - 1)]->setText(QString::number(ComposanteCouleurInstrument(k)));
    const TPositionCase place = PositionCaseInstrument(ComposanteCouleur);
    CaseRVB->move(place.X, place.Y);
    CaseRVB->Montre(ComposanteCouleurInstrument(ComposanteCouleur));
}

void TConfigInstrumentForm::ComposanteClick(int composante)
{
    ComposanteCouleur = composante;
    DessineCouleursInstrument();
}

void TConfigInstrumentForm::CaseRVBPas(bool haut)
{
    PasCouleurInstrument(ComposanteCouleur, haut);
    DessineCouleursInstrument();
}

void TConfigInstrumentForm::ButtonAideClick()
{
    DemandeAide(TDemandeAide::Sommaire);
}

bool TConfigInstrumentForm::eventFilter(QObject* objet, QEvent* evenement)
{
    // A button release on the label or value at index k selects component k+1, matching the
    // 1-based numbering PositionCaseInstrument takes. The event still goes on to the base class.
    if (evenement->type() == QEvent::MouseButtonRelease)
        for (std::size_t k = 0; k < Valeurs.size(); ++k)
            if (objet == Valeurs[k] || objet == Libelles_[k])
                ComposanteClick(static_cast<int>(k) + 1);
    return QDialog::eventFilter(objet, evenement);
}

// Every opening shows the colours as they are now: an undo may have changed them since.
void TConfigInstrumentForm::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    DessineCouleursInstrument();
}

void TConfigInstrumentForm::keyPressEvent(QKeyEvent* evenement)
{
    if (evenement->key() == Qt::Key_F1)
    {
        ButtonAideClick();
        return;
    }
    QDialog::keyPressEvent(evenement);
}

void ConfigInstrumentExecute()
{
    // Open frames are closed and the view refreshed before the colours are saved, so the saved
    // colours are the ones in force when the window opens.
    PortsEdition.FermeCadresEtRafraichit();
    const TColor miroirs = Instrument.TeinteMiroirs;
    const TColor lentilles = Instrument.TeinteLentilles;
    // The arrows change the colours as they are pressed, so that the drawing shows them; "Annuler" puts back those
    // the dialog opened with.
    if (ConfigInstrumentForm->exec() != QDialog::Accepted)
    {
        // Only Annuler, or closing the window, puts back the saved colours. OK keeps every step
        // taken.
        Instrument.TeinteMiroirs = miroirs;
        Instrument.TeinteLentilles = lentilles;
    }
    // The colours from before the window opened are passed on, whatever the outcome.
    TermineConfigInstrument(miroirs, lentilles);
}
