// The value rules of the corrector forms: the mirror behind a plate or a meniscus, its radius, the Schmidt focal
// length, the plate (thickness, deformation coefficient, profile coefficient, position), the meniscus (diameter,
// radii, position), the stop of the Maksutov forms and the place of the Klevtsov group.
#include "editing/ReglesLame.h"

#include "editing/Regles.h"
#include "editing/Stockage.h"
#include "optics/Validite.h"

#include <cmath>

namespace {

using enum TTypeInstrument;

// Each title heads the messages of one kind of field; the two position titles keep the plate's
// wording apart from the meniscus's.
const std::string LegendeDiametreMiroir = "Quivane - Saisie du diamètre du miroir";
const std::string LegendeRayon = "Quivane - Saisie du rayon de courbure";
const std::string LegendeFocale = "Quivane - Saisie de la distance focale";
const std::string LegendePositionLame = "Quivane - Position de la lame de Schmidt";
const std::string LegendePositionMenisque = "Quivane - Position du ménisque correcteur";

// A value at or under 1e-6 passes the lower bound, so zero can be stored. A stored value that
// breaks the ratio to the entrance diameter is put back to the value the box opened with, and the
// edit is then neither accepted nor journaled.
void RegleDiametreMiroir(std::int32_t codeJournal)
{
    const auto lu = LitSaisieCommune(10);
    if (!lu)
        return;
    const double x = *lu;
    if (x >= 50000)
        return Refuse(LegendeDiametreMiroir, "Le diamètre du miroir doit être inférieur à 50.000 mm (50m)");
    if (x > 1e-6 && x < 1)
        return Refuse(LegendeDiametreMiroir, "Le diamètre du miroir doit être supérieur à 1mm");
    if (Inchange(x) || !StockeOuRefuse(codeJournal, x))
        return;
    AfficheValeur(x, "#0.#");
    // Only the plain mirror code speaks of a plate; the Houghton code shares this rule but its
    // warnings name the corrector.
    const bool lame = codeJournal == SaisieDiametreMiroir;
    const TInstrument& I = Instrument;
    // This reads the instrument after the store, so it judges the new diameter. Example: with an
    // entrance of 200, a mirror of 180 is put back here.
    if (I.DiametreEntree >= I.DiametreMiroir && I.DiametreMiroir > 1)
    {
        Signale(LegendeDiametreMiroir,
                lame
                    ? "\"Attention!\" Le diamètre du miroir ne doit pas être égal ou inférieur au diamètre de la lame !"
                    : "\"Attention!\" Le diamètre du miroir ne doit pas être égal ou inférieur au diamètre du "
                      "correcteur !");
        StockeValeur(codeJournal, EtatSaisie.ValeurAvantSaisie);
    }
    // Example: with an entrance of 200, a mirror of 700 gives 233.3, which is at least 200, so it
    // is put back. Both checks may fire on one value.
    if (I.DiametreMiroir / 3 >= I.DiametreEntree)
    {
        Signale(LegendeDiametreMiroir, lame ? "\"Attention!\" Le diamètre de la lame ne doit pas être égal ou "
                                              "inférieur au tiers du diamètre du miroir !"
                                            : "\"Attention!\" Le diamètre d'entrée ne doit pas être égal ou inférieur "
                                              "au tiers du diamètre du miroir !");
        StockeValeur(codeJournal, EtatSaisie.ValeurAvantSaisie);
    }
    // An equal value here means a check restored the old diameter, so the box shows it and the
    // edit ends without a journal record.
    if (I.DiametreMiroir == EtatSaisie.ValeurAvantSaisie)
        return AfficheValeur(I.DiametreMiroir, "#0.#");
    Accepte();
    Journalise(codeJournal, 0, I.DiametreMiroir);
}

// The two codes that reach this rule share it, and the caller chooses which code it is journaled
// under.
void RegleRayonCourbure(std::int32_t codeJournal)
{
    const auto lu = LitSaisieCommune(10);
    if (!lu)
        return;
    if (*lu >= 200000)
        return Refuse(LegendeRayon, "Le rayon de courbure doit être inférieur à 200.000 mm (200m)");
    if (Inchange(*lu) || !StockeOuRefuse(codeJournal, *lu))
        return;
    Conclut(codeJournal, *lu);
}

void RegleFocaleSchmidt()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu)
        return;
    // A refused focal length stores nothing, so the camera is left as it was: putting F1 back and R at 2 F1 would
    // undo the radius the focal-length search found, a change of the design no record would replay.
    if (*lu >= 100000)
        return Refuse(LegendeFocale, "La distance focale doit être inférieure à 100.000 mm (100m)");
    if (Inchange(*lu) || !StockeOuRefuse(SaisieFocaleSchmidt, *lu))
        return;
    AfficheValeur(*lu, "#0.#");
    Accepte();
    // Only the Schmidt-Newton form has a flat mirror whose place these checks judge.
    if (Forme() == SchmidtNewton)
    {
        // Warnings only: the focal length stays as typed, so that the record rebuilds the same design.
        const TInstrument& I = Instrument;
        const double F = I.FocaleResultante;
        const double dlm = I.DistanceLameMiroir;
        if (ConflitLameMiroirPlan(F))
        {
            // Each warning empties the box, though the focal length already stored stays.
            EtatSaisie.Saisie.Texte.clear();
            Signale(LegendeFocale, "Distance focale trop grande entraînant un conflit avec la lame et le miroir plan.");
        }
        // Example: F = 1000 and a flat-to-focus distance of 600 give 500 < 600, so the warning
        // shows.
        if (F / 2 < I.DistanceSecondaireFoyer)
        {
            EtatSaisie.Saisie.Texte.clear();
            Signale(LegendeFocale,
                    "Distance focale trop petite ou distance entre le miroir-plan et le foyer trop grande");
        }
        // This check applies only while the secondary is undefined, and only when distance, focal
        // length and thickness are all set.
        if (!Validite.SecondaireDefini && dlm > 0 && F > 0 && I.EpaisseurLame > 0 && dlm < F)
        {
            EtatSaisie.Saisie.Texte.clear();
            Signale(LegendeFocale, "Distance focale supérieure à la distance miroir-lame.");
        }
    }
    // The typed focal length is recorded: the replay derives F1 from it exactly as the edit did.
    Journalise(SaisieFocaleSchmidt, 0, Instrument.FocaleResultante);
}

// No upper bound applies. The conflict is judged on the primary focal length, not on the resulting
// one.
void RegleEpaisseurLame()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu || Inchange(*lu) || !StockeOuRefuse(SaisieEpaisseurLame, *lu))
        return;
    AfficheValeur(*lu, "#0.#");
    Accepte();
    if (Forme() == SchmidtNewton && ConflitLameMiroirPlan(Instrument.FocalePrimaire))
    {
        EtatSaisie.Saisie.Texte.clear();
        Signale("Quivane - Saisie de l'épaisseur de la lame de Schmidt",
                "Conflit avec la lame trop épaisse pour être au-delà du miroir plan");
    }
    Journalise(SaisieEpaisseurLame, 0, Instrument.EpaisseurLame);
}

void RegleCoefficientDeformationLame()
{
    // The thickness is read on a finer step (1000) than the lengths (10), since the coefficient is
    // a small number.
    const auto lu = LitSaisieCommune(1000);
    if (!lu)
        return;
    if (*lu >= 10)
        return Refuse("Quivane - Saisie du coefficient de déformation de la lame",
                      "Le coefficient de déformation de la lame de Schmidt doit être inférieur à 10");
    if (Inchange(*lu) || !StockeOuRefuse(SaisieDeformationLame, *lu))
        return;
    Conclut(SaisieDeformationLame, *lu);
}

// The unchanged test comes before the range test, so retyping the stored stop shows no message.
void RegleDiaphragme()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu || Inchange(*lu))
        return;
    const TInstrument& I = Instrument;
    // The stop must lie past the whole meniscus, at more than plate distance plus meniscus
    // thickness. Values under 0.1 escape the check. Example: a meniscus at 600 that is 50 thick
    // refuses a stop at 620.
    if (*lu >= 0.1 && *lu < I.DistanceLameMiroir + I.EpaisseurTotaleMenisque)
    {
        Signale("Quivane - Position du diaphragme", "Le diaphragme doit être au-delà du ménisque");
        return AfficheValeur(I.DistanceDiaphragmeMiroir, "#0.#");
    }
    if (StockeOuRefuse(SaisieDistanceDiaphragmeMiroirMaksutov, *lu))
        Conclut(SaisieDistanceDiaphragmeMiroirMaksutov, *lu);
}

void RegleGroupeKlevtsov()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu || Inchange(*lu))
        return;
    const double R = Instrument.RayonCourburePrimaire;
    // The check applies only with a primary radius of at least 1 and a distance of at least 0.1.
    // Example: R = 1000 refuses 750 and accepts 749.
    if (*lu >= 0.75 * R && R >= 1 && *lu >= 0.1)
    {
        // At R exactly 1 the value is dropped without a message, and the message toggle is reset.
        if (R > 1)
            Signale("Quivane - Position du groupe réfracto-réflecteur de Klevtsov",
                    "La distance entre le premier dioptre et le miroir principal ne peut excéder 3/4 R.");
        else
            EtatSaisie.MessageRefusAffiche = false;
        return AfficheValeur(EtatSaisie.ValeurAvantSaisie, "#0.#");
    }
    if (StockeOuRefuse(SaisieDistanceDiaphragmeMiroirKlevtsov, *lu))
        Conclut(SaisieDistanceDiaphragmeMiroirKlevtsov, *lu);
}

void RegleDiametreMenisque()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu)
        return;
    // A diameter of 0.1 or less escapes the check, so the field can be cleared even under a set
    // entrance diameter.
    if (*lu > 0.1 && *lu < Instrument.DiametreEntree)
        return Refuse("Quivane - Saisie du diamètre du ménisque de Maksutov",
                      "Le diamètre du ménisque doit être supérieur ou égal au diamètre du diaphragme d'entrée");
    if (Inchange(*lu) || !StockeOuRefuse(SaisieDiametreMenisque, *lu))
        return;
    Conclut(SaisieDiametreMenisque, *lu);
}

// The radii are typed as magnitudes: a "-" typed before one is dropped.
void RegleRayonMenisque(std::int32_t codeJournal)
{
    // Text that is neither empty nor a number is ignored silently, and the box keeps it.
    if (!SaisieVide() && !SaisieEstNombre())
        return;
    const double x = ArrondiAuPas(std::abs(LitSaisieBrute()), 10);
    if (Inchange(x) || !StockeOuRefuse(codeJournal, x))
        return;
    Conclut(codeJournal, x);
}

// The plate or meniscus's distance from the mirror is judged by the form; a refusal shows the stored distance.
void ReglePositionLame()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu || Inchange(*lu))
        return;
    const double x = *lu;
    VerifieInstrument();
    const TInstrument& I = Instrument;
    const double F1 = I.FocalePrimaire;
    const double t = I.EpaisseurLame;
    const double s = I.DiametreSecondaire;
    const double dSF = I.DistanceSecondaireFoyer;
    const double e2 = I.EpaisseurSecondaire;
    // The meniscus must end before the stop: the stop distance less the meniscus's total
    // thickness.
    const double limiteDiaphragme = static_cast<double>(I.DistanceDiaphragmeMiroir) - I.EpaisseurTotaleMenisque;
    // A refusal warns and puts the box back on the stored distance. The typed value is never
    // stored.
    const auto refuse = [&](const std::string& titre, const std::string& texte) {
        Signale(titre, texte);
        AfficheValeur(I.DistanceLameMiroir, "#0.#");
    };
    bool accepte = false;
    switch (Forme())
    {
    case Schmidt:
        // Example: F1 = 1000 and t = 20 require x >= 1010, so the plate's middle lies past the
        // focus.
        if (F1 <= 1)
            refuse(LegendePositionLame, "Indiquez auparavant la valeur de la distance focale");
        else if (x >= F1 + t / 2)
            accepte = true;
        else
            refuse(LegendePositionLame, "La lame doit être au-delà du foyer");
        break;
    case SchmidtNewton:
        if (F1 <= 1)
            refuse(LegendePositionLame, "Indiquez auparavant la valeur de la distance focale");
        else if (x >= e2 / std::sqrt(2.0) + (F1 - dSF) + s / 2 + t / 2 || x < 0.1)
            accepte = true;
        else
            refuse(LegendePositionLame, "La lame doit être au-delà du miroir plan");
        break;
    // The value is taken only once F1, the thickness and the focus-to-secondary distance all
    // exceed 1. Otherwise it is dropped with no message.
    case SchmidtCassegrain: accepte = F1 > 1 && t > 1 && I.DistanceFoyerPrimaireSecondaire > 1; break;
    case Maksutov:
        // An unset focal length (F1 <= 1) lets any distance through, since there is nothing yet to
        // judge it against.
        if (F1 <= 1 || (x >= F1 && x <= limiteDiaphragme) || x < 0.1)
            accepte = true;
        else
            refuse(LegendePositionMenisque, x < F1 ? "Le ménisque doit être au-delà du foyer"
                                                   : "Le ménisque doit se situer entre le diaphragme et le foyer");
        break;
    case MaksutovCassegrain:
        // A refusal is possible only when the secondary sits on the meniscus and x is at least F1
        // - 10. Example: F1 = 1000 accepts 989.9 and refuses 995.
        if (F1 <= 1 || !I.SecondaireSurMenisque || x < F1 - 10 || x < 0.1)
            accepte = true;
        else if (PasseAffichee())
        {
            // Between F1 - 10 and F1 the meniscus is before the focus, but too near it for the spot it carries.
            PortsEdition.AfficheAvertissement(LegendePositionMenisque,
                                              x > F1 ? "Le ménisque doit se situer entre le miroir et le foyer"
                                                     : TexteRefus("le ménisque serait à moins de 10 mm du foyer"));
            AfficheValeur(I.DistanceLameMiroir, "#0.#");
        }
        else
            AfficheValeur(I.DistanceLameMiroir, "#0.#");
        break;
    case MaksutovNewton:
    {
        // m is the far edge of the flat mirror, as in the Schmidt-Newton bound but without the
        // plate's half thickness.
        const double m = e2 / std::sqrt(2.0) + (F1 - dSF) + s / 2;
        // The range is checked only when the flat mirror's distance and diameter are both set.
        // Otherwise any value passes.
        if (F1 <= 1 || x <= 0.1 || (x >= m && x <= limiteDiaphragme) || dSF < 1 || s < 1)
            accepte = true;
        else
            refuse("Quivane - Position  du ménisque correcteur",
                   dSF > 1e-6 && s > 1e-6 && x < m
                       ? "Le ménisque doit être au-delà du miroir plan."
                       : "Le ménisque doit se situer entre le diaphragme et le miroir plan.");
        break;
    }
    // These forms have no plate or meniscus position, so the value is neither accepted nor stored.
    case Aucun:
    case Newton:
    case Cassegrain:
    case RitcheyChretien:
    case Gregory:
    case Lunette:
    case Schwarzschild:
    case DallKirkham:
    case KlevtsovCassegrain:
    case LurieHoughton:
    case HoughtonCassegrain: break;
    }
    // The edit is concluded with the stored distance rather than x, so the box and the journal
    // show what the store kept.
    if (accepte && StockeOuRefuse(SaisieDistanceLameMiroir, x))
        Conclut(SaisieDistanceLameMiroir, Instrument.DistanceLameMiroir);
}

void RegleCoefficientK()
{
    const auto lu = LitSaisieCommune(10);
    if (!lu || Inchange(*lu))
        return;
    // Values outside 0 to 2, inclusive at both ends, are refused and the box shows the stored K.
    // The unchanged test comes first.
    if (*lu < 0 || *lu > 2)
    {
        Signale("Quivane - Profil de la lame de Schmidt", "La valeur de K doit être comprise entre 0 et 2");
        return AfficheValeur(Instrument.CoefficientK, "#0.#");
    }
    if (StockeOuRefuse(SaisieCoefficientK, *lu))
        Conclut(SaisieCoefficientK, *lu, "0.#");
}

} // namespace

// Returns false for any code these rules do not handle. The Klevtsov radius is journaled under the
// Schmidt code and the Houghton radius under the Maksutov code, while both mirror diameter codes
// and both meniscus radii keep their own codes.
bool AppliqueRegleLame(TCodeSaisie code)
{
    switch (code)
    {
    case SaisieDiametreMiroir:
    case SaisieDiametreMiroirHoughton: RegleDiametreMiroir(code); return true;
    case SaisieRayonCourburePrimaireSchmidt:
    case SaisieRayonCourburePrimaireKlevtsov: RegleRayonCourbure(SaisieRayonCourburePrimaireSchmidt); return true;
    case SaisieRayonCourburePrimaireMaksutov:
    case SaisieRayonCourburePrimaireHoughton: RegleRayonCourbure(SaisieRayonCourburePrimaireMaksutov); return true;
    case SaisieFocaleSchmidt:
    case SaisieFocaleResultanteSchmidtNewton: RegleFocaleSchmidt(); return true;
    case SaisieEpaisseurLame: RegleEpaisseurLame(); return true;
    case SaisieDeformationLame: RegleCoefficientDeformationLame(); return true;
    case SaisieDistanceDiaphragmeMiroirMaksutov: RegleDiaphragme(); return true;
    case SaisieDistanceDiaphragmeMiroirKlevtsov: RegleGroupeKlevtsov(); return true;
    case SaisieDiametreMenisque: RegleDiametreMenisque(); return true;
    case SaisieRayonMenisque1:
    case SaisieRayonMenisque2: RegleRayonMenisque(code); return true;
    case SaisieDistanceLameMiroir: ReglePositionLame(); return true;
    case SaisieCoefficientK: RegleCoefficientK(); return true;
    default: return false;
    }
}
