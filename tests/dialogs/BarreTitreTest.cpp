// The settings windows under their caption: each is wide enough for the title bar to show it whole.
#include "dialogs/BarreTitre.h"
#include "dialogs/Champ.h"
#include "dialogs/ConfigInstrument.h"
#include "dialogs/Dispositif.h"
#include "dialogs/DistanceDun.h"
#include "dialogs/Etoiles.h"
#include "dialogs/Homothetie.h"
#include "dialogs/Index.h"
#include "dialogs/IndexCalcul.h"
#include "dialogs/Optimisation.h"
#include "dialogs/Ross.h"
#include "dialogs/Unique.h"

#include "FenetreReglages.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Legendes = FenetreReglages;

// The gaps between what the window holds and its left and right edges.
std::pair<int, int> Marges(QDialog& fenetre)
{
    if (fenetre.layout() != nullptr)
        fenetre.layout()->activate();
    QRect contenu;
    for (const QWidget* partie : fenetre.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!partie->isHidden())
            contenu |= partie->geometry();
    return {contenu.left(), fenetre.width() - 1 - contenu.right()};
}

template <typename TFenetre>
std::unique_ptr<QDialog> Cree()
{
    return std::make_unique<TFenetre>();
}

} // namespace

// The caption shows whole in the title bar whatever the size of the bar's font: each window keeps its own width while
// its caption fits beside the bar's icon and buttons (100 pixels at the least), and grows only where it would not,
// what it holds centred as before or spread over the width. At 12 pixels, the size of the platform's title font, the
// captions of the field analysis and of the homothety fit, those of the drawing settings and of the Ross corrector do
// not. The glass catalogue shows its table under a caption of its own.
TEST_F(Legendes, LaLegendeDeChaqueReglageTientEntiereDansLaBarreDeTitre)
{
    struct TCas
    {
        const char* Nom;
        int Largeur;
        bool CoupeeA12Pixels;
        std::function<std::unique_ptr<QDialog>()> Cree;
        std::vector<const char*> Legendes; // the window's own first
        // Its own width is at least what its controls need: the afocal search's label is longer than 330 pixels.
        bool SelonSesControles = false;
    };
    const TCas cas[] = {
        {"instrument", 416, true, Cree<TConfigInstrumentForm>, {"Quivane - Configuration du schéma de l'instrument"}},
        {"dispositif", 390, true, Cree<TDispositifForm>, {"Quivane - Configuration du schéma du dispositif"}},
        {"six étoiles", 400, true, Cree<TEtoilesForm>, {"Quivane - Configuration du dessin des six étoiles"}},
        {"étoile unique", 400, true, Cree<TUniqueForm>, {"Quivane - Configuration du dessin de l'étoile unique"}},
        {"champ", 420, false, Cree<TChampForm>, {"Quivane - Configuration de l'analyse du champ"}},
        {"optimisation", 384, false, Cree<TOptimisationForm>, {"Quivane - Optimisation des diamètres"}},
        {"homothetie", 250, false, Cree<THomothetieForm>, {"Quivane - Homothétie"}},
        {"Ross", 378, true, Cree<TRossForm>, {"Quivane - Correcteur de Ross selon vos spécifications"}},
        {"distance demandee", 330, false, Cree<TDistanceDunForm>, {"Quivane - Information nécessaire"}, true},
        {"catalogue",
         405,
         false,
         [this] {
             // Its file is made anew, with a message.
             std::remove(FichierIndices().c_str());
             Services.Question.Repond(ReponseOk);
             auto fenetre = std::make_unique<TIndicesForm>();
             Services.Question.Verifie();
             return fenetre;
         },
         {"Quivane - Choix des Indices de réfraction", "Quivane - Table des indices de réfraction"}},
    };
    const QFont avant = QApplication::font("QTitleBar");
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        std::pair<int, int> margesPropres;
        int largeurPropre = c.Largeur;
        for (const int pixels : {4, 9, 12, 16, 20})
        {
            SCOPED_TRACE(std::to_string(pixels) + " px");
            QFont police = avant;
            police.setPixelSize(pixels);
            QApplication::setFont(police, "QTitleBar");
            police.setBold(true);
            const std::unique_ptr<QDialog> fenetre = c.Cree();
            EXPECT_EQ(fenetre->windowTitle().toStdString(), c.Legendes[0]);
            for (const char* legende : c.Legendes)
                EXPECT_GE(fenetre->width(), QFontMetrics(police).horizontalAdvance(QString::fromUtf8(legende)) + 100)
                    << legende;
            const std::pair<int, int> marges = Marges(*fenetre);
            EXPECT_GE(marges.first, 0);
            EXPECT_GE(marges.second, 0);
            if (pixels == 4)
            {
                if (c.SelonSesControles)
                    largeurPropre = std::max(c.Largeur, fenetre->layout()->minimumSize().width());
                EXPECT_EQ(fenetre->width(), largeurPropre);
                margesPropres = marges;
                continue;
            }
            if (pixels == 12)
            {
                EXPECT_EQ(fenetre->width() > largeurPropre, c.CoupeeA12Pixels) << fenetre->width();
            }
            EXPECT_NEAR(marges.first - margesPropres.first, marges.second - margesPropres.second, 1);
        }
    }
    QApplication::setFont(avant, "QTitleBar");
}
