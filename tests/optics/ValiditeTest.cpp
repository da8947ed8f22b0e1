// Validity checks of the instrument of each form and of the lens device.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "optics/Diffraction.h"
#include "optics/Initialisation.h"
#include "optics/Validite.h"
#include "support/Formes.h"

namespace {

using Modification = void (*)();

// One row of a boundary table: a form, the change made to its valid design, and the value
// InstrumentValide must take after the checks run again.
struct CasValidite
{
    const char* nom;
    TTypeInstrument forme;
    // Runs after ConstruitFormeValide has built the form's valid design, so it only sets the
    // fields the case is about; every other field keeps its valid value.
    Modification modifie;
    bool valide;
};

// Builds the valid design, applies the change, re-runs VerifieValidite and compares the flag. It
// then asks EtatContientNonFini whether any stored value is NaN or infinite; champ receives the
// field it names and is printed on failure.
void ExpectValidite(const CasValidite& c)
{
    SCOPED_TRACE(c.nom);
    ConstruitFormeValide(c.forme);
    // If the starting design is already invalid, a false result would say nothing about the
    // change. ASSERT returns from this helper only, so the calling loop still goes on to the next
    // row.
    ASSERT_TRUE(Validite.InstrumentValide) << "design of the form before the change";
    c.modifie();
    // The change writes the global state directly, so validity is only current once the checks
    // have run again.
    VerifieValidite();
    EXPECT_EQ(Validite.InstrumentValide, c.valide);
    std::string champ;
    EXPECT_FALSE(EtatContientNonFini(champ)) << champ;
}

TEST(Validite, AucunTypeChoisi)
{
    ReinitialiseEtat();
    // Both flags are set opposite to the expected result, so the test fails if VerifieValidite
    // leaves them as it finds them.
    Validite.SecondaireDefini = true;
    Validite.InstrumentVierge = false;
    VerifieValidite();
    EXPECT_FALSE(Validite.InstrumentValide);
    EXPECT_FALSE(Validite.SecondaireDefini);
    EXPECT_TRUE(Validite.InstrumentVierge);
}

// The forms that judge no secondary (the Schmidt and Maksutov cameras, the Maksutov-Cassegrain with its spot on the
// meniscus, the refractor, the Klevtsov) never keep the judgement an earlier form or variant left: the
// Maksutov-Cassegrain's illumination reads it.
TEST(Validite, UneFormeSansSecondaireAJugerNeGardePasCeluiDUneAutre)
{
    using T = TTypeInstrument;
    // Each form is rebuilt before SecondaireDefini is forced true, so the check sees a stale true
    // as an earlier form or variant would leave it.
    for (T forme : {T::Schmidt, T::Maksutov, T::MaksutovCassegrain, T::Lunette, T::KlevtsovCassegrain})
    {
        SCOPED_TRACE(static_cast<int>(forme));
        ConstruitFormeValide(forme);
        Validite.SecondaireDefini = true;
        VerifieValidite();
        EXPECT_FALSE(Validite.SecondaireDefini);
    }
}

TEST(Validite, CasLimitesParForme)
{
    using T = TTypeInstrument;
    // Each row changes the form's valid design and gives the validity expected afterwards. Several
    // rows come in pairs on either side of one limit, such as D = 1 against 1.0001, or F = 1100
    // against 1100.001. Every row that stores 1e20 where its name says a value is not entered or
    // still to be computed expects an invalid design.
    const CasValidite cas[] = {
        {"Newton D = 1", T::Newton, [] { Instrument.DiametreEntree = 1; }, false},
        {"Newton D juste au-dessus de 1", T::Newton,
         [] {
             // At D = 1.0001 mm, the design's other Newton values no longer suit the mirror. F1 is
             // therefore brought to 2 and the flat's diameter and distance are cleared, so only D
             // sits at the limit.
             Instrument.DiametreEntree = 1.0001;
             Instrument.FocalePrimaire = 2;
             Instrument.DiametreSecondaire = 0;
             Instrument.DistanceSecondaireFoyer = 0;
         },
         true},
        {"Newton F1 = D / 2 : aucun plan ne replie le faisceau", T::Newton, [] { Instrument.FocalePrimaire = 100; },
         false},
        {"Newton miroir plus court que son rayon", T::Newton, [] { Instrument.FocalePrimaire = 40; }, false},
        {"Newton F1 = 0,75 D", T::Newton, [] { Instrument.FocalePrimaire = 150; }, true},
        {"Cassegrain F = 1,1 F1", T::Cassegrain, [] { Instrument.FocaleResultante = 1100; }, false},
        {"Cassegrain F juste au-dessus de 1,1 F1", T::Cassegrain, [] { Instrument.FocaleResultante = 1100.001; }, true},
        {"Cassegrain dégagement non saisi", T::Cassegrain, [] { Instrument.DegagementFoyer = 1e20; }, false},
        {"Gregory dégagement non saisi", T::Gregory, [] { Instrument.DegagementFoyer = 1e20; }, false},
        {"Dall-Kirkham dégagement non saisi", T::DallKirkham, [] { Instrument.DegagementFoyer = 1e20; }, false},
        {"Ritchey-Chrétien dégagement non saisi", T::RitcheyChretien, [] { Instrument.DegagementFoyer = 1e20; }, false},
        {"Schmidt-Cassegrain dégagement non saisi", T::SchmidtCassegrain, [] { Instrument.DegagementFoyer = 1e20; },
         false},
        {"Houghton-Cassegrain dégagement non saisi", T::HoughtonCassegrain, [] { Instrument.DegagementFoyer = 1e20; },
         false},
        {"Ritchey-Chrétien b à calculer", T::RitcheyChretien, [] { Instrument.CoefficientDeformationPrimaire = 1e20; },
         false},
        {"Ritchey-Chrétien c à calculer", T::RitcheyChretien,
         [] { Instrument.CoefficientDeformationSecondaire = 1e20; }, false},
        {"Schmidt Dm = D", T::Schmidt, [] { Instrument.DiametreMiroir = 200; }, true},
        {"Schmidt D = Dm / 3", T::Schmidt, [] { Instrument.DiametreEntree = 100; }, false},
        {"Schmidt sans profil, sans verre ni épaisseur", T::Schmidt,
         [] {
             // With ProfilAucun, a plate thickness of 0 and a green index of 0 are accepted
             // together. In FormeValide, the Schmidt fails when either of them is removed on its
             // own.
             Instrument.ProfilLame = ProfilAucun;
             Instrument.EpaisseurLame = 0;
             Groupe.IndiceVertGroupe[1] = 0;
         },
         true},
        {"Schmidt-Newton sans plan, lame au foyer", T::SchmidtNewton,
         [] {
             // With no flat, the plate at 1000 (at the focus, by the row's name) is rejected,
             // while the next row's 1000.5 passes. The plate must therefore lie strictly beyond
             // that point.
             Instrument.DiametreSecondaire = 0;
             Instrument.DistanceSecondaireFoyer = 0;
             Instrument.DistanceLameMiroir = 1000;
         },
         false},
        {"Schmidt-Newton sans plan, lame au-delà du foyer", T::SchmidtNewton,
         [] {
             Instrument.DiametreSecondaire = 0;
             Instrument.DistanceSecondaireFoyer = 0;
             Instrument.DistanceLameMiroir = 1000.5f;
         },
         true},
        {"Schmidt-Newton lame en deçà du plan", T::SchmidtNewton, [] { Instrument.DistanceLameMiroir = 875; }, false},
        {"Schmidt-Cassegrain lame de 0,01 mm", T::SchmidtCassegrain, [] { Instrument.EpaisseurLame = 0.01; }, false},
        // Its primary's focal length is judged as its radius gives it, not as a set-up left it (0 for a design found
        // incomplete): a radius of 5000 mm puts F 2000 below 1.1 F1.
        {"Schmidt-Cassegrain de rayon 5000, F1 mis à 0", T::SchmidtCassegrain,
         [] {
             Instrument.RayonCourburePrimaire = 5000;
             Instrument.FocalePrimaire = 0;
         },
         false},
        {"Schmidt-Cassegrain de rayon 2000, F1 mis à 0", T::SchmidtCassegrain,
         [] {
             // Read as the comment above reads radius 5000, R = 2000 gives F1 = 1000 and 1.1 F1 =
             // 1100. That is below F = 2000, so this design passes even though FocalePrimaire is
             // 0.
             Instrument.RayonCourburePrimaire = 2000;
             Instrument.FocalePrimaire = 0;
         },
         true},
        {"Maksutov rayon avant nul", T::Maksutov, [] { Groupe.RayonGroupe[1] = 0; }, false},
        {"Maksutov rayon arrière de 1 mm", T::Maksutov, [] { Groupe.RayonGroupe[2] = -1; }, false},
        {"Maksutov-Cassegrain secondaire séparé", T::MaksutovCassegrain,
         [] {
             // Once the secondary leaves the meniscus, F, B and the secondary's distance to the
             // focus are all given here. The next row, which sets only F, must fail.
             Instrument.SecondaireSurMenisque = false;
             Instrument.FocaleResultante = 3000;
             Instrument.DegagementFoyer = 150;
             Instrument.DistanceSecondaireFoyer = 200;
         },
         true},
        {"Maksutov-Cassegrain secondaire séparé, dégagement non saisi", T::MaksutovCassegrain,
         [] {
             // Only F is set, and B keeps the value of the design built with the secondary on the
             // meniscus. The row's name counts B as not entered, and the design must be invalid.
             Instrument.SecondaireSurMenisque = false;
             Instrument.FocaleResultante = 3000;
         },
         false},
        {"Lunette dont le dernier milieu est du verre", T::Lunette, [] { Groupe.IndiceVertGroupe[3] = 1.5f; }, false},
        {"Lunette dont la première surface est un diaphragme", T::Lunette,
         [] {
             // Turns three surfaces into four by shifting rows 1 to 3 into rows 2 to 4. A new row
             // 1 is then made to bend no light.
             Groupe.NombreDioptresGroupe = 4;
             // Runs from the top down, so each row is copied before it is overwritten: old 3 goes
             // to 4, then 2 to 3, then 1 to 2.
             for (int i = 4; i >= 2; --i)
             {
                 Groupe.RayonGroupe[i] = Groupe.RayonGroupe[i - 1];
                 Groupe.EpaisseurGroupe[i] = Groupe.EpaisseurGroupe[i - 1];
                 Groupe.DiametreGroupe[i] = Groupe.DiametreGroupe[i - 1];
                 Groupe.IndiceRougeGroupe[i] = Groupe.IndiceRougeGroupe[i - 1];
                 Groupe.IndiceVertGroupe[i] = Groupe.IndiceVertGroupe[i - 1];
                 Groupe.IndiceBleuGroupe[i] = Groupe.IndiceBleuGroupe[i - 1];
             }
             // A radius of 1e30 is flat for any aperture. Row 1's diameter is not rewritten, so it
             // keeps the old first surface's diameter.
             Groupe.RayonGroupe[1] = 1e30;
             Groupe.EpaisseurGroupe[1] = 20;
             // Row 1 takes the indices of row 0, so the new surface separates two identical media.
             Groupe.IndiceRougeGroupe[1] = Groupe.IndiceRougeGroupe[0];
             Groupe.IndiceVertGroupe[1] = Groupe.IndiceVertGroupe[0];
             Groupe.IndiceBleuGroupe[1] = Groupe.IndiceBleuGroupe[0];
         },
         true},
        {"Lurie-Houghton surface plus petite que D / 2", T::LurieHoughton, [] { Groupe.RayonGroupe[3] = -99; }, false},
        {"Lurie-Houghton diamètre sous 0,8 D", T::LurieHoughton, [] { Groupe.DiametreGroupe[2] = 159; }, false},
        {"Houghton-Cassegrain correcteur à moins de D du miroir", T::HoughtonCassegrain,
         [] { Groupe.EpaisseurGroupe[4] = 199; }, false},
    };
    // A row whose starting design fails only stops that row, because ExpectValidite's ASSERT
    // returns from the helper.
    for (const CasValidite& c : cas)
        ExpectValidite(c);
}

TEST(Validite, LunetteInvalideOublieSaFocale)
{
    ConstruitFormeValide(TTypeInstrument::Lunette);
    // The 950 written here must be gone after the check: a refractor found invalid leaves
    // FocalePrimaire at 0.
    Instrument.FocalePrimaire = 950;
    // The same glass in the last medium that CasLimitesParForme rejects.
    Groupe.IndiceVertGroupe[3] = 1.5f;
    VerifieValidite();
    EXPECT_FALSE(Validite.InstrumentValide);
    EXPECT_EQ(Instrument.FocalePrimaire, 0);
}

TEST(Validite, SchmidtCassegrainInvalideAvecSecondairePerdSonCoefficientDeLame)
{
    const struct
    {
        const char* nom;
        float secondaire;
        double coefficient;
    } cas[] = {{"avec secondaire", 70, 0}, {"sans secondaire", 0, 0.785}};
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.nom);
        ConstruitFormeValide(TTypeInstrument::SchmidtCassegrain);
        Instrument.DiametreSecondaire = c.secondaire;
        Instrument.DegagementFoyer = 1e20;
        VerifieValidite();
        EXPECT_FALSE(Validite.InstrumentValide);
        EXPECT_EQ(Validite.SansSecondaire, c.secondaire == 0);
        EXPECT_EQ(Instrument.CoefficientDeformationLame, c.coefficient);
    }
}

TEST(Validite, InstrumentViergeTantQueRienNEstSaisi)
{
    // A Newton with D, F1 and both flat values at 0 counts as blank. Entering only the flat's
    // distance of 150 ends that, yet the design stays invalid because D and F1 are still 0.
    ConstruitFormeValide(TTypeInstrument::Newton);
    Instrument.DiametreEntree = 0;
    Instrument.FocalePrimaire = 0;
    Instrument.DiametreSecondaire = 0;
    Instrument.DistanceSecondaireFoyer = 0;
    VerifieValidite();
    EXPECT_TRUE(Validite.InstrumentVierge);
    Instrument.DistanceSecondaireFoyer = 150;
    VerifieValidite();
    EXPECT_FALSE(Validite.InstrumentVierge);
    EXPECT_FALSE(Validite.InstrumentValide);
}

TEST(Validite, CoteDeLameArrondieAuPairLePlusProche)
{
    const struct
    {
        double epaisseur;
        int cote;
    } cas[] = {{90, 100}, {90.4, 181}, {90.25, 180}, {90.75, 182}, {10, 100}};
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.epaisseur);
        ConstruitFormeValide(TTypeInstrument::Schmidt);
        Instrument.EpaisseurLame = c.epaisseur;
        VerifieValidite();
        EXPECT_EQ(Instrument.CoteLame, c.cote);
    }
}

TEST(Validite, PlanDeNewtonMinimal)
{
    ConstruitFormeValide(TTypeInstrument::Newton);
    Instrument.DiametreSecondaire = 0;
    VerifieValidite();
    ASSERT_TRUE(Validite.InstrumentValide);
    // d D (1 / (2 F1 - 2 s + D) + 1 / (2 F1 - 2 s - D)) with s the primary's sag, 2.5016 mm.
    EXPECT_NEAR(Instrument.DiametreSecondaireMinimal, 30.3806, 1e-3);

    // 0.5 mm is below the D = 1 that CasLimitesParForme rejects. The minimal flat must then be 0
    // rather than a value taken from the formula.
    Instrument.DiametreEntree = 0.5;
    VerifieValidite();
    EXPECT_EQ(Instrument.DiametreSecondaireMinimal, 0);
}

// Rows of a device with valid surfaces, glass BK7 between them.
void DispositifDeTroisLignes(const double diametres[3], const double epaisseurs[3])
{
    Dispositif.NombreDioptres = 3;
    // Two curved surfaces of opposite radius followed by a flat one, since 1e20 is flat at these
    // diameters.
    const double rayons[3] = {50, -50, 1e20};
    for (int i = 1; i <= 3; ++i)
    {
        Dispositif.RayonDioptre[i] = rayons[i - 1];
        Dispositif.DiametreDioptre[i] = diametres[i - 1];
        Dispositif.EpaisseurDioptre[i] = epaisseurs[i - 1];
        // Index slot i + 1 follows surface i. Slots 2 and 4 receive the first set of indices and
        // slot 3 the second.
        const bool verre = i != 2;
        Dispositif.IndiceRouge[i + 1] = verre ? 1.51432f : 1.000276f;
        Dispositif.IndiceVert[i + 1] = verre ? 1.51872f : 1.000278f;
        Dispositif.IndiceBleu[i + 1] = verre ? 1.52283f : 1.00028f;
    }
}

// After the check, the device in the Schmidt camera counts as the obstruction. DiametreSecondaire
// takes 40, the diameter of rows 2 and 3, and DistanceSecondaireFoyer takes 13, which equals the
// thicknesses of rows 2 and 3 added, 6 + 7.
TEST(Validite, DispositifDeLaChambreDeSchmidtFaitObstruction)
{
    ConstruitFormeValide(TTypeInstrument::Schmidt);
    const double diametres[3] = {30, 40, 40};
    const double epaisseurs[3] = {5, 6, 7};
    DispositifDeTroisLignes(diametres, epaisseurs);
    VerifieValidite();
    ASSERT_TRUE(Validite.DispositifValide);
    EXPECT_FLOAT_EQ(Instrument.DiametreSecondaire, 40);
    EXPECT_DOUBLE_EQ(Instrument.DistanceSecondaireFoyer, 13);
}

TEST(Validite, EpaisseurInfinieSeulementSurLaDerniereLigne)
{
    const double diametres[3] = {30, 30, 30};
    struct
    {
        const char* nom;
        int ligne;
        bool valide, afocal;
    } cas[] = {{"ligne du milieu", 2, false, false}, {"dernière ligne", 3, true, true}};
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.nom);
        ConstruitFormeValide(TTypeInstrument::Newton);
        const double epaisseurs[3] = {5, 6, 7};
        DispositifDeTroisLignes(diametres, epaisseurs);
        // A thickness of 1e20 is accepted only on the last row, where it makes the system afocal.
        // On row 2 it makes the device invalid, although the device still counts as present.
        Dispositif.EpaisseurDioptre[c.ligne] = 1e20;
        VerifieValidite();
        EXPECT_EQ(Validite.DispositifValide, c.valide);
        EXPECT_EQ(Validite.SystemeAfocal, c.afocal);
        EXPECT_TRUE(Validite.DispositifPresent);
    }
}

TEST(Validite, TroisCouleursDemandentUneLigneRougeOuBleueEtDesIndicesComplets)
{
    const double diametres[3] = {30, 30, 30};
    const double epaisseurs[3] = {5, 6, 7};
    struct
    {
        const char* nom;
        TLongueurOnde rouge, bleue;
        float rougeLame;
        bool trois;
    } cas[] = {{"trois lignes", 8, 15, 1.51432f, true},
               {"ni rouge ni bleue", 0, 0, 1.51432f, false},
               {"bleue seule", 0, 15, 1.51432f, true},
               {"verre de lame sans indice rouge", 8, 15, 0.0f, false}};
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.nom);
        ConstruitFormeValide(TTypeInstrument::Schmidt);
        DispositifDeTroisLignes(diametres, epaisseurs);
        LongueursOnde.LongueurOndeRouge = c.rouge;
        LongueursOnde.LongueurOndeBleue = c.bleue;
        Groupe.IndiceRougeGroupe[1] = c.rougeLame;
        VerifieValidite();
        // The device stays valid in every row, so only the three-colour flag tells the rows apart.
        EXPECT_TRUE(Validite.DispositifValide);
        EXPECT_EQ(Validite.TroisCouleursPossibles, c.trois);
    }
}

// The instrument's conflict reads the device flags and the device's colours read the instrument's:
// one pass of the checks must leave both current, starting from the flags of a reset device.
TEST(Validite, DrapeauxCroisesCourantsApresUnSeulPassage)
{
    ConstruitFormeValide(TTypeInstrument::Schmidt);
    const double diametres[3] = {30, 40, 40};
    const double epaisseurs[3] = {5, 6, 7};
    DispositifDeTroisLignes(diametres, epaisseurs);
    Dispositif.SommetDioptre[1] = -20; // the device reaches past the plate
    // With the plate's blue index at 0, three colours cannot be possible.
    Groupe.IndiceBleuGroupe[1] = 0;
    // Both flags start opposite to the answer. The two expectations therefore hold only if this
    // single call updates each flag before the other check reads it.
    Validite.DispositifValide = false;
    Validite.TroisCouleursPossibles = true;
    VerifieValidite();
    EXPECT_TRUE(Validite.ConflitGeometrique);
    EXPECT_FALSE(Validite.TroisCouleursPossibles);
}

TEST(Validite, NombreDeLignesCorrompuRamene)
{
    ConstruitFormeValide(TTypeInstrument::Lunette);
    // Out-of-range counts are pulled back inside their ranges: the group's into 0..13 and the
    // device's into 1..30. Worked: 400 becomes 13 and 1000 becomes 30, while -5 becomes 0 and -2
    // becomes 1.
    Groupe.NombreDioptresGroupe = 400;
    Dispositif.NombreDioptres = 1000;
    VerifieValidite();
    EXPECT_EQ(Groupe.NombreDioptresGroupe, 13);
    EXPECT_EQ(Dispositif.NombreDioptres, 30);
    EXPECT_FALSE(Validite.InstrumentValide);

    Groupe.NombreDioptresGroupe = -5;
    Dispositif.NombreDioptres = -2;
    VerifieValidite();
    EXPECT_EQ(Groupe.NombreDioptresGroupe, 0);
    EXPECT_EQ(Dispositif.NombreDioptres, 1);
}

// Every required value of each form, one at a time: the form's design is valid, and without that
// value it is not, with no NaN or infinity stored anywhere.
struct CasRequis
{
    TTypeInstrument forme;
    // Each pair gives a printed name and the function that removes that one value from the form's
    // valid design.
    std::vector<std::pair<const char*, Modification>> requis;
};

void Diametre()
{
    Instrument.DiametreEntree = 0;
}
void Focale()
{
    Instrument.FocalePrimaire = 0;
}
void FocaleResultante()
{
    Instrument.FocaleResultante = 0;
}
void Degagement()
{
    // Removing the back focus stores 1e20, as the CasLimitesParForme rows do, rather than 0.
    Instrument.DegagementFoyer = 1e20;
}
void Secondaire()
{
    Instrument.DiametreSecondaire = 0;
}
void DistancePlan()
{
    Instrument.DistanceSecondaireFoyer = 0;
}
void Miroir()
{
    Instrument.DiametreMiroir = 0;
}
void RayonPrimaire()
{
    Instrument.RayonCourburePrimaire = 0;
}
void EpaisseurLame()
{
    Instrument.EpaisseurLame = 0;
}
void VerreLame()
{
    Groupe.IndiceVertGroupe[1] = 0;
}
void LigneVerte()
{
    LongueursOnde.LongueurOndeVerte = 0;
}
void DistanceLame()
{
    Instrument.DistanceLameMiroir = 0;
}
void DistanceDiaphragme()
{
    Instrument.DistanceDiaphragmeMiroir = 0;
}
void RayonAvant()
{
    Groupe.RayonGroupe[1] = 0;
}
void RayonArriere()
{
    Groupe.RayonGroupe[2] = 0;
}
void Trou()
{
    Instrument.DiametreTrouCentral = 0;
}
void RayonSecondaire()
{
    Instrument.RayonCourbureSecondaire = 0;
}
void UneSeuleLigne()
{
    Groupe.NombreDioptresGroupe = 1;
}
void AucuneLigne()
{
    Groupe.NombreDioptresGroupe = 0;
}
void DiametreLigne1()
{
    Groupe.DiametreGroupe[1] = 0;
}
void RayonLigne2()
{
    Groupe.RayonGroupe[2] = 0;
}
void EpaisseurLigne1()
{
    // Row 1's thickness is made negative rather than 0.
    Groupe.EpaisseurGroupe[1] = -1;
}
void IndiceLigne2()
{
    Groupe.IndiceVertGroupe[2] = 0;
}
void ConiqueCalculee()
{
    // 1e20 marks the secondary's conic as still to be computed.
    Instrument.CoefficientDeformationSecondaire = 1e20;
}

class FormeValide : public ::testing::TestWithParam<CasRequis>
{};

// First proves that the form's design is valid, not blank and finite. Then, for each required
// value, it rebuilds the design, removes that value and runs AppliqueIndices, VerifieValidite and
// CalculeTacheDiffraction in that order. The design must come out invalid, and none of the three
// calls may store a NaN or infinity.
TEST_P(FormeValide, ValideEtInvalideSansChaqueValeurRequise)
{
    const CasRequis& c = GetParam();
    ConstruitFormeValide(c.forme);
    EXPECT_TRUE(Validite.InstrumentValide);
    EXPECT_FALSE(Validite.InstrumentVierge);
    std::string champ;
    EXPECT_FALSE(EtatContientNonFini(champ)) << champ;
    for (const auto& [nom, retire] : c.requis)
    {
        SCOPED_TRACE(nom);
        // Rebuilding each time leaves exactly one value missing.
        ConstruitFormeValide(c.forme);
        retire();
        AppliqueIndices();
        VerifieValidite();
        CalculeTacheDiffraction();
        EXPECT_FALSE(Validite.InstrumentValide);
        EXPECT_FALSE(EtatContientNonFini(champ)) << champ;
    }
}

using T = TTypeInstrument;
// Sixteen forms, which matches the suite name SeizeFormes. The refractor's required values are
// rows of the group rather than D or F1.
const CasRequis FormesEtValeursRequises[] = {
    {T::Newton, {{"D", Diametre}, {"F1", Focale}}},
    {T::Cassegrain, {{"D", Diametre}, {"F1", Focale}, {"F", FocaleResultante}, {"B", Degagement}, {"DS", Secondaire}}},
    {T::RitcheyChretien,
     {{"D", Diametre},
      {"F1", Focale},
      {"F", FocaleResultante},
      {"B", Degagement},
      {"DS", Secondaire},
      {"c", ConiqueCalculee}}},
    {T::Gregory, {{"D", Diametre}, {"F1", Focale}, {"F", FocaleResultante}, {"B", Degagement}, {"DS", Secondaire}}},
    {T::DallKirkham, {{"D", Diametre}, {"F1", Focale}, {"F", FocaleResultante}, {"B", Degagement}, {"DS", Secondaire}}},
    {T::Schwarzschild, {{"D", Diametre}, {"F1", Focale}, {"F", FocaleResultante}, {"DS", Secondaire}}},
    {T::Schmidt,
     {{"D", Diametre},
      {"Dm", Miroir},
      {"F1", Focale},
      {"t", EpaisseurLame},
      {"verre", VerreLame},
      {"vert", LigneVerte}}},
    {T::SchmidtNewton,
     {{"D", Diametre},
      {"Dm", Miroir},
      {"F1", Focale},
      {"t", EpaisseurLame},
      {"verre", VerreLame},
      {"vert", LigneVerte},
      {"Lp", DistanceLame},
      {"DS", Secondaire}}},
    {T::SchmidtCassegrain,
     {{"D", Diametre},
      {"R", RayonPrimaire},
      {"F", FocaleResultante},
      {"B", Degagement},
      {"t", EpaisseurLame},
      {"verre", VerreLame},
      {"vert", LigneVerte}}},
    {T::Maksutov,
     {{"D", Diametre},
      {"Dm", Miroir},
      {"R", RayonPrimaire},
      {"t", EpaisseurLame},
      {"Lp", DistanceLame},
      {"r1", RayonAvant},
      {"r2", RayonArriere},
      {"verre", VerreLame},
      {"vert", LigneVerte}}},
    {T::MaksutovNewton,
     {{"D", Diametre},
      {"R", RayonPrimaire},
      {"t", EpaisseurLame},
      {"Ls", DistanceDiaphragme},
      {"Lp", DistanceLame},
      {"r1", RayonAvant},
      {"r2", RayonArriere},
      {"verre", VerreLame},
      {"vert", LigneVerte},
      {"DS", Secondaire},
      {"d", DistancePlan}}},
    {T::MaksutovCassegrain,
     {{"D", Diametre},
      {"R", RayonPrimaire},
      {"t", EpaisseurLame},
      {"Lp", DistanceLame},
      {"r1", RayonAvant},
      {"r2", RayonArriere},
      {"verre", VerreLame},
      {"vert", LigneVerte},
      {"DS", Secondaire}}},
    {T::Lunette,
     {{"r1", RayonAvant},
      {"diamètre 1", DiametreLigne1},
      {"aucune ligne", AucuneLigne},
      {"r2", RayonLigne2},
      {"épaisseur 1", EpaisseurLigne1},
      {"indice 2", IndiceLigne2},
      {"vert", LigneVerte}}},
    {T::KlevtsovCassegrain,
     {{"D", Diametre},
      {"R", RayonPrimaire},
      {"Ls", DistanceDiaphragme},
      {"DS", Secondaire},
      {"R2", RayonSecondaire},
      {"trou", Trou},
      {"r1", RayonAvant},
      {"verre", VerreLame}}},
    {T::LurieHoughton,
     {{"D", Diametre},
      {"Dm", Miroir},
      {"R", RayonPrimaire},
      {"d", DistancePlan},
      {"DS", Secondaire},
      {"une ligne", UneSeuleLigne},
      {"r2", RayonLigne2},
      {"verre", VerreLame}}},
    {T::HoughtonCassegrain,
     {{"D", Diametre},
      {"R", RayonPrimaire},
      {"F", FocaleResultante},
      {"trou", Trou},
      {"B", Degagement},
      {"DS", Secondaire},
      {"une ligne", UneSeuleLigne},
      {"r2", RayonLigne2},
      {"verre", VerreLame}}},
};

INSTANTIATE_TEST_SUITE_P(SeizeFormes, FormeValide, ::testing::ValuesIn(FormesEtValeursRequises),
                         [](const ::testing::TestParamInfo<CasRequis>& info) {
                             // Tests are named after the form's integer value. The name must be
                             // unique, so each form appears once in the table.
                             return "Type" + std::to_string(static_cast<int>(info.param.forme));
                         });

} // namespace
