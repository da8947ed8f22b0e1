// The main window's command shortcuts win wherever the keyboard is in that window: in the entry box, in the boxes of
// the table frames, on any control of the page. A modal dialog's boxes are another window's and keep their own keys.
#pragma once

#include <QObject>

class QAction;
class QWidget;

class TRaccourcisFenetre : public QObject
{
    Q_OBJECT

public:
    // Watches the application's keys for `fenetre` (its parent) until it is destroyed. The clipboard commands act on
    // `saisie` alone: in the other boxes Ctrl+X, Ctrl+C and Ctrl+V stay the box's own.
    TRaccourcisFenetre(QWidget* fenetre, QWidget* saisie, std::initializer_list<QAction*> pressePapiers);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QWidget* Fenetre_;
    QWidget* Saisie_;
    QList<QAction*> PressePapiers_;
};
