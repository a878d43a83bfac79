// APCA lightness contrast against the reference pairs of its authors' test suite, its shown
// figure and the named levels.
#include "colour/Apca.h"
#include "colour/Contrast.h"
#include "support/CaseNames.h"

#include <cmath>
#include <gtest/gtest.h>

namespace tintor {
namespace {

struct LcCase {
    const char* name;
    TColor text; // 0x00BBGGRR
    TColor background;
    double lc;
    const char* shown;
};

void PrintTo(const LcCase& c, std::ostream* os) {
    *os << c.name;
}

class ApcaReferenceTest : public ::testing::TestWithParam<LcCase> {};

TEST_P(ApcaReferenceTest, LcAndShownFigure) {
    const LcCase& c = GetParam();
    EXPECT_NEAR(ApcaContrast(c.text, c.background), c.lc, 1e-9);
    EXPECT_EQ(ApcaText(ApcaContrast(c.text, c.background)), c.shown);
}

// The Lc values of the apca-w3 reference test suite (algorithm 0.0.98G-4g), to full precision:
// the polarity matters, so each pair is there both ways round.
INSTANTIATE_TEST_SUITE_P(
    Published, ApcaReferenceTest,
    ::testing::Values(LcCase{"Grey888OnWhite", 0x888888, 0xFFFFFF, 63.056469930209424, "63.1"},
                      LcCase{"WhiteOnGrey888", 0xFFFFFF, 0x888888, -68.54146436644962, "-68.5"},
                      LcCase{"BlackOnGreyAAA", 0x000000, 0xAAAAAA, 58.146262578561334, "58.1"},
                      LcCase{"GreyAAAOnBlack", 0xAAAAAA, 0x000000, -56.24113336839742, "-56.2"},
                      // #123 and #def: red, green and blue weigh differently (0x00BBGGRR).
                      LcCase{"Hash123OnHashDEF", 0x332211, 0xFFEEDD, 91.66830811481631, "91.7"},
                      LcCase{"HashDEFOnHash123", 0xFFEEDD, 0x332211, -93.06770049484275, "-93.1"},
                      // Two dark colours: the soft clamp near black decides these.
                      LcCase{"Hash123OnGrey444", 0x332211, 0x444444, 8.32326136957393, "8.3"},
                      LcCase{"Grey444OnHash123", 0x444444, 0x332211, -7.526878460278154, "-7.5"},
                      // The extremes.
                      LcCase{"BlackOnWhite", 0x000000, 0xFFFFFF, 106.04067321268862, "106.0"},
                      LcCase{"WhiteOnBlack", 0xFFFFFF, 0x000000, -107.88473318309848, "-107.9"}),
    test::ByName());

TEST(ApcaContrast, TooCloseToReadIsZero) {
    // Equal colours, colours below the minimum luminance difference, and a pair whose contrast
    // falls under the low clip (about Lc 7) on either polarity.
    EXPECT_EQ(ApcaContrast(0x808080, 0x808080), 0.0);
    EXPECT_EQ(ApcaContrast(0x000000, 0x010101), 0.0);
    EXPECT_EQ(ApcaContrast(0x777777, 0x7A7A7A), 0.0);
    EXPECT_EQ(ApcaContrast(0x7A7A7A, 0x777777), 0.0);
    EXPECT_EQ(ApcaText(ApcaContrast(0x808080, 0x808080)), "0.0");
}

TEST(ApcaContrast, HighByteIsIgnored) {
    EXPECT_EQ(ApcaContrast(static_cast<TColor>(0x80888888), 0x00FFFFFF),
              ApcaContrast(0x888888, 0xFFFFFF));
}

TEST(ApcaContrast, DiffersFromTheWcagRatioWhereItShould) {
    // WCAG 2 overstates contrast near black: #757575 on black has a ratio of 4.55 (AA), but Lc
    // only -29.6, below the level for any text.
    EXPECT_TRUE(CheckContrast(0x757575, 0x000000).aaNormal);
    EXPECT_EQ(ApcaText(ApcaContrast(0x757575, 0x000000)), "-29.6");
    EXPECT_FALSE(ApcaReaches(ApcaContrast(0x757575, 0x000000), ApcaUse::SpotText));
}

struct LevelCase {
    const char* name;
    double lc;
    ApcaUse best; // the strictest use reached
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << c.name;
}

class ApcaLevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ApcaLevelTest, ReachesItsUseAndEveryLaxerOneOnly) {
    const LevelCase& c = GetParam();
    for (ApcaUse use : ApcaUses)
        EXPECT_EQ(ApcaReaches(c.lc, use), ApcaMinimum(use) <= ApcaMinimum(c.best))
            << ApcaUseName(use);
}

INSTANTIATE_TEST_SUITE_P(Levels, ApcaLevelTest,
                         ::testing::Values(LevelCase{"Preferred", 106.0, ApcaUse::PreferredBody},
                                           LevelCase{"ReversePreferred", -90.0,
                                                     ApcaUse::PreferredBody},
                                           LevelCase{"Body", 75.0, ApcaUse::BodyText},
                                           // Shown as 75.0: the verdict follows the shown figure.
                                           LevelCase{"BodyShownRounded", 74.96, ApcaUse::BodyText},
                                           LevelCase{"JustBelowBody", 74.94, ApcaUse::ContentText},
                                           LevelCase{"ReverseContent", -68.5, ApcaUse::ContentText},
                                           LevelCase{"Large", 45.0, ApcaUse::LargeText},
                                           LevelCase{"Spot", -30.0, ApcaUse::SpotText},
                                           LevelCase{"NonText", 15.0, ApcaUse::NonText}),
                         test::ByName());

TEST(ApcaLevels, BelowEveryLevelAndNotANumber) {
    for (double lc : {0.0, 14.94, -14.9, std::nan("")})
        for (ApcaUse use : ApcaUses)
            EXPECT_FALSE(ApcaReaches(lc, use)) << lc;
    EXPECT_EQ(ApcaText(std::nan("")), "0.0");
    EXPECT_EQ(ApcaText(-0.04), "0.0");
}

} // namespace
} // namespace tintor
