// Hooks through which the optical model reaches the window without knowing it: the window effects
// of the resets, the beeps and the focus-search questions. The program installs them at start-up; one
// called before that fails loudly (optics/Crochets.h).
#pragma once

#include "optics/Crochets.h"
#include "optics/GenresBip.h"

#include <optional>

// The requests of the focus searches, and an answer the user gave one: a search that diverges where the user answered
// before, in a computation the program repeats, takes that answer where it would have asked.
enum class TDemandeRecherche
{
    DecalageFoyer,
    DistanceFoyerDioptre
};
struct TReponseDonnee
{
    TDemandeRecherche Demande = TDemandeRecherche::DecalageFoyer;
    std::optional<double> Valeur; // none: the user stopped the computation
};

struct TNotifications
{
    // Both resets leave the document unnamed: path and save name emptied, DocumentNomme cleared.
    // Instrument reset: plate-glass table and row cursor blanked, sheet controls hidden (CheckBox1
    // ticked and hidden), caption "Quivane", save and print actions disabled, type list shown empty,
    // sheet image cleared.
    void (*InstrumentReinitialise)() = [] { CrochetAbsent("Notifications.InstrumentReinitialise"); };
    // Device reset: the three editing frames hidden, "replace device" enabled when
    // `instrumentValide`, the place-before/after, save and diameter-optimisation actions disabled.
    void (*DispositifReinitialise)(bool instrumentValide) = [](bool) {
        CrochetAbsent("Notifications.DispositifReinitialise");
    };
    void (*Bip)(int genre) = [](int) { CrochetAbsent("Notifications.Bip"); };
    // A focus search gave up: ask the user for a new start value, stored in `DistanceFoyerDioptre`
    // (afocal search) or `DecalageFoyerInitial` (focal searches) before returning true; false stops
    // the computation.
    bool (*DemandeDistanceFoyerDioptre)() = [] {
        CrochetAbsent("Notifications.DemandeDistanceFoyerDioptre");
        return false;
    };
    bool (*DemandeDecalageFoyer)() = [] {
        CrochetAbsent("Notifications.DemandeDecalageFoyer");
        return false;
    };
    // Asked before each request: the answer the user gave it when the computation first ran, taken in place of asking
    // (no beep, no question); none when the user is to be asked.
    std::optional<TReponseDonnee> (*ReponseDonnee)(TDemandeRecherche demande) = [](TDemandeRecherche) {
        CrochetAbsent("Notifications.ReponseDonnee");
        return std::optional<TReponseDonnee>{};
    };
};

inline TNotifications Notifications;

// Every hook back to missing, as before the program's start-up installs them.
inline void ReinitialiseNotifications()
{
    Notifications = TNotifications{};
}

// The same hooks doing nothing and asking nobody: for a computation run only to be looked at and undone, and for
// the tests and measurements that run the model alone.
inline constexpr TNotifications NotificationsMuettes{[] {},
                                                     [](bool) {},
                                                     [](int) {},
                                                     [] { return false; },
                                                     [] { return false; },
                                                     [](TDemandeRecherche) { return std::optional<TReponseDonnee>{}; }};

// The hooks muted for as long as it lives, and those installed before put back however its scope is left.
class TNotificationsMuettes
{
public:
    TNotificationsMuettes() : Installees_(Notifications) { Notifications = NotificationsMuettes; }
    ~TNotificationsMuettes() { Notifications = Installees_; }
    TNotificationsMuettes(const TNotificationsMuettes&) = delete;
    TNotificationsMuettes& operator=(const TNotificationsMuettes&) = delete;

private:
    TNotifications Installees_;
};
