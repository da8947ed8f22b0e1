// The lens shape frame: power and bending from the radii and back, the refusals of the conversion, the step chosen by
// the digit clicked, the plane and stop buttons and the flat secondary, each stored cell journaled.
#include "PortsEnregistres.h"

#include "editing/CadreLentille.h"
#include "editing/CodesJournal.h"
#include "editing/EtatEdition.h"
#include "optics/Initialisation.h"
#include "platform/EtatPlateforme.h"
#include "sheet/Fiche.h"
#include "support/Verres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

using enum TTypeInstrument;

// Title expected on every refusal in RefusGeometriques, where each case must raise exactly one
// message under it.
const char* const Contradiction = "Quivane - Contradiction géométrique";

// A Newton whose device is one BK7 lens of radii 100 / -100, 5 mm thick, and a last row to the image.
class CadreLentille : public SaisieForme
{
protected:
    // Rows 1 and 2 make the lens the frame reads: radius 100 then -100, 5 mm of BK7 between them,
    // 40 mm across. Its green index is set on element 2, which FormeLentille below takes as the
    // lens's n. Row 3 is plane (1e20) so the lens has a row after it, and the cell sits on row 1
    // because the frame works on the lens starting at the current row.
    void SetUp() override
    {
        SaisieForme::SetUp();
        ConstruitFormeValide(Newton);
        Dispositif.NombreDioptres = 3;
        LigneDispositif(1, 100, 5, 40, BK7);
        LigneDispositif(2, -100, 20, 40, Air);
        LigneDispositif(3, 1e20, 30, 40, Air);
        Dispositif.IndiceVert[2] = 1.5168f;
        Edition.Cellule.Place(TTableEditee::Dispositif, 1);
    }
    void TearDown() override
    {
        // Both frames are closed so that an open frame never carries into the next test.
        EtatSaisie.CadreLentille = EtatSaisie.CadreMiroirPlan = false;
        SaisieForme::TearDown();
    }

    // A shape typed in both boxes and confirmed.
    static void Convertit(const std::string& phi, const std::string& gamma)
    {
        // The frame is opened first so that its model belongs to the current row before the OK
        // click reads the two texts.
        OuvreCadreLentille();
        CadreLentilleBtnOKRdcClick(phi, gamma);
    }
};

TEST_F(CadreLentille, PuissanceEtCambrureAffichéesEtRetourAuxRayons)
{
    // The boxes use the platform's decimal separator, so each text is checked with a comma and
    // with a point.
    for (const char separateur : {',', '.'})
    {
        EtatPlateforme.SeparateurDecimal = separateur;
        OuvreCadreLentille();
        EXPECT_TRUE(EtatSaisie.CadreLentille);
        EXPECT_TRUE(EtatSaisie.CadreLentilleModele.CasesVisibles);
        // 10.2480 is the power below rounded to four places; equal radii of opposite sign give a
        // bending of 0.
        EXPECT_EQ(EtatSaisie.CadreLentilleModele.TextePhi, std::string("10") + separateur + "2480");
        EXPECT_EQ(EtatSaisie.CadreLentilleModele.TexteGamma, std::string("0") + separateur + "0000");
    }
    const TFormeLentille f = FormeLentille(100, -100, 5, 1.5168);
    // The expected value is the thick-lens power: 0.5168 × (10 + 10) = 10.336, less 0.5168² ×
    // 0.005 / (1.5168 × 0.01) ≈ 0.088.
    EXPECT_NEAR(f.Puissance, 10.247958649789, 1e-9);
    // The inverse takes the thickness as 0.005 where FormeLentille took 5, and gives back the
    // radii 100 and -100 that produced that power.
    const auto rayons = RayonsLentille(10.247958649789, 0, 0.005, 1.5168);
    ASSERT_TRUE(rayons);
    EXPECT_NEAR(rayons->R1, 100, 1e-9);
    EXPECT_NEAR(rayons->R2, -100, 1e-9);
}

TEST_F(CadreLentille, CasesVidesOuAbsentes)
{
    // A 1.1 mm radius on a 40 mm lens gives no shape to show: the boxes stay visible but blank.
    Dispositif.RayonDioptre[2] = 1.1;
    OuvreCadreLentille();
    EXPECT_TRUE(EtatSaisie.CadreLentilleModele.CasesVisibles);
    EXPECT_EQ(EtatSaisie.CadreLentilleModele.TextePhi, "");
    EXPECT_EQ(EtatSaisie.CadreLentilleModele.TexteGamma, "");
    // Air behind the surface: only the plane and stop buttons.
    Edition.Cellule.PlaceLigne(2);
    OuvreCadreLentille();
    EXPECT_FALSE(EtatSaisie.CadreLentilleModele.CasesVisibles);
    // A full device: no frame.
    EtatSaisie.CadreLentille = false;
    Dispositif.NombreDioptres = NombreMaxDioptres;
    // With every row taken there is no room for the lens, so the frame stays shut and its flag,
    // cleared just before, stays false.
    OuvreCadreLentille();
    EXPECT_FALSE(EtatSaisie.CadreLentille);
}

TEST_F(CadreLentille, ConversionJournaliseChaqueCelluleStockee)
{
    // Power 20 and bending 5 differ from the shown 10.2480 and 0.0000, so the conversion stores
    // new radii and thickness.
    Convertit("20", "5");
    const TFormeLentille f = FormeLentille(Dispositif.RayonDioptre[1], Dispositif.RayonDioptre[2],
                                           Dispositif.EpaisseurDioptre[1], Dispositif.IndiceVert[2]);
    // The radii are found for the thickness before its last margin of at most 1 mm.
    EXPECT_NEAR(f.Puissance, 20, 0.1);
    // The bending is met exactly; only the power shifts with the added thickness.
    EXPECT_NEAR(f.Cambrure, 5, 1e-9);
    EXPECT_TRUE(Edition.DocumentModifie);
    // At least two changed cells, row 1's radius among them, plus the closing record.
    ASSERT_GE(Appels.Enregistrements.size(), 3u);
    // Every cell the conversion changed has its record, row 1's radius last, then the record that makes them one
    // undo step.
    const std::size_t cellules = Appels.Enregistrements.size() - 1;
    const TEnregistrementJournal& rayon = Appels.Enregistrements[cellules - 1];
    EXPECT_EQ(rayon.Code, SaisieRayonDioptre);
    EXPECT_EQ(rayon.Index, 1);
    EXPECT_EQ(rayon.Valeur, FormateGeneral(Dispositif.RayonDioptre[1]));
    EXPECT_EQ(Appels.Enregistrements.back().Code, CodeJournalFinCommande);
    // The closing record's index counts the cell records before it: four records in all mean three
    // cells and an index of 3.
    EXPECT_EQ(Appels.Enregistrements.back().Index, static_cast<std::int32_t>(cellules));
    // The lens needed more glass: the minimum found plus at most 1 mm.
    const double k = CalculeEpaisseurMinimale(false, Dispositif.RayonDioptre[1], Dispositif.RayonDioptre[2], 40, 40);
    EXPECT_GE(Dispositif.EpaisseurDioptre[1], k);
    EXPECT_LE(Dispositif.EpaisseurDioptre[1], k + 1.01);

    // The same values again: nothing to convert.
    const std::size_t avant = Appels.Enregistrements.size();
    // Reopening shows the stored shape; confirming those same texts finds nothing changed, so no
    // record is added.
    OuvreCadreLentille();
    CadreLentilleBtnOKRdcClick(EtatSaisie.CadreLentilleModele.TextePhi, EtatSaisie.CadreLentilleModele.TexteGamma);
    EXPECT_EQ(Appels.Enregistrements.size(), avant);
}

TEST_F(CadreLentille, RefusGeometriques)
{
    const struct
    {
        const char* Nom;
        double Diametre, Epaisseur;
        const char* Phi;
        const char* Texte;
    } cas[] = {
        {"trop epaisse", 40, 100, "1000",
         "Ces valeurs sont incompatibles avec l'épaisseur de la lentille. Quivane va donc les ignorer."},
        {"rayons sous la moitie du diametre", 40, 5, "60",
         "Ces valeurs entraîneraient des rayons de courbure inférieurs à la moitié du diamètre de la lentille. "
         "Quivane va donc les ignorer."},
        // u is positive for 0.5 mm but negative once the lens is as thick as its diameter asks.
        {"negatif pendant l'iteration", 20, 0.5, "80",
         "Ces valeurs sont incompatibles avec l'épaisseur de la lentille. Quivane va donc les ignorer."},
    };
    // Each case rebuilds the lens with its own diameter and thickness and asks a power at bending
    // 0. For power 60 the radii come near 2 × 0.5168 / 60 m ≈ 17 mm, under half of 40 mm.
    for (const auto& c : cas)
    {
        LigneDispositif(1, 100, c.Epaisseur, c.Diametre, BK7);
        LigneDispositif(2, -100, 20, c.Diametre, Air);
        Dispositif.IndiceVert[2] = 1.5168f;
        // The captured calls are emptied so each case counts only its own message and records.
        Appels = TAppelsPorts{};
        Convertit(c.Phi, "0");
        ASSERT_EQ(Appels.Messages.size(), 1u) << c.Nom;
        EXPECT_EQ(Appels.Messages[0].Titre, Contradiction);
        EXPECT_EQ(Appels.Messages[0].Texte, c.Texte) << c.Nom;
        EXPECT_TRUE(Appels.Enregistrements.empty()) << c.Nom;
        // A refusal stores nothing: radii and thickness compare equal to what was set.
        EXPECT_EQ(Dispositif.RayonDioptre[1], 100) << c.Nom;
        EXPECT_EQ(Dispositif.RayonDioptre[2], -100) << c.Nom;
        EXPECT_EQ(Dispositif.EpaisseurDioptre[1], c.Epaisseur) << c.Nom;
    }
}

// A group lens is refused for radii under half its 200 mm diameter with its own wording.
TEST_F(CadreLentille, GroupeSaFormuleEtSaTreiziemeLigne)
{
    ConstruitFormeValide(Lunette);
    Edition.Cellule.Place(TTableEditee::Groupe, 1);
    Groupe.DiametreGroupe[1] = Groupe.DiametreGroupe[2] = 200;
    Groupe.EpaisseurGroupe[1] = 5;
    OuvreCadreLentilleGroupe();
    CadreLentilleBtnOKRdcClick("60", "0");
    ASSERT_EQ(Appels.Messages.size(), 1u);
    EXPECT_EQ(Appels.Messages[0].Texte, "Ces valeurs impliqueraient des rayons de courbure inférieurs à la moitié du "
                                        "diamètre de la lentille. Quivane va donc les ignorer.");

    // The 13th row's lens would need a 14th row: no frame, and no conversion.
    Groupe.NombreDioptresGroupe = NombreMaxDioptresGroupe;
    Edition.Cellule.PlaceLigne(NombreMaxDioptresGroupe);
    EtatSaisie.CadreLentille = false;
    OuvreCadreLentilleGroupe();
    EXPECT_FALSE(EtatSaisie.CadreLentille);
    // The conversion is driven directly with power 5 and bending 0: it refuses and the group keeps
    // its row count.
    EtatSaisie.CadreLentilleModele.PuissanceLentille = 5;
    EtatSaisie.CadreLentilleModele.CambrureLentille = 0;
    EXPECT_FALSE(CalculeRayonsGroupe());
    EXPECT_EQ(Groupe.NombreDioptresGroupe, NombreMaxDioptresGroupe);
}

TEST_F(CadreLentille, SansDiametresLaDerniereLigneAjouteLaSecondeFace)
{
    // One row, no diameters and a zero radius on row 2: the conversion writes the second face
    // itself.
    Dispositif.NombreDioptres = 1;
    Dispositif.DiametreDioptre[1] = 0;
    Dispositif.DiametreDioptre[2] = 0;
    Dispositif.RayonDioptre[2] = 0;
    // The model holds the power as a float, so the radii are checked to 1e-3 only.
    EtatSaisie.CadreLentilleModele.PuissanceLentille = 10.247958649789f;
    EtatSaisie.CadreLentilleModele.CambrureLentille = 0;
    ASSERT_TRUE(CalculeRayonsDispositif());
    EXPECT_EQ(Dispositif.NombreDioptres, 2);
    EXPECT_NEAR(Dispositif.RayonDioptre[1], 100, 1e-3);
    EXPECT_NEAR(Dispositif.RayonDioptre[2], -100, 1e-3);
    // With no diameter there is no minimum thickness to reach, so 5 mm stays exact.
    EXPECT_EQ(Dispositif.EpaisseurDioptre[1], 5);
}

TEST_F(CadreLentille, PasChoisiParLeChiffreClique)
{
    // The first argument is where the digit was clicked, the second which box, true being the
    // bending box as CadreLentilleChiffre below shows: a click at 5 gives a step of 10 there but
    // none in the power box.
    EXPECT_EQ(PasDuChiffre(5, true), 10.0f);
    EXPECT_EQ(PasDuChiffre(5, false), std::nullopt);
    EXPECT_EQ(PasDuChiffre(20, false), 1.0f);
    EXPECT_EQ(PasDuChiffre(26, true), std::nullopt);
    EXPECT_EQ(PasDuChiffre(50, false), 0.0001f);
    EXPECT_EQ(PasDuChiffre(61, true), std::nullopt);
    // 0.05 becomes a step of 0.1, and the mark lands at 95 - 3 × 6 = 77.
    const TPasNormalise p = NormalisePas(0.05f, 6);
    EXPECT_FLOAT_EQ(p.Pas, 0.1f);
    EXPECT_EQ(p.Repere, 95 - 3 * 6);

    Reglages.PasPhi = 0.01f;
    OuvreCadreLentille();
    // A click that gives no step leaves the power's step as it was.
    CadreLentilleChiffre(false, 5);
    EXPECT_FLOAT_EQ(Reglages.PasPhi, 0.01f);
    CadreLentilleChiffre(true, 5);
    EXPECT_FLOAT_EQ(Reglages.PasGamma, 10);
}

TEST_F(CadreLentille, FlechesConvertissentDansLesDeuxSens)
{
    Reglages.PasGamma = 1;
    // The loop carries state: the up arrow takes the bending from 0 to 1 with this step of 1, then
    // the frame reopens on that lens and the down arrow brings it back to 0.
    for (const bool monte : {true, false})
    {
        OuvreCadreLentille();
        const std::string phi = EtatSaisie.CadreLentilleModele.TextePhi;
        CadreLentilleSpin(true, monte, EtatSaisie.CadreLentilleModele.TexteGamma, phi);
        const TFormeLentille f = FormeLentille(Dispositif.RayonDioptre[1], Dispositif.RayonDioptre[2],
                                               Dispositif.EpaisseurDioptre[1], Dispositif.IndiceVert[2]);
        EXPECT_NEAR(f.Cambrure, monte ? 1 : 0, 1e-3);
    }
}

TEST_F(CadreLentille, PlanDiaphragmeEtSecondairePlanJournalises)
{
    // The plane button writes a radius of 1e20 on the current row, 1.
    CadreLentilleBtnDioptrePlanClick();
    EXPECT_EQ(Dispositif.RayonDioptre[1], 1e20);
    Edition.Cellule.PlaceLigne(2);
    // The stop button on row 2 writes 1e30 as its radius and names the next row's material
    // "Diaphragme".
    CadreLentilleBtnDiaphragmeClick();
    EXPECT_EQ(Dispositif.RayonDioptre[2], 1e30);
    EXPECT_EQ(Dispositif.MatiereDioptre[3], "Diaphragme");
    ASSERT_EQ(Appels.Enregistrements.size(), 2u);
    EXPECT_EQ(Appels.Enregistrements[1].Code, SaisieRayonDioptre);
    EXPECT_EQ(Appels.Enregistrements[1].Index, 2);

    ConstruitFormeValide(KlevtsovCassegrain);
    // The change flag and captured calls are reset so only the flat-secondary click is counted.
    Edition.DocumentModifie = false;
    Appels = TAppelsPorts{};
    OuvreCadreMiroirPlan();
    EXPECT_TRUE(EtatSaisie.CadreMiroirPlan);
    CadreMiroirPlanBtnMiroirPlanClick();
    EXPECT_EQ(Instrument.RayonCourbureSecondaire, 1e20);
    EXPECT_TRUE(Edition.DocumentModifie);
    EXPECT_TRUE(Edition.AMettreAJour);
    ASSERT_EQ(Appels.Enregistrements.size(), 1u);
    EXPECT_EQ(Appels.Enregistrements[0].Code, SaisieRayonLigneMiroir);
    EXPECT_EQ(Appels.Enregistrements[0].Index, 0);
    EXPECT_EQ(Appels.Enregistrements[0].Valeur, FormateGeneral(1e20));
}

} // namespace
