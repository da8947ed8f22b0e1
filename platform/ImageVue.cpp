// A widget of the main page that shows one retained image and reports the mouse in the image's pixels.
#include "platform/ImageVue.h"

#include <QMouseEvent>
#include <QPainter>

TImageVue::TImageVue(int largeur, int hauteur, QWidget* parent) : QWidget(parent), Canevas_(largeur, hauteur)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(Canevas_.Largeur(), Canevas_.Hauteur());
}

void TImageVue::Redimensionne(int largeur, int hauteur)
{
    Canevas_.Redimensionne(largeur, hauteur);
    resize(Canevas_.Largeur(), Canevas_.Hauteur());
    update();
}

void TImageVue::paintEvent(QPaintEvent* evenement)
{
    QPainter peintre(this);
    peintre.drawImage(0, 0, Canevas_.Image());
}

void TImageVue::mousePressEvent(QMouseEvent* evenement)
{
    OrigineAppui_ = mapToGlobal(QPointF(0, 0));
    const QPoint position = evenement->position().toPoint();
    ClicEnCours_ = evenement->button() == Qt::LeftButton;
    emit SourisEnfoncee(evenement->button(), evenement->modifiers(), false, position.x(), position.y());
}

// The release is placed in the image as it lay at the press: what the press did (a commit that removes a table row
// above this image) may have moved the image under a pointer that did not move, and the click stays on the spot
// pressed.
QPoint TImageVue::PositionRelachee(const QMouseEvent& evenement) const
{
    if (!OrigineAppui_)
        return evenement.position().toPoint();
    return (evenement.globalPosition() - *OrigineAppui_).toPoint();
}

void TImageVue::mouseReleaseEvent(QMouseEvent* evenement)
{
    const QPoint position = PositionRelachee(*evenement);
    if (evenement->buttons() == Qt::NoButton)
        OrigineAppui_.reset();
    if (evenement->button() == Qt::LeftButton && ClicEnCours_)
    {
        ClicEnCours_ = false;
        if (rect().contains(position))
            emit Clic(position.x(), position.y());
    }
    emit SourisRelachee(evenement->button(), evenement->modifiers(), position.x(), position.y());
}

void TImageVue::mouseDoubleClickEvent(QMouseEvent* evenement)
{
    OrigineAppui_ = mapToGlobal(QPointF(0, 0));
    const QPoint position = evenement->position().toPoint();
    ClicEnCours_ = false;
    if (evenement->button() == Qt::LeftButton)
        emit DoubleClic(position.x(), position.y());
    emit SourisEnfoncee(evenement->button(), evenement->modifiers(), true, position.x(), position.y());
}

void TImageVue::mouseMoveEvent(QMouseEvent* evenement)
{
    const QPoint position = evenement->position().toPoint();
    emit SourisDeplacee(evenement->buttons(), evenement->modifiers(), position.x(), position.y());
}
