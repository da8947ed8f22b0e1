// The application object of the drawing measures and the Newton they start from.
#include "ApplicationHorsEcran.h"

#include <QGuiApplication>

#include "app/Crochets.h"
#include "optics/Modele.h"
#include "platform/CanevasImage.h"
#include "sheet/EtatFiche.h"
#include "support/Formes.h"

namespace {

// Every measure runs with the program's own wiring, as its start-up installs it.
[[maybe_unused]] const bool CrochetsInstalles = [] {
    InstalleCrochets();
    return true;
}();

}

void ApplicationHorsEcran()
{
    // An application already made, here or elsewhere, is kept as it is.
    if (QGuiApplication::instance() != nullptr)
        return;
    // A platform chosen in the environment is left in place; only when none is set does the
    // offscreen one serve.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static because Qt keeps using argc and argv for the application's whole life, so they must
    // outlive this call.
    static int argc = 1;
    static char nom[] = "quivane_bench";
    static char* argv[] = {nom, nullptr};
    static QGuiApplication application(argc, argv);
}

void NewtonAvecPlan()
{
    ConstruitFormeValide(TTypeInstrument::Newton);
    // 625 is 25 × 25, the square of half the 50 mm obstruction.
    Instrument.DiametreSecondaire = 50.0f;
    Instrument.DistanceSecondaireFoyer = 150;
    Instrument.DistanceEntreMiroirs = 850;
    Instrument.DiametreObstruction = 50;
    Instrument.RayonObstructionCarre = 625;
}

ImagesPage::ImagesPage()
{
    // Images owns each canvas; the sheet gets raw pointers, valid only while this object lives.
    const auto image = [this](int largeur, int hauteur) {
        Images.push_back(std::make_unique<TCanevasImage>(largeur, hauteur));
        return Images.back().get();
    };
    // The second image grows 16 pixels per surface plus 49: with 30 surfaces, 16 × 30 + 49 = 529.
    EtatFiche.ImagesFiche = {image(800, 800), image(762, 16 * NombreMaxDioptres + 49),
                             image(762, 17),  image(762, 17),
                             image(449, 17),  image(762, 48),
                             image(55, 17)};
    EtatFiche.ImagesGroupe = {image(762, 284), image(75, 17), image(762, 17), image(47, 17)};
    EtatFiche.Controles = TControlesFiche{};
}

ImagesPage::~ImagesPage()
{
    // Emptied before Images frees the canvases, so the sheet keeps no pointer to a freed image.
    EtatFiche.ImagesFiche = TImagesFiche{};
    EtatFiche.ImagesGroupe = TImagesGroupe{};
}
