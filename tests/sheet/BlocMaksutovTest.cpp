// The Maksutov and Maksutov-Newton block on the sheet and on paper.
#include "FicheDeTest.h"
#include "PageDeTest.h"

#include "optics/Modele.h"
#include "optics/PrepareVues.h"
#include "sheet/BlocMaksutov.h"
#include "sheet/EtatFiche.h"
#include "sheet/Tableau.h"

#include <memory>

namespace {

// Exercises the Maksutov and Maksutov-Newton block on the sheet and on paper. Each test builds a
// valid instrument of one form with Construit, changes the fields under test, then either draws
// with Dessine or prints with Imprime. It then checks the boxes recorded in EtatFiche, the
// visibility and position of controls, and the text calls logged by Fenetre or by the recording
// page. Construit must come first because it sets the form and the developed flag that the drawing
// reads. Dessine calls EffaceJournal before drawing, so the checks that follow look at the texts
// of that drawing. LignesDe gathers the rows of texts by prefix, so a test can check both whether
// a line appears and on which row.
class BlocMaksutov : public FicheDeTest
{
protected:
    // Builds a valid instrument of the given form and stores the layout choice. developpe defaults
    // to true, the developed layout, which is what most tests below use.
    void Construit(TTypeInstrument forme, bool developpe = true)
    {
        ConstruitFormeValide(forme);
        Edition.InstrumentDeveloppe = developpe;
        Edition.AMettreAJour = true;
    }

    // Raises AMettreAJour on every call, not only in Construit, so each Dessine inside a loop asks
    // for an update. The views are prepared before the table is drawn.
    void Dessine()
    {
        Edition.AMettreAJour = true;
        Fenetre.EffaceJournal();
        PrepareVues();
        DessineTableau();
    }

    // Prints the Maksutov parameters through ImprimeBlocSurPage and returns the recording page,
    // whose texts the tests search with ContientTexte.
    static std::unique_ptr<TCanevasEnregistreur> Imprime() { return ImprimeBlocSurPage(ImprimeParametresMaksutov); }

    // The y of the texts drawn on the sheet that start with `debut`.
    std::set<int> LignesDe(const std::string& debut) const
    {
        std::set<int> lignes;
        // rfind with start position 0 can only match at index 0, so this is a prefix test. Equal
        // rows merge in the set: two matching texts at y 130 give {130}.
        for (const TAppelCanevas& appel : Fenetre.Textes())
            if (appel.Texte.rfind(debut, 0) == 0)
                lignes.insert(appel.Valeurs[1]);
        return lignes;
    }
};

} // namespace

// Each case covers a form and a layout. The developed Maksutov-Newton records three more boxes
// than the Maksutov (9, 10 and 12). Both folded forms record only {0, 1, 3}.
TEST_F(BlocMaksutov, LesCasesEnregistreesSelonLeTypeEtLaForme)
{
    struct TCas
    {
        TTypeInstrument Forme;
        bool Developpe;
        std::set<int> Cases;
    };
    const TCas cas[] = {
        {TTypeInstrument::Maksutov, true, {0, 1, 3, 4, 5, 6, 11, 13, 14, 15}},
        {TTypeInstrument::MaksutovNewton, true, {0, 1, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15}},
        {TTypeInstrument::Maksutov, false, {0, 1, 3}},
        {TTypeInstrument::MaksutovNewton, false, {0, 1, 3}},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Forme)) + (c.Developpe ? " développé" : " replié"));
        Construit(c.Forme, c.Developpe);
        // Every box is set to the same placeholder rectangle before drawing, so a box kept from
        // the previous case is not counted as recorded by this one.
        EtatFiche.MiseEnPage.CaseValeur.fill(TCase{100, 100, 200, 200});
        Dessine();
        EXPECT_EQ(CasesEnregistrees(), c.Cases);
        EXPECT_FALSE(EtatFiche.Controles.TableauKlevtsov.Visible);
        EXPECT_EQ(EtatFiche.Controles.TableauSchmidt.Visible, c.Developpe);
        // The device starts 147 px below the first line when developed and 32 px when folded. The
        // Klevtsov table stays hidden for both forms, while the Schmidt table follows the
        // developed flag.
        EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeDispositif,
                  EtatFiche.MiseEnPage.OrdonneePremiereLigne + (c.Developpe ? 147 : 32));
    }
}

// The curved field is requested and its button is made visible first, so the test shows that the
// Maksutov-Newton draw both hides the button and clears ChampCourbe.
TEST_F(BlocMaksutov, LeMaksutovNewtonCacheLeBoutonDuChampEtMontreLeMiroirPlanEnLigneCinq)
{
    Construit(TTypeInstrument::MaksutovNewton);
    Instrument.ChampCourbe = true;
    EtatFiche.Controles.BoutonChampCourbe.Visible = true;
    Dessine();
    EXPECT_FALSE(EtatFiche.Controles.BoutonChampCourbe.Visible);
    EXPECT_FALSE(Instrument.ChampCourbe);
    // Line five lies 115 px below the first line. Its three boxes start 2 px above the text row,
    // and the Right/Left checks require them left to right in the order listed.
    const int y5 = EtatFiche.MiseEnPage.OrdonneePremiereLigne + 115;
    const auto& cases = EtatFiche.MiseEnPage.CaseValeur;
    for (int numero : {CaseDegagementFoyer, CaseDiametreSecondaire, CaseEpaisseurSecondaire})
    {
        SCOPED_TRACE(numero);
        EXPECT_EQ(cases[static_cast<std::size_t>(numero)].Top, y5 - 2);
    }
    EXPECT_LT(cases[CaseDegagementFoyer].Right, cases[CaseDiametreSecondaire].Left);
    EXPECT_LT(cases[CaseDiametreSecondaire].Right, cases[CaseEpaisseurSecondaire].Left);
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "120", .Y = y5}));
    // This form never draws the full-light field diameter line.
    EXPECT_TRUE(LignesDe("Diamètre du champ de pleine lumière").empty());
}

// For the plain Maksutov, the curved-field button appears only when no device is defined. A second
// surface with radius 50, diameter 20 and thickness 5 makes DispositifPresent true, which hides
// the button and clears ChampCourbe.
TEST_F(BlocMaksutov, LeBoutonDuChampSeulementSansDispositifPourLeMaksutov)
{
    for (bool dispositif : {false, true})
    {
        SCOPED_TRACE(dispositif ? "avec dispositif" : "sans dispositif");
        Construit(TTypeInstrument::Maksutov);
        Instrument.ChampCourbe = true;
        Instrument.DiametreEntree = 0.5; // line 2 stays empty: the button is placed all the same
        if (dispositif)
        {
            Dispositif.NombreDioptres = 2;
            Dispositif.RayonDioptre[1] = 50;
            Dispositif.DiametreDioptre[1] = 20;
            Dispositif.EpaisseurDioptre[1] = 5;
        }
        Dessine();
        // ASSERT ends the case when the device set-up did not register, because the visibility
        // checks that follow depend on it.
        ASSERT_EQ(Validite.DispositifPresent, dispositif);
        EXPECT_EQ(EtatFiche.Controles.BoutonChampCourbe.Visible, !dispositif);
        EXPECT_EQ(Instrument.ChampCourbe, !dispositif);
        if (!dispositif)
        {
            // Without a device, the button sits at x 200, 29 px below the first line.
            EXPECT_EQ(EtatFiche.Controles.BoutonChampCourbe.Left, 200);
            EXPECT_EQ(EtatFiche.Controles.BoutonChampCourbe.Top, EtatFiche.MiseEnPage.OrdonneePremiereLigne + 29);
        }
        // With an entrance diameter of 0.5, neither the ratio nor the diffraction spot line is
        // drawn.
        EXPECT_TRUE(LignesDe("F/D = ").empty());
        EXPECT_TRUE(LignesDe("Rayon de la tache").empty());
    }
}

// Setting the group index of surface 1 to 0 makes the instrument invalid. All four computed texts
// then disappear. On the valid instrument the focal length is on row +16, F/D on +32, and the
// full-light diameter and meniscus thickness share row +115.
TEST_F(BlocMaksutov, LesTextesCalculesDuMaksutovSeulementSurUnInstrumentValide)
{
    for (bool valide : {true, false})
    {
        SCOPED_TRACE(valide ? "valide" : "non valide");
        Construit(TTypeInstrument::Maksutov);
        if (!valide)
            Groupe.IndiceVertGroupe[1] = 0; // a meniscus without glass
        Instrument.EpaisseurTotaleMenisque = 14.5f;
        Instrument.DiametreChampPleineLumiere = 12;
        Dessine();
        ASSERT_EQ(Validite.InstrumentValide, valide);
        const int y0 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
        const std::set<int> attendu = valide ? std::set<int>{y0 + 115} : std::set<int>{};
        EXPECT_EQ(LignesDe("Diamètre du champ de pleine lumière = "), attendu);
        EXPECT_EQ(LignesDe("Distance Focale = "), valide ? std::set<int>{y0 + 16} : std::set<int>{});
        // 14.5f is written with a comma as decimal separator and followed by its unit: "14,5 mm".
        EXPECT_EQ(LignesDe("Epaisseur totale du ménisque = 14,5 mm"), attendu);
        EXPECT_EQ(LignesDe("F/D = "), valide ? std::set<int>{y0 + 32} : std::set<int>{});
    }
}

// Distances below 1 mm (0.5, 0.99) leave the box text empty. 1 prints as "1", and 612.25 rounds to
// one decimal, "612,3".
TEST_F(BlocMaksutov, LaDistanceDiaphragmeMiroirNeCompteQuAPartirDUnMillimetre)
{
    struct TCas
    {
        float Distance;
        std::string Texte;
    };
    const TCas cas[] = {{0.5f, ""}, {0.99f, ""}, {1, "1"}, {612.25f, "612,3"}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Distance);
        Construit(TTypeInstrument::Maksutov);
        Instrument.DistanceDiaphragmeMiroir = c.Distance;
        Dessine();
        const TCase& boite = EtatFiche.MiseEnPage.CaseValeur[CaseDistanceDiaphragmeMiroir];
        bool trouve = false;
        for (const TAppelCanevas& appel : Fenetre.Textes())
            if (appel.Valeurs[1] == boite.Top + 2 && appel.Valeurs[0] == boite.Right - 4 - Fenetre.TextWidth(c.Texte))
                trouve = trouve || appel.Texte == c.Texte;
        EXPECT_TRUE(trouve);
    }
}

// In the folded layout the primary's radius is labelled "RdC miroir = " with no " mm" after its
// box. The mirror diameter's box is still followed by " mm", 2 px to its right.
TEST_F(BlocMaksutov, ReplieLeRayonDuMiroirNAPasDUnite)
{
    Construit(TTypeInstrument::Maksutov, false);
    Dessine();
    const TCase& rayon = EtatFiche.MiseEnPage.CaseValeur[CaseRayonCourburePrimaire];
    EXPECT_FALSE(TexteDessine(Fenetre, {.Texte = " mm", .X = rayon.Right + 2}));
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "RdC miroir = "}));
    const TCase& miroir = EtatFiche.MiseEnPage.CaseValeur[CaseDiametreMiroir];
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = " mm", .X = miroir.Right + 2}));
}

// Developed Maksutov prints " avec champ courbe" or " avec champ plan", and folded prints " cc" or
// " cp". Maksutov-Newton prints neither and instead prints the flat mirror lines, e.g. a flat 120
// mm from the focus with a 40 mm short side.
TEST_F(BlocMaksutov, LImpressionDitLeChampEtLeMiroirPlanSelonLeType)
{
    struct TCas
    {
        TTypeInstrument Forme;
        bool Developpe, ChampCourbe;
        std::vector<std::string> Presents, Absents;
    };
    const TCas cas[] = {
        {TTypeInstrument::Maksutov,
         true,
         true,
         {" avec champ courbe", "Diamètre du champ de pleine lumière = ", "Lame Correctrice", "Epaisseur lame = "},
         {"Distance miroir plan - Foyer = "}},
        {TTypeInstrument::Maksutov, true, false, {" avec champ plan"}, {" avec champ courbe"}},
        {TTypeInstrument::MaksutovNewton,
         true,
         false,
         {"Distance miroir plan - Foyer = 120 mm", "Petit côté du miroir plan = 40 mm",
          "Epaisseur du miroir plan =     mm"},
         {" avec champ", "Diamètre du champ de pleine lumière"}},
        {TTypeInstrument::Maksutov, false, true, {" cc", "Diamètre lame = 100 mm", "Rdc miroir = 1000 mm"}, {}},
        {TTypeInstrument::Maksutov, false, false, {" cp"}, {" cc"}},
        {TTypeInstrument::MaksutovNewton, false, false, {"Diamètre lame = 150 mm"}, {" cp", " cc"}},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Forme)) + (c.Developpe ? " développé" : " replié"));
        Construit(c.Forme, c.Developpe);
        Dessine();
        // ChampCourbe is set after Dessine, so the print reads this value whatever the drawing did
        // to the flag.
        Instrument.ChampCourbe = c.ChampCourbe;
        const auto page = Imprime();
        for (const std::string& texte : c.Presents)
            EXPECT_TRUE(ContientTexte(*page, texte)) << texte;
        for (const std::string& texte : c.Absents)
            EXPECT_FALSE(ContientTexte(*page, texte)) << texte;
        // Every form and layout leaves AbscisseCourante at 200 after printing.
        EXPECT_EQ(EtatFiche.MiseEnPage.AbscisseCourante, 200);
    }
}

// The diameter is changed after Dessine, so only the print sees it. At 0.5, which is not above 1,
// the meniscus section is skipped and the ordinate ends at 1500. At 100 it ends at 1000 + 500 +
// 420 = 1920.
TEST_F(BlocMaksutov, LImpressionSansRapportSauteLeMenisqueEtAvanceDeCinqLignes)
{
    for (double diametre : {0.5, 100.0})
    {
        SCOPED_TRACE(diametre);
        Construit(TTypeInstrument::Maksutov);
        Dessine();
        Instrument.DiametreEntree = diametre;
        const auto page = Imprime();
        const bool rapport = diametre > 1;
        EXPECT_EQ(ContientTexte(*page, "Lame Correctrice"), rapport);
        // Five lines, and the meniscus block's 4.2 lines when it is printed.
        EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeCourante, 1000 + 500 + (rapport ? 420 : 0));
    }
}

// Printing through ImprimeTableau, rather than the block helper, still reaches the Maksutov-Newton
// flat mirror line. PrepareVues runs again before printing on a 4960 x 7016 page at 600.
TEST_F(BlocMaksutov, LImpressionDuRapportPasseParLeTableau)
{
    Construit(TTypeInstrument::MaksutovNewton);
    Dessine();
    const auto page = TCanevasEnregistreur::Page(4960, 7016, 600);
    PrepareVues();
    ImprimeTableau(*page);
    EXPECT_TRUE(ContientTexte(*page, "Petit côté du miroir plan = "));
}

// A meniscus of 14.5 mm is shown on row +32, beside F/D; one of 0.09 mm is not shown at all.
TEST_F(BlocMaksutov, LEpaisseurDuMenisqueDuMaksutovNewtonEntreLeRapportEtLaTache)
{
    struct TCas
    {
        float Epaisseur;
        bool Montree;
    };
    const TCas cas[] = {{14.5f, true}, {0.09f, false}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Epaisseur);
        Construit(TTypeInstrument::MaksutovNewton);
        Instrument.EpaisseurTotaleMenisque = c.Epaisseur;
        Dessine();
        ASSERT_TRUE(Validite.InstrumentValide);
        const int y2 = EtatFiche.MiseEnPage.OrdonneePremiereLigne + 32;
        EXPECT_EQ(LignesDe("Epaisseur totale du ménisque = "), c.Montree ? std::set<int>{y2} : std::set<int>{});
        if (!c.Montree)
            continue;
        // F/D starts at x 20, so its text ends at 20 plus its width. The focal length is divided
        // by 150 to rebuild the same ratio text.
        const std::string rapport = "F/D = " + FormateNombre(Instrument.FocaleObjectif / 150, "#0.00");
        const int fin = 20 + Fenetre.TextWidth(rapport);
        // debutTache keeps the x of the last spot text found and stays 0 if there is none.
        int debutTache = 0;
        for (const TAppelCanevas& appel : Fenetre.Textes())
            if (appel.Texte.rfind("Rayon de la tache", 0) == 0)
                debutTache = appel.Valeurs[0];
        const std::string texte = "Epaisseur totale du ménisque = 14,5 mm";
        // Centred between the ratio and the diffraction line where that line is painted.
        for (const TAppelCanevas& appel : Fenetre.Textes())
            if (appel.Texte == texte)
            {
                EXPECT_GT(appel.Valeurs[0], fin + 4);
                EXPECT_LT(appel.Valeurs[0] + Fenetre.TextWidth(texte), debutTache);
                // Centring worked through: with fin 100, debutTache 400 and a text 200 wide, x =
                // 100 + (400 - 100 - 200) / 2 = 150.
                EXPECT_EQ(appel.Valeurs[0], fin + (debutTache - fin - Fenetre.TextWidth(texte)) / 2);
            }
    }
}
