// APCA-W3 lightness contrast: screen luminance by a simple 2.4 power curve, a soft clamp near
// black, separate exponents for each polarity, then scale, clamp and offset.
#include "colour/Apca.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace tintor {

namespace {

// The constants of APCA 0.0.98G-4g for sRGB.
constexpr double MainTrc = 2.4;
// The three weights sum to about 1, so white's Y is about 1.0 and black's is 0 before the clamp
// below.
constexpr double RedCoefficient = 0.2126729;
constexpr double GreenCoefficient = 0.7151522;
constexpr double BlueCoefficient = 0.0721750;
constexpr double NormalBackground = 0.56; // dark text on a light background
constexpr double NormalText = 0.57;
constexpr double ReverseText = 0.62; // light text on a dark background
constexpr double ReverseBackground = 0.65;
constexpr double BlackThreshold = 0.022;
constexpr double BlackClamp = 1.414;
constexpr double Scale = 1.14;
constexpr double Offset = 0.027;
constexpr double LowClip = 0.1;
constexpr double MinimumDeltaY = 0.0005;

// A byte 0..255 is scaled to 0..1 and raised to 2.4; 128 gives about 0.191.
double Channel(std::uint32_t byte) {
    return std::pow(byte / 255.0, MainTrc);
}

// Screen luminance, with the soft clamp that lifts very dark colours.
double ScreenY(TColor color) {
    // Red is the low byte, green the next, blue the third; the high byte is never read.
    const auto bits = static_cast<std::uint32_t>(color);
    const double y = RedCoefficient * Channel(bits & 0xFFu) +
                     GreenCoefficient * Channel((bits >> 8) & 0xFFu) +
                     BlueCoefficient * Channel((bits >> 16) & 0xFFu);
    // Below the threshold Y is lifted by (0.022 - y)^1.414: black's 0 becomes about 0.0045, so the
    // fractional powers below never see 0.
    return y > BlackThreshold ? y : y + std::pow(BlackThreshold - y, BlackClamp);
}

} // namespace

double ApcaContrast(TColor text, TColor background) {
    const double textY = ScreenY(text);
    const double backgroundY = ScreenY(background);
    if (std::fabs(backgroundY - textY) < MinimumDeltaY) return 0.0;
    // A lighter background gives a positive Lc: black on white gives (1 - 0.0461) × 1.14 = 1.087,
    // less 0.027, times 100, about 106.
    if (backgroundY > textY) {
        const double sapc =
            (std::pow(backgroundY, NormalBackground) - std::pow(textY, NormalText)) * Scale;
        // Anything under 0.1 reads as 0, so the smallest positive result is (0.1 - 0.027) × 100 =
        // 7.3.
        return sapc < LowClip ? 0.0 : (sapc - Offset) * 100.0;
    }
    const double sapc =
        (std::pow(backgroundY, ReverseBackground) - std::pow(textY, ReverseText)) * Scale;
    // The mirror case: white on black gives (0.030 - 1) × 1.14 = -1.106, plus 0.027, times 100,
    // about -108.
    return sapc > -LowClip ? 0.0 : (sapc + Offset) * 100.0;
}

int ApcaTenths(double lc) {
    // NaN or infinity shows as 0.0; lround rounds halves away from zero.
    if (!std::isfinite(lc)) return 0;
    return static_cast<int>(std::lround(lc * 10.0));
}

std::string ApcaText(double lc) {
    const int tenths = ApcaTenths(lc);
    // The sign is written apart because -5 tenths would otherwise print as 0.5.
    std::string text = tenths < 0 ? "-" : "";
    const int magnitude = std::abs(tenths);
    text += std::to_string(magnitude / 10) + "." + std::to_string(magnitude % 10);
    return text;
}

int ApcaMinimum(ApcaUse use) {
    switch (use) {
    case ApcaUse::PreferredBody:
        return 90;
    case ApcaUse::BodyText:
        return 75;
    case ApcaUse::ContentText:
        return 60;
    case ApcaUse::LargeText:
        return 45;
    case ApcaUse::SpotText:
        return 30;
    case ApcaUse::NonText:
        return 15;
    }
    return 0;
}

bool ApcaReaches(double lc, ApcaUse use) {
    // Judged in tenths, so 74.96 rounds to 750 and reaches the body-text 75.
    return std::abs(ApcaTenths(lc)) >= ApcaMinimum(use) * 10;
}

const char* ApcaUseName(ApcaUse use) {
    switch (use) {
    case ApcaUse::PreferredBody:
        return "preferred body text";
    case ApcaUse::BodyText:
        return "body text";
    case ApcaUse::ContentText:
        return "content text";
    case ApcaUse::LargeText:
        return "large text";
    case ApcaUse::SpotText:
        return "spot text and icons";
    case ApcaUse::NonText:
        return "non-text";
    }
    return "";
}

} // namespace tintor
