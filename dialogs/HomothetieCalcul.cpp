// The homothety dialog's computations.
#include "dialogs/HomothetieCalcul.h"

#include "editing/Nombres.h"
#include "platform/Format.h"

#include <cmath>

// The text is read with the dialog's number policy. The value is clamped to [0.001, 1000] and
// comes back as a float, with the text to show and a flag telling whether it was clamped.
std::optional<TCoefficientSaisi> ValideCoefficientHomothetie(const std::string& texte)
{
    if (ReconnaitNombre(texte, PolitiqueDialogue) == PasUnNombre)
        return std::nullopt;
    const double lu = LitNombre(texte, PolitiqueDialogue);
    // A negative, infinite or NaN value gives nothing, like a non-number, so the box keeps its
    // text.
    if (lu < 0 || !std::isfinite(lu))
        return std::nullopt;
    // The limits as typed: 0,001 itself is accepted, although the nearest single-precision value is above it.
    if (lu < 0.001)
        return TCoefficientSaisi{CoefficientHomothetieMinimal, "0.001", true};
    if (lu > 1000)
        return TCoefficientSaisi{CoefficientHomothetieMaximal, "1000", true};
    // An accepted value is shown again with at most six decimals.
    return TCoefficientSaisi{static_cast<float>(lu), FormateNombre(lu, "#0.######"), false};
}

std::optional<std::string> VerifieCoefficientHomothetie(float coefficient, TPartiesHomothetie parties)
{
    return MessageHomothetie(VerifieLimitesHomothetie(coefficient, parties));
}

// Each flag being false means that part fails. So only DispositifAcceptable true names the
// instrument, only InstrumentAcceptable true names the device, and both false names both.
std::optional<std::string> MessageHomothetie(TLimitesHomothetie limites)
{
    if (limites.InstrumentAcceptable && limites.DispositifAcceptable)
        return std::nullopt;
    if (limites.DispositifAcceptable)
        return "Ce coefficient est trop important pour cet instrument.";
    if (limites.InstrumentAcceptable)
        return "Ce coefficient est trop important pour ce dispositif dioptrique.";
    return "Ce coefficient est trop important pour cet instrument et ce dispositif dioptrique.";
}
