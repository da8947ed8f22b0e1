// The value rules of the instrument block of the sheet: entrance diameter, focal lengths, conic constants, the
// secondary mirror or the diagonal flat, the back-focus clearance, the central hole, the mirror thicknesses; and the
// device title.
#include "editing/ReglesInstrument.h"

#include "editing/Regles.h"
#include "editing/Nombres.h"
#include "editing/Stockage.h"
#include "optics/GardeCalcul.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>

namespace {

using enum TTypeInstrument;

// A primary conic constant emptied by the user, shown as an empty box.
constexpr double CoefficientPrimaireVide = 1e19;

// Box titles for the refusals and warnings of the rules below.
const std::string LegendeDiametreMiroir = "Quivane - Saisie du diamètre du miroir";
const std::string LegendeLameSchmidt = "Quivane - Saisie du diamètre de la lame de Schmidt";
const std::string LegendeMenisque = "Quivane - Saisie du diamètre du ménisque de Maksutov";
const std::string LegendeFocale = "Quivane - Saisie de la distance focale";
const std::string LegendeFocaleResultante = "Quivane - Saisie de la distance focale résultante";
const std::string LegendeCoefficient = "Quivane - Saisie du Coefficient de déformation";
const std::string LegendeMiroirPlan = "Quivane - Saisie du petit côté du miroir plan";
const std::string LegendeSecondaire = "Quivane - Saisie du petit côté du miroir secondaire";
const std::string LegendePlanFoyer = "Quivane - Saisie de la distance miroir plan-foyer";
const std::string LegendeEpaisseurPlan = "Quivane - Epaisseur du miroir plan";

// A value emptied or typed as no number: stored as the special value, recorded so that a replay empties it too.
void Vide(std::int32_t codeJournal, double special)
{
    // On a failed store the named refusal has already been shown, and the box, the flags and the
    // journal are left alone.
    if (!StockeOuRefuse(codeJournal, special))
        return;
    EtatSaisie.Saisie.Texte.clear();
    Accepte();
    // The special value itself is recorded, so a replay stores it through the same routine.
    Journalise(codeJournal, 0, special);
}

// A new Schwarzschild takes its primary focal length from its entrance diameter (7.5 D), and every Schwarzschild from
// its resulting focal length (2.5 F): the primary's is held to its own box's limit, as a design file holds it.
bool FocalePrimaireSchwarzschildTropLongue(double focalePrimaire)
{
    return Forme() == Schwarzschild && focalePrimaire >= 50000;
}

// In the primary box's own words: its limit is refused too.
const std::string RaisonFocalePrimaireSchwarzschild =
    "la distance focale du miroir primaire qui en découle doit être inférieure à 50.000 mm (50m)";

void RegleDiametreEntree()
{
    // Step 0.1 mm. Blank, negative or non-numeric text has already been handled by
    // LitSaisieCommune.
    const auto lu = LitSaisieCommune(10);
    if (!lu)
        return;
    const double x = *lu;
    // The upper limit is tested first. A zero (an emptied box) fails the 1e-6 test below and goes
    // through to the store.
    if (x >= 50000)
        return Refuse(LegendeDiametre, TexteDiametreEntreeExcessif);
    if (x > 1e-6 && x < 1)
        return Refuse(LegendeDiametreMiroir, "Le diamètre doit être supérieur à 1mm");
    // Tested only while no primary focal length is set (under 1 mm), since only then does the
    // entrance set it at 7.5 D. Example: 6667 gives 50002.5 and is refused; 6666 gives 49995 and
    // passes.
    if (Instrument.FocalePrimaire < 1 && FocalePrimaireSchwarzschildTropLongue(x * 15 / 2))
        return RefuseEnNommant(LegendeDiametre, RaisonFocalePrimaireSchwarzschild);
    // Short-circuit order: an unchanged value stores nothing and records nothing.
    if (Inchange(x) || !StockeOuRefuse(CodeJournalDiametreEntree, x))
        return;
    AfficheValeur(x, "#0.#");
    Accepte();
    const TInstrument& I = Instrument;
    const double D = I.DiametreEntree;
    // A warning only: the value stays stored. D above 1e-6 keeps an emptied entrance from warning.
    if (D <= I.DiametreSecondaire && D > 1e-6)
        Signale("Quivane - Saisie du diamètre du miroir principal",
                Forme() == Newton ? "\"Attention!\" Le petit côté du miroir plan est supérieur au diamètre du miroir "
                                    "principal. La luminosité sera nulle."
                                  : "\"Attention!\" Le petit côté du miroir secondaire est supérieur au diamètre du "
                                    "miroir principal. La luminosité sera nulle.");
    const bool schmidt = Forme() == Schmidt || Forme() == SchmidtNewton;
    // A mirror diameter of 1 mm or less counts as not yet set, so it raises no warning.
    if (schmidt && D > I.DiametreMiroir && I.DiametreMiroir > 1)
        Signale(LegendeLameSchmidt,
                "\"Attention!\" Le diamètre de la lame ne doit pas être supérieur au diamètre du miroir !");
    // Example: with a 300 mm mirror, an entrance of 100 warns and one of 101 does not.
    if (schmidt && I.DiametreMiroir / 3 >= D)
        Signale(LegendeLameSchmidt, "\"Attention!\" Le diamètre de la lame ne doit pas être égal ou inférieur au "
                                    "tiers du diamètre du miroir !");
    if (Forme() == Maksutov && I.DiametreMiroir / 3 >= D)
        Signale(LegendeMenisque, "\"Attention!\" Le diamètre du ménisque ne doit pas être égal ou inférieur au tiers "
                                 "du diamètre du miroir !");
    if (Forme() == Maksutov && D > I.DiametreMenisque && I.DiametreMenisque > 1)
    {
        StockeValeur(CodeJournalDiametreEntree, EtatSaisie.ValeurAvantSaisie);
        AfficheValeur(I.DiametreEntree, "#0.#");
        Signale(LegendeMenisque, "\"Attention!\" Le diamètre d'entrée ne peut pas être supérieur au diamètre du "
                                 "ménisque de Maksutov !");
    }
    // Records the value the instrument holds after the warnings, which may be the restored one.
    Journalise(CodeJournalDiametreEntree, 0, I.DiametreEntree);
    // The diameters of the group's first rows, which the entrance gives; a row the group lacks (cut before) gets none,
    // since a replay takes a cell's record past the table's end for a row added.
    if (Forme() == LurieHoughton || Forme() == HoughtonCassegrain)
        for (int ligne = 1; ligne <= std::min(2, Groupe.NombreDioptresGroupe); ++ligne)
            Journalise(SaisieDiametreGroupe, ligne, Groupe.DiametreGroupe[static_cast<std::size_t>(ligne)]);
}

void RegleFocalePrimaireNewton()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu)
        return;
    // Newton's limit is 100 000 mm, not the 50 000 of the other forms. RefuseFocale also puts the
    // derived Schmidt values back on the silent pass.
    if (*lu >= 100000)
        return RefuseFocale(LegendeFocale, "La distance focale doit être inférieure à 100.000 mm (100m)");
    if (Inchange(*lu) || !StockeOuRefuse(SaisieFocalePrimaireNewton, *lu))
        return;
    // Shows and records Instrument.FocalePrimaire instead of the typed value, so whatever the
    // store derived is what the journal replays.
    Conclut(SaisieFocalePrimaireNewton, Instrument.FocalePrimaire);
}

void RegleFocalePrimaire()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu)
        return;
    // This matches the limit FocalePrimaireSchwarzschildTropLongue applies to derived values.
    if (*lu >= 50000)
        return Refuse(LegendeFocale, "La distance focale du miroir primaire doit être inférieure à 50.000 mm (50m)");
    if (Inchange(*lu) || !StockeOuRefuse(CodeJournalFocalePrimaire, *lu))
        return;
    Conclut(CodeJournalFocalePrimaire, Instrument.FocalePrimaire);
}

void RegleFocaleResultante()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu)
        return;
    const double x = *lu;
    const double F1 = Instrument.FocalePrimaire;
    if (x >= 100000)
        return Refuse(LegendeFocaleResultante,
                      "La distance focale résultante doit être inférieure à 100.000 mm (100m)");
    // The 1.25 F1 floor is skipped for the Schwarzschild, for a primary under 0.01 mm and for a
    // value under 0.1 (an emptied box). Example: with F1 = 1000, 1250 is refused and 1250.1
    // passes.
    if (Forme() != Schwarzschild && x <= 1.25 * F1 && F1 >= 0.01 && x >= 0.1)
        return Refuse(LegendeFocaleResultante,
                      "La distance focale résultante doit être supérieure à 1,25 fois la focale primaire");
    // The helper checks the form itself. Example: 20000 gives 50000 and is refused; 19999.9 gives
    // 49999.75 and passes.
    if (FocalePrimaireSchwarzschildTropLongue(x * 5 / 2))
        return RefuseEnNommant(LegendeFocaleResultante, RaisonFocalePrimaireSchwarzschild);
    if (Inchange(x) || !StockeOuRefuse(CodeJournalFocaleResultante, x))
        return;
    Conclut(CodeJournalFocaleResultante, Instrument.FocaleResultante);
}

// The primary's conic of the Newton and the Maksutov-Cassegrain, kept as typed.
void RegleCoefficientPrimaire(TCodeSaisie code)
{
    // A non-numeric text that is not blank is ignored without a message. A blank one empties the
    // value only when it is not already empty.
    if (!SaisieEstNombre())
    {
        if (SaisieVide() && Instrument.CoefficientDeformationPrimaire != CoefficientPrimaireVide)
            Vide(SaisieDeformationPrimaireNewton, CoefficientPrimaireVide);
        return;
    }
    // Kept as the journal writes it, so that a replay stores the very same number.
    const double x = LitNombre(FormateGeneral(LitSaisieBrute()), PolitiqueDialogue);
    // The accepted range is -999 up to but not including 999: -999 passes, -999.5 and 999 are
    // refused.
    if (x < -999)
    {
        // Set ahead of Refuse so the field is recorded as refused on the silent pass too, where
        // PasseAffichee does not record it.
        EtatSaisie.CodeSaisieRefusee = code;
        return Refuse(LegendeCoefficient, "Le Coefficient de déformation doit être supérieur à -1000.", "#0.####");
    }
    if (x >= 999)
        return Refuse(LegendeCoefficient, "Le Coefficient de déformation doit être inférieur à 1000.", "#0.####");
    if (Inchange(x) || !StockeOuRefuse(SaisieDeformationPrimaireNewton, x, "#0.####"))
        return;
    Conclut(SaisieDeformationPrimaireNewton, x, "#0.####");
}

void RegleCoefficientPrimaireRitchey()
{
    // Step 0.001. Any text that is not a number, blank or not, empties the coefficient to
    // CoefficientACalculer.
    const auto lu = LitSaisieSignee(1000);
    if (!lu)
        return Vide(SaisieDeformationPrimaireRitchey, CoefficientACalculer);
    const double x = *lu;
    if (x < -999)
        return Refuse(LegendeCoefficient, "Le Coefficient de déformation doit être supérieur à -1000.", "#0.####");
    if (x >= 999)
    {
        // Only the Ritchey-Chrétien refuses with a message. Other forms just show the old value,
        // with no toggle and no store.
        if (Forme() == RitcheyChretien)
            return Refuse(LegendeCoefficient, "Le Coefficient de déformation doit être inférieur à 1000.", "#0.####");
        return AfficheValeur(EtatSaisie.ValeurAvantSaisie, "#0.####");
    }
    if (Inchange(x) || !StockeOuRefuse(SaisieDeformationPrimaireRitchey, x, "#0.####"))
        return;
    Conclut(SaisieDeformationPrimaireRitchey, x, "#0.####");
}

void RegleCoefficientSecondaire()
{
    // Step 0.0001, sign allowed.
    const auto lu = LitSaisieSignee(10000);
    if (!lu)
        return Vide(SaisieDeformationSecondaireRitchey, CoefficientACalculer);
    const double x = *lu;
    // A refusal shows the old value, so its pattern follows the old value. Acceptance follows the
    // new one: above 100 in magnitude, three decimals.
    const std::string_view motif = std::abs(EtatSaisie.ValeurAvantSaisie) > 100 ? "#0.###" : "#0.####";
    if (x < -999)
        return Refuse(LegendeCoefficient, "Le Coefficient de déformation doit être supérieur à -1000.", motif);
    if (x >= 999)
        return Refuse(LegendeCoefficient, "Le Coefficient de déformation doit être inférieur à 1000.", motif);
    // The store uses the default pattern, so a failed store shows the old value with one decimal.
    if (Inchange(x) || !StockeOuRefuse(SaisieDeformationSecondaireRitchey, x))
        return;
    Conclut(SaisieDeformationSecondaireRitchey, x, std::abs(x) > 100 ? "#0.###" : "#0.####");
}

void RegleCoefficientSecondaire2()
{
    const auto lu = LitSaisieSignee(10000);
    // A box that is not a number empties this coefficient to 0, not to CoefficientACalculer.
    if (!lu)
        return Vide(SaisieDeformationSecondaire2, 0);
    const double x = *lu;
    // Both bounds are exclusive: -1000000 and 1000000 are refused.
    if (x <= -1000000)
        return Refuse(LegendeCoefficient, "Ce Coefficient de déformation doit être supérieur à -1000000.", "#0.####");
    if (x >= 1000000)
        return Refuse(LegendeCoefficient, "Ce Coefficient de déformation doit être inférieur à 1.000.000.", "#0.####");
    if (Inchange(x) || !StockeOuRefuse(SaisieDeformationSecondaire2, x, "#0.####"))
        return;
    Conclut(SaisieDeformationSecondaire2, x, "#0.####");
}

void RegleMiroirPlan()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu)
        return;
    const double x = *lu;
    if (x >= 5000)
        return Refuse(LegendeMiroirPlan, "Le petit côté du miroir plan doit être inférieur à 5000 mm");
    if (Inchange(x))
        return;
    TInstrument& I = Instrument;
    // Taken before the store so that an oversized flat can be put back.
    const double precedent = I.DiametreSecondaire;
    const double F1 = I.FocalePrimaire;
    switch (Forme())
    {
    case Newton:
    case SchmidtNewton:
        if (!StockeOuRefuse(SaisieDiametreSecondaireNewton, x))
            return;
        AfficheValeur(x, "#0.#");
        Accepte();
        // The previous size is stored again; the journal below then records that previous size.
        if (I.DiametreEntree <= I.DiametreSecondaire)
        {
            StockeValeur(SaisieDiametreSecondaireNewton, precedent);
            Signale(LegendeMiroirPlan, "\"Attention!\" Le petit côté du miroir plan ne peut pas être supérieur au "
                                       "diamètre du miroir principal.");
        }
        // On a conflict with the plate the box is emptied, but the typed size stays stored and
        // recorded.
        if (Forme() == SchmidtNewton && ConflitLameMiroirPlan(F1))
        {
            EtatSaisie.Saisie.Texte.clear();
            Signale(LegendeMiroirPlan, "Conflit avec la lame qui doit être au-delà du miroir plan");
        }
        return Journalise(SaisieDiametreSecondaireNewton, 0, I.DiametreSecondaire);
    case MaksutovNewton:
    case LurieHoughton:
    {
        const std::int32_t codeJournal =
            Forme() == MaksutovNewton ? SaisieDiametreSecondaireNewton : SaisieDiametreSecondaireHoughton;
        const double devant = Forme() == MaksutovNewton ? I.DistanceLameMiroir : I.DistanceApresGroupe;
        const double dSF = I.DistanceSecondaireFoyer;
        // The guard always tests DistanceLameMiroir, even for the Lurie-Houghton, whose front
        // distance is DistanceApresGroupe. Example with a flat of no thickness: F1 1000, front
        // 1100, dSF 150 gives 2 × 250, so a size of 500 or more conflicts.
        if (F1 > 1 && I.DistanceLameMiroir > 0.1 && dSF > 0.1 &&
            x >= 2 * ((devant - F1 + dSF) - I.EpaisseurSecondaire / std::sqrt(2.0)))
        {
            // On a conflict nothing is stored. The dedicated message follows the toggle, and the
            // box always returns to the old value.
            if (PasseAffichee())
                PortsEdition.AfficheConflitMiroirPlan();
            return AfficheValeur(EtatSaisie.ValeurAvantSaisie, "#0.#");
        }
        if (!StockeOuRefuse(codeJournal, x))
            return;
        AfficheValeur(x, "#0.#");
        Accepte();
        if (I.DiametreEntree <= I.DiametreSecondaire)
        {
            StockeValeur(codeJournal, precedent);
            Signale(LegendeMiroirPlan, "\"Attention!\" Le petit côté du miroir plan ne peut pas être supérieur au "
                                       "diamètre du diaphragme.");
        }
        return Journalise(codeJournal, 0, I.DiametreSecondaire);
    }
    // Forms without a flat ignore the box entirely, with no message.
    case Aucun:
    case Cassegrain:
    case RitcheyChretien:
    case Gregory:
    case Schmidt:
    case SchmidtCassegrain:
    case Maksutov:
    case MaksutovCassegrain:
    case Lunette:
    case Schwarzschild:
    case DallKirkham:
    case KlevtsovCassegrain:
    case HoughtonCassegrain: return;
    }
}

void RegleDiametreSecondaire()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu)
        return;
    const double x = *lu;
    if (x >= 5000)
        return Refuse(LegendeSecondaire, "Le petit côté du miroir secondaire doit être inférieur à 5000 mm");
    const double precedent = Instrument.DiametreSecondaire;
    // Taken before the store so that Remet can bring back the design as it was before the wider
    // secondary.
    const TCopieCalcul avant;
    if (Inchange(x) || !StockeOuRefuse(CodeJournalDiametreSecondaire, x))
        return;
    AfficheValeur(x, "#0.#");
    Accepte();
    const double D = Instrument.DiametreEntree;
    // An entrance of 1 mm or less counts as unset. Equality conflicts too: a 200 mm secondary on a
    // 200 mm entrance is put back.
    if (D <= Instrument.DiametreSecondaire && D > 1)
    {
        // The design is made again from the previous size, as a replay of the record would make it: from the design
        // before, since the wider secondary's computation judged the design and could clear what it judged (the
        // Schmidt-Cassegrain's plate coefficient), which the previous size keeps.
        avant.Remet();
        StockeValeur(CodeJournalDiametreSecondaire, precedent);
        Signale(LegendeSecondaire, "\"Attention!\" Le petit côté du miroir secondaire ne peut pas être égal ou "
                                   "supérieur au diamètre du miroir principal.");
    }
    // Records the current size, restored or not.
    Journalise(CodeJournalDiametreSecondaire, 0, Instrument.DiametreSecondaire);
}

void RegleDistanceSecondaireFoyer()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu)
        return;
    const double x = *lu;
    const TInstrument& I = Instrument;
    const double F1 = I.FocalePrimaire;
    // Example: with F1 = 1000, 1000 is refused and 999.9 goes on. With no focal length, every
    // value is at or above F1 and is dropped.
    if (x >= F1)
    {
        // Before any focal length the distance cannot be judged: it is ignored.
        if (F1 > 1)
            Refuse(LegendePlanFoyer,
                   "La distance entre le miroir plan et le foyer doit être inférieure à la distance focale.");
        return;
    }
    if (Inchange(x))
        return;
    // Computed from the flat's current size and thickness before any store. Example: F1 1000,
    // plate distance 900, flat 60, thickness 10 gives 100 + 30 + 5, so distances of 135 or less
    // conflict.
    const bool conflitMenisque =
        F1 > 1 && I.DistanceLameMiroir > 0.1 && I.DiametreSecondaire > 0.1 &&
        F1 - I.DistanceLameMiroir + I.DiametreSecondaire / 2.0 + I.EpaisseurSecondaire / 2 >= x;
    const char* texteConflitMenisque =
        "Cette valeur est trop petite, elle provoque un conflit entre le miroir plan et le ménisque correcteur.";
    switch (Forme())
    {
    case Newton:
    case SchmidtNewton:
        if (!StockeOuRefuse(SaisieDistanceSecondaireFoyerNewton, x))
            return;
        // Conclut runs before the checks, so a warning below empties the box but the stored and
        // recorded distance remains.
        Conclut(SaisieDistanceSecondaireFoyerNewton, x);
        // Example: with F1 = 1000, a distance of 500.1 warns and 500 does not.
        if (F1 / 2 < I.DistanceSecondaireFoyer)
        {
            EtatSaisie.Saisie.Texte.clear();
            Signale(LegendeFocale,
                    "Distance focale trop petite ou distance entre le miroir-plan et le foyer trop grande");
        }
        if (Forme() == SchmidtNewton && ConflitLameMiroirPlan(F1))
        {
            EtatSaisie.Saisie.Texte.clear();
            Signale(LegendePlanFoyer, "Conflit entre la lame et le miroir plan qui qui est trop près du foyer");
        }
        // The Schmidt-Newton only warns on the meniscus conflict, while the Maksutov-Newton
        // refuses before storing.
        if (Forme() == SchmidtNewton && conflitMenisque)
            Signale(LegendePlanFoyer, texteConflitMenisque);
        return;
    case LurieHoughton:
        if (StockeOuRefuse(SaisieDistanceSecondaireFoyerHoughton, x))
            Conclut(SaisieDistanceSecondaireFoyerHoughton, x);
        return;
    case MaksutovNewton:
        if (conflitMenisque)
            return Refuse(LegendePlanFoyer, texteConflitMenisque);
        if (StockeOuRefuse(SaisieDistanceSecondaireFoyerNewton, x))
            Conclut(SaisieDistanceSecondaireFoyerNewton, x);
        return;
    case Aucun:
    case Cassegrain:
    case RitcheyChretien:
    case Gregory:
    case Schmidt:
    case SchmidtCassegrain:
    case Maksutov:
    case MaksutovCassegrain:
    case Lunette:
    case Schwarzschild:
    case DallKirkham:
    case KlevtsovCassegrain:
    case HoughtonCassegrain: return;
    }
}

void RegleDegagementFoyer(TCodeSaisie code)
{
    const TInstrument& I = Instrument;
    // No classification here: blank text stands for "not entered", and any other text goes through
    // LitSaisieBrute unscreened, negatives included.
    const double x = SaisieVide() ? DegagementNonSaisi : ArrondiAuPas(LitSaisieBrute(), 10);
    // Values at or above the threshold mean "not entered". They empty the clearance only when it
    // holds an entered value.
    if (x >= SeuilDegagementNonSaisi)
    {
        if (!EstDegagementNonSaisi(I.DegagementFoyer))
            Vide(CodeJournalDegagementFoyer, DegagementNonSaisi);
        return;
    }
    if (x >= 5000)
    {
        // Recorded before Refuse so the field is marked refused on the silent pass as well.
        EtatSaisie.CodeSaisieRefusee = code;
        return Refuse("Quivane - Saisie du dégagement du foyer",
                      "Le dégagement du foyer doit être inférieur à 5000mm ");
    }
    // A focus inside the secondary's reach cannot be asked for; the box comes back on the field at once.
    if (x <= I.DistanceFoyerPrimaireSecondaire - I.FocalePrimaire)
        return RefuseEnNommant("Quivane - Saisie du dégagement du foyer",
                               "le foyer serait en deçà du miroir secondaire");
    if (Inchange(x) || !StockeOuRefuse(CodeJournalDegagementFoyer, x))
        return;
    Conclut(CodeJournalDegagementFoyer, x);
}

void RegleDiametreTrouCentral()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu)
        return;
    const double D = Instrument.DiametreEntree;
    // The limit applies only once the entrance is at least 1 mm. Example: at D = 200, a 100 mm
    // hole is refused and 99.9 passes.
    if (*lu >= D / 2 && D >= 1)
        return Refuse("Quivane - Saisie du diamètre du trou du primaire",
                      "Le diamètre du trou du miroir primaire doit être inférieur à la moitié du diamètre du miroir "
                      "primaire.");
    if (Inchange(*lu) || !StockeOuRefuse(CodeJournalDiametreTrouCentral, *lu))
        return;
    Conclut(CodeJournalDiametreTrouCentral, *lu);
}

void RegleEpaisseurPrimaire()
{
    const auto lu = LitSaisieCommune(10);
    // No limits: any non-negative value that differs from the old one is stored.
    if (!lu || Inchange(*lu) || !StockeOuRefuse(CodeJournalEpaisseurPrimaire, *lu))
        return;
    Conclut(CodeJournalEpaisseurPrimaire, *lu);
}

void RegleEpaisseurSecondaire()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu || Inchange(*lu))
        return;
    const double x = *lu;
    const TInstrument& I = Instrument;
    const double F1 = I.FocalePrimaire;
    // Example: F1 1000, plate distance 900, dSF 150, flat 60 gives √2 × (50 − 30) ≈ 28.28, so 28.3
    // is refused.
    if (Forme() == MaksutovNewton && F1 > 1 && I.DistanceLameMiroir > 0.1 && I.DiametreSecondaire > 0.1 &&
        x > std::sqrt(2.0) * ((I.DistanceLameMiroir - F1 + I.DistanceSecondaireFoyer) - I.DiametreSecondaire / 2.0))
        return Refuse(LegendeEpaisseurPlan, "Cette valeur est trop grande, elle provoque un conflit entre le miroir "
                                            "plan et le ménisque correcteur.");
    // Stored whatever the message toggle says: a value typed while a message is pending is not lost.
    if (!StockeOuRefuse(CodeJournalEpaisseurSecondaire, x))
        return;
    AfficheValeur(x, "#0.#");
    Accepte();
    if (Forme() == SchmidtNewton && ConflitLameMiroirPlan(F1))
    {
        // Only the shown pass resets the thickness to 0 and empties the box. On the silent pass
        // the conflicting thickness stays stored.
        if (PasseAffichee())
        {
            EtatSaisie.Saisie.Texte.clear();
            StockeValeur(CodeJournalEpaisseurSecondaire, 0);
            PortsEdition.AfficheAvertissement(LegendeEpaisseurPlan,
                                              "Conflit de l'épaisseur du miroir plan avec la lame de Schmidt");
        }
    }
    // Records whatever the instrument now holds: the typed thickness or the 0 of a conflict.
    Journalise(CodeJournalEpaisseurSecondaire, 0, I.EpaisseurSecondaire);
}

void RegleTitreDispositif()
{
    const std::string& texte = EtatSaisie.Saisie.Texte;
    // Text compared as is: no number reading, no trimming, so adding only a blank counts as a
    // change.
    if (texte == EtatSaisie.TexteAvantSaisie)
        return;
    StockeTitreDispositif(texte);
    Accepte();
    JournaliseTexte(SaisieTitreDispositif, 0, texte);
}

} // namespace

bool AppliqueRegleInstrument(TCodeSaisie code)
{
    // Returns true for every code this block handles, after running its rule, and false with
    // nothing done for any other code.
    switch (code)
    {
    case SaisieDiametreEntreeNewton:
    case SaisieDiametreEntreeCassegrain:
    case SaisieDiametreEntreeRitchey:
    case SaisieDiametreEntreeGregory:
    case SaisieDiametreEntreeSchmidt:
    case SaisieDiametreEntreeSchmidtCassegrain:
    case SaisieDiametreEntreeSchwarzschild:
    case SaisieDiametreEntreeDallKirkham:
    case SaisieDiametreEntreeKlevtsov:
    case SaisieDiametreEntreeHoughton: RegleDiametreEntree(); return true;
    case SaisieFocalePrimaireNewton: RegleFocalePrimaireNewton(); return true;
    case SaisieFocalePrimaireCassegrain:
    case SaisieFocalePrimaireRitchey:
    case SaisieFocalePrimaireGregory:
    case SaisieFocalePrimaireSchmidtCassegrain:
    case SaisieFocalePrimaireSchwarzschild:
    case SaisieFocalePrimaireDallKirkham: RegleFocalePrimaire(); return true;
    case SaisieFocaleResultanteCassegrain:
    case SaisieFocaleResultanteRitchey:
    case SaisieFocaleResultanteGregory:
    case SaisieFocaleResultanteSchmidtCassegrain:
    case SaisieFocaleResultanteMaksutovCassegrain:
    case SaisieFocaleResultanteSchwarzschild:
    case SaisieFocaleResultanteDallKirkham:
    case SaisieFocaleResultanteHoughtonCassegrain: RegleFocaleResultante(); return true;
    case SaisieDeformationPrimaireNewton:
    case SaisieDeformationPrimaireMaksutovCassegrain: RegleCoefficientPrimaire(code); return true;
    case SaisieDeformationPrimaireRitchey: RegleCoefficientPrimaireRitchey(); return true;
    case SaisieDeformationSecondaireRitchey:
    case SaisieDeformationSecondaireMaksutovCassegrain: RegleCoefficientSecondaire(); return true;
    case SaisieDeformationSecondaire2: RegleCoefficientSecondaire2(); return true;
    case SaisieDiametreSecondaireNewton:
    case SaisieDiametreSecondaireHoughton:
    case SaisieDiametreSecondaireSchmidtNewton: RegleMiroirPlan(); return true;
    case SaisieDiametreSecondaireCassegrain:
    case SaisieDiametreSecondaireRitchey:
    case SaisieDiametreSecondaireGregory:
    case SaisieDiametreSecondaireSchmidtCassegrain:
    case SaisieDiametreSecondaireSchwarzschild:
    case SaisieDiametreSecondaireDallKirkham:
    case SaisieDiametreSecondaireHoughtonCassegrain:
    case SaisieDiametreLigneMiroir: RegleDiametreSecondaire(); return true;
    case SaisieDistanceSecondaireFoyerNewton:
    case SaisieDistanceSecondaireFoyerHoughton:
    case SaisieDistanceSecondaireFoyerSchmidtNewton: RegleDistanceSecondaireFoyer(); return true;
    case SaisieDegagementFoyerCassegrain:
    case SaisieDegagementFoyerRitchey:
    case SaisieDegagementFoyerGregory:
    case SaisieDegagementFoyerSchmidtCassegrain:
    case SaisieDegagementFoyerDallKirkham:
    case SaisieDegagementFoyerHoughtonCassegrain: RegleDegagementFoyer(code); return true;
    case SaisieDiametreTrouCentralCassegrain:
    case SaisieDiametreTrouCentralRitchey:
    case SaisieDiametreTrouCentralGregory:
    case SaisieDiametreTrouCentralSchmidtCassegrain:
    case SaisieDiametreTrouCentralDallKirkham:
    case SaisieDiametreTrouCentralKlevtsov:
    case SaisieDiametreTrouCentralHoughtonCassegrain: RegleDiametreTrouCentral(); return true;
    case SaisieEpaisseurPrimaireNewton:
    case SaisieEpaisseurPrimaireCassegrain:
    case SaisieEpaisseurPrimaireRitchey:
    case SaisieEpaisseurPrimaireGregory:
    case SaisieEpaisseurPrimaireSchmidt:
    case SaisieEpaisseurPrimaireSchmidtCassegrain:
    case SaisieEpaisseurPrimaireSchwarzschild:
    case SaisieEpaisseurPrimaireDallKirkham:
    case SaisieEpaisseurPrimaireKlevtsov:
    case SaisieEpaisseurPrimaireHoughton:
    case SaisieEpaisseurPrimaireSchmidtNewton: RegleEpaisseurPrimaire(); return true;
    case SaisieEpaisseurSecondaireNewton:
    case SaisieEpaisseurSecondaireCassegrain:
    case SaisieEpaisseurSecondaireRitchey:
    case SaisieEpaisseurSecondaireGregory:
    case SaisieEpaisseurSecondaireSchmidtCassegrain:
    case SaisieEpaisseurSecondaireSchwarzschild:
    case SaisieEpaisseurSecondaireDallKirkham:
    case SaisieEpaisseurSecondaireHoughton:
    case SaisieEpaisseurSecondaireHoughtonCassegrain:
    case SaisieEpaisseurSecondaireSchmidtNewton:
    case SaisieEpaisseurLigneMiroir: RegleEpaisseurSecondaire(); return true;
    case SaisieTitreDispositif: RegleTitreDispositif(); return true;
    default: return false;
    }
}
