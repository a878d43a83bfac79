// Every notation a colour is printed in and read from: the program's five display formats,
// the CSS colour forms, HSV and CMYK, and the colour literals of Qt, Win32, Android, SwiftUI
// and GLSL. Texts are ASCII.
//
// Precision: each form prints a fixed number of decimals, trailing zeros removed, chosen so
// that every form of every sRGB colour reads back as the same colour:
//   hsl(), hwb(), hsv()      hue 2 decimals (degrees), percentages 2 decimals
//   lab(), lch()             L, a, b, C 2 decimals; hue 2 decimals
//   oklab(), oklch()         L, a, b, C 5 decimals; hue 2 decimals
//   color(display-p3 ...)    channels 5 decimals
//   cmyk()                   percentages 2 decimals
//   SwiftUI, GLSL            channels 4 decimals
//   the rest                 whole bytes
#pragma once

#include "colour/ColorTextAnalysis.h"
#include "colour/ColorValue.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tintor {

struct NotationInfo {
    std::string_view id;    // the name --to takes
    std::string_view label; // a short caption for lists (ASCII or UTF-8)
};

// The built-in notations in display order: html rgb delphi vb cpp hex hex-short rgb-css
// rgb-legacy hsl hwb lab lch oklab oklch display-p3 name nearest hsv cmyk qt win32 android
// swiftui glsl.
std::span<const NotationInfo> Notations();

// The colour in a notation (the high byte is ignored by every form but the program's five,
// which print it as they always have). No text for an unknown id, or where the notation has
// no exact form for the colour ("hex-short" when a pair of digits differs, "name" when no CSS
// colour name has this value).
std::optional<std::string> FormatNotation(std::string_view id, TColor color);

// A colour text read in any notation above. NotColor: no notation matches; Malformed: a
// notation with wrong content (bad digits, a number out of its range, infinite or too long).
// message: for a refused text, the message SHOW gives for it (UTF-8); for a colour brought
// into sRGB, GamutMappedMessage.
struct AnyColorResult {
    enum Status { NotColor, Malformed, Ok } status = NotColor;
    TColor color = 0;
    bool gamutMapped = false;
    std::string message;
};
AnyColorResult ParseAnyColor(std::string_view text);

// The CSS forms alone (hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), color() and
// the named colours); NotColor for anything else, with no message.
AnyColorResult ParseCssNotation(std::string_view text);

// SHOW's second reading of its text box: when the program's own forms did not take the text
// (an outcome other than Nothing, LeadingBlank, NameFound and Apply), a CSS form written
// without blanks around it gives a colour; otherwise SHOW goes on as it always has.
std::optional<TColor> ShowCssFallback(std::string_view text, ShowOutcome::Kind outcome);

inline constexpr std::string_view GamutMappedMessage =
    "sRGB の範囲外の色のため、明度と色相を保って範囲内の色に置き換えました";

// The CSS named colour nearest to a colour, by Euclidean distance in Oklab.
struct NearestName {
    std::string_view name;
    double deltaE;
};
NearestName NearestCssName(TColor color);

} // namespace tintor
