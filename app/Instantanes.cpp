// The journal's snapshots: taken from the replayed state, dropped with the records they follow.
#include "app/Instantanes.h"

#include "app/Etat.h"
#include "editing/EtatEdition.h"

#include <algorithm>

namespace {

// The values follow TInstantane's field order, as its aggregate initialization requires, so a
// field added there needs its value at the same place here.
TInstantane Capture(std::int32_t position)
{
    return {position,
            Instrument,
            Groupe,
            Dispositif,
            LongueursOnde,
            Reglages,
            Validite,
            Systeme,
            Edition.Cellule,
            Edition.LigneCopiee,
            Edition.MatiereCopiee,
            Edition.LigneCopieeGroupe,
            Edition.MatiereCopieeGroupe,
            EtatSaisie.MatiereChoisie,
            EtatSaisie.MatiereSelectionnee,
            EtatSaisie.FichierIncorrect,
            Etat.Lecture,
            Etat.Journal.NomFichierOrigine,
            Etat.Journal.LectureBaseEchouee};
}

// The first snapshot past `position`; the snapshots are kept in the order of their positions.
std::vector<TInstantane>::iterator Suivant(std::int32_t position)
{
    std::vector<TInstantane>& instantanes = Etat.Journal.Instantanes;
    // The comparison p < Position makes this the first snapshot strictly past `position`, so a
    // snapshot at `position` itself counts as before it.
    return std::upper_bound(instantanes.begin(), instantanes.end(), position,
                            [](std::int32_t p, const TInstantane& i) { return p < i.Position; });
}

}

void PrendInstantaneSiDu(std::int32_t position)
{
    std::vector<TInstantane>& instantanes = Etat.Journal.Instantanes;
    const auto suivant = Suivant(position);
    // With no earlier snapshot the distance counts from 0, so the first snapshot comes at position
    // 50 at the earliest.
    const std::int32_t precedent = suivant == instantanes.begin() ? 0 : std::prev(suivant)->Position;
    // This also refuses a second snapshot at the same position, whose distance is 0. For example,
    // with the last snapshot at 100, position 149 is refused and 150 is taken.
    if (position - precedent < IntervalleInstantanes)
        return;
    // The next snapshot must be far enough away as well: with snapshots at 100 and 180, position
    // 140 is refused because 180 - 140 = 40.
    if (suivant != instantanes.end() && suivant->Position - position < IntervalleInstantanes)
        return;
    // Inserting before `suivant` keeps the snapshots ordered by position, which the binary search
    // in Suivant needs.
    instantanes.insert(suivant, Capture(position));
}

const TInstantane* InstantaneAvant(std::int32_t position)
{
    const auto suivant = Suivant(position);
    return suivant == Etat.Journal.Instantanes.begin() ? nullptr : &*std::prev(suivant);
}

void RestaureInstantane(const TInstantane& i)
{
    Instrument = i.Instrument;
    Groupe = i.Groupe;
    Dispositif = i.Dispositif;
    LongueursOnde = i.LongueursOnde;
    Reglages = i.Reglages;
    Validite = i.Validite;
    Systeme = i.Systeme;
    // The cell is put back through Renouvelle rather than by plain assignment.
    Edition.Cellule.Renouvelle(i.Cellule);
    Edition.LigneCopiee = i.LigneCopiee;
    Edition.MatiereCopiee = i.MatiereCopiee;
    Edition.LigneCopieeGroupe = i.LigneCopieeGroupe;
    Edition.MatiereCopieeGroupe = i.MatiereCopieeGroupe;
    EtatSaisie.MatiereChoisie = i.MatiereChoisie;
    EtatSaisie.MatiereSelectionnee = i.MatiereSelectionnee;
    EtatSaisie.FichierIncorrect = i.FichierIncorrect;
    Etat.Lecture = i.Lecture;
    Etat.Journal.NomFichierOrigine = i.NomFichierOrigine;
    Etat.Journal.LectureBaseEchouee = i.LectureBaseEchouee;
}

void OublieInstantanesApres(std::int32_t position)
{
    std::vector<TInstantane>& instantanes = Etat.Journal.Instantanes;
    // remove_if keeps the order of the snapshots that stay.
    instantanes.erase(std::remove_if(instantanes.begin(), instantanes.end(),
                                     [position](const TInstantane& i) { return i.Position > position; }),
                      instantanes.end());
    // The record a quiet replay stopped at may be gone with them: the next one tries again.
    Etat.Journal.ArretDiscretApres = -1;
}
