/*
 * Each journal code is sorted into a range and a field width, and a value is then tested against
 * that range, either as the double it is or as the float a 32-bit field would hold. Lengths and
 * coefficients also accept the sentinel magnitudes. Non-finite values pass no range. Codes without
 * a range pass unchecked.
 */
#include "editing/Bornes.h"

#include "editing/CodesJournal.h"
#include "optics/BornesFichier.h"
#include "optics/Sentinelles.h"

#include <cmath>
#include <limits>
#include <optional>

namespace {

// The largest sentinel the design holds is the stop's radius, 1e30.
bool EstSentinelle(double valeur)
{
    const double a = std::abs(valeur);
    return a >= SeuilRayonPlan && a <= 2 * RayonDiaphragme;
}

} // namespace

bool DansLaBorne(TBorne borne, double valeur)
{
    // NaN and the infinities are refused first, for every range.
    if (!std::isfinite(valeur))
        return false;
    switch (borne)
    {
    // 0 passes and negatives never do. Only Longueur and Coefficient take either sign.
    case TBorne::Diametre: return valeur >= 0 && valeur < DiametreEntreeMaximal;
    case TBorne::Focale: return valeur >= 0 && valeur < 100000;
    case TBorne::Longueur: return std::abs(valeur) < LongueurMaximaleFichier || EstSentinelle(valeur);
    case TBorne::Coefficient: return std::abs(valeur) < 1e6 || EstSentinelle(valeur);
    case TBorne::Indice: return valeur >= 0 && valeur < 5;
    }
    // Reached only by a value outside the enumeration, which is refused.
    return false;
}

bool TientEnSimple(double valeur)
{
    // Judged on the double, before any conversion. The 1e30 sentinels fit below float's maximum of
    // about 3.4e38, while a NaN fails the comparison and is refused.
    return std::abs(valeur) <= static_cast<double>(std::numeric_limits<float>::max());
}

bool DansLaBorneSimple(TBorne borne, double valeur)
{
    // The && order keeps the conversion from running on a value that does not fit.
    return TientEnSimple(valeur) && DansLaBorne(borne, static_cast<float>(valeur));
}

namespace {

// The range of the value a record carries under `code`; nothing for the records without one.
std::optional<TBorne> BorneDuCode(std::int32_t code)
{
    // A code not listed has no range, and its record passes unchecked.
    switch (code)
    {
    case CodeJournalDiametreEntree: return TBorne::Diametre;
    case SaisieFocalePrimaireNewton:
    case CodeJournalFocalePrimaire:
    case CodeJournalFocaleResultante:
    case SaisieFocaleSchmidt: return TBorne::Focale;
    case SaisieDeformationPrimaireNewton:
    case SaisieDeformationPrimaireRitchey:
    case SaisieDeformationSecondaireRitchey:
    case SaisieDeformationSecondaire2:
    case SaisieDeformationLame:
    case SaisieCoefficientK: return TBorne::Coefficient;
    case SaisieDiametreSecondaireNewton:
    case SaisieDiametreSecondaireHoughton:
    case CodeJournalDiametreSecondaire:
    case SaisieDistanceSecondaireFoyerNewton:
    case SaisieDistanceSecondaireFoyerHoughton:
    case CodeJournalDegagementFoyer:
    case CodeJournalDiametreTrouCentral:
    case CodeJournalEpaisseurPrimaire:
    case CodeJournalEpaisseurSecondaire:
    case SaisieDiametreMiroir:
    case SaisieDiametreMiroirHoughton:
    case SaisieRayonCourburePrimaireSchmidt:
    case SaisieRayonCourburePrimaireMaksutov:
    case SaisieEpaisseurLame:
    case SaisieDistanceDiaphragmeMiroirMaksutov:
    case SaisieDistanceDiaphragmeMiroirKlevtsov:
    case SaisieDiametreMenisque:
    case SaisieRayonMenisque1:
    case SaisieRayonMenisque2:
    case SaisieDistanceLameMiroir:
    case SaisieRayonDioptre:
    case SaisieEpaisseurDioptre:
    case SaisieDiametreDioptre:
    case SaisieRayonGroupe:
    case SaisieEpaisseurGroupe:
    case SaisieDiametreGroupe:
    case SaisieRayonLigneMiroir: return TBorne::Longueur;
    case SaisieIndiceRouge:
    case SaisieIndiceVert:
    case SaisieIndiceBleu:
    case SaisieIndiceRougeGroupe:
    case SaisieIndiceVertGroupe:
    case SaisieIndiceBleuGroupe:
    case SaisieIndiceRougeLame:
    case SaisieIndiceVertLame:
    case SaisieIndiceBleuLame: return TBorne::Indice;
    default: return std::nullopt;
    }
}

// The codes whose field is a 32-bit one: the indices, the secondary's diameter (the Newton's and Houghton's flat
// included), the distances of the plate and of the stop.
bool ChampSimpleDuCode(std::int32_t code)
{
    switch (code)
    {
    case SaisieDiametreSecondaireNewton:
    case SaisieDiametreSecondaireHoughton:
    case CodeJournalDiametreSecondaire:
    case SaisieDistanceDiaphragmeMiroirMaksutov:
    case SaisieDistanceDiaphragmeMiroirKlevtsov:
    case SaisieDistanceLameMiroir: return true;
    // Every index code is a 32-bit field as well.
    default: return BorneDuCode(code) == TBorne::Indice;
    }
}

} // namespace

bool DansLaBorneDuCode(std::int32_t code, double valeur)
{
    const std::optional<TBorne> borne = BorneDuCode(code);
    if (!borne)
        return true;
    // The 32-bit codes are judged after conversion, so a value that rounds onto a bound is
    // refused.
    return ChampSimpleDuCode(code) ? DansLaBorneSimple(*borne, valeur) : DansLaBorne(*borne, valeur);
}
