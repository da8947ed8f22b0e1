// The spin arrows' steps and pressed images.
#include "editing/PasFleches.h"

#include "editing/Changement.h"
#include "editing/EtatEdition.h"
#include "editing/Ports.h"
#include "editing/Regles.h"
#include "editing/Valide.h"
#include "optics/Sentinelles.h"
#include "platform/Format.h"
#include "sheet/EtatFiche.h"
#include "sheet/Fiche.h"

#include <cmath>

namespace {

// Lengths are rounded with the inverse of their step, 100 here, which matches the 0.01 mm a typed
// length carries.
constexpr double InversePasLongueur = 100;
constexpr double InversePasIndice = 1e6;

} // namespace

std::optional<double> PasRayon(double rayon, double diametre, double pas, bool monte)
{
    // A plane or a stop has no radius to step from: one step would come back to the same mark.
    if (EstPlan(std::abs(rayon)))
        return std::nullopt;
    // For example, radius 10 stepped up by 0.5 gives 10.5, rounded so that the box and the journal
    // hold the same number.
    const double candidat = ArrondiAuPas(monte ? rayon + pas : rayon - pas, InversePasLongueur);
    // A step that falls under half the diameter is refused, as is one that reaches the zero
    // threshold. For example, radius 5 with diameter 10 stepped down by 0.5 gives 4.5, which is
    // refused.
    if (std::abs(candidat) < diametre / 2 || std::abs(candidat) <= SeuilRayonNul)
        return std::nullopt;
    return candidat;
}

std::optional<double> PasEpaisseur(double epaisseur, double pas, bool monte)
{
    if (EstEpaisseurInfinie(epaisseur))
        return std::nullopt;
    // Stepping up from zero or below (unset) starts at the step itself, not at the old value plus
    // the step.
    if (monte)
        return ArrondiAuPas(epaisseur <= 0 ? pas : epaisseur + pas, InversePasLongueur);
    const double candidat = ArrondiAuPas(epaisseur - pas, InversePasLongueur);
    // For example, 0.3 stepped down by 0.5 gives -0.2, which becomes unset. Only a result below
    // -pas is refused, and abs turns a rounded -0 into 0.
    if (candidat < -pas)
        return std::nullopt;
    // Between -s and 0 the thickness is unset, as the table shows it; exactly 0 is a thickness.
    return candidat < 0 ? EpaisseurNonSaisie : std::abs(candidat);
}

std::optional<double> PasDiametre(double diametre, double rayon, double pas, bool monte)
{
    const double candidat = ArrondiAuPas(monte ? diametre + pas : diametre - pas, InversePasLongueur);
    // The bound depends on the direction. Up is capped at twice the radius: with radius 5, 9.8
    // plus 0.5 gives 10.3, which is refused. Down refuses negatives.
    if (monte ? std::abs(2 * rayon) < candidat : candidat < 0)
        return std::nullopt;
    if (candidat <= SeuilDiametreNul)
        return std::nullopt;
    return candidat;
}

std::optional<double> PasIndice(double indice, double pas, bool monte)
{
    const double candidat = ArrondiAuPas(monte ? indice + pas : indice - pas, InversePasIndice);
    // The negated form also refuses a NaN result, and both ends of the range are excluded.
    if (!(candidat > 1 && candidat < 5))
        return std::nullopt;
    return candidat;
}

void MontreFleche(int gauche, int haut, bool monte)
{
    TControle& fleche = monte ? EtatFiche.Controles.Spinup : EtatFiche.Controles.SpinDown;
    fleche.Left = gauche;
    // The down arrow sits 9 pixels below the row's top.
    fleche.Top = monte ? haut : haut + 9;
    fleche.Visible = true;
}

void CacheFleches()
{
    EtatFiche.Controles.Spinup.Visible = false;
    EtatFiche.Controles.SpinDown.Visible = false;
}

void AfficheCandidat(double valeur, TGenrePas genre)
{
    switch (genre)
    {
    case TGenrePas::Longueur: EtatSaisie.EcritValeurSaisie(FormateNombre(valeur, "#0.00")); break;
    case TGenrePas::Epaisseur:
        EtatSaisie.EcritValeurSaisie(EstEpaisseurVide(valeur) ? std::string() : FormateNombre(valeur, "#0.00"));
        break;
    case TGenrePas::Indice: EtatSaisie.EcritValeurSaisie(FormateNombre(valeur, "#0.000000")); break;
    }
}

bool StockePas(const std::function<bool()>& stocke, std::int32_t code, std::int32_t index,
               const std::function<double()>& valeur, TGenrePas genre)
{
    // The record is journaled only after the store accepts the value, and it holds the value read
    // back after storing.
    const TIssueChangement issue = Change([&] {
        if (!stocke())
            return false;
        Edition.DocumentModifie = true;
        PortsEdition.AjouteAuJournal({code, index, FormateGeneral(valeur())});
        return true;
    });
    // The outcomes Aucun, NonFini and NonTenu all return false and leave the box as it was.
    if (issue != TIssueChangement::Tenu)
        return false;
    // Read again after the change, so the box, the value before editing and the journal all agree.
    const double stockee = valeur();
    AfficheCandidat(stockee, genre);
    EtatSaisie.ValeurAvantSaisie = stockee;
    // The box shows the value stored and journaled: committing it as it stands is no edit, and stores no rounding of
    // it.
    EtatSaisie.TexteOuverture = EtatSaisie.Saisie.Texte;
    // Undo becomes available because a change was kept.
    PortsEdition.ActiveCommande(TCommandeEdition::Annuler, true);
    Edition.AMettreAJour = true;
    return true;
}

void ValideSiOuverte()
{
    // When the box is closed, nothing is committed.
    if (EtatSaisie.Saisie.Visible)
        ValideSaisie();
}
