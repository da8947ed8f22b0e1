// Set-ups of the meniscus, corrector and refractor forms, and the set-up of every form on a valid design.
#include "optics/PrepareSysteme.h"
#include "optics/FormulesCatadioptriques.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "optics/DefautsTypes.h"
#include "optics/FormulesDeuxMiroirs.h"
#include "optics/FormulesSchmidt.h"
#include "optics/GardeCalcul.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "optics/Notifications.h"
#include "optics/PrepareForme.h"
#include "optics/Rayon.h"
#include "optics/Sentinelles.h"
#include "optics/TraceMaksutov.h"
#include "optics/TraceMaksutovCassegrain.h"
#include "optics/Validite.h"
#include "optics/Vecteur.h"
#include "support/Formes.h"

namespace {

int Bips = 0;

class FormulesCatadioptriques : public ::testing::Test
{
protected:
    void SetUp() override { ReinitialiseEtat(); }
};

TEST_F(FormulesCatadioptriques, ChaqueFormeValideSePrepareSansValeurNonFinie)
{
    for (TTypeInstrument forme : FormesInstrument)
    {
        SCOPED_TRACE(NomTypeInstrument(forme));
        ConstruitFormeValide(forme);
        // The Schwarzschild's secondary images the primary's focus 2.5 F away; with any other F1 its
        // sixth-order term has nothing to correct and its search rightly gives up.
        if (forme == TTypeInstrument::Schwarzschild)
            Instrument.FocalePrimaire = 2.5 * Instrument.FocaleResultante;
        ASSERT_TRUE(Validite.InstrumentValide);
        PrepareForme();
        EXPECT_TRUE(Validite.InstrumentValide);
        EXPECT_FALSE(Systeme.CalculEchoue);
        EXPECT_FALSE(Systeme.CalculInterrompu);
        std::string champ;
        EXPECT_FALSE(EtatContientNonFini(champ)) << champ;
    }
}

TEST_F(FormulesCatadioptriques, MaksutovCassegrainSurLeMenisqueAvantLeTrace)
{
    // F1 1000, plate 800 mm from the mirror, rear radius 600: p 200, d = 1 / (1/200 - 2/600) = 600,
    // m 3, F 3000. Without the meniscus glass nothing is traced, so these values stay.
    ConstruitFormeValide(TTypeInstrument::MaksutovCassegrain);
    Groupe.IndiceVertGroupe[1] = 0;
    PrepareMaksutovCassegrain();
    ASSERT_FALSE(Validite.InstrumentValide);
    EXPECT_DOUBLE_EQ(Instrument.DistanceFoyerPrimaireSecondaire, 200);
    EXPECT_DOUBLE_EQ(Instrument.DistanceSecondaireFoyer, 600);
    EXPECT_DOUBLE_EQ(Instrument.Grandissement, 3);
    EXPECT_DOUBLE_EQ(Instrument.FocaleResultante, 3000);
    EXPECT_DOUBLE_EQ(Instrument.RayonCourbureSecondaire, 600);
}

TEST_F(FormulesCatadioptriques, MaksutovCassegrainSurLeMenisqueApresLeTrace)
{
    ConstruitFormeValide(TTypeInstrument::MaksutovCassegrain);
    PrepareMaksutovCassegrain();
    ASSERT_TRUE(Validite.InstrumentValide);
    const TInstrument& I = Instrument;
    // The traced focus and focal length replace the mirror equation's.
    EXPECT_DOUBLE_EQ(I.DegagementFoyer, Systeme.PositionFoyer);
    EXPECT_DOUBLE_EQ(I.FocaleResultante, I.FocaleEffective);
    EXPECT_DOUBLE_EQ(I.Grandissement, I.FocaleResultante / I.FocalePrimaire);
    EXPECT_DOUBLE_EQ(I.DistanceSecondaireFoyer, I.FocalePrimaire - 200 + I.DegagementFoyer);
    EXPECT_FLOAT_EQ(I.DistanceDiaphragmeMiroir, I.DistanceLameMiroir + I.EpaisseurTotaleMenisque);
    // The marginal ray's beam: inside the entrance on the meniscus and the primary.
    EXPECT_GT(I.DiametreMiroir, 0);
    EXPECT_LT(I.DiametreMiroir, I.DiametreEntree);
    EXPECT_GT(I.DiametreUtileSecondaire, 0);
    EXPECT_NEAR(I.DiametreMenisque, I.DiametreEntree, 1);
}

// A Maksutov-Cassegrain with a separate secondary: focus 150 mm behind the primary, F 3000.
void EntreMaksutovCassegrainSepare()
{
    ConstruitFormeValide(TTypeInstrument::MaksutovCassegrain);
    Instrument.SecondaireSurMenisque = false;
    Instrument.FocaleResultante = 3000;
    Instrument.DegagementFoyer = 150;
    VerifieValidite();
}

TEST_F(FormulesCatadioptriques, LeSecondaireSepareAmeneLeFoyerAuDegagement)
{
    EntreMaksutovCassegrainSepare();
    ASSERT_TRUE(Validite.InstrumentValide);
    // A device present and valid: the set-up works without it and gives its flags back.
    Validite.DispositifPresent = true;
    Validite.DispositifValide = true;
    PrepareMaksutovCassegrain();
    ASSERT_FALSE(Systeme.CalculEchoue);
    EXPECT_NEAR(Systeme.PositionFoyer, 150, 0.01);
    EXPECT_NEAR(Instrument.FocaleEffective / 3000, 1, 1e-5);
    EXPECT_DOUBLE_EQ(Instrument.Grandissement, Instrument.FocaleEffective / Instrument.FocalePrimaire);
    EXPECT_TRUE(Validite.DispositifPresent);
    EXPECT_TRUE(Validite.DispositifValide);
    EXPECT_FALSE(Validite.SystemeAfocal);
}

TEST_F(FormulesCatadioptriques, UnSecondaireSepareImpossibleAbandonneAvecUnSeulBip)
{
    Bips = 0;
    EntreMaksutovCassegrainSepare();
    Notifications.Bip = [](int genre) { Bips += genre == BipDefaut ? 1 : 100; };
    // A focal length no secondary of this instrument can give.
    Instrument.FocaleResultante = 1e7;
    VerifieValidite();
    ASSERT_TRUE(Validite.InstrumentValide);
    Validite.DispositifValide = true;
    PrepareMaksutovCassegrain();
    EXPECT_FALSE(Validite.InstrumentValide);
    EXPECT_TRUE(Systeme.CalculEchoue);
    EXPECT_TRUE(Systeme.CalculInterrompu);
    EXPECT_EQ(Bips, 1);
    EXPECT_TRUE(Validite.DispositifValide);
    std::string champ;
    EXPECT_FALSE(EtatContientNonFini(champ)) << champ;
}

// The set-up's searches solve the system many times without its device: when they give up, the distance from the
// focus to the device is the one the design starts from, not the one the last of those solves left, which depends
// on where an earlier solve placed the device.
TEST_F(FormulesCatadioptriques, UnSecondaireSepareImpossibleLaisseLaDistanceDOuIlEstParti)
{
    EntreMaksutovCassegrainSepare();
    Notifications.Bip = [](int) {};
    // A meniscus far stronger than the design's: the secondary's search gives up after solves that succeeded.
    Instrument.RayonMenisque1 = 219.1;
    Groupe.RayonGroupe[1] = -219.1;
    VerifieValidite();
    ASSERT_TRUE(Validite.InstrumentValide);
    Dispositif.SommetDioptre[1] = 700;
    FixeDistanceFoyerDioptre(123.5);
    PrepareMaksutovCassegrain();
    ASSERT_TRUE(Systeme.CalculInterrompu);
    EXPECT_EQ(Systeme.DistanceFoyerDioptre, 123.5);
}

TEST_F(FormulesCatadioptriques, LeSecondaireSpheriqueDuMaksutovCassegrainRefleteSurSaSphere)
{
    // Both variants as the form's starting values leave them: the secondary's conic 0 makes it a sphere, and a ray
    // leaves it reflected about the sphere's own normal, worked out here exactly.
    for (const bool surMenisque : {true, false})
    {
        SCOPED_TRACE(surMenisque ? "sur le ménisque" : "séparé");
        // A fast design of 200 mm, whose secondary takes a wide beam: F1 500, the meniscus 350 mm before the
        // primary; on the meniscus its rear face of 500 mm gives m 2.5, apart a secondary for F 1500.
        ConstruitFormeValide(TTypeInstrument::MaksutovCassegrain);
        TInstrument& I = Instrument;
        I.SecondaireSurMenisque = surMenisque;
        I.DiametreEntree = 200;
        I.RayonCourburePrimaire = 1000;
        I.FocalePrimaire = 500;
        I.RayonMenisque1 = 520;
        I.RayonMenisque2 = 500;
        Groupe.RayonGroupe[1] = -520;
        Groupe.RayonGroupe[2] = -500;
        I.EpaisseurLame = 15;
        I.DistanceLameMiroir = 350;
        I.DiametreSecondaire = 80;
        I.DiametreTrouCentral = 60;
        I.FocaleResultante = 1500;
        I.DegagementFoyer = 150;
        VerifieValidite();
        PrepareMaksutovCassegrain();
        ASSERT_TRUE(Validite.InstrumentValide);
        const double centre = Dispositif.CentreDioptre[0];
        const double R2 = Instrument.RayonCourbureSecondaire;
        const double plan = Systeme.PositionFoyer + Systeme.DecalageFoyer;
        for (const double fraction : {0.2, 0.35, 0.45})
        {
            SCOPED_TRACE(fraction);
            Rayon.EstRayonReference = true;
            LanceRayonAxial(fraction * Instrument.DiametreEntree);
            TraceMaksutov();
            ASSERT_FALSE(Rayon.RayonPerdu);
            // Towards the secondary, in the primary's frame: the convex sphere is met on its near side.
            const TVecteur p{Rayon.XRayon, Rayon.YRayon, Rayon.ZRayon};
            const TVecteur d{Rayon.LRayon, Rayon.MRayon, Rayon.NRayon};
            const TVecteur depuisCentre = p - TVecteur{0, 0, centre};
            const double b = Scalaire(depuisCentre, d);
            const double t = -b - std::sqrt(b * b - (Scalaire(depuisCentre, depuisCentre) - R2 * R2));
            const TVecteur q = p + t * d;
            const TVecteur normale = (1 / R2) * (q - TVecteur{0, 0, centre});
            const TVecteur reflechi = d - (2 * Scalaire(d, normale)) * normale;
            // Beyond the secondary z is counted the other way.
            const double k = (plan + q.z) / -reflechi.z;
            const double xAttendu = q.x + k * reflechi.x;
            const double yAttendu = q.y + k * reflechi.y;

            LanceRayonAxial(fraction * Instrument.DiametreEntree);
            TraceMaksutovCassegrain();
            ASSERT_FALSE(Rayon.RayonPerdu);
            const double kTrace = (plan - Rayon.ZRayon) / Rayon.NRayon;
            EXPECT_NEAR(Rayon.XRayon + kTrace * Rayon.LRayon, xAttendu, 1e-5);
            EXPECT_NEAR(Rayon.YRayon + kTrace * Rayon.MRayon, yAttendu, 1e-5);
        }
    }
}

// Every real field of the instrument equals the one of `avant`, to the last bit.
void ExpecteMemeInstrument(const TInstrument& avant)
{
    int n = 0;
    for (const auto champ : ChampsReelsInstrument())
    {
        EXPECT_EQ(Instrument.*champ, avant.*champ) << "réel n° " << n;
        ++n;
    }
    n = 0;
    for (const auto champ : ChampsSimplesInstrument())
    {
        EXPECT_EQ(Instrument.*champ, avant.*champ) << "simple n° " << n;
        ++n;
    }
}

TEST_F(FormulesCatadioptriques, UnSecondaireSepareDontLaConiqueEstACalculerResteLeMemeAChaqueCalcul)
{
    // No formula of this form computes the secondary's conic: left marked, the mirror is the sphere of a conic 0.
    // Its mark once went into the tracer's normal, which drove the search to a radius of 10.7 mm and gave up; a
    // refresh that found the previous one stopped showed the starting radius instead, so views alternated.
    EntreMaksutovCassegrainSepare();
    Instrument.CoefficientDeformationSecondaire = 0;
    PrepareMaksutovCassegrain();
    ASSERT_FALSE(Systeme.CalculEchoue);
    const double rayonSphere = Instrument.RayonCourbureSecondaire;

    EntreMaksutovCassegrainSepare();
    Instrument.CoefficientDeformationSecondaire = CoefficientACalculer;
    PrepareMaksutovCassegrain();
    ASSERT_FALSE(Systeme.CalculEchoue);
    ASSERT_TRUE(Validite.InstrumentValide);
    EXPECT_DOUBLE_EQ(Instrument.RayonCourbureSecondaire, rayonSphere);
    EXPECT_TRUE(EstCoefficientACalculer(Instrument.CoefficientDeformationSecondaire));
    const TInstrument premier = Instrument;
    VerifieValidite();
    PrepareMaksutovCassegrain();
    EXPECT_FALSE(Systeme.CalculEchoue);
    ExpecteMemeInstrument(premier);
}

TEST_F(FormulesCatadioptriques, ChaqueFormeRederiveeDonneLaMemeConception)
{
    // A refresh derives the design from what the user entered; a second one finds nothing else to change.
    for (TTypeInstrument forme : FormesInstrument)
    {
        SCOPED_TRACE(NomTypeInstrument(forme));
        ConstruitFormeDerivee(forme);
        const TInstrument premier = Instrument;
        const bool valide = Validite.InstrumentValide;
        RederiveForme();
        EXPECT_EQ(Validite.InstrumentValide, valide);
        ExpecteMemeInstrument(premier);
    }
}

TEST_F(FormulesCatadioptriques, UnHoughtonCassegrainImpossibleSArreteDansSonBudget)
{
    // D 200 and F 2400 on primaries no Cassegrain secondary can serve: 9653 (F below F1) kept the nested searches
    // going for half a minute; from 333 to 365 the secondary's radius was left no number. Each ends within the one
    // budget of its set-up, marked failed, with one beep at most and every value finite.
    for (const double R : {9653.0, 333.0, 350.0, 365.0})
    {
        SCOPED_TRACE(R);
        ConstruitFormeValide(TTypeInstrument::HoughtonCassegrain);
        Instrument.FocaleResultante = 2400;
        Instrument.DegagementFoyer = 150;
        Instrument.RayonCourburePrimaire = R;
        Instrument.FocalePrimaire = R / 2;
        VerifieValidite();
        ASSERT_TRUE(Validite.InstrumentValide);
        Bips = 0;
        Notifications.Bip = [](int) { ++Bips; };
        const auto debut = std::chrono::steady_clock::now();

        PrepareHoughtonCassegrain();

        EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
        EXPECT_LE(TracesDepensees(), BudgetTracesCalcul);
        EXPECT_TRUE(Systeme.CalculEchoue);
        EXPECT_FALSE(Validite.InstrumentValide);
        EXPECT_LE(Bips, 1);
        EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::HoughtonCassegrain);
        std::string champ;
        EXPECT_FALSE(EtatContientNonFini(champ)) << champ;
    }
}

TEST_F(FormulesCatadioptriques, UnCalculQuiLaisseUnNonNombreRemetLaConception)
{
    // A Schmidt-Cassegrain of D 20303 on a mirror of R 812 for F 2032, its plate profiled on both faces: the traced
    // mirror diameter was left no number. The set-up puts the design back as it found it, marked failed. Its plate's
    // neutral zone is kept near the axis: at the usual k it lies outside so small a mirror, which has then no focal
    // length and no design to compute.
    ConstruitFormeValide(TTypeInstrument::SchmidtCassegrain);
    Instrument.DiametreEntree = 20303;
    Instrument.RayonCourburePrimaire = 812;
    Instrument.FocaleResultante = 2032;
    Instrument.ProfilLame = ProfilPartage;
    Instrument.CoefficientK = 0.005;
    VerifieValidite();
    const TInstrument avant = Instrument;
    Bips = 0;
    Notifications.Bip = [](int) { ++Bips; };

    CalculeSchmidtCassegrain();

    std::string champ;
    EXPECT_FALSE(EtatContientNonFini(champ)) << champ;
    EXPECT_TRUE(Systeme.CalculEchoue);
    EXPECT_FALSE(Validite.InstrumentValide);
    EXPECT_EQ(Instrument.DiametreMiroir, avant.DiametreMiroir);
    EXPECT_EQ(Instrument.RayonCourbureSecondaire, avant.RayonCourbureSecondaire);
    EXPECT_EQ(Bips, 1);
}

TEST_F(FormulesCatadioptriques, UnCalculDejaInterrompuRendLesDrapeauxDuDispositif)
{
    EntreMaksutovCassegrainSepare();
    Validite.DispositifPresent = true;
    Validite.DispositifValide = true;
    Validite.SystemeAfocal = true;
    Systeme.CalculInterrompu = true;
    PrepareMaksutovCassegrain();
    EXPECT_TRUE(Validite.DispositifPresent);
    EXPECT_TRUE(Validite.DispositifValide);
    EXPECT_TRUE(Validite.SystemeAfocal);
}

TEST_F(FormulesCatadioptriques, MaksutovFocaleTraceeEtChampPleineLumiere)
{
    ConstruitFormeValide(TTypeInstrument::Maksutov);
    Validite.DispositifPresent = true;
    PrepareMaksutov();
    const TInstrument& I = Instrument;
    // F1 is the traced focus of meniscus and mirror, and the field follows from the beam it sends.
    EXPECT_DOUBLE_EQ(I.FocalePrimaire, Systeme.PositionFoyer);
    EXPECT_NE(I.FocalePrimaire, I.RayonCourburePrimaire / 2);
    EXPECT_FLOAT_EQ(I.DiametreChampPleineLumiere, static_cast<float>((I.DiametreMiroir - I.DiametreUtilePrimaire) *
                                                                     I.FocalePrimaire / I.DistanceDiaphragmeMiroir));
    EXPECT_FALSE(Validite.DispositifPresent) << "tracé sans le dispositif";
}

TEST_F(FormulesCatadioptriques, KlevtsovGroupeEtMiroirDerriereLePrimaire)
{
    ConstruitFormeValide(TTypeInstrument::KlevtsovCassegrain);
    PrepareKlevtsov();
    const double Ls = Instrument.DistanceDiaphragmeMiroir;
    double z = Ls;
    for (int i = 1; i <= Groupe.NombreDioptresGroupe; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(Groupe.SommetGroupe[i], z);
        EXPECT_DOUBLE_EQ(Groupe.CentreGroupe[i], z + Groupe.RayonGroupe[i]);
        z += Groupe.EpaisseurGroupe[i];
    }
    EXPECT_DOUBLE_EQ(Groupe.SommetGroupe[0], z);
    EXPECT_DOUBLE_EQ(Groupe.CentreGroupe[0], z + Instrument.RayonCourbureSecondaire);
    EXPECT_DOUBLE_EQ(Instrument.FocalePrimaire, Instrument.RayonCourburePrimaire / 2);
    EXPECT_DOUBLE_EQ(Instrument.DistanceSecondaireFoyer, Instrument.FocalePrimaire - Ls);
    EXPECT_DOUBLE_EQ(Instrument.DegagementFoyer, Systeme.PositionFoyer);
    EXPECT_DOUBLE_EQ(Instrument.Grandissement, Instrument.FocaleResultante / Instrument.FocalePrimaire);
}

TEST_F(FormulesCatadioptriques, LurieHoughtonCorrecteurPlaceDevantLePrimaire)
{
    ConstruitFormeValide(TTypeInstrument::LurieHoughton);
    Groupe.DiametreGroupe[1] = 190;
    PrepareLurieHoughton();
    ASSERT_TRUE(Validite.InstrumentValide);
    // The first surface takes the entrance diameter whatever was typed.
    EXPECT_EQ(Groupe.DiametreGroupe[1], Instrument.DiametreEntree);
    const int n = Groupe.NombreDioptresGroupe;
    double z = 0;
    for (int i = 1; i <= n; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(Groupe.SommetGroupe[i], z);
        EXPECT_DOUBLE_EQ(Groupe.CarreDemiDiametreGroupe[i], std::pow((Groupe.DiametreGroupe[i] + 0.1) / 2, 2));
        z += Groupe.EpaisseurGroupe[i];
    }
    EXPECT_FLOAT_EQ(Instrument.DistanceLameMiroir, static_cast<float>(z));
    EXPECT_EQ(Instrument.DistanceApresGroupe, Groupe.EpaisseurGroupe[n]);
    EXPECT_GT(Instrument.DiametreUtileHoughton, 0);
    EXPECT_LT(Instrument.DiametreUtileHoughton, Instrument.DiametreMiroir);
}

TEST_F(FormulesCatadioptriques, HoughtonCassegrainFoyerAuDegagement)
{
    ConstruitFormeValide(TTypeInstrument::HoughtonCassegrain);
    PrepareHoughtonCassegrain();
    ASSERT_TRUE(Validite.InstrumentValide);
    ASSERT_FALSE(Systeme.CalculEchoue);
    EXPECT_LE(std::abs(Systeme.DecalageFoyer), 0.01);
    EXPECT_NEAR(Instrument.FocaleObjectif, Instrument.FocaleResultante, 0.01);
    EXPECT_DOUBLE_EQ(Instrument.Grandissement, 2 * Instrument.FocaleResultante / Instrument.RayonCourburePrimaire);
    EXPECT_DOUBLE_EQ(Instrument.DiametreMiroir, Instrument.DiametreUtilePrimaire);
    // Solved as a Lurie-Houghton for a while, it is a Houghton-Cassegrain again.
    EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::HoughtonCassegrain);
}

// The user's focus offset moves where the system is shown, not the secondary the set-up places: a design file does not
// keep it, and a design opened again without it is the same instrument.
TEST_F(FormulesCatadioptriques, LeSecondaireDuHoughtonCassegrainNeSuitPasLaMiseAuPoint)
{
    ConstruitFormeValide(TTypeInstrument::HoughtonCassegrain);
    PrepareHoughtonCassegrain();
    const TInstrument sans = Instrument;
    ConstruitFormeValide(TTypeInstrument::HoughtonCassegrain);
    Reglages.DecalageMiseAuPoint = -2.1f;
    PrepareHoughtonCassegrain();
    EXPECT_EQ(Reglages.DecalageMiseAuPoint, -2.1f);
    EXPECT_EQ(Instrument.RayonCourbureSecondaire, sans.RayonCourbureSecondaire);
    EXPECT_EQ(Instrument.DistanceSecondaireFoyer, sans.DistanceSecondaireFoyer);
    EXPECT_EQ(Instrument.FocaleObjectif, sans.FocaleObjectif);
    Reglages.DecalageMiseAuPoint = 0;
}

int DemandesDistance = 0;

TEST_F(FormulesCatadioptriques, LeFoyerDuCorrecteurEtDuPrimaireNeCherchePasLeDispositif)
{
    // An eyepiece sending parallel light out, its search starting at these distances from the system's focus, where
    // a saved design's search starts and from where it converges. From the corrector and primary's focus, some 600 mm
    // farther back, the same distances lost the ray and asked the user for a start: the set-up finds that focus on
    // the instrument alone.
    for (const double depart : {-100.0, 100.0, 400.0})
    {
        SCOPED_TRACE(depart);
        ConstruitFormeValide(TTypeInstrument::HoughtonCassegrain);
        TDioptre& d = Dispositif;
        d.NombreDioptres = 2;
        const double rayons[] = {RayonPlan, -13};
        const double epaisseurs[] = {4, EpaisseurInfinie};
        for (std::size_t i = 1; i <= 2; ++i)
        {
            d.RayonDioptre[i] = rayons[i - 1];
            d.EpaisseurDioptre[i] = epaisseurs[i - 1];
            d.DiametreDioptre[i] = 20;
            d.IndiceRouge[i + 1] = d.IndiceVert[i + 1] = d.IndiceBleu[i + 1] = i == 1 ? 1.51872f : 1.000278f;
        }
        FixeDistanceFoyerDioptre(depart);
        VerifieValidite();
        ASSERT_TRUE(Validite.DispositifValide);
        DemandesDistance = 0;
        Notifications.Bip = [](int) {};
        Notifications.ReponseDonnee = [](TDemandeRecherche) -> std::optional<TReponseDonnee> { return std::nullopt; };
        Notifications.DemandeDistanceFoyerDioptre = [] {
            ++DemandesDistance;
            return false;
        };

        PrepareHoughtonCassegrain();

        EXPECT_EQ(DemandesDistance, 0);
        EXPECT_FALSE(Systeme.CalculInterrompu);
    }
}

TEST_F(FormulesCatadioptriques, LunetteDiametreDeLObjectif)
{
    ConstruitFormeValide(TTypeInstrument::Lunette);
    Instrument.DiametreEntree = 80;
    PrepareLunette();
    ASSERT_TRUE(Validite.InstrumentValide);
    // The entrance becomes the usable aperture found from the first surface's diameter.
    EXPECT_GT(Instrument.DiametreObjectif, 0);
    EXPECT_LE(Instrument.DiametreObjectif, Groupe.DiametreGroupe[1]);
    EXPECT_EQ(Instrument.DiametreEntree, Instrument.DiametreObjectif);
    EXPECT_DOUBLE_EQ(Instrument.CarreRayonPupille, std::pow(Instrument.DiametreObjectif, 2) / 4);
    EXPECT_DOUBLE_EQ(Groupe.SommetGroupe[2], Groupe.EpaisseurGroupe[1]);
    EXPECT_DOUBLE_EQ(Groupe.CarreDemiDiametreGroupe[1], std::pow(Groupe.DiametreGroupe[1] / 2, 2));
}

} // namespace
