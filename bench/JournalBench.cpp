// Undo, redo and recovery of a long session: a Cassegrain with a two-lens device, then edits of four values in turn
// (the entrance, the secondary's diameter, the first lens's thickness and diameter), each journaled and followed
// by the refresh an edit makes. Undo and redo are timed with the sheet drawn after them, as the window does; the
// recovery rebuilds a journal of 1,000 records left by a run that stopped.
#include <benchmark/benchmark.h>

#include "ApplicationHorsEcran.h"
#include "app/AnnulerRefaire.h"
#include "app/Demarrage.h"
#include "app/Etat.h"
#include "app/Instantanes.h"
#include "app/FichierEcriture.h"
#include "app/FichierLecture.h"
#include "app/Journal.h"
#include "app/Rafraichissement.h"
#include "app/Recuperation.h"
#include "app/Rejeu.h"
#include "editing/CodesJournal.h"
#include "editing/EtatEdition.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "platform/FichiersDisque.h"
#include "platform/Services.h"
#include "support/Formes.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The recovery's question, answered Oui.
class TOui final : public IQuestion
{
public:
    TReponse Pose(const TQuestion&) override { return ReponseOui; }
};

// The session's folder, made once for the whole run.
const std::string& Dossier()
{
    static const std::string dossier = [] {
        std::string modele = (std::filesystem::temp_directory_path() / "quivane-bench-XXXXXX").string();
        const char* cree = mkdtemp(modele.data());
        return std::string(cree == nullptr ? "/tmp" : cree) + "/";
    }();
    return dossier;
}

void InstalleServices()
{
    static TFichiersDisque fichiers;
    static TOui oui;
    Services().Fichiers = &fichiers;
    Services().Question = &oui;
}

// The Cassegrain of the tests with a BK7 lens behind it, saved, then opened as the journal's first record.
void OuvreBase()
{
    ConstruitFormeValide(TTypeInstrument::Cassegrain);
    PoseLentilleBK7();
    AppliqueIndices();
    const std::string chemin = Dossier() + "base.qvd";
    Etat.CheminDocument = chemin;
    EcritFichierConception();
    ReinitialiseEtat();
    Etat.Lecture.NouveauJournal = true;
    Etat.CheminDocument = chemin;
    Etat.Lecture.ModeLecture = ModeOuvreFichier;
    LitFichierConception();
}

TEnregistrementJournal Modification(int k)
{
    switch (k % 4)
    {
    case 0: return {SaisieDiametreEntreeCassegrain, 0, std::to_string(150 + k % 100)};
    case 1: return {SaisieDiametreSecondaireCassegrain, 0, std::to_string(55 + k % 10)};
    case 2: return {SaisieEpaisseurDioptre, 1, std::to_string(4 + k % 3)};
    default: return {SaisieDiametreDioptre, 1, std::to_string(28 + k % 5)};
    }
}

// A session of `nombre` records: the design opened, then the edits, each followed by the refresh, as the window makes
// them (no page is drawn on).
void Session(int nombre)
{
    ApplicationHorsEcran();
    InstalleServices();
    ReinitialiseEtat();
    Etat.DossierUtilisable = true;
    NommeFichiersSession(Dossier(), 0);
    OuvreBase();
    for (int k = 1; k < nombre; ++k)
    {
        const TEnregistrementJournal modification = Modification(k);
        AppliqueEnregistrement(modification);
        AjouteEnregistrement(modification);
        Edition.AMettreAJour = true;
        RafraichitVue();
    }
    Etat.VueCourante = TVue::Tableau;
    Edition.AMettreAJour = true;
    RafraichitVue();
}

// The memory the snapshots hold: each record whole, and the texts it owns beyond it.
double MegaoctetsInstantanes()
{
    std::size_t octets = 0;
    for (const TInstantane& i : Etat.Journal.Instantanes)
    {
        octets += sizeof i;
        for (const std::string& texte : i.Groupe.MatiereGroupe)
            octets += texte.capacity();
        for (const std::string& texte : i.Dispositif.MatiereDioptre)
            octets += texte.capacity();
    }
    return static_cast<double>(octets) / 1e6;
}

// Each iteration undoes the last edit and redoes it; one of the two is timed. With `premiere`, the undo is the first
// of the session: it finds only the snapshots taken between the edits.
void AnnuleOuRetablit(benchmark::State& etat, bool annule, bool premiere)
{
    const int nombre = static_cast<int>(etat.range(0));
    Session(nombre);
    // The snapshots the session's edits left, before any undo.
    const std::vector<TInstantane> session = Etat.Journal.Instantanes;
    ImagesPage images;
    for (auto _ : etat)
    {
        etat.PauseTiming();
        if (premiere)
            Etat.Journal.Instantanes = session;
        if (!annule)
            AnnulerExecute();
        etat.ResumeTiming();
        (annule ? AnnulerExecute : RetablirExecute)();
        etat.PauseTiming();
        if (annule)
            RetablirExecute();
        etat.ResumeTiming();
    }
    if (Etat.Journal.NombreEnregistrementsJournal != nombre)
        etat.SkipWithError("the journal lost records");
    etat.counters["instantanes"] = static_cast<double>(Etat.Journal.Instantanes.size());
    etat.counters["Mo"] = MegaoctetsInstantanes();
}

void Annule(benchmark::State& etat)
{
    AnnuleOuRetablit(etat, true, false);
}

void Retablit(benchmark::State& etat)
{
    AnnuleOuRetablit(etat, false, false);
}

void PremiereAnnulation(benchmark::State& etat)
{
    AnnuleOuRetablit(etat, true, true);
}

// A run stopped after 1,000 records: each iteration puts its journal and base copy back, then recovers.
void Recupere(benchmark::State& etat)
{
    const int nombre = static_cast<int>(etat.range(0));
    Session(nombre);
    namespace fs = std::filesystem;
    fs::copy_file(Etat.CheminJournal, Dossier() + "journal.sauve", fs::copy_options::overwrite_existing);
    fs::copy_file(Etat.CheminCopieDeBase, Dossier() + "base.sauve", fs::copy_options::overwrite_existing);
    ImagesPage images;
    for (auto _ : etat)
    {
        etat.PauseTiming();
        ReinitialiseEtat();
        Etat.DossierUtilisable = true;
        NommeFichiersSession(Dossier(), 0);
        fs::copy_file(Dossier() + "journal.sauve", Etat.CheminJournal, fs::copy_options::overwrite_existing);
        fs::copy_file(Dossier() + "base.sauve", Etat.CheminCopieDeBase, fs::copy_options::overwrite_existing);
        Etat.VueCourante = TVue::Tableau;
        etat.ResumeTiming();
        RecupereSession();
        Edition.AMettreAJour = true;
        RafraichitVue();
    }
}

BENCHMARK(Annule)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Retablit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(PremiereAnnulation)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(Recupere)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
