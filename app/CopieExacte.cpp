// The exact values of the program's own copy of a design: one table, in the copy's order, that writes them and puts
// them back, each value judged once, as its field holds it.
#include "app/CopieExacte.h"

#include "app/Etat.h"
#include "app/FichierEcriture.h"
#include "app/FichierFormat.h"
#include "app/FichierLecture.h"
#include "app/Journal.h"
#include "app/Vues.h"
#include "dialogs/PreferencesCalcul.h"
#include "editing/Bornes.h"
#include "editing/Nombres.h"
#include "optics/GardeCalcul.h"
#include "optics/Modele.h"
#include "platform/Format.h"
#include "platform/Services.h"
#include "sheet/ControlesBlocs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <type_traits>
#include <utility>

namespace {

// What a value read back must be besides one its field holds, judged on the value as the field holds it; none
// where it may be any such value.
using TRegle = std::function<bool(double)>;

// One entry of the table: the lines it writes, and how it puts them back.
struct TValeurExacte
{
    std::size_t Lignes = 1;
    std::function<void(std::vector<std::string>&)> Ecrit;
    // Given exactly its lines; leaves the design as the read left it when they hold no value of ours.
    std::function<void(std::span<const std::string>)> Remet;
};

// A number as the copy writes it: the copy keeps a zero's sign, which the number reader, for what is typed, drops.
// None for a line that holds no number.
std::optional<double> NombreDeLigne(const std::string& ligne)
{
    return ligne == "-0" ? std::optional<double>(-0.0) : NombreLisible(ligne, PolitiqueDialogue);
}

// Whether a field of type T holds the value as it stands, judged before any conversion: a finite number, whole and
// within the type's range for a count or an index, within the 32-bit range for a single-precision field.
template <class T>
bool Representable(double v)
{
    if (!std::isfinite(v))
        return false;
    if constexpr (std::is_same_v<T, bool>)
        return true;
    else if constexpr (std::is_integral_v<T>)
        return v == std::trunc(v) && v >= static_cast<double>(std::numeric_limits<T>::min()) &&
               v <= static_cast<double>(std::numeric_limits<T>::max());
    else if constexpr (std::is_same_v<T, float>)
        return TientEnSimple(v);
    else
        return true;
}

// The one judgement of a line: its value as a field of type T holds it, when the field can hold it and the rule
// takes it so held (an index of 4.9999999999 is the index 5 in single precision, which no file line takes).
template <class T>
std::optional<T> Tenu(const std::string& ligne, const TRegle& regle)
{
    const std::optional<double> v = NombreDeLigne(ligne);
    if (!v || !Representable<T>(*v))
        return std::nullopt;
    T tenu{};
    if constexpr (std::is_same_v<T, bool>)
        tenu = *v != 0;
    else
        tenu = static_cast<T>(*v);
    if (regle && !regle(static_cast<double>(tenu)))
        return std::nullopt;
    return tenu;
}

template <class T>
TValeurExacte Nombre(T& champ, TRegle regle = {})
{
    return {1, [&champ](std::vector<std::string>& l) { l.push_back(FormateExact(static_cast<double>(champ))); },
            [&champ, regle](std::span<const std::string> l) {
                if (const std::optional<T> v = Tenu<T>(l[0], regle))
                    champ = *v;
            }};
}

// A value within the range the entry box, and the design file's line with it, holds it to.
TRegle DansSaBorne(TBorne borne)
{
    return [borne](double v) { return DansLaBorne(borne, v); };
}

// A value within the range a journal record takes, both ends included.
TRegle Entre(double minimum, double maximum)
{
    return [minimum, maximum](double v) { return v >= minimum && v <= maximum; };
}

// A setting of the preferences, within its box's range as the preferences' record carries it.
template <class T>
TValeurExacte Preference(T& champ, TBoitePreference boite)
{
    return Nombre(champ, [boite](double v) { return DansLaPlageDeLaBoite(boite, v); });
}

TValeurExacte Texte(std::string& champ)
{
    return {1, [&champ](std::vector<std::string>& l) { l.push_back(champ); },
            [&champ](std::span<const std::string> l) { champ = l[0]; }};
}

// A row the row commands copied, its seven numbers (whether it holds a row, its radius, thickness and diameter, its
// three indices) then its glass. Its cells are held as the design file's reader holds a table's, as the clipboard's
// single precision holds them: a row of which one number is none a cell of the table could hold is no row the user
// copied, and is dropped whole.
TValeurExacte RangeeCopiee(TLigneCopiee& valeurs, std::string& matiere)
{
    const TRegle longueur = DansSaBorne(TBorne::Longueur);
    const TRegle indice = DansSaBorne(TBorne::Indice);
    const std::array<TRegle, std::tuple_size_v<TLigneCopiee>> regles = {TRegle{}, longueur, longueur, longueur,
                                                                        indice,   indice,   indice};
    return {std::tuple_size_v<TLigneCopiee> + 1,
            [&valeurs, &matiere](std::vector<std::string>& l) {
                for (const float v : valeurs)
                    l.push_back(FormateExact(v));
                l.push_back(matiere);
            },
            [&valeurs, &matiere, regles](std::span<const std::string> l) {
                TLigneCopiee lues{};
                for (std::size_t k = 0; k < lues.size(); ++k)
                {
                    const std::optional<float> v = Tenu<float>(l[k], regles[k]);
                    if (!v)
                        return;
                    lues[k] = *v;
                }
                valeurs = lues;
                matiere = l.back();
            }};
}

// The place of a value the design no longer holds (the entry box's focal length): written 0, read as nothing.
TValeurExacte PlaceLibre()
{
    return {1, [](std::vector<std::string>& l) { l.push_back("0"); }, [](std::span<const std::string>) {}};
}

// The range the form's section of a design file holds a value of the instrument to, where a line of it holds the
// value: one it would refuse is no value of a design the program wrote.
template <class T>
TRegle RegleSection(T TInstrument::*champ)
{
    return [champ](double v) {
        for (const TChampFichier& c : ChampsInstrument(Instrument.TypeInstrument, Instrument.SecondaireSurMenisque))
        {
            if constexpr (std::is_same_v<T, double>)
            {
                if (c.Genre == TGenreChamp::Reel && c.Reel == champ)
                    return DansLaBorne(BorneDuChamp(champ), v);
            }
            else if (c.Genre == TGenreChamp::ReelSimple && c.Simple == champ)
                return DansLaBorne(TBorne::Longueur, v);
        }
        return true;
    };
}

// A start of the afocal search the solved position's line holds as that line writes it: without a device to place,
// the start is the position the file keeps, and 999 999.9999999, under the line's bound, is written 1000000, which
// the reader refuses.
bool PositionDeSaLigne(double v)
{
    const std::optional<double> ecrite = NombreLisible(LignePositionDispositif(v));
    return ecrite && DansLaBorne(TBorne::Longueur, *ecrite);
}

// The plate's profile is one of its four faces.
bool ProfilConnu(double v)
{
    return v >= static_cast<int>(ProfilAucun) && v <= static_cast<int>(ProfilPartage);
}

// The field's shape, which only the forms with its button let the user change (their file has its line too).
bool ChampDeLaForme(double)
{
    return FormePossede(Instrument.TypeInstrument, TControleBloc::BoutonChampCourbe);
}

template <class T, std::size_t N>
void Elements(std::vector<TValeurExacte>& t, std::array<T, N>& valeurs, TRegle regle = {})
{
    for (T& v : valeurs)
        t.push_back(Nombre(v, regle));
}

template <std::size_t N>
void Textes(std::vector<TValeurExacte>& t, std::array<std::string, N>& textes)
{
    for (std::string& texte : textes)
        t.push_back(Texte(texte));
}

// The table, in parts: the first is what the oldest copies hold, each other one what a later version added after it.
std::vector<std::vector<TValeurExacte>> Parties()
{
    using R = TReglages;
    using I = TInstrument;
    std::vector<std::vector<TValeurExacte>> parties;

    // Every value of the instrument, those the file leaves to the read's formulas included; then the solver's stop:
    // a failed solve is not tried again by the next refresh, the values it left stay.
    auto& instrument = parties.emplace_back();
    for (double I::*champ : ChampsReelsInstrument())
        instrument.push_back(Nombre(Instrument.*champ, RegleSection(champ)));
    instrument.push_back(PlaceLibre());
    for (float I::*champ : ChampsSimplesInstrument())
        instrument.push_back(Nombre(Instrument.*champ, RegleSection(champ)));
    instrument.push_back(Nombre(Systeme.CalculEchoue));

    // Nor does the solver run at all once a search has stopped, until a view command starts it again: the design
    // kept the values of the last solve before the stop, which solving again would not give.
    parties.push_back({Nombre(Systeme.CalculInterrompu)});

    // The values no line of the design file holds: the afocal search's start (held to what the solved position's
    // line holds, where it takes the search), the instrument's tints, the plate's shape, and the settings kept with
    // the design that the file leaves out.
    auto& horsFichier = parties.emplace_back();
    horsFichier.push_back(Nombre(Systeme.DistanceFoyerDioptreDepart, PositionDeSaLigne));
    horsFichier.push_back(Nombre(Instrument.TeinteMiroirs));
    horsFichier.push_back(Nombre(Instrument.TeinteLentilles));
    horsFichier.push_back(Nombre(Instrument.CoteLame));
    horsFichier.push_back(Nombre(Instrument.ProfilLame, ProfilConnu));
    horsFichier.push_back(Nombre(Instrument.ChampCourbe, ChampDeLaForme));
    // The settings kept with the design are held to the ranges their journal records take: a zoom past the steps of
    // its commands would overflow the star view's scale, and no command puts the star on the other side of the axis.
    // The image distance's record takes any distance.
    using B = TBoitePreference;
    horsFichier.push_back(Preference(Reglages.DecalageMiseAuPoint, B::SaisieDec));
    for (bool R::*reglage : {&R::ImpressionFondNoir, &R::ImpressionCouleur})
        horsFichier.push_back(Nombre(Reglages.*reglage));
    for (auto [reglage, boite] : {std::pair{&R::PasRayon, B::IncrementRdc}, std::pair{&R::PasEpaisseur, B::IncrementEp},
                                  std::pair{&R::PasDiametre, B::IncrementDia}, std::pair{&R::PasIndice, B::IncrementN},
                                  std::pair{&R::PasPhi, B::IncrementPhi}, std::pair{&R::PasGamma, B::IncrementGamma}})
        horsFichier.push_back(Preference(Reglages.*reglage, boite));
    horsFichier.push_back(Nombre(Reglages.RayonsLumineuxTraces));
    horsFichier.push_back(Nombre(Reglages.DistanceAxeImage));
    horsFichier.push_back(Nombre(Reglages.ZoomEtoileUnique, Entre(1, ZoomMaximalEtoileUnique)));
    horsFichier.push_back(Nombre(Reglages.ZoomEtoileMultiple, Entre(1, ZoomMaximalEtoileMultiple)));
    horsFichier.push_back(Nombre(Reglages.AnalyseChromatique));
    horsFichier.push_back(Nombre(Reglages.DistanceAxeEtoile, Entre(0, std::numeric_limits<double>::max())));
    // The plate's divisors, which a form's formulas leave as they were while the design cannot be computed.
    Elements(horsFichier, Instrument.CoefficientsAspheriquesLame);
    Elements(horsFichier, Instrument.CoefficientsAspheriquesLameProche);
    // The lens group's rows past those the file writes, and those of the forms whose file describes them by the
    // instrument's values: a row the file may write one day holds what its line would take.
    const TRegle longueur = DansSaBorne(TBorne::Longueur);
    const TRegle indice = DansSaBorne(TBorne::Indice);
    Elements(horsFichier, Groupe.RayonGroupe, longueur);
    Elements(horsFichier, Groupe.EpaisseurGroupe, longueur);
    Elements(horsFichier, Groupe.DiametreGroupe, longueur);
    Elements(horsFichier, Groupe.IndiceRougeGroupe, indice);
    Elements(horsFichier, Groupe.IndiceVertGroupe, indice);
    Elements(horsFichier, Groupe.IndiceBleuGroupe, indice);

    // The rows copied from the lens device and from the lens group, which paste into the design.
    parties.push_back({RangeeCopiee(Edition.LigneCopiee, Edition.MatiereCopiee),
                       RangeeCopiee(Edition.LigneCopieeGroupe, Edition.MatiereCopieeGroupe)});

    // The glasses of every row of the lens group, those past the rows the file writes included (a catalogue glass
    // may be chosen for a row the group does not have yet).
    Textes(parties.emplace_back(), Groupe.MatiereGroupe);

    // The media of every element of the lens device, those past the rows the file writes included (a catalogue
    // glass may be chosen for the row after the last); last, the name of the file the journal started from: a copy
    // a recovery wrote stands for that file, and a recovery from it names the design as the first did.
    auto& milieux = parties.emplace_back();
    Elements(milieux, Dispositif.IndiceRouge, indice);
    Elements(milieux, Dispositif.IndiceVert, indice);
    Elements(milieux, Dispositif.IndiceBleu, indice);
    Textes(milieux, Dispositif.MatiereDioptre);
    milieux.push_back({1, [](std::vector<std::string>& l) { l.push_back(Etat.Journal.NomFichierOrigine); },
                       [](std::span<const std::string> l) { NommeFichierOrigine(l[0]); }});
    return parties;
}

const std::vector<std::vector<TValeurExacte>>& Table()
{
    static const std::vector<std::vector<TValeurExacte>> table = Parties();
    return table;
}

std::size_t LignesPartie(const std::vector<TValeurExacte>& partie)
{
    return std::accumulate(partie.begin(), partie.end(), std::size_t{0},
                           [](std::size_t n, const TValeurExacte& v) { return n + v.Lignes; });
}

// The primary's radius and powers as the read gave them.
struct TPuissances
{
    double Rayon;
    double Cube;
    double Cinquieme;
};

TPuissances PuissancesLues()
{
    return {Instrument.RayonCourburePrimaire, Instrument.RayonPrimaireCube, Instrument.RayonPrimairePuissance5};
}

// Where the read derived the primary's powers from the radius the file's lines give (the mirror forms' formulas),
// they are that radius's on every design: powers of the copy that are not its radius's are derived again from it.
// The forms that leave them, and the designs whose formulas did not reach them, keep the copy's.
void DeriveLesPuissancesDuRayon(const TPuissances& lues)
{
    if (lues.Rayon == 0 || lues.Cube != std::pow(lues.Rayon, 3) || lues.Cinquieme != std::pow(lues.Rayon, 5))
        return;
    TInstrument& i = Instrument;
    const auto accordee = [](double puissance, double attendue) {
        return std::abs(puissance - attendue) <= 1e-9 * std::abs(attendue);
    };
    const double cube = std::pow(i.RayonCourburePrimaire, 3);
    const double cinquieme = std::pow(i.RayonCourburePrimaire, 5);
    if (!accordee(i.RayonPrimaireCube, cube) || !accordee(i.RayonPrimairePuissance5, cinquieme))
    {
        i.RayonPrimaireCube = cube;
        i.RayonPrimairePuissance5 = cinquieme;
    }
}

// Each value of the table from its lines, as far as the copy goes: an older copy ends after one of its parts.
void RemetLignes(std::span<const std::string> reste)
{
    for (const std::vector<TValeurExacte>& partie : Table())
        for (const TValeurExacte& valeur : partie)
        {
            if (reste.size() < valeur.Lignes)
                return;
            valeur.Remet(reste.first(valeur.Lignes));
            reste = reste.subspan(valeur.Lignes);
        }
}

} // namespace

std::vector<std::string> LignesValeursExactes()
{
    std::vector<std::string> lignes;
    for (const std::vector<TValeurExacte>& partie : Table())
        for (const TValeurExacte& valeur : partie)
            valeur.Ecrit(lignes);
    return lignes;
}

std::span<const std::size_t> LongueursValeursExactes()
{
    static const std::vector<std::size_t> longueurs = [] {
        std::vector<std::size_t> l;
        std::size_t n = 0;
        for (const std::vector<TValeurExacte>& partie : Table())
            l.push_back(n += LignesPartie(partie));
        return l;
    }();
    return longueurs;
}

void RemetValeursExactes(const std::string& chemin)
{
    // The copy is the program's own file, always written in Windows-1252.
    auto fichier = Services().Fichiers->OuvreLecture(chemin, TCodage::Windows1252);
    std::string ligne;
    while (fichier->LitLigne(ligne))
        if (ligne == TitreValeursExactes)
            break;
    if (ligne != TitreValeursExactes)
        return;
    std::vector<std::string> lignes;
    while (fichier->LitLigne(ligne) && fichier->LigneTerminee())
        lignes.push_back(ligne);
    const std::span<const std::size_t> longueurs = LongueursValeursExactes();
    if (std::find(longueurs.begin(), longueurs.end(), lignes.size()) == longueurs.end())
        return;
    const TPuissances lues = PuissancesLues();
    RemetLignes(lignes);
    DeriveLesPuissancesDuRayon(lues);
}
