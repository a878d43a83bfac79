// Notations: every form of every sRGB colour reads back as that colour, the forms read and refuse
// what they should, CSS reference colours, gamut mapping, nearest names and user templates.
#include "colour/Notation.h"
#include "colour/ColorSpaces.h"
#include "colour/ColorTextAnalysis.h"
#include "colour/NotationTemplate.h"
#include "colour/NotationValues.h"
#include "support/CaseNames.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace tintor {
namespace {

// 2^24 = 16,777,216 colours, every 24-bit value from 0 to 0xFFFFFF.
constexpr int AllColors = 1 << 24;

// Every colour in every form printed with decimals, through the numbers the text carries. Walks
// all 16,777,216 colours once per form; the first few misses are reported with their numbers.
TEST(NotationRoundTrip, EveryColourThroughEveryDecimalForm) {
    for (const DecimalForm form : DecimalForms) {
        int misses = 0;
        for (TColor color = 0; color < AllColors; ++color) {
            const FormValues values = PrintedValues(form, color);
            const AnyColorResult back = ColorFromValues(form, values);
            // A pass needs the exact colour back and no gamut mapping, so the printed numbers must
            // stay inside sRGB after rounding.
            if (back.status == AnyColorResult::Ok && back.color == color && !back.gamutMapped)
                continue;
            ADD_FAILURE() << "form " << static_cast<int>(form) << " colour "
                          << test::HexName(static_cast<std::uint32_t>(color)) << " values "
                          << values[0] << " " << values[1] << " " << values[2] << " " << values[3]
                          << " read as " << test::HexName(back.color);
            // The miss count is per form, so after five misses the walk moves on to the next form
            // instead of reporting millions of failures.
            if (++misses == 5) break;
        }
    }
}

// The texts themselves: every notation of a spread of colours (65,536 of them, scattered
// over the cube) reads back, and so does every byte value in every channel.
TEST(NotationRoundTrip, PrintedTextsReadBack) {
    auto check = [](TColor color) {
        for (const NotationInfo& info : Notations()) {
            if (info.id == "nearest") continue; // a description, not a colour code
            const auto text = FormatNotation(info.id, color);
            // FormatNotation gives no text where a form cannot show the colour, such as hex-short
            // for 0x0088FE or name without an exact match, and those forms are skipped.
            if (!text) continue;
            const AnyColorResult back = ParseAnyColor(*text);
            // Inside the lambda a failed ASSERT returns from the lambda only, so the remaining
            // colours are still checked.
            ASSERT_EQ(back.status, AnyColorResult::Ok) << *text;
            ASSERT_EQ(back.color, color) << info.id << ": " << *text;
            ASSERT_FALSE(back.gamutMapped) << *text;
        }
    };
    // The odd multiplier wraps modulo 2^32 and is masked to 24 bits. Being odd, it keeps distinct
    // inputs below 2^24 distinct, so all 65,536 colours differ. For i = 1 the product 0x9E3779B1
    // masks to 0x3779B1.
    for (std::uint32_t i = 0; i < (1u << 16); ++i)
        check(static_cast<TColor>((i * 2654435761u) & 0xFFFFFF));
    // Puts v in one channel and 255 - v in the next one up, with the top channel wrapping to the
    // lowest: v = 10 with shift 16 gives 0x0A00F5.
    for (int v = 0; v < 256; ++v)
        for (const int shift : {0, 8, 16})
            check(static_cast<TColor>((v << shift) | (((255 - v) << ((shift + 8) % 24)))));
}

// TColor keeps red in the low byte, so 0x0088FF is #ff8800. The delphi, cpp and vb forms show that
// raw value, while the others show red first.
TEST(NotationFormat, EveryFormOfOneColour) {
    // #ff8800: halves and whole numbers, a short hex form and no exact name.
    const std::pair<const char*, const char*> expected[] = {
        {"html", "#FF8800"},
        {"rgb", "255,136,000"},
        {"delphi", "$000088FF"},
        {"vb", "&H0088FF&"},
        {"cpp", "0x000088FF"},
        {"hex", "#ff8800"},
        {"hex-short", "#f80"},
        {"rgb-css", "rgb(255 136 0)"},
        {"rgb-legacy", "rgb(255, 136, 0)"},
        {"hsl", "hsl(32 100% 50%)"},
        {"hwb", "hwb(32 0% 0%)"},
        {"lab", "lab(69.4 41.7 75.66)"},
        {"lch", "lch(69.4 86.39 61.14)"},
        {"oklab", "oklab(0.7442 0.1001 0.151)"},
        {"oklch", "oklch(0.7442 0.18117 56.46)"},
        {"display-p3", "color(display-p3 0.9387 0.55755 0.20569)"},
        {"nearest", "darkorange (dE 0.0088)"},
        {"hsv", "hsv(32 100% 100%)"},
        {"cmyk", "cmyk(0% 46.67% 100% 0%)"},
        {"qt", "QColor(255, 136, 0)"},
        {"win32", "RGB(255, 136, 0)"},
        {"android", "0xFFFF8800"},
        {"swiftui", "Color(red: 1, green: 0.5333, blue: 0)"},
        {"glsl", "vec3(1.0, 0.5333, 0.0)"},
    };
    for (const auto& [id, text] : expected)
        EXPECT_EQ(FormatNotation(id, 0x0088FF).value_or("(none)"), text) << id;
    // 0x0088FF has no exact CSS name, so name gives nothing, while 0x4763FF matches tomato.
    // #fe8800 has no short hex form because fe is not a doubled digit.
    EXPECT_EQ(FormatNotation("name", 0x0088FF), std::nullopt);
    EXPECT_EQ(FormatNotation("name", 0x4763FF), "tomato");
    EXPECT_EQ(FormatNotation("hex-short", 0x0088FE), std::nullopt);
    EXPECT_EQ(FormatNotation("unknown", 0x0088FF), std::nullopt);
    // Greys have no hue: 0, never a leftover angle.
    EXPECT_EQ(FormatNotation("oklch", 0x808080), "oklch(0.59987 0 0)");
    EXPECT_EQ(FormatNotation("lch", 0xFFFFFF), "lch(100 0 0)");
    // The table holds 24 forms and name makes 25, so a new notation must change this count.
    EXPECT_EQ(Notations().size(), 25u);
}

// color is compared only for Ok cases, and mapped also decides which message is expected.
struct ParseCase {
    const char* name;
    std::string text;
    AnyColorResult::Status status;
    TColor color; // for Ok
    bool mapped;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class NotationParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NotationParse, Reads) {
    const ParseCase& c = GetParam();
    const AnyColorResult result = ParseAnyColor(c.text);
    EXPECT_EQ(result.status, c.status) << c.text;
    if (c.status == AnyColorResult::Ok) {
        EXPECT_EQ(result.color, c.color) << c.text;
        EXPECT_EQ(result.gamutMapped, c.mapped) << c.text;
        // An unmapped Ok result must carry an empty message; NotColor messages are not checked
        // here.
        EXPECT_EQ(result.message, c.mapped ? std::string(GamutMappedMessage) : "") << c.text;
    } else if (c.status == AnyColorResult::Malformed) {
        EXPECT_EQ(result.message, NumberMessage) << c.text;
    }
}

constexpr auto Ok = AnyColorResult::Ok;
constexpr auto Bad = AnyColorResult::Malformed;
constexpr auto Not = AnyColorResult::NotColor;
// 400 nines is larger than any double, so the number cannot be held.
const std::string Nines(400, '9');

// Byte order is blue first: the reference #7d2329 is 0x29237D. Android's 0xFF102030 is alpha FF,
// then red 10, green 20 and blue 30, giving 0x302010, and only an opaque alpha is read. Colours
// slightly outside sRGB are mapped and flagged, but far-off ones such as display-p3 3 or oklab
// lightness 1.5 are refused as malformed.
const ParseCase ParseCases[] = {
    // CSS Color 4's reference colours: #7d2329 and #c65d06 in three spaces each.
    ParseCase{"LabReference", "lab(29.2345% 39.3825 20.0664)", Ok, 0x29237D, false},
    ParseCase{"LchReference", "lch(29.2345% 44.2 27)", Ok, 0x29237D, false},
    ParseCase{"OklchReference", "oklch(40.101% 0.12332 21.555)", Ok, 0x29237D, false},
    ParseCase{"LabReference2", "lab(52.2345% 40.1645 59.9971)", Ok, 0x065DC6, false},
    ParseCase{"LchReference2", "lch(52.2345% 72.2 56.2)", Ok, 0x065DC6, false},
    ParseCase{"OklchReference2", "oklch(59.686% 0.15619 49.7694)", Ok, 0x065DC6, false},
    // Other forms and their variants.
    ParseCase{"HwbGrey", "hwb(0 60% 60%)", Ok, 0x808080, false},
    ParseCase{"HslTurn", "hsl(0.5turn 100% 50%)", Ok, 0xFFFF00, false},
    ParseCase{"RgbNone", "rgb(none 255 0)", Ok, 0x00FF00, false},
    ParseCase{"OklabPercent", "oklab(100% 0% 0%)", Ok, 0xFFFFFF, false},
    ParseCase{"ColorSrgb", "color(srgb 1 0.5333 0)", Ok, 0x0088FF, false},
    ParseCase{"DeviceCmykFractions", "device-cmyk(0 0.4667 1 0)", Ok, 0x0088FF, false},
    ParseCase{"Exponent", "rgb(2.55e2 0 0)", Ok, 0x0000FF, false},
    ParseCase{"SwiftUiUpperCase", "COLOR(RED: 1, GREEN: 0, BLUE: 0)", Ok, 0x0000FF, false},
    ParseCase{"AndroidOpaque", "0xFF102030", Ok, 0x302010, false},
    ParseCase{"ProgramHtml", "#FF8800", Ok, 0x0088FF, false},
    ParseCase{"ProgramName", "clRed", Ok, 0x0000FF, false},
    // Outside sRGB: mapped, and said so.
    ParseCase{"OklchOutside", "oklch(0.7 0.4 30)", Ok, 0x4358FF, true},
    ParseCase{"P3Red", "color(display-p3 1 0 0)", Ok, 0x0C0BFF, true},
    ParseCase{"OklchAboveWhite", "oklch(1 0.2 30)", Ok, 0xFFFFFF, true},
    // Numbers without end, out of range, or not numbers at all.
    ParseCase{"HslNines", "hsl(" + Nines + ", 50%, 50%)", Bad, 0, false},
    ParseCase{"RgbOverflow", "rgb(1e400 0 0)", Bad, 0, false},
    ParseCase{"HslNan", "hsl(nan, 50%, 50%)", Bad, 0, false},
    ParseCase{"HslInfinity", "hsl(infinity 50% 50%)", Bad, 0, false},
    ParseCase{"OklchHugeHue", "oklch(0.5 0.1 1e7)", Bad, 0, false},
    ParseCase{"LabHugeA", "lab(50 1e300 0)", Bad, 0, false},
    ParseCase{"OklabLightnessAbove1", "oklab(1.5 0 0)", Bad, 0, false},
    ParseCase{"P3FarOutside", "color(display-p3 3 0 0)", Bad, 0, false},
    ParseCase{"CmykAbove100", "cmyk(0% 0% 101% 0%)", Bad, 0, false},
    ParseCase{"QtFraction", "QColor(1.5, 0, 0)", Bad, 0, false},
    ParseCase{"AndroidTranslucent", "0x80FF8800", Bad, 0, false},
    ParseCase{"GlslAbove1", "vec3(1.5, 0.0, 0.0)", Bad, 0, false},
    ParseCase{"SwiftUiWrongLabel", "Color(red: 1, blue: 0, green: 0)", Bad, 0, false},
    ParseCase{"Alpha", "oklch(0.5 0.1 30 / 50%)", Bad, 0, false},
    ParseCase{"ColorUnknownSpace", "color(rec2020 1 0 0)", Bad, 0, false},
    ParseCase{"Unclosed", "lab(50 0 0", Bad, 0, false},
    ParseCase{"NotAColour", "hello", Not, 0, false}};

INSTANTIATE_TEST_SUITE_P(Forms, NotationParse, ::testing::ValuesIn(ParseCases), test::ByName());

// Each kind of refusal has its own message: an unknown cl name, a word that is no notation, and a
// notation with bad numbers such as a two-digit hex code.
TEST(NotationParse, RefusedTextsGetShowsMessage) {
    EXPECT_EQ(ParseAnyColor("clFoo").message, NameMessage);
    EXPECT_EQ(ParseAnyColor("hello").message, NotationMessage);
    EXPECT_EQ(ParseAnyColor("#12").message, NumberMessage);
    // The CSS forms alone leave out the code literals and the program's own forms.
    EXPECT_EQ(ParseCssNotation("0xFFFF8800").status, AnyColorResult::NotColor);
    EXPECT_EQ(ParseCssNotation("QColor(1, 2, 3)").status, AnyColorResult::NotColor);
    EXPECT_EQ(ParseCssNotation("clRed").status, AnyColorResult::NotColor);
    // The CSS forms still include CSS names, and navy reads as 0x800000, that is #000080.
    EXPECT_EQ(ParseCssNotation("navy").color, 0x800000);
}

TEST(GamutMapping, KeepsLightnessAndHueAndEndsInsideSrgb) {
    // Chroma is reduced at constant lightness and hue until clipping costs less than 0.02.
    const Coords origins[] = {{0.7, 0.4, 30}, {0.5, 0.3, 250}, {0.9, 0.3, 140}, {0.3, 0.25, 320}};
    for (const Coords& origin : origins) {
        const Coords rgb = GamutMapOklchToSrgb(origin);
        for (const double v : {rgb.x, rgb.y, rgb.z}) {
            EXPECT_GE(v, 0.0);
            EXPECT_LE(v, 1.0);
        }
        // Within a just noticeable difference of the origin's lightness and hue line, with less
        // chroma than the origin.
        const Coords mapped = LinearSrgbToOklab(SrgbToLinear(rgb));
        // With chroma 1, FromPolar gives the unit vector of the origin's hue in the a-b plane.
        // along is the mapped colour's projection on it, and across is its distance off it.
        const Coords line = FromPolar({origin.x, 1, origin.z}); // unit vector along the hue
        const double along = mapped.y * line.y + mapped.z * line.z;
        const double across = -mapped.y * line.z + mapped.z * line.y;
        // Measures the distance from the origin's half line of constant lightness and hue. It
        // combines the lightness gap, the sideways offset, and the along part only when that
        // points opposite to the hue; the 1e-4 leaves room for rounding.
        EXPECT_LT(std::hypot(mapped.x - origin.x, across, std::min(along, 0.0)), 0.02 + 1e-4)
            << origin.z;
        EXPECT_LT(along, origin.y);
    }
    // Already inside: untouched.
    const Coords inside = ToPolar(LinearSrgbToOklab(SrgbToLinear(Coords{0.2, 0.4, 0.6})));
    const Coords same = GamutMapOklchToSrgb(inside);
    EXPECT_NEAR(same.x, 0.2, 1e-9);
    EXPECT_NEAR(same.z, 0.6, 1e-9);
}

TEST(NearestName, ExactAndNear) {
    for (const auto& [color, name] : {std::pair{0x4763FF, "tomato"}, {0x800000, "navy"}}) {
        const NearestName exact = NearestCssName(color);
        EXPECT_EQ(exact.name, name);
        EXPECT_NEAR(exact.deltaE, 0.0, 1e-9);
    }
    // 0x4863FE is #fe6348, one unit off tomato's #ff6347 in red and blue, so it still names tomato
    // but with a small non-zero difference.
    const NearestName near = NearestCssName(0x4863FE); // one step off tomato
    EXPECT_EQ(near.name, "tomato");
    EXPECT_GT(near.deltaE, 0.0);
    EXPECT_LT(near.deltaE, 0.01);
}

struct TemplateCase {
    const char* name;
    const char* pattern;
    bool ok;
    const char* text; // the result, or a part of the error
};

void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << c.name;
}

class Template : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(Template, Expands) {
    const TemplateCase& c = GetParam();
    // Every pattern expands against #ff8800: red 255, green 136, blue 0.
    const TemplateResult result = ExpandTemplate(c.pattern, 0x0088FF); // #ff8800
    EXPECT_EQ(result.ok, c.ok) << c.pattern;
    if (c.ok)
        EXPECT_EQ(result.text, c.text);
    else
        EXPECT_NE(result.error.find(c.text), std::string::npos) << result.error;
}

// {r:.2} is the channel over 255 with two decimals, and 136/255 gives 0.533 with three. {{ and }}
// stand for literal braces, so {{{hex}}} wraps the hex form in braces. {name} fails because
// #ff8800 has no exact name, and in {r{g}} the error points at the first brace.
INSTANTIATE_TEST_SUITE_P(
    Patterns, Template,
    ::testing::Values(TemplateCase{"Decimal", "{r},{g},{b}", true, "255,136,0"},
                      TemplateCase{"Hex", "0x{r:X}{g:x}{b:x}", true, "0xFF8800"},
                      TemplateCase{"Fractions", "{r:.2} {g:.3} {b:.0}", true, "1.00 0.533 0"},
                      TemplateCase{"Notation", "--accent: {oklch};", true,
                                   "--accent: oklch(0.7442 0.18117 56.46);"},
                      TemplateCase{"Braces", "{{{hex}}}", true, "{#ff8800}"},
                      TemplateCase{"Plain", "no placeholders", true, "no placeholders"},
                      TemplateCase{"Empty", "", true, ""},
                      TemplateCase{"Unclosed", "abc {r", false, "5 文字目"},
                      TemplateCase{"LoneClose", "a}", false, "2 文字目"},
                      TemplateCase{"Unknown", "{red}", false, "red"},
                      TemplateCase{"BadSpec", "{r:q}", false, "q"},
                      TemplateCase{"TooManyDecimals", "{r:.10}", false, ".10"},
                      TemplateCase{"NoExactName", "{name}", false, "name"},
                      TemplateCase{"Nested", "{r{g}}", false, "1 文字目"}),
    test::ByName());

} // namespace
} // namespace tintor
