// The program's own help window: it shows the help folder without any browser, follows links back and forward,
// finds a word, keeps its place for the session, takes keys and clicks while a modal dialog waits, and closes from
// the keyboard, giving the keyboard back to the window under it; without the folder, a request says where the help
// was looked for.
#include "platform/Aide.h"

#include "doubles/ApplicationQt.h"
#include "doubles/ServicesDeTest.h"
#include "platform/FenetreAide.h"
#include "platform/ServicesQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Any attempt to hand a page to the desktop (a browser) is recorded.
class EcouteNavigateur : public QObject
{
    Q_OBJECT

public:
    std::vector<QUrl> Ouvertes;

public slots:
    void Ouvre(const QUrl& adresse) { Ouvertes.push_back(adresse); }
};

class FenetreAide : public testing::Test
{
protected:
    void SetUp() override
    {
        AssureApplicationQt();
        // A help folder of three pages: the contents, the default topic, and a page long enough to scroll whose
        // topic is halfway down.
        ASSERT_TRUE(Dossier.isValid());
        std::string lignes;
        for (int i = 0; i < 150; ++i)
            lignes += "<p>Ligne " + std::to_string(i) + " de la page.</p>\n";
        Ecrit("Quivane.html", "<h1>Sommaire</h1><p><a href=\"page.html#strehl\">Le rapport de Strehl</a></p>" + lignes);
        Ecrit("presentation.html", "<h1>Présentation</h1>");
        Ecrit("page.html", lignes + "<h2 id=\"strehl\">Le rapport de Strehl</h2>" + lignes);
        for (const char* schema : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(schema), &Navigateur, "Ouvre");
        // No program at all can be started: neither a browser nor the desktop's opener.
        CheminSysteme = qEnvironmentVariable("PATH");
        qputenv("PATH", QByteArray("/nulle-part"));
    }
    void TearDown() override
    {
        qputenv("PATH", CheminSysteme.toLocal8Bit());
        for (const char* schema : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
        EXPECT_TRUE(Navigateur.Ouvertes.empty());
    }

    static std::vector<TFenetreAide*> Fenetres()
    {
        std::vector<TFenetreAide*> fenetres;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<TFenetreAide*>(w))
                fenetres.push_back(f);
        return fenetres;
    }

    static std::string Page(const TFenetreAide& f) { return f.Texte->source().fileName().toStdString(); }

    // Clicks the link to `cible` as a user does, on the text of the link in the page shown.
    static void CliqueLien(TFenetreAide& f, const QString& cible)
    {
        const QTextDocument* document = f.Texte->document();
        for (QTextBlock bloc = document->begin(); bloc.isValid(); bloc = bloc.next())
            for (auto it = bloc.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().anchorHref() == cible)
                {
                    QTextCursor curseur(const_cast<QTextDocument*>(document));
                    curseur.setPosition(it.fragment().position() + 1);
                    f.Texte->setTextCursor(curseur);
                    f.Texte->ensureCursorVisible();
                    const QPoint point = f.Texte->cursorRect().center();
                    const QPoint dansFenetre = f.Texte->viewport()->mapTo(&f, point);
                    QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, dansFenetre);
                    return;
                }
        ADD_FAILURE() << "pas de lien vers " << cible.toStdString() << " dans " << Page(f);
    }

    void Ecrit(const char* nom, const std::string& corps)
    {
        std::ofstream(fs::path(Dossier.path().toStdString()) / nom)
            << "<html><head><meta charset=\"utf-8\"><title>Aide</title></head><body>" << corps << "</body></html>\n";
    }

    std::string Chemin() const { return Dossier.path().toStdString(); }

    QTemporaryDir Dossier;
    EcouteNavigateur Navigateur;
    QString CheminSysteme;
};

TEST_F(FenetreAide, SOuvreSansNavigateurEtRevientOuOnLaLaissee)
{
    TAideQt aide(Chemin());
    ASSERT_TRUE(aide.FichierPresent());
    aide.AfficheSommaire();
    ASSERT_EQ(Fenetres().size(), 1u);
    TFenetreAide& f = *Fenetres()[0];
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Page(f), "Quivane.html");
    EXPECT_NE(f.Texte->toPlainText().indexOf(QStringLiteral("Sommaire")), -1);
    EXPECT_FALSE(f.BoutonPrecedent->isEnabled());

    // A link, then back and forward.
    CliqueLien(f, QStringLiteral("page.html#strehl"));
    EXPECT_EQ(Page(f), "page.html");
    EXPECT_EQ(f.Texte->source().fragment().toStdString(), "strehl");
    EXPECT_GT(f.Texte->verticalScrollBar()->value(), 0);
    ASSERT_TRUE(f.BoutonPrecedent->isEnabled());
    f.BoutonPrecedent->click();
    EXPECT_EQ(Page(f), "Quivane.html");
    f.BoutonSuivant->click();
    EXPECT_EQ(Page(f), "page.html");

    // Closed, moved and resized before: the next request shows the same one window, where it was.
    f.setGeometry(120, 90, 640, 500);
    const QRect place = f.geometry();
    f.close();
    EXPECT_FALSE(f.isVisible());
    aide.AfficheRubrique(TContexteAide::Aucun);
    ASSERT_EQ(Fenetres().size(), 1u);
    EXPECT_EQ(Fenetres()[0], &f);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.geometry(), place);
    EXPECT_EQ(Page(f), "presentation.html");
    f.BoutonSommaire->click();
    EXPECT_EQ(Page(f), "Quivane.html");
}

// Opened before the dialog or from it, the window scrolls, searches and follows a link while the dialog waits, and
// belongs to no dialog once it is closed.
TEST_F(FenetreAide, SUtiliseSousUnDialogueModal)
{
    for (const bool ouverteAvant : {true, false})
    {
        SCOPED_TRACE(ouverteAvant ? "ouverte avant le dialogue" : "ouverte par le dialogue");
        TAideQt aide(Chemin());
        QWidget principale;
        principale.resize(400, 300);
        principale.show();
        if (ouverteAvant)
            aide.AfficheSommaire();
        QDialog dialogue(&principale);
        bool essaye = false;
        QTimer::singleShot(0, &dialogue, [&] {
            essaye = true;
            ASSERT_EQ(QApplication::activeModalWidget(), &dialogue);
            if (!ouverteAvant)
                aide.AfficheSommaire();
            ASSERT_EQ(Fenetres().size(), 1u);
            TFenetreAide& f = *Fenetres()[0];
            f.activateWindow();
            QApplication::processEvents();
            EXPECT_EQ(QApplication::activeWindow(), &f);

            QScrollBar* barre = f.Texte->verticalScrollBar();
            const int avant = barre->value();
            QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, f.Texte->geometry().center());
            QTest::keyClick(f.windowHandle(), Qt::Key_PageDown);
            EXPECT_GT(barre->value(), avant);

            QTest::keyClick(f.windowHandle(), Qt::Key_F, Qt::ControlModifier);
            EXPECT_TRUE(f.Recherche->hasFocus());
            for (const char c : std::string("strehl"))
                QTest::keyClick(f.windowHandle(), c);
            QTest::keyClick(f.windowHandle(), Qt::Key_Return);
            EXPECT_EQ(f.Texte->textCursor().selectedText().toLower().toStdString(), "strehl");
            EXPECT_TRUE(f.ResultatRecherche->text().isEmpty());

            CliqueLien(f, QStringLiteral("page.html#strehl"));
            EXPECT_EQ(Page(f), "page.html");
            dialogue.reject();
        });
        dialogue.exec();
        EXPECT_TRUE(essaye);
        ASSERT_EQ(Fenetres().size(), 1u);
        EXPECT_EQ(Fenetres()[0]->windowHandle()->transientParent(), nullptr);
    }
}

// Escape and Ctrl+W close the window as its title bar's button does, from the page or from the search box, and the
// keyboard goes back to the box it was in under the help: the main window's, or a modal dialog's, which stays open.
TEST_F(FenetreAide, EchapEtCtrlWLaFermentEtRendentLeClavierDessous)
{
    struct TFermeture
    {
        const char* Nom;
        bool DepuisRecherche;
        std::function<void(TFenetreAide&)> Ferme;
    };
    const auto touche = [](Qt::Key t, Qt::KeyboardModifiers m) {
        return [t, m](TFenetreAide& f) { QTest::keyClick(f.windowHandle(), t, m); };
    };
    const std::vector<TFermeture> fermetures = {
        {"Echap", false, touche(Qt::Key_Escape, {})},
        {"Echap dans la recherche", true, touche(Qt::Key_Escape, {})},
        {"Ctrl+W", false, touche(Qt::Key_W, Qt::ControlModifier)},
        {"Ctrl+W dans la recherche", true, touche(Qt::Key_W, Qt::ControlModifier)},
        {"bouton de fermeture", false, [](TFenetreAide& f) { f.close(); }},
    };
    TAideQt aide(Chemin());
    QWidget principale;
    auto* boitePrincipale = new QLineEdit(&principale);
    (new QHBoxLayout(&principale))->addWidget(boitePrincipale);
    principale.show();

    // Opened from the window that has `boite`, closed one way: the box has the keyboard again.
    const auto essaie = [&](const TFermeture& fermeture, QLineEdit& boite) {
        SCOPED_TRACE(fermeture.Nom);
        QWidget& dessous = *boite.window();
        dessous.activateWindow();
        boite.setFocus();
        QApplication::processEvents();
        aide.AfficheSommaire();
        TFenetreAide& f = *Fenetres()[0];
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &f);
        if (fermeture.DepuisRecherche)
        {
            QTest::keyClick(f.windowHandle(), Qt::Key_F, Qt::ControlModifier);
            ASSERT_TRUE(f.Recherche->hasFocus());
        }
        fermeture.Ferme(f);
        QApplication::processEvents();
        EXPECT_FALSE(f.isVisible());
        EXPECT_TRUE(dessous.isVisible());
        EXPECT_EQ(QApplication::activeWindow(), &dessous);
        EXPECT_EQ(QApplication::focusWidget(), &boite);
    };

    for (const TFermeture& fermeture : fermetures)
        essaie(fermeture, *boitePrincipale);

    QDialog dialogue(&principale);
    auto* boiteDialogue = new QLineEdit(&dialogue);
    (new QHBoxLayout(&dialogue))->addWidget(boiteDialogue);
    bool essaye = false;
    QTimer::singleShot(0, &dialogue, [&] {
        essaye = true;
        for (const TFermeture& fermeture : fermetures)
            essaie(fermeture, *boiteDialogue);
        EXPECT_EQ(QApplication::activeModalWidget(), &dialogue);
        dialogue.reject();
    });
    dialogue.exec();
    EXPECT_TRUE(essaye);
}

// A search that finds nothing says so in full, and the window keeps the size the user gave it, the smallest included.
// Typing again clears the message.
TEST_F(FenetreAide, UneRechercheSansResultatLeDitSansChangerLaTailleDeLaFenetre)
{
    TAideQt aide(Chemin());
    aide.AfficheSommaire();
    TFenetreAide& f = *Fenetres()[0];
    for (const int largeur : {f.minimumSizeHint().width(), 760})
    {
        SCOPED_TRACE(largeur);
        f.resize(largeur, 500);
        QApplication::processEvents();
        const QSize taille = f.size();
        f.Recherche->setText(QStringLiteral("xyzzy introuvable"));
        QTest::keyClick(f.Recherche, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(f.size(), taille);
        EXPECT_EQ(f.ResultatRecherche->text().toStdString(), "Introuvable dans cette page");
        EXPECT_GE(f.ResultatRecherche->width(), f.ResultatRecherche->sizeHint().width());
        f.Recherche->setText(QStringLiteral("Strehl"));
        EXPECT_TRUE(f.ResultatRecherche->text().isEmpty());
    }
}

// Without the help folder, a request says where the help was looked for, and no window opens.
TEST_F(FenetreAide, SansFichierLeMessageDonneLeChemin)
{
    TServicesDeTest services;
    const fs::path absent = fs::temp_directory_path() / "quivane-sans-aide" / "aide";
    TAideQt aide(absent.string());
    services.Question.Repond(ReponseOk);
    services.Question.Repond(ReponseOk);
    Services().Aide = &aide;
    DemandeAide(TDemandeAide::Sommaire);
    DemandeAide(TDemandeAide::RubriqueParDefaut);
    ASSERT_EQ(services.Question.Posees.size(), 2u);
    for (const TQuestion& q : services.Question.Posees)
    {
        EXPECT_EQ(q.Titre, "Quivane");
        EXPECT_EQ(q.Ligne1, "Le fichier d'aide est introuvable !");
        EXPECT_EQ(q.Ligne2, (absent / "Quivane.html").string());
        EXPECT_EQ(q.LigneChemin, 2);
    }
    EXPECT_TRUE(Fenetres().empty());
}

} // namespace

#include "FenetreAideTest.moc"
