// The one way in for every change of the design, held to what its file can hold back.
#include "app/TenueFichier.h"

#include "app/Etat.h"
#include "app/FichierEcriture.h"
#include "app/FichierLecture.h"
#include "app/Journal.h"
#include "editing/CodesJournal.h"
#include "editing/EtapesJournal.h"
#include "optics/BornesFichier.h"
#include "optics/FormulesSchmidt.h"
#include "optics/GardeCalcul.h"
#include "optics/Notifications.h"
#include "optics/PrepareForme.h"
#include "optics/Rayon.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// The records appended while it lives are held back; an outer hold is as it was once it ends.
class TRetenueJournal
{
public:
    TRetenueJournal() : Exterieure_(std::exchange(Etat.Journal.Retenus, std::vector<TEnregistrementJournal>{})) {}
    ~TRetenueJournal() { Etat.Journal.Retenus = std::move(Exterieure_); }
    TRetenueJournal(const TRetenueJournal&) = delete;
    TRetenueJournal& operator=(const TRetenueJournal&) = delete;

    std::vector<TEnregistrementJournal> Retenus() const { return *Etat.Journal.Retenus; }

private:
    std::optional<std::vector<TEnregistrementJournal>> Exterieure_;
};

// The whole design, the document's names and the tracer's working values, which the set-ups trace with.
struct TEtatConception
{
    TCopieConception Conception = CopieConception();
    TRayon RayonEnVol = Rayon;

    void Remet() const
    {
        RestaureConception(Conception);
        Rayon = RayonEnVol;
    }
};

// A computation that failed (its search gave up, or its budget ran out) stays failed only until the design changes:
// the change starts it again, journaled as a view's restart is, so that the design shown is the one its file gives
// when reopened. A stop the user gave stays until a view or the position window starts the computation again.
// Nothing inside a computation: the request a search asks is part of that search.
bool RelanceCalculEchoue()
{
    if (CalculEnCours() || !(Systeme.CalculInterrompu && Systeme.CalculEchoue))
        return false;
    AjouteEnregistrement({CodeJournalCalculRelance, 0, "0"});
    ReprendCalcul();
    return true;
}

// The form's set-up the refresh runs next, tried without beeps or questions and without its searches (a search holds
// its own end to the file): whether it left only finite values. Inside a computation, whose set-up ran already,
// nothing is tried.
bool EssaieMiseEnPlace()
{
    if (CalculEnCours())
        return true;
    const std::int64_t remis = CalculsNonFinisRemis();
    const TNotificationsMuettes muettes;
    PrepareForme();
    return CalculsNonFinisRemis() == remis && !ConceptionNonFinie();
}

// What the change left, judged: the set-up's values go again, since the refresh computes them anew and a replay of the
// change's records stores only what the change stored.
TIssueChangement Juge(const TEtatConception& avant, TExigenceChangement exigence)
{
    const TEtatConception applique;
    const bool fini = EssaieMiseEnPlace();
    const bool tenu = ConceptionTenue();
    applique.Remet();
    if (!fini && exigence == TExigenceChangement::TenueEtFinie)
        return TIssueChangement::NonFini;
    if (tenu)
        return TIssueChangement::Tenu;
    // Judged again only on a refusal, which is rare: a design its file refused before the change is not the change's
    // doing.
    avant.Remet();
    const bool tenuAvant = ConceptionTenue();
    applique.Remet();
    return tenuAvant ? TIssueChangement::NonTenu : TIssueChangement::Tenu;
}

} // namespace

bool ConceptionTenue()
{
    // The afocal search's start is no line of a design with a lens device, but a search that fails puts the device
    // back there, and a save then writes it: it is held as that line would write it. A form whose set-up solves the
    // system would otherwise hide it behind the position solved.
    return PositionTenueParFichier(Systeme.DistanceFoyerDioptreDepart) && LignesRelisibles(LignesFichierConception());
}

TIssueChangement ChangementTenu(const std::function<bool()>& changement, TExigenceChangement exigence,
                                TRelanceChangement relancement)
{
    // A replay applies each record as it stands.
    if (Etat.Journal.RejeuEnCours)
        return changement() ? TIssueChangement::Tenu : TIssueChangement::Aucun;
    // A change made inside another (a commit a frame's button makes, an answer a command's computation asks) is judged
    // on its own too, and its records go to the outer change's.
    const TEtatConception avant;
    TIssueChangement issue = TIssueChangement::Aucun;
    bool relance = false;
    std::vector<TEnregistrementJournal> retenus;
    {
        const TRetenueJournal retenue;
        relance = relancement == TRelanceChangement::SiEchec && RelanceCalculEchoue();
        if (changement())
        {
            if (relancement == TRelanceChangement::Apres)
                relance = RelanceCalculEchoue();
            issue = Juge(avant, exigence);
        }
        retenus = retenue.Retenus();
    }
    if (issue != TIssueChangement::Tenu)
    {
        avant.Remet();
        return issue;
    }
    // The restart is undone and redone with the change that made it.
    const TEcritureGroupeeJournal ecriture;
    const std::int32_t debut = DebutEtapeJournal();
    for (const TEnregistrementJournal& enregistrement : retenus)
        AjouteEnregistrement(enregistrement);
    if (relance)
        TermineEtapeJournal(debut);
    return issue;
}

bool ChangementSeraitTenu(const std::function<bool()>& changement)
{
    const TEtatConception avant;
    const TRetenueJournal retenue;
    const bool tenu =
        ChangementTenu(changement, TExigenceChangement::Tenue, TRelanceChangement::Jamais) != TIssueChangement::NonTenu;
    avant.Remet();
    return tenu;
}
