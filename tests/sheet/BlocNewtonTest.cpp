// The Newton block on the sheet and on paper.
#include "FicheDeTest.h"

#include "optics/Modele.h"
#include "optics/PrepareVues.h"
#include "sheet/BlocNewton.h"
#include "sheet/EtatFiche.h"
#include "sheet/Tableau.h"

namespace {

// Checks the Newton block on the sheet and on paper. SetUp builds a valid Newton and asks for an
// update, so each test starts from that instrument and changes only the fields it checks before
// PrepareVues and DessineTableau. The assertions read the boxes recorded by the draw and the text
// calls logged by Fenetre. For printing, they read the texts and the ordinate left by
// ImprimeParametresNewton on a recording page.
class BlocNewton : public FicheDeTest
{
protected:
    void SetUp() override
    {
        FicheDeTest::SetUp();
        ConstruitFormeValide(TTypeInstrument::Newton);
        Edition.AMettreAJour = true;
    }
};

} // namespace

TEST_F(BlocNewton, DevelopperEnregistreSeptCasesEtReplierDeux)
{
    struct TCas
    {
        bool Developpe;
        std::set<int> Cases;
    };
    // The developed layout records boxes 0, 2 and 8 to 12; the folded one records only 0 and 2.
    const TCas cas[] = {{true, {0, 2, 8, 9, 10, 11, 12}}, {false, {0, 2}}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Developpe ? "développé" : "replié");
        // The update flag is raised again on each pass, since the flag raised in SetUp only covers
        // the first drawing.
        Edition.InstrumentDeveloppe = c.Developpe;
        Edition.AMettreAJour = true;
        // Boxes of another form's last drawing must not survive.
        EtatFiche.MiseEnPage.CaseValeur.fill(TCase{100, 100, 200, 200});
        PrepareVues();
        DessineTableau();
        EXPECT_EQ(CasesEnregistrees(), c.Cases);
    }
}

TEST_F(BlocNewton, LeRapportEtLaTacheSeulementSiDiametreEtFocaleDepassentUnMillimetre)
{
    struct TCas
    {
        double D, F1;
        bool Visibles;
        // A primary of 1.1 mm focal length for 200 mm has no flat that folds its beam: the design does not compute,
        // and the spot its set-up would trace is not shown beside the ratio of the two values typed.
        bool Tache = Visibles;
    };
    // F/D needs both D and F1 above 1: 1/1000 and 200/1 fail, while 1.1/1000 passes. The spot line
    // also needs the developed layout.
    const TCas cas[] = {{0, 0, false},     {1, 1000, false},        {200, 1, false},
                        {1.1, 1000, true}, {200, 1.1, true, false}, {200, 1000, true}};
    for (bool developpe : {true, false})
    {
        for (const TCas& c : cas)
        {
            SCOPED_TRACE(std::to_string(c.D) + " / " + std::to_string(c.F1) + (developpe ? " développé" : " replié"));
            Instrument.DiametreEntree = c.D;
            Instrument.FocalePrimaire = c.F1;
            Edition.InstrumentDeveloppe = developpe;
            Edition.AMettreAJour = true;
            // The journal is cleared on each pass, so ContientTexte sees only the current drawing.
            Fenetre.EffaceJournal();
            PrepareVues();
            DessineTableau();
            EXPECT_EQ(ContientTexte(Fenetre, "F/D = "), c.Visibles);
            EXPECT_EQ(ContientTexte(Fenetre, "Rayon de la tache de diffraction = "), c.Tache && developpe);
        }
    }
}

// F/D 5,00 is drawn at x 20 on row +32. The diameter box spans rows +14 to +32, and 15 is the
// expected width of the three-character "200".
TEST_F(BlocNewton, ValeursDesCasesEtRapport)
{
    Instrument.CoefficientDeformationPrimaire = -1;
    Instrument.EpaisseurSecondaire = 0;
    PrepareVues();
    DessineTableau();
    const int y0 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
    // 1000 / 200 = 5; the values end 4 px inside their box; an empty value leaves the box blank.
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "F/D = 5,00", .X = 20, .Y = y0 + 32}));
    const TCase& d = EtatFiche.MiseEnPage.CaseValeur[CaseDiametreEntree];
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "200", .X = d.Right - 4 - 15, .Y = y0 + 16}));
    EXPECT_EQ(d.Top, y0 + 14);
    EXPECT_EQ(d.Bottom, y0 + 32);
    // The primary's coefficient of -1 is drawn on row +48. A secondary thickness of 0 is drawn as
    // an empty value at the box's right edge less 4, on row +64.
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "-1", .Y = y0 + 48}));
    const TCase& e = EtatFiche.MiseEnPage.CaseValeur[CaseEpaisseurSecondaire];
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "", .X = e.Right - 4, .Y = y0 + 64}));
    // The right item's unit ends 20 px before the sheet's right edge.
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = " mm", .X = 800 - 20 - 15, .Y = y0 + 48}));
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = " = 546,1 nm (Objectif Seul)", .Y = y0 + 32}));
    // The device starts 96 px below the first line.
    EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeDispositif, y0 + 96);
}

TEST_F(BlocNewton, SansRaieVerteLaTacheEstDonneeA550nm)
{
    // With the green line set to 0, the spot is given at 550 nm instead of the 546,1 nm of the
    // previous test.
    LongueursOnde.LongueurOndeVerte = 0;
    PrepareVues();
    DessineTableau();
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = " = 550 nm (Objectif Seul)"}));
}

// Each case prints on a new 782 x 1100 page at 72 dpi, with margin 10, line step 16 and a starting
// ordinate of 100.
TEST_F(BlocNewton, ImpressionDesEpaisseursEtDeLaLongueur)
{
    struct TCas
    {
        const char* Nom;
        double Distance, PetitCote, EpaisseurPlan;
        bool Longueur, TextePlan;
    };
    // The length line needs the flat's short side, but a distance of 0.005 does not remove it. A
    // flat thickness of 0 removes its line.
    const TCas cas[] = {
        {"distance non saisie", 0.005, 0, 5, true, true},
        {"épaisseur du plan nulle", 150, 50, 0, true, false},
        {"petit côté manquant", 150, 0, 5, false, true},
        {"tout saisi", 150, 50, 5, true, true},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        auto page = TCanevasEnregistreur::Page(782, 1100, 72);
        Instrument.DistanceSecondaireFoyer = c.Distance;
        Instrument.DiametreSecondaire = static_cast<float>(c.PetitCote);
        Instrument.EpaisseurPrimaire = 30;
        Instrument.EpaisseurSecondaire = c.EpaisseurPlan;
        Validite.InstrumentValide = true;
        // 1100 mm is printed in metres as "1,100 m".
        Instrument.LongueurInstrument = 1100;
        EtatFiche.ImpressionEtat.MargeImpression = 10;
        EtatFiche.ImpressionEtat.PasLigneImpression = 16;
        EtatFiche.MiseEnPage.OrdonneeCourante = 100;
        EtatFiche.MiseEnPage.AbscisseCourante = 10;
        ImprimeParametresNewton(*page);
        EXPECT_EQ(ContientTexte(*page, "Longueur de l'instrument = 1,100 m"), c.Longueur);
        EXPECT_EQ(ContientTexte(*page, "Epaisseur du miroir plan = "), c.TextePlan);
        EXPECT_TRUE(ContientTexte(*page, "Epaisseur du miroir principal = 30 mm"));
        // Every case advances five lines: 100 + 5 × 16 = 180.
        EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeCourante, 100 + 5 * 16);
    }
}
