// The bounds of one design computation: its budget of traces and the finite values it leaves.
#include "optics/GardeCalcul.h"

#include <cmath>

#include "optics/Notifications.h"

namespace {

// The traces the running computation may still make; no budget while no guard is open.
bool GardeOuverte = false;
// What remains of the current computation's budget. Only the outermost guard refills it, to
// BudgetTracesCalcul.
long TracesRestantes = 0;
// Traces taken so far. Reset only when an outermost guard opens, so after the guard closes it
// still holds the last computation's total for TracesDepensees.
long Depensees = 0;
// Never reset: it counts every computation put back by a guard because of a non-finite value.
std::int64_t Remis = 0;

// Member pointers to every double field of TInstrument that ConceptionNonFinie scans for NaN or
// infinity. ChampsReelsInstrument hands out the same list, so a field added here is both checked
// and exposed.
constexpr double TInstrument::*ReelsInstrument[] = {
    &TInstrument::DiametreEntree,
    &TInstrument::FocalePrimaire,
    &TInstrument::DiametreMiroir,
    &TInstrument::DiametreObjectif,
    &TInstrument::DiametreUtilePrimaire,
    &TInstrument::DiametreUtileHoughton,
    &TInstrument::RayonCourburePrimaire,
    &TInstrument::RayonPrimaireCube,
    &TInstrument::RayonPrimairePuissance5,
    &TInstrument::RayonMenisque1,
    &TInstrument::RayonMenisque2,
    &TInstrument::FocaleResultante,
    &TInstrument::FocaleObjectif,
    &TInstrument::FocaleEffective,
    &TInstrument::RapportFD,
    &TInstrument::DiametreObstruction,
    &TInstrument::DistanceSecondaireFoyer,
    &TInstrument::DistanceFoyerPrimaireSecondaire,
    &TInstrument::RayonCourbureSecondaire,
    &TInstrument::DegagementFoyer,
    &TInstrument::LongueurInstrument,
    &TInstrument::EncombrementLateral,
    &TInstrument::LongueurTotale,
    &TInstrument::Grandissement,
    &TInstrument::CoefficientDeformationPrimaire,
    &TInstrument::CoefficientDeformationPrimaire2,
    &TInstrument::CoefficientDeformationSecondaire,
    &TInstrument::CoefficientDeformationSecondaire2,
    &TInstrument::EpaisseurPrimaire,
    &TInstrument::EpaisseurSecondaire,
    &TInstrument::EpaisseurLame,
    &TInstrument::EpaisseurPrimaireDessin,
    &TInstrument::EpaisseurSecondaireDessin,
    &TInstrument::EpaisseurLameDessin,
    &TInstrument::EpaisseurCentrePrimaireDessin,
    &TInstrument::RayonObstructionCarre,
    &TInstrument::DistanceEntreMiroirs,
    &TInstrument::DiametreTrouCentral,
    &TInstrument::DiametreTrouCentralDessin,
    &TInstrument::ReliefLame,
    &TInstrument::CoefficientK,
    &TInstrument::CoefficientDeformationLame,
    &TInstrument::CoefficientLameOptimal,
    &TInstrument::CoefficientLameRelatif,
    &TInstrument::DiametreMenisque,
    &TInstrument::DistanceApresGroupe,
    &TInstrument::FinDispositif,
    &TInstrument::DiametreMaximalDispositif,
    &TInstrument::DiametreObstructionDispositif,
    &TInstrument::CarreRayonPupille,
};

// The single-precision fields, kept apart because a member pointer's type must match the field's
// type exactly.
constexpr float TInstrument::*SimplesInstrument[] = {
    &TInstrument::DiametreSecondaire,      &TInstrument::DiametreSecondaireMinimal,
    &TInstrument::TacheDiffractionMicrons, &TInstrument::TacheDiffractionSecondes,
    &TInstrument::DistanceLameMiroir,      &TInstrument::DistanceDiaphragmeMiroir,
    &TInstrument::EpaisseurTotaleMenisque, &TInstrument::DiametreSecondaireSchwarzschild,
    &TInstrument::DiametreUtileSecondaire, &TInstrument::DiametreChampPleineLumiere,
};

// True as soon as one element is NaN or infinite; an empty range gives false. Each element is
// widened to double first, so the one template serves float arrays, double arrays and the local C
// array built in SystemeNonFini.
template <typename Tableau>
bool TableauNonFini(const Tableau& valeurs)
{
    for (const auto valeur : valeurs)
        if (!std::isfinite(static_cast<double>(valeur)))
            return true;
    return false;
}

// Scans the scalar fields through the two member-pointer lists first, then the instrument's array
// fields.
bool InstrumentNonFini()
{
    const TInstrument& I = Instrument;
    for (const auto champ : ReelsInstrument)
        if (!std::isfinite(I.*champ))
            return true;
    for (const auto champ : SimplesInstrument)
        if (!std::isfinite(I.*champ))
            return true;
    return TableauNonFini(I.CoefficientsAspheriquesLame) || TableauNonFini(I.CoefficientsAspheriquesLameProche) ||
           TableauNonFini(I.ImpactPrimaire);
}

bool GroupeNonFini()
{
    const TDioptreGroupe& G = Groupe;
    return TableauNonFini(G.RayonGroupe) || TableauNonFini(G.DiametreGroupe) || TableauNonFini(G.EpaisseurGroupe) ||
           TableauNonFini(G.IndiceRougeGroupe) || TableauNonFini(G.IndiceVertGroupe) ||
           TableauNonFini(G.IndiceBleuGroupe) || TableauNonFini(G.IndiceTraceGroupe) ||
           TableauNonFini(G.SommetGroupe) || TableauNonFini(G.CentreGroupe) ||
           TableauNonFini(G.CarreDemiDiametreGroupe);
}

bool DispositifNonFini()
{
    const TDioptre& D = Dispositif;
    return TableauNonFini(D.RayonDioptre) || TableauNonFini(D.EpaisseurDioptre) || TableauNonFini(D.DiametreDioptre) ||
           TableauNonFini(D.IndiceRouge) || TableauNonFini(D.IndiceVert) || TableauNonFini(D.IndiceBleu) ||
           TableauNonFini(D.IndiceTrace) || TableauNonFini(D.SommetDioptre) || TableauNonFini(D.CentreDioptre) ||
           TableauNonFini(D.CarreDemiDiametre);
}

bool SystemeNonFini()
{
    // The scalar results of the solve are copied into a local array so that the same template scan
    // can run over them.
    const TSysteme& S = Systeme;
    const double reels[] = {S.PositionFoyer,
                            S.DecalageFoyer,
                            S.DecalageFoyerInitial,
                            S.DecalageFoyerPrecedent,
                            S.DistanceFoyerDioptre,
                            S.DistanceFoyerDioptreDepart,
                            S.DistanceFoyerDioptrePrecedente,
                            S.DistanceAxeRayonFoyer,
                            S.XImage,
                            S.GrossissementAfocal,
                            S.RayonAiryImage,
                            S.FacteurAiry,
                            S.Eclairement,
                            S.HauteurImagePrincipale};
    return TableauNonFini(reels);
}

// The computation cannot go on: the views show their failure text until the design changes.
void MarqueEchec()
{
    // Each of the three flags is set, since both the views and the validity checks (Calculable in
    // the geometry, for instance) read them.
    Systeme.CalculInterrompu = true;
    Systeme.CalculEchoue = true;
    Validite.InstrumentValide = false;
}

} // namespace

// Copies all seven global records when constructed. Only an outermost guard builds one, so it
// holds the design as it stood before the computation.
TCopieCalcul::TCopieCalcul()
    : Instrument_(Instrument), Groupe_(Groupe), Dispositif_(Dispositif), Reglages_(Reglages), Validite_(Validite),
      Systeme_(Systeme), Rayon_(Rayon)
{}

// Overwrites all seven records, flags included. A failure mark set before this call would
// therefore be erased, which is why the destructor marks the failure afterwards.
void TCopieCalcul::Remet() const
{
    Instrument = Instrument_;
    Groupe = Groupe_;
    Dispositif = Dispositif_;
    Reglages = Reglages_;
    Validite = Validite_;
    Systeme = Systeme_;
    Rayon = Rayon_;
}

// A nested guard returns here with Avant left empty. Its destructor then does nothing, so the
// budget and the snapshot stay those of the outermost guard.
TGardeCalcul::TGardeCalcul()
{
    if (GardeOuverte)
        return;
    GardeOuverte = true;
    TracesRestantes = BudgetTracesCalcul;
    Depensees = 0;
    Avant.emplace();
}

TGardeCalcul::~TGardeCalcul()
{
    // Only the guard that opened the computation closes it.
    if (!Avant)
        return;
    GardeOuverte = false;
    // A computation that failed leaves the device at the distance the design starts from, not where its last solve
    // reached, so that what a failure leaves does not depend on how many computations ran before it.
    if (Systeme.CalculInterrompu && !Avant->Systeme_.CalculInterrompu)
        Systeme.DistanceFoyerDioptre = Systeme.DistanceFoyerDioptreDepart;
    // A computation that left only finite values keeps its results, even a failed one.
    if (!ConceptionNonFinie())
        return;
    // No beep here: a typed value that leads here is refused, with the refusal's own beep.
    Avant->Remet();
    MarqueEchec();
    ++Remis;
}

// With 100 traces left, a request for 100 succeeds and leaves 0. A request for 150 instead adds
// the remaining 100 to Depensees, sets the budget to 0, marks the failure and returns false. After
// that, any positive request fails, while a request for 0 still succeeds.
bool DepenseTraces(long nombre)
{
    if (!GardeOuverte)
        return true;
    if (TracesRestantes >= nombre)
    {
        TracesRestantes -= nombre;
        Depensees += nombre;
        return true;
    }
    Depensees += TracesRestantes;
    TracesRestantes = 0;
    // The beep sounds only on the first exhaustion. Later calls, with the computation already
    // marked interrupted, fail silently.
    if (!Systeme.CalculInterrompu)
        Notifications.Bip(BipDefaut);
    MarqueEchec();
    return false;
}

// Views over the constexpr lists, which live for the whole program.
std::span<double TInstrument::*const> ChampsReelsInstrument()
{
    return ReelsInstrument;
}

std::span<float TInstrument::*const> ChampsSimplesInstrument()
{
    return SimplesInstrument;
}

bool ConceptionNonFinie()
{
    // Stops at the first record found with a non-finite value.
    return InstrumentNonFini() || GroupeNonFini() || DispositifNonFini() || SystemeNonFini();
}

bool CalculEnCours()
{
    return GardeOuverte;
}

long TracesDepensees()
{
    return Depensees;
}

std::int64_t CalculsNonFinisRemis()
{
    return Remis;
}
