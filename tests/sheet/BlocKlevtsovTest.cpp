// The Klevtsov-Cassegrain's block on the sheet and on paper: its lines, its group table and the secondary mirror's row.
#include "FicheGroupeDeTest.h"

#include "sheet/BlocKlevtsov.h"
#include "sheet/EtatFiche.h"

namespace {

// Fixture built on a valid Klevtsov design. The 12 mm secondary thickness is what the tests expect
// as "12,00". The effective focal length is nonzero, so the sheet's ratio line appears unless a
// test clears it.
class BlocKlevtsov : public FicheGroupeDeTest
{
protected:
    void SetUp() override
    {
        FicheGroupeDeTest::SetUp();
        ConstruitFormeValide(TTypeInstrument::KlevtsovCassegrain);
        Instrument.EpaisseurSecondaire = 12;
        Instrument.FocaleResultante = 4000;
        Instrument.FocaleEffective = 3990;
    }

    // The block alone, on the values as set: a full repaint would solve the design first.
    void DessineBloc()
    {
        Fenetre.EffaceJournal();
        // The first line and the toggle box are reset here because this helper bypasses the full
        // repaint that would otherwise place them; y0 = 28 in the tests relies on it.
        EtatFiche.MiseEnPage.OrdonneePremiereLigne = 28;
        EtatFiche.MiseEnPage.CaseBasculeInstrument = {5, 32, 15, 41};
        DessineParametresKlevtsov(Fenetre);
    }

    // Prints only the Klevtsov block on a fresh page and hands the page back for inspection.
    std::unique_ptr<TCanevasEnregistreur> Imprime()
    {
        auto page = Page();
        ImprimeParametresKlevtsov(*page);
        return page;
    }

    // The printed table starts five lines below the name; its mirror row lies one row below the group's last.
    static int LigneMiroirImprimee(int lignesGroupe, int stylo)
    {
        // Integer arithmetic, multiplying before dividing. For example with Pas = 100: Haut + 500
        // + 330 − 90 = Haut + 740.
        const int b = Haut + 5 * Pas + 33 * Pas / 10 - 90 * Pas / 100;
        // One header row plus the group's rows precede the mirror row, offset by the pen width.
        // With two group rows that gives b + 3·Pas + stylo.
        return b + (lignesGroupe + 1) * Pas + stylo;
    }
};

} // namespace

// For n surfaces the sheet table has max(n + 1, 2) rows: the group's rows plus the mirror row, and
// never fewer than two. For n = 3 that is 4 rows, a height of 60 + 64 = 124, and the mirror row at
// the table top + 43 + 64 = 107, covering the last row. An odd n hides the thickness on screen and
// strikes it through on paper.
TEST_F(BlocKlevtsov, LaLigneMiroirCouvreLaDerniereLigneEtUnNombreImpairCacheSonEpaisseur)
{
    for (int n : {0, 1, 2, 3, 4})
    {
        SCOPED_TRACE(n);
        Groupe.NombreDioptresGroupe = n;
        Dessine();
        const int lignes = std::max(n + 1, 2);
        const std::string numero = std::to_string(lignes);
        const TControle& tableau = EtatFiche.Controles.TableauKlevtsov;
        const TControle& miroir = EtatFiche.Controles.LigneMiroir;
        EXPECT_TRUE(tableau.Visible);
        // The table starts 20 px below the top of the primary-thickness box.
        EXPECT_EQ(tableau.Top, EtatFiche.MiseEnPage.CaseValeur[CaseEpaisseurPrimaire].Top + 2 + 18);
        EXPECT_EQ(tableau.Height, 60 + 16 * lignes);
        // The optical layout follows 14 px under the table's bottom edge.
        EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeDispositif, tableau.Top + tableau.Height + 14);
        EXPECT_TRUE(miroir.Visible);
        EXPECT_EQ(miroir.Top, tableau.Top + 43 + 16 * lignes);
        EXPECT_EQ(miroir.Left, tableau.Left + 1);
        EXPECT_EQ(EtatFiche.Controles.LigneMiroirActive.Top, miroir.Top);
        EXPECT_EQ(EtatFiche.Controles.LigneMiroirActive.Left, miroir.Left);
        // The row number is right-aligned at x = 25 as if prefixed by "n", so it lines up with the
        // table's numbered rows.
        EXPECT_TRUE(
            TexteDessine(LigneMiroir, {.Texte = numero, .X = 25 - LigneMiroir.TextWidth("n" + numero), .Y = 1}));
        EXPECT_TRUE(TexteDessine(LigneMiroir, {.Texte = "Miroir secondaire sphérique", .X = 480, .Y = 1}));

        // For odd n a panel 120 px into the row covers the thickness, and "12,00" is not drawn.
        // For even n it is right-aligned at 164.
        const bool impair = n % 2 != 0;
        EXPECT_EQ(EtatFiche.Controles.EpaisseurOff.Visible, impair);
        EXPECT_EQ(TexteDessine(LigneMiroir, {.Texte = "12,00", .X = 164 - LigneMiroir.TextWidth("12,00"), .Y = 1}),
                  !impair);
        if (impair)
        {
            EXPECT_EQ(EtatFiche.Controles.EpaisseurOff.Left, miroir.Left + 120);
            EXPECT_EQ(EtatFiche.Controles.EpaisseurOff.Top, miroir.Top);
        }

        const auto page = Imprime();
        const auto x = MesureColonnesGroupe(*page).Bords;
        const int pw = page->Stylo().Epaisseur;
        // The printed group has max(n, 1) rows, which is the sheet's row count minus the mirror
        // row. So the mirror row sits at b + lines·Pas + pen.
        const int y = LigneMiroirImprimee(std::max(n, 1), pw);
        EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeCourante, y + Pas);
        EXPECT_TRUE(TexteDessine(*page, {.Texte = "Miroir secondaire sphérique", .Y = y}));
        EXPECT_TRUE(TexteDessine(*page, {.Texte = numero, .Y = y}));
        // The printed thickness is right-aligned to column edge x[3], a trailing space in from it.
        EXPECT_EQ(TexteDessine(*page, {.Texte = "12,00", .X = x[3] - page->TextWidth("12,00 "), .Y = y}), !impair);
        // Looks for any log entry at (x[2], y − pw) immediately followed by a LineTo to (x[3], y +
        // Pas − pw). That is a diagonal stroke across the thickness cell, expected only for odd n.
        bool barre = false;
        const auto& journal = page->Journal();
        for (std::size_t k = 1; k < journal.size(); ++k)
            barre = barre || (journal[k - 1].Valeurs == std::vector<int>{x[2], y - pw} &&
                              journal[k].Operation == TOperationCanevas::LineTo &&
                              journal[k].Valeurs == std::vector<int>{x[3], y + Pas - pw});
        EXPECT_EQ(barre, impair);
    }
}

// The radius precision drops as its magnitude grows: 400 → "400,00", 1500 → "1500,0", −12000 →
// "−12000". A radius of ±1e20 reads "Plan" and renames the row to the plane mirror, and 0 leaves
// the cell empty.
TEST_F(BlocKlevtsov, LeRayonDuMiroirSeLitParSaGrandeurEtLaLigneNommeSaForme)
{
    struct TCas
    {
        double Rayon;
        std::string Texte;
        bool Plan;
    };
    const TCas cas[] = {{-1e20, "Plan", true},     {1e20, "Plan", true},    {0, "", false},
                        {-12000, "-12000", false}, {1500, "1500,0", false}, {400, "400,00", false}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Rayon);
        Instrument.RayonCourbureSecondaire = c.Rayon;
        // The row's label names the mirror it now is, on the sheet and on paper.
        const std::string libelle = c.Plan ? "Miroir secondaire plan" : "Miroir secondaire sphérique";
        Dessine();
        // On the sheet the radius is right-aligned at x = 89.
        EXPECT_TRUE(TexteDessine(LigneMiroir, {.Texte = c.Texte, .X = 89 - LigneMiroir.TextWidth(c.Texte), .Y = 1}));
        EXPECT_TRUE(TexteDessine(LigneMiroir, {.Texte = libelle, .X = 480, .Y = 1}));
        const auto page = Imprime();
        const auto x = MesureColonnesGroupe(*page).Bords;
        // The fixture's design prints two group rows before the mirror row.
        const int y = LigneMiroirImprimee(2, page->Stylo().Epaisseur);
        // On paper the radius is right-aligned to column edge x[2], one space in.
        EXPECT_TRUE(TexteDessine(*page, {.Texte = c.Texte, .X = x[2] - page->TextWidth(c.Texte + " "), .Y = y}));
        EXPECT_TRUE(TexteDessine(*page, {.Texte = libelle, .Y = y}));
    }
}

TEST_F(BlocKlevtsov, UnDiaphragmeDuGroupeSeLitCommeTelEtLesEpaisseursSuiventLesSeuilsDuDispositif)
{
    // A radius of 1e30 on surface 1 is read as a stop: "Diaph." on the sheet and "Diaphragme" on
    // paper.
    Groupe.RayonGroupe[1] = 1e30;
    Groupe.EpaisseurGroupe[2] = 150;
    Dessine();
    // Sheet rows are 16 px apart starting at 44, so row 1 is at 60 and row 2 at 76; the title sits
    // at y = 4.
    EXPECT_TRUE(TexteDessine(Tableau, {.Texte = "Diaph.", .Y = 16 + 44}));
    EXPECT_TRUE(TexteDessine(Tableau, {.Texte = "150,0", .Y = 2 * 16 + 44}));
    EXPECT_TRUE(TexteDessine(Tableau, {.Texte = "Groupe réfracto-réflecteur de Klevtsov", .Y = 4}));
    const auto page = Imprime();
    const int b = Haut + 5 * Pas + 33 * Pas / 10 - 90 * Pas / 100;
    EXPECT_TRUE(TexteDessine(*page, {.Texte = "Diaphragme", .Y = b + Pas}));
    // The printed thickness row is shifted by the pen width, while the stop's label on the row
    // above is not.
    EXPECT_TRUE(TexteDessine(*page, {.Texte = "150,0", .Y = b + 2 * Pas + page->Stylo().Epaisseur}));
}

// With no traced focal length the sheet drops its ratio and diffraction-spot lines, but paper
// still prints its ratio. A clearance of 1e20 drops the clearance line in both places. The
// recorded boxes are the same {0, 3, 11, 15, 16} in all three cases.
TEST_F(BlocKlevtsov, LesLignesDuBlocSuiventLeursConditions)
{
    struct TCas
    {
        std::string Nom;
        double FocaleEffective, Degagement;
        bool RapportFiche, RapportPapier, Degage;
    };
    // The sheet asks for the traced focal length, the paper for the resulting one.
    const TCas cas[] = {
        {"complet", 3990, 200, true, true, true},
        {"non tracé", 0, 200, false, true, true},
        {"sans dégagement", 3990, 1e20, true, true, false},
    };
    const int y0 = 28;
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        Instrument.FocaleEffective = c.FocaleEffective;
        Instrument.DegagementFoyer = c.Degagement;
        DessineBloc();
        EXPECT_EQ(TexteDessine(Fenetre, {.Texte = "F/D = 20,00", .X = 20, .Y = y0 + 32}), c.RapportFiche);
        EXPECT_EQ(ContientTexte(Fenetre, "Rayon de la tache"), c.RapportFiche);
        const std::string degagement = "Dégagement du foyer = 200 mm";
        // The clearance is right-aligned to x = 780 on the line at y0 + 48 = 76; the ratio sits at
        // x = 20 on y0 + 32 = 60.
        EXPECT_EQ(TexteDessine(Fenetre, {.Texte = degagement, .X = 780 - Fenetre.TextWidth(degagement), .Y = y0 + 48}),
                  c.Degage);
        EXPECT_EQ(CasesEnregistrees(), (std::set<int>{0, 3, 11, 15, 16}));

        const auto page = Imprime();
        // On paper the ratio sits at the margin, two steps below the top.
        EXPECT_EQ(TexteDessine(*page, {.Texte = "F/D = 20,00", .X = Marge, .Y = Haut + 2 * Pas}), c.RapportPapier);
        EXPECT_EQ(ContientTexte(*page, "Dégagement du foyer = "), c.Degage);
        // Some printed text ends with the "nm (au foyer secondaire)" suffix exactly when the paper
        // ratio is printed.
        bool suffixe = false;
        for (const TAppelCanevas& appel : page->Textes())
            suffixe = suffixe || appel.Texte.ends_with(" nm (au foyer secondaire)");
        EXPECT_EQ(suffixe, c.RapportPapier);
    }
}

TEST_F(BlocKlevtsov, ReplieNiTableauNiLigneMiroirEtLImpressionAvanceDUneLigne)
{
    // These controls are made visible first, so that a collapsed drawing is proven to hide them.
    EtatFiche.Controles.LigneMiroir.Visible = true;
    EtatFiche.Controles.EpaisseurOff.Visible = true;
    Edition.InstrumentDeveloppe = false;
    Dessine();
    EXPECT_FALSE(EtatFiche.Controles.TableauKlevtsov.Visible);
    EXPECT_FALSE(EtatFiche.Controles.LigneMiroir.Visible);
    EXPECT_FALSE(EtatFiche.Controles.EpaisseurOff.Visible);
    // Collapsed, the layout starts two 16 px lines below the first line, as for the other mirror
    // forms.
    EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeDispositif, EtatFiche.MiseEnPage.OrdonneePremiereLigne + 32);
    EXPECT_TRUE(LigneMiroir.Journal().empty());

    const auto page = Imprime();
    // The collapsed print takes a single step.
    EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeCourante, Haut + Pas);
    EXPECT_FALSE(ContientTexte(*page, "Groupe réfracto"));
}
