// The Schmidt-Cassegrain's block on the sheet and on paper.
#include "BlocsDeTest.h"

#include "sheet/BlocSchmidt.h"
#include "sheet/BlocSchmidtCassegrain.h"
#include "sheet/EtatFiche.h"

#include <functional>

namespace {

// Checks the Schmidt-Cassegrain block. SetUp builds a valid Schmidt-Cassegrain through BlocDeTest.
// Tests change instrument, group or wavelength fields, call Dessine for the sheet and Imprime for
// paper, and compare texts, recorded boxes and control positions. DistanceMiroirs and DistanceP
// are the labels that the secondary-position test looks for, on the sheet and on paper
// respectively. Y0 returns the first line's ordinate, the origin of every row offset checked here.
const std::string DistanceMiroirs = "Distance entre les miroirs = ";
const std::string DistanceP = "Distance entre le foyer primaire et le miroir secondaire = ";

class BlocSchmidtCassegrain : public BlocDeTest
{
protected:
    void SetUp() override
    {
        BlocDeTest::SetUp();
        Construit(TTypeInstrument::SchmidtCassegrain);
    }
    int Y0() const { return EtatFiche.MiseEnPage.OrdonneePremiereLigne; }
};

} // namespace

TEST_F(BlocSchmidtCassegrain, LaPositionDuSecondaireDemandeSesHuitConditions)
{
    struct TCas
    {
        const char* Nom;
        std::function<void()> Change;
        bool Fiche, Papier;
    };
    // Each case applies one change to a valid design. The sheet shows the mirror distance and the
    // secondary's radius only if no condition fails. Paper applies the same conditions except the
    // secondary's diameter. A 0.01 mm plate passes only with ProfilAucun.
    const TCas cas[] = {
        {"toutes réunies", [] {}, true, true},
        {"lame de 0,01 mm sans profil",
         [] {
             Instrument.EpaisseurLame = 0.01;
             Instrument.ProfilLame = ProfilAucun;
         },
         true, true},
        {"diamètre de 1 mm", [] { Instrument.DiametreEntree = 1; }, false, false},
        {"focale primaire de 1 mm", [] { Instrument.FocalePrimaire = 1; }, false, false},
        {"focale de 1,1 F1", [] { Instrument.FocaleResultante = 440; }, false, false},
        {"dégagement non saisi", [] { Instrument.DegagementFoyer = 1e20; }, false, false},
        {"lame de 0,01 mm avec profil", [] { Instrument.EpaisseurLame = 0.01; }, false, false},
        {"lame qui n'est pas en verre", [] { Groupe.IndiceVertGroupe[1] = Reglages.IndiceLimite; }, false, false},
        {"sans raie verte", [] { LongueursOnde.LongueurOndeVerte = 0; }, false, false},
        // The printed block does not ask for a secondary.
        {"sans secondaire", [] { Instrument.DiametreSecondaire = 0; }, false, true},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        // Rebuilt on each pass, so the change made by the previous case does not carry over.
        Construit(TTypeInstrument::SchmidtCassegrain);
        // Vertex worked out: centre -150 less radius -250 gives 100, the "100 mm" expected on row
        // +80.
        Dispositif.CentreDioptre[0] = -150;
        Instrument.RayonCourbureSecondaire = -250;
        Instrument.DistanceFoyerPrimaireSecondaire = 100;
        c.Change();
        Dessine();
        // The secondary's centre of curvature less its radius: its vertex.
        EXPECT_EQ(TexteDessine(Fenetre, {.Texte = DistanceMiroirs + "100 mm", .X = 20, .Y = Y0() + 80}), c.Fiche);
        EXPECT_EQ(ContientTexte(Fenetre, "Rayon de courbure du miroir secondaire = -250 mm"), c.Fiche);
        const auto page = Imprime();
        EXPECT_EQ(ContientTexte(*page, DistanceP + "100 mm"), c.Papier);
        EXPECT_EQ(ContientTexte(*page, "Rayon de courbure du miroir secondaire = "), c.Papier);
    }
}

// The developed layout records eleven boxes; the folded one records only {0, 7}. The device starts
// at +192 or +32, and the Schmidt table and the ARL box are visible only when developed.
TEST_F(BlocSchmidtCassegrain, CasesControlesEtPlaceDuDispositif)
{
    for (bool developpe : {true, false})
    {
        SCOPED_TRACE(developpe);
        Edition.InstrumentDeveloppe = developpe;
        Dessine();
        VerifieCasesDansFenetre();
        const std::set<int> attendues =
            developpe ? std::set<int>{0, 3, 7, 9, 10, 11, 12, 13, 14, 16, 17} : std::set<int>{0, 7};
        EXPECT_EQ(CasesEnregistrees(), attendues);
        EXPECT_EQ(EtatFiche.MiseEnPage.OrdonneeDispositif, Y0() + (developpe ? 192 : 32));
        EXPECT_EQ(EtatFiche.Controles.TableauSchmidt.Visible, developpe);
        EXPECT_EQ(EtatFiche.Controles.CaseArl.Visible, developpe);
    }
    // Redrawn developed for the position checks: Schmidt table at +94 and plate button at +112.
    Edition.InstrumentDeveloppe = true;
    Dessine();
    EXPECT_EQ(EtatFiche.Controles.TableauSchmidt.Top, Y0() + 94);
    EXPECT_EQ(EtatFiche.Controles.BoutonLame.Top, Y0() + 112);
    // The secondary's thickness sits at a quarter of the sheet, on the line below the primary's.
    const TCase& secondaire = EtatFiche.MiseEnPage.CaseValeur[CaseEpaisseurSecondaire];
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "Epaisseur du miroir secondaire = ", .X = 200, .Y = Y0() + 163}));
    EXPECT_EQ(secondaire.Top, EtatFiche.MiseEnPage.CaseValeur[CaseEpaisseurPrimaire].Top + 16);
    // Line 5: the spin box of the plate coefficient between its label and the primary's coefficient.
    const TCase& arl = EtatFiche.MiseEnPage.CaseValeur[CaseCoefficientDeformationLame];
    EXPECT_EQ(arl.Top, Y0() + 62);
    // The expected x allows 5 px per character. "Lame de Schmidt = " has 18 characters, so it
    // starts 90 px left of the spin box. "Miroir secondaire, c = 0" has 24, so it ends 20 px
    // before the 800 px edge.
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "Lame de Schmidt = ", .X = arl.Left - 5 * 18, .Y = Y0() + 64}));
    EXPECT_TRUE(TexteDessine(Fenetre, {.Texte = "Miroir secondaire, c = 0", .X = 800 - 20 - 5 * 24, .Y = Y0() + 64}));
}

TEST_F(BlocSchmidtCassegrain, SansProfilNiEpaisseurNiRelief)
{
    struct TCas
    {
        TOctet Profil;
        double Relief;
        const char* Distance;
        const char* TexteRelief; // nullptr: none
    };
    // Without a profile, the distance is measured from the diaphragm. Relief text appears only
    // when there is a profile and the relief is not zero.
    const TCas cas[] = {
        {ProfilAucun, 0.002, "Distance diaphragme-miroir primaire = ", nullptr},
        {ProfilAvant, 0.002, "Distance lame-miroir primaire = ", "Relief de la lame = "},
        {ProfilAvant, 0, "Distance lame-miroir primaire = ", nullptr},
        {ProfilPartage, 0.002, "Distance lame-miroir primaire = ", "Relief de chaque face de la lame = "},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(std::to_string(c.Profil) + " " + std::to_string(c.Relief));
        Construit(TTypeInstrument::SchmidtCassegrain);
        Instrument.ProfilLame = c.Profil;
        Instrument.ReliefLame = c.Relief;
        Instrument.CoefficientDeformationLame = 1;
        Dessine();
        const bool profil = c.Profil != ProfilAucun;
        EXPECT_TRUE(ContientTexte(Fenetre, c.Distance));
        EXPECT_EQ(TexteDessine(Fenetre, {.Texte = "Epaisseur de la lame = ", .X = 20, .Y = Y0() + 147}), profil);
        // Without a plate its thickness cannot be opened.
        EXPECT_EQ(CasesEnregistrees().count(CaseEpaisseurLame) == 1, profil);
        EXPECT_EQ(ContientTexte(Fenetre, "Relief"), c.TexteRelief != nullptr);
        const auto page = Imprime();
        EXPECT_TRUE(ContientTexte(*page, c.Distance));
        EXPECT_EQ(ContientTexte(*page, "Amplitude de la déformation"), c.TexteRelief != nullptr);
        if (c.TexteRelief != nullptr)
        {
            // A relief of 0.002 shows as "2 µm"; the shared profile splits it over both faces as
            // "1 µm".
            const std::string valeur = c.Profil == ProfilPartage ? "1 µm" : "2 µm";
            EXPECT_TRUE(ContientTexte(Fenetre, c.TexteRelief + valeur));
        }
        if (!profil)
        {
            // With ProfilAucun, the plate button caption reports that there is no correcting
            // plate.
            EXPECT_EQ(EtatFiche.LegendesBoutonsLame.BoutonLame, "Pas de lame correctrice");
        }
    }
}

TEST_F(BlocSchmidtCassegrain, LeGrandissementAffiche)
{
    struct TCas
    {
        double F;
        bool Visible;
    };
    // With magnification 4, only the 2000 focal length shows the line. The value shown is 4 ×
    // 1.0325 = 4.13, written "4,13".
    const TCas cas[] = {{2000, true}, {400, false}, {300, false}};
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.F);
        // Without Construit, each case changes the focal length of the instrument built in SetUp.
        Instrument.FocaleResultante = c.F;
        Instrument.Grandissement = 4;
        Dessine();
        // The secondary's magnification is shown scaled by 1.0325.
        EXPECT_EQ(TexteDessine(Fenetre, {.Texte = "Grandissement = 4,13 x", .X = 20, .Y = Y0() + 163}), c.Visible);
        EXPECT_EQ(ContientTexte(*Imprime(), "Grandissement = 4,13 x"), c.Visible);
    }
}

// A primary radius that leaves the requested focal length below 1.1 F1 makes the design incomplete: the values its
// traces give (the diffraction spot, the magnification, the plate's relief) are not shown, though the fields keep what
// the complete design before it computed.
TEST_F(BlocSchmidtCassegrain, UnSchmidtCassegrainIncompletNeMontreRienDeSesTraces)
{
    // A primary radius of 5000 makes InstrumentValide false. F/D 10,00 and the primary diameter
    // label stay. The spot, magnification and relief lines disappear both on the sheet and on
    // paper.
    for (const bool complet : {true, false})
    {
        SCOPED_TRACE(complet ? "complet" : "rayon de 5000 mm");
        Construit(TTypeInstrument::SchmidtCassegrain);
        Instrument.Grandissement = 4;
        Instrument.ReliefLame = 0.002;
        if (!complet)
            Instrument.RayonCourburePrimaire = 5000;
        Dessine();
        EXPECT_EQ(Validite.InstrumentValide, complet);
        EXPECT_TRUE(ContientTexte(Fenetre, "F/D = 10,00"));
        EXPECT_TRUE(ContientTexte(Fenetre, "Diamètre du miroir primaire = "));
        for (const char* texte : {"Rayon de la tache de diffraction = ", "Grandissement = ", "Relief de la lame = "})
            EXPECT_EQ(ContientTexte(Fenetre, texte), complet) << texte;
        const auto page = Imprime();
        EXPECT_TRUE(ContientTexte(*page, "Diamètre miroir primaire = "));
        for (const char* texte :
             {"Rayon de la tache de diffraction = ", "Grandissement = ", "Amplitude de la déformation de la lame = "})
            EXPECT_EQ(ContientTexte(*page, texte), complet) << texte;
    }
}

// Magnification 5 and relief 0.002 are set so that their lines exist. VerifieSurFicheEtPapier
// receives labels that must appear on both the sheet and paper.
TEST_F(BlocSchmidtCassegrain, LeBlocImprimeLesLignesDeLaFiche)
{
    Instrument.Grandissement = 5;
    Instrument.ReliefLame = 0.002;
    VerifieSurFicheEtPapier(
        {"F/D = 10,00", "Rayon de la tache de diffraction = ", "Dégagement du foyer = ",
         "Diamètre du miroir secondaire = ", "Diamètre du trou central du miroir primaire = ",
         "Coefficients de déformation ==>", "Lame de Schmidt = ", "Miroir primaire, b = 0", "Miroir secondaire, c = 0",
         "Rayon de courbure du miroir secondaire = ", "Epaisseur de la lame = ", "Epaisseur du miroir primaire = ",
         "Distance lame-miroir primaire = ", "Grandissement = ", "Epaisseur du miroir secondaire = "});
    // The sheet's mirror diameter and relief are named otherwise on paper.
    EXPECT_TRUE(ContientTexte(Fenetre, "Diamètre du miroir primaire = "));
    EXPECT_TRUE(ContientTexte(*Imprime(), "Diamètre miroir primaire = "));
}
