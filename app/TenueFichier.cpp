// Changes of the design held to what its file can hold back.
#include "app/TenueFichier.h"

#include "app/Etat.h"
#include "app/FichierEcriture.h"
#include "app/FichierLecture.h"
#include "app/Journal.h"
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
    bool change = false;
    std::vector<TEnregistrementJournal> retenus;
    {
        const TRetenueJournal retenue;
        change = changement();
        if (change && !ConceptionTenue())
        {
            Remet(avant, rayon);
            return TIssueChangement::NonTenu;
        }
        retenus = retenue.Retenus();
    }
    for (const TEnregistrementJournal& enregistrement : retenus)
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
