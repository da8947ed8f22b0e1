// The commands of the menu "Ou&tils".
#include "app/Outils.h"

#include "app/Etat.h"
#include "app/FichierEcriture.h"
#include "app/Journal.h"
#include "app/Messages.h"
#include "app/Rafraichissement.h"
#include "app/TenueFichier.h"
#include "dialogs/BoiteErreur.h"
#include "dialogs/HomothetieCalcul.h"
#include "dialogs/OptimisationCalcul.h"
#include "dialogs/RapportsDispositif.h"
#include "editing/CodesJournal.h"
#include "editing/Nombres.h"
#include "editing/Valide.h"
#include "optics/ContexteVue.h"
#include "optics/Modele.h"
#include "optics/OptimisationDiametres.h"
#include "optics/PrepareForme.h"
#include "optics/Sentinelles.h"
#include "optics/Validite.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr std::int32_t IndexHomothetieInstrument = 1;
constexpr std::int32_t IndexHomothetieDispositif = 10;

const char* const TitreOptimisation = "Quivane - Optimisation des diamètres";

// Every tool begins with the open entry committed and the box closed, since the tool rewrites the values under it, and
// with the editing frames closed.
void FermeEditeurs()
{
    ValideEtFermeSaisie();
    FermeCadresEtRafraichit();
}

// The end of a change: the entry box back on the entrance diameter.
void Termine()
{
    RafraichitVue();
    Relais.OuvreSaisieDiametreEntree();
}

void MontreRefus(TRefusOptimisation refus)
{
    if (Etat.Journal.RejeuEnCours)
        return;
    switch (refus)
    {
    case TRefusOptimisation::Aucun: return;
    case TRefusOptimisation::Impossible: AfficheMessage("Optimisation impossible"); return;
    case TRefusOptimisation::ReflexionTotale:
        AfficheAvertissementLarge(
            TitreOptimisation, "Le rayon central ne peut pas traverser le dispositif à cause d'une réflexion totale, "
                               "l'optimisation est donc impossible! Indiquez une distance à l'axe plus faible.");
        return;
    case TRefusOptimisation::BordSecondaire:
        AfficheAvertissementLarge(TitreOptimisation,
                                  "Le bord du faisceau est occulté par le bord du miroir secondaire, l'optimisation "
                                  "est donc impossible! Indiquez une distance à l'axe plus faible ou éliminez le "
                                  "miroir secondaire.");
        return;
    case TRefusOptimisation::EpaisseurInsuffisante:
        AfficheAvertissement(TitreOptimisation, "L'optimisation est impossible car au moins une des épaisseurs est "
                                                "insufisante. Indiquez une distance à l'axe plus faible.");
        return;
    }
}

// What the refresh derives before it traces: the checks, the pupil, the obstruction and the form's formulas. A replay
// reaches the optimisation with no refresh since the records before it, and must trace the design the command traced.
void DeriveInstrument()
{
    VerifieValidite();
    TInstrument& I = Instrument;
    I.CarreRayonPupille = I.DiametreEntree * I.DiametreEntree / 4;
    const double secondaire = I.DiametreSecondaire;
    I.RayonObstructionCarre = secondaire * secondaire / 4;
    PrepareForme();
    VerifieValidite();
}

// The optimisation derives the instrument and traces with the tracer's working values: they are put back, so that a
// refused optimisation, which no record holds, changes nothing, and an applied one only the diameters it gives.
TOptimisationDiametres OptimisationAPart(double distance)
{
    const TContexteVue contexte;
    DeriveInstrument();
    return OptimiseDiametres(distance);
}

// The scaling as the command makes it and its record replays it, the record appended (none while a replay runs).
// False, with nothing changed, for a coefficient of 1 or outside the dialog's limits, or no part.
bool Homothetie(float coefficient, TPartiesHomothetie parties)
{
    if (!(parties.Instrument || parties.Dispositif) || coefficient == 1 ||
        !(coefficient >= CoefficientHomothetieMinimal && coefficient <= CoefficientHomothetieMaximal))
        return false;
    // The design keeps of its products what its file keeps, so that the design read back is the one shown.
    AppliqueHomothetie(coefficient, parties, LongueurGardee);
    VerifieInstrument();
    VerifieDispositif();
    Edition.DocumentModifie = true;
    Edition.AMettreAJour = true;
    const std::int32_t index =
        (parties.Instrument ? IndexHomothetieInstrument : 0) + (parties.Dispositif ? IndexHomothetieDispositif : 0);
    AjouteEnregistrement({CodeJournalHomothetieAppliquee, index, FormateGeneral(coefficient)});
    return true;
}

} // namespace

std::optional<std::string> ExecuteHomothetie(float coefficient, TPartiesHomothetie parties)
{
    if (const std::optional<std::string> message = VerifieCoefficientHomothetie(coefficient, parties))
        return message;
    if (ChangementTenu([&] { return Homothetie(coefficient, parties); }) != TIssueChangement::NonTenu)
        return std::nullopt;
    // Only when the whole is refused is each part judged alone, so that the message names the part that fails; both
    // named when each passes alone.
    TLimitesHomothetie limites{!parties.Instrument || ChangementSeraitTenu([&] {
                                   return Homothetie(coefficient, {true, false});
                               }),
                               !parties.Dispositif || ChangementSeraitTenu([&] {
                                   return Homothetie(coefficient, {false, true});
                               })};
    if (limites.InstrumentAcceptable && limites.DispositifAcceptable)
        limites = {false, false};
    return MessageHomothetie(limites);
}

void RejoueHomothetie(std::int32_t index, const std::string& valeur)
{
    const bool dispositif = index == IndexHomothetieDispositif || index == IndexHomothetieDispositif + 1;
    const bool instrument = index == IndexHomothetieInstrument || index == IndexHomothetieDispositif + 1;
    const std::optional<double> lu = NombreLisible(valeur, PolitiqueDialogue);
    // A record replays as it was written: a journal of an earlier version may scale past what a file holds, and a
    // later record may bring the design back.
    if (lu)
        Homothetie(static_cast<float>(*lu), {instrument, dispositif});
}

void HomothetieExecute()
{
    FermeEditeurs();
    const std::optional<TChoixHomothetie> choix =
        PortsHomothetie.Montre({!Validite.InstrumentVierge, Validite.DispositifPresent});
    if (choix && choix->Coefficient && !choix->Applique)
        if (const std::optional<std::string> message = ExecuteHomothetie(*choix->Coefficient, choix->Parties))
            AfficheErreur(*message);
    Termine();
}

bool AppliqueOptimisationDiametres(double distance)
{
    const TOptimisationDiametres optimisation = OptimisationAPart(distance);
    if (optimisation.Refus != TRefusOptimisation::Aucun)
    {
        MontreRefus(optimisation.Refus);
        return false;
    }
    const int n = std::clamp(Dispositif.NombreDioptres, 0, NombreMaxDioptres);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(n); ++i)
        Dispositif.DiametreDioptre[i] = optimisation.Diametres[i];
    Reglages.DistanceAxeImage = distance;
    Edition.AMettreAJour = true;
    Edition.DocumentModifie = true;
    AjouteEnregistrement({CodeJournalDiametresOptimises, 0, FormateGeneral(distance)});
    return true;
}

std::optional<double> DiametreOptimise(int ligne)
{
    VerifieDispositif();
    if (!(Validite.DispositifPresent && Validite.DispositifValide) || ligne < 1 ||
        ligne > std::clamp(Dispositif.NombreDioptres, 0, NombreMaxDioptres))
        return std::nullopt;
    const TOptimisationDiametres optimisation = OptimisationAPart(Reglages.DistanceAxeImage);
    if (optimisation.Refus != TRefusOptimisation::Aucun)
    {
        MontreRefus(optimisation.Refus);
        return std::nullopt;
    }
    return optimisation.Diametres[static_cast<std::size_t>(ligne)];
}

void RejoueOptimisationDiametres(const std::string& valeur)
{
    const std::optional<double> distance = NombreLisible(valeur, PolitiqueDialogue);
    if (!distance || *distance < 0 || !std::isfinite(*distance))
        return;
    VerifieDispositif();
    if (Validite.DispositifPresent && Validite.DispositifValide)
        AppliqueOptimisationDiametres(*distance);
}

void OptimisationdesdiametresExecute()
{
    FermeEditeurs();
    VerifieDispositif();
    const bool afocal = EstEpaisseurInfinie(
        Dispositif
            .EpaisseurDioptre[static_cast<std::size_t>(std::clamp(Dispositif.NombreDioptres, 0, NombreMaxDioptres))]);
    if (const std::optional<double> distance = PortsOptimisation.Montre(afocal))
        // A beam far off the axis through long air gaps can want a diameter past what the file holds.
        if (ChangementTenu([&] { return AppliqueOptimisationDiametres(*distance); }) == TIssueChangement::NonTenu)
            AfficheAvertissement(TitreOptimisation, "L'optimisation est impossible car au moins un des diamètres "
                                                    "serait trop grand. Indiquez une distance à l'axe plus faible.");
    Termine();
}

namespace {

// The reports read the stored device: a value still open is committed first, and a commit that leaves no device to
// report on (the commands are then disabled) shows nothing.
bool DispositifARapporter()
{
    FermeEditeurs();
    VerifieDispositif();
    return Validite.DispositifPresent && Validite.DispositifValide;
}

} // namespace

void PuissanceGlobaleExecute()
{
    if (DispositifARapporter())
        AfficheMessage(TextePuissanceGlobale(PuissanceGlobaleDispositif()));
}

void EncombrementExecute()
{
    if (DispositifARapporter())
        AfficheMessage(TexteEncombrement(EncombrementDispositif()));
}
