// A solved device position judged by its search, behind a Newton: where the search left the device the reference ray meets the
// search's tolerance, the focus offset included or not; a position a little off does not.
#include "optics/PrepareSysteme.h"

#include <gtest/gtest.h>

#include <cmath>

#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "optics/Validite.h"
#include "support/Formes.h"

namespace {

// A biconcave BK7 lens 100 mm in front of the image, lengthening the focal length: a Barlow lens. Behind a Newton
// whose flat is taken away, as the eyepiece's is.
void PoseBarlow()
{
    Instrument.DiametreSecondaire = 0;
    Instrument.DistanceSecondaireFoyer = 0;
    PoseLentilleBK7();
    Dispositif.RayonDioptre[1] = -200;
    Dispositif.RayonDioptre[2] = 200;
    Dispositif.EpaisseurDioptre[2] = 100;
}

struct TCasPosition
{
    const char* Nom;
    void (*Pose)();
    float MiseAuPoint;
};

TEST(ResiduPositionEnregistree, LaPositionResolueTientLaToleranceDeSaRechercheEtUnePositionDecaleeNon)
{
    const TCasPosition cas[] = {
        {"Barlow derriere un Newton", PoseBarlow, 0},
        {"Barlow derriere un Newton, mise au point decalee", PoseBarlow, 0.7f},
        {"oculaire d'un Newton", PoseOculairePlanConvexe, 0},
        {"oculaire d'un Newton, mise au point decalee", PoseOculairePlanConvexe, -0.4f},
    };
    for (const TCasPosition& c : cas)
    {
        SCOPED_TRACE(c.Nom);
        ConstruitFormeValide(TTypeInstrument::Newton);
        c.Pose();
        Reglages.DecalageMiseAuPoint = c.MiseAuPoint;
        AppliqueIndices();
        VerifieValidite();
        PrepareSysteme();
        ASSERT_FALSE(Systeme.CalculInterrompu);
        const double distance = Systeme.DistanceFoyerDioptre;
        for (const double ecart : {0.0, 0.05, -0.05})
        {
            const std::optional<TResiduPosition> r = ResiduPositionEnregistree(distance + ecart, c.MiseAuPoint);
            ASSERT_TRUE(r.has_value()) << ecart;
            EXPECT_EQ(std::abs(r->Residu) <= r->Tolerance, ecart == 0.0)
                << "ecart " << ecart << " : residu " << r->Residu << ", tolerance " << r->Tolerance;
        }
    }
}

TEST(ResiduPositionEnregistree, SansDispositifPlaceRienNEstJuge)
{
    ConstruitFormeValide(TTypeInstrument::Newton);
    PrepareSysteme();
    ASSERT_FALSE(Systeme.CalculInterrompu);
    EXPECT_FALSE(ResiduPositionEnregistree(Systeme.DistanceFoyerDioptre, 0).has_value());
}

} // namespace
