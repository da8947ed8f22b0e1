// The preferences without their window.
#include "dialogs/PreferencesCalcul.h"

#include "dialogs/ReglagesCommuns.h"
#include "editing/Nombres.h"
#include "editing/Regles.h"
#include "editing/Ports.h"
#include "optics/Initialisation.h"
#include "optics/Modele.h"
#include "platform/Format.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace {

constexpr const char* TropLoin = "Cette distance ne peut pas être supérieure au rayon (= 0,5)";
constexpr const char* TropPres = "Cette distance ne peut pas être inférieure à 0,1 rayon";
constexpr const char* HorsDecalage = "Cette distance doit être comprise entre +10 et -10mm";
constexpr const char* HorsPas = "Cette valeur doit être inférieure à 100mm";
constexpr const char* HorsPasIndice = "Cette valeur doit être inférieure à 0,1";
constexpr const char* HorsPasForme = "Cette valeur doit être inférieure à 15";

// The fixed rules of one edit box: how many decimals it rounds to, the format pattern for each
// use, its range and its messages.
struct TRegleBoite
{
    int Decimales;
    const char* MotifAffiche; // on opening
    const char* MotifValide; // written back by the validator
    const char* MotifJournal;
    double Minimum;
    double Maximum;
    // When true, Maximum itself is refused as well as anything above it.
    bool MaximumExclu;
    // When false, a negative text is ignored rather than refused, and the value read is taken as
    // positive.
    bool SigneAdmis;
    const char* MessageBas;
    const char* MessageHaut;
    // Used only when a journal record is replayed and its column for this box holds nothing but
    // blanks.
    double ValeurVide; // what a blank journal column gives
};

// Rows are indexed by the enum's value, so their order must stay that of TBoitePreference:
// distance, offset, then the six steps from radius to gamma.
const TRegleBoite& Regle(TBoitePreference boite)
{
    static constexpr std::array<TRegleBoite, 8> Regles = {{
        {5, "0.00000", "#0.00000", "0.00000", 0.1, 0.5, false, false, TropPres, TropLoin, 0.43301},
        {3, "0.000", "#0.000", "0.000", -10, 10, false, true, HorsDecalage, HorsDecalage, 0},
        {2, "0.00", "#0.00", "0.00", 0, 100, false, false, HorsPas, HorsPas, 1.0},
        {2, "0.00", "#0.00", "0.00", 0, 100, false, false, HorsPas, HorsPas, 0.1},
        {1, "0.0", "#0.0", "0.0", 0, 100, false, false, HorsPas, HorsPas, 1.0},
        // 0.1 itself is refused: 0.0999 is the largest index step.
        {4, "0.0000", "#0.0000", "0.0000", 0, 0.1, true, false, HorsPasIndice, HorsPasIndice, 0.001},
        {3, "0.0000", "#0.000", "0.000", 0, 15, false, false, HorsPasForme, HorsPasForme, 0.01},
        {4, "0.0000", "#0.0000", "0.0000", 0, 15, false, false, HorsPasForme, HorsPasForme, 0.01},
    }};
    return Regles[static_cast<std::size_t>(boite)];
}

double Valeur(const TPreferences& p, TBoitePreference boite)
{
    switch (boite)
    {
    case TBoitePreference::SaisieDist: return p.DistanceAxeRayonFoyer;
    case TBoitePreference::SaisieDec: return p.DecalageMiseAuPoint;
    case TBoitePreference::IncrementRdc: return p.PasRayon;
    case TBoitePreference::IncrementEp: return p.PasEpaisseur;
    case TBoitePreference::IncrementDia: return p.PasDiametre;
    case TBoitePreference::IncrementN: return p.PasIndice;
    case TBoitePreference::IncrementPhi: return p.PasPhi;
    case TBoitePreference::IncrementGamma: return p.PasGamma;
    }
    // Reached only for a value outside the eight enumerators.
    return 0;
}

// Every setting but the distance is single precision: it takes the nearest single.
void Stocke(TPreferences& p, TBoitePreference boite, double valeur)
{
    // The float conversion is why a setting rarely equals its decimal text exactly (0.1 becomes
    // 0.100000001…), and why MemeValeur compares formatted texts rather than numbers.
    const auto simple = static_cast<float>(valeur);
    switch (boite)
    {
    case TBoitePreference::SaisieDist: p.DistanceAxeRayonFoyer = valeur; break;
    case TBoitePreference::SaisieDec: p.DecalageMiseAuPoint = simple; break;
    case TBoitePreference::IncrementRdc: p.PasRayon = simple; break;
    case TBoitePreference::IncrementEp: p.PasEpaisseur = simple; break;
    case TBoitePreference::IncrementDia: p.PasDiametre = simple; break;
    case TBoitePreference::IncrementN: p.PasIndice = simple; break;
    case TBoitePreference::IncrementPhi: p.PasPhi = simple; break;
    case TBoitePreference::IncrementGamma: p.PasGamma = simple; break;
    }
}

// The distance goes to Systeme and every other setting to Reglages; TerminePreferences marks the
// design modified only for a change of the first.
void AppliquePreferences(const TPreferences& p)
{
    Systeme.DistanceAxeRayonFoyer = p.DistanceAxeRayonFoyer;
    TReglages& r = Reglages;
    r.DecalageMiseAuPoint = p.DecalageMiseAuPoint;
    r.ImpressionFondNoir = p.ImpressionFondNoir;
    r.ImpressionCouleur = p.ImpressionCouleur;
    r.PasRayon = p.PasRayon;
    r.PasEpaisseur = p.PasEpaisseur;
    r.PasDiametre = p.PasDiametre;
    r.PasIndice = p.PasIndice;
    r.PasPhi = p.PasPhi;
    r.PasGamma = p.PasGamma;
}

// The message of a rounded value out of the box's range, nothing when it is within.
const char* Refus(const TRegleBoite& regle, double arrondi)
{
    // The lower bound is checked first, so a value below Minimum always gets MessageBas even when
    // both messages are the same.
    if (arrondi < regle.Minimum)
        return regle.MessageBas;
    // For the index step (maximum 0.1, excluded), 0.1 gives MessageHaut through the second test
    // while 0.0999 passes both.
    if (arrondi > regle.Maximum || (regle.MaximumExclu && arrondi >= regle.Maximum))
        return regle.MessageHaut;
    return nullptr;
}

// Two values the box shows alike, at its decimals.
bool MemeValeur(const TRegleBoite& regle, double a, double b)
{
    // Texts are compared, not doubles: sqrt(3)/4 = 0.4330127… and 0.43301 both format as "0.43301"
    // at five decimals, so the exact stored distance is left alone.
    return FormateNombre(a, regle.MotifJournal) == FormateNombre(b, regle.MotifJournal);
}

// The text as a value of the box: read, rounded to its decimals (a half to even), checked against its range. Nothing
// when the text is ignored; the message when the value is refused.
struct TLecture
{
    std::optional<double> Valeur;
    const char* Message = nullptr;
};

// Three outcomes: no value (the text is ignored), a value with a message (refused), or a value
// alone (accepted).
TLecture LitBoite(const TRegleBoite& regle, std::string_view texte)
{
    if (ReconnaitNombre(texte, PolitiqueDialogue) == PasUnNombre)
        return {};
    double valeur = LitNombre(texte, PolitiqueDialogue);
    if (!regle.SigneAdmis)
    {
        if (valeur < 0)
            return {};
        // Only zero or positive values reach this line, so fabs only turns a typed -0 into +0.
        valeur = std::fabs(valeur);
    }
    const double echelle = std::pow(10.0, regle.Decimales);
    // In the default rounding mode nearbyint takes a half to even: 0.125 at two decimals gives
    // 12.5, then 12, then 0.12.
    const double arrondi = std::nearbyint(valeur * echelle) / echelle;
    // The rounded value is returned even when refused, so callers test Message before using it.
    return {arrondi, Refus(regle, arrondi)};
}

// Pads with blanks up to `largeur`, or cuts a longer text to that width.
std::string Colonne(std::string texte, std::size_t largeur)
{
    texte.resize(largeur, ' ');
    return texte;
}

} // namespace

// The initializers follow TPreferences' field order; a field added there must be added here in the
// same place.
TPreferences LitPreferences()
{
    const TReglages& r = Reglages;
    return {Systeme.DistanceAxeRayonFoyer,
            r.DecalageMiseAuPoint,
            r.ImpressionFondNoir,
            r.ImpressionCouleur,
            r.PasRayon,
            r.PasEpaisseur,
            r.PasDiametre,
            r.PasIndice,
            r.PasPhi,
            r.PasGamma};
}

std::string TexteAffichePreference(TBoitePreference boite)
{
    return FormateNombre(Valeur(LitPreferences(), boite), Regle(boite).MotifAffiche);
}

// Read, then in turn: unreadable, ignored, refused, unchanged, stored; only the last writes to the
// settings.
TValidationBoite ValidePreference(TBoitePreference boite, const std::string& texte)
{
    const TRegleBoite& regle = Regle(boite);
    TPreferences p = LitPreferences();
    // This stored value is what goes back into the box when the text is refused or unreadable.
    const double stockee = Valeur(p, boite);
    const TLecture lue = LitBoite(regle, texte);
    // The focus offset is the one box that reads a sign: a text it cannot read (a doubled sign, "--2.1") is named
    // rather than dropped, and the offset stays. An emptied box is no text typed.
    if (!lue.Valeur && boite == TBoitePreference::SaisieDec && !texte.empty())
        return {TIssueValidation::Illisible, TexteIllisible(texte), FormateNombre(stockee, regle.MotifValide)};
    if (!lue.Valeur)
        return {};
    if (lue.Message != nullptr)
        return {TIssueValidation::Refuse, lue.Message, FormateNombre(stockee, regle.MotifValide)};
    if (MemeValeur(regle, *lue.Valeur, stockee))
        return {TIssueValidation::Inchange, {}, {}};
    // The setting is written to the globals at once, not when the dialog closes;
    // TerminePreferences finds the change later by comparing against its snapshot.
    Stocke(p, boite, *lue.Valeur);
    AppliquePreferences(p);
    // The box gets back the rounded value, so "1.234" in a two-decimal box reads "1.23"
    // afterwards.
    return {TIssueValidation::Stocke, {}, FormateNombre(*lue.Valeur, regle.MotifValide)};
}

// Nothing is rounded here; isfinite is needed because NaN fails both comparisons in Refus and
// would otherwise be in range.
bool DansLaPlageDeLaBoite(TBoitePreference boite, double valeur)
{
    return std::isfinite(valeur) && Refus(Regle(boite), valeur) == nullptr;
}

// ImpressionCouleur is not touched here, so the colour print option keeps its value.
void ReinitialisePreferences()
{
    Systeme.DistanceAxeRayonFoyer = 0.433;
    Reglages.DecalageMiseAuPoint = 0;
    Reglages.ImpressionFondNoir = true;
    InitialisePasFleches();
}

// Layout: distance in 0–8, offset in 9–17, the two flags at 18 and 19, then six steps of ten
// columns from 20 to 79, 80 in all; a number wider than its field is cut.
std::string TextePreferences(const TPreferences& p)
{
    const auto champ = [&p](TBoitePreference boite, std::size_t largeur) {
        return Colonne(FormateNombre(Valeur(p, boite), Regle(boite).MotifJournal), largeur);
    };
    return champ(TBoitePreference::SaisieDist, 9) + champ(TBoitePreference::SaisieDec, 9) +
           (p.ImpressionFondNoir ? "1" : "0") + (p.ImpressionCouleur ? "1" : "0") +
           champ(TBoitePreference::IncrementRdc, 10) + champ(TBoitePreference::IncrementEp, 10) +
           champ(TBoitePreference::IncrementDia, 10) + champ(TBoitePreference::IncrementN, 10) +
           champ(TBoitePreference::IncrementPhi, 10) + champ(TBoitePreference::IncrementGamma, 10);
}

bool AppliqueTextePreferences(const std::string& valeur)
{
    struct TColonne
    {
        TBoitePreference Boite;
        std::size_t Debut;
        std::size_t Largeur;
    };
    // Starts and widths must match TextePreferences; columns 18 and 19 are left out because they
    // hold the flags.
    static constexpr std::array<TColonne, 8> Colonnes = {{
        {TBoitePreference::SaisieDist, 0, 9},
        {TBoitePreference::SaisieDec, 9, 9},
        {TBoitePreference::IncrementRdc, 20, 10},
        {TBoitePreference::IncrementEp, 30, 10},
        {TBoitePreference::IncrementDia, 40, 10},
        {TBoitePreference::IncrementN, 50, 10},
        {TBoitePreference::IncrementPhi, 60, 10},
        {TBoitePreference::IncrementGamma, 70, 10},
    }};
    // Padding or cutting to exactly 80 keeps every substr and the two flag indices within the
    // text, whatever length it arrives with.
    const std::string texte = Colonne(valeur, 80);
    // Starting from the current settings lets a column that matches its setting leave it exact.
    TPreferences p = LitPreferences();
    for (const TColonne& c : Colonnes)
    {
        const TRegleBoite& regle = Regle(c.Boite);
        const std::string_view colonne = std::string_view(texte).substr(c.Debut, c.Largeur);
        double lue = regle.ValeurVide;
        if (colonne.find_first_not_of(' ') != std::string_view::npos)
        {
            const TLecture lecture = LitBoite(regle, colonne);
            // Returning before AppliquePreferences means one bad column leaves every setting as it
            // was.
            if (!lecture.Valeur || lecture.Message != nullptr)
                return false;
            lue = *lecture.Valeur;
        }
        if (!MemeValeur(regle, lue, Valeur(p, c.Boite)))
            Stocke(p, c.Boite, lue);
    }
    // Any character but '1', a blank included, reads as false.
    p.ImpressionFondNoir = texte[18] == '1';
    p.ImpressionCouleur = texte[19] == '1';
    AppliquePreferences(p);
    return true;
}

// `avant` is the snapshot taken before the dialog; the whole struct is compared, so a flag change
// alone also writes record 9101, and the distance is compared exactly.
void TerminePreferences(const TPreferences& avant)
{
    const TPreferences apres = LitPreferences();
    TermineReglages(apres != avant, CodeJournalPreferences, 0, TextePreferences(apres),
                    apres.DistanceAxeRayonFoyer != avant.DistanceAxeRayonFoyer);
}
