// Replaying what an edit journaled rebuilds the design the edit gave: for each value, the commit is applied to a
// valid design, then the same start is given the edit's records through the store dispatcher the journal's replay
// calls, and both designs are compared field by field.
#include "PortsEnregistres.h"

#include "editing/Stockage.h"
#include "editing/Valide.h"
#include "optics/Initialisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using enum TTypeInstrument;

// One replay case, read by the parameterised test below: the form to build, an optional
// preparation, the code of the cell typed into, a getter for the value the cell holds before
// typing, and the text typed with its decimal comma.
struct TCasRejeu
{
    // Also the suffix of the test's name, given by the generator in INSTANTIATE_TEST_SUITE_P, so
    // each must be unique and made only of letters, digits or underscores.
    const char* Nom;
    TTypeInstrument Forme;
    // May be null. It runs after the form is built and before the start is taken, so its changes
    // are in both the edited and the replayed design.
    void (*Prepare)();
    TCodeSaisie Code;
    // A plain function pointer, so only captureless getters such as the ones below fit. It is
    // called before typing to give Tape the cell's value as it stood.
    double (*Avant)();
    // Empty and non-numeric texts ("", "x") are cases too: the test requires their commit to
    // journal at least one record, and that record must replay to the same design.
    std::string Texte;
};

// Found by GoogleTest through argument lookup to print a failing parameter by its name instead of
// a dump of the structure's bytes.
void PrintTo(const TCasRejeu& cas, std::ostream* flux)
{
    *flux << cas.Nom;
}

// Each getter reads one field of Instrument: the edited value that a case's Avant hands to Tape.
double D()
{
    return Instrument.DiametreEntree;
}
double F1()
{
    return Instrument.FocalePrimaire;
}
double F()
{
    return Instrument.FocaleResultante;
}
double B()
{
    return Instrument.CoefficientDeformationPrimaire;
}
double C()
{
    return Instrument.CoefficientDeformationSecondaire;
}
double C2()
{
    return Instrument.CoefficientDeformationSecondaire2;
}
double S()
{
    return Instrument.DiametreSecondaire;
}
double DSF()
{
    return Instrument.DistanceSecondaireFoyer;
}
double Degagement()
{
    return Instrument.DegagementFoyer;
}
double Trou()
{
    return Instrument.DiametreTrouCentral;
}
double E1()
{
    return Instrument.EpaisseurPrimaire;
}
double E2()
{
    return Instrument.EpaisseurSecondaire;
}
double Dm()
{
    return Instrument.DiametreMiroir;
}
double R()
{
    return Instrument.RayonCourburePrimaire;
}
double T()
{
    return Instrument.EpaisseurLame;
}
double KLame()
{
    return Instrument.CoefficientDeformationLame;
}
double Diaphragme()
{
    return Instrument.DistanceDiaphragmeMiroir;
}
double DMenisque()
{
    return Instrument.DiametreMenisque;
}
double RM1()
{
    return Instrument.RayonMenisque1;
}
double RM2()
{
    return Instrument.RayonMenisque2;
}
double DLM()
{
    return Instrument.DistanceLameMiroir;
}
double K()
{
    return Instrument.CoefficientK;
}
// For cells with no numeric field, such as the title, whose text before editing is set separately
// in the test.
double Rien()
{
    return 0;
}

// The same quantity goes under a different code on each form, and some codes serve several forms
// (SaisieDiametreEntreeSchmidt for Schmidt, SchmidtNewton and Maksutov). The Videe and Vide cases
// commit a cleared or non-numeric text.
const TCasRejeu CasRejeu[] = {
    {"DiametreNewton", Newton, nullptr, SaisieDiametreEntreeNewton, D, "254,55"},
    {"DiametreCassegrain", Cassegrain, nullptr, SaisieDiametreEntreeCassegrain, D, "210"},
    {"DiametreSchwarzschildSansFocale", Schwarzschild,
     [] {
         // The diameter is then committed with a zero primary focal and a zero secondary diameter,
         // and the replay starts from those same zeros.
         Instrument.FocalePrimaire = 0;
         Instrument.DiametreSecondaire = 0;
     },
     SaisieDiametreEntreeSchwarzschild, D, "250"},
    {"DiametreSchmidt", Schmidt, nullptr, SaisieDiametreEntreeSchmidt, D, "220"},
    {"DiametreSchmidtNewton", SchmidtNewton, nullptr, SaisieDiametreEntreeSchmidt, D, "210"},
    {"DiametreLurieHoughton", LurieHoughton, nullptr, SaisieDiametreEntreeHoughton, D, "250"},
    {"DiametreMaksutovRevenu", Maksutov, nullptr, SaisieDiametreEntreeSchmidt, D, "120"},
    {"DiametreMaksutovCassegrain", MaksutovCassegrain, nullptr, SaisieDiametreEntreeSchmidtCassegrain, D, "90"},
    {"FocalePrimaireNewton", Newton, nullptr, SaisieFocalePrimaireNewton, F1, "1200"},
    {"FocalePrimaireCassegrain", Cassegrain, nullptr, SaisieFocalePrimaireCassegrain, F1, "900"},
    {"FocalePrimaireSchmidtCassegrain", SchmidtCassegrain, nullptr, SaisieFocalePrimaireSchmidtCassegrain, F1, "450"},
    {"FocalePrimaireSchwarzschild", Schwarzschild, nullptr, SaisieFocalePrimaireSchwarzschild, F1, "2000"},
    {"FocaleResultanteCassegrain", Cassegrain, nullptr, SaisieFocaleResultanteCassegrain, F, "4500"},
    {"FocaleResultanteRitchey", RitcheyChretien, nullptr, SaisieFocaleResultanteRitchey, F, "4200"},
    {"FocaleResultanteMaksutovCassegrain", MaksutovCassegrain, nullptr, SaisieFocaleResultanteMaksutovCassegrain, F,
     "2500"},
    {"ConiquePrimaireNewton", Newton, nullptr, SaisieDeformationPrimaireNewton, B, "-1,23456789012345678"},
    {"ConiquePrimaireNewtonVidee", Newton, nullptr, SaisieDeformationPrimaireNewton, B, ""},
    {"ConiquePrimaireRitchey", RitcheyChretien, nullptr, SaisieDeformationPrimaireRitchey, B, "-1,05"},
    {"ConiquePrimaireRitcheyVidee", RitcheyChretien, nullptr, SaisieDeformationPrimaireRitchey, B, ""},
    {"ConiqueSecondaireRitchey", RitcheyChretien, nullptr, SaisieDeformationSecondaireRitchey, C, "-3,2"},
    {"ConiqueSecondaireRitcheyVidee", RitcheyChretien, nullptr, SaisieDeformationSecondaireRitchey, C, "x"},
    {"SecondCoefficientRitchey", RitcheyChretien, nullptr, SaisieDeformationSecondaire2, C2, "0,5"},
    {"MiroirPlanNewton", Newton, nullptr, SaisieDiametreSecondaireNewton, S, "60"},
    {"MiroirPlanNewtonRevenu", Newton, nullptr, SaisieDiametreSecondaireNewton, S, "250"},
    {"MiroirPlanLurieHoughton", LurieHoughton, nullptr, SaisieDiametreSecondaireHoughton, S, "60"},
    {"MiroirPlanSchmidtNewton", SchmidtNewton, nullptr, SaisieDiametreSecondaireSchmidtNewton, S, "55"},
    {"SecondaireCassegrain", Cassegrain, nullptr, SaisieDiametreSecondaireCassegrain, S, "65"},
    {"SecondaireCassegrainRevenu", Cassegrain, nullptr, SaisieDiametreSecondaireCassegrain, S, "250"},
    {"SecondaireKlevtsov", KlevtsovCassegrain, nullptr, SaisieDiametreLigneMiroir, S, "65"},
    {"PlanFoyerNewton", Newton, nullptr, SaisieDistanceSecondaireFoyerNewton, DSF, "160"},
    {"PlanFoyerLurieHoughton", LurieHoughton, nullptr, SaisieDistanceSecondaireFoyerHoughton, DSF, "160"},
    {"DegagementCassegrain", Cassegrain, nullptr, SaisieDegagementFoyerCassegrain, Degagement, "250"},
    {"DegagementCassegrainVide", Cassegrain, nullptr, SaisieDegagementFoyerCassegrain, Degagement, ""},
    {"TrouCassegrain", Cassegrain, nullptr, SaisieDiametreTrouCentralCassegrain, Trou, "40"},
    {"EpaisseurPrimaire", Newton, nullptr, SaisieEpaisseurPrimaireNewton, E1, "30"},
    {"EpaisseurPlan", Newton, nullptr, SaisieEpaisseurSecondaireNewton, E2, "5"},
    {"EpaisseurSecondaireKlevtsov", KlevtsovCassegrain, nullptr, SaisieEpaisseurLigneMiroir, E2, "4"},
    {"DiametreMiroirSchmidt", Schmidt, nullptr, SaisieDiametreMiroir, Dm, "320"},
    {"DiametreMiroirLurieHoughton", LurieHoughton, nullptr, SaisieDiametreMiroirHoughton, Dm, "240"},
    {"RayonSchmidt", Schmidt, nullptr, SaisieRayonCourburePrimaireSchmidt, R, "2000"},
    {"RayonKlevtsov", KlevtsovCassegrain, nullptr, SaisieRayonCourburePrimaireKlevtsov, R, "1700"},
    {"RayonMaksutov", Maksutov, nullptr, SaisieRayonCourburePrimaireMaksutov, R, "1100"},
    {"RayonMaksutovCassegrain", MaksutovCassegrain, nullptr, SaisieRayonCourburePrimaireMaksutov, R, "2100"},
    {"FocaleSchmidt", Schmidt, nullptr, SaisieFocaleSchmidt, F, "1100"},
    {"FocaleSchmidtNewton", SchmidtNewton, nullptr, SaisieFocaleResultanteSchmidtNewton, F, "1050"},
    {"EpaisseurLameSchmidt", Schmidt, nullptr, SaisieEpaisseurLame, T, "12"},
    {"EpaisseurLameSchmidtCassegrain", SchmidtCassegrain, nullptr, SaisieEpaisseurLame, T, "6"},
    {"EpaisseurMenisqueMaksutov", Maksutov, nullptr, SaisieEpaisseurLame, T, "12"},
    {"CoefficientLame", SchmidtCassegrain, [] { Instrument.CoefficientLameOptimal = 1.2; }, SaisieDeformationLame,
     KLame, "1,5"},
    {"DiaphragmeMaksutov", Maksutov, nullptr, SaisieDistanceDiaphragmeMiroirMaksutov, Diaphragme, "700"},
    {"GroupeKlevtsov", KlevtsovCassegrain, nullptr, SaisieDistanceDiaphragmeMiroirKlevtsov, Diaphragme, "400"},
    {"DiametreMenisque", Maksutov, nullptr, SaisieDiametreMenisque, DMenisque, "105"},
    {"RayonMenisque1", MaksutovCassegrain, nullptr, SaisieRayonMenisque1, RM1, "-630"},
    {"RayonMenisque2", Maksutov, nullptr, SaisieRayonMenisque2, RM2, "170"},
    {"PositionLameSchmidt", Schmidt, nullptr, SaisieDistanceLameMiroir, DLM, "2100"},
    {"PositionLameSchmidtCassegrain", SchmidtCassegrain, [] { Instrument.DistanceFoyerPrimaireSecondaire = 100; },
     SaisieDistanceLameMiroir, DLM, "310"},
    {"PositionMenisqueSansFocale", Maksutov, nullptr, SaisieDistanceLameMiroir, DLM, "650"},
    {"CoefficientK", Schmidt, nullptr, SaisieCoefficientK, K, "1,2"},
    {"TitreDispositif", Newton, nullptr, SaisieTitreDispositif, Rien, "Correcteur"},
};

// Every global that an edit or its replay may write, held by value, so that one snapshot can both
// seed the replay and serve as the reference.
struct TConception
{
    TInstrument Instrument;
    TDioptreGroupe Groupe;
    TDioptre Dispositif;
    TReglages Reglages;
    TSysteme Systeme;
    TValidite Validite;
    TEtatEdition Edition;
};

// The seven globals in the order of TConception's members, so brace initialisation puts each in
// its own field.
TConception Prise()
{
    return {Instrument, Groupe, Dispositif, Reglages, Systeme, Validite, Edition};
}

// Puts a snapshot back into the globals; each is a plain assignment, so their order has no effect.
void Remet(const TConception& c)
{
    Instrument = c.Instrument;
    Groupe = c.Groupe;
    Dispositif = c.Dispositif;
    Reglages = c.Reglages;
    Systeme = c.Systeme;
    Validite = c.Validite;
    Edition = c.Edition;
}

// Checks element by element so that a failure names the index. The equality is exact, so the
// replay must give the very same number, not just a close one.
template <typename T, std::size_t N>
void ComparePlaces(const char* nom, const std::array<T, N>& edite, const std::array<T, N>& rejoue)
{
    for (std::size_t i = 0; i < N; ++i)
        EXPECT_EQ(edite[i], rejoue[i]) << nom << "[" << i << "]";
}

// Compares the snapshot taken after the commit with the live globals, which at this point hold the
// replayed design. The instrument's fields come from the member-pointer lists; for the other
// structures, only the fields listed here are compared.
void CompareConceptions(const TConception& edite)
{
    const TInstrument& I = edite.Instrument;
    for (const auto champ : ChampsReelsInstrument())
        EXPECT_EQ(I.*champ, Instrument.*champ) << "a real field of the instrument";
    for (const auto champ : ChampsSimplesInstrument())
        EXPECT_EQ(I.*champ, Instrument.*champ) << "a single-precision field of the instrument";
    EXPECT_EQ(I.CoteLame, Instrument.CoteLame);
    ComparePlaces("CoefficientsAspheriquesLame", I.CoefficientsAspheriquesLame, Instrument.CoefficientsAspheriquesLame);
    const TDioptreGroupe& G = edite.Groupe;
    EXPECT_EQ(G.NombreDioptresGroupe, Groupe.NombreDioptresGroupe);
    ComparePlaces("RayonGroupe", G.RayonGroupe, Groupe.RayonGroupe);
    ComparePlaces("DiametreGroupe", G.DiametreGroupe, Groupe.DiametreGroupe);
    ComparePlaces("EpaisseurGroupe", G.EpaisseurGroupe, Groupe.EpaisseurGroupe);
    EXPECT_EQ(edite.Dispositif.TitreDispositif, Dispositif.TitreDispositif);
    EXPECT_EQ(edite.Reglages.RayonChampLineaire, Reglages.RayonChampLineaire);
    EXPECT_EQ(edite.Reglages.RayonChampAngulaire, Reglages.RayonChampAngulaire);
}

// Takes the set-up of SaisieForme, with its recorded ports in Appels, and a TCasRejeu as its
// parameter.
class RejeuDesValeurs : public SaisieForme, public ::testing::WithParamInterface<TCasRejeu>
{};

// Build the form, run the preparation, take the start, type and commit; keep the records and the
// result; put the start back; store each record in order; then compare. With
// "-1,23456789012345678" this only passes if the record's text gives back the committed double.
TEST_P(RejeuDesValeurs, RedonneLaConceptionEditee)
{
    const TCasRejeu& cas = GetParam();
    ConstruitFormeValide(cas.Forme);
    if (cas.Prepare)
        cas.Prepare();
    const TConception depart = Prise();
    Tape(cas.Code, cas.Avant(), cas.Texte);
    // The title's text before the edit is the current one, so only the title case sees its own
    // text as changed.
    EtatSaisie.TexteAvantSaisie = Dispositif.TitreDispositif;

    ValideSaisie();

    // A copy, so the loop walks the records the commit made, whatever the replay later does to
    // Appels.
    const std::vector<TEnregistrementJournal> enregistrements = Appels.Enregistrements;
    ASSERT_FALSE(enregistrements.empty()) << "the edit is accepted";
    const TConception editee = Prise();
    // Replay from the exact start: same form, same preparation, same edit state.
    Remet(depart);
    for (const TEnregistrementJournal& e : enregistrements)
        StockeEnregistrement(e);
    CompareConceptions(editee);
}

// Each instance is named after its case's Nom, as in RejeuDesValeurs/Table.DiametreNewton.
INSTANTIATE_TEST_SUITE_P(Table, RejeuDesValeurs, ::testing::ValuesIn(CasRejeu),
                         [](const auto& info) { return std::string(info.param.Nom); });

// Codes that name no stored value: none, a bare 3, the two wavelength list codes, a device radius
// on row 0, which lies outside the table, and two journal-only codes. The text "12" would be a
// valid diameter, yet the diameter must not move.
TEST_F(SaisieForme, CodeQuiNEstPasUneValeurNeStockeRien)
{
    ConstruitFormeValide(Newton);
    const double D = Instrument.DiametreEntree;
    for (const std::int32_t code : {AucuneSaisie, 3, SaisieLongueurOndeRougeLame, SaisieLongueurOndeRouge,
                                    SaisieRayonDioptre, CodeJournalHomothetie, CodeJournalType})
    {
        SCOPED_TRACE(code);
        EXPECT_FALSE(StockeEnregistrement({code, 0, "12"}));
    }
    EXPECT_EQ(Instrument.DiametreEntree, D);
}

TEST_F(SaisieForme, CellulesDesTableauxParLeursRoutines)
{
    ConstruitFormeValide(Lunette);
    Dispositif.NombreDioptres = 3;
    Dispositif.IndiceVert[3] = 1.6f;
    // Goes through the record's text form, as a replay does, not through the number directly.
    const auto stocke = [](std::int32_t code, int ligne, double valeur) {
        return StockeEnregistrement({code, ligne, FormateGeneral(valeur)});
    };

    // A stop gives the medium behind it the medium in front: the air on the first row, the row above elsewhere.
    EXPECT_TRUE(stocke(SaisieRayonDioptre, 1, RayonDiaphragme));
    // A stop on row 1 has only air in front of it, so the medium after it gets air's index at each
    // wavelength and the name "Air - Diaphragme".
    EXPECT_EQ(Dispositif.IndiceRouge[2], IndiceAir(LongueursOnde.LongueurOndeRouge));
    EXPECT_EQ(Dispositif.IndiceBleu[2], IndiceAir(LongueursOnde.LongueurOndeBleue));
    EXPECT_EQ(Dispositif.MatiereDioptre[2], "Air - Diaphragme");
    // On row 3 the medium after the stop copies the one before it (IndiceVert 1.6 set above) and
    // is named "Diaphragme" alone.
    EXPECT_TRUE(stocke(SaisieRayonDioptre, 3, RayonDiaphragme));
    EXPECT_EQ(Dispositif.IndiceVert[4], 1.6f);
    EXPECT_EQ(Dispositif.MatiereDioptre[4], "Diaphragme");
    // In the group the copied medium sits at the same index as the stop's row: row 2 takes row 1's
    // index, while row 1 takes air.
    EXPECT_TRUE(stocke(SaisieRayonGroupe, 2, RayonDiaphragme));
    EXPECT_EQ(Groupe.IndiceVertGroupe[2], Groupe.IndiceVertGroupe[1]);
    EXPECT_EQ(Groupe.MatiereGroupe[2], "Diaphragme");
    EXPECT_TRUE(stocke(SaisieRayonGroupe, 1, RayonDiaphragme));
    EXPECT_EQ(Groupe.IndiceVertGroupe[1], IndiceAir(LongueursOnde.LongueurOndeVerte));
    EXPECT_EQ(Groupe.MatiereGroupe[1], "Air - Diaphragme");

    // Any cell past a table's last row makes that row the last, as its replay does; the plate glass makes none.
    EXPECT_TRUE(stocke(SaisieEpaisseurGroupe, 5, 3));
    // Row 5, past the group's end, makes the count 5; row 6 then makes it 6. An index on the
    // device's row 4 raises its count from 3 to 4.
    EXPECT_EQ(Groupe.NombreDioptresGroupe, 5);
    EXPECT_TRUE(stocke(SaisieRayonGroupe, 6, -40));
    EXPECT_EQ(Groupe.NombreDioptresGroupe, 6);
    EXPECT_TRUE(stocke(SaisieIndiceVert, 4, 1.5));
    EXPECT_EQ(Dispositif.NombreDioptres, 4);

    // The plate glass is the group's first row; the Klevtsov's mirror radius has no row.
    EXPECT_TRUE(StockeEnregistrement({SaisieMatiereLame, 1, "UBK7"}));
    EXPECT_EQ(Groupe.MatiereGroupe[1], "UBK7");
    EXPECT_TRUE(stocke(SaisieRayonLigneMiroir, 0, -500));
    EXPECT_EQ(Instrument.RayonCourbureSecondaire, -500);

    // Outside its table, or a number that the cell cannot hold: nothing is stored.
    const TDioptre dispositif = Dispositif;
    const TDioptreGroupe groupe = Groupe;
    // A row one past each table's maximum, a group glass on row 0, an index of 1e300 beyond the
    // float range of IndiceRouge, a NaN diameter, and a glass cell given a number.
    EXPECT_FALSE(stocke(SaisieRayonDioptre, NombreMaxDioptres + 1, 5));
    EXPECT_FALSE(stocke(SaisieRayonGroupe, NombreMaxDioptresGroupe + 1, 5));
    EXPECT_FALSE(StockeEnregistrement({SaisieMatiereGroupe, 0, "F2"}));
    EXPECT_FALSE(stocke(SaisieIndiceRouge, 1, 1e300));
    EXPECT_FALSE(StockeCellule(SaisieDiametreDioptre, 1, NAN));
    EXPECT_FALSE(StockeCellule(SaisieMatiereDioptre, 1, 2));
    // Whole std::array comparisons: any element changed fails.
    EXPECT_EQ(Dispositif.IndiceRouge, dispositif.IndiceRouge);
    EXPECT_EQ(Dispositif.DiametreDioptre, dispositif.DiametreDioptre);
    EXPECT_EQ(Groupe.RayonGroupe, groupe.RayonGroupe);
    EXPECT_EQ(Groupe.MatiereGroupe, groupe.MatiereGroupe);
}

// On both Houghton forms only the corrector's first row sets the entrance diameter: 190 stays
// after row 2 is given 180. On Lunette a group diameter leaves the entrance as it was.
TEST_F(SaisieForme, DiametreDuCorrecteurHoughtonDonneLEntree)
{
    for (const TTypeInstrument forme : {LurieHoughton, HoughtonCassegrain})
    {
        SCOPED_TRACE(static_cast<int>(forme));
        ConstruitFormeValide(forme);
        EXPECT_TRUE(StockeEnregistrement({SaisieDiametreGroupe, 1, "190"}));
        EXPECT_EQ(Groupe.DiametreGroupe[1], 190);
        EXPECT_EQ(Instrument.DiametreEntree, 190);
        EXPECT_TRUE(StockeEnregistrement({SaisieDiametreGroupe, 2, "180"}));
        EXPECT_EQ(Instrument.DiametreEntree, 190);
    }
    ConstruitFormeValide(Lunette);
    const double D = Instrument.DiametreEntree;
    EXPECT_TRUE(StockeEnregistrement({SaisieDiametreGroupe, 1, "90"}));
    EXPECT_EQ(Instrument.DiametreEntree, D);
}

// Removing row 2 of three moves row 3 up with its glass, clears the old last row to empty values,
// and moves the current group row from 3 to 2 so that it stays on the same data.
TEST_F(SaisieForme, LigneDeGroupeRetiree)
{
    ConstruitFormeValide(Lunette);
    const double rayon3 = Groupe.RayonGroupe[3];
    const std::string verre3 = Groupe.MatiereGroupe[3];
    Edition.Cellule.Place(TTableEditee::Groupe, 3);
    RetireLigneGroupe(2);
    EXPECT_EQ(Groupe.NombreDioptresGroupe, 2);
    EXPECT_EQ(Groupe.RayonGroupe[2], rayon3);
    EXPECT_EQ(Groupe.MatiereGroupe[2], verre3);
    EXPECT_EQ(Groupe.RayonGroupe[3], 0);
    EXPECT_EQ(Groupe.EpaisseurGroupe[3], EpaisseurNonSaisie);
    EXPECT_EQ(Groupe.IndiceVertGroupe[3], 0);
    EXPECT_TRUE(Groupe.MatiereGroupe[3].empty());
    EXPECT_EQ(Edition.Cellule.Ligne(), 2);

    // The current row of the lens device, the edited table, is the device's: a row of the group going leaves it.
    Dispositif.NombreDioptres = 2;
    // Ligne stays 2 even though the group now has one row.
    Edition.Cellule.Place(TTableEditee::Dispositif, 2);
    RetireLigneGroupe(2);
    EXPECT_EQ(Groupe.NombreDioptresGroupe, 1);
    EXPECT_EQ(Edition.Cellule.Ligne(), 2);

    // A full group: the last row is cleared and nothing past the arrays is read.
    Groupe.NombreDioptresGroupe = NombreMaxDioptresGroupe;
    for (int i = 1; i <= NombreMaxDioptresGroupe; ++i)
        Groupe.RayonGroupe[static_cast<std::size_t>(i)] = 100 + i;
    RetireLigneGroupe(5);
    EXPECT_EQ(Groupe.NombreDioptresGroupe, NombreMaxDioptresGroupe - 1);
    EXPECT_EQ(Groupe.RayonGroupe[5], 106);
    EXPECT_EQ(Groupe.RayonGroupe[12], 113);
    EXPECT_EQ(Groupe.RayonGroupe[13], 0);
}

// The lens device's empty last row goes; the current row stays inside the device while the device is edited, and is
// left alone while it is the group's.
TEST_F(SaisieForme, DerniereLigneDuDispositifRetiree)
{
    // The device's current row drops from 3 to the new count, 2; a current row in the group stays
    // at 3.
    const struct
    {
        TTableEditee Table;
        int Attendue;
    } cas[] = {{TTableEditee::Dispositif, 2}, {TTableEditee::Groupe, 3}};
    for (const auto& c : cas)
    {
        SCOPED_TRACE(static_cast<int>(c.Table));
        ConstruitFormeValide(Lunette);
        PoseLentilleBK7();
        Dispositif.NombreDioptres = 3;
        Edition.Cellule.Place(c.Table, 3);
        // Row 3 is the last row after the count is set to 3, and it goes: the count falls to 2.
        RetireDerniereLigneDispositif(3);
        EXPECT_EQ(Dispositif.NombreDioptres, 2);
        EXPECT_EQ(Edition.Cellule.Ligne(), c.Attendue);
    }
}

} // namespace
