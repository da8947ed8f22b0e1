// The value rules of the instrument, the plate and the meniscus, driven through the commit: a table of (form, field,
// typed text) giving the stored value, the message shown or none, and whether one record was appended; then the
// rules whose effect reaches several values.
#include "PortsEnregistres.h"

#include "editing/Nombres.h"
#include "editing/Valide.h"
#include "optics/PrepareForme.h"
#include "optics/Validite.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using enum TTypeInstrument;

struct TCasRegle
{
    const char* Nom;
    TTypeInstrument Forme;
    void (*Prepare)();
    TCodeSaisie Code;
    double (*Champ)();
    std::string Texte;
    double Attendu;
    std::string Legende; // empty: no message
    std::string Message;
    bool Enregistre;
    double (*Avant)() = nullptr; // the edited value when the field checked is derived from it
};

void PrintTo(const TCasRegle& cas, std::ostream* flux)
{
    *flux << cas.Nom;
}

double D()
{
    return Instrument.DiametreEntree;
}
double F()
{
    return Instrument.FocaleResultante;
}
double B()
{
    return Instrument.CoefficientDeformationPrimaire;
}
double Degagement()
{
    return Instrument.DegagementFoyer;
}
double Trou()
{
    return Instrument.DiametreTrouCentral;
}
double DistancePlanFoyer()
{
    return Instrument.DistanceSecondaireFoyer;
}
double EpaisseurPrimaire()
{
    return Instrument.EpaisseurPrimaire;
}
double DistanceLame()
{
    return Instrument.DistanceLameMiroir;
}
double K()
{
    return Instrument.CoefficientK;
}
double RayonMenisque()
{
    return Instrument.RayonMenisque1;
}
double CoteLame()
{
    return Instrument.CoteLame;
}
double DiaphragmeMiroir()
{
    return Instrument.DistanceDiaphragmeMiroir;
}
double DiametreMiroir()
{
    return Instrument.DiametreMiroir;
}
double MiroirPlan()
{
    return Instrument.DiametreSecondaire;
}
double RayonPrimaire()
{
    return Instrument.RayonCourburePrimaire;
}
double C2()
{
    return Instrument.CoefficientDeformationSecondaire2;
}
double KLame()
{
    return Instrument.CoefficientDeformationLame;
}
double DMenisque()
{
    return Instrument.DiametreMenisque;
}
double EpaisseurLame()
{
    return Instrument.EpaisseurLame;
}

const std::string Diametre = "Quivane - Saisie du diamètre";
const std::string DiametreMiroirLegende = "Quivane - Saisie du diamètre du miroir";
const std::string DiametrePrincipal = "Quivane - Saisie du diamètre du miroir principal";
const std::string FocaleResultante = "Quivane - Saisie de la distance focale résultante";
const std::string Coefficient = "Quivane - Saisie du Coefficient de déformation";
const std::string PositionMenisque = "Quivane - Position du ménisque correcteur";

void Profil(TOctet profil)
{
    Instrument.ProfilLame = profil;
}

const TCasRegle CasRegles[] = {
    {"DiametreSousUnMillimetre", Newton, nullptr, SaisieDiametreEntreeNewton, D, "0,5", 200, DiametreMiroirLegende,
     "Le diamètre doit être supérieur à 1mm", false},
    {"DiametreALaLimite", Newton, nullptr, SaisieDiametreEntreeNewton, D, "50000", 200, Diametre,
     "Le diamètre doit être inférieur à 50.000mm (50m)", false},
    {"DiametreUnPasSousLaLimite", Newton, nullptr, SaisieDiametreEntreeNewton, D, "49999,9", 49999.9, "", "", true},
    {"DiametreArrondiAuDixiemeVirgule", Newton, nullptr, SaisieDiametreEntreeNewton, D, "254,55", 254.6, "", "", true},
    {"DiametreArrondiAuDixiemePoint", Newton, nullptr, SaisieDiametreEntreeNewton, D, "254.55", 254.6, "", "", true},
    {"DiametreVideVautZero", Newton, nullptr, SaisieDiametreEntreeNewton, D, "", 0, "", "", true},
    {"DiametreEnLettresRefuse", Newton, nullptr, SaisieDiametreEntreeNewton, D, "abc", 200, "Quivane - Valeur refusée",
     "\"abc\" n'est pas un nombre.", false},
    {"DiametreNegatifIgnore", Newton, nullptr, SaisieDiametreEntreeNewton, D, "-300", 200, "", "", false},
    {"DiametrePlusAccepte", Newton, nullptr, SaisieDiametreEntreeNewton, D, "+300", 300, "", "", true},
    {"DemiPairVersLeBas", Newton, nullptr, SaisieEpaisseurPrimaireNewton, EpaisseurPrimaire, "12,25", 12.2, "", "",
     true},
    {"DemiPairVersLeHaut", Newton, nullptr, SaisieEpaisseurPrimaireNewton, EpaisseurPrimaire, "12.75", 12.8, "", "",
     true},
    {"DiametreSousLeMiroirPlan", Newton, [] { Instrument.DiametreSecondaire = 60; }, SaisieDiametreEntreeNewton, D,
     "50", 50, DiametrePrincipal,
     "\"Attention!\" Le petit côté du miroir plan est supérieur au diamètre du miroir principal. La luminosité "
     "sera nulle.",
     true},
    {"DiametreSousLeSecondaire", Cassegrain, nullptr, SaisieDiametreEntreeCassegrain, D, "50", 50, DiametrePrincipal,
     "\"Attention!\" Le petit côté du miroir secondaire est supérieur au diamètre du miroir principal. La "
     "luminosité sera nulle.",
     true},
    {"FocaleResultanteTropCourte", Cassegrain, [] { Instrument.FocalePrimaire = 800; },
     SaisieFocaleResultanteCassegrain, F, "1000", 4000, FocaleResultante,
     "La distance focale résultante doit être supérieure à 1,25 fois la focale primaire", false},
    {"FocaleResultanteJusteAuDela", Cassegrain, [] { Instrument.FocalePrimaire = 800; },
     SaisieFocaleResultanteCassegrain, F, "1000,1", 1000.1, "", "", true},
    {"FocaleResultanteTropLongue", Cassegrain, nullptr, SaisieFocaleResultanteCassegrain, F, "100000", 4000,
     FocaleResultante, "La distance focale résultante doit être inférieure à 100.000 mm (100m)", false},
    {"ConiqueSousMoinsMille", Newton, nullptr, SaisieDeformationPrimaireNewton, B, "-999,5", -1, Coefficient,
     "Le Coefficient de déformation doit être supérieur à -1000.", false},
    {"ConiqueMoinsNeufCentQuatreVingtDixNeuf", Newton, nullptr, SaisieDeformationPrimaireNewton, B, "-999", -999, "",
     "", true},
    {"ConiqueNonArrondie", Newton, nullptr, SaisieDeformationPrimaireNewton, B, "-1,23456", -1.23456, "", "", true},
    {"DegagementUnPasSousLaLimite", Cassegrain, nullptr, SaisieDegagementFoyerCassegrain, Degagement, "4999,9", 4999.9,
     "", "", true},
    {"DegagementALaLimite", Cassegrain, nullptr, SaisieDegagementFoyerCassegrain, Degagement, "5000", 200,
     "Quivane - Saisie du dégagement du foyer", "Le dégagement du foyer doit être inférieur à 5000mm ", false},
    {"TrouDeLaMoitieDuMiroir", Cassegrain, nullptr, SaisieDiametreTrouCentralCassegrain, Trou, "100", 0,
     "Quivane - Saisie du diamètre du trou du primaire",
     "Le diamètre du trou du miroir primaire doit être inférieur à la moitié du diamètre du miroir primaire.", false},
    {"TrouSurMiroirMinuscule", Cassegrain, [] { Instrument.DiametreEntree = 0.5; }, SaisieDiametreTrouCentralCassegrain,
     Trou, "100", 100, "", "", true},
    {"PlanFoyerAvantLaFocale", Newton, [] { Instrument.FocalePrimaire = 0; }, SaisieDistanceSecondaireFoyerNewton,
     DistancePlanFoyer, "100", 150, "", "", false},
    {"PlanFoyerAuDelaDeLaFocale", Newton, nullptr, SaisieDistanceSecondaireFoyerNewton, DistancePlanFoyer, "1000", 150,
     "Quivane - Saisie de la distance miroir plan-foyer",
     "La distance entre le miroir plan et le foyer doit être inférieure à la distance focale.", false},
    {"LameSansProfil", Schmidt, [] { Profil(ProfilAucun); }, SaisieRayonCourburePrimaireSchmidt, DistanceLame, "2000",
     2000, "", "", true, RayonPrimaire},
    {"LameProfilAvant", Schmidt, [] { Profil(ProfilAvant); }, SaisieRayonCourburePrimaireSchmidt, DistanceLame, "2000",
     1998, "", "", true, RayonPrimaire},
    {"LameProfilArriere", Schmidt, [] { Profil(ProfilArriere); }, SaisieRayonCourburePrimaireSchmidt, DistanceLame,
     "2000", 1995, "", "", true, RayonPrimaire},
    {"LameProfilPartage", Schmidt, [] { Profil(ProfilPartage); }, SaisieRayonCourburePrimaireSchmidt, DistanceLame,
     "2000", 2000, "", "", true, RayonPrimaire},
    {"LameEpaisseVingtProfilArriere", Schmidt,
     [] {
         Profil(ProfilArriere);
         Instrument.EpaisseurLame = 20;
     },
     SaisieRayonCourburePrimaireSchmidt, DistanceLame, "1600", 1590, "", "", true, RayonPrimaire},
    {"KDemiPairVersLeBas", Schmidt, nullptr, SaisieCoefficientK, K, "1,25", 1.2, "", "", true},
    {"KDemiPairVersLeHaut", Schmidt, nullptr, SaisieCoefficientK, K, "1,75", 1.8, "", "", true},
    {"KDeux", Schmidt, nullptr, SaisieCoefficientK, K, "2", 2, "", "", true},
    {"KAuDelaDeDeux", Schmidt, nullptr, SaisieCoefficientK, K, "2,1", 1.5, "Quivane - Profil de la lame de Schmidt",
     "La valeur de K doit être comprise entre 0 et 2", false},
    {"RayonMenisqueSigneOte", Maksutov, nullptr, SaisieRayonMenisque1, RayonMenisque, "-300", 300, "", "", true},
    {"EpaisseurLameProcheDeLaCote", Schmidt, [] { Instrument.CoteLame = 100; }, SaisieEpaisseurLame, CoteLame, "95",
     190, "", "", true, EpaisseurLame},
    {"EpaisseurLameLoinDeLaCote", Schmidt, [] { Instrument.CoteLame = 100; }, SaisieEpaisseurLame, CoteLame, "80", 100,
     "", "", true, EpaisseurLame},
    {"GroupeKlevtsovATroisQuartsDeR", KlevtsovCassegrain, nullptr, SaisieDistanceDiaphragmeMiroirKlevtsov,
     DiaphragmeMiroir, "1200", 500, "Quivane - Position du groupe réfracto-réflecteur de Klevtsov",
     "La distance entre le premier dioptre et le miroir principal ne peut excéder 3/4 R.", false},
    {"GroupeKlevtsovContreLeMiroir", KlevtsovCassegrain, nullptr, SaisieDistanceDiaphragmeMiroirKlevtsov,
     DiaphragmeMiroir, "0", 0, "", "", true},
    {"MenisqueAvantLeFoyer", Maksutov, [] { Instrument.FocalePrimaire = 1000; }, SaisieDistanceLameMiroir, DistanceLame,
     "900", 600, PositionMenisque, "Le ménisque doit être au-delà du foyer", false},
    {"MenisqueAuDelaDuDiaphragme", Maksutov,
     [] {
         Instrument.FocalePrimaire = 1000;
         Instrument.DistanceDiaphragmeMiroir = 1500;
         Instrument.EpaisseurTotaleMenisque = 100;
     },
     SaisieDistanceLameMiroir, DistanceLame, "1450", 600, PositionMenisque,
     "Le ménisque doit se situer entre le diaphragme et le foyer", false},
    {"MenisqueEntreFoyerEtDiaphragme", Maksutov,
     [] {
         Instrument.FocalePrimaire = 1000;
         Instrument.DistanceDiaphragmeMiroir = 1500;
         Instrument.EpaisseurTotaleMenisque = 100;
     },
     SaisieDistanceLameMiroir, DistanceLame, "1300", 1300, "", "", true},
    {"MiroirEgalAuDiametreDeLaLame", Schmidt, nullptr, SaisieDiametreMiroir, DiametreMiroir, "200", 300,
     DiametreMiroirLegende,
     "\"Attention!\" Le diamètre du miroir ne doit pas être égal ou inférieur au diamètre de la lame !", false},
    {"SecondCoefficientTropBas", RitcheyChretien, [] { Instrument.CoefficientDeformationSecondaire2 = 0.5; },
     SaisieDeformationSecondaire2, C2, "-1000000", 0.5, Coefficient,
     "Ce Coefficient de déformation doit être supérieur à -1000000.", false},
    {"SecondCoefficientTropHaut", RitcheyChretien, [] { Instrument.CoefficientDeformationSecondaire2 = 0.5; },
     SaisieDeformationSecondaire2, C2, "1000000", 0.5, Coefficient,
     "Ce Coefficient de déformation doit être inférieur à 1.000.000.", false},
    {"RayonALaLimite", Schmidt, nullptr, SaisieRayonCourburePrimaireSchmidt, RayonPrimaire, "200000", 2001.9,
     "Quivane - Saisie du rayon de courbure", "Le rayon de courbure doit être inférieur à 200.000 mm (200m)", false},
    {"CoefficientLameDix", SchmidtCassegrain, [] { Instrument.CoefficientDeformationLame = 1.5; },
     SaisieDeformationLame, KLame, "10", 1.5, "Quivane - Saisie du coefficient de déformation de la lame",
     "Le coefficient de déformation de la lame de Schmidt doit être inférieur à 10", false},
    {"DiaphragmeDansLeMenisque", Maksutov, nullptr, SaisieDistanceDiaphragmeMiroirMaksutov, DiaphragmeMiroir, "300",
     600, "Quivane - Position du diaphragme", "Le diaphragme doit être au-delà du ménisque", false},
    {"MenisquePlusEtroitQueLEntree", Maksutov, nullptr, SaisieDiametreMenisque, DMenisque, "90", 100,
     "Quivane - Saisie du diamètre du ménisque de Maksutov",
     "Le diamètre du ménisque doit être supérieur ou égal au diamètre du diaphragme d'entrée", false},
    {"LameAvantLeFoyer", Schmidt, nullptr, SaisieDistanceLameMiroir, DistanceLame, "1000", 1999.9f,
     "Quivane - Position de la lame de Schmidt", "La lame doit être au-delà du foyer", false},
    {"LameSansFocale", Schmidt, [] { Instrument.FocalePrimaire = 0; }, SaisieDistanceLameMiroir, DistanceLame, "2100",
     1999.9f, "Quivane - Position de la lame de Schmidt", "Indiquez auparavant la valeur de la distance focale", false},
    {"SecondaireAussiLargeQueLeMiroir", Cassegrain, nullptr, SaisieDiametreSecondaireCassegrain, MiroirPlan, "200", 60,
     "Quivane - Saisie du petit côté du miroir secondaire",
     "\"Attention!\" Le petit côté du miroir secondaire ne peut pas être égal ou supérieur au diamètre du miroir "
     "principal.",
     true},
    {"MiroirPlanPlusGrandQueLeMiroir", Newton, nullptr, SaisieDiametreSecondaireNewton, MiroirPlan, "250", 50,
     "Quivane - Saisie du petit côté du miroir plan",
     "\"Attention!\" Le petit côté du miroir plan ne peut pas être supérieur au diamètre du miroir principal.", true},
};

class ReglesValeurs : public SaisieForme, public ::testing::WithParamInterface<TCasRegle>
{};

TEST_P(ReglesValeurs, StockeOuRefuse)
{
    const TCasRegle& cas = GetParam();
    ConstruitFormeValide(cas.Forme);
    if (cas.Prepare)
        cas.Prepare();
    Tape(cas.Code, cas.Avant ? cas.Avant() : cas.Champ(), cas.Texte);

    ValideSaisie();

    EXPECT_DOUBLE_EQ(cas.Champ(), cas.Attendu);
    if (cas.Legende.empty())
    {
        EXPECT_TRUE(Appels.Messages.empty());
    }
    else
    {
        ASSERT_EQ(Appels.Messages.size(), 1u);
        EXPECT_EQ(Appels.Messages[0].Titre, cas.Legende);
        EXPECT_EQ(Appels.Messages[0].Texte, cas.Message);
    }
    EXPECT_EQ(Appels.Enregistrements.size(), cas.Enregistre ? 1u : 0u);
    EXPECT_EQ(Edition.DocumentModifie, cas.Enregistre);
}

INSTANTIATE_TEST_SUITE_P(Table, ReglesValeurs, ::testing::ValuesIn(CasRegles),
                         [](const auto& info) { return std::string(info.param.Nom); });

TEST_F(SaisieForme, DiametreArrondiLanceLaFormuleEtJournaliseUneFois)
{
    ConstruitFormeValide(Cassegrain);
    Instrument.RayonCourbureSecondaire = 0;
    Tape(SaisieDiametreEntreeCassegrain, 200, "254,55");

    ValideSaisie();

    EXPECT_EQ(Instrument.DiametreEntree, 254.6);
    EXPECT_GT(Instrument.RayonCourbureSecondaire, 0) << "the Cassegrain formula places the secondary";
    ASSERT_EQ(Appels.Enregistrements.size(), 1u);
    EXPECT_EQ(Appels.Enregistrements[0].Code, SaisieDiametreEntreeNewton);
    EXPECT_EQ(Appels.Enregistrements[0].Index, 0);
    EXPECT_EQ(Appels.Enregistrements[0].Valeur, "254,6");
}

TEST_F(SaisieForme, SchwarzschildSansFocalePrendSesValeursParDefaut)
{
    ConstruitFormeValide(Schwarzschild);
    Instrument.FocalePrimaire = 0;
    Instrument.FocaleResultante = 0;
    Instrument.DiametreSecondaire = 0;
    Tape(SaisieDiametreEntreeSchwarzschild, 200, "200");
    Instrument.DiametreEntree = 0;
    EtatSaisie.ValeurAvantSaisie = 0;

    ValideSaisie();

    EXPECT_EQ(Instrument.FocaleResultante, 600);
    EXPECT_EQ(Instrument.FocalePrimaire, 1500);
    EXPECT_FLOAT_EQ(Instrument.DiametreSecondaire, 101.0f); // Int(5.048729174 * 200 + 1) / 10
}

TEST_F(SaisieForme, SchwarzschildFocaleResultanteDonneLaFocalePrimaire)
{
    ConstruitFormeValide(Schwarzschild);
    Instrument.FocalePrimaire = 800;
    Instrument.FocaleResultante = 0;
    Tape(SaisieFocaleResultanteSchwarzschild, 0, "1000");

    ValideSaisie();

    EXPECT_TRUE(Appels.Messages.empty()) << "no 1.25 F1 floor for the Schwarzschild";
    EXPECT_EQ(Instrument.FocalePrimaire, 2500);
}

TEST_F(SaisieForme, RayonMenisqueNegatifDansLeGroupe)
{
    ConstruitFormeValide(Maksutov);
    Tape(SaisieRayonMenisque1, Instrument.RayonMenisque1, "-300");

    ValideSaisie();

    EXPECT_EQ(Groupe.RayonGroupe[1], -300);
}

TEST_F(SaisieForme, MaksutovDiametrePlusGrandQueLeMenisqueRevient)
{
    ConstruitFormeValide(Maksutov);
    Tape(SaisieDiametreEntreeSchmidt, 100, "120");

    ValideSaisie();

    EXPECT_EQ(Instrument.DiametreEntree, 100);
    ASSERT_EQ(Appels.Messages.size(), 1u);
    EXPECT_EQ(Appels.Messages[0].Texte,
              "\"Attention!\" Le diamètre d'entrée ne peut pas être supérieur au diamètre du ménisque de Maksutov !");
    ASSERT_EQ(Appels.Enregistrements.size(), 1u);
    EXPECT_EQ(LitNombre(Appels.Enregistrements[0].Valeur), 100) << "the record carries the diameter kept";
}

TEST_F(SaisieForme, HoughtonDiametreDonneLePremierDioptreDuCorrecteur)
{
    ConstruitFormeValide(LurieHoughton);
    Tape(SaisieDiametreEntreeHoughton, 200, "250");

    ValideSaisie();

    EXPECT_EQ(Groupe.DiametreGroupe[1], 250);
    EXPECT_EQ(Groupe.DiametreGroupe[2], 200) << "rows already given a diameter keep it";
    // One change, closed as such: a replay computes the design once, after the three, as the window did.
    ASSERT_EQ(Appels.Enregistrements.size(), 4u);
    EXPECT_EQ(Appels.Enregistrements[1].Code, SaisieDiametreGroupe);
    EXPECT_EQ(Appels.Enregistrements[1].Index, 1);
    EXPECT_EQ(Appels.Enregistrements[2].Index, 2);
    EXPECT_EQ(Appels.Enregistrements[3].Code, CodeJournalFinCommande);
    EXPECT_EQ(Appels.Enregistrements[3].Index, 3);
}

TEST_F(SaisieForme, MaksutovNewtonMiroirPlanEnConflitAvecLeMenisque)
{
    ConstruitFormeValide(MaksutovNewton);
    Instrument.FocalePrimaire = 600;
    // Bound: 2 ((DLM - F1 + dSF) - e2 / √2) = 2 (700 - 600 + 120) = 440 with no flat thickness.
    Tape(SaisieDiametreSecondaireNewton, 40, "440");

    ValideSaisie();

    EXPECT_EQ(Appels.ConflitsMiroirPlan, 1);
    EXPECT_FLOAT_EQ(Instrument.DiametreSecondaire, 40);
    EXPECT_TRUE(Appels.Enregistrements.empty());
}

TEST_F(SaisieForme, ConiqueVideeEstJournaliseeCommeVidee)
{
    ConstruitFormeValide(RitcheyChretien);
    Tape(SaisieDeformationPrimaireRitchey, Instrument.CoefficientDeformationPrimaire, "");

    ValideSaisie();

    EXPECT_TRUE(EstCoefficientACalculer(Instrument.CoefficientDeformationPrimaire));
    ASSERT_EQ(Appels.Enregistrements.size(), 1u);
    EXPECT_EQ(Appels.Enregistrements[0].Code, SaisieDeformationPrimaireRitchey);
    EXPECT_TRUE(EstCoefficientACalculer(LitNombre(Appels.Enregistrements[0].Valeur)));
}

// The Schwarzschild's primary focal length follows the resulting one (2.5 F) and, on a new design, the entrance
// diameter (7.5 D): a value that would carry it to its own box's limit or past it, which no design file could hold, is
// refused in that box's words (20000 gives exactly the limit); one just below goes through.
TEST_F(SaisieForme, SchwarzschildDontLaFocalePrimaireDepasseraitSaLimiteRefuse)
{
    const struct
    {
        TCodeSaisie Code;
        const char* Texte;
        bool Neuve;
        bool Refusee;
    } cas[] = {
        {SaisieFocaleResultanteSchwarzschild, "20000", false, true},
        {SaisieFocaleResultanteSchwarzschild, "19999", false, false},
        {SaisieDiametreEntreeSchwarzschild, "6667", true, true},
        {SaisieDiametreEntreeSchwarzschild, "6666", true, false},
    };
    for (const auto& c : cas)
    {
        SCOPED_TRACE(c.Texte);
        ConstruitFormeValide(Schwarzschild);
        if (c.Neuve)
        {
            Instrument.FocalePrimaire = 0;
            Instrument.FocaleResultante = 0;
        }
        const double focalePrimaire = Instrument.FocalePrimaire;
        Appels = {};
        Tape(c.Code, 0, c.Texte);
        ValideSaisie();
        if (!c.Refusee)
        {
            EXPECT_TRUE(Appels.Messages.empty());
            EXPECT_LT(Instrument.FocalePrimaire, 50000);
            continue;
        }
        EXPECT_EQ(Instrument.FocalePrimaire, focalePrimaire);
        EXPECT_TRUE(Appels.Enregistrements.empty());
        ASSERT_EQ(Appels.Messages.size(), 1u);
        EXPECT_EQ(Appels.Messages[0].Texte, std::string("La valeur ") + c.Texte +
                                                " est refusée : la distance focale du miroir primaire qui en découle "
                                                "doit être inférieure à 50.000 mm (50m).");
    }
}

TEST_F(SaisieForme, DegagementSousLaLimiteBasseRevientEnDisantPourquoi)
{
    ConstruitFormeValide(Cassegrain);
    Instrument.DistanceFoyerPrimaireSecondaire = 240;
    for (int essai = 0; essai < 2; ++essai)
    {
        SCOPED_TRACE(essai);
        EtatSaisie.CodeSaisieRefusee = 0;
        Tape(SaisieDegagementFoyerCassegrain, 200, "-800"); // p - F1 = -760

        ValideSaisie();

        EXPECT_EQ(Instrument.DegagementFoyer, 200);
        EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, SaisieDegagementFoyerCassegrain) << "the field comes back every time";
        ASSERT_EQ(Appels.Messages.size(), essai + 1u);
        EXPECT_EQ(Appels.Messages.back().Texte,
                  "La valeur -800 est refusée : le foyer serait en deçà du miroir secondaire.");
    }
}

TEST_F(SaisieForme, CalculQuiDonneraitUnNonNombreRefuse)
{
    ConstruitFormeValide(SchmidtCassegrain);
    Instrument.CoefficientLameOptimal = 0; // the relative coefficient would be k / 0
    Instrument.CoefficientDeformationLame = 0;
    Instrument.CoefficientLameRelatif = 0;
    Tape(SaisieDeformationLame, 0, "1,5");

    ValideSaisie();

    EXPECT_EQ(Instrument.CoefficientDeformationLame, 0);
    EXPECT_EQ(Instrument.CoefficientLameRelatif, 0);
    ASSERT_EQ(Appels.Messages.size(), 1u);
    EXPECT_EQ(Appels.Messages[0].Texte, "La valeur 1,5 est refusée : le calcul du système échoue avec cette valeur.");
    EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, SaisieDeformationLame);
    EXPECT_TRUE(Appels.Enregistrements.empty());
}

TEST_F(SaisieForme, ValeurDontLaPreparationNeDonneraitPasUnNombreRefusee)
{
    // Values each within their box's limits, but whose form's set-up, run by the refresh after the commit, would
    // leave a value that is not a number: refused as one out of range, the design as it was.
    struct TCas
    {
        const char* Nom;
        TTypeInstrument Forme;
        double RayonPrimaire;
        TCodeSaisie Code;
        double (*Valeur)();
        std::string Texte;
    };
    // Pasted: 1.6e110 mm in full.
    const std::string enorme = "16" + std::string(109, '0');
    const TCas cas[] = {
        {"rayon du Houghton-Cassegrain", HoughtonCassegrain, 1600, SaisieRayonCourburePrimaireMaksutov,
         [] { return Instrument.RayonCourburePrimaire; }, "350"},
        {"dégagement du Houghton-Cassegrain", HoughtonCassegrain, 1200, SaisieDegagementFoyerCassegrain,
         [] { return Instrument.DegagementFoyer; }, "653"},
        {"ménisque du Maksutov-Cassegrain", MaksutovCassegrain, 2000, SaisieEpaisseurLame,
         [] { return Instrument.EpaisseurLame; }, enorme},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ConstruitFormeValide(c.Forme);
        if (c.Forme == HoughtonCassegrain)
        {
            Instrument.FocaleResultante = 2400;
            Instrument.RayonCourburePrimaire = c.RayonPrimaire;
            Instrument.FocalePrimaire = c.RayonPrimaire / 2;
        }
        VerifieValidite();
        const double avant = c.Valeur();
        Appels = TAppelsPorts{};
        InstallePortsEnregistres();
        EtatSaisie.CodeSaisieRefusee = 0;
        Tape(c.Code, avant, c.Texte);

        ValideSaisie();

        EXPECT_EQ(c.Valeur(), avant);
        EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, c.Code);
        // The value is named, with why it is refused.
        ASSERT_EQ(Appels.Messages.size(), 1u);
        EXPECT_EQ(Appels.Messages[0].Texte,
                  "La valeur " + c.Texte + " est refusée : le calcul du système échoue avec cette valeur.");
        EXPECT_TRUE(Appels.Enregistrements.empty());
        PrepareForme();
        std::string champ;
        EXPECT_FALSE(EtatContientNonFini(champ)) << champ;
    }
}

TEST_F(SaisieForme, MenisqueAuSecondaireProcheDuFoyerDitPourquoi)
{
    ConstruitFormeValide(MaksutovCassegrain); // F1 1000, the secondary aluminised on the meniscus
    Tape(SaisieDistanceLameMiroir, 800, "995");

    ValideSaisie();

    EXPECT_FLOAT_EQ(Instrument.DistanceLameMiroir, 800);
    ASSERT_EQ(Appels.Messages.size(), 1u);
    EXPECT_EQ(Appels.Messages[0].Texte, "La valeur 995 est refusée : le ménisque serait à moins de 10 mm du foyer.");
    Appels.Messages.clear();
    EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, SaisieDistanceLameMiroir);

    Tape(SaisieDistanceLameMiroir, 800, "1005");
    ValideSaisie();

    ASSERT_EQ(Appels.Messages.size(), 1u);
    EXPECT_EQ(Appels.Messages[0].Texte, "Le ménisque doit se situer entre le miroir et le foyer");
}

TEST_F(SaisieForme, EpaisseurDuPlanStockeeMalgreUnMessageEnAttente)
{
    ConstruitFormeValide(Newton);
    EtatSaisie.MessageRefusAffiche = true;
    Tape(SaisieEpaisseurSecondaireNewton, 0, "5");

    ValideSaisie();

    EXPECT_EQ(Instrument.EpaisseurSecondaire, 5);
    ASSERT_EQ(Appels.Enregistrements.size(), 1u);
}

// A primary focal length refused twice says why twice, puts F1 back as the box opened it, with its radius and the
// flat's separation, and records nothing.
TEST_F(SaisieForme, FocaleRefuseeDeuxFoisRevientCommeALOuverture)
{
    ConstruitFormeValide(Newton);
    const double F1 = Instrument.FocalePrimaire;
    EtatSaisie.FocalePrimaireAvantSaisie = F1;
    for (std::size_t essai = 1; essai <= 2; ++essai)
    {
        Tape(SaisieFocalePrimaireNewton, F1, "200000");
        ValideSaisie();
        EXPECT_EQ(Appels.Messages.size(), essai);
        EXPECT_EQ(Instrument.FocalePrimaire, F1);
        EXPECT_EQ(Instrument.RayonCourburePrimaire, 2 * F1);
        EXPECT_EQ(Instrument.DistanceEntreMiroirs, F1 - Instrument.DistanceSecondaireFoyer);
    }
    EXPECT_TRUE(Appels.Enregistrements.empty());
}

} // namespace
