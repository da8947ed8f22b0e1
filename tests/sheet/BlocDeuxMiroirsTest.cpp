// The two-mirror blocks on the sheet and on paper.
#include "BlocsDeTest.h"

#include "optics/PrepareVues.h"
#include "sheet/BlocDeuxMiroirs.h"
#include "sheet/EtatFiche.h"

namespace {

// Label of the line that carries both primaries' coefficients; the tests append " = -1", " = " or
// nothing, depending on whether b has a value and how it is written.
const std::string Pluriel = "Coefficients de déformation ==>           miroir primaire, b";
// The shorter form expected when only the primary's coefficient is shown, with b already at -1.
const std::string Singulier = "Coefficient de déformation ==>           miroir primaire, b = -1";

// Fixture for the two-mirror blocks; the offsets below (Y0() + 48, + 64, + 80, + 96) are counted
// in 16 px lines from the block's first line.
class BlocDeuxMiroirs : public BlocDeTest
{
protected:
    // Read on each call from the shared layout state, so it reflects the first line placed by the
    // last draw.
    int Y0() const { return EtatFiche.MiseEnPage.OrdonneePremiereLigne; }
};

} // namespace

TEST_F(BlocDeuxMiroirs, CasesEnregistreesParFormeEtReplie)
{
    struct TCas
    {
        TTypeInstrument Forme;
        bool Developpe;
        std::set<int> Cases;
    };
    // Expanded, the Ritchey-Chrétien adds boxes 8, 18 and 19 (its coefficient boxes) and the
    // Schwarzschild has no 10 or 16; collapsed, every form keeps only boxes 0 and 7.
    const TCas cas[] = {
        {TTypeInstrument::Cassegrain, true, {0, 2, 7, 9, 10, 11, 12, 16}},
        {TTypeInstrument::Gregory, true, {0, 2, 7, 9, 10, 11, 12, 16}},
        {TTypeInstrument::DallKirkham, true, {0, 2, 7, 9, 10, 11, 12, 16}},
        {TTypeInstrument::RitcheyChretien, true, {0, 2, 7, 8, 9, 10, 11, 12, 16, 18, 19}},
        {TTypeInstrument::Schwarzschild, true, {0, 2, 7, 9, 11, 12}},
        {TTypeInstrument::RitcheyChretien, false, {0, 7}},
        {TTypeInstrument::Schwarzschild, false, {0, 7}},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Forme)) + (c.Developpe ? " développé" : " replié"));
        Construit(c.Forme);
        // Set after Construit and before Dessine, so the draw sees the folded or unfolded state
        // being tested.
        Edition.InstrumentDeveloppe = c.Developpe;
        // 128 is eight lines of 16 px; 32 is two.
        Dessine();
        EXPECT_EQ(CasesEnregistrees(), c.Cases);
        VerifieCasesDansFenetre();
        // Expanded: seven lines and an empty one; collapsed: the summary line.
        EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeDispositif, Y0() + (c.Developpe ? 128 : 32));
    }
}

// Compares the resulting focal length F with the primary's F1: at F/F1 = 1.05 only the primary's
// coefficient is written; at 3 the plural line and the secondary's c1 and c2 appear; with F1 = 1
// neither the line nor the secondary appears.
TEST_F(BlocDeuxMiroirs, LaLigneDesCoefficientsSuitLeGrandissement)
{
    struct TCas
    {
        TTypeInstrument Forme;
        double F1, F;
        const char* Libelle; // nullptr: the line stays empty
        bool Secondaire;
    };
    const TCas cas[] = {
        {TTypeInstrument::Cassegrain, 1000, 1050, Singulier.c_str(), false},
        {TTypeInstrument::Cassegrain, 1000, 3000, nullptr, true},
        {TTypeInstrument::Gregory, 1000, 1050, Singulier.c_str(), false},
        {TTypeInstrument::Gregory, 1000, 3000, nullptr, true},
        {TTypeInstrument::Cassegrain, 1, 3000, nullptr, false},
    };
    // -1 is the primary's b as Construit leaves it, the same value the singular label shows.
    const std::string pluriel = Pluriel + " = -1";
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Forme)) + " F1 " + std::to_string(c.F1) + " F " +
                     std::to_string(c.F));
        Construit(c.Forme);
        Instrument.FocalePrimaire = c.F1;
        Instrument.FocaleResultante = c.F;
        // Values chosen so the written text checks the decimal comma and trimming: -5.25 gives
        // "-5,25" and 0.5 gives "0,5".
        Instrument.CoefficientDeformationSecondaire = -5.25;
        Instrument.CoefficientDeformationSecondaire2 = 0.5;
        Dessine();
        // The coefficient line is the fifth line: 4 × 16 px below the first.
        const int y = Y0() + 64;
        // Picks the label given by the case; when there is none, the plural line if the secondary
        // is shown, otherwise nothing.
        const std::string attendu = c.Libelle != nullptr ? c.Libelle : c.Secondaire ? pluriel : "";
        if (attendu.empty())
        {
            EXPECT_FALSE(ContientTexte(Fenetre, "Coefficient"));
        }
        else
        {
            EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = attendu, .X = 20, .Y = y}));
        }
        EXPECT_EQ(ContientTexte(Fenetre, "Miroir secondaire, c"), c.Secondaire);
        const auto page = Imprime();
        EXPECT_EQ(ContientTexte(*page, "Miroir secondaire, c"), c.Secondaire);
        if (c.Secondaire)
        {
            // The digit 8 px high, its bottom on the letter's: 13 - 9 = 4 px below the line's top.
            const int x1 = 20 + 5 * static_cast<int>(attendu.size() - 1) + 150 + 5 * 20;
            // The c1 digit starts after the label, a 150 px gap and the 20 characters of "Miroir
            // secondaire, c", at 5 px per character.
            EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "1", .X = x1, .Y = y + 4, .Hauteur = -8}));
            // The value follows the 4 px digit plus 1 px, back at the line's own height and font
            // size.
            EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = " = -5,25", .X = x1 + 4 + 1, .Y = y, .Hauteur = -11}));
            EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = " = 0,5", .Y = y}));
            // On paper the same digit is written at size 6.
            EXPECT_TRUE(TexteDessine(*page, {.Texte = "1", .Taille = 6}));
            EXPECT_TRUE(ContientTexte(*page, pluriel));
        }
    }
}

// A coefficient of 1e20 counts as not yet computed and leaves its box empty; computed values are
// written into boxes laid out from the label's length.
TEST_F(BlocDeuxMiroirs, LeRitcheyChretienLaisseSesCasesVidesTantQueLesConiquesSontACalculer)
{
    struct TCas
    {
        double B, C1;
        const char* TexteB;
        const char* TexteC1;
    };
    const TCas cas[] = {
        {1e20, 1e20, "", ""}, {-1.0394737, -3.1676413, "-1,039", "-3,1676"}, {-1, -250.12345, "-1,000", "-250,123"}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.TexteB);
        Construit(TTypeInstrument::RitcheyChretien);
        Instrument.CoefficientDeformationPrimaire = c.B;
        Instrument.CoefficientDeformationSecondaire = c.C1;
        Instrument.CoefficientDeformationSecondaire2 = -1;
        Dessine();
        const int y = Y0() + 64;
        const TCase& b = EtatFiche.MiseEnPage.CaseValeur[CaseCoefficientDeformationPrimaire];
        const TCase& c1 = EtatFiche.MiseEnPage.CaseValeur[CaseCoefficientDeformationSecondaire];
        const TCase& c2 = EtatFiche.MiseEnPage.CaseValeur[CaseCoefficientDeformationSecondaire2];
        // The boxes are sized on "1.235678" (8 characters) and follow one another at 70 and 30 px.
        EXPECT_EQ(b.Right - b.Left, 48);
        // b's box starts after the plural label and three more characters (" = ") at 5 px each.
        EXPECT_EQ(b.Left, 20 + 5 * static_cast<int>(Pluriel.size() - 1 + 3));
        // c1's box: 70 px gap, "Miroir secondaire, c" (20 × 5), the 4 px digit, 1 px, then " = "
        // (15 px).
        EXPECT_EQ(c1.Left, b.Right + 70 + 5 * 20 + 4 + 1 + 15);
        // c2's box: 30 px gap, one 5 px character, the 4 px digit, 1 px and " = ".
        EXPECT_EQ(c2.Left, c1.Right + 30 + 5 + 4 + 1 + 15);
        const std::string texteB = c.TexteB;
        const std::string texteC1 = c.TexteC1;
        // Each value is right-aligned 4 px inside its box's right edge, its width again counted at
        // 5 px per character.
        EXPECT_TRUE(
            TexteDessine(Fenetre, {.Texte = texteB, .X = b.Right - 4 - 5 * static_cast<int>(texteB.size()), .Y = y}));
        EXPECT_TRUE(TexteDessine(Fenetre,
                                 {.Texte = texteC1, .X = c1.Right - 4 - 5 * static_cast<int>(texteC1.size()), .Y = y}));
        EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "-1", .X = c2.Right - 4 - 10, .Y = y}));
    }
}

// The Dall-Kirkham writes b1, b2 and c as plain text, so none of the coefficient boxes 8, 18 or 19
// is recorded.
TEST_F(BlocDeuxMiroirs, LeDallKirkhamEcritSesCoefficientsSansCase)
{
    Construit(TTypeInstrument::DallKirkham);
    Instrument.CoefficientDeformationPrimaire = -0.7;
    Instrument.CoefficientDeformationPrimaire2 = 0.001;
    Dessine();
    const int y = Y0() + 64;
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = Pluriel, .X = 20, .Y = y}));
    const int x1 = 20 + 5 * static_cast<int>(Pluriel.size() - 1);
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "1", .X = x1, .Y = y + 4, .Hauteur = -8}));
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = " = -0,7", .X = x1 + 5, .Y = y}));
    // After the "1" (4 + 1 px) and " = -0,7" (7 characters, 35 px) comes a 30 px gap before b2.
    const int xb2 = x1 + 5 + 35 + 30;
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "b", .X = xb2, .Y = y}));
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = " = 0,001", .X = xb2 + 10, .Y = y}));
    // " = 0,001" takes 40 px, then a 100 px gap before the secondary's part.
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "Miroir secondaire, c = 0", .X = xb2 + 10 + 40 + 100, .Y = y}));
    for (int k : {8, 18, 19})
        EXPECT_FALSE(CasesEnregistrees().count(k)) << k;
}

// The secondary's distance and radius are shown only for a valid instrument, but the thickness
// line keeps its place either way.
TEST_F(BlocDeuxMiroirs, LaPositionDuSecondaireSeulementPourUnInstrumentValide)
{
    for (bool valide : {true, false})
    {
        SCOPED_TRACE(valide);
        Construit(TTypeInstrument::Cassegrain);
        Instrument.DistanceFoyerPrimaireSecondaire = 240;
        Instrument.RayonCourbureSecondaire = -133.3;
        // The sheet shows the validity the set-up found; here it is given.
        PrepareVues();
        Validite.InstrumentValide = valide;
        Fenetre.EffaceJournal();
        DessineTableau();
        EXPECT_EQ(TexteDessine(Fenetre, {.Texte = "Distance entre le foyer primaire et le miroir secondaire = 240 mm",
                                         .X = 20,
                                         .Y = Y0() + 80}),
                  valide);
        EXPECT_EQ(ContientTexte(Fenetre, "Rayon de courbure du miroir secondaire = -133,3 mm"), valide);
        // The thickness line keeps its place below the empty line.
        EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "Epaisseur du miroir primaire = ", .X = 20, .Y = Y0() + 96}));
    }
}

// An unentered clearance (1e20) and a zero secondary thickness both leave their boxes empty on the
// sheet; on paper the clearance line stays with no number, while the secondary-thickness line is
// left out.
TEST_F(BlocDeuxMiroirs, DegagementNonSaisiEtEpaisseursNulles)
{
    Construit(TTypeInstrument::Gregory);
    Instrument.DegagementFoyer = 1e20;
    Instrument.EpaisseurSecondaire = 0;
    Dessine();
    const TCase& b = EtatFiche.MiseEnPage.CaseValeur[CaseDegagementFoyer];
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "", .X = b.Right - 4, .Y = Y0() + 48}));
    const TCase& e = EtatFiche.MiseEnPage.CaseValeur[CaseEpaisseurSecondaire];
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "", .X = e.Right - 4, .Y = Y0() + 96}));
    const auto page = Imprime();
    EXPECT_TRUE(ContientTexte(*page, "Dégagement du foyer =  mm"));
    EXPECT_FALSE(ContientTexte(*page, "Epaisseur du miroir secondaire = "));
    EXPECT_TRUE(ContientTexte(*page, "Epaisseur du miroir primaire = 30 mm"));
}

// The Cassegrain family hides the magnification when F ≤ F1; the Schwarzschild shows it from the
// focal lengths alone.
TEST_F(BlocDeuxMiroirs, LeGrandissementDuSchwarzschildNeDemandeQueDesFocales)
{
    struct TCas
    {
        TTypeInstrument Forme;
        double F;
        bool Visible;
    };
    // F <= F1 hides it in the Cassegrain family only.
    const TCas cas[] = {{TTypeInstrument::Cassegrain, 900, false},
                        {TTypeInstrument::Cassegrain, 3000, true},
                        {TTypeInstrument::Schwarzschild, 900, true}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.Forme)) + " " + std::to_string(c.F));
        Construit(c.Forme);
        Instrument.FocaleResultante = c.F;
        Instrument.Grandissement = 3;
        Dessine();
        EXPECT_EQ(ContientTexte(Fenetre, "Grandissement = 3 x"), c.Visible);
        EXPECT_EQ(ContientTexte(*Imprime(), "Grandissement = 3 x"), c.Visible);
    }
}

TEST_F(BlocDeuxMiroirs, LeBlocImprimeLesLignesDeLaFiche)
{
    struct TCas
    {
        TTypeInstrument Forme;
        std::vector<std::string> Libelles;
    };
    // Lines shared by the Cassegrain, Gregory, Ritchey-Chrétien and Dall-Kirkham, appended after
    // each form's own coefficient lines.
    const std::vector<std::string> cassegrain = {"F/D = 20,00",
                                                 "Rayon de la tache de diffraction = ",
                                                 "Dégagement du foyer = ",
                                                 "Diamètre du miroir secondaire = ",
                                                 "Diamètre du trou central du miroir primaire = ",
                                                 "Distance entre le foyer primaire et le miroir secondaire = ",
                                                 "Rayon de courbure du miroir secondaire = ",
                                                 "Epaisseur du miroir primaire = ",
                                                 "Epaisseur du miroir secondaire = ",
                                                 "Grandissement = "};
    // Takes the list by value and returns it extended, so every case gets its own copy followed by
    // the shared lines.
    auto avec = [&](std::vector<std::string> libelles) {
        libelles.insert(libelles.end(), cassegrain.begin(), cassegrain.end());
        return libelles;
    };
    const TCas cas[] = {
        {TTypeInstrument::Cassegrain, avec({Pluriel + " = -1", "Miroir secondaire, c"})},
        {TTypeInstrument::Gregory, avec({Pluriel + " = -1", "Miroir secondaire, c"})},
        {TTypeInstrument::RitcheyChretien, avec({Pluriel + " = ", "Miroir secondaire, c"})},
        {TTypeInstrument::DallKirkham, avec({Pluriel, "Miroir secondaire, c = 0"})},
        {TTypeInstrument::Schwarzschild,
         {"F/D = 5,00", "Rayon de la tache de diffraction = ", Pluriel + " = ", "Miroir secondaire, c",
          "Diamètre du miroir secondaire = ", "Rayon de courbure du miroir secondaire = ", "Grandissement = ",
          "Distance entre miroirs = ", "Distance entre miroir secondaire et foyer résultant = ",
          "Epaisseur du miroir principal = ", "Epaisseur du miroir secondaire = "}},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(static_cast<int>(c.Forme));
        Construit(c.Forme);
        // The design as the refresh derives it: its secondary's radius and distances are those the lines print, and
        // the reference ray reaches the focus (with no secondary radius it would be lost and the computation fail).
        RederiveForme();
        ASSERT_TRUE(Validite.InstrumentValide);
        VerifieSurFicheEtPapier(c.Libelles);
    }
}

// A collapsed block printed on a 72 dpi page, with a 16 px line step from ordinate 100 and margin
// 10.
TEST_F(BlocDeuxMiroirs, ImpressionRepliee)
{
    for (TTypeInstrument forme : {TTypeInstrument::Cassegrain, TTypeInstrument::Schwarzschild})
    {
        SCOPED_TRACE(static_cast<int>(forme));
        Construit(forme);
        Edition.InstrumentDeveloppe = false;
        EtatFiche.ImpressionEtat.MargeImpression = 10;
        EtatFiche.ImpressionEtat.PasLigneImpression = 16;
        EtatFiche.MiseEnPage.OrdonneeCourante = 100;
        EtatFiche.MiseEnPage.AbscisseCourante = 10;
        auto page = TCanevasEnregistreur::Page(782, 1100, 72);
        if (forme == TTypeInstrument::Cassegrain)
            ImprimeParametresCassegrain(*page);
        else
            ImprimeParametresSchwarzschild(*page);
        EXPECT_TRUE(ContientTexte(*page, "Diamètre du miroir primaire = 200 mm"));
        EXPECT_FALSE(ContientTexte(*page, "Dégagement du foyer = "));
        // The Cassegrain stays on its line, the Schwarzschild moves one line down.
        EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeCourante, forme == TTypeInstrument::Cassegrain ? 100 : 116);
    }
}
