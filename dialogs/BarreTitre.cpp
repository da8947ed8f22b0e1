// What a window's title bar needs to show its caption whole.
#include "dialogs/BarreTitre.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QString>

#include <algorithm>

namespace {

// What a title bar takes besides its caption: the window's icon, three buttons and their margins.
constexpr int BordsBarreTitre = 140;

}

int LargeurPourLegende(const QString& legende)
{
    QFont police = QApplication::font("QTitleBar");
    police.setBold(true);
    const int largeur = QFontMetrics(police).horizontalAdvance(legende);
    return largeur + largeur / 5 + BordsBarreTitre;
}

QWidget* BlocCentre(QDialog* fenetre, int largeur, int hauteur, int largeurLegende)
{
    const int largeurFenetre = std::max(largeur, largeurLegende);
    fenetre->setFixedSize(largeurFenetre, hauteur);
    auto* bloc = new QWidget(fenetre);
    bloc->setGeometry((largeurFenetre - largeur) / 2, 0, largeur, hauteur);
    return bloc;
}
