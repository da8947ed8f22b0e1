// The report's first page on a recording printer: title, credit line, the device table and its page breaks.
#include "FicheDeTest.h"

#include "optics/Modele.h"
#include "optics/PrepareVues.h"
#include "optics/Validite.h"
#include "sheet/EtatFiche.h"
#include "sheet/ImpressionTableau.h"

namespace {

// At 72 dots per inch the title's cell is 20 dots: margin 10; a page 782 dots wide has a 16-dot line step.
constexpr int LargeurPage = 782;

// The fixture starts from a valid Newton form and a fixed date, so the title, the credit line and
// the device heading print the same texts on every run.
class ImpressionTableau : public FicheDeTest
{
protected:
    void SetUp() override
    {
        FicheDeTest::SetUp();
        ConstruitFormeValide(TTypeInstrument::Newton);
        EtatFiche.DocumentFiche.DateDuJour = "10/12/2026";
    }

    // Dioptres fills surfaces 1 to nombre in turn. Odd surfaces get radius 100 and are followed by
    // BK7 with index 1.5 in all three colours. Even surfaces get radius -100 and are followed by
    // air with index 1.0. Every surface gets thickness 5 and diameter 40. Index and glass go in
    // slot r + 1, the medium that follows surface r, so the arrays must hold nombre + 2 entries.
    static void Dioptres(int nombre)
    {
        Dispositif.NombreDioptres = nombre;
        for (int i = 1; i <= nombre; ++i)
        {
            const std::size_t r = static_cast<std::size_t>(i);
            Dispositif.RayonDioptre[r] = i % 2 == 1 ? 100.0 : -100.0;
            Dispositif.EpaisseurDioptre[r] = 5;
            Dispositif.DiametreDioptre[r] = 40;
            Dispositif.IndiceRouge[r + 1] = Dispositif.IndiceVert[r + 1] = Dispositif.IndiceBleu[r + 1] =
                i % 2 == 1 ? 1.5f : 1.0f;
            Dispositif.MatiereDioptre[r + 1] = i % 2 == 1 ? "BK7" : "Air";
        }
    }

    // The texts of each page, the first page being 0.
    static std::vector<std::vector<TAppelCanevas>> Pages(const TCanevasEnregistreur& page)
    {
        // The first page exists before any call, so texts drawn before the first NouvellePage land
        // on page 0. Every NouvellePage opens the next bucket, and only TextOut calls are kept.
        std::vector<std::vector<TAppelCanevas>> pages(1);
        for (const TAppelCanevas& appel : page.Journal())
        {
            if (appel.Operation == TOperationCanevas::NouvellePage)
                pages.emplace_back();
            else if (appel.Operation == TOperationCanevas::TextOut)
                pages.back().push_back(appel);
        }
        return pages;
    }

    // Compte counts exact matches, not substrings, so a row number "1" is not also counted inside
    // "12" or "100,0".
    static int Compte(const std::vector<TAppelCanevas>& textes, const std::string& texte)
    {
        return static_cast<int>(
            std::count_if(textes.begin(), textes.end(), [&](const TAppelCanevas& a) { return a.Texte == texte; }));
    }
};

} // namespace

// With no saved name the title is the program's name and the date is drawn again on its own. A
// Windows path gives a title built from the file's stem, "Mon Newton", with no lone date. In both
// cases the credit line sits at y 30 in 8 points and the device heading at y 62.
TEST_F(ImpressionTableau, TitreDateEtLigneDeCredit)
{
    struct TCas
    {
        const char* Nom;
        const char* Titre;
        bool DateADroite;
    };
    const TCas cas[] = {{"", "Quivane V 3.3.0", true},
                        {"C:\\Plans\\Mon Newton.qvd", "Simulation optique de : Mon Newton", false}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        auto page = TCanevasEnregistreur::Page(LargeurPage, 1100, 72);
        EtatFiche.DocumentFiche.NomEnregistrement = c.Nom;
        PrepareVues();
        ImprimeTableau(*page);
        // Margin and line step come from the page's size and resolution, and they are checked
        // before the positions that depend on them.
        EXPECT_EQ(EtatFiche.ImpressionEtat.MargeImpression, 10);
        EXPECT_EQ(EtatFiche.ImpressionEtat.PasLigneImpression, 16);
        EXPECT_TRUE(TexteDessine(*page, {.Texte = c.Titre, .Y = 10, .Gras = true}));
        EXPECT_TRUE(TexteDessine(
            *page, {.Texte = "Imprimé avec le logiciel Quivane V 3.3.0 le 10/12/2026", .Y = 30, .Taille = 8}));
        EXPECT_EQ(TexteDessine(*page, {.Texte = "10/12/2026"}), c.DateADroite);
        EXPECT_TRUE(TexteDessine(*page, {.Texte = "Télescope de Newton", .X = 10, .Y = 62, .Gras = true}));
        // After the block the horizontal cursor is back on the margin, where the next table
        // starts.
        EXPECT_EQ(EtatFiche.MiseEnPage.AbscisseCourante, 10);
    }
}

// The device title is centred in the rest of its line, whole when it fits, else the whole characters it begins with
// that fit, however long the title a file brought: finding them measures a few times what fits, not the title.
TEST_F(ImpressionTableau, LeTitreDuDispositifImprimeCeQuiTientDansSaLigne)
{
    // 9 points at 72 dots per inch: 4 dots per character, 5 in bold. The heading ends at 10 + 21 x 5 = 115; the rest
    // of the line, 667 dots, holds 166 characters.
    constexpr int Fin = 115;
    constexpr std::size_t Tient = 166;
    struct TCas
    {
        const char* Nom;
        std::string Titre;
        std::string Imprime;
    };
    // "juste" fills the line exactly. One more character gets cut back to 166. A title of
    // 1,048,576 characters gets the same cut, and the measuring bound below then shows the work
    // did not grow with its length.
    const TCas cas[] = {
        {"court", "Barlow achromatique 2x", "Barlow achromatique 2x"},
        {"juste", std::string(Tient, 'W'), std::string(Tient, 'W')},
        {"un de trop", std::string(Tient + 1, 'W'), std::string(Tient, 'W')},
        {"un mégaoctet", std::string(1 << 20, 'W'), std::string(Tient, 'W')},
    };
    Dioptres(2);
    Validite.DispositifPresent = true;
    Dispositif.TitreDispositif.clear();
    // A print with an empty title gives the baseline count of measured characters, so the
    // difference in each case is what the title alone cost.
    auto vide = TCanevasEnregistreur::Page(LargeurPage, 1100, 72);
    PrepareVues();
    ImprimeTableau(*vide);
    const int mesuresSansTitre = vide->CaracteresMesures();
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        Dispositif.TitreDispositif = c.Titre;
        auto page = TCanevasEnregistreur::Page(LargeurPage, 1100, 72);
        PrepareVues();
        ImprimeTableau(*page);
        const TAppelCanevas titre = TexteApres(*page, "Dispositif Dioptrique");
        EXPECT_EQ(titre.Texte.size(), c.Imprime.size());
        EXPECT_TRUE(titre.Texte == c.Imprime);
        ASSERT_FALSE(titre.Valeurs.empty());
        // The left edge follows the centring rule. For the 22-character title, (782 - 115 - 88) /
        // 2 = 289 in integer division, so x = 404. For 166 W, (667 - 664) / 2 = 1, so x = 116.
        EXPECT_EQ(titre.Valeurs[0], Fin + (LargeurPage - Fin - 4 * static_cast<int>(c.Imprime.size())) / 2);
        // The bound is 16 x 166 = 2656 measured characters, far below the length of the longest
        // title.
        EXPECT_LE(page->CaracteresMesures() - mesuresSansTitre, static_cast<int>(16 * Tient));
    }
}

TEST_F(ImpressionTableau, UneDerniereLigneVideNEstPasImprimeeEtLEditionResteSurSaTable)
{
    Dioptres(2);
    // Only surfaces 1 and 2 were filled, so the count of 3 adds a last row that the test expects
    // to stay unprinted. That is why "3" must not appear and "BK7", the glass after surface 1,
    // appears only once.
    Dispositif.NombreDioptres = 3;
    // The editing cell is put on the group table before printing and checked afterwards: printing
    // the device table must leave that choice alone.
    Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    EtatFiche.DocumentFiche.NomEnregistrement = "Mon.qvd";
    auto page = TCanevasEnregistreur::Page(LargeurPage, 1100, 72);
    PrepareVues();
    ImprimeTableau(*page);
    const auto textes = page->Textes();
    EXPECT_EQ(Compte(textes, "1"), 1);
    EXPECT_EQ(Compte(textes, "2"), 1);
    EXPECT_EQ(Compte(textes, "3"), 0);
    EXPECT_EQ(Compte(textes, "BK7"), 1);
    EXPECT_EQ(Edition.Cellule.Table(), TTableEditee::Groupe);
}

TEST_F(ImpressionTableau, UnTableauPlusHautQueLaPageSePoursuitSurDesPagesDeSuite)
{
    Dioptres(30);
    EtatFiche.DocumentFiche.NomEnregistrement = "/home/moi/Mon.qvd";
    EtatFiche.DocumentFiche.CheminDocument = "/home/moi/Mon.qvd";
    // At 16 dots a line, a 400-dot page holds fewer than 25 lines. Thirty rows, after a first page
    // that keeps only the block, therefore need at least two continuation pages.
    const int hauteurPage = 400;
    auto page = TCanevasEnregistreur::Page(LargeurPage, hauteurPage, 72);
    PrepareVues();
    ImprimeTableau(*page);
    const auto pages = Pages(*page);
    ASSERT_GE(pages.size(), 3u);
    // The table does not fit below the block: it starts on a new page, then goes on between two rows.
    EXPECT_EQ(Compte(pages[0], "Dioptre"), 0);
    for (std::size_t p = 1; p < pages.size(); ++p)
    {
        SCOPED_TRACE(p);
        ASSERT_FALSE(pages[p].empty());
        // Each continuation page opens with the saved name at the page's top-left corner, 0, 0,
        // before anything else.
        EXPECT_EQ(pages[p].front().Texte, "Suite de : Mon.qvd");
        EXPECT_EQ(pages[p].front().Valeurs, (std::vector<int>{0, 0}));
        // The column heading is repeated once on every continuation page.
        EXPECT_EQ(Compte(pages[p], "Dioptre"), 1);
        for (const TAppelCanevas& appel : pages[p])
            EXPECT_LT(appel.Valeurs[1] + 13, hauteurPage) << appel.Texte;
    }
    int rangees = 0;
    // Each row number from 1 to 30 must appear exactly once over all pages: no row is lost or
    // printed twice at a break.
    for (int i = 1; i <= 30; ++i)
    {
        int vues = 0;
        for (const auto& textes : pages)
            vues += Compte(textes, std::to_string(i));
        EXPECT_EQ(vues, 1) << "ligne " << i;
        rangees += vues;
    }
    EXPECT_EQ(rangees, 30);
}

TEST_F(ImpressionTableau, UnTableauQuiTientSurUnePageNeuveCommenceSurUnePageDeSuite)
{
    Dioptres(4);
    EtatFiche.DocumentFiche.CheminDocument = "C:\\Plans\\Mon.qvd";
    // Below the block at 62 + 6 lines, 8 lines are needed and only 5 are left.
    auto page = TCanevasEnregistreur::Page(LargeurPage, 62 + 6 * 16 + 5 * 16, 72);
    PrepareVues();
    ImprimeTableau(*page);
    const auto pages = Pages(*page);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].front().Texte, "Suite de : Mon.qvd");
    // On the continuation page the device heading sits at y 32, two 16-dot steps below the top,
    // under the "Suite de" line.
    EXPECT_TRUE(TexteDessine(*page, {.Texte = "Dispositif Dioptrique", .X = 10, .Y = 32, .Gras = true}));
}

TEST_F(ImpressionTableau, UnePageDeSuiteSansFichierNePorteRienEnTete)
{
    Dioptres(4);
    EtatFiche.DocumentFiche.CheminDocument.clear();
    auto page = TCanevasEnregistreur::Page(LargeurPage, 62 + 6 * 16 + 5 * 16, 72);
    PrepareVues();
    ImprimeTableau(*page);
    const auto pages = Pages(*page);
    ASSERT_EQ(pages.size(), 2u);
    for (const TAppelCanevas& appel : pages[1])
        EXPECT_EQ(appel.Texte.rfind("Suite de", 0), std::string::npos) << appel.Texte;
    EXPECT_TRUE(TexteDessine(*page, {.Texte = "Dispositif Dioptrique", .X = 10, .Y = 32, .Gras = true}));
}

// ImprimeParametresLame is called alone, so margin, line step and cursor are set by hand, as a
// full print would leave them. The red index and the red wavelength are zero in every case.
TEST_F(ImpressionTableau, CadreDeLaLameSelonLaForme)
{
    Groupe.IndiceRougeGroupe[1] = 0;
    Groupe.IndiceVertGroupe[1] = 1.51872f;
    Groupe.IndiceBleuGroupe[1] = 1.52283f;
    Groupe.MatiereGroupe[1] = "BK7";
    Instrument.DiametreMenisque = 0;
    Instrument.RayonMenisque1 = 305.5;
    Instrument.RayonMenisque2 = 320;
    LongueursOnde.LongueurOndeRouge = 0;
    struct TCas
    {
        TTypeInstrument Forme;
        TOctet Profil;
        std::vector<std::string> Presents;
        std::vector<std::string> Absents;
    };
    // The Schmidt form with a front profile must not print the meniscus radius. The Maksutov
    // prints the meniscus: a zero diameter leaves a blank value, "D =     mm", and the radii print
    // with the decimal comma.
    const TCas cas[] = {
        {TTypeInstrument::Schmidt, ProfilAvant, {"Avec profil de Schmidt sur la face avant"}, {"R1 = 305,5 mm"}},
        {TTypeInstrument::SchmidtCassegrain, ProfilAucun, {"Aucune lame correctrice"}, {}},
        {TTypeInstrument::SchmidtNewton, ProfilPartage, {"Avec profil de Schmidt réparti sur les deux faces"}, {}},
        {TTypeInstrument::Maksutov,
         ProfilAucun,
         {"D =     mm", "R1 = 305,5 mm", "R2 = 320 mm"},
         {"Aucune lame correctrice"}},
    };
    EtatFiche.ImpressionEtat.MargeImpression = 10;
    EtatFiche.ImpressionEtat.PasLigneImpression = 16;
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(static_cast<int>(c.Forme));
        auto page = TCanevasEnregistreur::Page(LargeurPage, 1100, 72);
        Instrument.TypeInstrument = c.Forme;
        Instrument.ProfilLame = c.Profil;
        EtatFiche.MiseEnPage.OrdonneeCourante = 200;
        EtatFiche.MiseEnPage.AbscisseCourante = 10;
        ImprimeParametresLame(*page);
        for (const std::string& texte : c.Presents)
            EXPECT_TRUE(TexteDessine(*page, {.Texte = texte}));
        for (const std::string& texte : c.Absents)
            EXPECT_FALSE(TexteDessine(*page, {.Texte = texte}));
        // An index missing from the glass still prints; no red line: the red header keeps only the letter.
        EXPECT_TRUE(TexteDessine(*page, {.Texte = "0,000000", .Y = 200 + 44}));
        EXPECT_TRUE(TexteDessine(*page, {.Texte = "1,518720", .Y = 200 + 44}));
        EXPECT_TRUE(TexteDessine(*page, {.Texte = " = 546,1nm"}));
        EXPECT_FALSE(TexteDessine(*page, {.Texte = " = 656,3nm"}));
        EXPECT_TRUE(TexteDessine(*page, {.Texte = "BK7"}));
        // 4.2 lines in all, whatever the form.
        EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeCourante, 200 + 42 * 16 / 10);
        EXPECT_EQ(EtatFiche.MiseEnPage.AbscisseCourante, 10);
    }
}
