// The value rules of the surface tables, driven through the commit: the lens-device cells with their special words,
// the half-diameter and minimum-thickness checks and the question that raises a gap; the lens group, the Klevtsov
// mirror row and the plate glass where they differ; the off-axis distances of the views.
#include "PortsEnregistres.h"

#include "editing/ClicsFiche.h"
#include "editing/Nombres.h"
#include "editing/Touches.h"
#include "editing/Navigation.h"
#include "editing/Valide.h"
#include "optics/Initialisation.h"
#include "platform/EtatPlateforme.h"
#include "support/Verres.h"
#include "support/Formes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using enum TTypeInstrument;

// The exact wording of the question asked when a radius needs the gap behind its row to be
// thicker. The tests compare it whole, so it must match the editing code character for character.
// The group table asks the same thing with a line break, so that variant is written inline where
// it is checked.
const std::string QuestionApres = "Ce rayon de courbure, associé au suivant et au diamètre nécessite une épaisseur "
                                  "supérieure. Voulez-vous que Quivane ajuste cette épaisseur au minimun?";
// The question asked when the gap on the row before must be raised. Both the lens-device rows and
// the Klevtsov mirror row ask it.
const std::string QuestionAvant =
    "Ce rayon de courbure, associé au précédent et au diamètre nécessite une épaisseur supérieure sur la ligne "
    "précédente. Voulez-vous que Quivane ajuste cette épaisseur au minimun?";

// Flattens records into "code index value" strings, in journal order, so a whole journal can be
// compared with one EXPECT_EQ and a failure prints readably. An empty journal gives an empty
// vector.
std::vector<std::string> Textes(const std::vector<TEnregistrementJournal>& enregistrements)
{
    std::vector<std::string> t;
    for (const TEnregistrementJournal& e : enregistrements)
        t.push_back(std::to_string(e.Code) + " " + std::to_string(e.Index) + " " + e.Valeur);
    return t;
}

// Builds the expected string for one record in the layout Textes produces, with the value passed
// through FormateGeneral. An expectation therefore matches only when the committed value formats
// identically: row 1 with radius 60 gives the radius code, " 1 ", then FormateGeneral(60).
std::string Enregistrement(std::int32_t code, std::int32_t index, double valeur)
{
    return std::to_string(code) + " " + std::to_string(index) + " " + FormateGeneral(valeur);
}

// A Newton with a lens device of two BK7 lenses: gap 1 and gap 3 in glass, gap 2 in air, the last to the image.
class TableDispositif : public SaisieForme
{
protected:
    // The order matters here. The base SetUp installs the fakes and the ',' separator first; the
    // valid Newton is built next, and only then are its device rows overwritten.
    void SetUp() override
    {
        SaisieForme::SetUp();
        ConstruitFormeValide(Newton);
        // The row count is set before the rows, so all four rows below lie inside the table.
        Dispositif.NombreDioptres = 4;
        LigneDispositif(1, 100, 8, 50, BK7);
        LigneDispositif(2, -100, 50, 50, Air);
        LigneDispositif(3, 80, 4, 40, BK7);
        LigneDispositif(4, -80, 30, 40, Air);
        // Fills the index arrays from the glasses just named. The medium after row i sits at index
        // i+1: row 1's BK7 lands in IndiceRouge[2], and so on.
        AppliqueIndices();
        // Tests that move only the row with PlaceLigne rely on the device table being the one
        // chosen here.
        Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
    }

    // The box opened on the cell of the row as its opener leaves it, then the text committed.
    static void Valide(TCodeSaisie code, int ligne, const std::string& texte)
    {
        // The choice of table depends on TCodeSaisie keeping each table's codes contiguous, from
        // its radius code to its material code. Any other code (mirror row, plate, distances)
        // leaves the cell wherever the test put it.
        if (code >= SaisieRayonGroupe && code <= SaisieMatiereGroupe)
            Edition.Cellule.Place(TTableEditee::Groupe, ligne);
        else if (code >= SaisieRayonDioptre && code <= SaisieMatiereDioptre)
            Edition.Cellule.Place(TTableEditee::Dispositif, ligne);
        // The value before entry is the stored value, as the box's opener would leave it. This
        // lets the commit tell a changed value from an unchanged one, and only a changed value is
        // journaled.
        Tape(code, ValeurCellule(code, ligne), texte);
        // The commit runs through the recording ports, and any question it asks takes the next
        // scripted answer from Reponses.
        ValideSaisie();
    }

    // Maps a code and a row to the value its cell holds. Any code not listed yields 0.
    static double ValeurCellule(TCodeSaisie code, int ligne)
    {
        const auto i = static_cast<std::size_t>(ligne);
        switch (code)
        {
        case SaisieRayonDioptre: return Dispositif.RayonDioptre[i];
        case SaisieEpaisseurDioptre: return Dispositif.EpaisseurDioptre[i];
        case SaisieDiametreDioptre: return Dispositif.DiametreDioptre[i];
        // The float index is widened and rounded to seven decimals. For example, 1.5168f widens to
        // about 1.51680004597 and is rounded back to 1.5168. It is read at i+1, the medium after
        // the row.
        case SaisieIndiceRouge: return std::nearbyint(Dispositif.IndiceRouge[i + 1] * 1e7) / 1e7;
        case SaisieRayonGroupe: return Groupe.RayonGroupe[i];
        case SaisieEpaisseurGroupe: return Groupe.EpaisseurGroupe[i];
        case SaisieDiametreGroupe: return Groupe.DiametreGroupe[i];
        // The mirror row has a single radius, so the row number is not used.
        case SaisieRayonLigneMiroir: return Instrument.RayonCourbureSecondaire;
        default: return 0;
        }
    }
};

// Each case rebuilds the whole program, because the framework runs SetUp only once per TEST_F.
TEST_F(TableDispositif, MotsDuRayon)
{
    struct TCas
    {
        const char* Nom;
        int Ligne;
        char Touche; // 0: the text is typed in full
        std::string Texte;
        double Rayon;
    };
    // The keys 'p' and 'd' rewrite the box to the full word. A word typed after a stray leading
    // letter is still recognised as that word.
    const TCas cas[] = {
        {"touche p", 2, 'p', "", RayonPlan},
        {"mot derriere une lettre", 3, 0, "xPlan", RayonPlan},
        {"mot seul", 4, 0, "Plan", RayonPlan},
        {"touche d", 2, 'd', "", RayonDiaphragme},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        // Clears everything the previous case committed: radii, records, answers. Without this, a
        // case would see its predecessor's journal.
        ReinitialiseProgramme();
        SetUp();
        Edition.Cellule.PlaceLigne(c.Ligne);
        Tape(SaisieRayonDioptre, Dispositif.RayonDioptre[static_cast<std::size_t>(c.Ligne)], c.Texte);
        if (c.Touche != 0)
        {
            // The key must be reported as handled, and the box must show the whole word before the
            // commit.
            EXPECT_TRUE(FicheSaisieKeyPress(c.Touche));
            EXPECT_EQ(EtatSaisie.Saisie.Texte, c.Touche == 'p' ? "Plan" : "Diaph");
        }
        ValideSaisie();
        EXPECT_EQ(Dispositif.RayonDioptre[static_cast<std::size_t>(c.Ligne)], c.Rayon);
        EXPECT_TRUE(Edition.DocumentModifie);
        // A special radius gives exactly one record for its row and raises no thickness question.
        EXPECT_EQ(Textes(Appels.Enregistrements), std::vector{Enregistrement(SaisieRayonDioptre, c.Ligne, c.Rayon)});
        EXPECT_TRUE(Appels.Questions.empty());
        // Run per case, so any scripted answer a case leaves unused fails that case.
        TearDown();
    }
}

// A diaphragm on row 1 turns the medium behind it, which was BK7 at index 2, into air at all three
// wavelengths. It is named "Air - Diaphragme" there, while the diaphragm on row 3 leaves the plain
// name "Diaphragme".
TEST_F(TableDispositif, UnDiaphragmeDonneAuMilieuDerriereLuiCeluiDeDevant)
{
    Valide(SaisieRayonDioptre, 1, "Diaph");
    EXPECT_EQ(Dispositif.RayonDioptre[1], RayonDiaphragme);
    EXPECT_EQ(Dispositif.IndiceRouge[2], IndiceAir(LongueursOnde.LongueurOndeRouge));
    EXPECT_EQ(Dispositif.IndiceVert[2], IndiceAir(LongueursOnde.LongueurOndeVerte));
    EXPECT_EQ(Dispositif.IndiceBleu[2], IndiceAir(LongueursOnde.LongueurOndeBleue));
    EXPECT_EQ(Dispositif.MatiereDioptre[2], "Air - Diaphragme");

    // A stray leading letter before the word is accepted here too, as with "xPlan".
    Valide(SaisieRayonDioptre, 3, "dDiaph");
    EXPECT_EQ(Dispositif.RayonDioptre[3], RayonDiaphragme);
    // Row 3's medium after it (index 4) takes row 2's air (index 3), the medium in front of the
    // diaphragm.
    EXPECT_EQ(Dispositif.IndiceVert[4], Dispositif.IndiceVert[3]);
    EXPECT_EQ(Dispositif.IndiceBleu[4], Air.Bleu);
    EXPECT_EQ(Dispositif.MatiereDioptre[4], "Diaphragme");
}

// The radius must be at least half the row's diameter. Against 80, -40 passes; against 80.02 the
// half is 40.01, so ±40 is refused and the box shows the stored 100. A value of 0.005 is stored as
// 0 and leaves the box empty.
TEST_F(TableDispositif, RayonEtMoitieDuDiametre)
{
    struct TCas
    {
        const char* Texte;
        double Diametre;
        double Rayon; // stored; NAN: refused
        const char* Boite;
    };
    const TCas cas[] = {
        {"-40", 80, -40, "-40,00"}, {"-40", 80.02, NAN, "100,00"}, {"40", 80.02, NAN, "100,00"},
        {"0,01", 80, 0.01, "0,01"}, {"0,005", 80, 0, ""},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(std::string(c.Texte) + " sur " + std::to_string(c.Diametre));
        ReinitialiseProgramme();
        SetUp();
        // A one-row table, so the row's only neighbour is the image.
        Dispositif.NombreDioptres = 1;
        Dispositif.DiametreDioptre[1] = c.Diametre;
        // Every attempt says why: the toggle does not swallow the second.
        for (int essai = 0; essai < 2; ++essai)
        {
            Edition.Cellule.PlaceLigne(1);
            // Each attempt opens over the stored 100 kept from the fixture's row 1.
            Tape(SaisieRayonDioptre, 100, c.Texte);
            ValideSaisie();
        }
        if (std::isnan(c.Rayon))
        {
            EXPECT_EQ(Dispositif.RayonDioptre[1], 100);
            // Two messages, one per attempt, which shows the second refusal is not silenced.
            ASSERT_EQ(Appels.Messages.size(), 2u);
            EXPECT_EQ(Appels.Messages[1].Titre, "Quivane - Rayon de courbure");
            EXPECT_EQ(Appels.Messages[1].Texte,
                      "Le rayon de courbure ne peut pas être inférieur à la moitié du diamètre de la lentille.");
            // The refused field stays recorded as the radius code after the refusal.
            EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, SaisieRayonDioptre);
            EXPECT_TRUE(Appels.Enregistrements.empty());
        }
        else
        {
            EXPECT_EQ(Dispositif.RayonDioptre[1], c.Rayon);
            EXPECT_TRUE(Appels.Messages.empty());
        }
        EXPECT_EQ(EtatSaisie.Saisie.Texte, c.Boite);
        TearDown();
    }
}

// The minimum glass gap is the sum of both faces' sags at half the diameter, 25, each R - sqrt(R²
// - 25²). The 8 mm gap falls below that sum, so the question is asked.
TEST_F(TableDispositif, RayonQuiAmincitLEcartDerriere)
{
    // R 60 over D 50 sags 6.83; the -100 behind sags -3.18: the 8 mm of glass falls short of 10.01.
    const double minimum = 60 - std::sqrt(60.0 * 60 - 25 * 25) + 100 - std::sqrt(100.0 * 100 - 25 * 25);
    // One yes is scripted; a second question would find no answer and fail the test.
    Reponses->Ajoute(6);
    Valide(SaisieRayonDioptre, 1, "60");
    EXPECT_EQ(Dispositif.RayonDioptre[1], 60);
    // The raised gap must reach the minimum and may exceed it by less than 0.01.
    EXPECT_GE(Dispositif.EpaisseurDioptre[1], minimum);
    EXPECT_NEAR(Dispositif.EpaisseurDioptre[1], minimum, 0.01);
    ASSERT_EQ(Appels.Questions.size(), 1u);
    EXPECT_EQ(Appels.Questions[0].Titre, "Quivane - Rayon de courbure");
    EXPECT_EQ(Appels.Questions[0].Texte, QuestionApres);
    EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, SaisieRayonDioptre);
    // The raised gap and the radius are one change, closed as such: a replay computes the design once, after both.
    EXPECT_EQ(Textes(Appels.Enregistrements),
              (std::vector<std::string>{Enregistrement(SaisieEpaisseurDioptre, 1, Dispositif.EpaisseurDioptre[1]),
                                        Enregistrement(SaisieRayonDioptre, 1, 60), "-33 2 0"}));

    // Answered no, nothing changes.
    ReinitialiseProgramme();
    // Rebuilds the four-row Newton and scripts a no. The radius, the gap, the records and the
    // modified flag all stay as they were.
    SetUp();
    Reponses->Ajoute(7);
    Valide(SaisieRayonDioptre, 1, "60");
    EXPECT_EQ(Dispositif.RayonDioptre[1], 100);
    EXPECT_EQ(Dispositif.EpaisseurDioptre[1], 8);
    EXPECT_TRUE(Appels.Enregistrements.empty());
    EXPECT_FALSE(Edition.DocumentModifie);
}

// A second question would find no answer scripted, so only the question about the gap in front may
// be asked.
TEST_F(TableDispositif, DeuxEcartsTropMincesLeSecondSeTait)
{
    // Row 2 between two glass gaps, after a face of R 30 and before one of R -30: a nearly flat face there needs both
    // gaps thicker.
    Dispositif.RayonDioptre[1] = 30;
    // Gives row 2's medium behind it glass, so row 2 now sits between two glass gaps.
    Dispositif.IndiceVert[3] = BK7.Vert;
    Dispositif.EpaisseurDioptre[2] = 5;
    // A radius of -1e20 stands for a face that is almost flat.
    Dispositif.RayonDioptre[2] = -1e20;
    Dispositif.RayonDioptre[3] = -30;
    Reponses->Ajoute(6);
    // The new radius 1000 needs both gaps thicker. Only the gap in front is asked about, and the
    // radius itself is not stored.
    Valide(SaisieRayonDioptre, 2, "1000");
    ASSERT_EQ(Appels.Questions.size(), 1u);
    EXPECT_EQ(Appels.Questions[0].Texte, QuestionAvant);
    // The gap in front was raised; the radius itself was dropped by the silent second gap.
    EXPECT_GT(Dispositif.EpaisseurDioptre[1], 8);
    EXPECT_EQ(Dispositif.EpaisseurDioptre[2], 5);
    EXPECT_EQ(Dispositif.RayonDioptre[2], -1e20);
    // Three records, the last being the end-of-command code, so the raise is still journaled as
    // one closed change.
    EXPECT_EQ(Appels.Enregistrements.size(), 3u);
    EXPECT_EQ(Appels.Enregistrements.back().Code, CodeJournalFinCommande);

    // The next attempt asks about the gap behind.
    Reponses->Ajoute(7);
    // Answered no, this second attempt asks about the gap behind, with the other wording.
    Valide(SaisieRayonDioptre, 2, "1000");
    ASSERT_EQ(Appels.Questions.size(), 2u);
    EXPECT_EQ(Appels.Questions[1].Texte, QuestionApres);
}

// The second entry resolves to the same radius, so it is an unchanged value and adds no record.
TEST_F(TableDispositif, PlanDeuxFoisUnSeulEnregistrement)
{
    Valide(SaisieRayonDioptre, 2, "Plan");
    Valide(SaisieRayonDioptre, 2, "pPlan");
    EXPECT_EQ(Textes(Appels.Enregistrements), std::vector{Enregistrement(SaisieRayonDioptre, 2, RayonPlan)});
}

// The cases read as follows. Empty or negative text stores -1. The last row accepts 0. At 10000
// the value is refused and the stored 50 or 30 is kept. "Infini" is accepted unless the table has
// only one row.
TEST_F(TableDispositif, Epaisseur)
{
    struct TCas
    {
        const char* Nom;
        int Ligne;
        int Lignes;
        std::string Texte;
        double Epaisseur;
        const char* Boite;
        const char* Message; // empty: none
    };
    // On the last row the message also allows "Infini".
    const std::string excessive = "Cette épaisseur doit être inférieure à 10000mm";
    const TCas cas[] = {
        {"vide", 2, 4, "", -1.0, "", ""},
        {"negative", 2, 4, "-3", -1.0, "", ""},
        {"zero sur la derniere", 4, 4, "0", 0, "0,00", ""},
        {"juste sous la limite", 2, 4, "9999,99", 9999.99, "10000", ""},
        {"limite", 2, 4, "10000", 50, "50,00", ""},
        {"limite sur la derniere", 4, 4, "10000", 30, "30,00", ""},
        {"infini au milieu", 2, 4, "Infini", EpaisseurInfinie, "Infini", ""},
        {"infini d'une seule ligne", 1, 1, "Infini", 8, "Infini", "La première épaisseur ne peut pas être infinie."},
        {"pas un nombre", 2, 4, "abc", 50, "50,00", "\"abc\" n'est pas un nombre."},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ReinitialiseProgramme();
        SetUp();
        // With one row, row 1 is both the first and the last.
        Dispositif.NombreDioptres = c.Lignes;
        Valide(SaisieEpaisseurDioptre, c.Ligne, c.Texte);
        EXPECT_EQ(Dispositif.EpaisseurDioptre[static_cast<std::size_t>(c.Ligne)], c.Epaisseur);
        EXPECT_EQ(EtatSaisie.Saisie.Texte, c.Boite);
        // Both 10000 cases are checked here, and only the last row's message gains the "Infini"
        // clause.
        if (std::string(c.Texte) == "10000")
        {
            ASSERT_EQ(Appels.Messages.size(), 1u);
            EXPECT_EQ(Appels.Messages[0].Titre, "Quivane - Epaisseur excessive");
            EXPECT_EQ(Appels.Messages[0].Texte, c.Ligne == c.Lignes ? excessive + " ou égale à \"Infini\"" : excessive);
        }
        else if (*c.Message != 0)
        {
            ASSERT_EQ(Appels.Messages.size(), 1u);
            EXPECT_EQ(Appels.Messages[0].Texte, c.Message);
            // The next-field routine moves on, but from a text that is no number, which the box keeps to.
            EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, c.Texte == "abc" ? SaisieEpaisseurDioptre : 0);
        }
        else
            EXPECT_TRUE(Appels.Messages.empty());
        TearDown();
    }
}

// The minimum is two sags of R 100 at half of D 50: 2 × (100 − √9375) ≈ 6.351. The adjusted value
// 6.36 lies just above it, at the hundredth.
TEST_F(TableDispositif, EpaisseurTropFaiblePoseLaQuestion)
{
    const double minimum = 2 * (100 - std::sqrt(100.0 * 100 - 25 * 25));
    Reponses->Ajoute(6);
    Valide(SaisieEpaisseurDioptre, 1, "3");
    ASSERT_EQ(Appels.Questions.size(), 1u);
    EXPECT_EQ(Appels.Questions[0].Titre, "Quivane - Epaisseur insufisante");
    EXPECT_EQ(Appels.Questions[0].Texte, "Cette épaisseur est trop faible pour le diamètre et les rayons de courbure "
                                         "indiqués. Voulez-vous que Quivane ajuste cette épaisseur au minimun?");
    EXPECT_EQ(Dispositif.EpaisseurDioptre[1], 6.36);
    EXPECT_GT(Dispositif.EpaisseurDioptre[1], minimum);
    // Once the gap is raised, no field remains marked refused.
    EXPECT_EQ(EtatSaisie.CodeSaisieRefusee, 0);
    EXPECT_EQ(Textes(Appels.Enregistrements), std::vector{Enregistrement(SaisieEpaisseurDioptre, 1, 6.36)});

    // The stored 6.36 already holds, yet typing 3 asks again. Answered no, the value stays and no
    // record is added.
    Reponses->Ajoute(7);
    Valide(SaisieEpaisseurDioptre, 1, "3");
    EXPECT_EQ(Dispositif.EpaisseurDioptre[1], 6.36);
    EXPECT_EQ(Appels.Enregistrements.size(), 1u);
}

// The cases are these. A diameter over twice |R| is refused: 200.02 > 200. A diameter too wide for
// the gap in front or behind is refused. A gap short by less than 0.01 still passes. Glass after
// the last row needs room for that face's sag. A negative diameter is ignored silently.
TEST_F(TableDispositif, Diametre)
{
    struct TCas
    {
        const char* Nom;
        int Ligne;
        void (*Prepare)();
        const char* Texte;
        double Diametre; // NAN: refused
        const char* Message;
    };
    const char* rayon = "Le diamètre de la lentille ne peut pas être supérieur au double du rayon de courbure.";
    const char* avant = "Ce diamètre est trop grand pour les rayons de courbure et l'épaisseur indiqués sur la ligne "
                        "précédente.";
    const char* apres = "Ce diamètre est trop grand pour les rayons de courbure et l'épaisseur indiqués.";
    // The thickness a BK7 lens of R 100 / -100 needs at D 50.
    static const double juste = 2 * (100 - std::sqrt(100.0 * 100 - 25 * 25));
    const TCas cas[] = {
        {"double du rayon positif", 1, [] {}, "200,02", NAN, rayon},
        {"double du rayon negatif", 2, [] {}, "200,02", NAN, rayon},
        {"ecart devant trop mince", 2,
         [] {
             Dispositif.DiametreDioptre[2] = 30;
             Dispositif.EpaisseurDioptre[1] = 6;
         },
         "50", NAN, avant},
        {"ecart derriere trop mince", 1,
         [] {
             Dispositif.DiametreDioptre[1] = 30;
             // Short by 0.02, so the gap is refused at D 50.
             Dispositif.EpaisseurDioptre[1] = juste - 0.02;
         },
         "50", NAN, apres},
        {"ecart derriere court d'un centieme", 1,
         [] {
             Dispositif.DiametreDioptre[1] = 30;
             // Short by 0.0099, within the tolerance, so D 50 is accepted.
             Dispositif.EpaisseurDioptre[1] = juste - 0.0099;
         },
         "50", 50, nullptr},
        // Glass behind the last surface: the gap to the image must hold the last face's sag.
        {"derniere ligne dans le verre", 4,
         [] {
             Dispositif.RayonDioptre[4] = 80;
             Dispositif.IndiceVert[5] = BK7.Vert;
             // With R 80 at D 40 the sag is 80 − √6000 ≈ 2.54. That exceeds the 1 mm gap when
             // glass follows, but not when air follows.
             Dispositif.DiametreDioptre[4] = 20;
             Dispositif.EpaisseurDioptre[4] = 1;
             AppliqueIndices();
         },
         "40", NAN, apres},
        {"derniere ligne dans l'air", 4,
         [] {
             Dispositif.RayonDioptre[4] = 80;
             Dispositif.DiametreDioptre[4] = 20;
             Dispositif.EpaisseurDioptre[4] = 1;
         },
         "40", 40, nullptr},
        {"negatif ignore", 1, [] {}, "-5", 50, nullptr},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ReinitialiseProgramme();
        SetUp();
        // Runs after SetUp so its changes override the fixture's rows.
        c.Prepare();
        // Kept so a refusal can be shown to leave the diameter untouched.
        const double avantDiametre = Dispositif.DiametreDioptre[static_cast<std::size_t>(c.Ligne)];
        Valide(SaisieDiametreDioptre, c.Ligne, c.Texte);
        const double d = Dispositif.DiametreDioptre[static_cast<std::size_t>(c.Ligne)];
        if (std::isnan(c.Diametre))
        {
            EXPECT_EQ(d, avantDiametre);
            ASSERT_EQ(Appels.Messages.size(), 1u);
            EXPECT_EQ(Appels.Messages[0].Titre, "Quivane - Diamètre du dioptre");
            EXPECT_EQ(Appels.Messages[0].Texte, c.Message);
            EXPECT_TRUE(Appels.Enregistrements.empty());
        }
        else
        {
            EXPECT_EQ(d, c.Diametre);
            EXPECT_TRUE(Appels.Messages.empty());
        }
        TearDown();
    }
}

// Fills every row, alternating BK7 and air. The test treats row 30 as the last row.
TEST_F(TableDispositif, DiametreDeLaTrentiemeLigneDevantLeVerre)
{
    // The empty surface after a full table is not read from past the arrays (the sanitizer run checks it).
    Dispositif.NombreDioptres = NombreMaxDioptres;
    for (int i = 1; i <= NombreMaxDioptres; ++i)
        LigneDispositif(i, i % 2 == 1 ? 100 : -100, 20, 50, i % 2 == 1 ? BK7 : Air);
    // The last face bulges towards the image, into the glass behind it.
    Dispositif.RayonDioptre[30] = 100;
    AppliqueIndices();
    // Puts glass after the last row, the slot one past the table.
    Dispositif.IndiceTrace[NombreMaxDioptres + 1] = BK7.Vert;
    Dispositif.EpaisseurDioptre[30] = 0;
    // With a zero gap the face cannot widen to 60, so the diameter keeps its 50.
    Valide(SaisieDiametreDioptre, 30, "60");
    ASSERT_EQ(Appels.Messages.size(), 1u);
    EXPECT_EQ(Dispositif.DiametreDioptre[30], 50);
}

// An accepted index is shown with six decimals. Out-of-range values and empty text store 0 and
// clear the box without a message, yet each case still journals what is stored.
TEST_F(TableDispositif, Indices)
{
    struct TCas
    {
        const char* Texte;
        float Indice;
        const char* Boite;
    };
    const TCas cas[] = {
        {"1,5168", 1.5168f, "1,516800"}, {"0,9", 0, ""}, {"5", 0, ""}, {"4,9999996", 0, ""}, {"", 0, ""},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Texte);
        ReinitialiseProgramme();
        SetUp();
        Valide(SaisieIndiceRouge, 1, c.Texte);
        EXPECT_EQ(Dispositif.IndiceRouge[2], c.Indice);
        EXPECT_EQ(EtatSaisie.Saisie.Texte, c.Boite);
        EXPECT_TRUE(Appels.Messages.empty());
        EXPECT_EQ(Textes(Appels.Enregistrements), std::vector{Enregistrement(SaisieIndiceRouge, 1, c.Indice)});
        TearDown();
    }
    // Switching the platform separator changes both how the text is read and how the box formats
    // it.
    EtatPlateforme.SeparateurDecimal = '.';
    Valide(SaisieIndiceBleu, 3, "1.5168");
    EXPECT_EQ(EtatSaisie.Saisie.Texte, "1.516800");
    // Row 3's blue index is stored at index 4, the medium after it.
    EXPECT_EQ(Dispositif.IndiceBleu[4], 1.5168f);
}

// The last row's name too: the row the navigation may add after it is journaled by the navigation.
TEST_F(TableDispositif, VerreInchangeNEstPasJournalise)
{
    // Retyping the same glass name is neither journaled nor marks the document, on a middle row or
    // the last. Material is compared as text, hence TexteAvantSaisie.
    for (int ligne : {2, 4})
    {
        SCOPED_TRACE(ligne);
        Edition.Cellule.PlaceLigne(ligne);
        EtatSaisie.TexteAvantSaisie = "Air";
        Tape(SaisieMatiereDioptre, 0, "Air");
        ValideSaisie();
        EXPECT_TRUE(Appels.Enregistrements.empty());
        EXPECT_FALSE(Edition.DocumentModifie);
    }

    Edition.Cellule.PlaceLigne(1);
    EtatSaisie.TexteAvantSaisie = "BK7";
    // A new name is stored for the medium after row 1 (index 2) and journaled with the new text.
    Tape(SaisieMatiereDioptre, 0, "N-BK7");
    ValideSaisie();
    EXPECT_EQ(Dispositif.MatiereDioptre[2], "N-BK7");
    EXPECT_EQ(Appels.Enregistrements.back().Valeur, "N-BK7");
}

// The entries apply one after another to the same design, each starting from what the last one
// left.
TEST_F(TableDispositif, ValeursExtremesRestentFinies)
{
    const struct
    {
        TCodeSaisie Code;
        int Ligne;
        const char* Texte;
    } saisies[] = {
        {SaisieDiametreDioptre, 1, "0,01"}, {SaisieRayonDioptre, 1, "9999999"}, {SaisieEpaisseurDioptre, 2, "0"},
        {SaisieRayonDioptre, 2, "0,01"},    {SaisieDiametreDioptre, 3, "0"},    {SaisieRayonDioptre, 3, "-0,01"},
        {SaisieEpaisseurDioptre, 3, "0"},   {SaisieRayonDioptre, 4, "Diaph"},
    };
    // Every gap question is answered yes: the gaps are raised as far as asked.
    PortsEdition.PoseQuestion = [](const std::string&, const std::string&) { return 6; };
    for (const auto& s : saisies)
    {
        // This replaced port never touches Reponses or Appels.Questions, so the final Verifie
        // finds no answer left over.
        Valide(s.Code, s.Ligne, s.Texte);
        std::string champ;
        // champ receives the name of the first non-finite field, printed with the entry that
        // produced it.
        EXPECT_FALSE(EtatContientNonFini(champ)) << s.Texte << " : " << champ;
    }
    // Repeated raises must keep every gap below 1e19.
    for (int i = 1; i <= 4; ++i)
        EXPECT_LT(Dispositif.EpaisseurDioptre[static_cast<std::size_t>(i)], 1e19) << i;
}

// ---- Off-axis distances --------------------------------------------------------------------------------------------

class Distances : public SaisieForme
{
protected:
    // A Maksutov with a 500 primary focal length and a 20 fully illuminated field, the inputs
    // LimiteMaksutov reads.
    void SetUp() override
    {
        SaisieForme::SetUp();
        ConstruitFormeValide(Maksutov);
        Instrument.FocalePrimaire = 500;
        Instrument.DiametreChampPleineLumiere = 20;
        // A static counter, because a capture-free lambda is installed as the port. It is reset to
        // 0 on each SetUp, and the tests see it through Preparations.
        static int preparations = 0;
        preparations = 0;
        Preparations = &preparations;
        PortsClicsFiche.PrepareDistanceEtoile = [] { ++preparations; };
        PortsClicsFiche.RemetDistanceEtoileSiRefusee = [] { return false; };
    }
    int* Preparations = nullptr;
};

// The cap is rebuilt step by step, with the same float casts, so that EXPECT_EQ can compare
// exactly.
TEST_F(Distances, EtoileDuMaksutovBorneeAuChampDePleineLumiere)
{
    const std::optional<float> limite = LimiteMaksutov();
    ASSERT_TRUE(limite);
    const TInstrument& I = Instrument;
    const float attendue = static_cast<float>(
        static_cast<float>(std::atan(I.DiametreChampPleineLumiere / 2.0 / I.FocalePrimaire) / 0.0002908882086657216) *
        I.RayonCourburePrimaire / I.DistanceLameMiroir);
    EXPECT_EQ(*limite, attendue);

    // Typing 20 above the cap, with no decimals, exceeds it.
    Tape(SaisieDistanceAxeEtoile, 0, FormateNombre(*limite + 20, "0"));
    ValideSaisie();
    // The cap as its record reads back.
    EXPECT_EQ(Reglages.DistanceAxeEtoile, LitNombre(FormateGeneral(*limite)));
    EXPECT_NEAR(Reglages.DistanceAxeEtoile, *limite, 1e-9);
    // The box keeps the text as typed, followed by " '".
    EXPECT_EQ(EtatSaisie.Saisie.Texte, FormateNombre(*limite + 20, "0") + " '");
    EXPECT_EQ(Textes(Appels.Enregistrements), std::vector{Enregistrement(SaisieDistanceAxeEtoile, 0, *limite)});
    // Only one preparation runs, and the document is not marked modified although a record is
    // written.
    EXPECT_FALSE(Edition.DocumentModifie);
    EXPECT_EQ(*Preparations, 1);
}

// A negative field diameter yields a cap of 0.0, so any typed distance is reduced to 0.
TEST_F(Distances, UnMiroirPlusEtroitQueLeFaisceauGardeLEtoileSurLAxe)
{
    // No fully illuminated field: the cap is the axis, never a negative distance.
    Instrument.DiametreChampPleineLumiere = -2;
    EXPECT_EQ(LimiteMaksutov(), 0.0f);
    Reglages.DistanceAxeEtoile = 5;
    Tape(SaisieDistanceAxeEtoile, 5, "40");
    ValideSaisie();
    EXPECT_EQ(Reglages.DistanceAxeEtoile, 0);
    EXPECT_EQ(EtatSaisie.Saisie.Texte, "40 '");
}

// The image distance accepts -5 and journals it at index 1, whereas the star distance journals at
// index 0.
TEST_F(Distances, ImageNegativeEtTextesIgnores)
{
    Reglages.RayonsLumineuxTraces = true;
    Tape(SaisieDistanceAxeImage, 0, "-5");
    ValideSaisie();
    EXPECT_EQ(Reglages.DistanceAxeImage, -5);
    EXPECT_EQ(EtatSaisie.Saisie.Texte, "-5 '");
    EXPECT_EQ(Textes(Appels.Enregistrements), std::vector{Enregistrement(SaisieDistanceAxeImage, 1, -5)});
    EXPECT_FALSE(Edition.DocumentModifie);

    // Text that is not a number, and a negative star distance, store nothing and add no record.
    Tape(SaisieDistanceAxeImage, -5, "abc");
    ValideSaisie();
    Tape(SaisieDistanceAxeEtoile, 0, "abc");
    ValideSaisie();
    Tape(SaisieDistanceAxeEtoile, 0, "-2");
    ValideSaisie();
    EXPECT_EQ(Reglages.DistanceAxeImage, -5);
    EXPECT_EQ(Reglages.DistanceAxeEtoile, 0);
    EXPECT_EQ(Appels.Enregistrements.size(), 1u);

    // A replay rebuilds the distance without writing it again.
    PortsEdition.RejeuEnCours = [] { return true; };
    Tape(SaisieDistanceAxeImage, -5, "3");
    ValideSaisie();
    EXPECT_EQ(Reglages.DistanceAxeImage, 3);
    EXPECT_EQ(Appels.Enregistrements.size(), 1u);
}

// ---- Lens group, mirror row, plate glass -------------------------------------------------------------------------

// A refractor's cemented doublet of 100 mm, BK7 then F2, air behind (3 rows).
class TableGroupe : public TableDispositif
{
protected:
    // Calls the base SetUp directly, skipping the Newton rows, so only Valide and ValeurCellule
    // carry over from TableDispositif.
    void SetUp() override
    {
        SaisieForme::SetUp();
        ConstruitFormeValide(Lunette);
        Edition.Cellule.ChoisitTable(TTableEditee::Groupe);
    }
};

// On a one-row group, 0.1 is accepted and 0.11 is refused with the half-diameter message, whereas
// the device table accepted 0.01.
TEST_F(TableGroupe, RayonDifferencesAvecLeDispositif)
{
    // Half the diameter binds from |x| = 0.1 on, not 0.01.
    Groupe.NombreDioptresGroupe = 1;
    Valide(SaisieRayonGroupe, 1, "0,1");
    EXPECT_EQ(Groupe.RayonGroupe[1], 0.1);
    Valide(SaisieRayonGroupe, 1, "0,11");
    EXPECT_EQ(Groupe.RayonGroupe[1], 0.1);
    ASSERT_EQ(Appels.Messages.size(), 1u);
    EXPECT_EQ(Appels.Messages[0].Titre, "Quivane - Rayon de courbure");

    // The gap behind is asked about only above the last row, with its line break.
    ReinitialiseProgramme();
    SetUp();
    // One no is scripted, so only a single question may be asked in this part.
    Reponses->Ajoute(7);
    Valide(SaisieRayonGroupe, 1, "55");
    ASSERT_EQ(Appels.Questions.size(), 1u);
    EXPECT_EQ(Appels.Questions[0].Texte,
              "Ce rayon de courbure, associé au suivant et au diamètre nécessite une épaisseur supérieure.\r"
              "Voulez-vous que Quivane ajuste cette épaisseur au minimun?");
    // On the last row, even with a zero gap behind, R 1600 is stored without a question.
    Groupe.EpaisseurGroupe[3] = 0;
    Valide(SaisieRayonGroupe, 3, "1600");
    EXPECT_EQ(Groupe.RayonGroupe[3], 1600);
    EXPECT_EQ(Appels.Questions.size(), 1u);

    // A radius on the empty row Enter opened after the last; journaled when it changed.
    Groupe.EpaisseurGroupe[3] = 5;
    // Opens a fourth, empty row, as Enter after the last row would.
    Groupe.NombreDioptresGroupe = 4;
    Valide(SaisieRayonGroupe, 4, "-900");
    EXPECT_EQ(Groupe.NombreDioptresGroupe, 4);
    EXPECT_EQ(Appels.Enregistrements.back().Code, SaisieRayonGroupe);
    // The same -900 again is unchanged, so the journal holds only the two changed radii.
    Valide(SaisieRayonGroupe, 4, "-900");
    EXPECT_EQ(Textes(Appels.Enregistrements),
              (std::vector{Enregistrement(SaisieRayonGroupe, 3, 1600), Enregistrement(SaisieRayonGroupe, 4, -900)}));
}

// Row 2 is emptied of everything but its radius.
TEST_F(TableGroupe, LigneDuMilieuVideeEstRetiree)
{
    Groupe.EpaisseurGroupe[2] = -1;
    Groupe.IndiceRougeGroupe[2] = 0;
    Groupe.IndiceVertGroupe[2] = 0;
    Groupe.IndiceBleuGroupe[2] = 0;
    Groupe.MatiereGroupe[2].clear();
    const double rayon3 = Groupe.RayonGroupe[3];
    // Clearing that radius removes the row. Row 3 moves up, and its old slot is zeroed with
    // thickness -1.
    Valide(SaisieRayonGroupe, 2, "");
    EXPECT_EQ(Groupe.NombreDioptresGroupe, 2);
    EXPECT_EQ(Groupe.RayonGroupe[2], rayon3);
    EXPECT_EQ(Groupe.RayonGroupe[3], 0);
    EXPECT_EQ(Groupe.EpaisseurGroupe[3], -1);
    // The removal is the commit's one record: the row now current keeps the radius it had.
    EXPECT_EQ(Textes(Appels.Enregistrements), (std::vector<std::string>{"-30 2 0"}));

    // A press on the tables since the set-up keeps the row the user is building.
    ReinitialiseProgramme();
    SetUp();
    for (int i = 2; i <= 3; ++i)
        Groupe.MatiereGroupe[static_cast<std::size_t>(i)].clear();
    Groupe.EpaisseurGroupe[2] = -1;
    Groupe.IndiceRougeGroupe[2] = Groupe.IndiceVertGroupe[2] = Groupe.IndiceBleuGroupe[2] = 0;
    // With a table press recorded, the same emptied row stays, and the count remains 3.
    Edition.MarqueEditionTableau = true;
    Valide(SaisieRayonGroupe, 2, "");
    EXPECT_EQ(Groupe.NombreDioptresGroupe, 3);
    EXPECT_EQ(Groupe.RayonGroupe[2], 0);
}

TEST_F(TableGroupe, EpaisseurEtDiametreDifferencesAvecLeDispositif)
{
    Groupe.NombreDioptresGroupe = 1;
    // A one-row group accepts an infinite thickness without a message, unlike the device table.
    Valide(SaisieEpaisseurGroupe, 1, "Infini");
    EXPECT_EQ(Groupe.EpaisseurGroupe[1], EpaisseurInfinie);
    EXPECT_TRUE(Appels.Messages.empty());

    ReinitialiseProgramme();

    SetUp();
    Valide(SaisieEpaisseurGroupe, 2, "10000");
    Valide(SaisieEpaisseurGroupe, 3, "10000");
    // Refused again, the same message is shown again.
    Valide(SaisieEpaisseurGroupe, 3, "10000");
    ASSERT_EQ(Appels.Messages.size(), 3u);
    EXPECT_EQ(Appels.Messages[0].Texte, "Cette épaisseur doit être inférieure à 10000mm.");
    EXPECT_EQ(Appels.Messages[1].Texte, "Cette épaisseur doit être inférieure à 10000mm ou égale à \"Infini\".");
    EXPECT_EQ(Appels.Messages[2].Texte, Appels.Messages[1].Texte);

    // The diameter is refused as soon as the gap behind falls short, even by less than 0.01.
    ReinitialiseProgramme();
    SetUp();
    Groupe.DiametreGroupe[1] = 60;
    // Set 0.005 short of the minimum CalculeEpaisseurMinimale gives for these arguments. The
    // device table would tolerate that, but the group refuses it.
    Groupe.EpaisseurGroupe[1] = CalculeEpaisseurMinimale(false, 600, -450, 100, 100) - 0.005;
    Valide(SaisieDiametreGroupe, 1, "100");
    ASSERT_EQ(Appels.Messages.size(), 1u);
    EXPECT_EQ(Appels.Messages[0].Titre, "Quivane - Diamètre excessif");
    EXPECT_EQ(Groupe.DiametreGroupe[1], 60);
}

TEST_F(TableGroupe, DiametreDuCorrecteurHoughtonDonneLEntree)
{
    // Each form is rebuilt from scratch, and each has its own TearDown to check answers.
    for (const TTypeInstrument forme : {LurieHoughton, HoughtonCassegrain})
    {
        ReinitialiseProgramme();
        SetUp();
        ConstruitFormeValide(forme);
        // In these forms, row 1's diameter becomes the entrance diameter, while row 2's does not.
        Valide(SaisieDiametreGroupe, 1, "190");
        EXPECT_EQ(Groupe.DiametreGroupe[1], 190);
        EXPECT_EQ(Instrument.DiametreEntree, 190);
        Valide(SaisieDiametreGroupe, 2, "180");
        EXPECT_EQ(Instrument.DiametreEntree, 190);
        TearDown();
    }
}

TEST_F(TableGroupe, RayonDuSecondaireDuKlevtsov)
{
    // Replaces the refractor built by SetUp.
    ConstruitFormeValide(KlevtsovCassegrain);
    // The mirror row accepts the same word forms, journaled at index 0.
    Valide(SaisieRayonLigneMiroir, 0, "xPlan");
    EXPECT_EQ(Instrument.RayonCourbureSecondaire, RayonPlan);
    EXPECT_EQ(Textes(Appels.Enregistrements), std::vector{Enregistrement(SaisieRayonLigneMiroir, 0, RayonPlan)});

    // Empty text is refused with the mirror's half-diameter message, and the radius keeps its
    // plane value.
    Valide(SaisieRayonLigneMiroir, 0, "");
    EXPECT_EQ(Instrument.RayonCourbureSecondaire, RayonPlan);
    ASSERT_EQ(Appels.Messages.size(), 1u);
    EXPECT_EQ(Appels.Messages[0].Titre, "Quivane - Rayon de courbure du miroir secondaire");
    EXPECT_EQ(Appels.Messages[0].Texte,
              "Le rayon de courbure ne peut pas être inférieur à la moitié du diamètre du miroir.");
    // The shown position at the journal's end, where a commit in the window leaves it.
    Edition.PositionJournal = 0;

    // A radius whose sag crosses the last group surface's: the gap in front of the mirror is raised.
    Groupe.EpaisseurGroupe[2] = 0;
    Reponses->Ajoute(6);
    // Cleared before the next commit.
    EtatSaisie.MessageRefusAffiche = false;
    Valide(SaisieRayonLigneMiroir, 0, "-100");
    ASSERT_EQ(Appels.Questions.size(), 1u);
    EXPECT_EQ(Appels.Questions[0].Titre, "Quivane - Rayon de courbure du miroir secondaire");
    EXPECT_EQ(Appels.Questions[0].Texte, QuestionAvant);
    EXPECT_EQ(Instrument.RayonCourbureSecondaire, -100);
    const std::size_t n = Appels.Enregistrements.size();
    // Only the last three records are compared, because the earlier commits added their own.
    EXPECT_EQ(Textes({Appels.Enregistrements[n - 3], Appels.Enregistrements[n - 2], Appels.Enregistrements[n - 1]}),
              (std::vector<std::string>{Enregistrement(SaisieEpaisseurGroupe, 2, Groupe.EpaisseurGroupe[2]),
                                        Enregistrement(SaisieRayonLigneMiroir, 0, -100), "-33 2 0"}));
    EXPECT_GT(Groupe.EpaisseurGroupe[2], 0);
}

TEST_F(TableGroupe, VerreDeLaLameDansLaPremiereLigneDuGroupe)
{
    // Replaces the refractor, so the plate's glass lives in group row 1.
    ConstruitFormeValide(Schmidt);
    // Row 5 is where the plate's cells are opened.
    Edition.Cellule.PlaceLigne(5);
    Tape(SaisieIndiceVertLame, Groupe.IndiceVertGroupe[1], "1,6");
    ValideSaisie();
    EXPECT_EQ(Groupe.IndiceVertGroupe[1], 1.6f);
    // The plate's index is journaled against group row 1.
    EXPECT_EQ(Textes(Appels.Enregistrements), std::vector{Enregistrement(SaisieIndiceVertLame, 1, 1.6f)});

    EtatSaisie.TexteAvantSaisie = Groupe.MatiereGroupe[1];
    Tape(SaisieMatiereLame, 0, "UBK7");
    ValideSaisie();
    EXPECT_EQ(Groupe.MatiereGroupe[1], "UBK7");
    EXPECT_EQ(Appels.Enregistrements.back().Index, 1);

    // An index emptied makes the plate invalid at once.
    Tape(SaisieIndiceVertLame, Groupe.IndiceVertGroupe[1], "");
    ValideSaisie();
    EXPECT_EQ(Groupe.IndiceVertGroupe[1], 0);
    EXPECT_FALSE(Validite.InstrumentValide);
}

} // namespace

namespace {

// A text that is no number, in any cell of the surface tables, is named and changes no cell and no row: a new row
// being filled stays, and the box stays on its cell with the stored value.
TEST_F(TableDispositif, UnTexteQuiNEstPasUnNombreNeChangeAucuneCellule)
{
    struct TCas
    {
        const char* Nom;
        TTypeInstrument Forme;
        TTableEditee Table;
        TCodeSaisie Code;
        int Ligne;
        std::string Texte;
    };
    // One text that is not a number per kind of cell, across the device, group, mirror-row and
    // plate tables.
    const TCas cas[] = {
        {"rayon du dispositif", Newton, TTableEditee::Dispositif, SaisieRayonDioptre, 2, "4x2"},
        {"épaisseur du dispositif", Newton, TTableEditee::Dispositif, SaisieEpaisseurDioptre, 2, "4x2"},
        {"diamètre du dispositif", Newton, TTableEditee::Dispositif, SaisieDiametreDioptre, 2, "4x2"},
        {"indice du dispositif", Newton, TTableEditee::Dispositif, SaisieIndiceRouge, 2, "1,5,2"},
        {"rayon d'une ligne nouvelle de l'objectif", Lunette, TTableEditee::Groupe, SaisieRayonGroupe, 4, "-- -337"},
        {"épaisseur de l'objectif", Lunette, TTableEditee::Groupe, SaisieEpaisseurGroupe, 1, "abc"},
        {"rayon du miroir du Klevtsov", KlevtsovCassegrain, TTableEditee::Groupe, SaisieRayonLigneMiroir, 3, "x1"},
        {"indice du verre de la lame", Schmidt, TTableEditee::Lame, SaisieIndiceVertLame, 1, "1.5x"},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ReinitialiseProgramme();
        SetUp();
        // Newton is already built by the fixture; other forms replace it.
        if (c.Forme != Newton)
            ConstruitFormeValide(c.Forme);
        // The objective's row after its last one, as the navigation adds it for its first value.
        if (c.Forme == Lunette)
            Groupe.NombreDioptresGroupe = 4;
        // The cell is placed before the box opens, so the opener reads that cell's stored value.
        Edition.Cellule.Place(c.Table, c.Ligne);
        // The box opens as the application opens it; the assertion checks that it landed on the
        // expected field.
        OuvreChampDeCode(c.Code);
        ASSERT_EQ(EtatSaisie.CodeSaisie, c.Code);
        const std::string ouvert = EtatSaisie.Saisie.Texte;
        // Whole copies are taken so that any change the commit makes, including to the row counts,
        // shows in the comparisons below.
        const TDioptre dispositif = Dispositif;
        const TDioptreGroupe groupe = Groupe;
        const double miroir = Instrument.RayonCourbureSecondaire;

        EtatSaisie.Saisie.Texte = c.Texte;
        ValideSaisie();

        EXPECT_EQ(Dispositif.NombreDioptres, dispositif.NombreDioptres);
        EXPECT_EQ(Dispositif.RayonDioptre, dispositif.RayonDioptre);
        EXPECT_EQ(Dispositif.EpaisseurDioptre, dispositif.EpaisseurDioptre);
        EXPECT_EQ(Dispositif.DiametreDioptre, dispositif.DiametreDioptre);
        EXPECT_EQ(Dispositif.IndiceRouge, dispositif.IndiceRouge);
        EXPECT_EQ(Groupe.NombreDioptresGroupe, groupe.NombreDioptresGroupe);
        EXPECT_EQ(Groupe.RayonGroupe, groupe.RayonGroupe);
        EXPECT_EQ(Groupe.EpaisseurGroupe, groupe.EpaisseurGroupe);
        EXPECT_EQ(Groupe.IndiceVertGroupe, groupe.IndiceVertGroupe);
        EXPECT_EQ(Instrument.RayonCourbureSecondaire, miroir);
        EXPECT_TRUE(Appels.Enregistrements.empty());
        // Exactly one message, naming the text in quotes.
        ASSERT_EQ(Appels.Messages.size(), 1u);
        EXPECT_EQ(Appels.Messages[0].Texte, "\"" + c.Texte + "\" n'est pas un nombre.");
        EXPECT_EQ(EtatSaisie.CodeSaisie, c.Code);
        EXPECT_TRUE(EtatSaisie.Saisie.Visible);
        // The box stays open on the same field and shows the text it opened with.
        EXPECT_EQ(EtatSaisie.Saisie.Texte, ouvert);
    }
}

} // namespace
