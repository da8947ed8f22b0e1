// The star views on the page: the controls they place, the report's print position their blocks continue, and what
// they and the field graph say of a central hole that lets nothing through.
#include "stars/PageEtoiles.h"

#include <gtest/gtest.h>

#include "Conceptions.h"
#include "doubles/CanevasEnregistreur.h"
#include "doubles/ServicesDeTest.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "sheet/ImpressionTableau.h"
#include "stars/ChampPage.h"
#include "support/Formes.h"

#include <functional>
#include <string>
#include "stars/EtatEtoiles.h"

namespace {

class PageEtoiles : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { AssureApplicationGraphique(); }

    TServicesDeTest Services;
};

// Without its image installed the page is left alone; with it, the image sits 16 pixels under the lens table and
// the single star's distance box 4 pixels into it, where its label ends.
TEST_F(PageEtoiles, LaVuePlaceLImageEtLaBoiteDeDistance)
{
    NewtonEtoiles(true);
    EtatFiche.Controles.Grille.Top = 300;
    EtatFiche.Controles.Grille.Height = 81;
    EtatFiche.Controles.Dessin.Left = 20;
    TFenetreEtoiles fenetre;
    DessineEtoilesPage(true, fenetre);
    EXPECT_FALSE(EtatFiche.Controles.Dessin.Visible);
    EXPECT_EQ(EtatFiche.Controles.Dessin.Top, 0);

    TCanevasEnregistreur image(762, 550);
    TCanevasEnregistreur boite(50, 17);
    EtatEtoiles.ImagesEtoiles = {&image, &boite};
    EtatFiche.Controles.LabelOcculte.Visible = true;
    DessineEtoilesPage(true, fenetre);
    EXPECT_TRUE(EtatFiche.Controles.Dessin.Visible);
    EXPECT_EQ(EtatFiche.Controles.Dessin.Top, 300 + 81 + 16);
    EXPECT_TRUE(EtatFiche.Controles.BoxDistance.Visible);
    EXPECT_EQ(EtatFiche.Controles.BoxDistance.Top, 300 + 81 + 16 + 4);
    EXPECT_EQ(EtatFiche.Controles.BoxDistance.Left, 20 + fenetre.BoiteDistanceGauche);
    EXPECT_GT(fenetre.BoiteDistanceGauche, 762 / 3);
    EXPECT_FALSE(EtatFiche.Controles.LabelOcculte.Visible);

    DessineEtoilesPage(false, fenetre);
    EXPECT_FALSE(EtatFiche.Controles.BoxDistance.Visible);
}

// Each printed block starts where the report left off and leaves the position after it, on the margin.
TEST_F(PageEtoiles, LesBlocsImprimesSuiventLeRapport)
{
    NewtonEtoiles(true);
    EtatFiche.ImpressionEtat.MargeImpression = 100;
    EtatFiche.MiseEnPage.OrdonneeCourante = 200;
    EtatFiche.MiseEnPage.AbscisseCourante = 100;
    auto page = TCanevasEnregistreur::Page(4960, 7016, 600);
    ImprimeEtoileMultiplePage(*page);
    EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeCourante, 200 + 96 + 3300 + 96);
    EXPECT_EQ(EtatFiche.MiseEnPage.AbscisseCourante, 100);
    ImprimeEtoileUniquePage(*page, false);
    EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeCourante, 2 * (96 + 3300 + 96) + 200);
}

// A Gregory without a central hole stops every ray at the primary's plane: each view that shows the luminosity, the
// six stars, the single star and the field graph, on screen and on paper, shows none and says why with the section's
// own warning, white on its orange. With a hole that passes the beam the warning is nowhere.
TEST_F(PageEtoiles, UnTrouQuiNeLaissePasserRienLeDitDansChaqueVue)
{
    struct TVueTestee
    {
        const char* Nom;
        std::function<void(IImprimante& page)> Dessine;
        bool Papier;
    };
    const TVueTestee vues[] = {
        {"six étoiles",
         [](IImprimante&) {
             TFenetreEtoiles f;
             DessineEtoilesPage(false, f);
         },
         false},
        {"étoile unique",
         [](IImprimante&) {
             TFenetreEtoiles f;
             DessineEtoilesPage(true, f);
         },
         false},
        {"champ",
         [](IImprimante&) {
             TFenetreChamp f;
             DessineChampPage(f);
         },
         false},
        {"six étoiles imprimées", [](IImprimante& page) { ImprimeEtoileMultiplePage(page); }, true},
        {"étoile unique imprimée", [](IImprimante& page) { ImprimeEtoileUniquePage(page, false); }, true},
        {"champ imprimé", [](IImprimante& page) { ImprimeChampPage(page); }, true},
    };
    for (const TVueTestee& vue : vues)
        for (const double trou : {0.0, 40.0})
        {
            SCOPED_TRACE(std::string(vue.Nom) + (trou > 0 ? " avec son trou" : " sans trou"));
            ConstruitFormeValide(TTypeInstrument::Gregory);
            Instrument.DiametreTrouCentral = trou;
            RederiveForme();
            ASSERT_TRUE(Validite.InstrumentValide);
            EtatFiche.ImpressionEtat.MargeImpression = 100;
            EtatFiche.MiseEnPage.OrdonneeCourante = 200;
            EtatFiche.MiseEnPage.AbscisseCourante = 100;
            TCanevasEnregistreur image(762, 550);
            TCanevasEnregistreur boite(50, 17);
            EtatEtoiles.ImagesEtoiles = {&image, &boite};
            auto page = TCanevasEnregistreur::Page(4960, 7016, 600);
            vue.Dessine(*page);
            const TCanevasEnregistreur& dessin = vue.Papier ? *page : image;
            int avertissements = 0;
            int luminosites = 0;
            for (const TAppelCanevas& texte : dessin.Textes())
            {
                if (texte.Texte == " Le trou central est trop petit ")
                {
                    EXPECT_EQ(texte.Police.Couleur, clWhite);
                    EXPECT_EQ(texte.Pinceau.Couleur, 0x00A5FFu);
                    ++avertissements;
                }
                const bool luminosite = texte.Texte.rfind("L = ", 0) == 0 || texte.Texte.rfind("Luminosité = ", 0) == 0;
                if (luminosite && trou == 0)
                {
                    EXPECT_EQ(texte.Texte.substr(texte.Texte.find("= ")), "= 0 %");
                }
                luminosites += luminosite;
            }
            EXPECT_EQ(avertissements > 0, trou == 0);
            EXPECT_EQ(avertissements, trou == 0 ? std::max(luminosites, 1) : 0);
        }
}

} // namespace
