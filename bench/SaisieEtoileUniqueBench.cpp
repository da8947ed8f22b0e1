// One commit in the single-star view at its densest setting, on the Newton the drawing measures start from: the
// star's distance typed in its box, the same distance stepped by the box's arrow, and a value of the sheet typed in the
// same view. Each commit ends in the refresh that draws the view again; a distance the view takes should cost what the
// sheet value costs, one drawing.
#include <benchmark/benchmark.h>

#include "ApplicationHorsEcran.h"
#include "app/Etat.h"
#include "app/Rafraichissement.h"
#include "app/Vues.h"
#include "editing/ClicsFiche.h"
#include "editing/EtatEdition.h"
#include "editing/OuvreSaisie.h"
#include "editing/Valide.h"
#include "optics/Modele.h"
#include "platform/CanevasImage.h"
#include "sheet/EtatFiche.h"
#include "stars/EtatEtoiles.h"

#include <cstdint>

namespace {

// The single star of the Newton, drawn once as the view shows it, its chief ray well inside the field.
struct TVueEtoileUnique
{
    ImagesPage Page;
    TCanevasImage Dessin{762, 550};
    TCanevasImage Boite{50, 17};

    TVueEtoileUnique()
    {
        NewtonAvecPlan();
        EtatEtoiles.ImagesEtoiles = {&Dessin, &Boite};
        Reglages.DensiteEtoileUnique = 499;
        Reglages.DistanceAxeEtoile = 10;
        Etat.Transversales = true;
        Etat.BoutonsVue.fill(false);
        EnfonceSeul(TBoutonVue::Unique);
        Etat.VueCourante = TVue::EtoileUnique;
        Edition.AMettreAJour = true;
        RafraichitVue();
    }
    ~TVueEtoileUnique() { EtatEtoiles.ImagesEtoiles = TImagesEtoiles{}; }
    TVueEtoileUnique(const TVueEtoileUnique&) = delete;
    TVueEtoileUnique& operator=(const TVueEtoileUnique&) = delete;
};

// Every commit is a change the journal keeps, drawn in the single-star view.
void VerifieCommits(benchmark::State& etat, std::int32_t enregistrements)
{
    if (Etat.Journal.NombreEnregistrementsJournal - enregistrements != static_cast<std::int32_t>(etat.iterations()))
        etat.SkipWithError("a commit was not taken");
    if (Etat.VueCourante != TVue::EtoileUnique || !EtatFiche.Controles.Dessin.Visible)
        etat.SkipWithError("the single star was not drawn");
}

// A value typed in the box its opener places, two values in turn so that every commit changes what it commits; the
// click that opens the box is not measured.
void SaisieEtoileUnique(benchmark::State& etat, void (*ouvre)(), const char* premier, const char* second)
{
    ApplicationHorsEcran();
    const TVueEtoileUnique vue;
    const std::int32_t enregistrements = Etat.Journal.NombreEnregistrementsJournal;
    bool pair = false;
    for (auto _ : etat)
    {
        etat.PauseTiming();
        ouvre();
        pair = !pair;
        EtatSaisie.Saisie.Texte = pair ? premier : second;
        etat.ResumeTiming();
        ValideSaisie();
    }
    VerifieCommits(etat, enregistrements);
}

// The distance box's arrows, up and down in turn, the click that commits and steps measured whole.
void FlecheEtoileUnique(benchmark::State& etat)
{
    ApplicationHorsEcran();
    const TVueEtoileUnique vue;
    const std::int32_t enregistrements = Etat.Journal.NombreEnregistrementsJournal;
    bool pair = false;
    for (auto _ : etat)
    {
        pair = !pair;
        FicheBoxDistanceMouseUp(45, pair ? 3 : 12);
    }
    VerifieCommits(etat, enregistrements);
}

BENCHMARK_CAPTURE(SaisieEtoileUnique, DistanceEtoile, OuvreBoiteDistanceEtoile, "11", "10")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FlecheEtoileUnique)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaisieEtoileUnique, DiametreEntree, OuvreSaisieDiametreEntree, "201", "200")
    ->Unit(benchmark::kMillisecond);

} // namespace
