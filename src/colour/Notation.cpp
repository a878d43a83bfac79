// Printing and reading every notation. Reading goes SHOW's way first, so a text SHOW takes
// means what it means there; then the functional and literal forms, which are lowercased and
// split into their arguments here.
#include "colour/Notation.h"

#include "colour/ColorSpaces.h"
#include "colour/ColorTextAnalysis.h"
#include "colour/CssColor.h"
#include "colour/NotationValues.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace tintor {

namespace {

// Decimals printed per quantity (see the table in the header).
constexpr int HueDecimals = 2;
constexpr int PercentDecimals = 2;
constexpr int LabDecimals = 2;
constexpr int OklabDecimals = 5;
constexpr int P3Decimals = 5;
constexpr int FractionDecimals = 4;

// Largest magnitude accepted for a hue in degrees: beyond it a double can no longer tell one
// degree from the next after reduction, and no one means such a number.
constexpr double MaxHue = 1e6;

// Each row's position is the index that Format switches on, so inserting or reordering rows
// changes which printer an id reaches. The first five rows go to FormatColorText as FormatHtml
// plus their index, so their order must follow the order of those format numbers.
constexpr std::array<NotationInfo, 25> Table{{
    {"html", "HTML"},
    {"rgb", "RGB"},
    {"delphi", "Delphi"},
    {"vb", "Visual Basic"},
    {"cpp", "C++"},
    {"hex", "CSS #rrggbb"},
    {"hex-short", "CSS #rgb"},
    {"rgb-css", "CSS rgb()"},
    {"rgb-legacy", "CSS rgb(,)"},
    {"hsl", "CSS hsl()"},
    {"hwb", "CSS hwb()"},
    {"lab", "CSS lab()"},
    {"lch", "CSS lch()"},
    {"oklab", "CSS oklab()"},
    {"oklch", "CSS oklch()"},
    {"display-p3", "CSS Display P3"},
    {"name", "CSS 色名"},
    {"nearest", "最も近い CSS 色名"},
    {"hsv", "HSV"},
    {"cmyk", "CMYK"},
    {"qt", "Qt"},
    {"win32", "Win32"},
    {"android", "Android"},
    {"swiftui", "SwiftUI"},
    {"glsl", "GLSL"},
}};

// --- Printing ---

// A number with at most `decimals` decimals (up to 9), trailing zeros left out.
// Printed from the scaled integer: the values printed here are far below 2^53 once scaled.
double Rounded(double value, int decimals) {
    // Valid only for decimals 0 to 9, the size of this table.
    static constexpr std::array<double, 10> Scale{1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    const double scale = Scale[static_cast<std::size_t>(decimals)];
    // Rounds through a scaled integer, and llround takes halves away from zero. For example,
    // Rounded(12.345678, 2) scales to 1234.5678, rounds to 1235 and returns 12.35.
    return static_cast<double>(std::llround(value * scale)) / scale;
}

// Prints the digits of the scaled integer and places the decimal point by counting characters, so
// no floating-point formatting is involved. For 0.05 with 4 decimals, scaled is 500 and the text
// is "500"; whole is 0, so "0" is written; the fraction is padded to "0500" and trimmed to "05",
// giving "0.05". For 12.5 with 2 decimals, the text "1250" gives "12" and "5", so "12.5". A value
// that rounds to 0 prints "0" with no minus sign.
void AppendNumber(std::string& out, double value, int decimals) {
    static constexpr std::array<double, 10> Scale{1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    long long scaled = std::llround(value * Scale[static_cast<std::size_t>(decimals)]);
    if (scaled < 0) {
        out += '-';
        scaled = -scaled;
    }
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, scaled).ptr;
    std::string_view text(digits, static_cast<std::size_t>(end - digits));
    const auto whole = text.size() > static_cast<std::size_t>(decimals)
                           ? text.size() - static_cast<std::size_t>(decimals)
                           : 0;
    if (whole == 0)
        out += '0';
    else
        out.append(text.substr(0, whole));
    // Leading zeros are needed only when the digits are fewer than the decimals. Otherwise the
    // tail is exactly `decimals` long and the padding is empty.
    std::string fraction(static_cast<std::size_t>(decimals) - (text.size() - whole), '0');
    fraction.append(text.substr(whole));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty()) out.append(".").append(fraction);
}

// The three channels of a colour, each 0 to 255.
struct Bytes {
    unsigned r, g, b;
};

Bytes BytesOf(TColor color) {
    // Red sits in the low byte (0x00BBGGRR), and anything above bit 23 is ignored.
    const auto bits = static_cast<std::uint32_t>(color);
    return {bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF};
}

std::string Printf3(const char* format, unsigned a, unsigned b, unsigned c) {
    // The longest result of the formats used here, "QColor(255, 255, 255)", fits easily; n is the
    // number of characters written.
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return std::string(buffer, static_cast<std::size_t>(n));
}

// Drives both PrintForm and the rounding in PrintedValues. Entries past `count` are never printed
// and have 0 decimals.
struct FormLayout {
    int count;                        // values printed
    std::array<int, 4> decimals;      // per value
    std::array<bool, 4> percent;      // value followed by "%"
    std::array<const char*, 4> label; // written before a value (SwiftUI's argument labels)
    const char* separator;
    bool point; // a whole number still gets ".0" (GLSL floats)
};

// Hsl, Hwb and Hsv share the default Hue3: a hue with 2 decimals, then two percentages. The
// layouts are static, so the returned reference stays valid.
const FormLayout& Layout(DecimalForm form) {
    constexpr int H = HueDecimals, P = PercentDecimals, L = LabDecimals, O = OklabDecimals;
    // An empty label array holds null pointers, which PrintForm skips.
    static constexpr FormLayout Hue3{3, {H, P, P, 0}, {false, true, true, false}, {}, " ", false};
    static constexpr FormLayout Lab3{3, {L, L, L, 0}, {}, {}, " ", false};
    static constexpr FormLayout Lch3{3, {L, L, H, 0}, {}, {}, " ", false};
    static constexpr FormLayout Oklab3{3, {O, O, O, 0}, {}, {}, " ", false};
    static constexpr FormLayout Oklch3{3, {O, O, H, 0}, {}, {}, " ", false};
    static constexpr FormLayout P3{3, {P3Decimals, P3Decimals, P3Decimals, 0}, {}, {}, " ", false};
    static constexpr FormLayout Cmyk4{4, {P, P, P, P}, {true, true, true, true}, {}, " ", false};
    constexpr int F = FractionDecimals;
    // The fourth label is empty because only three values are printed.
    static constexpr FormLayout Swift{3,    {F, F, F, 0}, {}, {"red: ", "green: ", "blue: ", ""},
                                      ", ", false};
    // With point set, a value that prints as "1" becomes "1.0", so every value reads as a GLSL
    // float.
    static constexpr FormLayout Glsl{3, {F, F, F, 0}, {}, {}, ", ", true};
    switch (form) {
    case DecimalForm::Lab:
        return Lab3;
    case DecimalForm::Lch:
        return Lch3;
    case DecimalForm::Oklab:
        return Oklab3;
    case DecimalForm::Oklch:
        return Oklch3;
    case DecimalForm::DisplayP3:
        return P3;
    case DecimalForm::Cmyk:
        return Cmyk4;
    case DecimalForm::SwiftUi:
        return Swift;
    case DecimalForm::Glsl:
        return Glsl;
    default:
        return Hue3;
    }
}

// `head` carries the opening parenthesis, and the values come back from PrintedValues already
// rounded to the same decimals, so AppendNumber does not change them again. For example, the GLSL
// layout with values 1, 0 and 0.5 prints "vec3(1.0, 0.0, 0.5)".
std::string PrintForm(std::string_view head, DecimalForm form, TColor color) {
    const FormLayout& layout = Layout(form);
    const FormValues values = PrintedValues(form, color);
    std::string out(head);
    for (int i = 0; i < layout.count; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (i > 0) out += layout.separator;
        if (layout.label[k]) out += layout.label[k];
        const std::size_t before = out.size();
        AppendNumber(out, values[k], layout.decimals[k]);
        // The search starts at `before`, so a point written by an earlier value does not count for
        // this one.
        if (layout.point && out.find('.', before) == std::string::npos) out += ".0";
        if (layout.percent[k]) out += '%';
    }
    out += ')';
    return out;
}

// Only an exact 24-bit match names a colour. The list is alphabetical, so when several names share
// a colour the first in that order is returned; with no match, the notation has no text.
std::optional<std::string> ExactName(TColor color) {
    const TColor rgb = color & 0x00FFFFFF;
    for (const CssNamedColor& entry : CssNamedColors())
        if (entry.color == rgb) return std::string(entry.name);
    return std::nullopt;
}

// `index` is the row in Table. nullopt means the notation cannot express this colour, or the index
// is past the table.
std::optional<std::string> Format(std::size_t index, TColor color) {
    const Bytes c = BytesOf(color);
    switch (index) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        return FormatColorText(static_cast<int>(index) + FormatHtml, color);
    case 5:
        return Printf3("#%02x%02x%02x", c.r, c.g, c.b);
    case 6:
        // A short digit d stands for the byte d * 17 (0xdd), so each byte must be a multiple of
        // 17. For example, 204 (0xCC) gives "c", while 205 gives no short form.
        if (c.r % 17 || c.g % 17 || c.b % 17) return std::nullopt;
        return Printf3("#%x%x%x", c.r / 17, c.g / 17, c.b / 17);
    case 7:
        return Printf3("rgb(%u %u %u)", c.r, c.g, c.b);
    case 8:
        return Printf3("rgb(%u, %u, %u)", c.r, c.g, c.b);
    case 9:
        return PrintForm("hsl(", DecimalForm::Hsl, color);
    case 10:
        return PrintForm("hwb(", DecimalForm::Hwb, color);
    case 11:
        return PrintForm("lab(", DecimalForm::Lab, color);
    case 12:
        return PrintForm("lch(", DecimalForm::Lch, color);
    case 13:
        return PrintForm("oklab(", DecimalForm::Oklab, color);
    case 14:
        return PrintForm("oklch(", DecimalForm::Oklch, color);
    case 15:
        return PrintForm("color(display-p3 ", DecimalForm::DisplayP3, color);
    case 16:
        return ExactName(color);
    case 17: {
        // The distance is printed with 4 decimals after the name, for example "name (dE 0.0123)".
        const NearestName nearest = NearestCssName(color);
        std::string out(nearest.name);
        out += " (dE ";
        AppendNumber(out, nearest.deltaE, 4);
        out += ')';
        return out;
    }
    case 18:
        return PrintForm("hsv(", DecimalForm::Hsv, color);
    case 19:
        return PrintForm("cmyk(", DecimalForm::Cmyk, color);
    case 20:
        return Printf3("QColor(%u, %u, %u)", c.r, c.g, c.b);
    case 21:
        return Printf3("RGB(%u, %u, %u)", c.r, c.g, c.b);
    case 22:
        // An opaque Android ARGB word: the alpha is fixed at FF and the digits are uppercase.
        return Printf3("0xFF%02X%02X%02X", c.r, c.g, c.b);
    case 23:
        return PrintForm("Color(", DecimalForm::SwiftUi, color);
    case 24:
        return PrintForm("vec3(", DecimalForm::Glsl, color);
    default:
        return std::nullopt;
    }
}

// --- Reading ---

bool IsBlank(char c) {
    // Vertical tab is not a blank here.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// One argument as SplitArgs read it. `value` stays 0 when `none` is set (the keyword "none").
struct Arg {
    double value = 0;
    std::string_view unit;  // "", "%", "deg", ...
    std::string_view label; // SwiftUI's "red:" and the like, without the colon
    bool none = false;
};

enum class Split { Ok, Bad };

// At most four arguments (cmyk has four), kept without allocating.
class Args {
public:
    std::size_t size() const { return count_; }
    const Arg& operator[](std::size_t i) const { return items_[i]; }
    const Arg* begin() const { return items_.data(); }
    const Arg* end() const { return items_.data() + count_; }
    // A fifth argument is refused, and SplitArgs turns the refusal into Bad.
    bool push_back(const Arg& arg) {
        if (count_ == items_.size()) return false;
        items_[count_++] = arg;
        return true;
    }

private:
    // Only the first count_ entries are meaningful.
    std::array<Arg, 4> items_{};
    std::size_t count_ = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A CSS number: sign, digits with an optional fraction, an optional exponent. The value must be
// finite and representable: a text of hundreds of digits is refused, never turned into infinity.
bool ReadNumber(std::string_view s, double& value, std::size_t& used) {
    // `used` receives the length of the number, including sign and exponent, and stops before any
    // unit. "12.5e2%" reads 1250 with used 6, leaving "%". ".5" and "5." are numbers, "." is not.
    // Only a lowercase "e" starts an exponent, which works because ReadForms lowercases its text
    // first.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i]))
        ++i;
    bool digits = i > start;
    if (i < s.size() && s[i] == '.') {
        const std::size_t fraction = ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i;
        digits = digits || i > fraction;
    }
    if (!digits) return false;
    if (i < s.size() && s[i] == 'e') {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t expStart = j;
        while (j < s.size() && IsDigit(s[j]))
            ++j;
        if (j > expStart) i = j; // "1e" is a number followed by the unit "e"
    }
    // from_chars takes no "+", and leaves no room for infinities or NaN in what is passed here.
    const std::size_t from = s[0] == '+' ? 1 : 0;
    // An out-of-range text such as "1e999" makes from_chars report an error. The end check makes
    // sure the whole span was taken.
    const auto [end, ec] = std::from_chars(s.data() + from, s.data() + i, value);
    if (ec != std::errc() || end != s.data() + i || !std::isfinite(value)) return false;
    used = i;
    return true;
}

// The arguments between the parentheses: separated by commas, or by blanks alone.
Split SplitArgs(std::string_view inner, Args& args) {
    // Whether commas are used is decided once for the whole text. So "1 2, 3" fails, because after
    // "1" the rest starts with "2" rather than a comma.
    inner = Trim(inner);
    if (inner.find('/') != std::string_view::npos) return Split::Bad; // no transparency
    const bool commas = inner.find(',') != std::string_view::npos;
    while (!inner.empty()) {
        Arg arg;
        // An argument label ("red:"), as Swift writes them.
        std::size_t letters = 0;
        // A label is lowercase letters directly followed by ':'. Without the colon, the letters
        // are read again as a number and fail.
        while (letters < inner.size() && inner[letters] >= 'a' && inner[letters] <= 'z')
            ++letters;
        if (letters > 0 && letters < inner.size() && inner[letters] == ':') {
            arg.label = inner.substr(0, letters);
            inner = Trim(inner.substr(letters + 1));
        }
        // "none" must end the text or be followed by a blank or comma; otherwise, as in "nonex",
        // it goes to ReadNumber and is refused.
        if (inner.substr(0, 4) == "none" &&
            (inner.size() == 4 || IsBlank(inner[4]) || inner[4] == ',')) {
            arg.none = true;
            inner.remove_prefix(4);
        } else {
            std::size_t used = 0;
            if (!ReadNumber(inner, arg.value, used)) return Split::Bad;
            inner.remove_prefix(used);
            // A unit is the letters or '%' directly after the number, as in "90deg" or "50%". A
            // blank before the unit leaves it as a separate argument, which then fails to read.
            std::size_t unit = 0;
            while (unit < inner.size() &&
                   (inner[unit] == '%' || (inner[unit] >= 'a' && inner[unit] <= 'z')))
                ++unit;
            arg.unit = inner.substr(0, unit);
            inner.remove_prefix(unit);
        }
        if (!args.push_back(arg)) return Split::Bad;
        const std::string_view rest = Trim(inner);
        if (rest.empty()) break;
        if (commas) {
            if (rest.front() != ',') return Split::Bad;
            inner = Trim(rest.substr(1));
            if (inner.empty()) return Split::Bad; // a trailing comma
        } else {
            // Nothing was trimmed, so two arguments touch, as in "10%20%".
            if (rest.size() == inner.size()) return Split::Bad; // no blank between two arguments
            inner = rest;
        }
    }
    return Split::Ok;
}

// Every malformed form reports the same number message.
AnyColorResult Bad() {
    return {AnyColorResult::Malformed, 0, false, std::string(NumberMessage)};
}

AnyColorResult Good(TColor color) {
    return {AnyColorResult::Ok, color, false, {}};
}

// Lab, Oklab, P3 and color(srgb) values can lie outside sRGB. The mapping flag and its message
// travel with the colour.
AnyColorResult FromLinear(Coords linear) {
    const MappedColor mapped = LinearSrgbToColor(linear);
    return {AnyColorResult::Ok, mapped.color, mapped.gamutMapped,
            mapped.gamutMapped ? std::string(GamutMappedMessage) : std::string()};
}

// A hue: a number (degrees) or an angle with its unit.
bool Hue(const Arg& a, double& degrees) {
    // "none" counts as hue 0.
    if (a.none) {
        degrees = 0;
        return true;
    }
    double scale;
    if (a.unit.empty() || a.unit == "deg")
        scale = 1;
    else if (a.unit == "rad")
        scale = 180 / M_PI;
    else if (a.unit == "grad")
        scale = 0.9;
    else if (a.unit == "turn")
        scale = 360;
    else
        return false;
    // Converts to degrees. For example, "1turn" is 360, "400grad" is 360 and "3.14159rad" is about
    // 180.
    degrees = a.value * scale;
    // Bounded in both directions.
    return std::fabs(degrees) <= MaxHue;
}

// A quantity given as a number, or as a percentage of `percentScale`, within [low, high].
bool Amount(const Arg& a, double percentScale, double low, double high, double& out,
            bool numberAllowed = true) {
    // Gives 0 for "none" if 0 lies within the range; every call in this file has a range that
    // includes 0.
    if (a.none) {
        out = 0;
        return low <= 0 && 0 <= high;
    }
    // A percentage is a share of percentScale. For example, "40%" with scale 125 (Lab a or b) is
    // 50.
    if (a.unit == "%")
        out = a.value / 100 * percentScale;
    else if (a.unit.empty() && numberAllowed)
        out = a.value;
    else
        return false;
    return out >= low && out <= high;
}

unsigned RoundByte(double unit) {
    // Clamps to 0..1 and rounds halves upwards: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<unsigned>(std::floor(std::clamp(unit, 0.0, 1.0) * 255.0 + 0.5));
}

TColor MakeColor(unsigned r, unsigned g, unsigned b) {
    // The inverse of BytesOf: red goes into the low byte.
    return static_cast<TColor>(r | (g << 8) | (b << 16));
}

// Each channel chooses its own form, so percentages and numbers may be mixed. "none" has no unit
// and takes the number path, giving 0.
AnyColorResult ReadRgb(const Args& args) {
    if (args.size() != 3) return Bad();
    std::array<unsigned, 3> bytes{};
    for (std::size_t i = 0; i < 3; ++i) {
        double v;
        if (args[i].unit == "%") {
            if (!Amount(args[i], 1, 0, 1, v)) return Bad();
            bytes[i] = RoundByte(v);
        } else {
            if (!Amount(args[i], 1, 0, 255, v)) return Bad();
            // A number is rounded halves upwards, so "127.5" gives 128.
            bytes[i] = static_cast<unsigned>(std::floor(v + 0.5));
        }
    }
    return Good(MakeColor(bytes[0], bytes[1], bytes[2]));
}

// hsl(), hwb() and hsv(): a hue and two percentages (a bare number counts as a percentage).
AnyColorResult ReadHueForm(const Args& args, DecimalForm form) {
    if (args.size() != 3) return Bad();
    double h, p, q;
    // The percent scale of 100 makes "50%" and "50" both 50; ColorFromValues later divides by 100.
    if (!Hue(args[0], h) || !Amount(args[1], 100, 0, 100, p) || !Amount(args[2], 100, 0, 100, q))
        return Bad();
    return ColorFromValues(form, {h, p, q, 0});
}

// lab() and lch(): L 0..100 (100% = 100); a and b up to 500 either way, C up to 500
// (100% = 125 for a and b, 150 for C): far beyond any colour there is, yet finite.
AnyColorResult ReadLab(const Args& args, bool polar) {
    if (args.size() != 3) return Bad();
    double l, a, b;
    if (!Amount(args[0], 100, 0, 100, l)) return Bad();
    // In the polar form, the second value is chroma (0..500, 100% = 150) and the third is a hue.
    if (polar ? !Amount(args[1], 150, 0, 500, a) || !Hue(args[2], b)
              : !Amount(args[1], 125, -500, 500, a) || !Amount(args[2], 125, -500, 500, b))
        return Bad();
    return ColorFromValues(polar ? DecimalForm::Lch : DecimalForm::Lab, {l, a, b, 0});
}

// oklab() and oklch(): L 0..1 (100% = 1); a, b and C up to 2 (100% = 0.4).
AnyColorResult ReadOklab(const Args& args, bool polar) {
    if (args.size() != 3) return Bad();
    double l, a, b;
    if (!Amount(args[0], 1, 0, 1, l)) return Bad();
    // Oklch chroma has the same 0.4 scale as a and b, but may not be negative.
    if (polar ? !Amount(args[1], 0.4, 0, 2, a) || !Hue(args[2], b)
              : !Amount(args[1], 0.4, -2, 2, a) || !Amount(args[2], 0.4, -2, 2, b))
        return Bad();
    return ColorFromValues(polar ? DecimalForm::Oklch : DecimalForm::Oklab, {l, a, b, 0});
}

// color(display-p3 r g b) and color(srgb r g b): channels 0..1 (100% = 1); values a little
// outside (down to -1, up to 2) are colours beyond the space and get mapped.
AnyColorResult ReadColorFunction(std::string_view inner) {
    inner = Trim(inner);
    // The space name must be followed by a blank, so "color(srgb)" is Bad.
    const std::size_t space = inner.find_first_of(" \t\n\r\f");
    if (space == std::string_view::npos) return Bad();
    const std::string_view name = inner.substr(0, space);
    if (name != "display-p3" && name != "srgb") return Bad();
    Args args;
    if (SplitArgs(inner.substr(space), args) != Split::Ok || args.size() != 3) return Bad();
    FormValues v{};
    for (std::size_t i = 0; i < 3; ++i)
        if (!Amount(args[i], 1, -1, 2, v[i])) return Bad();
    if (name == "display-p3") return ColorFromValues(DecimalForm::DisplayP3, v);
    // color(srgb) values are gamma-encoded channels. They are made linear and then mapped, so
    // values beyond 0..1 still give a colour.
    return FromLinear(SrgbToLinear(Coords{v[0], v[1], v[2]}));
}

// cmyk() and device-cmyk(): four numbers 0..1 or percentages.
AnyColorResult ReadCmyk(const Args& args) {
    if (args.size() != 4) return Bad();
    FormValues v{};
    for (std::size_t i = 0; i < 4; ++i) {
        // Brings fractions into the 0..100 units that ColorFromValues expects for Cmyk. For
        // example, "50%" becomes 0.5 and then 50.
        if (!Amount(args[i], 1, 0, 1, v[i])) return Bad();
        v[i] *= 100;
    }
    return ColorFromValues(DecimalForm::Cmyk, v);
}

// QColor(r, g, b): whole numbers 0..255.
AnyColorResult ReadIntegers(const Args& args) {
    if (args.size() != 3) return Bad();
    std::array<unsigned, 3> bytes{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Arg& a = args[i];
        // A value written with a fraction or exponent is accepted if it is whole, so "12.0" and
        // "1e2" (100) both pass.
        if (a.none || !a.unit.empty() || a.value < 0 || a.value > 255 ||
            a.value != std::floor(a.value))
            return Bad();
        bytes[i] = static_cast<unsigned>(a.value);
    }
    return Good(MakeColor(bytes[0], bytes[1], bytes[2]));
}

// SwiftUI's Color(red:green:blue:) and GLSL's vec3(): fractions 0..1.
AnyColorResult ReadFractions(const Args& args, bool labelled) {
    if (args.size() != 3) return Bad();
    constexpr std::array<std::string_view, 3> Labels{"red", "green", "blue"};
    FormValues v{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Arg& a = args[i];
        // SwiftUI needs exactly red, green and blue, in that order. vec3 needs no label at all.
        if (a.label != (labelled ? Labels[i] : std::string_view()) || !a.unit.empty() ||
            !Amount(a, 1, 0, 1, v[i]))
            return Bad();
    }
    return ColorFromValues(labelled ? DecimalForm::SwiftUi : DecimalForm::Glsl, v);
}

AnyColorResult ReadHex(std::string_view digits) {
    // Only three or six digits make a colour; anything else is Malformed, because the '#' already
    // marked the form.
    if (const std::optional<TColor> color = HexDigitsColor(digits)) return Good(*color);
    return Bad();
}

// Android's 0xAARRGGBB: only an opaque colour (alpha FF) is a TINTOR colour.
AnyColorResult ReadAndroid(std::string_view t) {
    // The text is lowercased: "0x", then two alpha digits, which must be "ff", then six colour
    // digits. For example, "0xff336699" reads "336699".
    if (t.size() != 10 || t.substr(2, 2) != "ff") return Bad();
    return ReadHex(t.substr(4));
}

// With cssOnly set, only the CSS forms are read: no Android word, no hsv, cmyk, qcolor or vec3,
// and no SwiftUI Color. A text that is no form at all returns the default result; a known form
// with bad content returns Bad.
AnyColorResult ReadForms(std::string_view text, bool cssOnly) {
    // Lowercased into a buffer on the stack; only a long text takes the heap.
    const std::string_view trimmed = Trim(text);
    // An empty or all-blank text gives the same default result as a text that is no form.
    if (trimmed.empty()) return {};
    // Texts up to 128 characters are lowercased on the stack. Longer ones use longText, which must
    // outlive `t`.
    std::array<char, 128> buffer;
    std::string longText;
    char* lower = buffer.data();
    if (trimmed.size() > buffer.size()) {
        longText.resize(trimmed.size());
        lower = longText.data();
    }
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const std::string_view t(lower, trimmed.size());

    // Everything after '#' must be hex digits, with no blank allowed.
    if (t.front() == '#') return ReadHex(t.substr(1));
    if (!cssOnly && t.size() > 2 && t.substr(0, 2) == "0x") return ReadAndroid(t);

    const std::size_t open = t.find('(');
    if (open == std::string_view::npos) {
        const auto names = CssNamedColors();
        // A binary search that relies on the list being lowercase and sorted, as CssNamedColors
        // promises. A name with inner blanks simply finds nothing.
        const auto it = std::lower_bound(
            names.begin(), names.end(), t,
            [](const CssNamedColor& entry, std::string_view key) { return entry.name < key; });
        if (it != names.end() && it->name == t) return Good(it->color);
        return {};
    }

    // Trimmed, so "rgb (1 2 3)" is read as rgb.
    const std::string_view name = Trim(t.substr(0, open));
    static constexpr std::array<std::string_view, 10> CssNames{
        "rgb", "rgba", "hsl", "hsla", "hwb", "lab", "lch", "oklab", "oklch", "color"};
    static constexpr std::array<std::string_view, 5> OtherNames{"hsv", "cmyk", "device-cmyk",
                                                                "qcolor", "vec3"};
    const bool css = std::find(CssNames.begin(), CssNames.end(), name) != CssNames.end();
    const bool other = std::find(OtherNames.begin(), OtherNames.end(), name) != OtherNames.end();
    // An unknown function name, or an empty one as in "(1,2,3)", is not a colour form; it is not
    // Malformed.
    if (name.empty() || (!css && (cssOnly || !other))) return {};
    // `inner` excludes the opening and closing parentheses. This needs the trimmed text to end
    // with ')'.
    if (t.back() != ')') return Bad();
    const std::string_view inner = t.substr(open + 1, t.size() - open - 2);
    // rgba and hsla are in CssNames only so that they report Malformed rather than "not a colour".
    if (name == "rgba" || name == "hsla") return Bad(); // no transparency
    if (name == "color") {
        // SwiftUI's Color(red:green:blue:) shares the name of CSS color().
        if (Trim(inner).substr(0, 4) == "red:") {
            // In CSS-only mode, a SwiftUI text is not a form at all.
            if (cssOnly) return {};
            Args args;
            if (SplitArgs(inner, args) != Split::Ok) return Bad();
            return ReadFractions(args, true);
        }
        return ReadColorFunction(inner);
    }

    Args args;
    if (SplitArgs(inner, args) != Split::Ok) return Bad();
    // Only SwiftUI's Color takes labels, so a label anywhere else is malformed.
    for (const Arg& a : args)
        if (!a.label.empty()) return Bad();
    if (name == "rgb") return ReadRgb(args);
    if (name == "hsl") return ReadHueForm(args, DecimalForm::Hsl);
    if (name == "hwb") return ReadHueForm(args, DecimalForm::Hwb);
    if (name == "hsv") return ReadHueForm(args, DecimalForm::Hsv);
    if (name == "lab") return ReadLab(args, false);
    if (name == "lch") return ReadLab(args, true);
    if (name == "oklab") return ReadOklab(args, false);
    if (name == "oklch") return ReadOklab(args, true);
    if (name == "cmyk" || name == "device-cmyk") return ReadCmyk(args);
    if (name == "qcolor") return ReadIntegers(args);
    // After the checks above, vec3 is the only name left.
    return ReadFractions(args, false); // vec3
}

struct NamedOklab {
    std::string_view name;
    Coords oklab;
};

// Converts every named colour to Oklab once, on the first call, so NearestCssName does not repeat
// that work for each lookup.
const std::vector<NamedOklab>& NamedOklabs() {
    static const std::vector<NamedOklab> table = [] {
        std::vector<NamedOklab> out;
        for (const CssNamedColor& entry : CssNamedColors())
            out.push_back({entry.name, LinearSrgbToOklab(ColorToLinearSrgb(entry.color))});
        return out;
    }();
    return table;
}

} // namespace

// Converts to the printed units (hue in degrees, other shares in percent), then rounds each value
// with the decimals Layout prints. The values returned are therefore exactly what the text shows.
FormValues PrintedValues(DecimalForm form, TColor color) {
    const Coords srgb = ColorToSrgb(color);
    Coords c;
    double fourth = 0;
    switch (form) {
    case DecimalForm::Hsl:
    case DecimalForm::Hwb:
    case DecimalForm::Hsv:
        c = form == DecimalForm::Hsl   ? SrgbToHsl(srgb)
            : form == DecimalForm::Hwb ? SrgbToHwb(srgb)
                                       : SrgbToHsv(srgb);
        c = {c.x, c.y * 100, c.z * 100};
        break;
    case DecimalForm::Lab:
    case DecimalForm::Lch:
        c = LinearSrgbToLab(ColorToLinearSrgb(color));
        if (form == DecimalForm::Lch) c = ToPolar(c);
        break;
    case DecimalForm::Oklab:
    case DecimalForm::Oklch:
        c = LinearSrgbToOklab(ColorToLinearSrgb(color));
        if (form == DecimalForm::Oklch) c = ToPolar(c);
        break;
    case DecimalForm::DisplayP3:
        c = LinearToSrgb(LinearSrgbToLinearP3(ColorToLinearSrgb(color)));
        break;
    case DecimalForm::Cmyk: {
        // Black takes what all three share; the rest is the share of the brightest channel.
        const double max = std::max({srgb.x, srgb.y, srgb.z});
        // For example, sRGB (0.5, 0.25, 0) has max 0.5, which gives C 0, M 50, Y 100 and K 50.
        // Black has max 0, so C, M and Y are 0 and K is 100.
        auto part = [&](double v) { return max <= 0 ? 0.0 : (max - v) / max * 100; };
        c = {part(srgb.x), part(srgb.y), part(srgb.z)};
        fourth = (1 - max) * 100;
        break;
    }
    case DecimalForm::SwiftUi:
    case DecimalForm::Glsl:
        c = srgb;
        break;
    }
    // All four values are rounded. For three-value forms the fourth is 0 with 0 decimals, so it
    // stays 0.
    const FormLayout& layout = Layout(form);
    FormValues values{c.x, c.y, c.z, fourth};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = Rounded(values[i], layout.decimals[i]);
    if (form == DecimalForm::Lch || form == DecimalForm::Oklch) {
        // A grey has no hue: 0, which has no effect; a hue that rounds to 360 is 0 as well.
        if (values[1] == 0 || values[2] >= 360) values[2] = 0;
    } else if (form == DecimalForm::Hsl || form == DecimalForm::Hwb || form == DecimalForm::Hsv) {
        // For example, a hue of 359.996 rounds to 360.00 and is written as 0.
        if (values[0] >= 360) values[0] = 0;
    }
    return values;
}

// The inverse of PrintedValues, in the same units. Each channel is (1 - share)(1 - K), so C 0, M
// 50, Y 100, K 50 gives back (0.5, 0.25, 0). Lab, Oklab and P3 values pass through linear sRGB and
// may be gamut-mapped.
AnyColorResult ColorFromValues(DecimalForm form, const FormValues& v) {
    switch (form) {
    case DecimalForm::Hsl:
        return Good(SrgbToColor(HslToSrgb({v[0], v[1] / 100, v[2] / 100})));
    case DecimalForm::Hwb:
        return Good(SrgbToColor(HwbToSrgb({v[0], v[1] / 100, v[2] / 100})));
    case DecimalForm::Hsv:
        return Good(SrgbToColor(HsvToSrgb({v[0], v[1] / 100, v[2] / 100})));
    case DecimalForm::Lab:
        return FromLinear(LabToLinearSrgb({v[0], v[1], v[2]}));
    case DecimalForm::Lch:
        return FromLinear(LabToLinearSrgb(FromPolar({v[0], v[1], v[2]})));
    case DecimalForm::Oklab:
        return FromLinear(OklabToLinearSrgb({v[0], v[1], v[2]}));
    case DecimalForm::Oklch:
        return FromLinear(OklabToLinearSrgb(FromPolar({v[0], v[1], v[2]})));
    case DecimalForm::DisplayP3:
        return FromLinear(LinearP3ToLinearSrgb(SrgbToLinear(Coords{v[0], v[1], v[2]})));
    case DecimalForm::Cmyk: {
        const double k = 1 - v[3] / 100;
        return Good(
            SrgbToColor({(1 - v[0] / 100) * k, (1 - v[1] / 100) * k, (1 - v[2] / 100) * k}));
    }
    case DecimalForm::SwiftUi:
    case DecimalForm::Glsl:
        // These fractions become bytes directly, with halves rounded upwards.
        return Good(MakeColor(RoundByte(v[0]), RoundByte(v[1]), RoundByte(v[2])));
    }
    // Reached only for a form outside the cases above.
    return {};
}

std::span<const NotationInfo> Notations() {
    return Table;
}

// A linear search by id. nullopt comes both for an unknown id and for a colour the notation cannot
// express, such as hex-short or name.
std::optional<std::string> FormatNotation(std::string_view id, TColor color) {
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (Table[i].id == id) return Format(i, color);
    return std::nullopt;
}

AnyColorResult ParseCssNotation(std::string_view text) {
    return ReadForms(text, true);
}

// CSS is tried only after SHOW outcomes other than the four listed. A text with a leading or
// trailing blank is refused here, even though ReadForms would trim it.
std::optional<TColor> ShowCssFallback(std::string_view text, ShowOutcome::Kind outcome) {
    switch (outcome) {
    case ShowOutcome::Nothing:
    case ShowOutcome::LeadingBlank:
    case ShowOutcome::NameFound:
    case ShowOutcome::Apply:
        return std::nullopt;
    default:
        break;
    }
    if (text.empty() || IsBlank(text.front()) || IsBlank(text.back())) return std::nullopt;
    const AnyColorResult css = ParseCssNotation(text);
    if (css.status != AnyColorResult::Ok) return std::nullopt;
    return css.color;
}

AnyColorResult ParseAnyColor(std::string_view text) {
    // SHOW is asked first. If it applies a value or finds a name, that colour wins over any CSS
    // reading of the same text.
    const ShowOutcome show = AnalyzeShowText(text);
    if (show.kind == ShowOutcome::Apply || show.kind == ShowOutcome::NameFound)
        return Good(show.color);

    AnyColorResult result = ReadForms(text, false);
    // A recognised form returns as it stands, whether Ok or Malformed. Only a text that matched no
    // form gets its message from the SHOW outcome.
    if (result.status != AnyColorResult::NotColor) return result;

    switch (show.kind) {
    case ShowOutcome::NameUnknown:
        result.message = NameMessage;
        break;
    case ShowOutcome::NumberRefused:
    case ShowOutcome::Unconverted:
        result.message = NumberMessage;
        break;
    default:
        result.message = NotationMessage;
    }
    return result;
}

NearestName NearestCssName(TColor color) {
    // Distances are measured between Oklab coordinates by DeltaEOk. The strict '<' keeps the
    // alphabetically first name when two are equally close.
    const Coords target = LinearSrgbToOklab(ColorToLinearSrgb(color));
    NearestName best{{}, INFINITY};
    for (const NamedOklab& entry : NamedOklabs()) {
        const double d = DeltaEOk(entry.oklab, target);
        if (d < best.deltaE) best = {entry.name, d};
    }
    return best;
}

} // namespace tintor
