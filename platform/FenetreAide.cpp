// The help window.
#include "platform/FenetreAide.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

// This text both fixes the label's width in the constructor and is the message of a failed search,
// so the room kept always fits it.
const QString Introuvable = QStringLiteral("Introuvable dans cette page");

QToolButton* Bouton(QWidget* parent, const QString& texte, const QString& conseil)
{
    auto* bouton = new QToolButton(parent);
    bouton->setText(texte);
    bouton->setToolTip(conseil);
    bouton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bouton->setAutoRaise(true);
    return bouton;
}

} // namespace

// Built with no parent and the Window flag, so it is a top-level window of its own; Sommaire_ is
// the page the Sommaire button goes back to.
TFenetreAide::TFenetreAide(const QUrl& sommaire) : QWidget(nullptr, Qt::Window), Sommaire_(sommaire)
{
    setObjectName(QStringLiteral("FenetreAide"));
    setWindowTitle(QStringLiteral("Quivane - Aide"));

    BoutonPrecedent = Bouton(this, QStringLiteral("◀ Précédent"), QStringLiteral("Page précédente (Alt+Gauche)"));
    BoutonSuivant = Bouton(this, QStringLiteral("Suivant ▶"), QStringLiteral("Page suivante (Alt+Droite)"));
    BoutonSommaire = Bouton(this, QStringLiteral("Sommaire"), QStringLiteral("Sommaire de l'aide"));
    Recherche = new QLineEdit(this);
    Recherche->setPlaceholderText(QStringLiteral("Rechercher (Ctrl+F)"));
    Recherche->setClearButtonEnabled(true);
    Recherche->setMinimumWidth(200);
    Recherche->setMaximumWidth(280);
    // The filter lets eventFilter take Shift+Enter in the box before the line edit handles it.
    Recherche->installEventFilter(this);
    // The message's room is kept from the start: a label that grew to show it would widen the window past the size
    // the user gave it.
    ResultatRecherche = new QLabel(Introuvable, this);
    ResultatRecherche->ensurePolished();
    ResultatRecherche->setFixedWidth(ResultatRecherche->sizeHint().width());
    ResultatRecherche->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Cleared once its width is fixed: the window opens with no message but with its room.
    ResultatRecherche->clear();
    Texte = new QTextBrowser(this);
    // Clicked links load in the browser itself, which keeps the history the two arrows walk.
    Texte->setOpenLinks(true);
    Texte->setOpenExternalLinks(false);

    auto* barre = new QHBoxLayout;
    barre->setContentsMargins(4, 4, 4, 0);
    barre->addWidget(BoutonPrecedent);
    barre->addWidget(BoutonSuivant);
    barre->addWidget(BoutonSommaire);
    barre->addStretch(1);
    barre->addWidget(ResultatRecherche);
    barre->addWidget(Recherche);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(4);
    disposition->addLayout(barre);
    disposition->addWidget(Texte, 1);

    // Both arrows start greyed because the browser signals availability only as its history
    // changes, and a new window has no history.
    BoutonPrecedent->setEnabled(false);
    BoutonSuivant->setEnabled(false);
    connect(Texte, &QTextBrowser::backwardAvailable, BoutonPrecedent, &QWidget::setEnabled);
    connect(Texte, &QTextBrowser::forwardAvailable, BoutonSuivant, &QWidget::setEnabled);
    connect(BoutonPrecedent, &QToolButton::clicked, Texte, &QTextBrowser::backward);
    connect(BoutonSuivant, &QToolButton::clicked, Texte, &QTextBrowser::forward);
    connect(BoutonSommaire, &QToolButton::clicked, this, [this] { Texte->setSource(Sommaire_); });
    connect(Recherche, &QLineEdit::returnPressed, this, [this] { Cherche(false); });
    connect(Recherche, &QLineEdit::textChanged, ResultatRecherche, &QLabel::clear);

    // Each shortcut works anywhere in the window, whether the keyboard is in the page or in the
    // search box.
    const auto raccourci = [this](const QKeySequence& touches, auto action) {
        auto* r = new QShortcut(touches, this);
        r->setContext(Qt::WindowShortcut);
        connect(r, &QShortcut::activated, this, action);
    };
    raccourci(QKeySequence::Find, [this] { OuvreRecherche(); });
    raccourci(QKeySequence::FindNext, [this] { Cherche(false); });
    raccourci(QKeySequence::FindPrevious, [this] { Cherche(true); });
    raccourci(QKeySequence::Back, [this] { Texte->backward(); });
    raccourci(QKeySequence::Forward, [this] { Texte->forward(); });
    // Wherever the keyboard is in the window, the search box included.
    raccourci(QKeySequence(Qt::Key_Escape), [this] { close(); });
    raccourci(QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); });

    resize(760, 680);
}

void TFenetreAide::Montre(const QUrl& page)
{
    // The asking window is remembered so that RendClavier can give the keyboard back to it on
    // closing; the help window never becomes its own asker.
    if (QWidget* active = QApplication::activeWindow(); active != nullptr && active != this)
        Demandeur_ = active;
    Texte->setSource(page);
    // Only the first showing is placed; afterwards the window stays where the user left it.
    if (!Placee_)
        Place();
    // A minimised window has to be restored, since show alone leaves it minimised.
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void TFenetreAide::Place()
{
    // Set before the checks, so a placement that finds no screen is not tried again at the next
    // Montre.
    Placee_ = true;
    const QWidget* active = QApplication::activeWindow();
    const QScreen* ecran = active != nullptr ? active->screen() : QGuiApplication::primaryScreen();
    if (ecran == nullptr)
        return;
    const QRect libre = ecran->availableGeometry();
    // Shrunk to the free area first, so that the room test below uses the size it will have.
    resize(std::min(width(), libre.width()), std::min(height(), libre.height()));
    // To the right of the window that asked, pushed back inside the screen when there is no room there; the window
    // manager may still move it.
    QPoint coin = libre.topLeft() + QPoint(libre.width() - width(), 0);
    if (active != nullptr)
    {
        const QRect cadre = active->frameGeometry();
        const int droite = cadre.right() + 1;
        // Example: free area 1920 wide from 0, window 760 wide, asker's right edge 1199: droite is
        // 1200 and 1200 + 760 exceeds 1920, so the window goes to 1160 and overlaps the asker;
        // with a right edge at 999 it would sit at 1000.
        coin = QPoint(droite + width() <= libre.right() + 1 ? droite : libre.right() + 1 - width(), cadre.top());
    }
    // Keeps the corner inside the free area, for instance when the asker's frame starts above it.
    move(std::max(coin.x(), libre.left()), std::max(coin.y(), libre.top()));
}

void TFenetreAide::OuvreRecherche()
{
    Recherche->setFocus(Qt::ShortcutFocusReason);
    Recherche->selectAll();
}

void TFenetreAide::Cherche(bool enArriere)
{
    const QString texte = Recherche->text();
    if (texte.isEmpty())
        return;
    const QTextDocument::FindFlags sens = enArriere ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool trouve = Texte->find(texte, sens);
    if (!trouve)
    {
        // Round the page once: from the other end.
        const QTextCursor avant = Texte->textCursor();
        Texte->moveCursor(enArriere ? QTextCursor::End : QTextCursor::Start);
        trouve = Texte->find(texte, sens);
        if (!trouve)
            Texte->setTextCursor(avant);
    }
    ResultatRecherche->setText(trouve ? QString() : Introuvable);
}

bool TFenetreAide::event(QEvent* evenement)
{
    // A modal dialog opened elsewhere blocks this window; SuitFenetreModale ties the window to
    // that dialog so it stays usable.
    if (evenement->type() == QEvent::WindowBlocked)
        SuitFenetreModale();
    return QWidget::event(evenement);
}

bool TFenetreAide::eventFilter(QObject* objet, QEvent* evenement)
{
    // Any hide of the followed dialog ends the tie that SuitFenetreModale made.
    if (objet == FenetreModale_ && evenement->type() == QEvent::Hide)
        QuitteFenetreModale();
    else if (objet == Recherche && evenement->type() == QEvent::KeyPress)
    {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        // Shift+Enter searches backwards.
        if ((touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) &&
            touche->modifiers().testFlag(Qt::ShiftModifier))
        {
            Cherche(true);
            // Consumed, so the line edit does not also emit returnPressed and search forwards.
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void TFenetreAide::hideEvent(QHideEvent* evenement)
{
    QWidget::hideEvent(evenement);
    // A window minimised is hidden by the window system: it keeps the keyboard's way as it is.
    if (!evenement->spontaneous())
        RendClavier();
}

void TFenetreAide::RendClavier()
{
    // A modal dialog still open takes the keyboard first; otherwise it goes to the asker or, when
    // that is hidden, to the nearest visible window above it.
    QWidget* cible = QApplication::activeModalWidget();
    if (cible == nullptr || cible == this)
    {
        cible = Demandeur_;
        while (cible != nullptr && !cible->isVisible())
            cible = cible->parentWidget() != nullptr ? cible->parentWidget()->window() : nullptr;
    }
    if (cible == nullptr)
        return;
    cible->raise();
    cible->activateWindow();
}

void TFenetreAide::SuitFenetreModale()
{
    QWidget* modale = QApplication::activeModalWidget();
    // Nothing is done with no modal dialog, with this window's own modality, with the dialog
    // already followed, or before both native windows exist, which setTransientParent needs.
    if (modale == nullptr || modale == this || modale == FenetreModale_ || windowHandle() == nullptr ||
        modale->windowHandle() == nullptr)
        return;
    // Only one dialog is followed at a time: the filter moves from the old one to the new one.
    if (FenetreModale_ != nullptr)
        FenetreModale_->removeEventFilter(this);
    FenetreModale_ = modale;
    modale->installEventFilter(this);
    // A window whose transient parent is the modal dialog is not blocked by it.
    windowHandle()->setTransientParent(modale->windowHandle());
}

void TFenetreAide::QuitteFenetreModale()
{
    // Called only from eventFilter when FenetreModale_ is the object just hidden, so it is not
    // null here.
    FenetreModale_->removeEventFilter(this);
    FenetreModale_ = nullptr;
    // Under a dialog that is still open (a message box closing over it), the window is blocked again and joins that
    // one.
    if (windowHandle() != nullptr)
        windowHandle()->setTransientParent(nullptr);
}
