// The Maksutov-Cassegrain block on the sheet and on paper, with its secondary on the meniscus or separate.
#include "FicheDeTest.h"
#include "PageDeTest.h"

#include "optics/Modele.h"
#include "optics/PrepareVues.h"
#include "sheet/BlocMaksutovCassegrain.h"
#include "sheet/EtatFiche.h"
#include "sheet/Tableau.h"

#include <functional>
#include <memory>

namespace {

class BlocMaksutovCassegrain : public FicheDeTest
{
protected:
    // The reference design, its secondary on the meniscus or a separate mirror placed far enough for the
    // separation of the mirrors to be shown.
    void Construit(bool surMenisque)
    {
        // Each call rebuilds the design, so cases that change values never inherit from each
        // other.
        ConstruitFormeValide(TTypeInstrument::MaksutovCassegrain);
        Instrument.SecondaireSurMenisque = surMenisque;
        Instrument.FocaleResultante = 3000;
        Instrument.DegagementFoyer = 150;
        Instrument.DistanceFoyerPrimaireSecondaire = 720;
        Instrument.RayonCourbureSecondaire = 640;
        Instrument.CoefficientDeformationSecondaire = 150;
        Instrument.EpaisseurSecondaire = 8;
        Edition.InstrumentDeveloppe = true;
    }

    // Unlike the block-only helpers, this repaints the whole sheet after preparing the views, with
    // an empty window log.
    void Dessine()
    {
        Edition.AMettreAJour = true;
        Fenetre.EffaceJournal();
        PrepareVues();
        DessineTableau();
    }

    static std::unique_ptr<TCanevasEnregistreur> Imprime()
    {
        return ImprimeBlocSurPage(ImprimeParametresMaksutovCassegrain);
    }

    // Valeurs[1] holds a text call's y. The rfind at position 0 is a prefix test, so only texts
    // that begin with debut on that line count.
    bool TexteSurLigne(const std::string& debut, int y) const
    {
        for (const TAppelCanevas& appel : Fenetre.Textes())
            if (appel.Valeurs[1] == y && appel.Texte.rfind(debut, 0) == 0)
                return true;
        return false;
    }
};

} // namespace

// Ten boxes are recorded in both variants. Boxes 7, 10, 12 and 18 are recorded only with a
// separate secondary. Six others are never recorded.
TEST_F(BlocMaksutovCassegrain, LesCasesDuSecondaireSeulementQuandIlEstSepare)
{
    for (bool surMenisque : {true, false})
    {
        SCOPED_TRACE(surMenisque ? "sur le ménisque" : "séparé");
        Construit(surMenisque);
        // Every box is first filled with the same non-empty rectangle before drawing.
        EtatFiche.MiseEnPage.CaseValeur.fill(TCase{100, 100, 200, 200});
        Dessine();
        const std::set<int> cases = CasesEnregistrees();
        for (int numero : {0, 3, 4, 5, 8, 9, 11, 13, 14, 16})
            EXPECT_EQ(cases.count(numero), 1u) << numero;
        for (int numero : {7, 10, 12, 18})
            EXPECT_EQ(cases.count(numero), surMenisque ? 0u : 1u) << numero;
        for (int numero : {1, 2, 15, 17, 19, 20})
            EXPECT_EQ(cases.count(numero), 0u) << numero;
        const int y0 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
        // The separate secondary adds one 16 px line, so the table moves from y0 + 80 to y0 + 96.
        // The layout sits 104 px under that line.
        const int yT = surMenisque ? y0 + 80 : y0 + 96;
        EXPECT_EQ(EtatFiche.Controles.TableauSchmidt.Top, yT + 2);
        EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeDispositif, yT + 56 + 48);
        EXPECT_FALSE(EtatFiche.Controles.BoutonLame.Visible);
        EXPECT_FALSE(EtatFiche.Controles.TableauKlevtsov.Visible);
    }
}

TEST_F(BlocMaksutovCassegrain, SurLeMenisqueLeDegagementEtLeCoefficientSontDuTexte)
{
    Construit(true);
    Dessine();
    const int y0 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    // On the meniscus the clearance is plain text at the margin, sharing its line with the central
    // hole's diameter.
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "Dégagement du foyer = 150 mm", .X = 20, .Y = y0 + 48}));
    EXPECT_TRUE(TexteSurLigne("Diamètre du trou central du miroir primaire = ", y0 + 48));
    const TCase& b = EtatFiche.MiseEnPage.CaseValeur[CaseCoefficientDeformationPrimaire];
    const std::string c0 = "Miroir secondaire, c = 0";
    // The text goes halfway across the space right of the primary's coefficient box. The free
    // width is divided by 4 in integers, then doubled: with Right = 500 and a 120 px text that
    // gives 500 + 2·45 = 590.
    EXPECT_TRUE(TexteDessine(
        Fenetre, {.Texte = c0, .X = b.Right + 2 * ((800 - b.Right - Fenetre.TextWidth(c0)) / 4), .Y = y0 + 64}));
    EXPECT_FALSE(TexteSurLigne("Epaisseur du miroir secondaire", y0 + 64));
    // No line 5: the table follows line 4.
    EXPECT_FALSE(TexteSurLigne("Distance entre les miroirs", y0 + 80));

    // An unset clearance removes its text from the line.
    Instrument.DegagementFoyer = DegagementNonSaisi;
    Dessine();
    EXPECT_FALSE(TexteSurLigne("Dégagement du foyer", y0 + 48));
}

// The separation line needs all seven inputs; each case breaks exactly one after Construit. Its
// lambdas capture nothing and change the shared design objects directly. "Focale trop courte" sets
// the resulting focal length to 1.1 times the primary one. In the complete case the separation
// reads 280 mm.
TEST_F(BlocMaksutovCassegrain, SepareLaLigneDesMiroirsSousSesSeptConditions)
{
    struct TCas
    {
        std::string Nom;
        std::function<void()> Change;
        bool Montree;
    };
    const TCas cas[] = {
        {"tout donné", [] {}, true},
        {"diamètre", [] { Instrument.DiametreEntree = 1; }, false},
        {"focale primaire", [] { Instrument.FocalePrimaire = 1; }, false},
        {"focale trop courte", [] { Instrument.FocaleResultante = 1.1 * Instrument.FocalePrimaire; }, false},
        {"dégagement", [] { Instrument.DegagementFoyer = DegagementNonSaisi; }, false},
        {"lame", [] { Instrument.EpaisseurLame = 0.01; }, false},
        {"verre", [] { Groupe.IndiceVertGroupe[1] = Reglages.IndiceLimite; }, false},
        {"raie verte", [] { LongueursOnde.LongueurOndeVerte = 0; }, false},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        Construit(false);
        c.Change();
        Dessine();
        const int y5 = EtatFiche.MiseEnPage.OrdonneePremiereLigne + 80;
        EXPECT_EQ(TexteSurLigne("Distance entre les miroirs = ", y5), c.Montree);
        EXPECT_EQ(TexteSurLigne("Rayon de courbure du miroir secondaire = ", y5), c.Montree);
        if (c.Montree)
        {
            EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "Distance entre les miroirs = 280 mm", .X = 20, .Y = y5}));
        }
        // The line keeps its height either way.
        EXPECT_EQ(EtatFiche.Controles.TableauSchmidt.Top, y5 + 16 + 2);
    }
}

TEST_F(BlocMaksutovCassegrain, LeCoefficientDuSecondaireSepareEtSesDecimales)
{
    struct TCas
    {
        double Coefficient;
        std::string Ecran, Papier;
    };
    // The separate secondary's coefficient keeps more decimals on screen than on paper (−0.5
    // becomes "−0,5000" against "−0,5"), and 1e20 leaves both empty.
    const TCas cas[] = {{150, "150,000", "150,000"}, {-0.5, "-0,5000", "-0,5"}, {1e20, "", ""}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Coefficient);
        Construit(false);
        Instrument.CoefficientDeformationSecondaire = c.Coefficient;
        Dessine();
        const TCase& boite = EtatFiche.MiseEnPage.CaseValeur[CaseCoefficientDeformationSecondaire];
        EXPECT_TRUE(TexteDessine(
            Fenetre, {.Texte = c.Ecran, .X = boite.Right - 4 - Fenetre.TextWidth(c.Ecran), .Y = boite.Top + 2}));
        const auto page = Imprime();
        EXPECT_TRUE(ContientTexte(*page, "Miroir secondaire, c = " + c.Papier)) << c.Papier;
    }
}

TEST_F(BlocMaksutovCassegrain, SansProfilLEpaisseurDeLaLameNiPeinteNiCliquable)
{
    for (TOctet profil : {TOctet{ProfilAucun}, TOctet{ProfilAvant}})
    {
        SCOPED_TRACE(static_cast<int>(profil));
        Construit(true);
        Instrument.ProfilLame = profil;
        Dessine();
        // Without a lamina profile the thickness box and text go away, and the distance is
        // labelled from the diaphragm instead of the lamina.
        const bool avec = profil != ProfilAucun;
        EXPECT_EQ(CasesEnregistrees().count(CaseEpaisseurLame), avec ? 1u : 0u);
        EXPECT_EQ(ContientTexte(Fenetre, "Epaisseur de la lame = "), avec);
        EXPECT_EQ(ContientTexte(Fenetre, "Distance diaphragme-miroir primaire = "), !avec);
        EXPECT_EQ(ContientTexte(Fenetre, "Distance lame-miroir primaire = "), avec);
    }
}

TEST_F(BlocMaksutovCassegrain, LeDiametreDuPrimaireSeCentreDepuisLaDerniereValeurSansGrandissement)
{
    Construit(true);
    // With the resulting focal length equal to the primary one there is no magnification, so no
    // magnification text.
    Instrument.FocaleResultante = Instrument.FocalePrimaire; // no magnification
    Instrument.DistanceLameMiroir = 800;
    Dessine();
    EXPECT_FALSE(ContientTexte(Fenetre, "Grandissement"));
    const std::string miroir = "Diamètre du miroir primaire = 110 mm";
    const std::string menisque =
        "Epaisseur totale du ménisque d'entrée = " + FormateNombre(Instrument.EpaisseurTotaleMenisque, "#0.#") + " mm";
    // The meniscus thickness is right-aligned 20 px from x = 800. The mirror's diameter is centred
    // between the end of the "800" distance at the margin and that text's start.
    const int x7b = 800 - Fenetre.TextWidth(menisque) - 20;
    const int debut = 20 + Fenetre.TextWidth("800");
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = miroir, .X = debut + (x7b - debut - Fenetre.TextWidth(miroir)) / 2}));
}

TEST_F(BlocMaksutovCassegrain, LImpressionReprendLesLignesDesDeuxVariantes)
{
    struct TCas
    {
        bool SurMenisque;
        std::vector<std::string> Presents, Absents;
    };
    const TCas cas[] = {
        {true,
         {"Dégagement du foyer = 150 mm", "Diamètre du trou central du miroir primaire = 30 mm",
          "Miroir secondaire, c = 0", "Distance entre les miroirs = 280 mm", "Lame Correctrice",
          "Diamètre miroir secondaire = 30 mm"},
         {"Epaisseur du miroir secondaire", "Diamètre minimal du primaire"}},
        {false,
         {"Trou central du miroir primaire = 30 mm", "Epaisseur du miroir secondaire = 8 mm",
          "Distance entre les miroirs = 280 mm", "Rayon de courbure du miroir secondaire = 640 mm"},
         {"Diamètre du trou central"}},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.SurMenisque ? "sur le ménisque" : "séparé");
        Construit(c.SurMenisque);
        // A coefficient of 0.0003 prints as "b = 0" with no decimal part, which the last check
        // verifies.
        Instrument.CoefficientDeformationPrimaire = 0.0003;
        Dessine();
        const auto page = Imprime();
        for (const std::string& texte : c.Presents)
            EXPECT_TRUE(ContientTexte(*page, texte)) << texte;
        for (const std::string& texte : c.Absents)
            EXPECT_FALSE(ContientTexte(*page, texte)) << texte;
        EXPECT_TRUE(ContientTexte(*page, "Coefficients de déformation ==>  miroir primaire, b = 0"));
        EXPECT_FALSE(ContientTexte(*page, "Coefficients de déformation ==>  miroir primaire, b = 0,"));
    }
}

TEST_F(BlocMaksutovCassegrain, ReplieUneLigneEtLImpressionAvanceDUneLigne)
{
    Construit(false);
    Edition.InstrumentDeveloppe = false;
    Dessine();
    EXPECT_EQ(CasesEnregistrees(), (std::set<int>{0, 7}));
    EXPECT_FALSE(EtatFiche.Controles.TableauSchmidt.Visible);
    const auto page = Imprime();
    // Collapsed, the paper heading shows the aperture diameter, and the cursor ends one 100 step
    // past the block's start at 1000.
    EXPECT_TRUE(ContientTexte(*page, "Diamètre de l'ouverture = 100 mm"));
    EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeCourante, 1100);
}

TEST_F(BlocMaksutovCassegrain, LeRapportImprimeLeBlocDuMaksutovCassegrain)
{
    Construit(false);
    Dessine();
    const auto page = TCanevasEnregistreur::Page(4960, 7016, 600);
    // The views are prepared again before the full report is printed.
    PrepareVues();
    ImprimeTableau(*page);
    EXPECT_TRUE(ContientTexte(*page, "Trou central du miroir primaire = "));
    EXPECT_TRUE(ContientTexte(*page, "Lame Correctrice"));
}
