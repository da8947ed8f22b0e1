// A solved device position judged by its search, behind a Newton: where the search left the device the reference ray
// meets the search's tolerance, the focus offset included or not; a position a little off does not, and one where the
// ray is lost ends only the searches that stop on a lost ray.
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
    bool FinSiRayonPerdu; // the focal search ends where its ray is lost, the afocal one starts again
};

TEST(ResiduPositionEnregistree, LaPositionResolueTientLaToleranceDeSaRechercheEtUnePositionDecaleeNon)
{
    const TCasPosition cas[] = {
        {"Barlow derriere un Newton", PoseBarlow, 0, true},
        {"Barlow derriere un Newton, mise au point decalee", PoseBarlow, 0.7f, true},
        {"oculaire d'un Newton", PoseOculairePlanConvexe, 0, false},
        {"oculaire d'un Newton, mise au point decalee", PoseOculairePlanConvexe, -0.4f, false},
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
            EXPECT_FALSE(r->RayonPerdu) << ecart;
            EXPECT_EQ(r->Terminee, ecart == 0.0)
                << "ecart " << ecart << " : residu " << r->Residu << ", tolerance " << r->Tolerance;
        }
        // Two metres off, the ray misses the device.
        const std::optional<TResiduPosition> loin = ResiduPositionEnregistree(distance + 2000, c.MiseAuPoint);
        ASSERT_TRUE(loin.has_value());
        EXPECT_TRUE(loin->RayonPerdu);
        EXPECT_EQ(loin->Terminee, c.FinSiRayonPerdu);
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
