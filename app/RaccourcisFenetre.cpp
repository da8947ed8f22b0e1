// The main window's command shortcuts, whichever of its controls has the keyboard.
#include "app/RaccourcisFenetre.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>

TRaccourcisFenetre::TRaccourcisFenetre(QWidget* fenetre, QWidget* saisie, std::initializer_list<QAction*> pressePapiers)
    : QObject(fenetre), Fenetre_(fenetre), Saisie_(saisie), PressePapiers_(pressePapiers)
{
    qApp->installEventFilter(this);
}

bool TRaccourcisFenetre::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(objet);
    if (widget == nullptr || widget->window() != Fenetre_ || widget == Fenetre_)
        return false;
    const QKeySequence touches(static_cast<const QKeyEvent*>(evenement)->keyCombination());
    const QList<QAction*> commandes = Fenetre_->findChildren<QAction*>();
    const bool commande = std::any_of(commandes.begin(), commandes.end(), [&](const QAction* c) {
        return c->shortcuts().contains(touches) && (widget == Saisie_ || !PressePapiers_.contains(c));
    });
    // Left unaccepted, the override lets the window's shortcut take the key; the key of a disabled command still
    // reaches the control and is dropped, so that no box reads it as its own (Ctrl+Z undoing its typing).
    return commande;
}
