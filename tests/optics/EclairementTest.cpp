// Relative illumination: the disc overlaps against the textbook lens area, and designs whose
// illuminated share follows from their geometry or from the rays the tracer lets through.
#include "optics/Eclairement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"
#include "optics/TraceRayon.h"
#include "optics/Validite.h"
#include "support/Formes.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr float AirVert = 1.000278f;

// Area shared by two discs of radii r1 and r2 whose centres are d apart.
double Lentille(double r1, double r2, double d)
{
    if (d >= r1 + r2)
        return 0.0;
    if (d <= std::abs(r1 - r2))
        return Pi * std::pow(std::min(r1, r2), 2);
    const double k = std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
    return r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
           r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) - k / 2;
}

TEST(Recouvrement, AireHorsDuDisqueEtFractionCouverte)
{
    struct Cas
    {
        double a, b, d;
    };
    const Cas cas[] = {{1, 1, 1},     {0.8, 1, 0.5}, {0.5, 1, 0},   {0.5, 1, 2}, {2, 1, 2}, {1.2, 1, 0.9},
                       {0.3, 1, 1.1}, {2, 1, 0.5},   {1, 0.4, 0.8}, {3, 1, 3.5}, {1, 1, 0}, {0.7, 0.7, 1.4}};
    for (const Cas& c : cas)
    {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.d);
        const double lentille = Lentille(c.a, c.b, c.d);
        EXPECT_NEAR(AireRecouvrement(c.a, c.b, c.d), Pi * c.b * c.b - lentille, 1e-9);
        EXPECT_NEAR(AireRecouvrement(-c.a, c.b, -c.d), Pi * c.b * c.b - lentille, 1e-9);
        // One disc wholly inside the other counts as covered, whichever is the smaller.
        const double fraction = std::abs(c.a - c.b) >= c.d ? 1.0 : lentille / (Pi * c.b * c.b);
        EXPECT_NEAR(FractionNonObstruee(c.a, c.b, c.d), fraction, 1e-9);
    }
    EXPECT_NEAR(AireRecouvrement(1, 1, 1), 1.913223, 1e-6);
    EXPECT_NEAR(FractionNonObstruee(1.2, 1, 0.9), 0.590863, 1e-6);
    EXPECT_EQ(FractionNonObstruee(0.5, 1, 0.3), 1.0);
}

class EclairementTest : public ::testing::Test
{
protected:
    void SetUp() override { ReinitialiseEtat(); }
    void TearDown() override
    {
        std::string champ;
        EXPECT_FALSE(EtatContientNonFini(champ)) << champ;
    }

    // Paraboloid Newton F1 1000, D 200, with or without its 50 mm flat 150 mm before the focus, the
    // obstruction set as the refresh sets it, and the device of the given rows (glass behind each).
    static void Newton(bool flat, const std::vector<std::pair<double, double>>& dispositif = {},
                       double diametreDispositif = 0)
    {
        ConstruitFormeValide(TTypeInstrument::Newton);
        Instrument.DiametreSecondaire = flat ? 50.0f : 0.0f;
        Instrument.DistanceSecondaireFoyer = flat ? 150 : 0;
        Instrument.DistanceEntreMiroirs = 1000 - Instrument.DistanceSecondaireFoyer;
        Instrument.DiametreObstruction = Instrument.DiametreSecondaire;
        Instrument.RayonObstructionCarre = std::pow(Instrument.DiametreSecondaire / 2.0, 2);
        if (!dispositif.empty())
        {
            Dispositif.NombreDioptres = static_cast<int>(dispositif.size());
            for (int i = 1; i <= Dispositif.NombreDioptres; ++i)
            {
                Dispositif.RayonDioptre[i] = dispositif[i - 1].first;
                Dispositif.EpaisseurDioptre[i] = dispositif[i - 1].second;
                Dispositif.DiametreDioptre[i] = diametreDispositif;
                Dispositif.IndiceRouge[i + 1] = Dispositif.IndiceVert[i + 1] = Dispositif.IndiceBleu[i + 1] = AirVert;
            }
        }
        AppliqueIndices();
        VerifieValidite();
        ASSERT_TRUE(Validite.InstrumentValide);
        PrepareSysteme();
        ASSERT_FALSE(Systeme.CalculEchoue);
    }

    // The designs as the user types them; the set-up derives the rest. A two-mirror form of the given diameter, primary
    // and resulting focal lengths, back focus, hole and secondary diameters, and mirror thicknesses.
    struct TDeuxMiroirsTroue
    {
        double D, F1, F, B, trou;
        float secondaire;
        double epaisseurPrimaire, epaisseurSecondaire;
    };
    static void DeuxMiroirsTroue(TTypeInstrument forme, const TDeuxMiroirsTroue& v)
    {
        ConstruitFormeValide(forme);
        Instrument.DiametreEntree = v.D;
        Instrument.FocalePrimaire = v.F1;
        Instrument.FocaleResultante = v.F;
        Instrument.DegagementFoyer = v.B;
        Instrument.DiametreTrouCentral = v.trou;
        Instrument.DiametreSecondaire = v.secondaire;
        Instrument.EpaisseurPrimaire = v.epaisseurPrimaire;
        Instrument.EpaisseurSecondaire = v.epaisseurSecondaire;
    }

    // A Cassegrain D 250, F 4000 with a 50 mm hole.
    static void CassegrainTroue()
    {
        DeuxMiroirsTroue(TTypeInstrument::Cassegrain, {250, 1000, 4000, 200, 50, 70, 30, 12});
    }

    // A Gregory D 150, F 2250 whose 35 mm hole the beam leaves on one side of the pupil while the secondary's rim cuts
    // the other.
    static void GregoryTroue() { DeuxMiroirsTroue(TTypeInstrument::Gregory, {150, 450, 2250, 150, 35, 55, 20, 10}); }

    // A Maksutov-Cassegrain D 180, F 2700 with a separate secondary, whose rim and 40 mm hole cut the same side.
    static void MaksutovCassegrainSepareTroue()
    {
        ConstruitFormeValide(TTypeInstrument::MaksutovCassegrain);
        Instrument.SecondaireSurMenisque = false;
        Instrument.DiametreEntree = 180;
        Instrument.RayonCourburePrimaire = 1080;
        Instrument.RayonPrimaireCube = std::pow(1080.0, 3);
        Instrument.RayonPrimairePuissance5 = std::pow(1080.0, 5);
        Instrument.FocalePrimaire = 540;
        Instrument.FocaleResultante = 2700;
        Instrument.DegagementFoyer = 150;
        Instrument.DiametreTrouCentral = 40;
        Instrument.DiametreSecondaire = 42;
        Instrument.EpaisseurSecondaire = 10;
        Instrument.RayonMenisque1 = 225;
        Instrument.RayonMenisque2 = 234.1;
        Instrument.EpaisseurLame = 16;
        Instrument.DistanceLameMiroir = 440;
        Instrument.EpaisseurPrimaire = 25;
    }

    static void Champ(double angle)
    {
        Rayon.AngleChamp = angle;
        Rayon.SinusAngleChamp = std::sin(angle);
        Rayon.CosinusAngleChamp = std::cos(angle);
    }

    // The share of the rays of a square grid filling the pupil, 200 across, that the tracer lets reach the image, for
    // the field direction set.
    static double PartTracee()
    {
        constexpr int Cote = 200;
        const double rayon = Instrument.DiametreEntree / 2.0;
        // The two-mirror passes shade the entering light with the obstruction a set-up gives (the Newton's, the
        // Klevtsov's): the count gives them the secondary's own.
        const double obstruction = Instrument.DiametreObstruction;
        Instrument.DiametreObstruction = Instrument.DiametreSecondaire;
        int traces = 0;
        int passent = 0;
        for (int i = 0; i < Cote; ++i)
            for (int k = 0; k < Cote; ++k)
            {
                const double x = ((i + 0.5) * 2.0 / Cote - 1.0) * rayon;
                const double y = ((k + 0.5) * 2.0 / Cote - 1.0) * rayon;
                if (x * x + y * y > rayon * rayon)
                    continue;
                Rayon.XDepart = x;
                Rayon.YDepart = y;
                Rayon.EstRayonReference = false;
                EffaceDrapeauxRayon();
                TraceRayon();
                ++traces;
                passent += !Rayon.RayonBloque && !Rayon.RayonPerdu;
            }
        Instrument.DiametreObstruction = obstruction;
        return static_cast<double>(passent) / traces;
    }
};

// On axis the flat's shadow alone is lost, in one colour or three; and the caller's ray is given back.
TEST_F(EclairementTest, NewtonSurLAxePerdLOmbreDuPlan)
{
    for (int couleurs : {1, 3})
    {
        SCOPED_TRACE(couleurs);
        Newton(true);
        Systeme.NombreCouleurs = couleurs;
        Champ(0.0);
        Rayon.XDepart = 12.0;
        Rayon.EstRayonReference = false;
        CalculeEclairement();
        EXPECT_NEAR(Systeme.Eclairement, 1.0 - std::pow(50.0 / 200.0, 2), 1e-9);
        EXPECT_EQ(Rayon.XDepart, 12.0);
        EXPECT_EQ(Rayon.AngleChamp, 0.0);
        EXPECT_FALSE(Rayon.EstRayonReference);
    }
}

// An aperture 50 mm before the image, centred on the converging beam: the beam's radius there is
// 50 mm times the rim ray's slope, 100 / (F1 - sag); the aperture keeps q^2 of it.
TEST_F(EclairementTest, UneOuvertureCentreePlusPetiteQueLeFaisceauGardeQAuCarre)
{
    Newton(false, {{RayonPlan, 50}}, 5);
    Champ(0.0);
    CalculeEclairement();
    const double q = 2.5 / (50.0 * 100.0 / (1000.0 - 100.0 * 100.0 / 4000.0));
    EXPECT_NEAR(Systeme.Eclairement, q * q, 1e-6);
}

// Off axis the beam moves off the small aperture entirely: nothing passes, and the flat's shadow
// does not make the share negative.
TEST_F(EclairementTest, UnFaisceauHorsDeLOuvertureNeDonneRienSansNegatif)
{
    Newton(true, {{RayonPlan, 50}}, 5);
    Champ(0.02);
    CalculeEclairement();
    EXPECT_EQ(Systeme.Eclairement, 0.0);
}

// A rim ray that misses a device sphere is lost: the value says so, whatever the ceiling.
TEST_F(EclairementTest, UnRayonDeBordPerduDonneMoinsCent)
{
    Newton(true, {{2.0, 50}}, 4);
    Champ(0.0);
    CalculeEclairement();
    EXPECT_EQ(Systeme.Eclairement, -100.0);
}

// Past the angle where the field leaves the fully lit circle behind the plate holder, a Schmidt
// camera gives nothing; just inside it, the holder's shadow alone is lost.
TEST_F(EclairementTest, SchmidtAuDelaDuChampPleineLumiereRienNePasse)
{
    ConstruitFormeValide(TTypeInstrument::Schmidt);
    Instrument.DiametreChampPleineLumiere = 50.0f;
    Instrument.DiametreSecondaire = 50.0f;
    VerifieValidite();
    ASSERT_TRUE(Validite.InstrumentValide);
    const double limite = std::asin(25.0 / (2001.9 - 1000.0));
    for (double angle : {limite - 0.0005, limite + 0.0005})
    {
        SCOPED_TRACE(angle);
        Champ(angle);
        CalculeEclairement();
        EXPECT_NEAR(Systeme.Eclairement, angle < limite ? 1.0 - std::pow(50.0 / 200.0, 2) : 0.0, 1e-9);
    }
}

// A refractor's objective passes the whole on-axis beam; off axis the beam slides across the rims
// of the later surfaces and loses a little more as the angle grows.
TEST_F(EclairementTest, LunetteToutPasseSurLAxeEtDeMoinsEnMoinsEnChamp)
{
    ConstruitFormeValide(TTypeInstrument::Lunette);
    double sommet = 0.0;
    for (int i = 1; i <= Groupe.NombreDioptresGroupe; ++i)
    {
        Groupe.SommetGroupe[i] = sommet;
        Groupe.CentreGroupe[i] = sommet + Groupe.RayonGroupe[i];
        Groupe.CarreDemiDiametreGroupe[i] = 50.0 * 50.0;
        sommet += Groupe.EpaisseurGroupe[i];
    }
    Instrument.DiametreObjectif = 100;
    VerifieValidite();
    ASSERT_TRUE(Validite.InstrumentValide);
    PrepareSysteme();
    ASSERT_FALSE(Systeme.CalculEchoue);
    double precedent = 2.0;
    for (double angle : {0.0, 0.01, 0.03, 0.05})
    {
        SCOPED_TRACE(angle);
        Champ(angle);
        CalculeEclairement();
        if (angle == 0.0)
        {
            EXPECT_EQ(Systeme.Eclairement, 1.0);
        }
        EXPECT_LT(Systeme.Eclairement, precedent);
        EXPECT_GT(Systeme.Eclairement, 0.9);
        precedent = Systeme.Eclairement;
    }
}

// The star views count their rays: the forms with shadows the rim rays cannot follow report the
// counted share, the others keep their own estimate.
TEST_F(EclairementTest, LesVuesEtoilesDonnentLeRapportCompteAuxFormesOmbragees)
{
    const TRayonsComptes comptes{3, 60};
    for (TTypeInstrument forme : FormesInstrument)
    {
        SCOPED_TRACE(static_cast<int>(forme));
        ConstruitFormeValide(forme);
        Champ(0.001);
        CalculeEclairement(comptes);
        const bool compte = forme == TTypeInstrument::Newton || forme == TTypeInstrument::Schmidt ||
                            forme == TTypeInstrument::SchmidtCassegrain || forme == TTypeInstrument::SchmidtNewton ||
                            forme == TTypeInstrument::Maksutov || forme == TTypeInstrument::MaksutovNewton ||
                            forme == TTypeInstrument::MaksutovCassegrain || forme == TTypeInstrument::LurieHoughton ||
                            forme == TTypeInstrument::HoughtonCassegrain;
        if (compte)
        {
            EXPECT_DOUBLE_EQ(Systeme.Eclairement, 0.05);
        }
        else
        {
            EXPECT_NE(Systeme.Eclairement, 0.05);
        }
        EXPECT_TRUE(std::isfinite(Systeme.Eclairement));
    }
}

// A central hole that lets nothing through: the Gregory's without a hole (its pass stops at the primary's plane every
// ray off the axis), a hole the beam crosses wholly outside of, or one so small that it lies in the secondary's
// shadow. The estimate is then 0 and names the hole, as the tracer finds: none of a ring of rays across the pupil,
// outside the shadow, gets through. A hole that passes the beam, and a Cassegrain without one, which its pass lets
// the beam go by, keep their light.
TEST_F(EclairementTest, UnTrouQuiArreteToutLeFaisceauNeDonneRien)
{
    struct Cas
    {
        TTypeInstrument forme;
        double trou;
        double angle;
        bool ferme;
    };
    for (const Cas& cas :
         {Cas{TTypeInstrument::Gregory, 0, 0, true}, Cas{TTypeInstrument::Gregory, 0, 0.003, true},
          Cas{TTypeInstrument::Gregory, 40, 0, false}, Cas{TTypeInstrument::Gregory, 4, 0.003, true},
          Cas{TTypeInstrument::Gregory, 4, 0, true}, Cas{TTypeInstrument::Cassegrain, 0, 0.003, false},
          Cas{TTypeInstrument::Cassegrain, 2, 0, true}, Cas{TTypeInstrument::Cassegrain, 10, 0, false}})
    {
        SCOPED_TRACE(testing::Message() << static_cast<int>(cas.forme) << " trou " << cas.trou << " angle "
                                        << cas.angle);
        ConstruitFormeValide(cas.forme);
        Instrument.DiametreTrouCentral = cas.trou;
        RederiveForme();
        ASSERT_TRUE(Validite.InstrumentValide);
        Champ(cas.angle);
        int passent = 0;
        for (int k = 0; k < 24; ++k)
            for (const double r : {55.0, 75.0, 95.0})
            {
                Rayon.XDepart = r * std::cos(k * Pi / 12);
                Rayon.YDepart = r * std::sin(k * Pi / 12);
                Rayon.EstRayonReference = false;
                EffaceDrapeauxRayon();
                TraceRayon();
                passent += !Rayon.RayonBloque && !Rayon.RayonPerdu;
            }
        CalculeEclairement();
        EXPECT_EQ(passent == 0, cas.ferme);
        EXPECT_EQ(Systeme.Eclairement == 0.0, cas.ferme);
        EXPECT_EQ(Systeme.TrouArreteFaisceau, cas.ferme);
        if (!cas.ferme)
        {
            EXPECT_GT(Systeme.Eclairement, 0.5);
        }
    }
}

// Where the hole's edge cuts the beam, the estimate follows the share of a pupil full of rays that the tracer lets past
// the secondary and through the hole, within 3 points, from the whole beam to none of it, and takes no step that the
// rays do not take: on a Cassegrain D 250, F 4000 with a 50 mm hole, whose luminosity once fell from 92 % to 35 %
// between 22.5 and 23.75 mm off axis where the rays that pass go from 92 % to 88 %, and on a Houghton-Cassegrain.
TEST_F(EclairementTest, AuBordDuTrouLEstimationSuitLesRayonsQuiPassent)
{
    struct Cas
    {
        TTypeInstrument forme;
        double premiereHauteur; // mm on the image, then ten steps outwards
        double pas;
    };
    for (const Cas& cas :
         {Cas{TTypeInstrument::Cassegrain, 20.0, 2.0}, Cas{TTypeInstrument::HoughtonCassegrain, 30.0, 1.6}})
    {
        SCOPED_TRACE(static_cast<int>(cas.forme));
        if (cas.forme == TTypeInstrument::Cassegrain)
        {
            CassegrainTroue();
        }
        else
        {
            ConstruitFormeValide(cas.forme);
        }
        RederiveForme();
        ASSERT_TRUE(Validite.InstrumentValide);
        std::vector<double> tracees;
        std::vector<double> estimations;
        for (int j = 0; j < 10; ++j)
        {
            const double hauteur = cas.premiereHauteur + j * cas.pas;
            SCOPED_TRACE(hauteur);
            Champ(std::atan(hauteur / Instrument.FocaleEffective));
            tracees.push_back(PartTracee());
            CalculeEclairement();
            estimations.push_back(Systeme.Eclairement);
            EXPECT_NEAR(estimations[j], tracees[j], 0.03);
            if (j > 0)
            {
                EXPECT_LE(std::abs(estimations[j] - estimations[j - 1]), std::abs(tracees[j] - tracees[j - 1]) + 0.03);
            }
        }
        // The positions run from the whole beam through the hole to none of it.
        EXPECT_GT(tracees.front(), 0.8);
        EXPECT_EQ(tracees.back(), 0.0);
        EXPECT_EQ(estimations.back(), 0.0);
    }
}

} // namespace

// Over the field analysis's default field, 25 mm on the image, where the secondary's rim and the hole's edge both cut
// the beam, the estimate follows the share of a pupil full of rays that passes the secondary, its rim and the hole, and
// takes each ray they both cut once: within 3 points on a Gregory, whose rim and hole cut opposite sides of the pupil
// (their shares multiplied read 4 points over the rays at 25 mm), and on a Maksutov-Cassegrain with a separate
// secondary, whose rim and hole cut the same side (5 points under at 22.5 mm). A Cassegrain, whose rim cuts nothing
// there, keeps its estimate within 0.1 point of the rays.
TEST_F(EclairementTest, UnRayonQueLeBordDuSecondaireEtLeTrouCoupentTousDeuxEstPerduUneFois)
{
    struct Cas
    {
        const char* nom;
        void (*conception)();
        double ecart;
    };
    for (const Cas& cas :
         {Cas{"Gregory", GregoryTroue, 0.03}, Cas{"Maksutov-Cassegrain", MaksutovCassegrainSepareTroue, 0.03},
          Cas{"Cassegrain", CassegrainTroue, 0.001}})
    {
        SCOPED_TRACE(cas.nom);
        cas.conception();
        RederiveForme();
        ASSERT_TRUE(Validite.InstrumentValide);
        double surLAxe = 0.0;
        double auBord = 0.0;
        for (int j = 0; j <= 20; ++j)
        {
            const double hauteur = j * 25.0 / 20.0;
            SCOPED_TRACE(hauteur);
            Champ(std::atan(hauteur / Instrument.FocaleEffective));
            const double tracee = PartTracee();
            CalculeEclairement();
            EXPECT_NEAR(Systeme.Eclairement, tracee, cas.ecart);
            (j == 0 ? surLAxe : auBord) = tracee;
        }
        // The hole's edge cuts the beam within the field.
        EXPECT_LT(auBord, surLAxe - 0.1);
    }
}
