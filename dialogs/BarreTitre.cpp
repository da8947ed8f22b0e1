// What a window's title bar needs to show its caption whole.
#include "dialogs/BarreTitre.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace {

// What a title bar takes besides its caption: the window's icon, three buttons and their margins. The caption is
// measured in the bar's own font and needs nothing more: room added for a larger font widened windows whose caption
// shows whole (the field analysis at 420 pixels, the homothety at 250).
constexpr int BordsBarreTitre = 100;

}

int LargeurPourLegende(const QString& legende)
{
    QFont police = QApplication::font("QTitleBar");
    police.setBold(true);
    return QFontMetrics(police).horizontalAdvance(legende) + BordsBarreTitre;
}

QWidget* BlocCentre(QDialog* fenetre, int largeur, int hauteur, int largeurLegende)
{
    const int largeurFenetre = std::max(largeur, largeurLegende);
    fenetre->setFixedSize(largeurFenetre, hauteur);
    auto* bloc = new QWidget(fenetre);
    bloc->setGeometry((largeurFenetre - largeur) / 2, 0, largeur, hauteur);
    return bloc;
}
