// The lightness contrast Lc of a text colour on a background by the Accessible Perceptual
// Contrast Algorithm (APCA-W3, constants 0.0.98G-4g), and the usual minimum levels for its uses.
#pragma once

#include "colour/ColorValue.h"

#include <string>

namespace tintor {

// Signed Lc, about -108 to 106: positive for dark text on a light background, negative for
// light text on a dark one, 0 when the two are too close to read. The high byte is ignored.
double ApcaContrast(TColor text, TColor background);

// Lc as it is shown: tenths, rounded half away from zero; -685 for -68.541. The levels below
// are judged on this same figure, so a shown 75.0 always reaches the body-text level.
int ApcaTenths(double lc);

// "63.1", "-68.5", "0.0": Lc with one decimal.
std::string ApcaText(double lc);

// The uses APCA names minimum levels for, from the strictest. Each reaches its level with
// |Lc| at or above the minimum, whichever the polarity.
enum class ApcaUse {
    PreferredBody, // Lc 90: the preferred level for body text
    BodyText,      // Lc 75: the minimum for columns of body text (18 px and up)
    ContentText,   // Lc 60: the minimum for other text meant to be read (24 px, or 16 px bold)
    LargeText,     // Lc 45: the minimum for large, heavy text (36 px, or 24 px bold) and headlines
    SpotText,      // Lc 30: the minimum for any text, and for solid non-text such as icons
    NonText,       // Lc 15: the minimum for non-text that must be seen at all (dividers, outlines)
};

inline constexpr ApcaUse ApcaUses[] = {ApcaUse::PreferredBody, ApcaUse::BodyText,
                                       ApcaUse::ContentText,   ApcaUse::LargeText,
                                       ApcaUse::SpotText,      ApcaUse::NonText};

// The minimum |Lc| of a use: 90, 75, 60, 45, 30 or 15.
int ApcaMinimum(ApcaUse use);

// Whether the pair's Lc, as shown, reaches the minimum of the use.
bool ApcaReaches(double lc, ApcaUse use);

// A short English name of a use for the command line: "body text", "large text", ...
const char* ApcaUseName(ApcaUse use);

} // namespace tintor
