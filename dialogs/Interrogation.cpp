// The question window: every warning, file message and question of the program is shown in it.
#include "dialogs/Interrogation.h"

#include "dialogs/BarreTitre.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace {

// Builds and runs the modal question window. DisposeInterrogation works out every rectangle from a
// TQuestion alone, with no widgets. Pose hides everything, places the widgets from that layout,
// then AjusteHauteurs moves the buttons down and grows the window when wrapped text needs more
// room. The answer is first set to the one for Escape and is replaced only by a button's Repond
// before exec returns.
constexpr int LargeurParDefaut = 359;
constexpr int HauteurParDefaut = 100;
constexpr int LargeurBouton = 75;
constexpr int HauteurBouton = 25;
constexpr int HautBoutons = 64;
constexpr int CoteIcone = 35;
constexpr int HauteurLigne = 16;
constexpr int EcartBoutons = 10;

QLabel* NouvelleIcone(QWidget* parent, QStyle::StandardPixmap image)
{
    auto* icone = new QLabel(parent);
    icone->setPixmap(parent->style()->standardIcon(image).pixmap(32, 32));
    icone->setAlignment(Qt::AlignCenter);
    return icone;
}

// A zero width hides the widget. This is how unused lines, buttons and the icon disappear.
void Place(QWidget* composant, const TRectangle& r)
{
    composant->setGeometry(r.Gauche, r.Haut, r.Largeur, r.Hauteur);
    composant->setVisible(r.Largeur > 0);
}

}

// Example: the default width of 359 with a caption of 400 gives Largeur 400 and elargissement 41.
// The text width becomes 259 + 41 = 300.
TDispositionInterrogation DisposeInterrogation(const TQuestion& question, int largeurLegende)
{
    TDispositionInterrogation d;
    const int largeurDemandee = question.Largeur > 0 ? question.Largeur : LargeurParDefaut;
    // Wider only where the caption would show cut in the title bar; the text and the buttons keep their margins.
    d.Largeur = std::max(largeurDemandee, largeurLegende);
    const int elargissement = d.Largeur - largeurDemandee;
    d.Hauteur = question.Hauteur > 0 ? question.Hauteur : HauteurParDefaut;
    if (question.Icone != TIconeQuestion::Aucune)
        d.Icone = {8, 8, CoteIcone, CoteIcone};

    const bool question2Boutons = question.Boutons == TBoutonsQuestion::OuiNon;
    const int gaucheTexte = question2Boutons ? 54 : 64;
    int hautLigne1 = question2Boutons ? 8 : 5;
    if (question.Boutons == TBoutonsQuestion::OuiNonAnnuler)
        hautLigne1 = question.Ligne2.empty() ? 20 : 8;
    const int largeurTexte =
        (question.LargeurTexte > 0 ? question.LargeurTexte : largeurDemandee - 100) + elargissement;

    int hautBoutons = HautBoutons;
    switch (question.Boutons)
    {
    case TBoutonsQuestion::Ok:
        // A taller box holds a longer text: the button stays at the bottom.
        hautBoutons = std::max(HautBoutons, d.Hauteur - HauteurParDefaut + HautBoutons);
        d.BoutonOK = {(d.Largeur - LargeurBouton) / 2, hautBoutons, LargeurBouton, HauteurBouton};
        break;
    case TBoutonsQuestion::OuiNon:
    {
        // At a height of 100 the buttons sit at 28. With a width of 359, gaucheOK = (359 − 150) /
        // 3 = 69, so Non starts at 2 × 69 + 75 = 213.
        hautBoutons = d.Hauteur - 72;
        const int gaucheOK = (d.Largeur - 2 * LargeurBouton) / 3;
        d.BoutonOK = {gaucheOK, hautBoutons, LargeurBouton, HauteurBouton};
        d.BoutonNO = {2 * gaucheOK + LargeurBouton, hautBoutons, LargeurBouton, HauteurBouton};
        break;
    }
    case TBoutonsQuestion::OuiNonAnnuler:
    {
        // Only half of the widening shifts the three buttons, keeping their fixed spacing.
        const int decalage = elargissement / 2;
        d.BoutonOK = {40 + decalage, hautBoutons, LargeurBouton, HauteurBouton};
        d.BoutonNO = {145 + decalage, hautBoutons, LargeurBouton, HauteurBouton};
        d.BoutonAnnuler = {250 + decalage, hautBoutons, LargeurBouton, HauteurBouton};
        break;
    }
    }

    // Ligne1 wraps its words down to the buttons; the two other lines hold one line each.
    const std::string* textes[3] = {&question.Ligne1, &question.Ligne2, &question.Ligne3};
    const int hauts[3] = {hautLigne1, 27, 46};
    for (int i = 0; i < 3; ++i)
        if (!textes[i]->empty())
            d.Lignes[i] = {gaucheTexte, hauts[i], largeurTexte, HauteurLigne};
    if (!question.Ligne1.empty() && question.Ligne2.empty() && question.Ligne3.empty())
        d.Lignes[0].Hauteur = std::max(HauteurLigne, hautBoutons - 4 - hautLigne1);
    return d;
}

QString CheminAjuste(const QString& chemin, const QFontMetrics& mesure, int largeur)
{
    if (mesure.horizontalAdvance(chemin) <= largeur)
        return chemin;
    // Both separators are looked for, so the function handles paths of either platform. A bare
    // name is returned whole.
    const qsizetype separateur = std::max(chemin.lastIndexOf(QLatin1Char('/')), chemin.lastIndexOf(QLatin1Char('\\')));
    if (separateur < 0)
        return chemin;
    const QString dossier = chemin.left(separateur + 1);
    const QString nom = chemin.mid(separateur + 1);
    const QString points = QStringLiteral("…");
    const int place = largeur - mesure.horizontalAdvance(nom);
    // The folder is elided in the middle only if an ellipsis and a separator still fit beside the
    // full name. Otherwise only the name is kept after "…" and the last separator.
    if (place > mesure.horizontalAdvance(points + dossier.back()))
        return mesure.elidedText(dossier, Qt::ElideMiddle, place) + nom;
    // A zero-width space after each separator of the name lets the line break there.
    QString coupable;
    for (const QChar c : nom)
    {
        coupable += c;
        if (c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('.'))
            coupable += QChar(0x200B);
    }
    return points + dossier.back() + coupable;
}

TReponse ReponseEchappement(TBoutonsQuestion boutons)
{
    switch (boutons)
    {
    // Each button set answers as its last button would, so Escape on a single OK still counts as
    // OK.
    case TBoutonsQuestion::Ok: return ReponseOk;
    case TBoutonsQuestion::OuiNon: return ReponseNon;
    case TBoutonsQuestion::OuiNonAnnuler: return ReponseAnnuler;
    }
    // This return covers a value outside the three listed cases.
    return ReponseAnnuler;
}

TInterrogationForm::TInterrogationForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setModal(true);
    Ligne1 = new QLabel(this);
    Ligne1->setWordWrap(true);
    Ligne1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Ligne2 = new QLabel(this);
    Ligne2->setWordWrap(true);
    Ligne3 = new QLabel(this);
    Avertissement = NouvelleIcone(this, QStyle::SP_MessageBoxWarning);
    // The file messages' disk: the style's drive picture has no size beside the other icons'.
    Disque = NouvelleIcone(this, QStyle::SP_DialogSaveButton);
    Stop = NouvelleIcone(this, QStyle::SP_MessageBoxCritical);
    Interrogation = NouvelleIcone(this, QStyle::SP_MessageBoxQuestion);
    BoutonOK = new QPushButton(QStringLiteral("&Ok"), this);
    BoutonOK->setDefault(true);
    BoutonNO = new QPushButton(QStringLiteral("&Non"), this);
    BoutonAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    connect(BoutonOK, &QPushButton::clicked, this, &TInterrogationForm::BoutonOKClick);
    connect(BoutonNO, &QPushButton::clicked, this, &TInterrogationForm::BoutonNOClick);
    connect(BoutonAnnuler, &QPushButton::clicked, this, &TInterrogationForm::BoutonAnnulerClick);
    ReinitialiseInterrogation();
    // The default size is used until Pose sets the one from the layout.
    setFixedSize(LargeurParDefaut, HauteurParDefaut);
}

void TInterrogationForm::ReinitialiseInterrogation()
{
    for (QPushButton* bouton : {BoutonOK, BoutonNO, BoutonAnnuler})
        bouton->hide();
    // Every label and button is hidden, so nothing left from the previous question shows unless
    // Place makes it visible again.
    for (QLabel* etiquette : {Avertissement, Disque, Stop, Interrogation, Ligne1, Ligne2, Ligne3})
        etiquette->hide();
    BoutonOK->setText(QStringLiteral("&Ok"));
    // Ligne3 keeps its own font. Only the first two lines are reset to 9 points.
    for (QLabel* ligne : {Ligne1, Ligne2})
    {
        QFont police = ligne->font();
        police.setPointSize(9);
        ligne->setFont(police);
    }
}

TReponse TInterrogationForm::Pose(const TQuestion& question)
{
    ReinitialiseInterrogation();
    setWindowTitle(QString::fromStdString(question.Titre));
    const TDispositionInterrogation d = DisposeInterrogation(question, LargeurPourLegende(windowTitle()));
    setFixedSize(d.Largeur, d.Hauteur);

    QLabel* icones[] = {nullptr, Avertissement, Disque, Stop, Interrogation};
    // The question's icon value indexes this array. The null entry places no icon.
    if (QLabel* icone = icones[static_cast<int>(question.Icone)])
        Place(icone, d.Icone);
    QLabel* lignes[] = {Ligne1, Ligne2, Ligne3};
    const std::string* textes[] = {&question.Ligne1, &question.Ligne2, &question.Ligne3};
    for (int i = 0; i < 3; ++i)
    {
        // A carriage return in a message starts a new line, as it does in the platform's own message boxes.
        QString texte = QString::fromStdString(*textes[i]);
        texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar(u'\r'), QChar(u'\n'));
        // Only the line named by LigneChemin, counted from 1, is shortened as a path, against its
        // laid-out width.
        if (question.LigneChemin == i + 1)
            texte = CheminAjuste(texte, lignes[i]->fontMetrics(), d.Lignes[i].Largeur);
        lignes[i]->setText(texte);
        Place(lignes[i], d.Lignes[i]);
    }
    BoutonOK->setText(QString::fromStdString(question.LibelleOk));
    Place(BoutonOK, d.BoutonOK);
    Place(BoutonNO, d.BoutonNO);
    Place(BoutonAnnuler, d.BoutonAnnuler);
    BoutonOK->setDefault(true);
    BoutonOK->setFocus();

    // This must come after the texts are set, because heightForWidth measures the text now in each
    // label.
    AjusteHauteurs(d);

    const QWidget* proprietaire = QApplication::activeWindow();
    // The window is centred on the active window, or on the screen when there is none. With
    // neither, it stays where it is.
    const QRect cadre = proprietaire != nullptr && proprietaire != this ? proprietaire->frameGeometry()
                        : screen() != nullptr                           ? screen()->availableGeometry()
                                                                        : QRect();
    if (cadre.isValid())
        move(cadre.center() - rect().center());

    // Escape and the close box reject the window without pressing a button: the answer stays this one.
    Reponse = ReponseEchappement(question.Boutons);
    exec();
    return Reponse;
}

void TInterrogationForm::AjusteHauteurs(const TDispositionInterrogation& d)
{
    int decalage = 0;
    int basTexte = 0;
    QLabel* lignes[] = {Ligne1, Ligne2, Ligne3};
    for (int i = 0; i < 3; ++i)
    {
        QLabel* ligne = lignes[i];
        const TRectangle& r = d.Lignes[i];
        if (r.Largeur == 0)
            continue;
        // Ligne3 does not wrap, so it keeps its laid-out height. Wrapped lines are measured at
        // their laid-out width.
        const int hauteurTexte = ligne->wordWrap() ? ligne->heightForWidth(r.Largeur) : r.Hauteur;
        const int haut = r.Haut + decalage;
        ligne->move(r.Gauche, haut);
        if (hauteurTexte > r.Hauteur)
        {
            ligne->resize(r.Largeur, hauteurTexte);
            // Each extra height pushes the following lines and the buttons down by the same
            // amount.
            decalage += hauteurTexte - r.Hauteur;
        }
        basTexte = std::max(basTexte, haut + hauteurTexte);
    }
    // Example: Ligne1 at 5, laid out at 55, needs 80, so the shift is 25 and the text ends at 85.
    // The buttons would be at 64 + 25 = 89, and 85 + 10 − 89 = 6 more gives a total shift of 31
    // and a window height of 131.
    const int manque = basTexte + EcartBoutons - (d.BoutonOK.Haut + decalage);
    if (manque > 0)
        decalage += manque;
    if (decalage <= 0)
        return;
    for (QPushButton* bouton : {BoutonOK, BoutonNO, BoutonAnnuler})
        bouton->move(bouton->x(), bouton->y() + decalage);
    setFixedSize(d.Largeur, d.Hauteur + decalage);
}

void TInterrogationForm::Repond(TReponse reponse)
{
    Reponse = reponse;
    // accept ends exec in Pose, which then returns the answer set just before.
    accept();
}

void TInterrogationForm::BoutonOKClick()
{
    Repond(ReponseOui);
}

void TInterrogationForm::BoutonNOClick()
{
    Repond(ReponseNon);
}

void TInterrogationForm::BoutonAnnulerClick()
{
    Repond(ReponseAnnuler);
}
