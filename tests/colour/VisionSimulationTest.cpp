// Colour-vision simulation against reference renderings of the Machado (2009) model, its
// severity steps, and what every simulation must keep.
#include "colour/VisionSimulation.h"
#include "colour/Contrast.h"
#include "support/CaseNames.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace tintor {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb Bytes(TColor color) {
    const auto bits = static_cast<std::uint32_t>(color);
    return {static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
            static_cast<int>((bits >> 16) & 0xFF)};
}

// Each channel within one unit of the reference.
::testing::AssertionResult Within1(TColor actual, Rgb expected) {
    const Rgb a = Bytes(actual);
    if (std::abs(a.r - expected.r) <= 1 && std::abs(a.g - expected.g) <= 1 &&
        std::abs(a.b - expected.b) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << a.r << ", " << a.g << ", " << a.b << "), expected (" << expected.r << ", "
           << expected.g << ", " << expected.b << ")";
}

struct SimulationCase {
    const char* name;
    Deficiency kind;
    TColor color; // 0x00BBGGRR
    Rgb seen;
};

void PrintTo(const SimulationCase& c, std::ostream* os) {
    *os << c.name;
}

class ReferenceSimulationTest : public ::testing::TestWithParam<SimulationCase> {};

TEST_P(ReferenceSimulationTest, FullSeverityWithinOneUnit) {
    EXPECT_TRUE(Within1(SimulateDeficiency(GetParam().color, GetParam().kind), GetParam().seen));
}

constexpr TColor Red = 0x0000FF, Yellow = 0x00FFFF, Green = 0x00FF00, Cyan = 0xFFFF00,
                 Blue = 0xFF0000, Magenta = 0xFF00FF;

// Reference renderings of the full dichromacies by the Machado (2009) matrices in linear sRGB,
// as browsers' vision-deficiency emulation shows them (recorded in the Unicolour library's
// tests), and achromatopsia as the grey of equal luminance.
INSTANTIATE_TEST_SUITE_P(
    Published, ReferenceSimulationTest,
    ::testing::Values(SimulationCase{"ProtanRed", Deficiency::Protan, Red, {109, 95, 0}},
                      SimulationCase{"ProtanYellow", Deficiency::Protan, Yellow, {255, 244, 0}},
                      SimulationCase{"ProtanGreen", Deficiency::Protan, Green, {255, 229, 0}},
                      SimulationCase{"ProtanCyan", Deficiency::Protan, Cyan, {237, 242, 255}},
                      SimulationCase{"ProtanBlue", Deficiency::Protan, Blue, {0, 88, 255}},
                      SimulationCase{"ProtanMagenta", Deficiency::Protan, Magenta, {0, 128, 255}},
                      SimulationCase{"DeutanRed", Deficiency::Deutan, Red, {163, 144, 0}},
                      SimulationCase{"DeutanYellow", Deficiency::Deutan, Yellow, {255, 250, 50}},
                      SimulationCase{"DeutanGreen", Deficiency::Deutan, Green, {239, 214, 59}},
                      SimulationCase{"DeutanCyan", Deficiency::Deutan, Cyan, {208, 221, 255}},
                      SimulationCase{"DeutanBlue", Deficiency::Deutan, Blue, {0, 61, 251}},
                      SimulationCase{"DeutanMagenta", Deficiency::Deutan, Magenta, {104, 155, 250}},
                      SimulationCase{"TritanYellow", Deficiency::Tritan, Yellow, {255, 238, 217}},
                      SimulationCase{"TritanGreen", Deficiency::Tritan, Green, {0, 247, 216}},
                      SimulationCase{"TritanCyan", Deficiency::Tritan, Cyan, {0, 255, 255}},
                      SimulationCase{"TritanBlue", Deficiency::Tritan, Blue, {0, 108, 150}},
                      SimulationCase{"TritanMagenta", Deficiency::Tritan, Magenta, {255, 75, 151}},
                      SimulationCase{"AchromaRed", Deficiency::Achroma, Red, {127, 127, 127}},
                      SimulationCase{"AchromaYellow", Deficiency::Achroma, Yellow, {247, 247, 247}},
                      SimulationCase{"AchromaGreen", Deficiency::Achroma, Green, {220, 220, 220}},
                      SimulationCase{"AchromaCyan", Deficiency::Achroma, Cyan, {230, 230, 230}},
                      SimulationCase{"AchromaBlue", Deficiency::Achroma, Blue, {75, 75, 75}},
                      SimulationCase{
                          "AchromaMagenta", Deficiency::Achroma, Magenta, {146, 146, 146}}),
    test::ByName());

struct SeverityCase {
    const char* name;
    Deficiency kind;
    TColor color;
    double severity;
    Rgb seen;
};

void PrintTo(const SeverityCase& c, std::ostream* os) {
    *os << c.name;
}

class SeverityTest : public ::testing::TestWithParam<SeverityCase> {};

TEST_P(SeverityTest, MatchesThePublishedStepOrItsInterpolation) {
    const SeverityCase& c = GetParam();
    EXPECT_TRUE(Within1(SimulateDeficiency(c.color, c.kind, c.severity), c.seen));
}

// Pure red is (1, 0, 0) in linear light, so what it becomes is the first column of the
// model's matrix for that severity, encoded: deuteranomaly 0.5 (0.547494, 0.181692, -0.010410),
// protanomaly 0.1 (0.856167, 0.029342, -0.002880), tritanomaly 0.9 (1.278864, -0.084748,
// -0.000989); 0.55 lies halfway between the 0.5 and 0.6 matrices.
INSTANTIATE_TEST_SUITE_P(
    Steps, SeverityTest,
    ::testing::Values(SeverityCase{"Deutan50Red", Deficiency::Deutan, Red, 0.5, {195, 118, 0}},
                      SeverityCase{"Protan10Red", Deficiency::Protan, Red, 0.1, {238, 48, 0}},
                      SeverityCase{"Tritan90Red", Deficiency::Tritan, Red, 0.9, {255, 0, 0}},
                      SeverityCase{"Deutan55Red", Deficiency::Deutan, Red, 0.55, {191, 122, 0}},
                      SeverityCase{"AchromaHalfRed", Deficiency::Achroma, Red, 0.5, {204, 92, 92}}),
    test::ByName());

TEST(VisionSimulation, SeverityZeroIsNormalVisionAndOutOfRangeIsClamped) {
    for (Deficiency kind :
         {Deficiency::Protan, Deficiency::Deutan, Deficiency::Tritan, Deficiency::Achroma}) {
        for (TColor color : {0x000000, 0x3C14DC, 0x80FF7F, 0xFFFFFF, 0x123456}) {
            EXPECT_EQ(SimulateDeficiency(color, kind, 0.0), color);
            EXPECT_EQ(SimulateDeficiency(color, kind, -3.0), color);
            EXPECT_EQ(SimulateDeficiency(color, kind, 7.0), SimulateDeficiency(color, kind));
            // No number: the full deficiency, not a garbage colour.
            EXPECT_EQ(SimulateDeficiency(color, kind, std::nan("")),
                      SimulateDeficiency(color, kind));
        }
    }
}

TEST(VisionSimulation, HighByteIsIgnoredAndNotPassedOn) {
    EXPECT_EQ(SimulateDeficiency(static_cast<TColor>(0x800000FF), Deficiency::Protan),
              SimulateDeficiency(0x0000FF, Deficiency::Protan));
    EXPECT_EQ(SimulateDeficiency(static_cast<TColor>(0xFF0000FF), Deficiency::Deutan, 0.0),
              0x0000FF);
}

// Over a grid of the sRGB cube (every 5th level of each channel, both ends included): black
// and white stay, achromatopsia gives a grey of the same luminance (its WCAG ratio with the
// colour itself stays within rounding of 1).
TEST(VisionSimulation, WalkOfTheCube) {
    for (Deficiency kind : {Deficiency::Protan, Deficiency::Deutan, Deficiency::Tritan}) {
        EXPECT_EQ(SimulateDeficiency(0x000000, kind), 0x000000);
        EXPECT_EQ(SimulateDeficiency(0xFFFFFF, kind), 0xFFFFFF);
    }
    int failures = 0;
    for (int r = 0; r <= 255 && failures < 5; r += 5)
        for (int g = 0; g <= 255; g += 5)
            for (int b = 0; b <= 255; b += 5) {
                const TColor color = r | g << 8 | b << 16;
                const Rgb grey = Bytes(SimulateDeficiency(color, Deficiency::Achroma));
                if (grey.r != grey.g || grey.g != grey.b ||
                    ContrastRatio(color, grey.r * 0x010101) > 1.02) {
                    ADD_FAILURE() << test::HexName(static_cast<std::uint32_t>(color));
                    ++failures;
                }
            }
}

} // namespace
} // namespace tintor
