// The glass catalogue window: the list read from the file, the scroll bar past 24 materials, sorting by an arrow,
// choosing a material, and a material added on the edit page surviving a restart.
#include "dialogs/Index.h"
#include "doubles/ApplicationQt.h"
#include "doubles/ServicesDeTest.h"
#include "editing/EtatEdition.h"
#include "optics/Initialisation.h"
#include "platform/EtatPlateforme.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

class FenetreCatalogue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A Qt application must exist before any widget is built.
        AssureApplicationQt();
        // With no index file, building the window triggers the catalogue's creation question,
        // which Cree answers.
        std::remove(FichierIndices().c_str());
        SeparateurPrecedent = EtatPlateforme.SeparateurDecimal;
        EtatPlateforme.SeparateurDecimal = ',';
        InitialiseLongueursOnde();
        // The chosen material is cleared, so a selection left by an earlier test cannot satisfy
        // the checks.
        EtatSaisie.MatiereChoisie = {};
    }
    void TearDown() override { EtatPlateforme.SeparateurDecimal = SeparateurPrecedent; }

    // The window as the start-up creates it, the catalogue's creation message answered when the file is missing.
    std::unique_ptr<TIndicesForm> Cree()
    {
        // Ok is queued before construction because the creation question is asked while the window
        // is being built.
        Services.Question.Repond(ReponseOk);
        return std::make_unique<TIndicesForm>();
    }

    // The names shown on the list's rows, from the top.
    static std::vector<std::string> NomsAffiches(const TIndicesForm& f)
    {
        // The file is read again, so the names come from what is on disk. Rows are numbered 1 to
        // 24 and a 0 ends the shown rows; row numbers count materials from 1, hence the - 1.
        // Lignes[0] holds the name.
        const TCatalogueLu catalogue = LitCatalogue();
        std::vector<std::string> noms;
        for (int i = 1; i <= 24 && f.NumeroMatiereLigne[static_cast<std::size_t>(i)] != 0; ++i)
            noms.push_back(
                catalogue.Matieres[static_cast<std::size_t>(f.NumeroMatiereLigne[static_cast<std::size_t>(i)] - 1)]
                    .Lignes[0]);
        return noms;
    }

    // A click on the list's row i (1 to 24).
    static void CliqueLigne(TIndicesForm& f, int i) { f.FondMouseUp(100, 70 + 16 * (i - 1) + 8); }

    TServicesDeTest Services;
    char SeparateurPrecedent = '.';
};

TEST_F(FenetreCatalogue, LaListeSuitLeFichierEtSeTrie)
{
    const std::unique_ptr<TIndicesForm> f = Cree();
    EXPECT_EQ(Services.Question.Posees.size(), 1u);
    std::vector<std::string> noms = NomsAffiches(*f);
    // A new catalogue has 22 materials, fewer than 24 rows, so every name fits and the scroll bar
    // stays hidden; arrow 4 starts checked and the list starts in name order.
    ASSERT_EQ(noms.size(), 22u);
    EXPECT_EQ(noms[0], "Vide");
    EXPECT_EQ(noms[1], "Air");
    EXPECT_EQ(noms[2], "BAF4");
    EXPECT_FALSE(f->Ascenseur->isVisibleTo(f.get()));
    EXPECT_TRUE(f->Fleches[4]->isChecked());

    f->Fleches[0]->click(); // the Abbe number
    EXPECT_EQ(f->TriColonne, TColonneCatalogue::Abbe);
    EXPECT_TRUE(f->Fleches[0]->isChecked());
    // The arrows act as a single choice: checking one unchecks the previous one.
    EXPECT_FALSE(f->Fleches[4]->isChecked());
    noms = NomsAffiches(*f);
    EXPECT_EQ(noms.back(), "BK7");
}

TEST_F(FenetreCatalogue, UneLigneChoisieRendLaMatiere)
{
    const std::unique_ptr<TIndicesForm> f = Cree();
    CliqueLigne(*f, 5); // "BK7" in the name order
    EXPECT_EQ(f->LigneSelectionneeCatalogue, 5);
    EXPECT_TRUE(f->Bouton_Selectionner->isVisibleTo(f.get()));
    f->Bouton_Selectionner->click();
    EXPECT_TRUE(EtatSaisie.MatiereSelectionnee);
    // The chosen material is its name followed by three indices, written with six decimals and the
    // ',' separator.
    EXPECT_EQ(EtatSaisie.MatiereChoisie, (std::array<std::string, 4>{"BK7", "1,514320", "1,518720", "1,522830"}));

    // Shown again, a click below the last material clears the selection.
    f->AfficheListeMatieres();
    // Row 23 lies past the 22 materials.
    CliqueLigne(*f, 23);
    EXPECT_EQ(f->LigneSelectionneeCatalogue, 0);
    EXPECT_FALSE(f->Bouton_Selectionner->isVisibleTo(f.get()));
}

// The first window creates the file and adds a material. An index of 0.5 is refused with one beep
// and 1,6 is accepted. The second window must then read 23 names from the kept file.
TEST_F(FenetreCatalogue, UnMateriauAjouteSurvitAuRedemarrage)
{
    {
        const std::unique_ptr<TIndicesForm> f = Cree();
        f->Bouton_Nouveau->click();
        EXPECT_EQ(f->ModeCatalogue, TModeCatalogue::Nouveau);
        f->Saisie->setText("Mon verre");
        f->SaisieTouche(Qt::Key_Return);
        EXPECT_EQ(f->LigneEdition, 1);
        f->Saisie->setText("0.5");
        f->SaisieTouche(Qt::Key_Return);
        EXPECT_EQ(f->LigneEdition, 1) << "an index between 0 and 1 keeps the box on its row";
        EXPECT_EQ(Services.Bip.Nombre(BipDefaut), 1);
        f->Saisie->setText("1,6");
        f->SaisieTouche(Qt::Key_Return);
        EXPECT_EQ(f->LigneEdition, 2);
        EXPECT_TRUE(f->Bouton_Valider->isVisibleTo(f.get()));
        f->Bouton_Valider->click();
        EXPECT_EQ(f->ModeCatalogue, TModeCatalogue::Liste);
    }
    const auto f = std::make_unique<TIndicesForm>(); // no message: the file is kept
    const std::vector<std::string> noms = NomsAffiches(*f);
    ASSERT_EQ(noms.size(), 23u);
    EXPECT_NE(std::find(noms.begin(), noms.end(), "Mon verre"), noms.end());
    const TCatalogueLu catalogue = LitCatalogue();
    EXPECT_EQ(catalogue.Matieres.back().Lignes[1], "1,600000");
    // The second index was never entered, so it is written as zero.
    EXPECT_EQ(catalogue.Matieres.back().Lignes[2], "0,000000");
}

TEST_F(FenetreCatalogue, AuDelaDe24MateriauxLaListeDefile)
{
    {
        // Building and destroying a window creates the file, so the three materials below are
        // added to the full catalogue.
        const std::unique_ptr<TIndicesForm> f = Cree();
    }
    for (const char* nom : {"ZA", "ZB", "ZC"})
        ASSERT_TRUE(EnregistreMatiere(0, TMateriau{nom, {}}));
    const auto f = std::make_unique<TIndicesForm>();
    EXPECT_TRUE(f->Ascenseur->isVisibleTo(f.get()));
    // 25 materials in 24 rows leave one step to scroll.
    EXPECT_EQ(f->Ascenseur->maximum(), 1);
    f->Ascenseur->setValue(1);
    const std::vector<std::string> noms = NomsAffiches(*f);
    ASSERT_EQ(noms.size(), 24u);
    // After one step the list starts at the second name, past "Vide", and the "Z" names sort last.
    EXPECT_EQ(noms.front(), "Air");
    EXPECT_EQ(noms.back(), "ZC");
}

} // namespace

namespace {

TEST_F(FenetreCatalogue, AnnulerRevientALaListePuisFerme)
{
    const std::unique_ptr<TIndicesForm> f = Cree();
    int fermetures = 0;
    // Counts rejections of the dialog, which is how the window closes on Annuler.
    QObject::connect(f.get(), &QDialog::rejected, [&fermetures] { ++fermetures; });
    f->Bouton_Nouveau->click();
    f->Saisie->setText("Abandonné");
    // The first Annuler leaves Nouveau mode and drops the entry. The second one, given in list
    // mode, rejects the dialog.
    f->Bouton_Annuler->click();
    EXPECT_EQ(f->ModeCatalogue, TModeCatalogue::Liste) << "the material is dropped, the window stays";
    EXPECT_EQ(fermetures, 0);
    f->Bouton_Annuler->click();
    EXPECT_EQ(fermetures, 1);
    // Still 22 materials: the dropped entry was never written to the file.
    EXPECT_EQ(LitCatalogue().Matieres.size(), 22u);
}

} // namespace
