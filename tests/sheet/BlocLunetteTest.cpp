// The refractor's block on the sheet and on paper: the objective table, the focus distance, the heading.
#include "FicheDeTest.h"
#include "PageDeTest.h"

#include "optics/Modele.h"
#include "optics/PrepareVues.h"
#include "sheet/BlocLunette.h"
#include "sheet/EtatFiche.h"
#include "sheet/Tableau.h"
#include "sheet/TableauGroupe.h"

namespace {

// The fixture points the group images at two recording canvases, the 762×268 table and the 75×17
// focus box, so their drawing can be inspected. Both canvases are members, so the stored pointers
// stay valid for each test.
class BlocLunette : public FicheDeTest
{
protected:
    void SetUp() override
    {
        FicheDeTest::SetUp();
        EtatFiche.ImagesGroupe = {&Tableau, &CaseZf};
        ConstruitFormeValide(TTypeInstrument::Lunette);
        Instrument.FocalePrimaire = 1000;
        Instrument.FocaleObjectif = 990;
        Systeme.PositionFoyer = 1000;
        Edition.AMettreAJour = true;
        Edition.InstrumentDeveloppe = true;
    }

    // Runs the refractor's print function through the shared page helper.
    static std::unique_ptr<TCanevasEnregistreur> Imprime() { return ImprimeBlocSurPage(ImprimeParametresLunette); }

    TCanevasEnregistreur Tableau{762, 268};
    TCanevasEnregistreur CaseZf{75, 17};
};

} // namespace

// The table always shows at least one row. Its top is y0 + 22 and its height is 60 + 16 per row.
// The layout starts 15 px under its bottom: 22 + 60 + 16·rows + 15 = 97 + 16·rows. The refractor
// block records no value box at all.
TEST_F(BlocLunette, LeTableauCompteAuMoinsUneLigneEtLeDispositifSuitSonBas)
{
    for (int n : {0, 1, 3})
    {
        SCOPED_TRACE(n);
        Groupe.NombreDioptresGroupe = n;
        // The update flag is raised again and the views are prepared before every drawing, as in
        // SetUp.
        Edition.AMettreAJour = true;
        Tableau.EffaceJournal();
        PrepareVues();
        DessineTableau();
        const int lignes = std::max(n, 1);
        const int y0 = EtatFiche.MiseEnPage.OrdonneePremiereLigne;
        EXPECT_TRUE(EtatFiche.Controles.TableauKlevtsov.Visible);
        EXPECT_EQ(EtatFiche.Controles.TableauKlevtsov.Top, y0 + 22);
        EXPECT_EQ(EtatFiche.Controles.TableauKlevtsov.Height, 60 + 16 * lignes);
        EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeDispositif, y0 + 97 + 16 * lignes);
        const std::string derniere = std::to_string(lignes);
        // The last numbered row is at 16·rows + 44, and nothing is drawn in the row after it.
        EXPECT_TRUE(TexteDessine(Tableau, {.Texte = derniere, .Y = 16 * lignes + 44}));
        EXPECT_FALSE(TexteDessine(Tableau, {.Texte = std::to_string(lignes + 1), .Y = 16 * lignes + 60}));
        EXPECT_EQ(CasesEnregistrees(), std::set<int>{});
    }
}

// The focus distance is shown over the last row only for the converging doublet. Negating radii 1
// to 3 makes the doublet diverge, a glass index of 0 removes the glass, and a single surface
// leaves no doublet; each of these hides the box.
TEST_F(BlocLunette, LaDistanceAuFoyerSurLaDerniereLigneSeulementSiElleExiste)
{
    struct TCas
    {
        std::string Nom;
        int N;
        bool Divergent, SansVerre, Montree;
    };
    const TCas cas[] = {
        {"doublet convergent", 3, false, false, true},
        {"doublet divergent", 3, true, false, false},
        {"sans verre", 3, false, true, false},
        {"une seule surface", 1, false, false, false},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        // Each case rebuilds the design, since the previous one may have negated radii or cleared
        // the glass.
        ConstruitFormeValide(TTypeInstrument::Lunette);
        Groupe.NombreDioptresGroupe = c.N;
        if (c.Divergent)
            for (int i = 1; i <= 3; ++i)
                Groupe.RayonGroupe[static_cast<std::size_t>(i)] *= -1;
        if (c.SansVerre)
            Groupe.IndiceVertGroupe[1] = 0;
        Edition.AMettreAJour = true;
        // The box is set visible beforehand, so a hidden result shows that drawing hid it.
        EtatFiche.Controles.CaseZf.Visible = true;
        CaseZf.EffaceJournal();
        PrepareVues();
        DessineTableau();
        EXPECT_EQ(EtatFiche.Controles.CaseZf.Visible, c.Montree);
        if (!c.Montree)
        {
            EXPECT_TRUE(CaseZf.Textes().empty());
            continue;
        }
        // The doublet's first two thicknesses are 8 and 4 mm.
        const double distance = Systeme.PositionFoyer - 12;
        ASSERT_GT(distance, 0);
        const std::string texte = FormateNombre(distance, "#0.00");
        // The box lies over the last row: the table top + 16·N + 43, 120 px in.
        EXPECT_EQ(EtatFiche.Controles.CaseZf.Top, EtatFiche.Controles.TableauKlevtsov.Top + 16 * c.N + 43);
        EXPECT_EQ(EtatFiche.Controles.CaseZf.Left, EtatFiche.Controles.TableauKlevtsov.Left + 120);
        // The distance is right-aligned 31 px inside the 75 px box.
        EXPECT_TRUE(TexteDessine(CaseZf, {.Texte = texte, .X = 75 - 31 - CaseZf.TextWidth(texte), .Y = 1}));
    }
}

// The screen heading takes the objective's focal length (987.25 shown as "987,2"), while paper
// takes the primary focal length (1000).
TEST_F(BlocLunette, LEnteteLitLaFocaleDeLObjectifALEcranEtLaFocalePrimaireSurPapier)
{
    Instrument.FocaleObjectif = 987.25;
    PrepareVues();
    DessineTableau();
    ASSERT_TRUE(Validite.InstrumentValide);
    const double d = Instrument.DiametreObjectif;
    ASSERT_GT(d, 1);
    EXPECT_TRUE(ContientTexte(Fenetre, "Lunette : D = "));
    EXPECT_TRUE(ContientTexte(Fenetre, "Rayon de la tache de diffraction = "));
    bool ecran = false;
    for (const TAppelCanevas& appel : Fenetre.Textes())
        ecran = ecran || appel.Texte.find(" : F = 987,2 mm : F/D = ") != std::string::npos;
    EXPECT_TRUE(ecran);

    Instrument.FocalePrimaire = 1000;
    const auto page = Imprime();
    bool papier = false;
    for (const TAppelCanevas& appel : page->Textes())
        papier = papier || (appel.Texte.rfind("Lunette : D = ", 0) == 0 &&
                            appel.Texte.find(" : F = 1000 mm : F/D = ") != std::string::npos);
    EXPECT_TRUE(papier);
}

TEST_F(BlocLunette, SansOuvertureUtileAucunEnteteNiSurLaFicheNiSurPapier)
{
    Groupe.IndiceVertGroupe[1] = 0; // an objective without glass cannot be traced
    Instrument.DiametreObjectif = 0;
    PrepareVues();
    DessineTableau();
    ASSERT_FALSE(Validite.InstrumentValide);
    // Even without a valid instrument the sheet still draws the name in bold at the margin.
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "Lunette", .X = 20, .Gras = true}));
    EXPECT_FALSE(ContientTexte(Fenetre, "Rayon de la tache"));
    // Only with the group diameter zeroed too does paper drop the heading line; the section title
    // stays.
    Groupe.DiametreGroupe[1] = 0; // no diffraction line either, so the aperture stays unknown
    const auto page = Imprime();
    EXPECT_FALSE(ContientTexte(*page, "Lunette"));
    EXPECT_TRUE(ContientTexte(*page, "Caractéristiques de la lunette"));
}

TEST_F(BlocLunette, LeTableauImprimeReprendLesLignesDeLObjectifEtLaDistanceAuFoyer)
{
    Groupe.RayonGroupe[2] = 1e30;
    const auto page = Imprime();
    // Taking s = 100 as the step and 1000 as the block start: h = 1000 + 100 + 330 = 1430 and b =
    // 1340. The focus distance row is then at 1640 plus the pen width, and the cursor ends at
    // 1740.
    const int s = 100;
    const int h = 1000 + s + 33 * s / 10;
    const int b = h - 90 * s / 100;
    for (const char* texte : {"600,00", "Diaph.", "-1600,0", "8,00", "4,00", "100,0", "BK7", "F2"})
        EXPECT_TRUE(ContientTexte(*page, texte)) << texte;
    const std::string distance = FormateNombre(Systeme.PositionFoyer - 12, "#0.00");
    EXPECT_TRUE(TexteDessine(*page, {.Texte = distance, .Y = b + 3 * s + page->Stylo().Epaisseur}));
    EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeCourante, b + 4 * s);

    Edition.InstrumentDeveloppe = false;
    const auto replie = Imprime();
    EXPECT_FALSE(ContientTexte(*replie, "Caractéristiques"));
    // Collapsed, the print takes two steps and has no section title.
    EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeCourante, 1000 + 2 * s);
}

TEST_F(BlocLunette, LImpressionNEcritRienDansLaConception)
{
    // A diverging doublet: its focus lies in front, where the paper and the screen measure the distance to it
    // differently; each shows its own and stores none.
    for (int i = 1; i <= 3; ++i)
        Groupe.RayonGroupe[static_cast<std::size_t>(i)] *= -1;
    PrepareVues();
    DessineTableau();
    // The focus must lie in front of the doublet for this case to exercise the diverging path.
    ASSERT_LT(Systeme.PositionFoyer, 0);
    const double distance = Instrument.DistanceApresGroupe;
    const double ouverture = Instrument.DiametreObjectif;
    // The values captured after drawing must come out of printing unchanged.
    Imprime();
    EXPECT_DOUBLE_EQ(Instrument.DistanceApresGroupe, distance);
    EXPECT_DOUBLE_EQ(Instrument.DiametreObjectif, ouverture);
}

TEST_F(BlocLunette, LaLongueurDeLInstrumentDansLeBandeauDuTitreVaDuGroupeAuFoyer)
{
    PrepareVues();
    DessineTableau();
    // The doublet's focus lies more than a metre behind it.
    const double longueur = Systeme.PositionFoyer + Instrument.FinDispositif;
    ASSERT_GT(longueur, 1000);
    const std::string texte = "Longueur de l'instrument = " + FormateNombre(longueur / 1000, "0.000") + " m";
    EXPECT_TRUE(TexteDessine(Tableau, {.Texte = texte, .X = 762 - Tableau.TextWidth(texte) - 20, .Y = 4}));
}

TEST_F(BlocLunette, ReplieLeTableauEstCacheEtLeDispositifSuitLaLigne)
{
    Edition.InstrumentDeveloppe = false;
    // Made visible first, so the collapsed drawing is proven to hide it.
    EtatFiche.Controles.Ligne.Visible = true;
    PrepareVues();
    DessineTableau();
    EXPECT_FALSE(EtatFiche.Controles.TableauKlevtsov.Visible);
    EXPECT_FALSE(EtatFiche.Controles.Ligne.Visible);
    EXPECT_FALSE(EtatFiche.Controles.CaseZf.Visible);
    // Collapsed, the layout starts 29 px under the first line.
    EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeDispositif, EtatFiche.MiseEnPage.OrdonneePremiereLigne + 29);
}

TEST_F(BlocLunette, LeRapportImprimeLeBlocDeLaLunette)
{
    PrepareVues();
    DessineTableau();
    // An A4 page at 600 dpi, printed through the whole report rather than the block alone.
    const auto page = TCanevasEnregistreur::Page(4960, 7016, 600);
    PrepareVues();
    ImprimeTableau(*page);
    EXPECT_TRUE(ContientTexte(*page, "Caractéristiques de la lunette"));
    EXPECT_TRUE(ContientTexte(*page, "Lunette : D = "));
}
