// The lines the mirror forms share: the expanded first two lines, the collapsed line, and their printed twins.
#include "FicheDeTest.h"

#include "optics/Modele.h"
#include "sheet/BlocInstrument.h"
#include "sheet/EtatFiche.h"

namespace {

using T = TTypeInstrument;

// Fixture for the comparisons that follow: the first line sits at ordinate 28, so every expected
// ordinate below is written as 28 plus an offset. The mirror values are chosen so that the numbers
// printed from them are easy to check.
class BlocInstrument : public FicheDeTest
{
protected:
    void SetUp() override
    {
        // The base SetUp runs first, so these assignments override its state rather than being
        // overwritten by it.
        FicheDeTest::SetUp();
        EtatFiche.MiseEnPage.OrdonneePremiereLigne = 28;
        EtatFiche.MiseEnPage.CaseBasculeInstrument = {5, 32, 15, 41};
        Instrument.NomInstrument = "Instrument";
        // A 200 mm entrance diameter with the 3000 mm resulting focal length gives 3000 / 200 =
        // 15, the "F/D = 15,00" the printed-heading test expects.
        Instrument.DiametreEntree = 200;
        Instrument.FocalePrimaire = 800;
        Instrument.FocaleResultante = 3000;
        Instrument.RayonCourburePrimaire = 1600;
    }
};

} // namespace

// Each form must record a known set of value boxes in the expanded first two lines and in the
// collapsed line. Cassegrain and Schwarzschild record box 2; the corrector forms record box 3
// instead. Box 7 is missing only for the Maksutov with its secondary on the meniscus and for the
// Klevtsov, and the same holds in the collapsed line.
TEST_F(BlocInstrument, CasesDesLignesCommunesSelonLaFormeEtLaBascule)
{
    struct TCas
    {
        const char* Nom;
        T Forme;
        bool SurMenisque;
        // Expected box indices, first for the expanded drawing and then for the collapsed heading.
        std::set<int> Developpees, Repliees;
    };
    const TCas cas[] = {
        {"Cassegrain", T::Cassegrain, false, {0, 2, 7}, {0, 7}},
        {"Schwarzschild", T::Schwarzschild, false, {0, 2, 7}, {0, 7}},
        {"Schmidt-Cassegrain", T::SchmidtCassegrain, false, {0, 3, 7}, {0, 7}},
        {"Houghton-Cassegrain", T::HoughtonCassegrain, false, {0, 3, 7}, {0, 7}},
        {"Maksutov-Cassegrain, secondaire séparé", T::MaksutovCassegrain, false, {0, 3, 7}, {0, 7}},
        {"Maksutov-Cassegrain, secondaire sur la lame", T::MaksutovCassegrain, true, {0, 3}, {0}},
        {"Klevtsov", T::KlevtsovCassegrain, false, {0, 3}, {0}},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        Instrument.TypeInstrument = c.Forme;
        Instrument.SecondaireSurMenisque = c.SurMenisque;
        // Every box is reset before each drawing, so a box left by the previous form or by the
        // other drawing cannot appear in this set.
        EtatFiche.MiseEnPage.CaseValeur.fill(TCase{});
        DessineParametresPrimaire(Fenetre);
        EXPECT_EQ(CasesEnregistrees(), c.Developpees);
        // The expanded lines leave the cursor one 16 px line below the first, at 44, whatever the
        // form.
        EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeCourante, 28 + 16);
        EtatFiche.MiseEnPage.CaseValeur.fill(TCase{});
        DessineEnteteInstrument(Fenetre);
        EXPECT_EQ(CasesEnregistrees(), c.Repliees);
        // The collapsed heading puts the optical layout two lines down, at 28 + 32 = 60.
        EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeDispositif, 28 + 32);
    }
}

TEST_F(BlocInstrument, BoiteAGaucheEtElementADroite)
{
    Instrument.TypeInstrument = T::Cassegrain;
    // With no resulting focal length its box still gets laid out, and an empty value is drawn in
    // it.
    Instrument.FocaleResultante = 0;
    DessineParametresPrimaire(Fenetre);
    const int y = 28 + 16;
    // "Diamètre du miroir primaire = " is 30 characters; the sample "10000.0" 7; the value ends 4 px inside.
    const TCase& d = EtatFiche.MiseEnPage.CaseValeur[CaseDiametreEntree];
    // With 5 px per character the box starts after the 20 px margin and the label, at 20 + 150 =
    // 170. It is 35 + 8 = 43 wide, so its right edge is at 213.
    EXPECT_EQ(d.Left, 20 + 30 * 5);
    // The box extends 2 px above the text baseline and 16 px below it: from 42 to 60.
    EXPECT_EQ(d.Top, y - 2);
    EXPECT_EQ(d.Right, d.Left + 35 + 8);
    EXPECT_EQ(d.Bottom, y + 16);
    // "200" is 15 px wide and right-aligned 4 px inside the box, so it is drawn at 213 − 4 − 15 =
    // 194. The unit starts 2 px past the box, at 215.
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "200", .X = d.Right - 4 - 15, .Y = y}));
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = " mm", .X = d.Right + 2, .Y = y}));
    const TCase& f = EtatFiche.MiseEnPage.CaseValeur[CaseFocaleResultante];
    // The resulting-focal box is pinned to the right side: 800 − 20 − 15 = 765.
    EXPECT_EQ(f.Right, 800 - 20 - 15);
    // An empty value has zero width, so it lands exactly at the right edge minus the 4 px inset.
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "", .X = f.Right - 4, .Y = y}));
    // The 29-character label is right-aligned 1 px before the box, which lays the line out right
    // to left.
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "Distance focale résultante = ", .X = f.Left - 29 * 5 - 1, .Y = y}));
}

// The refractor's collapsed line reads the objective diameter, not the entrance one. An objective
// of 0 or 1 drops the line entirely. A focal length of 1 keeps only the diameter. Otherwise F/D is
// F divided by the objective diameter: 1000 / 100 = 10,00 and 1000 / 80.25 ≈ 12,46, with a decimal
// comma.
TEST_F(BlocInstrument, LigneReplieeDeLaLunette)
{
    struct TCas
    {
        double Entree, Objectif, Focale;
        const char* Texte;
    };
    const TCas cas[] = {
        {100, 0, 1000, nullptr},
        {100, 1, 1000, nullptr},
        {0, 100, 1000, "Lunette : D = 100 mm : F = 1000 mm : F/D = 10,00"},
        {100, 80.25, 1000, "Lunette : D = 80,2 mm : F = 1000 mm : F/D = 12,46"},
        {100, 100, 1, "Lunette : D = 100 mm"},
    };
    Instrument.TypeInstrument = T::Lunette;
    // The name set here opens the line, so the whole heading is one text call.
    Instrument.NomInstrument = "Lunette";
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(std::to_string(c.Entree) + " " + std::to_string(c.Objectif) + " " + std::to_string(c.Focale));
        // Clearing the log keeps each case's texts apart.
        Fenetre.EffaceJournal();
        Instrument.DiametreEntree = c.Entree;
        Instrument.DiametreObjectif = c.Objectif;
        Instrument.FocalePrimaire = c.Focale;
        DessineEnteteInstrument(Fenetre);
        std::vector<std::string> textes;
        for (const TAppelCanevas& appel : Fenetre.Textes())
            textes.push_back(appel.Texte);
        // A null Texte means no text at all; otherwise exactly one string is expected.
        EXPECT_EQ(textes, c.Texte ? std::vector<std::string>{c.Texte} : std::vector<std::string>{});
    }
}

// The printed ratio depends on the diameter and the resulting focal length only. Zero F, or a
// diameter of 1, drops the ratio, while a zero primary focal length does not. The resulting-focal
// label is printed in every case.
TEST_F(BlocInstrument, RapportImprimeSeulementAvecDiametreEtFocaleResultante)
{
    struct TCas
    {
        double D, F1, F;
        const char* Rapport;
    };
    const TCas cas[] = {{200, 800, 0, nullptr},
                        {200, 0, 3000, "F/D = 15,00"},
                        {1, 800, 3000, nullptr},
                        {200, 800, 3000, "F/D = 15,00"}};
    Instrument.TypeInstrument = T::Cassegrain;
    EtatFiche.ImpressionEtat.MargeImpression = 10;
    EtatFiche.ImpressionEtat.PasLigneImpression = 16;
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(std::to_string(c.D) + " " + std::to_string(c.F1) + " " + std::to_string(c.F));
        // A fresh page for each case, so ContientTexte only sees this print.
        auto page = TCanevasEnregistreur::Page(782, 1100, 72);
        Instrument.DiametreEntree = c.D;
        Instrument.FocalePrimaire = c.F1;
        Instrument.FocaleResultante = c.F;
        // Printing moves the cursor, so it is put back at the same spot before each case.
        EtatFiche.MiseEnPage.OrdonneeCourante = 100;
        EtatFiche.MiseEnPage.AbscisseCourante = 10;
        ImprimeEnteteInstrument(*page);
        EXPECT_EQ(ContientTexte(*page, "F/D = "), c.Rapport != nullptr);
        if (c.Rapport)
        {
            EXPECT_TRUE(ContientTexte(*page, c.Rapport));
        }
        EXPECT_TRUE(ContientTexte(*page, "Distance focale résultante = "));
    }
}

// The expanded printed lines per form, compared as an exact ordered list. A 0.1 mm lamina diameter
// prints as blanks between "=" and "mm". The 2500 mm length is printed in metres as "2,500 m". On
// the meniscus variant the diameter line is named "Diamètre d'entrée" and a line about the
// secondary on the lamina is added.
TEST_F(BlocInstrument, LignesImprimeesDeveloppees)
{
    struct TCas
    {
        T Forme;
        bool SurMenisque;
        double Diametre;
        std::vector<std::string> Textes;
    };
    Instrument.LongueurInstrument = 2500;
    Instrument.EpaisseurPrimaire = 30;
    const TCas cas[] = {
        {T::Cassegrain,
         false,
         200,
         {"Instrument", "Longueur de l'instrument = 2,500 m", "Diamètre du miroir primaire = 200 mm",
          "Distance focale résultante = 3000 mm", "Distance Focale du miroir primaire = 800 mm"}},
        {T::SchmidtCassegrain,
         false,
         0.1,
         {"Instrument", "Longueur de l'instrument = 2,500 m", "Diamètre de la lame =        mm",
          "Distance focale résultante = 3000 mm", "Rayon de courbure du miroir primaire = 1600 mm"}},
        {T::MaksutovCassegrain,
         true,
         200,
         {"Instrument", "Longueur de l'instrument = 2,500 m", " avec Secondaire métallisé sur la lame",
          "Diamètre d'entrée = 200 mm", "Rayon de courbure du miroir primaire = 1600 mm"}},
    };
    EtatFiche.ImpressionEtat.MargeImpression = 10;
    EtatFiche.ImpressionEtat.PasLigneImpression = 16;
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(static_cast<int>(c.Forme));
        auto page = TCanevasEnregistreur::Page(782, 1100, 72);
        Instrument.TypeInstrument = c.Forme;
        Instrument.SecondaireSurMenisque = c.SurMenisque;
        Instrument.DiametreEntree = c.Diametre;
        EtatFiche.MiseEnPage.OrdonneeCourante = 100;
        ImprimeParametresPrimaire(*page);
        std::vector<std::string> textes;
        for (const TAppelCanevas& appel : page->Textes())
            textes.push_back(appel.Texte);
        EXPECT_EQ(textes, c.Textes);
        // Whatever the form, printing ends one 16 px step below the starting 100.
        EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeCourante, 116);
    }
}
