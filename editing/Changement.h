// The one way in for every change of the design: a command, a typed value, a row command, a frame's button, a device
// file placed, the position window and a request's answer all reach the design through it, so that none leaves a
// design its own file would refuse.
#pragma once

#include "editing/Ports.h"

#include <functional>
#include <string_view>

// Runs `changement`, which says whether it changed the design, through the shell's one routine: a computation that
// failed is started again first, the form's set-up is tried without beeps or questions, and the lines a save would
// then write are judged by the reader's own pass. The change is kept with the records it appended, or the whole design
// comes back as it was with no record; the caller says why. A change is refused only when the design before it was one
// its file holds, since otherwise the cause is not the change's. A replay applies its record as it stands.
inline TIssueChangement Change(const std::function<bool()>& changement,
                               TExigenceChangement exigence = TExigenceChangement::Tenue,
                               TRelanceChangement relance = TRelanceChangement::SiEchec)
{
    return PortsEdition.Change(changement, exigence, relance);
}

// Why a command was refused when its change is: the end of its message's sentence.
inline constexpr std::string_view RaisonChangementNonTenu =
    "une valeur qui en découlerait serait trop grande pour être enregistrée";

// A change with no message of its own (a frame's button, a click on the sheet): refused with a beep and a message
// that says why. True when it was kept.
bool ChangeOuRefuse(const std::function<bool()>& changement);
