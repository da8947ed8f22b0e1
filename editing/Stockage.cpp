// The store routines of the instrument's values and the journal's way into them.
#include "editing/Stockage.h"
#include "editing/Bornes.h"

#include "editing/Nombres.h"
#include "optics/Arrondis.h"
#include "optics/FormulesCatadioptriques.h"
#include "optics/FormulesDeuxMiroirs.h"
#include "optics/FormulesSchmidt.h"
#include "optics/GardeCalcul.h"
#include "optics/Notifications.h"
#include "optics/PrepareForme.h"

#include <array>
#include <cmath>

namespace {

using enum TTypeInstrument;

TTypeInstrument Forme()
{
    return Instrument.TypeInstrument;
}

// Caches R³ and R⁵ of the primary radius. Every store that changes RayonCourburePrimaire must call
// it afterwards, or the cached powers keep the old radius. For example, R = 2000 gives 8e9 and
// 3.2e16.
void CalculeRayonPuissances()
{
    const double R = Instrument.RayonCourburePrimaire;
    Instrument.RayonPrimaireCube = R * R * R;
    Instrument.RayonPrimairePuissance5 = R * R * R * R * R;
}

// The Schwarzschild's secondary when none was given: about half the entrance, to 0.1 mm below.
void DiametreSecondaireSchwarzschildParDefaut()
{
    // Runs only while no secondary diameter has been set (below 1 mm). For D = 200, 5.048729174 ×
    // 200 + 1 = 1010.75, Int gives 1010, and dividing by 10 gives 101.
    if (Instrument.DiametreSecondaire < 1)
        Instrument.DiametreSecondaire = static_cast<float>(Int(5.048729174 * Instrument.DiametreEntree + 1) / 10);
}

// The formula of the two-mirror forms and the Schmidt-Cassegrain after a change of their mirrors.
void CalculeDeuxMiroirs()
{
    // Only the four forms whose formula depends on their mirrors recompute here; every other form
    // is left untouched. This lets callers pass any form without checking it first.
    switch (Forme())
    {
    case Cassegrain: CalculeCassegrain(); break;
    case DallKirkham: CalculeDallKirkham(); break;
    case RitcheyChretien: CalculeRitcheyChretien(); break;
    case SchmidtCassegrain: CalculeSchmidtCassegrain(); break;
    case Aucun:
    case Newton:
    case Gregory:
    case Schmidt:
    case Maksutov:
    case MaksutovCassegrain:
    case Lunette:
    case Schwarzschild:
    case MaksutovNewton:
    case KlevtsovCassegrain:
    case LurieHoughton:
    case HoughtonCassegrain:
    case SchmidtNewton: break;
    }
}

// The Schmidt-Cassegrain's plate before the primary's focus, shifted for a profiled plate.
double PlaceLameSchmidtCassegrain()
{
    const TInstrument& I = Instrument;
    // The primary's focal length minus the primary-to-secondary focus distance, plus half the
    // plate, 10 mm and D/20. For example, F1 = 800, distance 300, t = 6 and D = 200 give 800 − 300
    // + 3 + 10 + 10 = 523.
    return I.FocalePrimaire - I.DistanceFoyerPrimaireSecondaire + I.EpaisseurLame / 2 + 10 + I.DiametreEntree / 20;
}

void CalculeSchmidtComplet()
{
    // The focal length from the radius, then the Schmidt formula, then the field, in this order,
    // so that all three are refreshed together after a mirror or plate change.
    CalculeFocaleSchmidt();
    CalculeSchmidt();
    CalculeChampSchmidt();
}

} // namespace

void PositionneLameSchmidt()
{
    // Profiles up to ProfilPartage are placed from the mirror; a plate with a later profile keeps
    // the distance it already has.
    if (Instrument.ProfilLame <= ProfilPartage)
        PlaceLameSchmidt();
}

bool ConflitLameMiroirPlan(double focale)
{
    const TInstrument& I = Instrument;
    const double dlm = I.DistanceLameMiroir;
    const double s = I.DiametreSecondaire;
    const double e2 = I.EpaisseurSecondaire;
    const double t = I.EpaisseurLame;
    const double dSF = I.DistanceSecondaireFoyer;
    // A zero or negative value among the six means no conflict is reported. For example, e2 = 10,
    // F1 = 1000, dSF = 200, s = 50 and t = 10 reach 7.07 + 800 + 25 + 5 = 837.07, a conflict when
    // the plate sits 830 from the mirror.
    return dlm > 0 && focale > 0 && dSF > 0 && s > 0 && e2 > 0 && t > 0 &&
           e2 / std::sqrt(2.0) + (focale - dSF) + s / 2 + t / 2 > dlm;
}

void StockeDiametreEntree(double diametre)
{
    TInstrument& I = Instrument;
    I.DiametreEntree = diametre;
    switch (Forme())
    {
    case Cassegrain:
    case RitcheyChretien:
    case DallKirkham:
    case SchmidtCassegrain: CalculeDeuxMiroirs(); break;
    case MaksutovCassegrain: PrepareMaksutovCassegrain(); break;
    case Schwarzschild:
        // Only when no primary focal length exists yet: the system takes 3 D and the primary 5/2
        // of that. D = 100 gives 300 and 750.
        if (I.FocalePrimaire < 1)
        {
            I.FocaleResultante = 3 * diametre;
            I.FocalePrimaire = I.FocaleResultante * 5 / 2;
        }
        DiametreSecondaireSchwarzschildParDefaut();
        CalculeSchwarzschild();
        break;
    case Schmidt:
        // A Schmidt with no radius yet (1 mm or less) only stores D, since there is nothing to
        // derive from.
        if (I.RayonCourburePrimaire > 1)
            CalculeSchmidtComplet();
        break;
    case SchmidtNewton:
        // Its mirror is adjusted to F again for the new neutral zone, as a read of its file adjusts it.
        if (I.FocalePrimaire > 1)
        {
            AjusteFocaleSchmidt();
            CalculeSchmidt();
        }
        break;
    case LurieHoughton:
    case HoughtonCassegrain:
    {
        TDioptreGroupe& G = Groupe;
        // An empty corrector is given two rows first. While every row's diameter is 0.01 or less,
        // all rows take D; once any row has a diameter, only row 1 follows the entrance. For
        // example, rows at 150 and 148 with D = 160 become 160 and 148.
        if (G.NombreDioptresGroupe == 0)
            G.NombreDioptresGroupe = 2;
        bool aucunDiametre = true;
        for (int i = 1; i <= G.NombreDioptresGroupe; ++i)
            aucunDiametre = aucunDiametre && G.DiametreGroupe[i] <= 0.01;
        const int dernier = aucunDiametre ? G.NombreDioptresGroupe : 1;
        for (int i = 1; i <= dernier; ++i)
            G.DiametreGroupe[i] = diametre;
        break;
    }
    case Aucun:
    case Newton:
    case Gregory:
    case Maksutov:
    case Lunette:
    case MaksutovNewton:
    case KlevtsovCassegrain: break;
    }
}

void StockeFocalePrimaireNewton(double focale)
{
    Instrument.FocalePrimaire = focale;
    CalculeRayonPrimaire();
    // The flat's separation from the primary follows from the focal length and the flat-to-focus
    // distance: F1 = 1000 with dSF = 200 gives 800.
    Instrument.DistanceEntreMiroirs = focale - Instrument.DistanceSecondaireFoyer;
}

void StockeFocalePrimaire(double focale)
{
    TInstrument& I = Instrument;
    I.FocalePrimaire = focale;
    switch (Forme())
    {
    case Schwarzschild:
        // The inverse of the 5/2 ratio used when D or the system's focal length is stored. F1 =
        // 750 gives 300, and an unset D becomes 100.
        I.FocaleResultante = focale * 2 / 5;
        if (I.DiametreEntree < 1)
            I.DiametreEntree = I.FocaleResultante / 3;
        DiametreSecondaireSchwarzschildParDefaut();
        CalculeSchwarzschild();
        break;
    case SchmidtCassegrain:
        CalculeSchmidtCassegrain();
        // The plate is moved only when it is thicker than 0.1. With no profile it sits at F1 minus
        // the focus distance; profiles up to ProfilPartage use the shifted place; later profiles
        // keep their distance.
        if (I.EpaisseurLame > 0.1)
        {
            if (I.ProfilLame == ProfilAucun)
                I.DistanceLameMiroir = static_cast<float>(I.FocalePrimaire - I.DistanceFoyerPrimaireSecondaire);
            else if (I.ProfilLame <= ProfilPartage)
                I.DistanceLameMiroir = static_cast<float>(PlaceLameSchmidtCassegrain());
        }
        break;
    case Aucun:
    case Newton:
    case Cassegrain:
    case RitcheyChretien:
    case Gregory:
    case Schmidt:
    case Maksutov:
    case MaksutovCassegrain:
    case Lunette:
    case MaksutovNewton:
    case DallKirkham:
    case KlevtsovCassegrain:
    case LurieHoughton:
    case HoughtonCassegrain:
    // Falls through to CalculeDeuxMiroirs, which acts only on the two-mirror forms. The remaining
    // forms just keep the new F1.
    case SchmidtNewton: CalculeDeuxMiroirs(); break;
    }
}

void StockeFocaleResultante(double focale)
{
    TInstrument& I = Instrument;
    I.FocaleResultante = focale;
    switch (Forme())
    {
    case Schwarzschild:
        I.FocalePrimaire = focale * 5 / 2;
        if (I.DiametreEntree < 1)
            I.DiametreEntree = focale / 3;
        DiametreSecondaireSchwarzschildParDefaut();
        CalculeSchwarzschild();
        break;
    case SchmidtCassegrain:
        CalculeSchmidtCassegrain();
        // Unlike the primary's store, this needs the thickness, D and F1 all above 0.01, and it
        // places the plate by the shifted formula whatever its profile.
        if (I.EpaisseurLame > 0.01 && I.DiametreEntree > 0.01 && I.FocalePrimaire > 0.01)
            I.DistanceLameMiroir = static_cast<float>(PlaceLameSchmidtCassegrain());
        break;
    // The Maksutov-Cassegrain is rebuilt from its inputs instead of going through
    // CalculeDeuxMiroirs.
    case MaksutovCassegrain: PrepareMaksutovCassegrain(); break;
    case Aucun:
    case Newton:
    case Cassegrain:
    case RitcheyChretien:
    case Gregory:
    case Schmidt:
    case Maksutov:
    case Lunette:
    case MaksutovNewton:
    case DallKirkham:
    case KlevtsovCassegrain:
    case LurieHoughton:
    case HoughtonCassegrain:
    case SchmidtNewton: CalculeDeuxMiroirs(); break;
    }
}

void StockeCoefficientDeformationPrimaire(double coefficient)
{
    Instrument.CoefficientDeformationPrimaire = coefficient;
}

void StockeCoefficientDeformationSecondaire(double coefficient)
{
    Instrument.CoefficientDeformationSecondaire = coefficient;
}

void StockeCoefficientDeformationSecondaire2(double coefficient)
{
    Instrument.CoefficientDeformationSecondaire2 = coefficient;
}

void StockeDiametreMiroirPlan(double diametre)
{
    // The diagonal flat's diameter is stored in the same field as the secondary's, but with no
    // formula run.
    Instrument.DiametreSecondaire = static_cast<float>(diametre);
}

void StockeDiametreSecondaire(double diametre)
{
    Instrument.DiametreSecondaire = static_cast<float>(diametre);
    CalculeDeuxMiroirs();
}

void StockeDistanceSecondaireFoyer(double distance)
{
    Instrument.DistanceSecondaireFoyer = distance;
    // Keeps the separation consistent with F1 when only dSF changes, as the Newton focal store
    // does from the other side.
    Instrument.DistanceEntreMiroirs = Instrument.FocalePrimaire - distance;
}

void StockeDegagementFoyer(double degagement)
{
    Instrument.DegagementFoyer = degagement;
    CalculeDeuxMiroirs();
}

void StockeDiametreTrouCentral(double diametre)
{
    Instrument.DiametreTrouCentral = diametre;
    CalculeDeuxMiroirs();
}

void StockeEpaisseurPrimaire(double epaisseur)
{
    Instrument.EpaisseurPrimaire = epaisseur;
}

void StockeEpaisseurSecondaire(double epaisseur)
{
    Instrument.EpaisseurSecondaire = epaisseur;
}

void StockeTitreDispositif(const std::string& titre)
{
    Dispositif.TitreDispositif = titre;
}

void StockeDiametreMiroir(std::int32_t codeJournal, double diametre)
{
    Instrument.DiametreMiroir = diametre;
    // A Schmidt with a radius is fully recomputed. Otherwise only the code SaisieDiametreMiroir on
    // a Schmidt-Newton derives anything; the Houghton code stores the diameter alone.
    if (Forme() == Schmidt && Instrument.RayonCourburePrimaire > 1)
        CalculeSchmidtComplet();
    else if (codeJournal == SaisieDiametreMiroir && Forme() == SchmidtNewton)
    {
        // The Schmidt-Newton's mirror follows F, as its file read back finds it, not the radius's rounded focus.
        AjusteFocaleSchmidt();
        CalculeSchmidt();
        CalculeChampSchmidt();
    }
}

void StockeRayonCourburePrimaireSchmidt(double rayon)
{
    TInstrument& I = Instrument;
    I.RayonCourburePrimaire = rayon;
    // The focal length is derived only when both R and D exceed 1. R = 0 clears F1 instead, and
    // the powers are refreshed in every case.
    if (rayon > 1 && I.DiametreEntree > 1)
        CalculeFocaleSchmidt();
    CalculeRayonPuissances();
    if (rayon == 0)
        I.FocalePrimaire = 0;
    if (Forme() == Schmidt)
    {
        PositionneLameSchmidt();
        CalculeChampSchmidt();
    }
}

void StockeRayonCourburePrimaireMaksutov(double rayon)
{
    Instrument.RayonCourburePrimaire = rayon;
    // The Maksutov's F1 is half the radius: R = 1200 gives 600.
    Instrument.FocalePrimaire = rayon / 2;
    CalculeRayonPuissances();
    if (Forme() == MaksutovCassegrain)
        PrepareMaksutovCassegrain();
}

void StockeFocaleSchmidt(double focale)
{
    TInstrument& I = Instrument;
    I.FocaleResultante = focale;
    // The system and the primary share one focal length. The radius is derived only when both F
    // and D exceed 1; otherwise R is cleared, before the powers and the adjustment run.
    I.FocalePrimaire = focale;
    if (focale > 1 && I.DiametreEntree > 1)
        CalculeRayonSchmidt();
    else
        I.RayonCourburePrimaire = 0;
    CalculeRayonPuissances();
    AjusteFocaleSchmidt();
    if (Forme() == Schmidt)
    {
        PositionneLameSchmidt();
        CalculeChampSchmidt();
    }
}

void StockeEpaisseurLame(double epaisseur)
{
    TInstrument& I = Instrument;
    I.EpaisseurLame = epaisseur;
    // CoteLame follows twice the thickness only while it is within 10 of it. For example, t = 12
    // with CoteLame 20 (a gap of 8) gives 24, but CoteLame 40 stays.
    if (std::abs(epaisseur - I.CoteLame) < 10)
        I.CoteLame = static_cast<std::int32_t>(Trunc(2 * epaisseur));
    // Runs for every form, before the form's own placement below.
    CalculeSchmidtComplet();
    switch (Forme())
    {
    case Schmidt:
        PositionneLameSchmidt();
        AjusteFocaleSchmidt();
        break;
    case SchmidtCassegrain:
        CalculeSchmidtCassegrain();
        if (I.ProfilLame == ProfilAucun)
            I.DistanceLameMiroir = static_cast<float>(I.FocalePrimaire - I.DistanceFoyerPrimaireSecondaire);
        else if (I.ProfilLame <= ProfilPartage && epaisseur > 0.01)
            I.DistanceLameMiroir = static_cast<float>(PlaceLameSchmidtCassegrain());
        break;
    case Maksutov:
        PrepareMaksutov();
        // When the plate distance plus the meniscus's thickness passes the stop, the stop is moved
        // out to their sum and the Maksutov is prepared again. For example, 300 + 20 against a
        // stop at 310 moves the stop to 320.
        if (I.DistanceLameMiroir + I.EpaisseurTotaleMenisque > I.DistanceDiaphragmeMiroir)
        {
            I.DistanceDiaphragmeMiroir = I.DistanceLameMiroir + I.EpaisseurTotaleMenisque;
            PrepareMaksutov();
        }
        break;
    case SchmidtNewton:
        // The focal length is readjusted only while the plate stays clear of the diagonal flat at
        // the current F1.
        if (!ConflitLameMiroirPlan(I.FocalePrimaire))
            AjusteFocaleSchmidt();
        break;
    case Aucun:
    case Newton:
    case Cassegrain:
    case RitcheyChretien:
    case Gregory:
    case MaksutovCassegrain:
    case Lunette:
    case Schwarzschild:
    case MaksutovNewton:
    case DallKirkham:
    case KlevtsovCassegrain:
    case LurieHoughton:
    case HoughtonCassegrain: break;
    }
}

void StockeCoefficientDeformationLame(double coefficient)
{
    Instrument.CoefficientDeformationLame = coefficient;
    // The coefficient is also kept relative to the optimal one: 0.5 against 1.0 gives 0.5.
    Instrument.CoefficientLameRelatif = coefficient / Instrument.CoefficientLameOptimal;
}

void StockeDistanceDiaphragmeMiroir(double distance)
{
    Instrument.DistanceDiaphragmeMiroir = static_cast<float>(distance);
}

void StockeDiametreMenisque(double diametre)
{
    Instrument.DiametreMenisque = diametre;
}

void StockeRayonMenisque1(double rayon)
{
    Instrument.RayonMenisque1 = rayon;
    // Row 1 of the lens group mirrors the first meniscus radius, and only this radius rebuilds the
    // Maksutov-Cassegrain.
    Groupe.RayonGroupe[1] = RayonGroupeDuMenisque(rayon);
    if (Forme() == MaksutovCassegrain)
        PrepareMaksutovCassegrain();
}

void StockeRayonMenisque2(double rayon)
{
    Instrument.RayonMenisque2 = rayon;
    // Row 2 of the lens group mirrors the second radius.
    Groupe.RayonGroupe[2] = RayonGroupeDuMenisque(rayon);
}

void StockeDistanceLameMiroir(double distance)
{
    Instrument.DistanceLameMiroir = static_cast<float>(distance);
    // Both Schmidt forms refit their focal length to the new distance; the other forms store the
    // distance alone.
    if (Forme() == Schmidt || Forme() == SchmidtNewton)
        AjusteFocaleSchmidt();
}

void StockeCoefficientK(double k)
{
    Instrument.CoefficientK = k;
}

namespace {

bool AppliqueStockage(std::int32_t code, double x)
{
    // Maps a journal code to its store routine, with several codes sharing one routine. It returns
    // false for any other code, which tells StockeValeur to put the design back.
    switch (code)
    {
    case CodeJournalDiametreEntree: StockeDiametreEntree(x); return true;
    case SaisieFocalePrimaireNewton: StockeFocalePrimaireNewton(x); return true;
    case CodeJournalFocalePrimaire: StockeFocalePrimaire(x); return true;
    case CodeJournalFocaleResultante: StockeFocaleResultante(x); return true;
    case SaisieDeformationPrimaireNewton:
    case SaisieDeformationPrimaireRitchey: StockeCoefficientDeformationPrimaire(x); return true;
    case SaisieDeformationSecondaireRitchey: StockeCoefficientDeformationSecondaire(x); return true;
    case SaisieDeformationSecondaire2: StockeCoefficientDeformationSecondaire2(x); return true;
    case SaisieDiametreSecondaireNewton:
    case SaisieDiametreSecondaireHoughton: StockeDiametreMiroirPlan(x); return true;
    case CodeJournalDiametreSecondaire: StockeDiametreSecondaire(x); return true;
    case SaisieDistanceSecondaireFoyerNewton:
    case SaisieDistanceSecondaireFoyerHoughton: StockeDistanceSecondaireFoyer(x); return true;
    case CodeJournalDegagementFoyer: StockeDegagementFoyer(x); return true;
    case CodeJournalDiametreTrouCentral: StockeDiametreTrouCentral(x); return true;
    case CodeJournalEpaisseurPrimaire: StockeEpaisseurPrimaire(x); return true;
    case CodeJournalEpaisseurSecondaire: StockeEpaisseurSecondaire(x); return true;
    case SaisieDiametreMiroir:
    case SaisieDiametreMiroirHoughton: StockeDiametreMiroir(code, x); return true;
    case SaisieRayonCourburePrimaireSchmidt: StockeRayonCourburePrimaireSchmidt(x); return true;
    case SaisieRayonCourburePrimaireMaksutov: StockeRayonCourburePrimaireMaksutov(x); return true;
    case SaisieFocaleSchmidt: StockeFocaleSchmidt(x); return true;
    case SaisieEpaisseurLame: StockeEpaisseurLame(x); return true;
    case SaisieDeformationLame: StockeCoefficientDeformationLame(x); return true;
    case SaisieDistanceDiaphragmeMiroirMaksutov:
    case SaisieDistanceDiaphragmeMiroirKlevtsov: StockeDistanceDiaphragmeMiroir(x); return true;
    case SaisieDiametreMenisque: StockeDiametreMenisque(x); return true;
    case SaisieRayonMenisque1: StockeRayonMenisque1(x); return true;
    case SaisieRayonMenisque2: StockeRayonMenisque2(x); return true;
    case SaisieDistanceLameMiroir: StockeDistanceLameMiroir(x); return true;
    case SaisieCoefficientK: StockeCoefficientK(x); return true;
    default: return false;
    }
}

} // namespace

bool StockeValeur(std::int32_t codeJournal, double valeur)
{
    // Non-finite and out-of-bound values are refused before anything is touched, so nothing needs
    // restoring.
    if (!std::isfinite(valeur))
        return false;
    // A value the entry box would have refused comes from no edit: a journal carrying one is not the user's.
    if (!DansLaBorneDuCode(codeJournal, valeur))
        return false;
    // A snapshot of the design, and the count of unfinished computations, taken before any field
    // changes.
    const TCopieCalcul avant;
    const std::int64_t remis = CalculsNonFinisRemis();
    // A value changed lets the computation try again what failed before, whichever way it was given.
    Systeme.CalculEchoue = false;
    if (!AppliqueStockage(codeJournal, valeur))
    {
        avant.Remet();
        return false;
    }
    // The store is kept only if no computation gave up during it (the count is unchanged) and the
    // design is complete; otherwise the snapshot is put back and the call reports failure.
    if (CalculsNonFinisRemis() == remis && !ConceptionNonFinie())
        return true;
    avant.Remet();
    return false;
}

bool StockeEnregistrement(const TEnregistrementJournal& enregistrement)
{
    const std::int32_t code = enregistrement.Code;
    // The title is the only record kept as text without a row. Glass names are tried next, so that
    // a name is never read as a number.
    if (code == SaisieTitreDispositif)
    {
        StockeTitreDispositif(enregistrement.Valeur);
        return true;
    }
    if (StockeMatiere(code, enregistrement.Index, enregistrement.Valeur))
        return true;
    const double valeur = LitNombre(enregistrement.Valeur, PolitiqueDialogue);
    // The text is read as a number once. The cell stores get the first try, and a code they refuse
    // falls through to the instrument's values.
    return StockeCellule(code, enregistrement.Index, valeur) || StockeValeur(code, valeur);
}
