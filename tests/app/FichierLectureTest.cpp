// Reading design files: every form back from its own file, old documents, headers, the lens-device modes and the
// base copy, and files that are not designs, which leave the current design as it was.
#include "FichierTest.h"

#include "app/Etat.h"
#include "app/FichierEcriture.h"
#include "app/FichierFormat.h"
#include "doubles/FichiersDefaillants.h"
#include "editing/CodesJournal.h"
#include "editing/EtatEdition.h"
#include "editing/Stockage.h"
#include "optics/FormulesSchmidt.h"
#include "optics/Homothetie.h"
#include "optics/Initialisation.h"
#include "optics/PrepareForme.h"
#include "optics/PrepareSysteme.h"
#include "optics/Rayon.h"
#include "optics/Validite.h"
#include "platform/EtatPlateforme.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <random>
#include <sys/stat.h>

namespace {

// A lens device of n rows: lenses of BK7 in air, the last thickness to the image.
void DonneDispositif(int n)
{
    TDioptre& d = Dispositif;
    d.TitreDispositif = "Correcteur";
    d.NombreDioptres = n;
    // Row i gets radius ±(100.25 + i): 101.25, −102.25, 103.25 and so on. Odd rows are BK7 4.5 mm
    // thick, even rows air 12 mm thick. Later tests recognise a row by its radius, for example
    // 101.25 for a file's first row.
    for (int i = 1; i <= n; ++i)
    {
        const auto k = static_cast<std::size_t>(i);
        const bool verre = i % 2 == 1;
        d.RayonDioptre[k] = (verre ? 1 : -1) * (100.25 + i);
        d.EpaisseurDioptre[k] = verre ? 4.5 : 12;
        d.DiametreDioptre[k] = 40;
        // The indices and the material describe the medium behind row k, hence index k + 1. Slot
        // 1, in front of the first row, is not touched.
        d.IndiceRouge[k + 1] = verre ? 1.51432f : 1.000276f;
        d.IndiceVert[k + 1] = verre ? 1.51872f : 1.000278f;
        d.IndiceBleu[k + 1] = verre ? 1.52283f : 1.00028f;
        d.MatiereDioptre[k + 1] = verre ? "BK7" : "Air";
    }
}

// Half a unit of the pattern's last decimal: what writing may take from a value.
double Tolerance(const char* motif)
{
    // Counts the digits after the pattern's point: "0.###" gives 3 and a tolerance of 0.0005,
    // while a pattern without a point gives 0.5. The 1 + 1e-9 factor lets a value rounded at
    // exactly half a unit pass despite binary error.
    const std::string m = motif;
    const auto point = m.find('.');
    const int decimales = point == std::string::npos ? 0 : static_cast<int>(m.size() - point - 1);
    return 0.5 * std::pow(10.0, -decimales) * (1 + 1e-9);
}

// These are the forms whose section holds group rows. ChaqueFormeRevientDeSonFichier compares
// radii, thicknesses and diameters of the group only for them.
bool AGroupe(TTypeInstrument forme)
{
    using T = TTypeInstrument;
    return forme == T::Lunette || forme == T::KlevtsovCassegrain || forme == T::LurieHoughton ||
           forme == T::HoughtonCassegrain;
}

// The fixture's helper saves the current design and resets the state. Each test then reads into a
// fresh state and compares against the copies it got back.
class FichierLecture : public FichierTest
{
protected:
    // Copies of the three global design parts, taken before the reset erases them.
    struct TConceptionEcrite
    {
        TInstrument Instrument;
        TDioptreGroupe Groupe;
        TDioptre Dispositif;
    };
    // The design as it stands, saved as "a.qvd"; the state is then reset.
    TConceptionEcrite EcritPuisReinitialise()
    {
        // The copy must come before ReinitialiseEtat. The write in between uses the same state, so
        // the copy matches the file.
        const TConceptionEcrite ecrite{Instrument, Groupe, Dispositif};
        // The write and the later Ouvre both use a.qvd. Tests that save a second time write b.qvd
        // and compare its bytes with a.qvd.
        Etat.CheminDocument = Chemin("a.qvd");
        EXPECT_TRUE(EcritFichierConception());
        ReinitialiseEtat();
        return ecrite;
    }
};

TEST_F(FichierLecture, ChaqueFormeRevientDeSonFichier)
{
    struct TVariante
    {
        const char* Nom;
        bool Dispositif;
        bool GroupeVide;
        bool SurMenisque;
    };
    // An empty group applies only to forms with a group, and a separate secondary only to the
    // Maksutov-Cassegrain. The loop below skips every other pairing.
    const TVariante variantes[] = {
        {"seule", false, false, true},
        {"avec dispositif", true, false, true},
        {"groupe vide", false, true, true},
        {"groupe vide et dispositif", true, true, true},
        {"secondaire séparé", true, false, false},
    };
    for (const TTypeInstrument forme : FormesInstrument)
        for (const TVariante& v : variantes)
        {
            if (v.GroupeVide && !AGroupe(forme))
                continue;
            if (!v.SurMenisque && forme != TTypeInstrument::MaksutovCassegrain)
                continue;
            SCOPED_TRACE(TitreSection(forme) + " " + v.Nom);
            ConstruitFormeValide(forme);
            Instrument.SecondaireSurMenisque = v.SurMenisque;
            if (v.Dispositif)
                DonneDispositif(3);
            if (v.GroupeVide)
                Groupe.NombreDioptresGroupe = 0;
            const TConceptionEcrite ecrite = EcritPuisReinitialise();
            const TInstrument& ecrit = ecrite.Instrument;
            const TDioptreGroupe& groupeEcrit = ecrite.Groupe;
            const TDioptre& dispositifEcrit = ecrite.Dispositif;
            // Posees is cleared so the check after Ouvre sees only the questions this read raised.
            // A file the program wrote must open without any.
            Services.Question.Posees.clear();
            ASSERT_TRUE(Ouvre(Chemin("a.qvd")));
            EXPECT_TRUE(Services.Question.Posees.empty());
            EXPECT_EQ(Instrument.TypeInstrument, forme);
            // Each real field of the form's table is compared within half a unit of its pattern's
            // last decimal, through a member pointer: Reel for doubles, Simple for floats. The
            // curved field, the profile and the secondary flag are compared one by one after the
            // loop.
            for (const TChampFichier& champ : ChampsInstrument(forme, v.SurMenisque))
            {
                if (champ.Genre == TGenreChamp::Reel)
                {
                    EXPECT_NEAR(Instrument.*champ.Reel, ecrit.*champ.Reel, Tolerance(champ.Motif));
                }
                if (champ.Genre == TGenreChamp::ReelSimple)
                {
                    EXPECT_NEAR(Instrument.*champ.Simple, ecrit.*champ.Simple, Tolerance(champ.Motif));
                }
            }
            EXPECT_EQ(Instrument.ChampCourbe, ecrit.ChampCourbe);
            EXPECT_EQ(Instrument.ProfilLame, ecrit.ProfilLame);
            EXPECT_EQ(Instrument.SecondaireSurMenisque, ecrit.SecondaireSurMenisque);
            // Forms without group rows are still checked on slot 1 of the group arrays, where a
            // form's own glass index and material are kept. Group forms check every row they
            // wrote.
            const int lignesGroupe = AGroupe(forme) ? groupeEcrit.NombreDioptresGroupe : 1;
            for (int i = 1; i <= lignesGroupe; ++i)
            {
                const auto k = static_cast<std::size_t>(i);
                if (AGroupe(forme))
                {
                    EXPECT_NEAR(Groupe.RayonGroupe[k], groupeEcrit.RayonGroupe[k], 0.005);
                    EXPECT_NEAR(Groupe.EpaisseurGroupe[k], groupeEcrit.EpaisseurGroupe[k], 0.005);
                    EXPECT_NEAR(Groupe.DiametreGroupe[k], groupeEcrit.DiametreGroupe[k], 0.005);
                }
                // 5e-7 is half a unit of the sixth decimal.
                EXPECT_NEAR(Groupe.IndiceVertGroupe[k], groupeEcrit.IndiceVertGroupe[k], 5e-7);
                EXPECT_EQ(Groupe.MatiereGroupe[k], groupeEcrit.MatiereGroupe[k]);
            }
            ASSERT_EQ(Dispositif.NombreDioptres, dispositifEcrit.NombreDioptres);
            EXPECT_EQ(Dispositif.TitreDispositif, dispositifEcrit.TitreDispositif);
            for (int i = 1; i <= Dispositif.NombreDioptres; ++i)
            {
                const auto k = static_cast<std::size_t>(i);
                EXPECT_NEAR(Dispositif.RayonDioptre[k], dispositifEcrit.RayonDioptre[k], 0.005);
                // Thicknesses are 4.5 and 12, exact in binary and in the file, so they must come
                // back equal. Radii get half a unit of the second decimal.
                EXPECT_EQ(Dispositif.EpaisseurDioptre[k], dispositifEcrit.EpaisseurDioptre[k]);
                EXPECT_FLOAT_EQ(Dispositif.IndiceBleu[k + 1], dispositifEcrit.IndiceBleu[k + 1]);
                EXPECT_EQ(Dispositif.MatiereDioptre[k + 1], dispositifEcrit.MatiereDioptre[k + 1]);
            }

            Etat.CheminDocument = Chemin("b.qvd");
            ASSERT_TRUE(EcritFichierConception());
            // Saved again, the design read back gives the same bytes, so the read neither moved
            // nor lost a value.
            EXPECT_EQ(Octets(Chemin("b.qvd")), Octets(Chemin("a.qvd")));
        }
}

// A homothety by a 32-bit coefficient leaves lengths with more decimals than any entry box gives, and with the
// coefficient's own noise past the seventh significant digit: the design read back holds what was written, and
// saved again it is the same file.
TEST_F(FichierLecture, UneConceptionMiseALEchelleRevientTelleQuelle)
{
    // A relative tolerance of 1e-7 with a floor of 1. That is 1e-7 absolute below 1, and about
    // 1.2e-4 for a value of 1232.09.
    const auto proches = [](double lu, double ecrit) {
        return std::abs(lu - ecrit) <= 1e-7 * std::max(1.0, std::abs(ecrit));
    };
    for (const TTypeInstrument forme : FormesInstrument)
    {
        SCOPED_TRACE(TitreSection(forme));
        ConstruitFormeValide(forme);
        DonneDispositif(3);
        // A radius whose product has eight significant digits.
        Dispositif.RayonDioptre[3] = -1053.07;
        // 1.17f is about 1.16999996, not 1.17, so every scaled length carries noise past its
        // seventh significant digit.
        AppliqueHomothetie(1.17f, {true, true});
        const TConceptionEcrite ecrite = EcritPuisReinitialise();
        const TInstrument& ecrit = ecrite.Instrument;
        const TDioptreGroupe& groupeEcrit = ecrite.Groupe;
        const TDioptre& dispositifEcrit = ecrite.Dispositif;
        ASSERT_TRUE(Ouvre(Chemin("a.qvd")));
        // The lengths; the coefficients the formulas give keep their patterns' decimals.
        for (const TChampFichier& champ : ChampsInstrument(forme, ecrit.SecondaireSurMenisque))
        {
            // Only doubles whose pattern has at most two decimals are compared. Tolerance gives
            // 0.005 (× 1 + 1e-9) for two decimals and 0.0005 or less for finer patterns.
            if (champ.Genre == TGenreChamp::Reel && Tolerance(champ.Motif) >= 0.005)
            {
                EXPECT_PRED2(proches, Instrument.*champ.Reel, ecrit.*champ.Reel);
            }
            if (champ.Genre == TGenreChamp::ReelSimple)
            {
                EXPECT_PRED2(proches, Instrument.*champ.Simple, ecrit.*champ.Simple);
            }
        }
        // The row count is 0 for forms without a group, so no group row is compared for them.
        for (int i = 1; i <= (AGroupe(forme) ? groupeEcrit.NombreDioptresGroupe : 0); ++i)
        {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_PRED2(proches, Groupe.RayonGroupe[k], groupeEcrit.RayonGroupe[k]) << i;
            EXPECT_PRED2(proches, Groupe.EpaisseurGroupe[k], groupeEcrit.EpaisseurGroupe[k]) << i;
            EXPECT_PRED2(proches, Groupe.DiametreGroupe[k], groupeEcrit.DiametreGroupe[k]) << i;
        }
        for (int i = 1; i <= dispositifEcrit.NombreDioptres; ++i)
        {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_PRED2(proches, Dispositif.RayonDioptre[k], dispositifEcrit.RayonDioptre[k]) << i;
            EXPECT_PRED2(proches, Dispositif.EpaisseurDioptre[k], dispositifEcrit.EpaisseurDioptre[k]) << i;
            EXPECT_PRED2(proches, Dispositif.DiametreDioptre[k], dispositifEcrit.DiametreDioptre[k]) << i;
        }
        Etat.CheminDocument = Chemin("b.qvd");
        ASSERT_TRUE(EcritFichierConception());
        EXPECT_EQ(Octets(Chemin("b.qvd")), Octets(Chemin("a.qvd")));
    }
}

// A single-precision length reads back as the float nearest its line, which may be a float whose own line is
// shorter: the line written is one that the float read back writes again. A Maksutov-Cassegrain with its secondary
// on the meniscus, the meniscus 261,4 mm from the mirror, scaled by 3,3, 0,1 then 999,999, puts it 86261,9140625 mm
// away: written 86261,91, it read back as 86261,90625, written 86261,9. Its neighbours, floats of other sizes and
// typed lengths come back alike, those whose line was already written again keeping it.
TEST_F(FichierLecture, UneLongueurEnSimplePrecisionSeRecritALIdentique)
{
    // Turns the position of DistanceLameMiroir in the form's field table into a line index. If the
    // field were missing, the index would fall past the end and at() would throw.
    const auto ligneDeLaLame = [] {
        const std::vector<std::string> lignes = LignesFichierConception();
        const std::vector<TChampFichier> champs = ChampsInstrument(Instrument.TypeInstrument, true);
        const auto champ = std::find_if(champs.begin(), champs.end(), [](const TChampFichier& c) {
            return c.Genre == TGenreChamp::ReelSimple && c.Simple == &TInstrument::DistanceLameMiroir;
        });
        // The header and the section's title come first.
        return lignes.at(static_cast<std::size_t>(champ - champs.begin()) + 2);
    };
    // Saved, reopened and saved again: the same file, its line for the meniscus `ecrite`.
    const auto revientALIdentique = [&](const std::string& ecrite) {
        const std::string ligne = ligneDeLaLame();
        EXPECT_EQ(ligne, ecrite);
        // Taken before the reset so the value read back can be compared with it.
        const float ecrit = Instrument.DistanceLameMiroir;
        EcritPuisReinitialise();
        Services.Question.Posees.clear();
        ASSERT_TRUE(Ouvre(Chemin("a.qvd")));
        EXPECT_EQ(Boites(), std::vector<std::string>{});
        // 1e-7 relative is about 0.0086 at 86262, just over the float spacing of 1/128 there. So
        // the read may land on the neighbouring float but no further.
        EXPECT_NEAR(Instrument.DistanceLameMiroir, ecrit, 1e-7 * std::abs(ecrit));
        // The float read back must write the same line again, even when it is not the float that
        // was written.
        EXPECT_EQ(ligneDeLaLame(), ligne);
        Etat.CheminDocument = Chemin("b.qvd");
        ASSERT_TRUE(EcritFichierConception());
        EXPECT_EQ(Octets(Chemin("b.qvd")), Octets(Chemin("a.qvd")));
    };

    ConstruitFormeValide(TTypeInstrument::MaksutovCassegrain);
    ASSERT_TRUE(Instrument.SecondaireSurMenisque);
    Instrument.DistanceLameMiroir = 261.4f;
    for (const float coefficient : {3.3f, 0.1f, 999.999f})
        AppliqueHomothetie(coefficient, {true, true});
    // Exact equality pins the float the three scalings produce, so the line checked next follows
    // from one known value.
    ASSERT_EQ(Instrument.DistanceLameMiroir, 86261.9140625f);
    revientALIdentique("86261,914");

    struct TCas
    {
        float Valeur;
        const char* Ecrite;
    };
    // Each value is set straight into the field, without scaling. Neighbours one float step
    // (1/128) apart need one to three decimals. The negative value mirrors the positive one. The
    // float products 1234.5f × 3.3f and 0.7f × 0.1f are written with the decimals of the exact
    // products, 4073,85 and 0,07.
    const TCas cas[] = {
        // Read back as 86261,8984375, written as before.
        {86261.90625f, "86261,9"},
        {86261.921875f, "86261,92"},
        {86261.4140625f, "86261,414"},
        {86262.0859375f, "86262,086"},
        {-86261.9140625f, "-86261,914"},
        // Read back as 999999,875, written as before.
        {999999.9375f, "999999,9"},
        {1234.5f * 3.3f, "4073,85"},
        {0.7f * 0.1f, "0,07"},
        {800.25f, "800,25"},
        {321.5f, "321,5"},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Valeur);
        // Each case starts from a reset Maksutov-Cassegrain, so no earlier scaling stays in the
        // state.
        ReinitialiseEtat();
        ConstruitFormeValide(TTypeInstrument::MaksutovCassegrain);
        Instrument.DistanceLameMiroir = c.Valeur;
        revientALIdentique(c.Ecrite);
    }
}

// A length whose line needs all seven decimals: the line read is the value, to the last digit, whether the file was
// typed or saved by the program. A value within the tolerances above would let a reader or a writer drop the seventh
// decimal, and a writer and a reader that both dropped it would still agree on the lines.
TEST_F(FichierLecture, UneLongueurASeptDecimalesRevientExactement)
{
    struct TCas
    {
        const char* Quoi;
        TTypeInstrument Forme;
        // Champ returns a reference to the global field, so one case both sets the value and reads
        // it back after each open.
        double& (*Champ)();
        // Ligne is a 0-based index into lignes, unlike the 1-based Ligne of the writer tests.
        std::size_t Ligne;
        double Valeur;
        const char* Texte;
    };
    // The Newton's section has 7 values from line 2, its device of 3 rows 7 lines each from line 15, the settings
    // 16 lines before the start shift; the refractor's group rows 7 lines each from line 3.
    const TCas cas[] = {
        {"épaisseur du plan du Newton", TTypeInstrument::Newton,
         []() -> double& { return Instrument.EpaisseurSecondaire; }, 8, 3.1234564, "3,1234564"},
        {"épaisseur d'air du dispositif", TTypeInstrument::Newton,
         []() -> double& { return Dispositif.EpaisseurDioptre[2]; }, 23, 0.1234567, "0,1234567"},
        {"rayon du dispositif au-delà de mille", TTypeInstrument::Newton,
         []() -> double& { return Dispositif.RayonDioptre[3]; }, 29, -1232.0918548, "-1232,0918548"},
        {"épaisseur d'une lentille de l'objectif", TTypeInstrument::Lunette,
         []() -> double& { return Groupe.EpaisseurGroupe[2]; }, 11, 3.1234566, "3,1234566"},
        {"décalage de départ des recherches du foyer", TTypeInstrument::Newton,
         []() -> double& { return Systeme.DecalageFoyerInitial; }, 52, -0.1234567, "-0,1234567"},
    };
    // A Newton gets a 3-row device so that its device lines exist. The refractor's device is left
    // as ConstruitFormeValide made it.
    const auto construit = [](const TCas& c) {
        ConstruitFormeValide(c.Forme);
        if (c.Forme == TTypeInstrument::Newton)
            DonneDispositif(3);
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Quoi);
        // The line typed into a file the program wrote.
        construit(c);
        std::vector<std::string> lignes = LignesFichierConception();
        ASSERT_GT(lignes.size(), c.Ligne);
        // First half: one line of a file the program wrote is replaced by the text. The read must
        // then give exactly the double the text denotes.
        lignes[c.Ligne] = c.Texte;
        EcritFichier(Chemin("a.qvd"), lignes);
        ReinitialiseEtat();
        ASSERT_TRUE(Ouvre(Chemin("a.qvd")));
        // The comparison is exact, and the 17-digit print shows on failure which digits differ.
        EXPECT_EQ(c.Champ(), c.Valeur) << std::setprecision(17) << c.Champ();

        // The value held by the design, saved and opened again.
        construit(c);
        // Second half: the value is set in the design. The writer must produce the same seven
        // decimals before the read gives the value back.
        c.Champ() = c.Valeur;
        lignes = LignesFichierConception();
        ASSERT_GT(lignes.size(), c.Ligne);
        EXPECT_EQ(lignes[c.Ligne], c.Texte);
        EcritPuisReinitialise();
        ASSERT_TRUE(Ouvre(Chemin("a.qvd")));
        EXPECT_EQ(c.Champ(), c.Valeur) << std::setprecision(17) << c.Champ();
    }
}

// The focal length the views trace for the instrument alone, once the refresh has set the form up.
double FocaleDesVues()
{
    // The device is switched off only for PrepareSysteme, so the focal length traced is that of
    // the instrument alone. DispositifActif is left true afterwards, whatever it was before.
    VerifieValidite();
    PrepareForme();
    Rayon.DispositifActif = false;
    PrepareSysteme();
    Rayon.DispositifActif = true;
    return Instrument.FocaleEffective;
}

TEST_F(FichierLecture, LaLectureDeriveCeQueLeRafraichissementRetrouve)
{
    struct TCas
    {
        const char* Nom;
        TTypeInstrument Forme;
        void (*Entre)();
    };
    // Entre sets the values each case saves. The Maksutov-Cassegrain on the meniscus saves its
    // valid form unchanged.
    const TCas cas[] = {
        // The mirror of a camera of 300 mm at F/1.5 by the neutral zone's construction: its plate lengthens the
        // traced focal length to about R/2 + 3.1, which the sheet must show too.
        {"chambre de Schmidt", TTypeInstrument::Schmidt,
         [] {
             Instrument.RayonCourburePrimaire = 606.2;
             Instrument.DistanceLameMiroir = 604.2f;
         }},
        {"Schmidt-Newton", TTypeInstrument::SchmidtNewton,
         [] {
             Instrument.FocaleResultante = 300;
             Instrument.DistanceLameMiroir = 600;
             Instrument.DiametreSecondaire = 70;
             Instrument.DistanceSecondaireFoyer = 120;
         }},
        {"Maksutov-Cassegrain sur le ménisque", TTypeInstrument::MaksutovCassegrain, [] {}},
        {"Maksutov-Cassegrain séparé", TTypeInstrument::MaksutovCassegrain,
         [] {
             Instrument.SecondaireSurMenisque = false;
             Instrument.FocaleResultante = 3000;
             Instrument.DegagementFoyer = 150;
         }},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ConstruitFormeValide(c.Forme);
        c.Entre();
        Etat.CheminDocument = Chemin("a.qvd");
        ASSERT_TRUE(EcritFichierConception());
        ReinitialiseEtat();

        ASSERT_TRUE(Ouvre(Chemin("a.qvd")));
        // The read must leave the instrument valid, since the derived values compared below come
        // from it.
        ASSERT_TRUE(Validite.InstrumentValide);
        const TInstrument lu = Instrument;
        // A file read and saved again is the same file: the read moved none of the stored values.
        Etat.CheminDocument = Chemin("b.qvd");
        ASSERT_TRUE(EcritFichierConception());
        EXPECT_EQ(Octets(Chemin("b.qvd")), Octets(Chemin("a.qvd")));
        // The trace without the device must match the focal length read to within 0.1 mm. The
        // stored values themselves may move by less than 1e-3 mm, and the magnification by less
        // than 1e-6.
        const double focale = FocaleDesVues();
        ASSERT_FALSE(Systeme.CalculEchoue);
        EXPECT_NEAR(focale, lu.FocaleResultante, 0.1);
        // The same to the solver's precision: the reference ray's height, read after the instrument, moves them a
        // little.
        EXPECT_NEAR(Instrument.FocaleResultante, lu.FocaleResultante, 1e-3);
        EXPECT_NEAR(Instrument.DegagementFoyer, lu.DegagementFoyer, 1e-3);
        EXPECT_NEAR(Instrument.Grandissement, lu.Grandissement, 1e-6);
    }
}

// A read of the whole file or of its instrument alone, as the commands start it: on a new instrument, the lens
// device left as it is.
bool LitSurInstrumentNeuf(const std::string& chemin, bool instrumentSeul)
{
    // Only the instrument is reset; the device and the rest of the state stay. The three mode
    // flags are set on every call, so flags left by a previous read do not carry over.
    InitialiseInstrument();
    Etat.CheminDocument = chemin;
    Etat.Lecture.ModeLecture = ModeOuvreFichier;
    Etat.Lecture.LectureInstrumentSeul = instrumentSeul;
    Etat.Lecture.LectureDispositifSeul = false;
    return LitFichierConception();
}

// The Schmidt-Newton's file keeps F, not its mirror: the mirror an edit leaves must be the one a read finds again
// from F, whatever lens device stands behind the instrument and whatever the design shown before the read.
TEST_F(FichierLecture, LeMiroirDuSchmidtNewtonRevientCommeLaSaisieLeLaisse)
{
    struct TCas
    {
        const char* Nom;
        void (*Saisie)();
        bool ValideAvantLecture;
    };
    const TCas cas[] = {
        {"focale tapée devant un dispositif", [] { StockeFocaleSchmidt(1000); }, false},
        {"distance lame-miroir tapée devant un dispositif", [] { StockeDistanceLameMiroir(900); }, true},
        {"diamètre d'entrée tapé", [] { StockeDiametreEntree(199.5); }, false},
        // Typed while a computation the user stopped stands stopped, which solves nothing: the mirror is adjusted
        // once a view starts the computation again.
        {"diamètre d'entrée tapé, le calcul arrêté puis repris",
         [] {
             Systeme.CalculInterrompu = true;
             StockeDiametreEntree(199.5);
             ReprendCalcul();
         },
         false},
        {"homothétie de 1,5",
         [] {
             AppliqueHomothetie(1.5f, {true, true});
         },
         false},
        {"diamètre du miroir tapé", [] { StockeDiametreMiroir(SaisieDiametreMiroir, 240); }, false},
        {"diamètre du miroir tapé, lu après une conception valide",
         [] { StockeDiametreMiroir(SaisieDiametreMiroir, 240); }, true},
        {"épaisseur de lame tapée, le rayon de référence plus haut",
         [] {
             Systeme.DistanceAxeRayonFoyer = 0.454;
             StockeEpaisseurLame(9.9);
         },
         false},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ReinitialiseEtat();
        ConstruitFormeValide(TTypeInstrument::SchmidtNewton);
        // F is set to 1000 mm before each case's entry, so every case starts from the same mirror.
        StockeFocaleSchmidt(1000);
        // A positive lens at the focus, which shortens the system's focal length.
        DonneDispositif(2);
        VerifieValidite();
        ASSERT_TRUE(Validite.DispositifValide);
        c.Saisie();
        const TInstrument saisi = Instrument;
        // The reference height is taken after the entry, since one case raises it to 0.454 before
        // typing.
        const double hauteur = Systeme.DistanceAxeRayonFoyer;
        // The plate lengthens the focal length of the mirror alone by a few millimetres, whatever the device.
        EXPECT_GT(saisi.FocalePrimaire, 0.99 * saisi.FocaleResultante);
        EXPECT_LT(saisi.FocalePrimaire, saisi.FocaleResultante);
        Etat.CheminDocument = Chemin("a.qvd");
        ASSERT_TRUE(EcritFichierConception());

        ReinitialiseEtat();
        // The validity before the read is set per case, so reads after both an invalid and a valid
        // design are covered.
        Validite.InstrumentValide = c.ValideAvantLecture;
        ASSERT_TRUE(Ouvre(Chemin("a.qvd")));
        EXPECT_DOUBLE_EQ(Instrument.FocalePrimaire, saisi.FocalePrimaire);
        EXPECT_DOUBLE_EQ(Instrument.RayonCourburePrimaire, saisi.RayonCourburePrimaire);

        // Read as an instrument into a design whose device stays, it is the same mirror again; a new instrument
        // takes the default reference ray, at which a mirror adjusted at another height is another mirror.
        if (hauteur != DistanceAxeRayonFoyerDefaut())
            continue;
        ReinitialiseEtat();
        DonneDispositif(2);
        // Read as instrument only onto a fresh instrument, with the 2-row device rebuilt as it was
        // when the file was saved.
        ASSERT_TRUE(LitSurInstrumentNeuf(Chemin("a.qvd"), true));
        EXPECT_DOUBLE_EQ(Instrument.FocalePrimaire, saisi.FocalePrimaire);
        EXPECT_DOUBLE_EQ(Instrument.RayonCourburePrimaire, saisi.RayonCourburePrimaire);
    }
}

// The plate's profile changes the Schmidt-Newton's mirror; its section, which has no line for it, takes one more
// for a plate not profiled on its front face, and files without it read as before.
TEST_F(FichierLecture, LeProfilDeLaLameDuSchmidtNewtonRevient)
{
    // Each profile is saved, then read both as a whole file and as instrument only.
    for (const int profil : {ProfilAucun, ProfilAvant, ProfilArriere, ProfilPartage})
    {
        SCOPED_TRACE(profil);
        ReinitialiseEtat();
        ConstruitFormeValide(TTypeInstrument::SchmidtNewton);
        Instrument.ProfilLame = static_cast<TOctet>(profil);
        StockeFocaleSchmidt(1000);
        const TInstrument ecrit = Instrument;
        const std::vector<std::string> lignes = LignesFichierConception();
        // The section ends at index 16 for ProfilAvant and at 17 for the others. For the others,
        // that extra last line holds the profile, and the device title follows it.
        const std::size_t section = profil == ProfilAvant ? 16 : 17;
        ASSERT_GT(lignes.size(), section + 1);
        EXPECT_EQ(lignes[section + 1], "[Dispositif dioptrique]");
        if (profil != ProfilAvant)
        {
            // The profile line is the plain decimal of the constant.
            EXPECT_EQ(lignes[section], std::to_string(profil));
        }
        Etat.CheminDocument = Chemin("a.qvd");
        ASSERT_TRUE(EcritFichierConception());

        for (const bool instrumentSeul : {false, true})
        {
            SCOPED_TRACE(instrumentSeul ? "instrument seul" : "ouvert");
            ReinitialiseEtat();
            // LitSurInstrumentNeuf resets only the instrument, so the profile and the mirror must
            // come from the file, with no question asked.
            ASSERT_TRUE(LitSurInstrumentNeuf(Chemin("a.qvd"), instrumentSeul));
            EXPECT_TRUE(Services.Question.Posees.empty());
            EXPECT_EQ(Instrument.ProfilLame, profil);
            EXPECT_DOUBLE_EQ(Instrument.FocalePrimaire, ecrit.FocalePrimaire);
            EXPECT_DOUBLE_EQ(Instrument.RayonCourburePrimaire, ecrit.RayonCourburePrimaire);
        }
    }
}

TEST_F(FichierLecture, ReglagesEtTeintesReviennent)
{
    ConstruitFormeValide(TTypeInstrument::Newton);
    // These settings differ from the defaults, so a value read back cannot come from the reset.
    // 1.25, 2.5 and −12.375 are exact in binary and must return equal.
    Reglages.AmplitudeChamp = 7;
    Reglages.ChampLineaire = false;
    Reglages.IndiceLimite = 1.25f;
    Reglages.EntierReserve = 41;
    Reglages.PasBoiteDistance = 2.5f;
    Systeme.DistanceFoyerDioptre = -12.375;
    Systeme.DistanceAxeRayonFoyer = 0.35;
    Reglages.TeinteVerre[0] = CouleurRVB(192, 220, 192); // written by its name, "clMoneyGreen"
    Reglages.TeinteVerre[2] = 0x00FFFFFF;
    Reglages.TeinteVerre[9] = 0x00123456;
    const TReglages ecrits = Reglages;
    Etat.CheminDocument = Chemin("a.qvd");
    ASSERT_TRUE(EcritFichierConception());
    ReinitialiseEtat();
    // The platform separator is set to the point before reading a file written with commas, so the
    // reader must not depend on it.
    EtatPlateforme.SeparateurDecimal = '.';

    ASSERT_TRUE(Ouvre(Chemin("a.qvd")));

    EXPECT_EQ(Reglages.AmplitudeChamp, 7);
    EXPECT_FALSE(Reglages.ChampLineaire);
    EXPECT_EQ(Reglages.IndiceLimite, 1.25f);
    EXPECT_EQ(Reglages.EntierReserve, 41);
    EXPECT_EQ(Reglages.PasBoiteDistance, 2.5f);
    EXPECT_EQ(Systeme.DistanceFoyerDioptre, -12.375);
    EXPECT_EQ(Systeme.DistanceAxeRayonFoyer, 0.35);
    // The whole tint array must come back: the named, the white and the hex entries alike.
    EXPECT_EQ(Reglages.TeinteVerre, ecrits.TeinteVerre);
}

// The reference ray's default height has more decimals than its line: the design read back must still trace its
// reference ray where the saved one did.
TEST_F(FichierLecture, LaHauteurParDefautDuRayonDeReferenceRevientTelleQuelle)
{
    ConstruitFormeValide(TTypeInstrument::Newton);
    ASSERT_EQ(Systeme.DistanceAxeRayonFoyer, DistanceAxeRayonFoyerDefaut());
    Etat.CheminDocument = Chemin("a.qvd");
    ASSERT_TRUE(EcritFichierConception());
    // Index 40 is the last of the 19 settings, which start at index 22 after a Newton with one
    // device row. The line holds five decimals only.
    EXPECT_EQ(LignesFichierConception().at(40), "0,43301");
    // Moved away, so that only the read can restore the default.
    Systeme.DistanceAxeRayonFoyer = 0.5;

    ASSERT_TRUE(Ouvre(Chemin("a.qvd")));

    // The read must give back the exact default, not the double parsed from 0,43301.
    EXPECT_EQ(Systeme.DistanceAxeRayonFoyer, DistanceAxeRayonFoyerDefaut());
}

TEST_F(FichierLecture, UnFichierUtf8AvecLFSeLitCommeLOriginal)
{
    // The same design twice. Once written by EcritFichier with CR LF, decimal commas and escaped
    // bytes in the texts; once in UTF-8 with LF and decimal points. Both end after the device's
    // last row.
    EcritFichier(Chemin("origine.qvd"), {"<Quivane 3.3.0>",
                                         "[T\xE9lescope de Ritchey-Chr\xE9tien]",
                                         "200",
                                         "800",
                                         "3200",
                                         "200",
                                         "40",
                                         "70",
                                         "-1,04",
                                         "-3,17",
                                         "-1",
                                         "20",
                                         "8",
                                         "[Dispositif dioptrique]",
                                         "Correcteur \xE0 2 lentilles",
                                         "8",
                                         "13",
                                         "15",
                                         "1",
                                         "0",
                                         "-1",
                                         "0",
                                         "0",
                                         "0",
                                         "0",
                                         ""});
    std::ofstream utf8(Chemin("linux.qvd"), std::ios::binary);
    utf8 << "<Quivane 3.3.0>\n[Télescope de Ritchey-Chrétien]\n200\n800\n3200\n200\n40\n70\n-1.04\n-3.17\n-1\n20\n8\n"
            "[Dispositif dioptrique]\nCorrecteur à 2 lentilles\n8\n13\n15\n1\n0\n-1\n0\n0\n0\n0\n\n";
    utf8.close();
    std::vector<std::string> lu[2];
    const std::string fichiers[2] = {"origine.qvd", "linux.qvd"};
    for (int f = 0; f < 2; ++f)
    {
        SCOPED_TRACE(fichiers[f]);
        ReinitialiseEtat();
        // Without display settings the read ends early: a file cut there is refused, so complete it.
        Services.Question.Posees.clear();
        Services.Question.Repond(ReponseOk);
        // Both cut files are refused with the same read error box, one box per file.
        EXPECT_FALSE(Ouvre(Chemin(fichiers[f])));
        EXPECT_EQ(Boites(),
                  std::vector<std::string>{"Quivane - Lecture d'un fichier / Erreur de lecture d'un fichier"});
    }
    // The 19 settings are appended with each file's own line end. The decimal comma in 1,1 goes
    // into the LF file too, and the reader accepts it there.
    for (int f = 0; f < 2; ++f)
    {
        std::ofstream suite(Chemin(fichiers[f]), std::ios::binary | std::ios::app);
        for (const char* ligne : {"12", "24", "True", "25", "90", "20", "30", "1,1", "0", "10", "5", "5", "5", "10",
                                  "15", "10", "0", "0", "0,43301"})
            suite << ligne << (f == 0 ? "\r\n" : "\n");
    }
    for (int f = 0; f < 2; ++f)
    {
        SCOPED_TRACE(fichiers[f]);
        ReinitialiseEtat();
        ASSERT_TRUE(Ouvre(Chemin(fichiers[f])));
        // The UTF-8 title and the escaped one must give the same name in memory, and −3.17 the
        // same double from either separator.
        EXPECT_EQ(Instrument.NomInstrument, "Télescope de Ritchey-Chrétien");
        EXPECT_EQ(Dispositif.TitreDispositif, "Correcteur à 2 lentilles");
        EXPECT_EQ(Instrument.CoefficientDeformationSecondaire, -3.17);
        lu[f] = LignesFichierConception();
    }
    // Both designs write the same lines, so neither the source encoding nor the line end is kept.
    EXPECT_EQ(lu[0], lu[1]);
}

TEST_F(FichierLecture, EnTetesReconnus)
{
    struct TCas
    {
        const char* EnTete;
        bool Reconnu;
    };
    // A header in angle brackets with major version 3 opens, including one with a later minor
    // version and a suffix. The same header without brackets is refused, and so are bracketed
    // versions 1 and 2, while the old documents' bare "Quivane 2.0" below opens.
    const TCas cas[] = {
        {"<Quivane 3.3.0>", true}, {"<Quivane 3.9.12 beta>", true}, {"Quivane 3.3.0", false},
        {"<Quivane 2.0>", false},  {"<Quivane 1.0.0>", false},      {"", false},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.EnTete);
        ReinitialiseEtat();
        std::vector<std::string> lignes = LignesFichierConception();
        lignes[0] = c.EnTete;
        EcritFichier(Chemin("a.qvd"), lignes);
        Services.Question.Posees.clear();
        // A refused header raises one question, answered Ok; an accepted one raises none.
        if (!c.Reconnu)
            Services.Question.Repond(ReponseOk);
        EXPECT_EQ(Ouvre(Chemin("a.qvd")), c.Reconnu);
        EXPECT_EQ(Services.Question.Posees.size(), c.Reconnu ? 0u : 1u);
    }
}

// An old document: a Newton, values that may be quoted, the lines as wavelengths in nanometres.
std::vector<std::string> AncienDocument(const char* rouge)
{
    // The old layout, one value per line: quoted texts and numbers, wavelengths in nanometres for
    // red, green and blue, one device row with three indices, then the settings with a boolean
    // written as a word. The red line is a parameter so that a test can give a wavelength that has
    // no line.
    return {"Quivane 2.0", "\"Newton 200\"",
            "\"200\"",     "1200",
            "\"-1\"",      "50",
            "150",         "\"Oculaire\"",
            rouge,         "546.1",
            "\"480\"",     "1",
            "\"-30\"",     "\"5\"",
            "20",          "1,5168",
            "1.5187",      "1.52",
            "\"BK7\"",     "12",
            "24",          "Vrai",
            "25",          "90",
            "20",          "30",
            "1.1",         "0",
            "10",          "5",
            "5",           "5",
            "10",          "15",
            "10",          "0",
            "1250",        "0"};
}

TEST_F(FichierLecture, AncienDocumentDeVersion2)
{
    EcritFichier(Chemin("ancien.qvd"), AncienDocument("\"656.3\""));
    ASSERT_TRUE(Ouvre(Chemin("ancien.qvd")));
    EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Newton);
    // The name comes from the form, not from the file's quoted name.
    EXPECT_EQ(Instrument.NomInstrument, "Télescope de Newton");
    EXPECT_EQ(Instrument.DiametreEntree, 200);
    EXPECT_EQ(Instrument.FocalePrimaire, 1200);
    EXPECT_EQ(Instrument.CoefficientDeformationPrimaire, -1);
    EXPECT_EQ(Instrument.DistanceSecondaireFoyer, 150);
    EXPECT_EQ(Dispositif.TitreDispositif, "\"Oculaire\"") << "le titre est pris tel quel";
    // 656.3, 546.1 and 480 nm map to the wavelength table's entries 8, 13 and 15.
    EXPECT_EQ(LongueursOnde.LongueurOndeRouge, 8);
    EXPECT_EQ(LongueursOnde.LongueurOndeVerte, 13);
    EXPECT_EQ(LongueursOnde.LongueurOndeBleue, 15);
    ASSERT_EQ(Dispositif.NombreDioptres, 1);
    EXPECT_EQ(Dispositif.RayonDioptre[1], -30);
    EXPECT_FLOAT_EQ(Dispositif.IndiceRouge[2], 1.5168f);
    EXPECT_EQ(Dispositif.MatiereDioptre[2], "BK7");
    EXPECT_TRUE(Reglages.ChampLineaire);
    EXPECT_EQ(Systeme.DistanceFoyerDioptre, 50) << "mesurée depuis le foyer du primaire";
    // No tint comes from the old file; the defaults are expected.
    EXPECT_EQ(Reglages.TeinteVerre, TeintesParDefaut);

    // No line at 656.0, 546.0 or 481 nm: each channel takes the line of a file without chosen lines, which the file
    // saved again carries and gives back.
    ReinitialiseEtat();
    std::vector<std::string> sansRaie = AncienDocument("656.0");
    sansRaie[9] = "546.0";
    sansRaie[10] = "481";
    EcritFichier(Chemin("ancien.qvd"), sansRaie);
    ASSERT_TRUE(Ouvre(Chemin("ancien.qvd")));
    // Blue falls back to 17 here, where 480 nm gave 15. Red and green fall back to the same 8 and
    // 13 their lines gave above.
    const std::array<TLongueurOnde, 3> attendues = {8, 13, 17};
    const auto lignes = [] {
        return std::array<TLongueurOnde, 3>{LongueursOnde.LongueurOndeRouge, LongueursOnde.LongueurOndeVerte,
                                            LongueursOnde.LongueurOndeBleue};
    };
    EXPECT_EQ(lignes(), attendues);
    // The lines of the design read, kept to compare with the file saved and reopened.
    const std::vector<std::string> lu = LignesFichierConception();
    Etat.CheminDocument = Chemin("nouveau.qvd");
    ASSERT_TRUE(EcritFichierConception());
    ReinitialiseEtat();
    ASSERT_TRUE(Ouvre(Chemin("nouveau.qvd")));
    EXPECT_EQ(lignes(), attendues);
    EXPECT_EQ(LignesFichierConception(), lu);
}

TEST_F(FichierLecture, RaiesAbsentesEtTeintesManquantes)
{
    ConstruitFormeValide(TTypeInstrument::Newton);
    Reglages.TeinteVerre[0] = 0x00FFFFFF;
    std::vector<std::string> lignes = LignesFichierConception();
    // Indices 11 to 13 are the Newton file's three wavelength lines, and "0" stands for none. The
    // last 10 lines, the tints, are dropped; tint 0 was set to white first, so the defaults cannot
    // come from the file.
    lignes[11] = lignes[12] = lignes[13] = "0";
    lignes.resize(lignes.size() - 10);
    EcritFichier(Chemin("a.qvd"), lignes);
    ReinitialiseEtat();
    ASSERT_TRUE(Ouvre(Chemin("a.qvd")));
    EXPECT_EQ(LongueursOnde.LongueurOndeRouge, 8);
    EXPECT_EQ(LongueursOnde.LongueurOndeVerte, 13);
    EXPECT_EQ(LongueursOnde.LongueurOndeBleue, 17);
    EXPECT_EQ(Reglages.TeinteVerre, TeintesParDefaut);
}

TEST_F(FichierLecture, NombresLusDansLesDeuxSeparateurs)
{
    // Every text must read as 12.5 whichever separator the platform uses: comma, point,
    // surrounding spaces, or an exponent with E or e.
    for (const char separateur : {'.', ','})
        for (const char* texte : {"12,5", "12.5", " 12.5 ", "1,25E1", "125e-1"})
        {
            SCOPED_TRACE(std::string(1, separateur) + " " + texte);
            ReinitialiseEtat();
            EtatPlateforme.SeparateurDecimal = separateur;
            std::vector<std::string> lignes = LignesFichierConception();
            // A Newton section is inserted after the header of a file without a form; the text is
            // its focal length, at index 3.
            lignes.insert(lignes.begin() + 1, {"[Télescope de Newton]", "200", texte, "-1", "50", "150", "0", "0"});
            EcritFichier(Chemin("a.qvd"), lignes);
            ASSERT_TRUE(Ouvre(Chemin("a.qvd")));
            EXPECT_EQ(Instrument.FocalePrimaire, 12.5);
        }
}

TEST_F(FichierLecture, LectureDeLInstrumentSeul)
{
    ConstruitFormeValide(TTypeInstrument::Cassegrain);
    Etat.CheminDocument = Chemin("cassegrain.qvd");
    ASSERT_TRUE(EcritFichierConception());
    // The current design differs from the file in form, device, field amplitude, journal count and
    // blue wavelength. Each of these left as it was shows the read took only the instrument.
    ConstruitFormeValide(TTypeInstrument::Newton);
    DonneDispositif(2);
    Reglages.AmplitudeChamp = 3;
    Etat.Journal.NombreEnregistrementsJournal = 1;
    // InitialiseInstrument runs before the read, as LitSurInstrumentNeuf does.
    InitialiseInstrument();
    LongueursOnde.LongueurOndeBleue = 16;

    Etat.CheminDocument = Chemin("cassegrain.qvd");
    Etat.Lecture.LectureInstrumentSeul = true;
    ASSERT_TRUE(LitFichierConception());

    EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Cassegrain);
    EXPECT_EQ(Dispositif.NombreDioptres, 2);
    EXPECT_EQ(LongueursOnde.LongueurOndeBleue, 16);
    EXPECT_EQ(Reglages.AmplitudeChamp, 3);
    EXPECT_EQ(Etat.Journal.CodeJournal, CodeJournalLectureInstrument);
    // The read records one journal entry under its own code, so the count goes from 1 to 2.
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 2);
}

TEST_F(FichierLecture, LectureDuDispositifNePrendRienDeLInstrument)
{
    ConstruitFormeValide(TTypeInstrument::MaksutovCassegrain);
    // The file holds a separate secondary and a 2-row device. The current design is a refractor
    // whose values are kept for comparison.
    Instrument.SecondaireSurMenisque = false;
    DonneDispositif(2);
    Etat.CheminDocument = Chemin("mc.qvd");
    ASSERT_TRUE(EcritFichierConception());
    ConstruitFormeValide(TTypeInstrument::Lunette);
    const TInstrument instrument = Instrument;
    const std::vector<std::string> groupe(Groupe.MatiereGroupe.begin(), Groupe.MatiereGroupe.end());
    // The current device is reset, so the 2 rows and the title afterwards can only come from the
    // file.
    InitialiseDispositif();

    Etat.CheminDocument = Chemin("mc.qvd");
    Etat.Lecture.ModeLecture = ModeRemplaceDispo;
    Etat.Lecture.LectureDispositifSeul = true;
    ASSERT_TRUE(LitFichierConception());

    EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Lunette);
    // The file's separate-secondary flag is not taken; the refractor keeps true.
    EXPECT_TRUE(Instrument.SecondaireSurMenisque);
    EXPECT_EQ(Instrument.DiametreEntree, instrument.DiametreEntree);
    EXPECT_EQ(std::vector<std::string>(Groupe.MatiereGroupe.begin(), Groupe.MatiereGroupe.end()), groupe);
    EXPECT_EQ(Dispositif.NombreDioptres, 2);
    EXPECT_EQ(Dispositif.TitreDispositif, "Correcteur");
}

// Fixture for adding a file's device to the current one. Prepare writes a file of n rows, builds a
// current design of k rows, sets the journal count to 1 and asks for a device-only read placed
// after the current rows. A test may change the mode afterwards.
class FichierPlacement : public FichierLecture
{
protected:
    // A file whose device has n rows, and a current design with k rows.
    void Prepare(int n, int k)
    {
        ReinitialiseEtat();
        DonneDispositif(n);
        Etat.CheminDocument = Chemin("place.qvd");
        ASSERT_TRUE(EcritFichierConception());
        ReinitialiseEtat();
        DonneDispositif(k);
        Etat.Journal.NombreEnregistrementsJournal = 1;
        Etat.Lecture.ModeLecture = ModeApresDispo;
        Etat.Lecture.LectureDispositifSeul = true;
        Services.Question.Posees.clear();
    }
};

TEST_F(FichierPlacement, VingtQuatrePlusCinqPassentVingtCinqPlusCinqNon)
{
    Prepare(5, 24);
    const double rayon24 = Dispositif.RayonDioptre[24];
    // 24 + 5 = 29 rows: the file's rows follow and row 24 is unchanged. The file's first row, with
    // radius 100.25 + 1 = 101.25, becomes row 25.
    EXPECT_TRUE(LitFichierConception());
    EXPECT_EQ(Dispositif.NombreDioptres, 29);
    EXPECT_EQ(Dispositif.RayonDioptre[24], rayon24);
    EXPECT_NEAR(Dispositif.RayonDioptre[25], 101.25, 1e-9);
    EXPECT_EQ(Etat.Journal.CodeJournal, CodeJournalDispositifApres);

    // 25 + 5 = 30 is refused when adding, though a file of 30 rows opens on its own. The design
    // stays as it was and the mode becomes ModeExces.
    Prepare(5, 25);
    const std::vector<std::string> avant = LignesFichierConception();
    Services.Question.Repond(ReponseOk);
    EXPECT_FALSE(LitFichierConception());
    EXPECT_EQ(Boites(), std::vector<std::string>{"Quivane - Nombre de dioptres excessif / L'ajout de ce dispositif "
                                                 "entraînerait un dépassement du nombre maximal de dioptre que "
                                                 "Quivane peut accepter."});
    EXPECT_EQ(LignesFichierConception(), avant);
    EXPECT_EQ(Etat.Lecture.ModeLecture, ModeExces);
}

TEST_F(FichierLecture, UnDispositifQuiRemplitLaTableSeRelit)
{
    // The program itself writes devices of 30 rows: they must open again; one more is refused.
    struct TCas
    {
        int Rangees;
        bool Lu;
    };
    // Up to NombreMaxDioptres rows, the program writes the device itself. Beyond that, the file is
    // written full and its count line, index 14 in a Newton, is raised to the case's count.
    for (const TCas c : {TCas{29, true}, TCas{30, true}, TCas{31, false}})
    {
        SCOPED_TRACE(c.Rangees);
        ConstruitFormeValide(TTypeInstrument::Newton);
        DonneDispositif(std::min(c.Rangees, NombreMaxDioptres));
        std::vector<std::string> lignes = LignesFichierConception();
        if (c.Rangees > NombreMaxDioptres)
            lignes[14] = std::to_string(c.Rangees);
        EcritFichier(Chemin("long.qvd"), lignes);
        ReinitialiseEtat();
        Services.Question.Posees.clear();
        if (!c.Lu)
            Services.Question.Repond(ReponseOk);
        ASSERT_TRUE(Ouvre(Chemin("long.qvd")));
        // A refused device still lets the file open. The instrument is taken and the device is
        // left at one row, after one question.
        EXPECT_EQ(Dispositif.NombreDioptres, c.Lu ? c.Rangees : 1);
        EXPECT_EQ(Services.Question.Posees.size(), c.Lu ? 0u : 1u);
    }
}

TEST_F(FichierPlacement, DevantDecaleLesRangeesAvecLeursMilieux)
{
    Prepare(2, 3);
    // A material behind old row 3, so it can be followed through the shift.
    Dispositif.MatiereDioptre[4] = "F2";
    Etat.Lecture.ModeLecture = ModeAvantDispo;
    ASSERT_TRUE(LitFichierConception());
    // Two rows placed in front shift the old rows by two, together with their media. The material
    // at slot 4 moves to 6, old row 3's radius, 103.25, moves to row 5, and slot 2 holds the BK7
    // behind the file's first row.
    ASSERT_EQ(Dispositif.NombreDioptres, 5);
    EXPECT_EQ(Dispositif.MatiereDioptre[6], "F2") << "le verre derrière l'ancienne rangée 3";
    EXPECT_EQ(Dispositif.MatiereDioptre[2], "BK7");
    EXPECT_NEAR(Dispositif.RayonDioptre[5], 103.25, 1e-9) << "l'ancienne rangée 3";
    EXPECT_EQ(Etat.Journal.CodeJournal, CodeJournalDispositifAvant);
}

TEST_F(FichierPlacement, RaiesDifferentesLaissentLeDispositif)
{
    Prepare(2, 3);
    // The current blue wavelength differs from the file's, so the device is refused and the
    // design's lines stay as they were.
    LongueursOnde.LongueurOndeBleue = 16;
    const std::vector<std::string> avant = LignesFichierConception();
    Services.Question.Repond(ReponseOk);
    EXPECT_FALSE(LitFichierConception());
    EXPECT_EQ(Boites(), std::vector<std::string>{"Quivane - Longueur d'ondes incompatibles / Les longueurs d'ondes "
                                                 "de ce fichier ne correspondent pas avec les longueurs d'ondes du "
                                                 "tableau en-cours"});
    EXPECT_EQ(LignesFichierConception(), avant);
}

TEST_F(FichierLecture, CopieDeBaseEtEnregistrementDuJournal)
{
    // With a usable folder, opening copies the file to the base copy and writes the journal's
    // first record.
    Etat.DossierUtilisable = true;
    Etat.NomCopieDeBase = "QuivaneFile0.tmp";
    Etat.CheminCopieDeBase = Chemin("QuivaneFile0.tmp");
    Etat.CheminJournal = Chemin("Quivane0.tmp");
    ConstruitFormeValide(TTypeInstrument::Gregory);
    Etat.CheminDocument = Chemin("gregory.qvd");
    ASSERT_TRUE(EcritFichierConception());
    ReinitialiseEtat();

    ASSERT_TRUE(Ouvre(Chemin("gregory.qvd")));
    EXPECT_EQ(Octets(Etat.CheminCopieDeBase), Octets(Chemin("gregory.qvd")));
    EXPECT_EQ(Etat.CheminDocumentMemorise, Chemin("gregory.qvd"));
    // The journal holds three LF-ended lines, the last one being the opened file's path.
    EXPECT_EQ(Octets(Etat.CheminJournal), "-2\n0\n" + Chemin("gregory.qvd") + "\n");

    // Reading the base copy itself, as the journal does, copies nothing and records nothing.
    Etat.Journal.NombreEnregistrementsJournal = 0;
    // The journal file and count are cleared, so any new record would show.
    std::filesystem::remove(Etat.CheminJournal);
    ASSERT_TRUE(Ouvre(Etat.CheminCopieDeBase));
    EXPECT_FALSE(std::filesystem::exists(Etat.CheminJournal));
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 0);
}

TEST_F(FichierLecture, UnDossierPleinOuvreQuandMemeEtArreteLeJournal)
{
    Etat.DossierUtilisable = true;
    Etat.NomCopieDeBase = "QuivaneFile0.tmp";
    Etat.CheminCopieDeBase = Chemin("QuivaneFile0.tmp");
    Etat.CheminJournal = Chemin("Quivane0.tmp");
    Etat.CheminJournalProvisoire = Chemin("Quivane0.bak");
    ConstruitFormeValide(TTypeInstrument::Gregory);
    Etat.CheminDocument = Chemin("gregory.qvd");
    ASSERT_TRUE(EcritFichierConception());
    // The base copy of the design opened before, which undo must never rebuild in place of this one.
    EcritFichier(Etat.CheminCopieDeBase, {"<Quivane 3.3.0>", "[Dispositif dioptrique]"});
    ReinitialiseEtat();
    // From here on, files go through the failing service. One Ok answer is queued for the journal
    // box.
    TFichiersDefaillants plein(0);
    ::Services().Fichiers = &plein;
    Services.Question.Repond(ReponseOk);

    Etat.Lecture.NouveauJournal = true;
    ASSERT_TRUE(Ouvre(Chemin("gregory.qvd")));
    EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Gregory);
    EXPECT_EQ(Boites(), std::vector<std::string>{"Quivane - Journal / Le journal des modifications ne peut pas être "
                                                 "écrit : annuler, rétablir et la récupération d'une session "
                                                 "interrompue seront incomplets."});
    // The open still succeeds, with one box about the journal, and leaves no base copy behind.
    EXPECT_FALSE(std::filesystem::exists(Etat.CheminCopieDeBase));

    // The edits that follow are not journaled: undo has nothing to rebuild the design from.
    AjouteEnregistrement({SaisieDiametreEntreeNewton, 0, "250"});
    EXPECT_EQ(Etat.Journal.NombreEnregistrementsJournal, 0);
    EXPECT_EQ(Octets(Etat.CheminJournal), "");
    EXPECT_EQ(Boites().size(), 1u);
}

TEST_F(FichierLecture, UnDossierOuUnTubeDonnentLErreurDeLecture)
{
    ConstruitFormeValide(TTypeInstrument::Newton);
    const std::vector<std::string> avant = LignesFichierConception();
    std::filesystem::create_directory(Chemin("dossier.qvd"));
    // A directory and a named pipe both exist at the path but are not regular files. Each must
    // give the read error box and leave the design as it was.
    ASSERT_EQ(::mkfifo(Chemin("tube.qvd").c_str(), 0600), 0);
    for (const char* nom : {"dossier.qvd", "tube.qvd"})
    {
        SCOPED_TRACE(nom);
        Services.Question.Posees.clear();
        Services.Question.Repond(ReponseOk);
        EXPECT_FALSE(Ouvre(Chemin(nom)));
        EXPECT_EQ(Boites(),
                  std::vector<std::string>{"Quivane - Lecture d'un fichier / Erreur de lecture d'un fichier"});
        EXPECT_EQ(LignesFichierConception(), avant);
    }
}

// ---- Files that are not designs ------------------------------------------------------------------

class FichierRefuse : public FichierLecture
{
protected:
    // The current design, which a refused file must leave as it is.
    void SetUp() override
    {
        // The current design is a refractor with a 2-row device. Courant keeps its lines to
        // compare after each refused file.
        FichierLecture::SetUp();
        ConstruitFormeValide(TTypeInstrument::Lunette);
        DonneDispositif(2);
        Courant = LignesFichierConception();
    }

    std::vector<std::string> Newton() const
    {
        // Replaces the refractor's section (title, row count and 7 lines per group row) with an
        // 8-line Newton section. It reads Groupe.NombreDioptresGroupe at call time, so the
        // refractor from SetUp, or one rebuilt like it, must be current.
        std::vector<std::string> lignes = Courant;
        lignes.erase(lignes.begin() + 1, lignes.begin() + 1 + 2 + 7 * Groupe.NombreDioptresGroupe);
        lignes.insert(lignes.begin() + 1, {"[Télescope de Newton]", "200", "1200", "-1", "50", "150", "25", "8"});
        return lignes;
    }

    std::vector<std::string> Courant;
};

TEST_F(FichierRefuse, ChaqueFauteEstSignaleeUneFoisEtLaisseLaConception)
{
    const std::string erreurLecture = "Quivane - Lecture d'un fichier / Erreur de lecture d'un fichier";
    const std::string incorrect = "Quivane - Lecture d'un fichier / Fichier incorrect";
    struct TCas
    {
        const char* Quoi;
        std::vector<std::string> Lignes;
        std::string Boite;
    };
    // The damaged copies: 20 lines cut from the end; a bad number at index 4, the refractor's
    // first row thickness; an empty row count at index 2; a group of 14 rows; an unknown tint on
    // the last line; a renamed device section at index 9 of a Newton; and 1E999, beyond the double
    // range, at index 6.
    std::vector<std::string> tronque = Courant;
    tronque.resize(tronque.size() - 20);
    std::vector<std::string> pasUnNombre = Courant;
    pasUnNombre[4] = "--5";
    std::vector<std::string> marqueSeule = Courant;
    marqueSeule[4] = ".";
    std::vector<std::string> caractereEtranger = Courant;
    caractereEtranger[4] = "12a5";
    std::vector<std::string> entierVide = Courant;
    entierVide[2] = "";
    std::vector<std::string> titreInconnu = Courant;
    titreInconnu[1] = "[Télescope de Hubble]";
    std::vector<std::string> groupeDe14 = Courant;
    groupeDe14[2] = "14";
    std::vector<std::string> raie99 = Courant;
    // Counted back from the end: 10 tints and 19 settings make 29, then 2 device rows of 7, then
    // the count, blue, green and red. So size − 29 − 14 − 4 lands on the first wavelength line.
    raie99[raie99.size() - 29 - 7 * 2 - 4] = "99";
    std::vector<std::string> teinte = Courant;
    teinte.back() = "clRouge";
    std::vector<std::string> sansDispositif = Newton();
    sansDispositif[9] = "[Dispositif]";
    std::vector<std::string> infini = Newton();
    infini[6] = "1E999";
    // A truncated or empty file gives the read error box; every other fault gives the
    // incorrect-file box.
    const TCas cas[] = {
        {"fichier tronqué", tronque, erreurLecture},
        {"fichier vide", {}, erreurLecture},
        {"ligne qui n'est pas un nombre", pasUnNombre, incorrect},
        {"séparateur sans chiffre", marqueSeule, incorrect},
        {"caractère étranger dans un nombre", caractereEtranger, incorrect},
        {"entier vide", entierVide, incorrect},
        {"titre de section inconnu", titreInconnu, incorrect},
        {"groupe de 14 rangées", groupeDe14, incorrect},
        {"raie hors de la table", raie99, incorrect},
        {"teinte inconnue", teinte, incorrect},
        {"section du dispositif absente", sansDispositif, incorrect},
        {"nombre hors des réels", infini, incorrect},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Quoi);
        EcritFichier(Chemin("faux.qvd"), c.Lignes);
        Services.Question.Posees.clear();
        Services.Question.Repond(ReponseOk);
        EXPECT_FALSE(Ouvre(Chemin("faux.qvd")));
        EXPECT_EQ(Boites(), std::vector<std::string>{c.Boite});
        EXPECT_EQ(LignesFichierConception(), Courant);
        // FichierIncorrect must not stay set after a refusal.
        EXPECT_FALSE(EtatSaisie.FichierIncorrect);
    }
}

TEST_F(FichierRefuse, UneValeurQueLaSaisieRefuseraitRendLeFichierIncorrect)
{
    // Lines of the Newton: 2 D, 3 F1, 4 conic, 5 flat, 6 flat to focus; 15 to 21 the device's first row.
    struct TCas
    {
        const char* Quoi;
        std::size_t Ligne;
        const char* Valeur;
        bool Lu;
    };
    // 49999,9 is read, while 50000 and a negative diameter are refused. 1E19 reads as a conic.
    // 1E20 and 1E30 are read where they stand for a flat, a stop or an infinite thickness, while
    // 1E7 as a device radius is refused.
    const TCas cas[] = {
        {"diamètre de 50 m", 2, "50000", false},
        {"diamètre négatif", 2, "-200", false},
        {"diamètre juste sous 50 m", 2, "49999,9", true},
        {"focale de 100 m", 3, "100000", false},
        {"focale de 1,5e11 mm", 3, "147466662283", false},
        {"conique d'un million", 4, "1E6", false},
        {"conique vidée", 4, "1E19", true},
        {"petit côté de 1,6e110 mm", 5, "1,6E110", false},
        {"rayon du dispositif de 1e7 mm", 15, "1E7", false},
        {"rayon plan", 15, "1E20", true},
        {"diaphragme", 15, "1E30", true},
        {"épaisseur infinie", 16, "1E20", true},
        {"indice de 7", 18, "7", false},
        {"indice négatif", 18, "-1,5", false},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Quoi);
        // Rebuilt each time, because an accepted file replaces the design and Newton() needs the
        // refractor's group count.
        ConstruitFormeValide(TTypeInstrument::Lunette);
        DonneDispositif(2);
        std::vector<std::string> lignes = Newton();
        lignes[c.Ligne] = c.Valeur;
        EcritFichier(Chemin("hors.qvd"), lignes);
        Services.Question.Posees.clear();
        if (!c.Lu)
            Services.Question.Repond(ReponseOk);
        EXPECT_EQ(Ouvre(Chemin("hors.qvd")), c.Lu);
        if (c.Lu)
        {
            EXPECT_TRUE(Boites().empty());
            continue;
        }
        EXPECT_EQ(Boites(), std::vector<std::string>{"Quivane - Lecture d'un fichier / Fichier incorrect"});
        EXPECT_EQ(LignesFichierConception(), Courant);
    }
}

TEST_F(FichierRefuse, FichiersBinairesEtAleatoiresEtAbsents)
{
    std::mt19937 hasard(20261210);
    std::string binaire;
    // 4096 random bytes, then 10 MB of text drawn from letters, digits, separators, brackets and
    // newlines.
    for (int i = 0; i < 4096; ++i)
        binaire += static_cast<char>(hasard() & 0xFF);
    std::string texte;
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789 .,-[]<>\n";
    texte.reserve(10'000'000);
    while (texte.size() < 10'000'000)
        texte += alphabet[hasard() % alphabet.size()];
    struct TCas
    {
        const char* Quoi;
        const std::string* Octets;
        std::string Boite;
    };
    const TCas cas[] = {
        {"binaire", &binaire, "Quivane - Lecture d'un fichier / Fichier incorrect"},
        {"10 Mo de texte", &texte, "Quivane - Lecture d'un fichier / Fichier incorrect"},
        {"absent", nullptr, "Quivane - Lecture d'un fichier / Fichier introuvable."},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Quoi);
        // The file is removed first so that the absent case finds nothing. The temporary ofstream
        // closes at the end of its statement, before Ouvre reads the file.
        std::filesystem::remove(Chemin("faux.qvd"));
        if (c.Octets != nullptr)
            std::ofstream(Chemin("faux.qvd"), std::ios::binary) << *c.Octets;
        Services.Question.Posees.clear();
        Services.Question.Repond(ReponseOk);
        EXPECT_FALSE(Ouvre(Chemin("faux.qvd")));
        EXPECT_EQ(Boites(), std::vector<std::string>{c.Boite});
        EXPECT_EQ(LignesFichierConception(), Courant);
    }
}

TEST_F(FichierRefuse, TrenteEtUnDioptresSontRefuses)
{
    std::vector<std::string> lignes = Newton();
    // Index 14 is the Newton's row count line.
    lignes[14] = "31";
    EcritFichier(Chemin("long.qvd"), lignes);
    InitialiseDispositif();
    Services.Question.Repond(ReponseOk);
    EXPECT_TRUE(Ouvre(Chemin("long.qvd"))) << "l'instrument est pris";
    EXPECT_EQ(Boites(), std::vector<std::string>{"Quivane - Nombre de dioptres excessif / L'ajout de ce dispositif "
                                                 "entraînerait un dépassement du nombre maximal de dioptre que "
                                                 "Quivane peut accepter."});
    EXPECT_EQ(Instrument.TypeInstrument, TTypeInstrument::Newton);
    // The instrument is taken but the device is refused, so it is left with one empty row.
    EXPECT_EQ(Dispositif.NombreDioptres, 1);
    EXPECT_TRUE(EstLigneVide(1));
}

// Any question answered "Ok" and counted.
class TQuestionComptee : public IQuestion
{
public:
    // Counts each question and answers Ok, so a read that asks more than once is caught.
    TReponse Pose(const TQuestion&) override
    {
        ++Nombre;
        return ReponseOk;
    }
    int Nombre = 0;
};

TEST_F(FichierRefuse, FichiersAbimesAuHasard)
{
    // Two models: a Klevtsov-Cassegrain file with a 3-row device, and an old document. The current
    // design then becomes a Newton, whose lines replace the fixture's Courant.
    ConstruitFormeValide(TTypeInstrument::KlevtsovCassegrain);
    DonneDispositif(3);
    const std::vector<std::string> modeles[2] = {LignesFichierConception(), AncienDocument("656.3")};
    ConstruitFormeValide(TTypeInstrument::Newton);
    Courant = LignesFichierConception();
    TQuestionComptee questions;
    ::Services().Question = &questions;
    std::mt19937 hasard(42);
    // tirage(n) needs n > 0. lignes is never empty when it is called, since the damage loop stops
    // as soon as it empties.
    const auto tirage = [&hasard](std::size_t n) { return static_cast<std::size_t>(hasard() % n); };
    const std::vector<std::string> morceaux = {"",      "-",  "E",  "1E",        "--1",  "1,2,3", "99999999999",
                                               "1E400", "14", "31", "[Lunette]", "True", "$",     "clWhite",
                                               "\"",    "0"};
    for (int essai = 0; essai < 600; ++essai)
    {
        std::vector<std::string> lignes = modeles[essai % 2];
        // Each trial applies 1 to 3 damages, each one of: delete a line, duplicate it, replace it
        // with a piece, cut the file there, or overwrite one character with a random byte.
        for (int abimes = 1 + static_cast<int>(tirage(3)); abimes > 0; --abimes)
        {
            const std::size_t i = tirage(lignes.size());
            switch (tirage(5))
            {
            case 0: lignes.erase(lignes.begin() + static_cast<std::ptrdiff_t>(i)); break;
            case 1: lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(i), lignes[i]); break;
            case 2: lignes[i] = morceaux[tirage(morceaux.size())]; break;
            case 3: lignes.resize(i); break;
            default:
                if (!lignes[i].empty())
                    lignes[i][tirage(lignes[i].size())] = static_cast<char>(hasard() & 0xFF);
            }
            if (lignes.empty())
                break;
        }
        EcritFichier(Chemin("abime.qvd"), lignes);
        questions.Nombre = 0;
        const bool lu = Ouvre(Chemin("abime.qvd"));
        // Whatever the damage: at most one question, no non-finite value anywhere in the state,
        // and a refused file leaves the current design as it was.
        ASSERT_LE(questions.Nombre, 1) << "essai " << essai;
        std::string champ;
        ASSERT_FALSE(EtatContientNonFini(champ)) << "essai " << essai << " : " << champ;
        if (!lu)
        {
            ASSERT_EQ(LignesFichierConception(), Courant) << "essai " << essai;
        }
        // Rebuilt after each trial so that the next refused file is compared with the same Newton.
        ConstruitFormeValide(TTypeInstrument::Newton);
    }
}

} // namespace
