// What a window's title bar needs to show its caption whole.
#pragma once

class QDialog;
class QString;
class QWidget;

// The width a window needs for the caption to show whole in its title bar, beside the bar's icon and buttons. The bar
// is the window manager's: its font is the one the platform gives for title bars, else the application's, taken bold.
int LargeurPourLegende(const QString& legende);

// The block that holds the controls of a window laid out at fixed places, `largeur` x `hauteur`: the window is as wide
// as `largeurLegende` (what its caption needs, LargeurPourLegende) where that is more, the block centred in it.
QWidget* BlocCentre(QDialog* fenetre, int largeur, int hauteur, int largeurLegende);
