// Changes of the design held to what its file can hold back.
#include "app/TenueFichier.h"

#include "app/Etat.h"
#include "app/FichierEcriture.h"
#include "app/FichierLecture.h"
#include "app/Journal.h"
#include "optics/ContexteVue.h"
#include "optics/Rayon.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// The records appended while it lives are held back; an outer hold gets them back when it ends.
class TRetenueJournal
{
public:
    TRetenueJournal() : Exterieure_(std::exchange(Etat.Journal.Retenus, std::vector<TEnregistrementJournal>{})) {}
    ~TRetenueJournal()
    {
        if (!Finie_)
            Fin();
    }
    TRetenueJournal(const TRetenueJournal&) = delete;
    TRetenueJournal& operator=(const TRetenueJournal&) = delete;

    // The records held, the hold ended.
    std::vector<TEnregistrementJournal> Fin()
    {
        Finie_ = true;
        std::vector<TEnregistrementJournal> retenus =
            std::move(Etat.Journal.Retenus).value_or(std::vector<TEnregistrementJournal>{});
        Etat.Journal.Retenus = std::move(Exterieure_);
        return retenus;
    }

private:
    std::optional<std::vector<TEnregistrementJournal>> Exterieure_;
    bool Finie_ = false;
};

// The design and the tracer's working values put back, the ray in flight included, which the set-ups trace with.
void Remet(const TCopieConception& avant, const TRayon& rayon)
{
    RestaureConception(avant);
    Rayon = rayon;
}

} // namespace

bool ConceptionTenue()
{
    return LignesRelisibles(LignesFichierConception());
}

TIssueChangement ChangementTenu(const std::function<bool()>& changement)
{
    const TCopieConception avant = CopieConception();
    const TRayon rayon = Rayon;
    TRetenueJournal retenue;
    const bool change = changement();
    if (change && !ConceptionTenue())
    {
        Remet(avant, rayon);
        return TIssueChangement::NonTenu;
    }
    for (const TEnregistrementJournal& enregistrement : retenue.Fin())
        AjouteEnregistrement(enregistrement);
    return change ? TIssueChangement::Tenu : TIssueChangement::Aucun;
}

bool ChangementSeraitTenu(const std::function<void()>& changement)
{
    const TCopieConception avant = CopieConception();
    const TRayon rayon = Rayon;
    const TRetenueJournal retenue;
    changement();
    const bool tenu = ConceptionTenue();
    Remet(avant, rayon);
    return tenu;
}
