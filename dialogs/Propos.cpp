// The about box: the program's name and version.
#include "dialogs/Propos.h"

#include "platform/Aide.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

// A fixed-size box whose window hints give a title bar without the default frame buttons; every
// child is placed by absolute geometry.
TAboutBox::TAboutBox(const std::string& numeroVersion, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("A propos de Quivane"));
    setFixedSize(333, 198);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(11);
    setFont(police);

    auto* panneau = new QFrame(this);
    panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panneau->setGeometry(8, 8, 317, 145);

    auto* icone = new QLabel(panneau);
    icone->setGeometry(8, 8, 65, 65);
    icone->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(64, 64));

    ProductName = new QLabel(TexteProduit(numeroVersion), panneau);
    QFont gras = police;
    gras.setBold(true);
    ProductName->setFont(gras);
    ProductName->setGeometry(88, 16, 220, 16);

    Version = new QLabel(QStringLiteral("Conception et simulation de télescopes"), panneau);
    Version->setGeometry(88, 40, 230, 16);

    const QString lignes[3] = {QStringLiteral("Seize formules d'instrument et un dispositif dioptrique"),
                               QStringLiteral("Tracé exact des rayons, analyse du champ"),
                               QStringLiteral("Images d'étoiles et tache de diffraction")};
    // The three lines stack 18 pixels apart, at y = 84, 102 and 120 inside the panel.
    for (int i = 0; i < 3; ++i)
    {
        Comments[i] = new QLabel(lignes[i], panneau);
        Comments[i]->setGeometry(8, 84 + 18 * i, 313, 16);
    }

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(129, 163, 75, 25);
    // Being the default button, OK answers Enter.
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

QString TAboutBox::TexteProduit(const std::string& numeroVersion)
{
    return QStringLiteral("Quivane - Version ") + QString::fromStdString(numeroVersion);
}

void TAboutBox::OKButtonClick()
{
    // 1 is QDialog::Accepted.
    done(1);
}

// F1 opens the help at its contents, as in every dialog.
void TAboutBox::keyPressEvent(QKeyEvent* evenement)
{
    // F1 is consumed here and never reaches QDialog.
    if (evenement->key() == Qt::Key_F1)
    {
        DemandeAide(TDemandeAide::Sommaire);
        return;
    }
    // Any other key, Esc included, gets QDialog's own handling.
    QDialog::keyPressEvent(evenement);
}
