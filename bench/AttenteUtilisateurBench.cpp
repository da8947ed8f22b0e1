// What the user waits for after one change of the design, from the action to the sheet drawn again, on a Cassegrain
// opened from its file with a session journal written to disk, as the window runs it: an instrument value and a table
// cell typed and committed, an arrow step of a table cell, a homothety of the instrument, of the lens device and of
// both (also over an 18-row device), an eyepiece, a copied row pasted, and a value typed while the focus search gives
// up, or ends past what the design's file holds. Every change is held to what the design's file can hold back: the design is kept aside, the form's set-up tried
// and the lines a save would write judged before the change is kept. These measures show what that costs beside the
// change and its refresh. Each iteration starts from the same design, put back untimed.
#include <benchmark/benchmark.h>

#include "ApplicationHorsEcran.h"
#include "app/Demarrage.h"
#include "app/Etat.h"
#include "app/FichierEcriture.h"
#include "app/FichierLecture.h"
#include "app/Formules.h"
#include "app/Outils.h"
#include "app/Rafraichissement.h"
#include "dialogs/HomothetieCalcul.h"
#include "dialogs/OculaireChoixCalcul.h"
#include "dialogs/PositionCalcul.h"
#include "doubles/ServicesDeTest.h"
#include "editing/CommandesLignes.h"
#include "editing/EtatEdition.h"
#include "editing/OuvreCellules.h"
#include "editing/OuvreSaisie.h"
#include "editing/SourisTableaux.h"
#include "editing/Valide.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "optics/Rayon.h"
#include "sheet/EtatFiche.h"
#include "support/Formes.h"
#include "support/Verres.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

// The session's folder, made once for the whole run.
const std::string& Dossier()
{
    static const std::string dossier = [] {
        std::string modele = (std::filesystem::temp_directory_path() / "quivane-attente-XXXXXX").string();
        const char* cree = mkdtemp(modele.data());
        return std::string(cree == nullptr ? "/tmp" : cree) + "/";
    }();
    return dossier;
}

// The platform's services as the tests script them: the files on disk, questions answered from a script.
TServicesDeTest& ServicesBanc()
{
    static TServicesDeTest services;
    return services;
}

// The dialogs' answers: what the user chose once the dialog closed.
std::optional<TChoixHomothetie> ChoixHomothetie;
std::optional<TChoixOculaire> ChoixOculaire;

// The homothety dialog at its OK: the coefficient judged as the dialog judges it before it closes, then the choice.
std::optional<TChoixHomothetie> MontreHomothetieBanc(TEtatHomothetie)
{
    if (ChoixHomothetie && ChoixHomothetie->Coefficient)
        static_cast<void>(VerifieCoefficientHomothetie(*ChoixHomothetie->Coefficient, ChoixHomothetie->Parties));
    return ChoixHomothetie;
}

// Weak BK7 menisci 1 mm apart behind the focus, the last row 100 mm before the image.
void Dispositif18Lignes()
{
    constexpr int lignes = 18;
    for (int i = 1; i <= lignes; ++i)
    {
        const bool verre = i % 2 == 1;
        LigneDispositif(i, verre ? 2000 : 2100, verre ? 2 : 1, 30, verre ? BK7 : Air);
    }
    Dispositif.EpaisseurDioptre[lignes] = 100;
    Dispositif.NombreDioptres = lignes;
    Dispositif.TitreDispositif = "Menisques";
}

// Two BK7 lenses, the second 10 mm behind the first.
void DeuxLentilles()
{
    LigneDispositif(1, 50, 5, 30, BK7);
    LigneDispositif(2, -50, 10, 30, Air);
    LigneDispositif(3, 60, 4, 30, BK7);
    LigneDispositif(4, -60, 48, 30, Air);
    Dispositif.NombreDioptres = 4;
    Dispositif.TitreDispositif = "Deux lentilles";
}

// The Cassegrain of the tests with the lens device `dispositif`, saved, then opened as a new session's first record
// and shown in the view "Tableau".
void OuvreCassegrain(void (*dispositif)())
{
    ConstruitFormeValide(TTypeInstrument::Cassegrain);
    dispositif();
    AppliqueIndices();
    const std::string chemin = Dossier() + "base.qvd";
    Etat.CheminDocument = chemin;
    EcritFichierConception();
    ReinitialiseEtat();
    Etat = TEtatApplication{};
    EtatSaisie = TEtatSaisie{};
    Etat.DossierUtilisable = true;
    NommeFichiersSession(Dossier(), 0);
    Etat.Lecture.NouveauJournal = true;
    Etat.CheminDocument = chemin;
    Etat.Lecture.ModeLecture = ModeOuvreFichier;
    Etat.Lecture.LectureInstrumentSeul = false;
    Etat.Lecture.LectureDispositifSeul = false;
    LitFichierConception();
    Edition.DispositifDeveloppe = true;
    Edition.DocumentModifie = false;
    Etat.VueCourante = TVue::Tableau;
    Edition.AMettreAJour = true;
    RafraichitVue();
}

void CassegrainLentille()
{
    OuvreCassegrain(PoseLentilleBK7);
}

void Cassegrain18Lignes()
{
    OuvreCassegrain(Dispositif18Lignes);
}

// The first row of two lenses copied, the third current: the paste goes there.
void CassegrainLigneCopiee()
{
    OuvreCassegrain(DeuxLentilles);
    Edition.Cellule.Place(TTableEditee::Dispositif, 1);
    CopierLigneExecute();
    Edition.Cellule.PlaceLigne(3);
    Edition.AMettreAJour = true;
    RafraichitVue();
}

// A Barlow in place of the lens, its search started so far from the focus that it gives up.
void CassegrainRechercheEchouee()
{
    OuvreCassegrain(PoseLentilleBK7);
    ServicesBanc().Question.Repond(ReponseOui);
    BarlowExecute();
    Edition.AMettreAJour = true;
    RafraichitVue();
    const TPositionDispositif avant = LitPositionDispositif();
    StockePositionTapee(TValeurPosition::DecalageFoyerInitial, "999999");
    TerminePosition(avant);
    Edition.AMettreAJour = true;
    RafraichitVue();
}

// A lens, 10 m of air and a plane face, the search started 20 mm from the focus, then the device scaled by 99.9: its
// search ends a kilometre in front of the focus, past what a design file holds.
void DispositifLong()
{
    LigneDispositif(1, 50, 5, 30, BK7);
    LigneDispositif(2, -50, 9999, 30, Air);
    LigneDispositif(3, RayonPlan, 5, 30, Air);
    LigneDispositif(4, RayonPlan, 48, 30, Air);
    Dispositif.NombreDioptres = 4;
    Dispositif.TitreDispositif = "Long";
}

void CassegrainRechercheHorsFichier()
{
    OuvreCassegrain(DispositifLong);
    const TPositionDispositif avant = LitPositionDispositif();
    StockePositionTapee(TValeurPosition::DecalageFoyerInitial, "20");
    TerminePosition(avant);
    ChoixHomothetie = TChoixHomothetie{99.9f, {false, true}};
    HomothetieExecute();
    Edition.AMettreAJour = true;
    RafraichitVue();
}

// The state an action starts from, put back before each iteration: the design with what the refresh derived, the
// tracer's values, the session's journal, the entry box and the sheet's controls.
struct TDepart
{
    TCopieConception Conception = CopieConception();
    TRayon RayonEnVol = Rayon;
    TEtatApplication Application = Etat;
    TEtatSaisie Saisie = EtatSaisie;
    TControlesFiche Controles = EtatFiche.Controles;

    void Remet() const
    {
        RestaureConception(Conception);
        Rayon = RayonEnVol;
        Etat = Application;
        EtatSaisie = Saisie;
        EtatFiche.Controles = Controles;
    }
};

// Whether the action was taken as it should be: journaled, without a message, and without a beep but the one of a
// search that gives up.
struct TTemoins
{
    std::int32_t Enregistrements = Etat.Journal.NombreEnregistrementsJournal;
    std::size_t Questions = ServicesBanc().Question.Posees.size();
    int Bips = ServicesBanc().Bip.Total();

    const char* Ecart(bool echec) const
    {
        if (ServicesBanc().Question.Posees.size() != Questions)
            return "the action showed a message";
        if (!echec && ServicesBanc().Bip.Total() != Bips)
            return "the action beeped";
        if (Etat.Journal.NombreEnregistrementsJournal <= Enregistrements)
            return "the action journaled nothing";
        return nullptr;
    }
};

// The action alone, in a function of its own, so that a profiler can count it apart from the restore and the set-up
// (valgrind --tool=callgrind --toggle-collect='*Agit*').
[[gnu::noinline]] void Agit(void (*action)())
{
    action();
}

// How the design's focus search ends before the action: found; given up, its start so far from the focus that it
// runs out of traces; or past what the design's file holds (which a search ending there takes as a failure).
enum class TRecherche
{
    Aboutie,
    Abandonnee,
    HorsFichier
};

// One user action, timed from a fixed state: `base` builds and opens the design, `prepare` sets up what the action
// needs (the box it commits, the dialog's answer), `action` is what the window runs for it.
void Attente(benchmark::State& etat, void (*base)(), void (*prepare)(), void (*action)(), TRecherche recherche)
{
    ApplicationHorsEcran();
    ServicesBanc();
    const ImagesPage images;
    PortsHomothetie.Montre = MontreHomothetieBanc;
    PortsOculaire.Montre = [](TEtatDispositifOculaire) { return ChoixOculaire; };
    base();
    prepare();
    const bool echec = recherche != TRecherche::Aboutie;
    if (recherche != TRecherche::HorsFichier && Systeme.CalculEchoue != echec)
        etat.SkipWithError(echec ? "the focus search did not fail" : "the design's computation failed");
    const TDepart depart;
    const char* ecart = nullptr;
    for (auto _ : etat)
    {
        etat.PauseTiming();
        depart.Remet();
        const TTemoins temoins;
        etat.ResumeTiming();
        Agit(action);
        if (ecart == nullptr)
            ecart = temoins.Ecart(echec);
    }
    if (ecart != nullptr)
        etat.SkipWithError(ecart);
    else if (!echec && Systeme.CalculEchoue)
        etat.SkipWithError("the change's computation failed");
    // Where the search gave up before the change, whether the refresh after it searched again and gave up again.
    if (echec)
    {
        etat.counters["echec"] = Systeme.CalculEchoue;
        etat.counters["interrompu"] = Systeme.CalculInterrompu;
    }
    depart.Remet();
}

void Rien() {}

void OuvreDiametreEntree()
{
    OuvreSaisieDiametreEntree();
    EtatSaisie.Saisie.Texte = "210";
}

// The thickness of the device's first row, the lens.
void OuvreEpaisseur()
{
    Edition.Cellule.Place(TTableEditee::Dispositif, 1);
    OuvreCellule(SaisieEpaisseurDioptre);
    EtatSaisie.Saisie.Texte = "6";
}

// The thickness behind the long device's plane face, in the air.
void OuvreEpaisseurAir()
{
    Edition.Cellule.Place(TTableEditee::Dispositif, 3);
    OuvreCellule(SaisieEpaisseurDioptre);
    EtatSaisie.Saisie.Texte = "600";
}

// The up arrow of the first row's thickness pressed and released (the thickness arrows, on the row's upper half).
void FlecheEpaisseur()
{
    FicheGrilleMouseDown(172, 51);
    FicheGrilleMouseUp(172, 51);
}

template <bool Instrument, bool Dispositif>
void ChoisitHomothetie()
{
    ChoixHomothetie = TChoixHomothetie{1.1f, {Instrument, Dispositif}};
}

void ChoisitOculaire()
{
    ChoixOculaire = TChoixOculaire{"Nagler 1", "13", TPlacementOculaire::RemplaceDispositif};
}

BENCHMARK_CAPTURE(Attente, ValeurInstrument, CassegrainLentille, OuvreDiametreEntree, ValideSaisie, TRecherche::Aboutie)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Attente, CelluleTableau, CassegrainLentille, OuvreEpaisseur, ValideSaisie, TRecherche::Aboutie)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Attente, FlecheCellule, CassegrainLentille, Rien, FlecheEpaisseur, TRecherche::Aboutie)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Attente, HomothetieInstrument, CassegrainLentille, (ChoisitHomothetie<true, false>),
                  HomothetieExecute, TRecherche::Aboutie)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Attente, HomothetieDispositif, CassegrainLentille, (ChoisitHomothetie<false, true>),
                  HomothetieExecute, TRecherche::Aboutie)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Attente, HomothetieLesDeux, CassegrainLentille, (ChoisitHomothetie<true, true>), HomothetieExecute,
                  TRecherche::Aboutie)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Attente, HomothetieLesDeux18Lignes, Cassegrain18Lignes, (ChoisitHomothetie<true, true>),
                  HomothetieExecute, TRecherche::Aboutie)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Attente, Oculaire, CassegrainLentille, ChoisitOculaire, OculaireAExecute, TRecherche::Aboutie)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Attente, CollerLigne, CassegrainLigneCopiee, Rien, CollerLigneExecute, TRecherche::Aboutie)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Attente, CelluleRechercheEchouee, CassegrainRechercheEchouee, OuvreEpaisseur, ValideSaisie,
                  TRecherche::Abandonnee)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Attente, CelluleRechercheHorsFichier, CassegrainRechercheHorsFichier, OuvreEpaisseurAir, ValideSaisie,
                  TRecherche::HorsFichier)
    ->Unit(benchmark::kMillisecond);

} // namespace
