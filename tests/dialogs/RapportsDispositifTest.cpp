// The device reports: the global power of a lens and of an air gap, the overall size, and their texts on both marks.
#include "dialogs/RapportsDispositif.h"

#include "optics/Modele.h"
#include "optics/Sentinelles.h"
#include "platform/EtatPlateforme.h"
#include "support/Formes.h"
#include "support/Verres.h"

#include <gtest/gtest.h>

namespace {

// Each test changes the decimal mark; the fixture puts back the one it found.
class Rapports : public ::testing::Test
{
protected:
    void SetUp() override { Precedent = EtatPlateforme.SeparateurDecimal; }
    void TearDown() override { EtatPlateforme.SeparateurDecimal = Precedent; }
    char Precedent = '.';
};

// One index for all three values, so every colour sees the same glass.
constexpr TVerre Verre15187 = {"BK7", 1.5187f, 1.5187f, 1.5187f};

TEST_F(Rapports, LaPuissanceDUneLentilleEtSaFocaleSurLesDeuxMarques)
{
    ReinitialiseEtat();
    LigneDispositif(1, 100, 5, 30, Verre15187);
    LigneDispositif(2, -100, 95, 30, Air);
    Dispositif.NombreDioptres = 2;
    // A lens 5 thick with radii 100 and -100 gives 10.285 dioptres, shown with its focal length
    // 1/10.285 ≈ 0.097.
    const double P = PuissanceGlobaleDispositif();
    EXPECT_NEAR(P, 10.285, 5e-4);
    for (const char marque : {',', '.'})
    {
        EtatPlateforme.SeparateurDecimal = marque;
        const std::string m(1, marque);
        // Both numbers are shown at three decimals in the current mark.
        EXPECT_EQ(
            TextePuissanceGlobale(P),
            "Dispositif dioptrique :\n\nLa puissance optique globale de ce dispositif,\nc'est à dire la somme des "
            "puissances de ses lentilles\nvaut 10" +
                m + "285 Dioptries = 1 / 0" + m +
                "097\n\nAttention ! Dans de nombreux cas cette considération\npeut être absurde.");
    }
    // An air gap between a concave and a convex face counts with its index above 1.
    LigneDispositif(2, -100, 50, 30, Air);
    // A second, identical lens after a 50 air gap.
    LigneDispositif(3, 100, 5, 30, Verre15187);
    LigneDispositif(4, -100, 90, 30, Air);
    Dispositif.NombreDioptres = 4;
    // The result is twice one lens plus small terms scaled by the air's excess index 0.000278,
    // checked to 1e-6.
    EXPECT_NEAR(PuissanceGlobaleDispositif() - 2 * P, 0.000278 * -20 + 0.000278 * 0.000278 / 1.000278 * -10 * 10 * 0.05,
                1e-6);
}

// Plane faces and a diaphragm give zero power. The text then shows 0,000 Dioptries with no "= 1 /
// …" focal part.
TEST_F(Rapports, UnDispositifSansPuissanceNeDivisePas)
{
    ReinitialiseEtat();
    LigneDispositif(1, RayonPlan, 5, 30, Verre15187);
    LigneDispositif(2, RayonDiaphragme, 5, 30, Air);
    LigneDispositif(3, RayonPlan, 50, 30, Air);
    Dispositif.NombreDioptres = 3;
    EtatPlateforme.SeparateurDecimal = ',';
    EXPECT_EQ(PuissanceGlobaleDispositif(), 0);
    const std::string texte = TextePuissanceGlobale(0);
    EXPECT_NE(texte.find("\nvaut 0,000 Dioptries\n\nAttention !"), std::string::npos) << texte;
}

TEST_F(Rapports, LEncombrementDUnDispositifFocalEtDUnAfocal)
{
    ReinitialiseEtat();
    LigneDispositif(1, 100, 5, 40, Verre15187);
    LigneDispositif(2, -100, 10, 60, Air);
    LigneDispositif(3, 80, 80, 50, Air);
    Dispositif.NombreDioptres = 3;
    const TEncombrementDispositif focal = EncombrementDispositif();
    for (const char marque : {',', '.'})
    {
        EtatPlateforme.SeparateurDecimal = marque;
        const std::string m(1, marque);
        // The largest diameter, 60, is shown at one decimal. 15 is 5 + 10, the first two rows'
        // thicknesses, and 95 is 15 plus the last row's 80.
        EXPECT_EQ(TexteEncombrement(focal),
                  "Encombrement du dispositif dioptrique :\n\nPlus grand diamètre = 60" + m +
                      "0 mm\n\nEpaisseur totale entre premier et dernier dioptre (ou diaphragme) = 15" + m +
                      "00 mm\n\nDistance entre premier dioptre et foyer résultant = 95" + m + "00 mm\n");
    }
    // An infinite last thickness makes the device afocal, and the focus line is left out.
    Dispositif.EpaisseurDioptre[3] = EpaisseurInfinie;
    EtatPlateforme.SeparateurDecimal = ',';
    EXPECT_EQ(TexteEncombrement(EncombrementDispositif()),
              "Encombrement du dispositif dioptrique :\n\nPlus grand diamètre = 60,0 mm\n\nEpaisseur totale entre "
              "premier et dernier dioptre (ou diaphragme) = 15,00 mm\n");
}

} // namespace
