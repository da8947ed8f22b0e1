// The glass choice of a row: the element written per table, the 9003 record and its packed value, an empty colour
// left alone, and Page Down in an index cell.
#include "editing/ChoixVerre.h"
#include "editing/EtatEdition.h"
#include "editing/OuvreCellules.h"
#include "editing/Touches.h"
#include "PortsEnregistres.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using T = TTypeInstrument;

// The answer the scripted catalogue gives; none when Choisit is false.
std::array<std::string, 4> Reponse;
// When false, the scripted catalogue closes without writing a choice.
bool Choisit = true;
// How many times the catalogue was shown.
int Affichages = 0;

class ChoixVerre : public SaisieForme
{
protected:
    // The scripted catalogue counts each showing and, when choosing, writes Reponse as the chosen
    // material and flags it selected. Four device rows and four group rows give every table a row
    // 3 to choose for.
    void SetUp() override
    {
        SaisieForme::SetUp();
        ConstruitFormeValide(T::Newton);
        Reponse = {"F2", "1,615030", "1,624080", "1,633100"};
        Choisit = true;
        Affichages = 0;
        PortsCatalogue.Montre = [] {
            ++Affichages;
            if (!Choisit)
                return;
            EtatSaisie.MatiereChoisie = Reponse;
            EtatSaisie.MatiereSelectionnee = true;
        };
        // Page Down in an index cell reaches the glass choice through this hook.
        ChoixVerreClavier = ChoixVerreClavierIndice;
        Dispositif.NombreDioptres = 4;
        for (int r = 1; r <= 4; ++r)
        {
            Dispositif.RayonDioptre[static_cast<std::size_t>(r)] = 100.0 * r;
            Dispositif.EpaisseurDioptre[static_cast<std::size_t>(r)] = 5;
            Dispositif.DiametreDioptre[static_cast<std::size_t>(r)] = 30;
        }
        Groupe.NombreDioptresGroupe = 4;
    }
    void TearDown() override
    {
        // Back to a hook that does nothing, so Page Down elsewhere shows no catalogue.
        ChoixVerreClavier = [] {};
        SaisieForme::TearDown();
    }
};

TEST_F(ChoixVerre, LaLigneTroisEcritSonElementEtJournalise)
{
    struct TCas
    {
        TTableEditee Table;
        std::int32_t Index;
        std::size_t Element;
    };
    // The plate glass (table 3) is the group's first medium, whatever the current row.
    for (const TCas& c : std::vector<TCas>{
             {TTableEditee::Dispositif, 3, 4}, {TTableEditee::Groupe, 103, 3}, {TTableEditee::Lame, 101, 1}})
    {
        SCOPED_TRACE(static_cast<int>(c.Table));
        Appels = TAppelsPorts{};
        // The same row 3 in each table; the element written and the record's index differ per
        // table.
        Edition.Cellule.Place(c.Table, 3);
        ChoixVerreLigne();
        const bool groupe = c.Table != TTableEditee::Dispositif;
        const std::size_t e = c.Element;
        EXPECT_EQ(groupe ? Groupe.MatiereGroupe[e] : Dispositif.MatiereDioptre[e], "F2");
        EXPECT_FLOAT_EQ(groupe ? Groupe.IndiceRougeGroupe[e] : Dispositif.IndiceRouge[e], 1.61503f);
        EXPECT_FLOAT_EQ(groupe ? Groupe.IndiceVertGroupe[e] : Dispositif.IndiceVert[e], 1.62408f);
        EXPECT_FLOAT_EQ(groupe ? Groupe.IndiceBleuGroupe[e] : Dispositif.IndiceBleu[e], 1.6331f);
        ASSERT_EQ(Appels.Enregistrements.size(), 1u);
        EXPECT_EQ(Appels.Enregistrements[0].Code, CodeJournalVerreCatalogue);
        EXPECT_EQ(Appels.Enregistrements[0].Index, c.Index);
        // The packed value is TexteChoixVerre's text: three ten-character index columns, then the
        // glass name.
        EXPECT_EQ(Appels.Enregistrements[0].Valeur, "1,615030  1,624080  1,633100  F2");
        EXPECT_TRUE(Edition.DocumentModifie);
    }
}

// Each index fills ten characters, padded with spaces or cut: "1,514320" takes two spaces,
// "1,51432012345" keeps "1,51432012", an empty one gives ten spaces. The name follows unpadded, so
// four empty fields give thirty spaces.
TEST(TexteChoixVerre, ColonnesDeDixCaracteres)
{
    struct TCas
    {
        std::array<std::string, 4> Matiere;
        const char* Texte;
    };
    const std::vector<TCas> cas = {{{"BK7", "1,514320", "1,518720", ""}, "1,514320  1,518720            BK7"},
                                   {{"Long", "1,51432012345", "1", "2"},
                                    "1,51432012"
                                    "1         2         Long"},
                                   {{"", "", "", ""}, "                              "}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Texte);
        EXPECT_EQ(TexteChoixVerre(c.Matiere), c.Texte);
    }
}

TEST_F(ChoixVerre, UneCouleurSansRaieGardeSonIndice)
{
    // The catalogue gives no blue index.
    Reponse = {"BK7", "1,514320", "1,518720", ""};
    Dispositif.IndiceBleu[2] = 1.7f;
    // Row 1's glass is element 2, as row 3's is element 4 above.
    Edition.Cellule.Place(TTableEditee::Dispositif, 1);
    ChoixVerreLigne();
    EXPECT_FLOAT_EQ(Dispositif.IndiceVert[2], 1.51872f);
    EXPECT_EQ(Dispositif.IndiceBleu[2], 1.7f);
}

TEST_F(ChoixVerre, CatalogueFermeSansChoixNeChangeRien)
{
    Choisit = false;
    Edition.Cellule.Place(TTableEditee::Dispositif, 2);
    Dispositif.MatiereDioptre[3] = "BK7";
    ChoixVerreLigne();
    // Shown once and closed without a choice: the glass stays, nothing is recorded, the document
    // is not marked changed.
    EXPECT_EQ(Affichages, 1);
    EXPECT_EQ(Dispositif.MatiereDioptre[3], "BK7");
    EXPECT_TRUE(Appels.Enregistrements.empty());
    EXPECT_FALSE(Edition.DocumentModifie);
}

TEST_F(ChoixVerre, PageSuivanteSurUneCelluleIndice)
{
    Edition.Cellule.Place(TTableEditee::Dispositif, 2);
    // The index each refresh asked to recompute with, as a typed index has it.
    static std::vector<float> recalculs;
    recalculs.clear();
    PortsEdition.RafraichitVue = [] {
        if (Edition.AMettreAJour)
            recalculs.push_back(Dispositif.IndiceVert[3]);
    };
    OuvreSaisieIndiceVert();
    ASSERT_EQ(EtatSaisie.CodeSaisie, SaisieIndiceVert);
    // Page Down opens the catalogue; row 2's glass, element 3, takes the green index 1,624080, one
    // refresh asks for a recompute with it, and the cell reopens on the new text.
    FicheSaisieKeyDown(TouchePageSuivante);
    EXPECT_EQ(Affichages, 1);
    EXPECT_FLOAT_EQ(Dispositif.IndiceVert[3], 1.62408f);
    ASSERT_EQ(recalculs.size(), 1u);
    EXPECT_FLOAT_EQ(recalculs[0], 1.62408f);
    EXPECT_TRUE(Edition.DocumentModifie);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieIndiceVert) << "the cell is open again";
    EXPECT_TRUE(EtatSaisie.Saisie.Visible);
    EXPECT_EQ(EtatSaisie.Saisie.Texte, "1,624080");
    ASSERT_EQ(Appels.Enregistrements.size(), 1u);
    EXPECT_EQ(Appels.Enregistrements[0].Index, 2);

    // Closed without a choice, even after an earlier one: no record, the cell still open.
    Choisit = false;
    // A second Page Down shows the catalogue again; without a choice nothing is recorded and the
    // cell stays open.
    FicheSaisieKeyDown(TouchePageSuivante);
    EXPECT_EQ(Affichages, 2);
    EXPECT_EQ(Appels.Enregistrements.size(), 1u);
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieIndiceVert);
    EXPECT_TRUE(EtatSaisie.Saisie.Visible);
}

TEST_F(ChoixVerre, PageSuivanteAilleursNeFaitRien)
{
    Edition.Cellule.Place(TTableEditee::Dispositif, 2);
    // Radius, thickness and material cells: Page Down leaves each open and never shows the
    // catalogue.
    for (void (*ouvre)() : {OuvreSaisieRayonDioptre, OuvreSaisieEpaisseurDioptre, OuvreSaisieMatiereDioptre})
    {
        ouvre();
        const TCodeSaisie code = EtatSaisie.CodeSaisie;
        SCOPED_TRACE(code);
        FicheSaisieKeyDown(TouchePageSuivante);
        EXPECT_EQ(EtatSaisie.CodeSaisie, code);
    }
    EXPECT_EQ(Affichages, 0);
    EXPECT_TRUE(Appels.Enregistrements.empty());
}

} // namespace
