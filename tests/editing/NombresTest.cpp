// Typed numbers: the classifier and the lenient reader on one table of texts, read with "," and with "." as the
// locale's mark; the strict readers of counts and journal codes; values the program writes read back unchanged.
#include "editing/Nombres.h"

#include "editing/CodesJournal.h"

#include "doubles/BipCompteur.h"
#include "editing/EtatEdition.h"
#include "platform/EtatPlateforme.h"
#include "platform/Format.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Fixture run once per decimal mark, ',' then '.'. Each test sets the platform's mark and sends
// the readers' beeps to its own counter. It saves the previous mark and beep service first and
// restores them afterwards. Without that restore, later tests would keep this test's mark and a
// pointer to a counter that no longer exists.
class NombresTypes : public ::testing::TestWithParam<char>
{
protected:
    void SetUp() override
    {
        SeparateurPrecedent = EtatPlateforme.SeparateurDecimal;
        BipPrecedent = Services().Bip;
        EtatPlateforme.SeparateurDecimal = GetParam();
        // From here on, the readers' beeps land in Bip, which the tests query through Oublie,
        // Nombre and Total.
        Services().Bip = &Bip;
    }
    void TearDown() override
    {
        EtatPlateforme.SeparateurDecimal = SeparateurPrecedent;
        Services().Bip = BipPrecedent;
    }

    TBipCompteur Bip;
    char SeparateurPrecedent = '.';
    IBip* BipPrecedent = nullptr;
};

// Expected results for one text: its class under the main window's rule and the dialogue's rule,
// and what LitNombre returns and beeps.
struct TCasTexte
{
    std::string Texte;
    int ClassePrincipale; // the main window, which also strips a leading "+"
    int ClasseDialogue;
    double Valeur; // LitNombre
    int Bips; // default beeps of LitNombre
};

// No column of the table depends on the parameter, so every text must give the same results
// whichever mark the locale uses. For example, "12,75" and "-12.75" both read under ',' and under
// '.'.
TEST_P(NombresTypes, ClasseEtLitChaqueTexteQuelQueSoitLeSeparateur)
{
    // In this table a text with a mark classes as 2 and one without as 1: "1 000" is 1 and reads
    // 1000, so an inner blank is skipped. Exponent texts class as 0, yet LitNombre still reads
    // them ("1,5E3" gives 1500). "+3" is 1 for the main window but 0 for the dialogue.
    const std::vector<TCasTexte> cas{
        {"", 0, 0, 0, 0},          {"   ", 1, 1, 0, 0},         {".", 0, 0, 0, 0},
        {",", 0, 0, 0, 0},         {" .", 2, 2, 0, 0},          {", ", 2, 2, 0, 0},
        {"- .", 2, 2, 0, 0},       {"12.", 2, 2, 12, 0},        {",5", 2, 2, 0.5, 0},
        {"12,75", 2, 2, 12.75, 0}, {"-12.75", 2, 2, -12.75, 0}, {"1 000", 1, 1, 1000, 0},
        {"+3", 1, 0, 3, 0},        {"+2,5", 2, 0, 2.5, 0},      {"--3", 0, 0, 0, 1},
        {"-+3", 0, 0, 0, 1},       {"3-", 0, 0, 0, 1},          {"1.2,3", 0, 0, 0, 1},
        {"1,5E3", 0, 0, 1500, 0},  {"2e-3", 0, 0, 0.002, 0},    {"-1.5E-05", 0, 0, -1.5e-05, 0},
        {"E5", 0, 0, 0, 1},        {"-", 0, 0, 0, 1},           {"-   ", 0, 0, 0, 1},
        {"+ ", 0, 0, 0, 1},
    };
    for (const TCasTexte& c : cas)
    {
        SCOPED_TRACE("\"" + c.Texte + "\"");
        EXPECT_EQ(ReconnaitNombre(c.Texte, PolitiquePrincipale), c.ClassePrincipale);
        EXPECT_EQ(ReconnaitNombre(c.Texte, PolitiqueDialogue), c.ClasseDialogue);
        // Clears the counter before each read, so Bips counts only this text's beeps.
        Bip.Oublie();
        EXPECT_DOUBLE_EQ(LitNombre(c.Texte), c.Valeur);
        EXPECT_EQ(Bip.Nombre(BipDefaut), c.Bips);
        // Total equal to the default count means no other kind of beep was made.
        EXPECT_EQ(Bip.Total(), c.Bips);
        EXPECT_FALSE(EtatSaisie.FichierIncorrect);
    }
}

TEST_P(NombresTypes, UnCaractereInconnuEstEcarteSelonLaFenetre)
{
    // The one-argument call uses the classifier's default rule, which rejects the stray 'x'
    // outright.
    EXPECT_EQ(ReconnaitNombre("1x5"), PasUnNombre);

    // The dialogue reader drops the 'x' and reads "15", with no beep and no file mark.
    EXPECT_DOUBLE_EQ(LitNombre("1x5", PolitiqueDialogue), 15);
    EXPECT_FALSE(EtatSaisie.FichierIncorrect);
    EXPECT_EQ(Bip.Total(), 0);

    // The main window reads the same 15 but also sets FichierIncorrect, still without a beep.
    EXPECT_DOUBLE_EQ(LitNombre("1x5", PolitiquePrincipale), 15);
    EXPECT_TRUE(EtatSaisie.FichierIncorrect);
    EXPECT_EQ(Bip.Total(), 0);

    // The glass catalogue beeps once per character, an accented letter counting once, and reads the rest.
    EXPECT_DOUBLE_EQ(LitNombre("1é,b5", PolitiqueCatalogue), 1.5);
    // Two beeps: one for 'é' and one for 'b', while ',' is taken as the mark, giving 1.5.
    EXPECT_EQ(Bip.Nombre(BipDefaut), 2);

    // Nothing left to read: 0, silently.
    Bip.Oublie();
    EXPECT_DOUBLE_EQ(LitNombre("abc", PolitiqueDialogue), 0);
    EXPECT_EQ(Bip.Total(), 0);
}

// Checks with exact equality rather than EXPECT_DOUBLE_EQ: every text FormateGeneral writes must
// read back to the identical double, under both marks and without a beep.
TEST_P(NombresTypes, UneValeurEcriteParLeProgrammeSeRelitALIdentique)
{
    for (const double valeur : {-1.5e-05, 1e20, 1e30, -1e20, 1.51872, -0.785, 1234.5678, 2.5e-9, 123456789012345.0})
    {
        SCOPED_TRACE(valeur);
        const std::string texte = FormateGeneral(valeur);
        EXPECT_EQ(LitNombre(texte), valeur) << texte;
        EXPECT_EQ(Bip.Total(), 0);
    }
    // The pattern keeps four decimals, so -1.0025 survives the round trip.
    EXPECT_EQ(LitNombre(FormateNombre(-1.0025, "#0.####")), -1.0025);
}

// A stored value is read by the same grammar, without the refusal's beep; a mark without a digit holds no number.
TEST_P(NombresTypes, UneValeurStockeeSeLitParLaMemeGrammaire)
{
    // nullopt means no number. "1E" reads as 1, while empty and blank texts read as 0. "1E999"
    // overflows a double and gives nullopt.
    const std::vector<std::pair<std::string, std::optional<double>>> cas = {
        {"12,5", 12.5},
        {" 12.5 ", 12.5},
        {"-1.5E-05", -1.5e-05},
        {"1E", 1.0},
        {"", 0.0},
        {"   ", 0.0},
        {".", std::nullopt},
        {"-,", std::nullopt},
        {".E3", std::nullopt},
        {"--3", std::nullopt},
        {"1.2,3", std::nullopt},
        {"E5", std::nullopt},
        {"1E999", std::nullopt},
    };
    for (const auto& [texte, attendue] : cas)
    {
        SCOPED_TRACE("\"" + texte + "\"");
        EXPECT_EQ(NombreLisible(texte), attendue);
        EXPECT_FALSE(EtatSaisie.FichierIncorrect);
    }
    // Checked once after the loop: none of the refusals above beeped.
    EXPECT_EQ(Bip.Total(), 0);
    // A stray character is dropped and marks the file as the main window's reader does.
    EXPECT_EQ(NombreLisible("12a5"), 125.0);
    EXPECT_TRUE(EtatSaisie.FichierIncorrect);
}

INSTANTIATE_TEST_SUITE_P(Separateurs, NombresTypes, ::testing::Values(',', '.'));

// One strict integer read: the text, the value expected back, and whether ErreurLecture must end
// up set.
struct TCasEntier
{
    std::string Texte;
    std::int32_t Valeur;
    bool Erreur;
};

// LitEntier takes digits only, though an exponent is allowed ("1E3" gives 1000). A sign, a mark or
// a stray letter gives 0 with the error flag. So does a value past std::int32_t, such as
// "99999999999".
TEST(NombresEntiers, LitEntierNAccepteQueDesChiffres)
{
    const std::vector<TCasEntier> cas{
        {"42", 42, false}, {" 7 ", 7, false}, {"1E3", 1000, false},     {"-5", 0, true},
        {"+5", 0, true},   {"4.0", 0, true},  {"4,0", 0, true},         {"12a", 0, true},
        {"", 0, true},     {"E", 0, true},    {"99999999999", 0, true},
    };
    for (const TCasEntier& c : cas)
    {
        SCOPED_TRACE("\"" + c.Texte + "\"");
        // The flag is preset to the opposite of the expected result, so each case proves the
        // reader wrote it, whether setting or clearing it.
        EtatSaisie.ErreurLecture = !c.Erreur;
        EXPECT_EQ(LitEntier(c.Texte), c.Valeur);
        EXPECT_EQ(EtatSaisie.ErreurLecture, c.Erreur);
    }
}

TEST(NombresEntiers, LitEntierSigneAccepteUnSigne)
{
    // The signed reader keeps the value before a stray character but flags it ("-27x" gives -27).
    // An exponent result is rounded with halves going to the even integer: 2.5 gives 2, 3.5 gives
    // 4. A negative with an exponent is refused.
    const std::vector<TCasEntier> cas{
        {"-27", -27, false}, {"9101", CodeJournalPreferences, false},
        {"-27x", -27, true}, {"--3", 0, true},
        {"1,5", 0, true},    {"25E-1", 2, false},
        {"35E-1", 4, false}, {"-25E-1", 0, true},
        {"", 0, true},       {"-", 0, true},
        {"3-", 0, true},
    };
    for (const TCasEntier& c : cas)
    {
        SCOPED_TRACE("\"" + c.Texte + "\"");
        EtatSaisie.ErreurLecture = !c.Erreur;
        EXPECT_EQ(LitEntierSigne(c.Texte), c.Valeur);
        EXPECT_EQ(EtatSaisie.ErreurLecture, c.Erreur);
    }
}

} // namespace
