// The highlighted rows laid over the tables.
#include "FicheDeTest.h"

#include "optics/Modele.h"
#include "optics/PrepareVues.h"
#include "sheet/EtatFiche.h"
#include "sheet/LignesEditees.h"
#include "sheet/Tableau.h"

namespace {

// Every test here starts with the edited-row picture, Ligne, marked visible.
class LignesEditees : public FicheDeTest
{
protected:
    void SetUp() override
    {
        FicheDeTest::SetUp();
        EtatFiche.Controles.Ligne.Visible = true;
    }
};

// Texts are kept in drawing order, and red ones get " rouge" added, so a single vector compares
// content, order and colour at once.
std::vector<std::string> TextesNonVides(const TCanevasEnregistreur& canevas)
{
    std::vector<std::string> textes;
    for (const TAppelCanevas& appel : canevas.Textes())
        if (!appel.Texte.empty())
            textes.push_back(appel.Texte + (appel.Police.Couleur == clRed ? " rouge" : ""));
    return textes;
}

} // namespace

TEST_F(LignesEditees, LaLigneDuDispositifMontreLesTextesDuTableauDessous)
{
    Dispositif.NombreDioptres = 2;
    // Each brace list fills slot 0 and surfaces 1 and 2. Slot 0 is padding: the tables count
    // surfaces from 1.
    Dispositif.RayonDioptre = {0, -12000, 1e20};
    Dispositif.EpaisseurDioptre = {0, 1e20, 1e20};
    Dispositif.DiametreDioptre = {0, 80, 0};
    Dispositif.IndiceVert[2] = 1.62408f;
    Dispositif.MatiereDioptre[2] = "F2";
    Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
    struct TCas
    {
        int Ligne;
        std::vector<std::string> Textes;
    };
    // Row 1 shows -12000 without decimals, its infinite thickness in red, diameter 80 as "80,0",
    // green index 1.62408 to six decimals and the glass F2 from slot 2. Row 2 shows only its
    // number, "Plan" and "Infini": its zero diameter leaves nothing, and no index or glass follows
    // it.
    const TCas cas[] = {{1, {"1", "-12000", "Infini rouge", "80,0", "1,624080", "F2"}}, {2, {"2", "Plan", "Infini"}}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Ligne);
        // The shared picture's journal is cleared for each case, so the row drawn before does not
        // mix into the texts compared.
        Ligne.EffaceJournal();
        Edition.Cellule.PlaceLigne(c.Ligne);
        DessineLigneEditee();
        EXPECT_EQ(TextesNonVides(Ligne), c.Textes);
    }
}

// Group row 1 reads "Diaph." for 1e30 and "1500,0" for 1500. The mirror row reads "Plan" for -1e20
// and "60,0" for diameter 60. Its thickness "12,00" shows with 2 lens rows and not with 3.
TEST_F(LignesEditees, LigneDuGroupeEtLigneDuMiroir)
{
    Edition.Cellule.Place(TTableEditee::Groupe, 1);
    EtatFiche.Controles.LigneMiroirActive.Visible = true;
    Groupe.RayonGroupe[1] = 1e30;
    Groupe.EpaisseurGroupe[1] = 1500;
    Instrument.RayonCourbureSecondaire = -1e20;
    Instrument.EpaisseurSecondaire = 12;
    Instrument.DiametreSecondaire = 60;
    struct TCas
    {
        int Lentilles;
        std::vector<std::string> Miroir;
    };
    // The mirror row's thickness shows only after an even count of lens rows; its label names the plane mirror, and
    // no other label stands beside it.
    const TCas cas[] = {{2, {"1", "Plan", "12,00", "60,0", "Miroir secondaire plan"}},
                        {3, {"1", "Plan", "60,0", "Miroir secondaire plan"}}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Lentilles);
        Ligne.EffaceJournal();
        LigneMiroirActive.EffaceJournal();
        Groupe.NombreDioptresGroupe = c.Lentilles;
        DessineLigneEditee();
        EXPECT_EQ(TextesNonVides(Ligne), (std::vector<std::string>{"1", "Diaph.", "1500,0"}));
        EXPECT_EQ(TextesNonVides(LigneMiroirActive), c.Miroir);
    }
}

TEST_F(LignesEditees, TableauDeLaLameEtMenisque)
{
    LongueursOnde.LongueurOndeRouge = 0;
    Groupe.IndiceVertGroupe[1] = 1.51872f;
    Groupe.MatiereGroupe[1] = "BK7";
    Instrument.DiametreMenisque = 210;
    Instrument.RayonMenisque1 = 300;
    struct TCas
    {
        TTypeInstrument Forme;
        std::set<int> Cases;
        bool BoiteDiametre;
    };
    // Both Maksutov forms paint value slots 4 and 6. Only the Maksutov draws the 210 diameter as a
    // bare "210" in a box, and only the Maksutov-Cassegrain writes "210 mm" as text. The Schmidt
    // paints no meniscus slot.
    const TCas cas[] = {{TTypeInstrument::Maksutov, {4, 6}, true},
                        {TTypeInstrument::MaksutovCassegrain, {4, 6}, false},
                        {TTypeInstrument::Schmidt, {}, false}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(static_cast<int>(c.Forme));
        TableauSchmidt.EffaceJournal();
        // The value slots are reset so that CasesEnregistrees reports only what this case's
        // drawing recorded.
        EtatFiche.MiseEnPage.CaseValeur.fill(TCase{});
        Instrument.TypeInstrument = c.Forme;
        DessineTableauSchmidt();
        // Slot 5 is recorded as well, but an empty R2 leaves nothing to see in it: the sets compare painted values.
        std::set<int> peintes;
        for (int k : CasesEnregistrees())
            if (k != 5)
                peintes.insert(k);
        EXPECT_EQ(peintes, c.Cases);
        // The green index prints at y 32. With the red wavelength at zero, the text drawn at 363,
        // 16 is empty.
        EXPECT_TRUE(TexteDessine(TableauSchmidt, {.Texte = "1,518720", .Y = 32}));
        EXPECT_TRUE(TexteDessine(TableauSchmidt, {.Texte = "", .X = 335 + 28, .Y = 16}));
        EXPECT_EQ(TexteDessine(TableauSchmidt, {.Texte = "210 mm"}), c.Forme == TTypeInstrument::MaksutovCassegrain);
        EXPECT_EQ(TexteDessine(TableauSchmidt, {.Texte = "210"}), c.BoiteDiametre);
        // The meniscus labels sit on the table's grey, not on white patches.
        for (const char* libelle : {"D = ", "R1 = ", "R2 = ", " mm"})
        {
            SCOPED_TRACE(libelle);
            // The labels are expected on the grey background only when the form paints meniscus
            // slots. They must never appear on white.
            EXPECT_EQ(TexteDessine(TableauSchmidt, {.Texte = libelle, .Fond = clBtnFace}), !c.Cases.empty());
            EXPECT_FALSE(TexteDessine(TableauSchmidt, {.Texte = libelle, .Fond = clWhite}));
        }
    }
}

TEST_F(LignesEditees, LigneDuVerreDeLaLameSeulementQuandElleEstMontree)
{
    Groupe.IndiceRougeGroupe[1] = 1.51432f;
    Groupe.IndiceVertGroupe[1] = 0;
    Groupe.MatiereGroupe[1] = "BK7";
    EtatFiche.Controles.LigneSchmidt.Visible = false;
    DessineLigneSchmidt();
    // While the glass row is hidden, nothing is drawn in it and the edited row keeps its
    // visibility.
    EXPECT_TRUE(LigneSchmidt.Journal().empty());
    EXPECT_TRUE(EtatFiche.Controles.Ligne.Visible);

    EtatFiche.Controles.LigneSchmidt.Visible = true;
    DessineLigneSchmidt();
    // Showing the glass row hides the edited row, so only one of them is visible.
    EXPECT_FALSE(EtatFiche.Controles.Ligne.Visible);
    // An index ends one "m" before 65 (red) or 160 (green); the glass starts at 288.
    EXPECT_TRUE(TexteDessine(LigneSchmidt, {.Texte = "1,514320", .X = 64 - 45, .Y = 1}));
    // The green index is zero, so its cell gets an empty text at 154.
    EXPECT_TRUE(TexteDessine(LigneSchmidt, {.Texte = "", .X = 159 - 5, .Y = 1}));
    EXPECT_TRUE(TexteDessine(LigneSchmidt, {.Texte = "BK7", .X = 288, .Y = 1}));
}

TEST_F(LignesEditees, TexteDuCoefficientDeLaLameContreSesFleches)
{
    DessineCaseArl("0,785");
    // 55 - 16 - 25 = 14, the left edge expected for this five-character value, drawn at y 2.
    EXPECT_TRUE(TexteDessine(CaseArl, {.Texte = "0,785", .X = 55 - 16 - 25, .Y = 2}));
}

// Each picture is checked pixel by pixel: points on rules, arrows and frames must be black, and
// points inside cells must not be. The order of the journal must also show the picture drawn
// before the value painted on it.
TEST_F(LignesEditees, ChaqueImageASonFondSousSesValeurs)
{
    Edition.Cellule.PlaceLigne(1);
    Groupe.NombreDioptresGroupe = 2;
    Groupe.MatiereGroupe[1] = "BK7";
    EtatFiche.Controles.LigneMiroirActive.Visible = true;
    EtatFiche.Controles.LigneSchmidt.Visible = true;
    struct TPoint
    {
        int X;
        int Y;
    };
    struct TCas
    {
        const char* Nom;
        TCanevasEnregistreur* Image;
        void (*Peint)();
        std::string Valeur; // a value painted over the picture
        std::vector<TPoint> Noir; // rules, arrows and frames
        std::vector<TPoint> Clair; // inside cells, away from any text
    };
    // Arrows: the up one at 5 px and the down one at 11 px below the row's top, in the middle of the zones the
    // clicks step on; drop-down arrows in the middle of their buttons.
    const TCas cas[] = {
        {"Ligne",
         &Ligne,
         [] {
             Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
             DessineLigneEditee();
         },
         "1",
         {{25, 8},
          {42, 8},
          {97, 5},
          {97, 11},
          {172, 5},
          {235, 11},
          {330, 5},
          {425, 11},
          {520, 5},
          {33, 8},
          {111, 8},
          {186, 8},
          {249, 8},
          {344, 8},
          {439, 8},
          {534, 8},
          {543, 8},
          {761, 8}},
         {{100, 14}, {130, 14}, {700, 14}}},
        {"LigneMiroirActive",
         &LigneMiroirActive,
         [] {
             Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
             DessineLigneEditee();
         },
         "Miroir secondaire sphérique",
         {{25, 8}, {42, 8}, {97, 5}, {172, 11}, {235, 5}, {33, 8}, {111, 8}, {186, 8}, {249, 8}, {258, 8}},
         {{330, 5}, {344, 8}, {700, 14}}},
        {"LigneSchmidt",
         &LigneSchmidt,
         DessineLigneSchmidt,
         "BK7",
         {{73, 5}, {73, 11}, {168, 5}, {263, 11}, {87, 8}, {182, 8}, {277, 8}, {66, 8}, {448, 8}},
         {{30, 14}, {120, 14}, {400, 14}}},
        {"TableauSchmidt",
         &TableauSchmidt,
         DessineTableauSchmidt,
         "BK7",
         {{386, 37},
          {386, 43},
          {481, 37},
          {576, 43},
          {400, 40},
          {495, 40},
          {590, 40},
          {334, 20},
          {429, 20},
          {524, 20},
          {314, 5},
          {409, 5},
          {504, 5},
          {599, 5}},
         {{350, 45}, {700, 45}, {150, 45}}},
        {"CaseArl",
         &CaseArl,
         [] { DessineCaseArl("0,785"); },
         "0,785",
         {{0, 8}, {40, 8}, {47, 4}, {47, 12}, {45, 8}},
         {{5, 8}, {50, 2}}},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        c.Image->EffaceJournal();
        c.Peint();
        for (const TPoint& p : c.Noir)
            EXPECT_EQ(c.Image->Pixels(p.X, p.Y), clBlack) << p.X << ", " << p.Y;
        for (const TPoint& p : c.Clair)
            EXPECT_NE(c.Image->Pixels(p.X, p.Y), clBlack) << p.X << ", " << p.Y;
        // The picture comes first: its last arrow is drawn before the value.
        const auto& journal = c.Image->Journal();
        // Both indices start at 0. The first check fails if no Polygon call comes after the first
        // journal entry; the second needs the value's TextOut after the last Polygon.
        std::size_t derniereFleche = 0;
        std::size_t valeur = 0;
        for (std::size_t k = 0; k < journal.size(); ++k)
        {
            if (journal[k].Operation == TOperationCanevas::Polygon)
                derniereFleche = k;
            if (journal[k].Operation == TOperationCanevas::TextOut && journal[k].Texte == c.Valeur)
                valeur = k;
        }
        EXPECT_GT(derniereFleche, 0u);
        EXPECT_GT(valeur, derniereFleche);
    }
    for (const char* titre : {"Lame correctrice", "N rouge", "N vert", "N bleu", "Matière", "nm"})
    {
        SCOPED_TRACE(titre);
        EXPECT_TRUE(TexteDessine(TableauSchmidt, {.Texte = titre}));
    }
    // The wavelength heading's letter is drawn in the Symbol font at 320, 16, and " =" follows 5
    // dots to its right in Arial.
    EXPECT_TRUE(TexteDessine(TableauSchmidt, {.Texte = "l", .X = 314 + 6, .Y = 16, .Police = "Symbol"}));
    EXPECT_TRUE(TexteDessine(TableauSchmidt, {.Texte = " =", .X = 314 + 6 + 5, .Y = 16, .Police = "Arial"}));
}

// For the three forms that have a corrector plate, redrawing hands the editing cell to the plate's
// table only when neither the edited row nor the wavelength list is visible. Otherwise the cell
// stays on the device table.
TEST_F(LignesEditees, LaTableDeLaLameDevientEditeeSansLigneNiListeDeLongueursDOnde)
{
    struct TCas
    {
        bool Ligne;
        bool Liste;
        TTableEditee Table;
    };
    const TCas cas[] = {{false, false, TTableEditee::Lame},
                        {true, false, TTableEditee::Dispositif},
                        {false, true, TTableEditee::Dispositif}};
    for (TTypeInstrument forme :
         {TTypeInstrument::Schmidt, TTypeInstrument::Maksutov, TTypeInstrument::MaksutovCassegrain})
    {
        for (const TCas& c : cas)
        {
            SCOPED_TRACE(static_cast<int>(forme));
            SCOPED_TRACE(c.Ligne ? "ligne" : c.Liste ? "liste" : "rien");
            // The form is rebuilt for every case, so the state left by the last redraw does not
            // carry over into the next case.
            ConstruitFormeValide(forme);
            Edition.InstrumentDeveloppe = true;
            Edition.AMettreAJour = true;
            Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
            EtatFiche.Controles.Ligne.Visible = c.Ligne;
            EtatFiche.Controles.ComboBoxLambda.Visible = c.Liste;
            PrepareVues();
            DessineTableau();
            EXPECT_EQ(Edition.Cellule.Table(), c.Table);
        }
    }
    // The controls go back to their defaults, because this test changed visibility flags in the
    // shared sheet state.
    EtatFiche.Controles = TControlesFiche{};
}
