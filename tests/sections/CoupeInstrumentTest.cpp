// The view "Instrument": which designs show the drawing image, where it goes under the lens table, and that an
// invalid instrument's image says why it has no section.
#include "doubles/CanevasEnregistreur.h"
#include "doubles/ServicesDeTest.h"
#include "sections/Cadre.h"
#include "sections/CoupeInstrument.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"
#include "support/Formes.h"
#include "optics/PrepareVues.h"

#include <gtest/gtest.h>

namespace {

class CoupeInstrument : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { AssureApplicationGraphique(); }
    void SetUp() override
    {
        EtatFiche.Controles.Grille.Top = 300;
        EtatFiche.Controles.Grille.Height = 81;
    }

    TServicesDeTest Services;
};

TEST_F(CoupeInstrument, ToutInstrumentMontreLImageSousLaGrilleEtDitSIlNeSeDessinePas)
{
    struct TCas
    {
        const char* Nom;
        TTypeInstrument Forme;
        bool Invalide;
        bool Montre;
    };
    const TCas cas[] = {
        {"no form", TTypeInstrument::Aucun, false, false},
        {"valid Newton", TTypeInstrument::Newton, false, true},
        {"Newton without focal length", TTypeInstrument::Newton, true, true},
        {"valid refractor", TTypeInstrument::Lunette, false, true},
    };
    for (const TCas& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ConstruitFormeValide(c.Forme);
        if (c.Invalide)
            Instrument.FocalePrimaire = 0;
        EtatFiche.Controles.LabelOcculte.Visible = true;
        EtatFiche.Controles.BoxDistance.Visible = true;
        TCanevasEnregistreur dessin(762, 550);
        PrepareVues();
        DessineCoupeInstrument(dessin);
        EXPECT_EQ(EtatFiche.Controles.Dessin.Visible, c.Montre);
        EXPECT_EQ(!dessin.Journal().empty(), c.Montre);
        EXPECT_FALSE(EtatFiche.Controles.LabelOcculte.Visible);
        EXPECT_FALSE(EtatFiche.Controles.BoxDistance.Visible);
        // An invalid instrument's band holds the gate's text at its top left, and nothing else.
        EXPECT_EQ(TexteDessine(dessin, {.Texte = " Les données sont incomplètes ou incohérentes ", .X = 0, .Y = 0}),
                  c.Invalide);
        if (c.Invalide)
        {
            EXPECT_EQ(dessin.Textes().size(), 1u);
        }
        if (c.Montre)
        {
            EXPECT_EQ(EtatFiche.Controles.Dessin.Top, 300 + 81 + 16);
            // The band is white, framed in black, over the button face.
            EXPECT_EQ(dessin.Pixels(0, 349), clBlack);
            EXPECT_EQ(dessin.Pixels(1, 348), clWhite);
            EXPECT_EQ(dessin.Pixels(5, 400), clBtnFace);
        }
        if (c.Montre && !c.Invalide)
        {
            EXPECT_EQ(EtatFiche.ContexteAide, TContexteAide::VueInstrument);
        }
    }
}

} // namespace
