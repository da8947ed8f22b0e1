// The printed chevrons of the incoming light, form by form: how far apart their tips stand and how far their arms
// reach, as each form's own drawing lays them out on paper, in printer dots of a line P = 99 (5 P div 16 = 30,
// P div 4 = 24, 10 P div 16 = 61 where two whole steps make 60).
#include "CoupesDeTest.h"
#include "optics/PrepareVues.h"

#include <string>
#include <vector>

namespace {

using T = TTypeInstrument;

class ChevronsImprimes : public CoupeDeTest
{};

// One printed chevron: the end of its upper arm, its tip, the end of its lower arm.
struct TChevron
{
    TPointCanevas Haut, Pointe, Bas;
};

// The red strokes shaped as a chevron pointing along the light: a move, a line to the tip further right, a line back
// to the first abscissa on the other side of the tip.
std::vector<TChevron> Chevrons(const TCanevasEnregistreur& page)
{
    std::vector<TChevron> chevrons;
    const std::vector<TAppelCanevas>& journal = page.Journal();
    auto point = [&](std::size_t i) { return TPointCanevas{journal[i].Valeurs[0], journal[i].Valeurs[1]}; };
    for (std::size_t i = 0; i + 2 < journal.size(); ++i)
    {
        if (journal[i].Operation != TOperationCanevas::MoveTo ||
            journal[i + 1].Operation != TOperationCanevas::LineTo ||
            journal[i + 2].Operation != TOperationCanevas::LineTo || journal[i + 1].Stylo.Couleur != CouleurRouge ||
            journal[i + 2].Stylo.Couleur != CouleurRouge)
            continue;
        const TChevron c{point(i), point(i + 1), point(i + 2)};
        if (c.Bas.X == c.Haut.X && c.Pointe.X > c.Haut.X && c.Haut.Y < c.Pointe.Y && c.Pointe.Y < c.Bas.Y)
            chevrons.push_back(c);
    }
    return chevrons;
}

TEST_F(ChevronsImprimes, ChaqueFormeEspaceSesPointesEtTraceSesBrasCommeSonDessinLeVeut)
{
    struct TCas
    {
        T Forme;
        int Pointe2, Pointe3; // the second and third tips after the first
        int BrasHaut, BrasBas; // how far above and below the tip each arm ends
    };
    const TCas cas[] = {
        // The screen's lengths scaled from a 16-pixel line, the tips' steps included.
        {T::Newton, 30, 61, 24, 30},
        {T::Schmidt, 30, 61, 24, 30},
        {T::SchmidtNewton, 30, 61, 24, 30},
        // The same arms, the tips a whole step apart.
        {T::Cassegrain, 30, 60, 24, 30},
        {T::RitcheyChretien, 30, 60, 24, 30},
        {T::Gregory, 30, 60, 24, 30},
        {T::DallKirkham, 30, 60, 24, 30},
        {T::Schwarzschild, 30, 60, 24, 30},
        {T::SchmidtCassegrain, 30, 60, 24, 30},
        // Arms as long above as below, as long as the step.
        {T::LurieHoughton, 30, 60, 30, 30},
        {T::Maksutov, 30, 60, 30, 30},
        {T::MaksutovNewton, 30, 60, 30, 30},
        {T::MaksutovCassegrain, 30, 60, 30, 30},
        {T::KlevtsovCassegrain, 30, 60, 30, 30},
        {T::Lunette, 30, 60, 30, 30},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE("form " + std::to_string(static_cast<int>(c.Forme)));
        ConstruitFormeDerivee(c.Forme);
        PrepareVues();
        const auto page = Imprime();
        const std::vector<TChevron> chevrons = Chevrons(*page);
        ASSERT_FALSE(chevrons.empty());
        ASSERT_EQ(chevrons.size() % 3, 0u);
        for (std::size_t i = 0; i < chevrons.size(); i += 3)
        {
            const TPointCanevas premiere = chevrons[i].Pointe;
            EXPECT_EQ(chevrons[i + 1].Pointe.X - premiere.X, c.Pointe2);
            EXPECT_EQ(chevrons[i + 2].Pointe.X - premiere.X, c.Pointe3);
            for (std::size_t j = i; j < i + 3; ++j)
            {
                const TChevron& v = chevrons[j];
                EXPECT_EQ(v.Pointe.Y, premiere.Y);
                EXPECT_EQ(v.Pointe.X - v.Haut.X, 30);
                EXPECT_EQ(v.Pointe.Y - v.Haut.Y, c.BrasHaut);
                EXPECT_EQ(v.Bas.Y - v.Pointe.Y, c.BrasBas);
            }
        }
    }
}

} // namespace
