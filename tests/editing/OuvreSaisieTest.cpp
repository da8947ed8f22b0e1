// The openers: the field code of every sheet value by form (a form without the value opens nothing), the texts and
// saved values of the special and rounded values, the hints and the placement of the box over its value or cell.
#include "editing/OuvreCellules.h"
#include "editing/OuvreSaisie.h"
#include "editing/Ports.h"
#include "platform/EtatPlateforme.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "support/Formes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// A sheet value's opening as a routine, for the tables of openers.
template <TValeurFiche Valeur>
void Ouvre()
{
    // Wraps OuvreValeurFiche as a routine taking no argument, so it fits the void (*)() slot of
    // the tables next to the dedicated openers.
    OuvreValeurFiche(Valeur);
}

// Fixes '.' as the mark so the expected texts such as "123.5" stay the same; Forme sets the
// instrument's type, the only input the code openers choose by.
class Ouvreurs : public ::testing::Test
{
protected:
    // The loops call this again after ReinitialiseProgramme, so every case starts with '.' as the
    // mark.
    void SetUp() override { EtatPlateforme.SeparateurDecimal = '.'; }

    static void Forme(TTypeInstrument forme) { Instrument.TypeInstrument = forme; }
};

using T = TTypeInstrument;
// The order here is the column order of every Codes row below. Inserting or moving a form means
// reordering all sixteen entries of every row.
constexpr std::array<T, 16> Formes = {T::Newton,
                                      T::Cassegrain,
                                      T::RitcheyChretien,
                                      T::Gregory,
                                      T::Schmidt,
                                      T::SchmidtCassegrain,
                                      T::Maksutov,
                                      T::MaksutovCassegrain,
                                      T::Lunette,
                                      T::Schwarzschild,
                                      T::MaksutovNewton,
                                      T::DallKirkham,
                                      T::KlevtsovCassegrain,
                                      T::LurieHoughton,
                                      T::HoughtonCassegrain,
                                      T::SchmidtNewton};

// One sheet value: its name for the trace, the routine that opens it, and the field code expected
// for each form.
struct TCasCodes
{
    const char* Nom;
    void (*Ouvreur)();
    // In the order of Formes; 0: the form has no such value.
    std::array<TCodeSaisie, 16> Codes;
};

// For every value and every form, starts from a reset program and marks some field as already
// open. It then calls the opener and checks that either the value's code was set and the box
// shown, or nothing changed.
TEST_F(Ouvreurs, ChaqueValeurDeLaFichePrendLeCodeDeSaForme)
{
    // Forms often share a code. For example, the entrance diameter of Maksutov (7th) and
    // MaksutovNewton (11th) opens SaisieDiametreEntreeSchmidt, and Lunette (9th) opens none.
    const std::vector<TCasCodes> cas = {
        // 1  2   3   4   5   6   7   8  9  10  76 110  120  130  140  150
        {"DiametreEntree",
         OuvreSaisieDiametreEntree,
         {SaisieDiametreEntreeNewton, SaisieDiametreEntreeCassegrain, SaisieDiametreEntreeRitchey,
          SaisieDiametreEntreeGregory, SaisieDiametreEntreeSchmidt, SaisieDiametreEntreeSchmidtCassegrain,
          SaisieDiametreEntreeSchmidt, SaisieDiametreEntreeSchmidtCassegrain, AucuneSaisie,
          SaisieDiametreEntreeSchwarzschild, SaisieDiametreEntreeSchmidt, SaisieDiametreEntreeDallKirkham,
          SaisieDiametreEntreeKlevtsov, SaisieDiametreEntreeHoughton, SaisieDiametreEntreeHoughton,
          SaisieDiametreEntreeSchmidt}},
        {"FocalePrimaire",
         Ouvre<TValeurFiche::FocalePrimaire>,
         {SaisieFocalePrimaireNewton, SaisieFocalePrimaireCassegrain, SaisieFocalePrimaireRitchey,
          SaisieFocalePrimaireGregory, SaisieFocaleSchmidt, SaisieFocalePrimaireSchmidtCassegrain,
          SaisieFocalePrimaireNewton, AucuneSaisie, AucuneSaisie, SaisieFocalePrimaireSchwarzschild,
          SaisieFocalePrimaireNewton, SaisieFocalePrimaireDallKirkham, AucuneSaisie, AucuneSaisie, AucuneSaisie,
          SaisieFocaleSchmidt}},
        {"FocaleResultante",
         OuvreSaisieFocaleResultante,
         {AucuneSaisie, SaisieFocaleResultanteCassegrain, SaisieFocaleResultanteRitchey, SaisieFocaleResultanteGregory,
          SaisieFocaleSchmidt, SaisieFocaleResultanteSchmidtCassegrain, AucuneSaisie,
          SaisieFocaleResultanteMaksutovCassegrain, AucuneSaisie, SaisieFocaleResultanteSchwarzschild, AucuneSaisie,
          SaisieFocaleResultanteDallKirkham, AucuneSaisie, AucuneSaisie, SaisieFocaleResultanteHoughtonCassegrain,
          SaisieFocaleResultanteSchmidtNewton}},
        {"RayonCourburePrimaire",
         Ouvre<TValeurFiche::RayonCourburePrimaire>,
         {AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieRayonCourburePrimaireSchmidt,
          SaisieRayonCourburePrimaireSchmidt, SaisieRayonCourburePrimaireMaksutov, SaisieRayonCourburePrimaireMaksutov,
          AucuneSaisie, AucuneSaisie, SaisieRayonCourburePrimaireMaksutov, AucuneSaisie,
          SaisieRayonCourburePrimaireKlevtsov, SaisieRayonCourburePrimaireHoughton, SaisieRayonCourburePrimaireHoughton,
          AucuneSaisie}},
        {"DegagementFoyer",
         Ouvre<TValeurFiche::DegagementFoyer>,
         {AucuneSaisie, SaisieDegagementFoyerCassegrain, SaisieDegagementFoyerRitchey, SaisieDegagementFoyerGregory,
          AucuneSaisie, SaisieDegagementFoyerSchmidtCassegrain, AucuneSaisie, SaisieDegagementFoyerCassegrain,
          AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieDegagementFoyerDallKirkham, AucuneSaisie, AucuneSaisie,
          SaisieDegagementFoyerHoughtonCassegrain, AucuneSaisie}},
        {"CoefficientDeformationPrimaire",
         Ouvre<TValeurFiche::CoefficientDeformationPrimaire>,
         {SaisieDeformationPrimaireNewton, AucuneSaisie, SaisieDeformationPrimaireRitchey, AucuneSaisie, AucuneSaisie,
          AucuneSaisie, AucuneSaisie, SaisieDeformationPrimaireMaksutovCassegrain, AucuneSaisie, AucuneSaisie,
          AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie}},
        {"DiametreSecondaire",
         OuvreSaisieDiametreSecondaire,
         {SaisieDiametreSecondaireNewton, SaisieDiametreSecondaireCassegrain, SaisieDiametreSecondaireRitchey,
          SaisieDiametreSecondaireGregory, AucuneSaisie, SaisieDiametreSecondaireSchmidtCassegrain, AucuneSaisie,
          SaisieDiametreSecondaireSchmidtCassegrain, AucuneSaisie, SaisieDiametreSecondaireSchwarzschild,
          SaisieDiametreSecondaireNewton, SaisieDiametreSecondaireDallKirkham, SaisieDiametreLigneMiroir,
          SaisieDiametreSecondaireHoughton, SaisieDiametreSecondaireHoughtonCassegrain,
          SaisieDiametreSecondaireSchmidtNewton}},
        {"DistanceSecondaireFoyer",
         Ouvre<TValeurFiche::DistanceSecondaireFoyer>,
         {SaisieDistanceSecondaireFoyerNewton, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie,
          AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieDistanceSecondaireFoyerNewton, AucuneSaisie,
          AucuneSaisie, SaisieDistanceSecondaireFoyerHoughton, AucuneSaisie,
          SaisieDistanceSecondaireFoyerSchmidtNewton}},
        {"DiametreTrouCentral",
         Ouvre<TValeurFiche::DiametreTrouCentral>,
         {AucuneSaisie, SaisieDiametreTrouCentralCassegrain, SaisieDiametreTrouCentralRitchey,
          SaisieDiametreTrouCentralGregory, AucuneSaisie, SaisieDiametreTrouCentralSchmidtCassegrain, AucuneSaisie,
          SaisieDiametreTrouCentralSchmidtCassegrain, AucuneSaisie, AucuneSaisie, AucuneSaisie,
          SaisieDiametreTrouCentralDallKirkham, SaisieDiametreTrouCentralKlevtsov, AucuneSaisie,
          SaisieDiametreTrouCentralHoughtonCassegrain, AucuneSaisie}},
        {"CoefficientDeformationSecondaire",
         Ouvre<TValeurFiche::CoefficientDeformationSecondaire>,
         {AucuneSaisie, AucuneSaisie, SaisieDeformationSecondaireRitchey, AucuneSaisie, AucuneSaisie, AucuneSaisie,
          AucuneSaisie, SaisieDeformationSecondaireMaksutovCassegrain, AucuneSaisie, AucuneSaisie, AucuneSaisie,
          AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie}},
        {"EpaisseurPrimaire",
         OuvreSaisieEpaisseurPrimaire,
         {SaisieEpaisseurPrimaireNewton, SaisieEpaisseurPrimaireCassegrain, SaisieEpaisseurPrimaireRitchey,
          SaisieEpaisseurPrimaireGregory, SaisieEpaisseurPrimaireSchmidt, SaisieEpaisseurPrimaireSchmidtCassegrain,
          SaisieEpaisseurPrimaireSchmidt, SaisieEpaisseurPrimaireSchmidtCassegrain, AucuneSaisie,
          SaisieEpaisseurPrimaireSchwarzschild, SaisieEpaisseurPrimaireSchmidt, SaisieEpaisseurPrimaireDallKirkham,
          SaisieEpaisseurPrimaireKlevtsov, SaisieEpaisseurPrimaireHoughton, SaisieEpaisseurPrimaireHoughton,
          SaisieEpaisseurPrimaireSchmidtNewton}},
        {"EpaisseurSecondaire",
         OuvreSaisieEpaisseurSecondaire,
         {SaisieEpaisseurSecondaireNewton, SaisieEpaisseurSecondaireCassegrain, SaisieEpaisseurSecondaireRitchey,
          SaisieEpaisseurSecondaireGregory, AucuneSaisie, SaisieEpaisseurSecondaireSchmidtCassegrain, AucuneSaisie,
          SaisieEpaisseurSecondaireSchmidtCassegrain, AucuneSaisie, SaisieEpaisseurSecondaireSchwarzschild,
          SaisieEpaisseurSecondaireNewton, SaisieEpaisseurSecondaireDallKirkham, AucuneSaisie,
          SaisieEpaisseurSecondaireHoughton, SaisieEpaisseurSecondaireHoughtonCassegrain,
          SaisieEpaisseurSecondaireSchmidtNewton}},
        {"DistanceDiaphragmeMiroir",
         Ouvre<TValeurFiche::DistanceDiaphragmeMiroir>,
         {AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie,
          SaisieDistanceDiaphragmeMiroirMaksutov, SaisieDistanceDiaphragmeMiroirMaksutov, AucuneSaisie, AucuneSaisie,
          SaisieDistanceDiaphragmeMiroirMaksutov, AucuneSaisie, SaisieDistanceDiaphragmeMiroirKlevtsov, AucuneSaisie,
          AucuneSaisie, AucuneSaisie}},
        {"DiametreMiroir",
         Ouvre<TValeurFiche::DiametreMiroir>,
         {AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieDiametreMiroir, AucuneSaisie,
          SaisieDiametreMiroir, AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieDiametreMiroir, AucuneSaisie,
          AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieDiametreMiroir}},
        {"DiametreMiroirHoughton",
         Ouvre<TValeurFiche::DiametreMiroirHoughton>,
         {AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie,
          AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie,
          SaisieDiametreMiroirHoughton, AucuneSaisie, AucuneSaisie}},
        {"CoefficientDeformationSecondaire2",
         Ouvre<TValeurFiche::CoefficientDeformationSecondaire2>,
         {AucuneSaisie, AucuneSaisie, SaisieDeformationSecondaire2, AucuneSaisie, AucuneSaisie, AucuneSaisie,
          AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie,
          AucuneSaisie, AucuneSaisie, AucuneSaisie}},
        {"EpaisseurLame",
         Ouvre<TValeurFiche::EpaisseurLame>,
         {AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieEpaisseurLame, SaisieEpaisseurLame,
          SaisieEpaisseurLame, SaisieEpaisseurLame, AucuneSaisie, AucuneSaisie, SaisieEpaisseurLame, AucuneSaisie,
          AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieEpaisseurLame}},
        {"DistanceLameMiroir",
         Ouvre<TValeurFiche::DistanceLameMiroir>,
         {AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieDistanceLameMiroir, SaisieDistanceLameMiroir,
          SaisieDistanceLameMiroir, SaisieDistanceLameMiroir, AucuneSaisie, AucuneSaisie, SaisieDistanceLameMiroir,
          AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieDistanceLameMiroir}},
        {"CoefficientK",
         Ouvre<TValeurFiche::CoefficientK>,
         {AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieCoefficientK, AucuneSaisie, AucuneSaisie,
          AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie,
          AucuneSaisie, AucuneSaisie}},
        {"CoefficientDeformationLame",
         OuvreSaisieCoefficientDeformationLame,
         {AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieDeformationLame, SaisieDeformationLame,
          AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie,
          AucuneSaisie, AucuneSaisie, SaisieDeformationLame}},
        {"DiametreMenisque",
         Ouvre<TValeurFiche::DiametreMenisque>,
         {AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieDiametreMenisque,
          AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieDiametreMenisque, AucuneSaisie, AucuneSaisie, AucuneSaisie,
          AucuneSaisie, AucuneSaisie}},
        {"RayonMenisque1",
         Ouvre<TValeurFiche::RayonMenisque1>,
         {AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieRayonMenisque1,
          SaisieRayonMenisque1, AucuneSaisie, AucuneSaisie, SaisieRayonMenisque1, AucuneSaisie, AucuneSaisie,
          AucuneSaisie, AucuneSaisie, AucuneSaisie}},
        {"RayonMenisque2",
         Ouvre<TValeurFiche::RayonMenisque2>,
         {AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, AucuneSaisie, SaisieRayonMenisque2,
          SaisieRayonMenisque2, AucuneSaisie, AucuneSaisie, SaisieRayonMenisque2, AucuneSaisie, AucuneSaisie,
          AucuneSaisie, AucuneSaisie, AucuneSaisie}},
    };
    // A code standing for a field left open by earlier editing. If a form lacks the value, the
    // opener must leave this code in place, proving it did not touch the state.
    constexpr TCodeSaisie ChampOuvert = 777;
    for (const TCasCodes& c : cas)
    {
        for (std::size_t k = 0; k < Formes.size(); ++k)
        {
            SCOPED_TRACE(std::string(c.Nom) + " forme " + std::to_string(static_cast<int>(Formes[k])));
            // Each case starts from a reset program so that no open box or code leaks from the
            // previous opening.
            ReinitialiseProgramme();
            SetUp();
            Forme(Formes[k]);
            EtatSaisie.CodeSaisie = ChampOuvert;
            c.Ouvreur();
            // Entries of 0 are the AucuneSaisie cells of the rows.
            if (c.Codes[k] == 0)
            {
                // Nothing at all: the field left open keeps its own code and the box stays as it was.
                EXPECT_EQ(EtatSaisie.CodeSaisie, ChampOuvert);
                EXPECT_FALSE(EtatSaisie.Saisie.Visible);
            }
            else
            {
                EXPECT_EQ(EtatSaisie.CodeSaisie, c.Codes[k]);
                EXPECT_TRUE(EtatSaisie.Saisie.Visible);
            }
        }
    }
}

// One opening of a sheet value: the form and value it is prepared with, the text the box must
// show, and the value saved as before the edit.
struct TCasTexte
{
    const char* Nom;
    T Forme;
    void (*Prepare)();
    void (*Ouvreur)();
    std::string Texte;
    double ValeurAvant;
};

// The box shows the value rounded, but what is saved differs by value. A diameter of 123.45 shows
// "123.5" and saves 123.5, while a focal length of 123.45 shows "123.5" and keeps 123.45. Unset
// and to-compute values show empty text but save their own value.
TEST_F(Ouvreurs, LesValeursDeLaFicheSontMontreesEtGardeesCommeAffichees)
{
    const std::vector<TCasTexte> cas = {
        {"diametre nul", T::Newton, [] { Instrument.DiametreEntree = 0; }, OuvreSaisieDiametreEntree, "", 0},
        {"diametre arrondi au dixieme", T::Newton, [] { Instrument.DiametreEntree = 123.45; },
         OuvreSaisieDiametreEntree, "123.5", 123.5},
        {"focale gardee telle quelle", T::Newton, [] { Instrument.FocalePrimaire = 123.45; },
         Ouvre<TValeurFiche::FocalePrimaire>, "123.5", 123.45},
        {"degagement non saisi", T::Cassegrain, [] { Instrument.DegagementFoyer = DegagementNonSaisi; },
         Ouvre<TValeurFiche::DegagementFoyer>, "", DegagementNonSaisi},
        {"coefficient a calculer", T::Newton, [] { Instrument.CoefficientDeformationPrimaire = CoefficientACalculer; },
         Ouvre<TValeurFiche::CoefficientDeformationPrimaire>, "", CoefficientACalculer},
        {"coefficient nul", T::Newton, [] { Instrument.CoefficientDeformationPrimaire = 0; },
         Ouvre<TValeurFiche::CoefficientDeformationPrimaire>, "0", 0},
        {"coefficient de la lame k nul", T::Schmidt, [] { Instrument.CoefficientK = 0; },
         Ouvre<TValeurFiche::CoefficientK>, "0", 0},
        {"second coefficient du secondaire", T::RitcheyChretien,
         [] { Instrument.CoefficientDeformationSecondaire2 = -0.12345; },
         Ouvre<TValeurFiche::CoefficientDeformationSecondaire2>, "-0.1235", -0.12345},
    };
    for (const TCasTexte& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ReinitialiseProgramme();
        SetUp();
        Forme(c.Forme);
        c.Prepare();
        c.Ouvreur();
        EXPECT_EQ(EtatSaisie.Saisie.Texte, c.Texte);
        EXPECT_DOUBLE_EQ(EtatSaisie.ValeurAvantSaisie, c.ValeurAvant);
        // Every opening selects the whole text, so typing replaces the shown value.
        EXPECT_TRUE(EtatSaisie.Saisie.ToutSelectionne);
    }
}

// The box takes the value's case rectangle: left 120, top 40, width 170 - 120 = 50 and height 58 -
// 40 = 18. The color preset here is replaced by white. The hint is sent to the status bar as well.
TEST_F(Ouvreurs, LeDiametreSePlaceSurSaCaseAvecSonConseil)
{
    Forme(T::Newton);
    EtatFiche.MiseEnPage.CaseValeur[CaseDiametreEntree] = {120, 40, 170, 58};
    std::string statut;
    // The lambda captures nothing, so it reaches the test's local string through this static
    // pointer.
    static std::string* vu = nullptr;
    vu = &statut;
    PortsEdition.AfficheStatut = [](const std::string& texte) { *vu = texte; };
    EtatSaisie.Saisie.Couleur = 0xFFFFC0;
    OuvreSaisieDiametreEntree();
    const TBoiteSaisie& b = EtatSaisie.Saisie;
    EXPECT_EQ(b.Image, TImageSaisie::Fenetre);
    EXPECT_EQ(b.Gauche, 120);
    EXPECT_EQ(b.Haut, 40);
    EXPECT_EQ(b.Largeur, 50);
    EXPECT_EQ(b.Hauteur, 18);
    EXPECT_EQ(b.LongueurMax, 5);
    EXPECT_EQ(b.Couleur, 0xFFFFFFu);
    EXPECT_EQ(b.Conseil, "Le diamètre doit être inférieur à 50.000 mm (50m)");
    EXPECT_EQ(statut, b.Conseil);
    EXPECT_EQ(b.ContexteAide, TContexteAide::ValeursInstrument);
    EXPECT_TRUE(b.Focus);
}

// The entrance diameter opens no box while CadreLentille is set, nor on a Lunette, leaving no code
// in either case.
TEST_F(Ouvreurs, LeDiametreNeSOuvrePasSurLeCadreDeLentilleNiSurLaLunette)
{
    Forme(T::Newton);
    EtatSaisie.CadreLentille = true;
    OuvreSaisieDiametreEntree();
    EXPECT_EQ(EtatSaisie.CodeSaisie, AucuneSaisie);
    EXPECT_FALSE(EtatSaisie.Saisie.Visible);
    EtatSaisie.CadreLentille = false;
    Forme(T::Lunette);
    OuvreSaisieDiametreEntree();
    EXPECT_EQ(EtatSaisie.CodeSaisie, AucuneSaisie);
    EXPECT_FALSE(EtatSaisie.Saisie.Visible);
}

// SaisieSansFocus is used up by the first opening, which leaves the focus where it is and clears
// the flag; the next opening takes the focus.
TEST_F(Ouvreurs, AuDemarrageLaPremiereOuvertureLaisseLeFocus)
{
    Forme(T::Cassegrain);
    EtatSaisie.SaisieSansFocus = true;
    OuvreSaisieDiametreEntree();
    EXPECT_FALSE(EtatSaisie.Saisie.Focus);
    EXPECT_FALSE(EtatSaisie.SaisieSansFocus);
    OuvreSaisieDiametreEntree();
    EXPECT_TRUE(EtatSaisie.Saisie.Focus);
}

// Opening a meniscus radius changes no value: on a new Maksutov, whose radii are unset, the group's radii stay 0,
// as a replay of the same records leaves them (not -0).
TEST_F(Ouvreurs, LesMenisquesSePlacentSurLeTableauDeLaLameSansToucherAuGroupe)
{
    // A meniscus radius opens on the Schmidt plate's image at its case's left edge 60 and shows
    // the instrument's 350. The group's radius keeps its own -350.
    Forme(T::Maksutov);
    Instrument.RayonMenisque1 = 350;
    Groupe.RayonGroupe[1] = -350;
    EtatFiche.MiseEnPage.CaseValeur[CaseRayonMenisque1] = {60, 22, 110, 40};
    OuvreValeurFiche(TValeurFiche::RayonMenisque1);
    EXPECT_EQ(EtatSaisie.Saisie.Image, TImageSaisie::TableauSchmidt);
    EXPECT_EQ(EtatSaisie.Saisie.Gauche, 60);
    EXPECT_EQ(EtatSaisie.Saisie.Texte, "350");
    EXPECT_DOUBLE_EQ(Groupe.RayonGroupe[1], -350);

    // With all radii at 0, signbit tells 0 from -0, which the EXPECT_EQ checks in these tests
    // could not do.
    Instrument.RayonMenisque1 = Instrument.RayonMenisque2 = 0;
    Groupe.RayonGroupe[1] = Groupe.RayonGroupe[2] = 0;
    for (TValeurFiche rayon : {TValeurFiche::RayonMenisque1, TValeurFiche::RayonMenisque2})
    {
        OuvreValeurFiche(rayon);
        EXPECT_FALSE(std::signbit(Groupe.RayonGroupe[1]));
        EXPECT_FALSE(std::signbit(Groupe.RayonGroupe[2]));
    }
}

// The title is shown as stored, blanks and all, but saved trimmed ("Correcteur"), and the box
// takes up to 90 characters.
TEST_F(Ouvreurs, LeTitreEstMontreAvecSesBlancsEtGardeSansEux)
{
    Forme(T::Newton);
    Dispositif.TitreDispositif = "  Correcteur  ";
    OuvreSaisieTitreDispositif();
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieTitreDispositif);
    EXPECT_EQ(EtatSaisie.Saisie.Texte, "  Correcteur  ");
    EXPECT_EQ(EtatSaisie.TexteAvantSaisie, "Correcteur");
    EXPECT_EQ(EtatSaisie.Saisie.LongueurMax, 90);
}

struct TCasCellule
{
    double Valeur;
    std::string Attendu;
};

// Radii of 0 and 5e-7 show as empty. Larger ones keep five significant figures: -150 shows
// "-150.00", 1234.56 shows "1234.6" and 12345.6 shows "12346". The special radii show their names,
// and each case saves the raw value.
TEST_F(Ouvreurs, LesCellulesMontrentLesValeursSpecialesParLeursNoms)
{
    const std::vector<TCasCellule> rayons = {{0, ""},
                                             {5e-7, ""},
                                             {-150, "-150.00"},
                                             {1234.56, "1234.6"},
                                             {12345.6, "12346"},
                                             {RayonPlan, "Plan"},
                                             {RayonDiaphragme, "Diaph."}};
    for (const TCasCellule& c : rayons)
    {
        SCOPED_TRACE("rayon " + std::to_string(c.Valeur));
        // Two dioptres make row 2 exist; the cell is placed on row 2, which is the RayonDioptre
        // index written next.
        Dispositif.NombreDioptres = 2;
        Edition.Cellule.Place(TTableEditee::Dispositif, 2);
        Dispositif.RayonDioptre[2] = c.Valeur;
        OuvreSaisieRayonDioptre();
        EXPECT_EQ(EtatSaisie.Saisie.Texte, c.Attendu);
        EXPECT_DOUBLE_EQ(EtatSaisie.ValeurAvantSaisie, c.Valeur);
    }
    // The device's thicknesses name the unset and the infinite ones; the group's hold ten times longer distances.
    struct TCasEpaisseur
    {
        double* Epaisseur;
        void (*Ouvreur)();
        TCasCellule Cas;
    };
    // Device thicknesses keep four significant figures (98.5 shows "98.50", 1500 shows "1500"),
    // and -1 shows as empty. Group thicknesses keep one more figure: 150 shows "150.00" and 1500
    // shows "1500.0".
    const std::vector<TCasEpaisseur> epaisseurs = {
        {&Dispositif.EpaisseurDioptre[1], OuvreSaisieEpaisseurDioptre, {-1, ""}},
        {&Dispositif.EpaisseurDioptre[1], OuvreSaisieEpaisseurDioptre, {98.5, "98.50"}},
        {&Dispositif.EpaisseurDioptre[1], OuvreSaisieEpaisseurDioptre, {150, "150.0"}},
        {&Dispositif.EpaisseurDioptre[1], OuvreSaisieEpaisseurDioptre, {1500, "1500"}},
        {&Dispositif.EpaisseurDioptre[1], OuvreSaisieEpaisseurDioptre, {EpaisseurInfinie, "Infini"}},
        {&Groupe.EpaisseurGroupe[1], OuvreSaisieEpaisseurGroupe, {98.5, "98.50"}},
        {&Groupe.EpaisseurGroupe[1], OuvreSaisieEpaisseurGroupe, {150, "150.00"}},
        {&Groupe.EpaisseurGroupe[1], OuvreSaisieEpaisseurGroupe, {1500, "1500.0"}},
    };
    for (const TCasEpaisseur& c : epaisseurs)
    {
        SCOPED_TRACE("epaisseur " + c.Cas.Attendu);
        Edition.Cellule.Place(TTableEditee::Dispositif, 1);
        *c.Epaisseur = c.Cas.Valeur;
        c.Ouvreur();
        EXPECT_EQ(EtatSaisie.Saisie.Texte, c.Cas.Attendu);
    }
    // Indices of 0 and 0.999 show as empty; 1.5168, stored as a float, shows with six decimals.
    const std::vector<TCasCellule> indices = {{0, ""}, {0.999, ""}, {1.5168, "1.516800"}};
    for (const TCasCellule& c : indices)
    {
        SCOPED_TRACE("indice " + std::to_string(c.Valeur));
        Edition.Cellule.Place(TTableEditee::Dispositif, 1);
        Dispositif.IndiceVert[2] = static_cast<float>(c.Valeur);
        OuvreSaisieIndiceVert();
        EXPECT_EQ(EtatSaisie.Saisie.Texte, c.Attendu);
        EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieIndiceVert);
    }
}

// The grid box lands on row 3. Its top is 3 × 16 + 32 = 80, without the grid's top of 300, while
// the row's line control is placed at 300 + 80 = 380. Unlike the value boxes, the grid box keeps
// the color 0xFFFFC0.
TEST_F(Ouvreurs, LaCelluleSePlaceSurSaLigneEtSaColonne)
{
    Dispositif.NombreDioptres = 5;
    Edition.Cellule.Place(TTableEditee::Dispositif, 3);
    EtatFiche.Controles.Grille.Left = 20;
    EtatFiche.Controles.Grille.Top = 300;
    OuvreSaisieDiametreDioptre();
    const TBoiteSaisie& b = EtatSaisie.Saisie;
    EXPECT_EQ(b.Image, TImageSaisie::Grille);
    EXPECT_EQ(b.Gauche, 196);
    EXPECT_EQ(b.Haut, 3 * 16 + 32);
    EXPECT_EQ(b.Largeur, 34);
    EXPECT_EQ(b.Hauteur, 17);
    EXPECT_EQ(b.Couleur, 0xFFFFC0u);
    EXPECT_TRUE(EtatFiche.Controles.Ligne.Visible);
    EXPECT_EQ(EtatFiche.Controles.Ligne.Top, 300 + 3 * 16 + 32);
}

// Only the device's last thickness (row 4 of 4) offers "i" for infinity. An inner row and any
// group thickness get the plain hint.
TEST_F(Ouvreurs, SeuleLaDerniereEpaisseurProposeLInfini)
{
    Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
    Dispositif.NombreDioptres = 4;
    Edition.Cellule.PlaceLigne(4);
    OuvreSaisieEpaisseurDioptre();
    EXPECT_EQ(EtatSaisie.Saisie.Conseil, "Entrer une valeur inférieure à 10 000 ou \"i\" pour infini");
    Edition.Cellule.PlaceLigne(3);
    OuvreSaisieEpaisseurDioptre();
    EXPECT_EQ(EtatSaisie.Saisie.Conseil, "Entrer une valeur inférieure à 10 000");
    Edition.Cellule.PlaceLigne(1);
    OuvreSaisieEpaisseurGroupe();
    EXPECT_EQ(EtatSaisie.Saisie.Conseil, "Entrer une valeur inférieure à 10 000");
}

TEST_F(Ouvreurs, LesDistancesHorsAxeOntLeursChiffresEtLEtoileSonSuffixe)
{
    const std::vector<TCasCellule> cas = {{0.25, "0.25"}, {5, "5"}, {12.6, "13"}};
    for (const TCasCellule& c : cas)
    {
        SCOPED_TRACE(c.Attendu);
        Reglages.DistanceAxeEtoile = c.Valeur;
        OuvreSaisieDistanceAxeEtoile();
        EXPECT_EQ(EtatSaisie.Saisie.Texte, c.Attendu + " '");
        EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieDistanceAxeEtoile);
        Reglages.DistanceAxeImage = c.Valeur;
        OuvreSaisieDistanceAxeImage();
        EXPECT_EQ(EtatSaisie.Saisie.Texte, c.Attendu);
        EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieDistanceAxeImage);
    }
}

// An opener that closes the frames refreshes the view first, and that refresh may open the entrance diameter: the
// field opened last is the one the opener names, with its own saved value.
TEST_F(Ouvreurs, LaValeurGardeeEstCelleDuChampOuvertApresLeRafraichissement)
{
    Forme(T::Newton);
    Instrument.DiametreEntree = 200;
    Instrument.EpaisseurPrimaire = 25;
    // Stands in for a refresh that reopens the entrance diameter whenever no field is open, as the
    // view does after its frames close.
    PortsEdition.FermeCadresEtRafraichit = [] {
        if (EtatSaisie.CodeSaisie == AucuneSaisie)
            OuvreSaisieDiametreEntree();
    };
    // The hook opens the diameter (200) during this call, yet the primary thickness must end up as
    // the open field, with 25 as its saved value.
    OuvreSaisieEpaisseurPrimaire();
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieEpaisseurPrimaireNewton);
    EXPECT_DOUBLE_EQ(EtatSaisie.ValeurAvantSaisie, 25);
    EXPECT_EQ(EtatSaisie.Saisie.Texte, "25");
    Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
    Dispositif.EpaisseurDioptre[1] = 12.5;
    // Clears the open field so the hook reopens the diameter again during the dioptre thickness's
    // opening.
    EtatSaisie.CodeSaisie = AucuneSaisie;
    OuvreSaisieEpaisseurDioptre();
    EXPECT_EQ(EtatSaisie.CodeSaisie, SaisieEpaisseurDioptre);
    EXPECT_DOUBLE_EQ(EtatSaisie.ValeurAvantSaisie, 12.5);
}

} // namespace
