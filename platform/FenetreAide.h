// The program's own help window: the help folder's pages with their links, back and forward, and a search.
#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

// One window serves the whole session: closing it only hides it, so it comes back where the user left it, at the
// size they gave it. It belongs to no other window, so it never hides the main window, and it stays usable while a
// modal dialog is open (see SuitFenetreModale). Escape and Ctrl+W close it as its title bar's button does, and the
// keyboard then goes back to the window it was opened from (see RendClavier).
class TFenetreAide : public QWidget
{
    Q_OBJECT

public:
    // The contents page, which the button "Sommaire" shows.
    explicit TFenetreAide(const QUrl& sommaire);

    // Shows the page (with its anchor) and brings the window to the front.
    void Montre(const QUrl& page);

    QTextBrowser* Texte;
    QToolButton* BoutonPrecedent;
    QToolButton* BoutonSuivant;
    QToolButton* BoutonSommaire;
    QLineEdit* Recherche;
    QLabel* ResultatRecherche;

protected:
    bool event(QEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;

private:
    // The next (or previous) place of the searched text, from the cursor on, going round the page once.
    void Cherche(bool enArriere);
    void OuvreRecherche();
    // The first showing puts the window beside the one that asked for help, within the screen.
    void Place();
    // A modal dialog blocks every window but its own: the help window joins the dialog that blocks it, and leaves
    // it when the dialog closes, so that it can be scrolled, clicked and searched while the dialog waits.
    void SuitFenetreModale();
    void QuitteFenetreModale();
    // Once the window is closed: the dialog that waits under it, else the window that asked for the help (or, when
    // that one has closed since, the window it belonged to) takes the keyboard back.
    void RendClavier();

    QUrl Sommaire_;
    QPointer<QWidget> FenetreModale_;
    QPointer<QWidget> Demandeur_;
    bool Placee_ = false;
};
