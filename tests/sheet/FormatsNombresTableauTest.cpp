// The texts of the surface-table cells: every threshold on both sides, the sentinels, the sign, both decimal marks.
#include "platform/EtatPlateforme.h"
#include "sheet/FormatsNombresTableau.h"

#include <gtest/gtest.h>

namespace {

using TFormat = std::string (*)(double);

// FormateIndiceTableau takes a float, so this adapter narrows the case's double first and lets the
// index cases share the TFormat table with the double-taking formatters.
std::string Indice(double n)
{
    return FormateIndiceTableau(static_cast<float>(n));
}

// One row per checked value: the column name only labels failures, Format is the formatter under
// test, and the two texts are what it must return with a comma and with a point as decimal mark.
struct TCas
{
    const char* Colonne;
    TFormat Format;
    double Valeur;
    const char* AvecVirgule;
    const char* AvecPoint;
};

// Values come in pairs that straddle each switch. Radius 2e21 reads "Diaph." but 1e21 reads
// "Plan". 1e-6 stays blank but 2e-6 prints "0,00". 9999.5 loses its decimals and prints "10000"
// while 9999 keeps one. 999.5 keeps one decimal while 999 keeps two. Thickness -0.001 is already
// blank while 0 prints "0,00". Each sentinel is tried with both signs.
const TCas Cas[] = {
    {"rayon", FormateRayonTableau, 1e30, "Diaph.", "Diaph."},
    {"rayon", FormateRayonTableau, -1e30, "Diaph.", "Diaph."},
    {"rayon", FormateRayonTableau, 2e21, "Diaph.", "Diaph."},
    {"rayon", FormateRayonTableau, 1e20, "Plan", "Plan"},
    {"rayon", FormateRayonTableau, -1e20, "Plan", "Plan"},
    {"rayon", FormateRayonTableau, 1e21, "Plan", "Plan"},
    {"rayon", FormateRayonTableau, 0, "", ""},
    {"rayon", FormateRayonTableau, 1e-6, "", ""},
    {"rayon", FormateRayonTableau, -1e-6, "", ""},
    {"rayon", FormateRayonTableau, 2e-6, "0,00", "0.00"},
    {"rayon", FormateRayonTableau, -12000, "-12000", "-12000"},
    {"rayon", FormateRayonTableau, 9999.5, "10000", "10000"},
    {"rayon", FormateRayonTableau, 9999, "9999,0", "9999.0"},
    {"rayon", FormateRayonTableau, -1500.25, "-1500,3", "-1500.3"},
    {"rayon", FormateRayonTableau, 999.5, "999,5", "999.5"},
    {"rayon", FormateRayonTableau, 999, "999,00", "999.00"},
    {"rayon", FormateRayonTableau, -45.678, "-45,68", "-45.68"},
    {"épaisseur", FormateEpaisseurDispositif, 1e20, "Infini", "Infini"},
    {"épaisseur", FormateEpaisseurDispositif, -1e20, "Infini", "Infini"},
    {"épaisseur", FormateEpaisseurDispositif, -1, "", ""},
    {"épaisseur", FormateEpaisseurDispositif, -0.001, "", ""},
    {"épaisseur", FormateEpaisseurDispositif, 0, "0,00", "0.00"},
    {"épaisseur", FormateEpaisseurDispositif, 1500, "1500", "1500"},
    {"épaisseur", FormateEpaisseurDispositif, 999.4, "999", "999"},
    {"épaisseur", FormateEpaisseurDispositif, 999, "999,0", "999.0"},
    {"épaisseur", FormateEpaisseurDispositif, 99.5, "99,5", "99.5"},
    {"épaisseur", FormateEpaisseurDispositif, 99, "99,00", "99.00"},
    {"épaisseur", FormateEpaisseurDispositif, 5.125, "5,13", "5.13"},
    {"épaisseur du groupe", FormateEpaisseurGroupe, 1e20, "Infini", "Infini"},
    {"épaisseur du groupe", FormateEpaisseurGroupe, -1, "", ""},
    {"épaisseur du groupe", FormateEpaisseurGroupe, 12000, "12000", "12000"},
    {"épaisseur du groupe", FormateEpaisseurGroupe, 9999, "9999,0", "9999.0"},
    {"épaisseur du groupe", FormateEpaisseurGroupe, 1500, "1500,0", "1500.0"},
    {"épaisseur du groupe", FormateEpaisseurGroupe, 999, "999,00", "999.00"},
    {"épaisseur du groupe", FormateEpaisseurGroupe, 150, "150,00", "150.00"},
    {"diamètre", FormateDiametreTableau, 0, "", ""},
    {"diamètre", FormateDiametreTableau, 0.5e-6, "", ""},
    {"diamètre", FormateDiametreTableau, 0.04, "0,0", "0.0"},
    {"diamètre", FormateDiametreTableau, 999.96, "1000", "1000"},
    {"diamètre", FormateDiametreTableau, 999, "999,0", "999.0"},
    {"diamètre", FormateDiametreTableau, 52.25, "52,3", "52.3"},
    {"indice", Indice, 0, "", ""},
    {"indice", Indice, 0.999, "", ""},
    {"indice", Indice, 1, "1,000000", "1.000000"},
    {"indice", Indice, 1.5168, "1,516800", "1.516800"},
};

} // namespace

// The decimal mark lives in the shared EtatPlateforme, so it is set before each call; the test
// ends with '.' left in place for whatever runs next.
TEST(FormatsNombresTableau, ChaqueSeuilDesDeuxCotesAvecLesDeuxSeparateurs)
{
    for (const TCas& cas : Cas)
    {
        // std::to_string prints six decimals, so the trace tells apart close values such as 999
        // and 999.4 in the same column.
        SCOPED_TRACE(std::string(cas.Colonne) + " " + std::to_string(cas.Valeur));
        // The formatter is expected to read the mark at call time: the same value is formatted
        // twice, and only the mark changes between the two calls.
        EtatPlateforme.SeparateurDecimal = ',';
        EXPECT_EQ(cas.Format(cas.Valeur), cas.AvecVirgule);
        EtatPlateforme.SeparateurDecimal = '.';
        EXPECT_EQ(cas.Format(cas.Valeur), cas.AvecPoint);
    }
}
