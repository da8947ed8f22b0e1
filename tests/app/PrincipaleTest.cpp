// The main window: the recent-file items, the scroll bars, and which commands the refresh and the lens device enable.
#include "app/Demarrage.h"
#include "app/Etat.h"
#include "app/Historique.h"
#include "app/Principale.h"
#include "app/Rafraichissement.h"
#include "doubles/ApplicationQt.h"
#include "optics/Modele.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "support/Formes.h"

#include <QAction>
#include <QScrollBar>
#include <QToolBar>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

TEST(Principale, LesFichiersRecentsSArretentAuPremierVide)
{
    AssureApplicationQt();
    TPrincipale principale;
    EXPECT_EQ(principale.windowTitle().toStdString(), "Quivane");
    Etat.FichiersRecents = {};
    Etat.FichiersRecents[1] = "/d/a.qvd";
    Etat.FichiersRecents[2] = "/d/b.qvd";
    Etat.FichiersRecents[4] = "/d/d.qvd";
    Etat.CheminAffiche.clear();
    MetAJourHistorique();
    EXPECT_TRUE(principale.Historique[0]->isVisible());
    EXPECT_EQ(principale.Historique[1]->text().toStdString(), "&2 /d/b.qvd");
    EXPECT_FALSE(principale.Historique[2]->isVisible());
    EXPECT_FALSE(principale.Historique[3]->isVisible());
    EXPECT_TRUE(principale.N3->isVisible());
    Etat.FichiersRecents = {};
    MetAJourHistorique();
    EXPECT_FALSE(principale.Historique[0]->isVisible());
    EXPECT_FALSE(principale.N3->isVisible());
}

TEST(Principale, LaBarreVerticaleSuitLaPage)
{
    AssureApplicationQt();
    TPrincipale principale;
    // Shown at 820 by 500, the window is shorter than the page built below, so the vertical bar
    // has to appear.
    principale.resize(820, 500);
    principale.show();
    // A views' drawing below the lens-device table makes the page 950 high, and a tool bar's height more.
    const TControlesFiche avant = EtatFiche.Controles;
    EtatFiche.Controles.Dessin = {true, 20, 400, 762, 550};
    // No decision of a refresh on the bar (one without an instrument type hides it).
    Etat.EtatsPage = TEtatsPage{};
    principale.RedessinePage();
    // The sheet widget holds the page plus the tool bar, so its height is more than 950.
    EXPECT_EQ(principale.Fiche->height(), 950 + principale.ToolBar1->height());
    const int visible = Etat.HauteurVisible;
    ASSERT_LT(visible, principale.Fiche->height());
    EXPECT_TRUE(principale.VerticalBar->isVisible());
    // The bar works in percent of the sheet's height. With 400 pixels visible of a 1000-high
    // sheet, the page step is 40 and the bar's maximum is 60.
    const int taillePage = visible * 100 / principale.Fiche->height();
    EXPECT_EQ(principale.VerticalBar->maximum(), 100 - taillePage);
    principale.VerticalBar->setValue(10);
    // A value of 10 moves the sheet up by 10 percent of its height, so a 1000-high sheet sits at y
    // = -100.
    EXPECT_EQ(principale.Fiche->y(), -(principale.Fiche->height() * 10 / 100));
    // At 1200 high the whole page fits, so the refresh hides the bar and puts the sheet back at
    // the top.
    principale.resize(820, 1200);
    Etat.EtatsPage = TEtatsPage{};
    principale.RedessinePage();
    EXPECT_FALSE(principale.VerticalBar->isVisible());
    EXPECT_EQ(principale.Fiche->y(), 0);
    // EtatFiche is shared by every test, so the controls saved in avant are put back.
    EtatFiche.Controles = avant;
}

// A window resized before it is shown (a question at start-up comes first) leaves the width the page is laid out for:
// the sheet's heading, centred on it, would otherwise be drawn for an unshown widget's width.
TEST(Principale, UneFenetreCacheeLaisseLaLargeurDeLaPage)
{
    AssureApplicationQt();
    TPrincipale principale;
    // This is the width before any resize, to compare with the width after the hidden resize.
    const int largeur = Etat.LargeurVisible;
    principale.resize(200, 300);
    principale.RedessinePage();
    EXPECT_EQ(Etat.LargeurVisible, largeur);
    principale.resize(1000, 800);
    principale.show();
    principale.RedessinePage();
    // Once the window is shown at 1000 wide, the visible width follows the window again.
    EXPECT_GT(Etat.LargeurVisible, 900);
}

TEST(Principale, LeRafraichissementNActiveQueLesCommandesQuiOntLeurRoutine)
{
    AssureApplicationQt();
    TPrincipale principale;
    const TEtatsPage avant = Etat.EtatsPage;
    // Empty states leave every other command undecided, so only the five listed commands are
    // switched on.
    Etat.EtatsPage = TEtatsPage{};
    for (TCommande commande : {TCommande::Imprimer, TCommande::Analyseduchamp, TCommande::Wynne,
                               TCommande::CorrecteurdeRossdeuxlentilles1, TCommande::Homothetie})
        Etat.EtatsPage.Active(commande, true);
    Etat.EtatsPage.Montre(TElementPage::ZoomsChamp, false);
    principale.RedessinePage();
    EXPECT_TRUE(principale.Imprimer->isEnabled());
    EXPECT_TRUE(principale.Analyseduchamp->isEnabled());
    // ToolChamp follows Analyseduchamp: disabling that command below disables the button too.
    EXPECT_TRUE(principale.ToolChamp->isEnabled());
    // The submenu follows its commands, which have their routines.
    EXPECT_TRUE(principale.Wynne->isEnabled());
    EXPECT_TRUE(principale.CorrecteurdeRossdeuxlentilles1->isEnabled());
    EXPECT_TRUE(principale.Homothetie->isEnabled());
    // Hiding ZoomsChamp also hides the ZoomPlus button.
    EXPECT_FALSE(principale.ZoomPlus->isVisible());
    Etat.EtatsPage.Active(TCommande::Analyseduchamp, false);
    principale.RedessinePage();
    EXPECT_FALSE(principale.ToolChamp->isEnabled());
    // Etat is shared, so the page states saved in avant are put back.
    Etat.EtatsPage = avant;
}

TEST(Principale, LesCommandesDePlacementSuiventLeDispositif)
{
    AssureApplicationQt();
    TPrincipale principale;
    struct TCas
    {
        const char* Nom;
        bool Dispositif;
        double DerniereEpaisseur;
        bool InstrumentValide;
        bool Remplace;
        bool Avant;
        bool Apres;
    };
    // Without a device, replacing follows the instrument's validity and neither placing command is
    // on. With a device, all three are on even for an invalid instrument, except placing after,
    // which an afocal device (last thickness 1e20) turns off.
    const TCas cas[] = {
        {"sans dispositif, instrument valide", false, 0, true, true, false, false},
        {"sans dispositif, instrument invalide", false, 0, false, false, false, false},
        {"dispositif focal", true, 50, false, true, true, true},
        {"dispositif afocal", true, 1e20, true, true, true, false},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        // The state is reset before each case so that a device set by an earlier case does not
        // leak into the device-less ones.
        ReinitialiseEtat();
        // A table is chosen first so that, at the end of the case, the test can check that
        // updating the commands leaves the edited table as it was.
        Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
        Validite.InstrumentValide = c.InstrumentValide;
        if (c.Dispositif)
        {
            Dispositif.NombreDioptres = 2;
            Dispositif.RayonDioptre[1] = 100;
            Dispositif.EpaisseurDioptre[1] = 5;
            Dispositif.RayonDioptre[2] = -100;
            Dispositif.EpaisseurDioptre[2] = c.DerniereEpaisseur;
        }
        ActiveCommandesDispositif();
        EXPECT_EQ(principale.RemplaceDispo->isEnabled(), c.Remplace);
        EXPECT_EQ(principale.PlacerAvantDispo->isEnabled(), c.Avant);
        EXPECT_EQ(principale.PlacerApresDispo->isEnabled(), c.Apres);
        EXPECT_EQ(Edition.Cellule.Table(), TTableEditee::Groupe);
    }
    ReinitialiseEtat();
}
