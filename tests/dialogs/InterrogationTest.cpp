// The question window: where its parts go, and what Enter, Escape and the close box answer.
#include "dialogs/BarreTitre.h"
#include "dialogs/Interrogation.h"
#include "doubles/ApplicationQt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A width of 0 gives the default 359-pixel box, and a height of 0 gives 100 in the cases below.
TQuestion Question(TBoutonsQuestion boutons, int largeur, int hauteur = 0)
{
    TQuestion question;
    question.Titre = "Quivane - Essai";
    question.Ligne1 = "Le texte";
    question.Icone = TIconeQuestion::Stop;
    question.Boutons = boutons;
    question.Largeur = largeur;
    question.Hauteur = hauteur;
    return question;
}

// The rightmost button shown.
const TRectangle& DernierBouton(const TDispositionInterrogation& d)
{
    // A button that is not shown has width 0, so this takes the first shown button from the right.
    return d.BoutonAnnuler.Largeur > 0 ? d.BoutonAnnuler : d.BoutonNO.Largeur > 0 ? d.BoutonNO : d.BoutonOK;
}

}

TEST(Interrogation, DispositionDesBoutons)
{
    struct TCas
    {
        const char* Nom;
        TQuestion Question;
        int Largeur;
        int Hauteur;
        TRectangle OK;
        TRectangle NO;
        TRectangle Annuler;
    };
    // An empty rectangle stands for a button that is not shown. With two buttons, the 515 - 150 =
    // 365 free pixels split into thirds of 121: OK at 121, NO at 121 + 75 + 121 = 317, and the 2
    // pixels left over go to the right. One button in 359 sits at (359 - 75) / 2 = 142.
    const TCas cas[] = {
        {"avertissement de 326", Question(TBoutonsQuestion::Ok, 326), 326, 100, {125, 64, 75, 25}, {}, {}},
        {"question de 515 x 150",
         Question(TBoutonsQuestion::OuiNon, 515, 150),
         515,
         150,
         {121, 78, 75, 25},
         {317, 78, 75, 25},
         {}},
        {"trois boutons",
         Question(TBoutonsQuestion::OuiNonAnnuler, 375, 138),
         375,
         138,
         {40, 64, 75, 25},
         {145, 64, 75, 25},
         {250, 64, 75, 25}},
        {"taille par défaut", Question(TBoutonsQuestion::Ok, 0), 359, 100, {142, 64, 75, 25}, {}, {}},
    };
    // Compares the four fields one by one.
    const auto egaux = [](const TRectangle& a, const TRectangle& b) {
        return a.Gauche == b.Gauche && a.Haut == b.Haut && a.Largeur == b.Largeur && a.Hauteur == b.Hauteur;
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        const TDispositionInterrogation d = DisposeInterrogation(c.Question);
        EXPECT_EQ(d.Largeur, c.Largeur);
        EXPECT_EQ(d.Hauteur, c.Hauteur);
        EXPECT_TRUE(egaux(d.BoutonOK, c.OK));
        EXPECT_TRUE(egaux(d.BoutonNO, c.NO));
        EXPECT_TRUE(egaux(d.BoutonAnnuler, c.Annuler));
    }
}

// The caption shows whole in the title bar whatever the size of the bar's font: the box keeps its given width while
// the caption fits beside the bar's icon and buttons (100 pixels at the least), and grows only where it does not, its
// buttons centred as before and its text keeping its right margin. The window shown has the width laid out.
TEST(Interrogation, LaLegendeTientEntiereDansLaBarreDeTitre)
{
    AssureApplicationQt();
    const auto question = [](const char* titre, TBoutonsQuestion boutons, int largeur, int hauteur) {
        TQuestion q = Question(boutons, largeur, hauteur);
        q.Titre = titre;
        q.Icone = TIconeQuestion::Avertissement;
        return q;
    };
    const TQuestion cas[] = {
        question("Quivane - Saisie du diamètre du trou du primaire", TBoutonsQuestion::Ok, 320, 0),
        question("Quivane - Saisie de la distance focale résultante", TBoutonsQuestion::Ok, 320, 0),
        question("Quivane - Saisie de la distance focale résultante", TBoutonsQuestion::OuiNon, 425, 150),
        question("Quivane - Enregistrer les modifications du document en cours", TBoutonsQuestion::OuiNonAnnuler, 375,
                 138),
        question("Quivane", TBoutonsQuestion::Ok, 359, 0),
    };
    // The title bar font is saved and put back at the end, so the sizes set here do not reach
    // later tests.
    const QFont avant = QApplication::font("QTitleBar");
    for (const int pixels : {9, 12, 16, 20})
    {
        QFont police = avant;
        police.setPixelSize(pixels);
        QApplication::setFont(police, "QTitleBar");
        // Bold is set after the font is installed, so only the measurement of the caption uses
        // bold.
        police.setBold(true);
        for (const TQuestion& q : cas)
        {
            SCOPED_TRACE(q.Titre + ", " + std::to_string(pixels) + " px, " + std::to_string(q.Largeur));
            const QString titre = QString::fromStdString(q.Titre);
            const int legende = QFontMetrics(police).horizontalAdvance(titre);
            // Laid out without a caption width, for the width as given; the second layout takes
            // the caption into account.
            const TDispositionInterrogation avantElargissement = DisposeInterrogation(q);
            const TDispositionInterrogation d = DisposeInterrogation(q, LargeurPourLegende(titre));
            EXPECT_GE(d.Largeur, legende + 100);
            // A caption that takes less than half the box is far from cut.
            if (legende + 100 <= q.Largeur / 2)
            {
                EXPECT_EQ(d.Largeur, q.Largeur);
            }
            // The growth is 0 whenever the box keeps its width, and then the checks below compare
            // the layout with itself.
            const int elargissement = d.Largeur - q.Largeur;
            // The first text line widens by exactly the growth and keeps its left edge, so its
            // right margin is unchanged.
            EXPECT_EQ(d.Lignes[0].Largeur, avantElargissement.Lignes[0].Largeur + elargissement);
            EXPECT_EQ(d.Lignes[0].Gauche, avantElargissement.Lignes[0].Gauche);
            // The gaps on either side of the buttons grow alike, but for what the divisions into thirds leave.
            const TRectangle& dernier = DernierBouton(d);
            const TRectangle& dernierAvant = DernierBouton(avantElargissement);
            // The OK button moves by as much as the right-hand gap grows. The 2-pixel tolerance
            // covers rounding in the divisions into thirds.
            EXPECT_NEAR(d.BoutonOK.Gauche - avantElargissement.BoutonOK.Gauche,
                        (d.Largeur - dernier.Gauche - dernier.Largeur) -
                            (q.Largeur - dernierAvant.Gauche - dernierAvant.Largeur),
                        2);
            EXPECT_LE(dernier.Gauche + dernier.Largeur, d.Largeur);
        }
        TInterrogationForm fenetre;
        // Pose does not return until a button answers, so the width check runs from a zero-delay
        // timer inside its event loop and then clicks OK to end it.
        QTimer::singleShot(0, &fenetre, [&fenetre, &cas] {
            EXPECT_EQ(fenetre.width(),
                      DisposeInterrogation(cas[0], LargeurPourLegende(QString::fromStdString(cas[0].Titre))).Largeur);
            fenetre.BoutonOK->click();
        });
        fenetre.Pose(cas[0]);
    }
    QApplication::setFont(avant, "QTitleBar");
}

TEST(Interrogation, EchapEtCaseDeFermetureRepondentSansJamaisDireOui)
{
    AssureApplicationQt();
    struct TCas
    {
        const char* Nom;
        TBoutonsQuestion Boutons;
        // Closing must give the same answer as Escape in every case, never Oui.
        bool CaseDeFermeture; // else Escape, which rejects the dialog
        TReponse Attendue;
    };
    const TCas cas[] = {
        {"Echap sur un avertissement", TBoutonsQuestion::Ok, false, ReponseOk},
        {"Echap sur une question", TBoutonsQuestion::OuiNon, false, ReponseNon},
        {"Echap avec Annuler", TBoutonsQuestion::OuiNonAnnuler, false, ReponseAnnuler},
        {"fermeture d'une question", TBoutonsQuestion::OuiNon, true, ReponseNon},
        {"fermeture avec Annuler", TBoutonsQuestion::OuiNonAnnuler, true, ReponseAnnuler},
    };
    TInterrogationForm fenetre;
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        // Enter presses the default button, which is the first one.
        bool okParDefaut = false;
        QTimer::singleShot(0, &fenetre, [&fenetre, &okParDefaut, ferme = c.CaseDeFermeture] {
            okParDefaut = fenetre.BoutonOK->isDefault();
            if (ferme)
                fenetre.close();
            else
                QMetaObject::invokeMethod(&fenetre, "reject");
        });
        // A width of 0 gives the default box size.
        EXPECT_EQ(fenetre.Pose(Question(c.Boutons, 0)), c.Attendue);
        EXPECT_FALSE(fenetre.isVisible());
        EXPECT_TRUE(okParDefaut);
    }
}

TEST(Interrogation, LesBoutonsRepondentSixSeptDeux)
{
    AssureApplicationQt();
    TInterrogationForm fenetre;
    // Pointers to members let a single loop click each button of the same window.
    const std::pair<QPushButton * TInterrogationForm::*, TReponse> boutons[] = {
        {&TInterrogationForm::BoutonOK, 6},
        {&TInterrogationForm::BoutonNO, 7},
        {&TInterrogationForm::BoutonAnnuler, 2}};
    for (const auto& [bouton, reponse] : boutons)
    {
        SCOPED_TRACE(reponse);
        // The init-capture copies the structured binding into the lambda, since a structured
        // binding cannot be captured directly before C++20.
        QTimer::singleShot(0, &fenetre, [&fenetre, bouton = bouton] { (fenetre.*bouton)->click(); });
        EXPECT_EQ(fenetre.Pose(Question(TBoutonsQuestion::OuiNonAnnuler, 375, 138)), reponse);
    }
}

TEST(Interrogation, UnRetourChariotCommenceUneLigne)
{
    AssureApplicationQt();
    TInterrogationForm fenetre;
    TQuestion question = Question(TBoutonsQuestion::OuiNon, 425, 150);
    // A carriage return in the text must show as a line break on the label.
    question.Ligne1 = "Première phrase.\rSeconde phrase.";
    QTimer::singleShot(0, &fenetre, [&fenetre] {
        EXPECT_EQ(fenetre.Ligne1->text(), QStringLiteral("Première phrase.\nSeconde phrase."));
        fenetre.BoutonNO->click();
    });
    EXPECT_EQ(fenetre.Pose(question), 7);
}

TEST(Interrogation, UnCheminTientDansSaLigneSansCouperLeNom)
{
    AssureApplicationQt();
    TInterrogationForm fenetre;
    // Measured with Ligne2's font, the font of the line that shows paths.
    const QFontMetrics mesure = fenetre.Ligne2->fontMetrics();
    const int largeur = 280;
    const QString nom = QStringLiteral("newton-200-f5-correcteur.qvd ?");
    const QString nomLong = QStringLiteral("un-nom-de-fichier-tres-long-pour-un-newton-de-200-mm.qvd ?");
    const QString dossier = QStringLiteral("/home/utilisateur/telescopes/projets/");
    // A path that already fits comes back unchanged.
    EXPECT_EQ(CheminAjuste(QStringLiteral("/d/a.qvd ?"), mesure, largeur), QStringLiteral("/d/a.qvd ?"));
    const QString court = CheminAjuste(dossier + nom, mesure, largeur);
    // The shortened path keeps the start of the folder and the whole name after a "/", puts "…"
    // between them, and fits in 280 pixels.
    EXPECT_TRUE(court.endsWith(QStringLiteral("/") + nom)) << court.toStdString();
    EXPECT_TRUE(court.startsWith(QStringLiteral("/ho"))) << court.toStdString();
    EXPECT_TRUE(court.contains(QStringLiteral("…")));
    EXPECT_LE(mesure.horizontalAdvance(court), largeur);
    // A name too long for the line: whole, after "…/", free to break after its hyphens.
    QString coupable = CheminAjuste(dossier + nomLong, mesure, largeur);
    EXPECT_TRUE(coupable.startsWith(QStringLiteral("…/")));
    // Removing the zero-width spaces, U+200B, must leave exactly "…/" followed by the name, so
    // nothing else was inserted or cut.
    EXPECT_EQ(coupable.remove(QChar(0x200B)), QStringLiteral("…/") + nomLong);
    // Without a folder there is nothing to shorten.
    EXPECT_EQ(CheminAjuste(nomLong, mesure, largeur), nomLong);
}

// Wrapped lines push what lies below them down, and the buttons keep a gap under the text.
TEST(Interrogation, LesBoutonsNeTouchentJamaisLeTexte)
{
    AssureApplicationQt();
    TInterrogationForm fenetre;
    TQuestion recuperation;
    recuperation.Titre = "Quivane - Récupération";
    recuperation.Ligne1 = "Voulez-vous récupérer la dernière session interrompue ?";
    recuperation.Icone = TIconeQuestion::Interrogation;
    recuperation.Boutons = TBoutonsQuestion::OuiNon;
    TQuestion enregistrement = Question(TBoutonsQuestion::OuiNonAnnuler, 375, 138);
    enregistrement.LargeurTexte = 280;
    enregistrement.Ligne1 = "Voulez-vous enregistrer :";
    enregistrement.Ligne2 = "/home/utilisateur/un-nom-de-fichier-tres-long-pour-un-newton-de-200-mm.qvd ?";
    enregistrement.LigneChemin = 2;
    // A report of eight lines in the plain box, which grows with them.
    TQuestion rapport;
    rapport.Titre = "Quivane";
    rapport.Ligne1 = "Dispositif dioptrique :\n\nLa puissance optique globale de ce dispositif,\nc'est à dire la somme "
                     "des puissances de ses lentilles\nvaut 10,285 Dioptries = 1 / 0,097\n\nAttention ! Dans de "
                     "nombreux cas cette considération\npeut être absurde.";
    rapport.Largeur = 485;
    rapport.Hauteur = 178;
    // The recovery question sets no size, so it gets the default box.
    for (const TQuestion& question : {recuperation, enregistrement, rapport})
    {
        SCOPED_TRACE(question.Titre);
        QTimer::singleShot(0, &fenetre, [&fenetre] {
            int basTexte = 0;
            for (QLabel* ligne : {fenetre.Ligne1, fenetre.Ligne2, fenetre.Ligne3})
            {
                if (!ligne->isVisibleTo(&fenetre))
                    continue;
                // heightForWidth gives the height the wrapped text needs at the label's width; if
                // it were above the label's height, the text would be cut.
                const int hauteur = ligne->wordWrap() ? ligne->heightForWidth(ligne->width()) : ligne->height();
                EXPECT_LE(hauteur, ligne->height()) << ligne->text().toStdString();
                basTexte = std::max(basTexte, ligne->y() + hauteur);
                if (ligne != fenetre.Ligne1)
                {
                    // Every line below the first starts under Ligne1's bottom edge.
                    EXPECT_GE(ligne->y(), fenetre.Ligne1->y() + fenetre.Ligne1->height());
                }
            }
            // At least 8 pixels between the lowest text and the buttons, and the buttons stay
            // inside the window.
            EXPECT_GE(fenetre.BoutonOK->y(), basTexte + 8);
            EXPECT_LE(fenetre.BoutonOK->y() + fenetre.BoutonOK->height(), fenetre.height());
            (fenetre.BoutonNO->isVisibleTo(&fenetre) ? fenetre.BoutonNO : fenetre.BoutonOK)->click();
        });
        fenetre.Pose(question);
    }
}

TEST(Interrogation, LeDisqueALaTailleDesAutresIcones)
{
    AssureApplicationQt();
    TInterrogationForm fenetre;
    // Each icon must match the warning icon's size.
    for (QLabel* icone : {fenetre.Disque, fenetre.Stop, fenetre.Interrogation})
        EXPECT_EQ(icone->pixmap().size(), fenetre.Avertissement->pixmap().size());
}
