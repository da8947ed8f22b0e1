// The commit of the entry box: dispatch on the field code, then the ending every call shares.
#include "editing/Valide.h"

#include "editing/Changement.h"
#include "editing/ClicsFiche.h"
#include "editing/EtapesJournal.h"
#include "editing/Navigation.h"
#include "editing/OuvreCellules.h"
#include "editing/Ports.h"
#include "editing/Regles.h"
#include "editing/ReglesInstrument.h"
#include "editing/ReglesLame.h"
#include "editing/ReglesTableaux.h"
#include "optics/GardeCalcul.h"
#include "optics/Initialisation.h"
#include "sheet/EtatFiche.h"

#include <utility>

namespace {

bool EstCelluleTableau(TCodeSaisie code)
{
    return (code >= SaisieRayonDioptre && code <= SaisieMatiereDioptre) || code == SaisieDistanceAxeEtoile ||
           code == SaisieDistanceAxeImage || (code >= SaisieRayonGroupe && code <= SaisieRayonLigneMiroir) ||
           (code >= SaisieIndiceRougeLame && code <= SaisieMatiereLame);
}

// The wavelength lists: their commit reads the list, not the box.
bool EstListe(TCodeSaisie code)
{
    return (code >= SaisieLongueurOndeRouge && code <= SaisieLongueurOndeBleue) ||
           (code >= SaisieLongueurOndeRougeLame && code <= SaisieLongueurOndeBleueLame);
}

// The fields whose text must be a number: all but the device's title, the glass names, the wavelength lists and
// the conic coefficients that a text which is no number leaves to be computed.
bool PrendUnNombre(TCodeSaisie code)
{
    const bool texte = code == SaisieTitreDispositif || code == SaisieMatiereDioptre || code == SaisieMatiereGroupe ||
                       code == SaisieMatiereLame;
    const bool videLeCoefficient = code == SaisieDeformationPrimaireRitchey ||
                                   code == SaisieDeformationSecondaireRitchey || code == SaisieDeformationSecondaire2;
    return code != AucuneSaisie && !EstListe(code) && !texte && !videLeCoefficient;
}

// The words the surface tables take for their special values, alone or behind the letter of the key that typed them.
bool EstMotSpecial(const std::string& texte)
{
    for (std::string_view mot : {"Plan", "Diaph", "Infini"})
        if (texte == mot || (texte.size() > 1 && texte.compare(1, mot.size(), mot) == 0))
            return true;
    return false;
}

void AppliqueRegleSeule(TCodeSaisie code)
{
    if (code >= SaisieLongueurOndeRouge && code <= SaisieLongueurOndeBleue)
        return PortsEdition.AppliqueLongueurOnde();
    if (EstCelluleTableau(code))
        return RegleCelluleTableau(code);
    if (!AppliqueRegleInstrument(code))
        AppliqueRegleLame(code);
}

// What one value's commit journals is one change, which the window computes once: an entrance diameter that gives
// the lens group's first diameters, a radius that first raises a gap. A replay computing the design between those
// records would run a solve the user never saw, and ask what the user was never asked. The commit is a change of the
// design like any other, kept only where the design's file holds what it leaves; an instrument's value is refused
// besides where the form's set-up fails with it, while a table, filled a cell at a time, passes through designs the
// set-up cannot compute yet.
TIssueChangement AppliqueRegle(TCodeSaisie code)
{
    return Change(
        [code] {
            const std::int64_t ajouts = PortsEdition.AjoutsJournal();
            // A commit lets the refresh after it solve again, whatever failed before, as its replay does.
            Systeme.CalculEchoue = false;
            const std::int32_t debut = DebutEtapeJournal();
            AppliqueRegleSeule(code);
            TermineEtapeJournal(debut);
            return PortsEdition.AjoutsJournal() != ajouts;
        },
        EstCelluleTableau(code) ? TExigenceChangement::Tenue : TExigenceChangement::TenueEtFinie);
}

// A value the commit's change could not keep is named, and its box stays on its field with the stored value.
void RefuseChangement(TIssueChangement issue)
{
    if (issue == TIssueChangement::NonTenu)
        RefuseEnNommant(TitreValeurRefusee, RaisonNonTenue);
    else if (issue == TIssueChangement::NonFini)
        RefuseNonFini();
}

// The commands that place another file's lens device relative to this one follow the device's state.
void ActiveCommandesPlacement()
{
    const auto active = PortsEdition.ActiveCommande;
    if (!EstLigneVide(1))
    {
        active(TCommandeEdition::PlacerAvantDispo, true);
        active(TCommandeEdition::RemplaceDispo, true);
        active(TCommandeEdition::PlacerApresDispo,
               !EstEpaisseurInfinie(Dispositif.EpaisseurDioptre[Dispositif.NombreDioptres]));
    }
    else
    {
        active(TCommandeEdition::PlacerAvantDispo, false);
        active(TCommandeEdition::RemplaceDispo, Validite.InstrumentValide);
        active(TCommandeEdition::PlacerApresDispo, false);
    }
}

void Termine(bool journalise)
{
    // A commit that journaled nothing keeps the undo position: the shown design is still the one it names.
    if (journalise)
        Edition.PositionJournal = PortsEdition.NombreEnregistrementsJournal();
    if (EtatSaisie.Saisie.Visible)
        EtatSaisie.CodeSaisie = AucuneSaisie;
    if (Edition.Cellule.Table() == TTableEditee::Dispositif)
        ActiveCommandesPlacement();
    if (journalise)
        PortsEdition.ActiveCommande(TCommandeEdition::Annuler, true);
    EtatSaisie.Saisie.Visible = false;
    PortsEdition.RafraichitVue();
}

} // namespace

void ValideSaisie()
{
    // A box whose cell went stores nothing: the row it stood on is no longer the edited row, or holds other values.
    if (SaisieHorsCellule())
    {
        FermeSaisieHorsCellule();
        PortsEdition.RafraichitVue();
        return;
    }
    const TCodeSaisie code = EtatSaisie.CodeSaisie;
    // The title belongs to the device's table whatever its text: the wavelength lists after it are the device's.
    if (code == SaisieTitreDispositif)
        Edition.Cellule.ChoisitTable(TTableEditee::Dispositif);
    // A text left as its opener put it there is no edit, whatever it reads ("Diaph.", a value shown shorter than it
    // is stored): it is not checked, and no value is stored or journaled (storing a stop again would reset the medium
    // behind it). Only what leaving the field does whatever its text is done.
    if (!EstListe(code) && EtatSaisie.TexteInchange())
    {
        const std::int64_t ajouts = PortsEdition.AjoutsJournal();
        QuitteCelluleInchangee(code);
        return Termine(PortsEdition.AjoutsJournal() != ajouts);
    }
    // A text that is no number is not a value: it is named, and the box stays on its field with the stored value;
    // nothing is stored, and no table row goes with it.
    if (PrendUnNombre(code) && !SaisieVide() && !SaisieEstNombre() && !EstMotSpecial(EtatSaisie.Saisie.Texte))
    {
        SignaleIllisible(EtatSaisie.Saisie.Texte);
        EtatSaisie.CodeSaisieRefusee = code;
        RouvreChampEnPlace(code);
        return;
    }
    const TBoiteSaisie boite = EtatSaisie.Saisie;
    EtatSaisie.RefusNomme = false;
    // A commit that journals nothing changes nothing: what a refused value computed on its way goes with it, and a
    // failed computation stays failed, so that the design shown is always its records'.
    const bool messageRefusAffiche = EtatSaisie.MessageRefusAffiche;
    const std::int64_t ajouts = PortsEdition.AjoutsJournal();
    RefuseChangement(AppliqueRegle(code));
    const bool journalise = PortsEdition.AjoutsJournal() != ajouts;
    if (!journalise && !PortsEdition.RejeuEnCours())
        EtatSaisie.MessageRefusAffiche = messageRefusAffiche;
    const bool refusNomme = std::exchange(EtatSaisie.RefusNomme, false);
    const std::optional<TDistanceEtoileTapee> distance = std::exchange(EtatSaisie.DistanceEtoileTapee, std::nullopt);
    Termine(journalise);
    if (distance)
        PoseDistanceEtoile(distance->Distance, distance->Avant);
    // A value refused with its name keeps its box on every form, as a text that is no number does: the next-field
    // routine reopens only the fields of its own list, and the refresh of the tail may have opened another one.
    if (refusNomme)
        RouvreChampEnPlace(code, boite);
}

void ValideEtFermeSaisie()
{
    // A wavelength list is an entry as the box is: its line is taken, and it goes with the box.
    TControle& liste = EtatFiche.Controles.ComboBoxLambda;
    const bool ouverte = EtatSaisie.Saisie.Visible || liste.Visible;
    if (EtatSaisie.Saisie.Visible)
        ValideSaisie();
    else if (liste.Visible && EstListe(EtatSaisie.CodeSaisie))
        PortsEdition.AppliqueLongueurOnde();
    // The command leaves the table the highlighted row stands on, as any other way out of it does.
    QuitteTable();
    if (!ouverte)
        return;
    EtatSaisie.CodeSaisieRefusee = AucuneSaisie;
    // The box a refusal kept, or the one the commit's refresh opened, still stands over the design that goes; a list
    // committed stays shown until another entry opens.
    if (EtatSaisie.Saisie.Visible || liste.Visible)
    {
        EtatSaisie.Saisie.Visible = false;
        liste.Visible = false;
        EtatSaisie.CodeSaisie = AucuneSaisie;
        PortsEdition.MontreSaisie();
    }
}
