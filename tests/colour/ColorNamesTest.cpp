// The colour name table and the colour identifier text.
#include "colour/ColorNames.h"

#include "core/Errors.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tintor {
namespace {

// Set sizes of 49 equal to the table size show that no name and no value repeats. The fixed
// indexes pin the table order at both ends and across entries 19 and 20.
TEST(ColorNameTableTest, FortyNineUniqueNamesAndValuesInTableOrder) {
    const auto table = ColorNameTable();
    ASSERT_EQ(table.size(), 49u);
    std::set<std::string_view> names;
    std::set<TColor> values;
    for (const ColorName& entry : table) {
        names.insert(entry.name);
        values.insert(entry.value);
    }
    EXPECT_EQ(names.size(), 49u);
    EXPECT_EQ(values.size(), 49u);
    EXPECT_EQ(table[0].name, "clBlack");
    EXPECT_EQ(table[19].name, "clMedGray");
    EXPECT_EQ(table[20].name, "clActiveBorder");
    EXPECT_EQ(table[48].name, "clWindowText");
    // clDkGray and clLtGray are missing from this table, though SHOW finds both. The refused list
    // below checks that IdentTextToColor does not read them either.
    EXPECT_EQ(names.count("clDkGray"), 0u);
    EXPECT_EQ(names.count("clLtGray"), 0u);
}

// Every name reads back to its value and every value writes back to its name.
TEST(ColorNameTableTest, EveryEntryRoundTrips) {
    // Values are unique (checked above), so writing a value can give back only its own entry's
    // name. Reading the name must give that same value back.
    for (const ColorName& entry : ColorNameTable()) {
        EXPECT_EQ(ColorToIdentText(entry.value), entry.name);
        EXPECT_EQ(IdentTextToColor(entry.name), entry.value) << entry.name;
    }
}

// color is a plain uint32_t so that literals with the high bit set fit without a cast. Each test
// turns it into TColor. Several texts may share one value in the accepted list.
struct IdentCase {
    std::uint32_t color;
    const char* text;
};

void PrintTo(const IdentCase& c, std::ostream* os) {
    *os << test::HexName(c.color) << " as " << ::testing::PrintToString(std::string(c.text));
}

std::string IdentCaseName(const ::testing::TestParamInfo<IdentCase>& info) {
    return test::CaseName(info.param.text);
}

class ColorToIdentTextTest : public ::testing::TestWithParam<IdentCase> {};

// The written text must also read back to the same colour. So every form ColorToIdentText writes
// is one IdentTextToColor accepts.
TEST_P(ColorToIdentTextTest, WritesNameOrEightHexDigits) {
    const auto color = static_cast<TColor>(GetParam().color);
    EXPECT_EQ(ColorToIdentText(color), GetParam().text);
    EXPECT_EQ(IdentTextToColor(ColorToIdentText(color)), color);
}

// A value with a table entry writes as its name whatever its high byte (0x8000000F gives
// clBtnFace, 0x1FFFFFFF gives clNone). Any other value writes as $ and eight uppercase hex digits.
// That includes 0x80000019, a high-bit value with no entry.
INSTANTIATE_TEST_SUITE_P(
    Values, ColorToIdentTextTest,
    ::testing::Values(IdentCase{0x00FFFFFF, "clWhite"}, IdentCase{0x009B684D, "$009B684D"},
                      IdentCase{0xFFFFFFFF, "$FFFFFFFF"}, IdentCase{0x00000001, "$00000001"},
                      IdentCase{0x8000000F, "clBtnFace"}, IdentCase{0x80000019, "$80000019"},
                      IdentCase{0x1FFFFFFF, "clNone"}, IdentCase{0x20000000, "clDefault"},
                      IdentCase{0x80000000, "clScrollBar"}, IdentCase{0x00A4A0A0, "clMedGray"}),
    IdentCaseName);

class IdentTextAccepted : public ::testing::TestWithParam<IdentCase> {};

// The throwing and the optional-returning readers must agree on every accepted text.
TEST_P(IdentTextAccepted, ReadsNameOrIntegerText) {
    const auto color = static_cast<TColor>(GetParam().color);
    EXPECT_EQ(IdentTextToColor(GetParam().text), color) << GetParam().text;
    EXPECT_EQ(TryIdentTextToColor(GetParam().text), color) << GetParam().text;
}

// Names match in any ASCII case, and hex may follow $, 0x or x in either digit case. Decimal may
// have leading blanks. Extra leading hex zeros are accepted while the value fits ("$000000001" is
// 1). "-2147483648" reads as 0x80000000, while 2147483648 is refused below, so decimal follows the
// signed 32-bit range.
INSTANTIATE_TEST_SUITE_P(
    Texts, IdentTextAccepted,
    ::testing::Values(IdentCase{0x00FFFFFF, "clwhite"}, IdentCase{0x00FFFFFF, "CLWHITE"},
                      IdentCase{0x00FFFFFF, "clWhite"}, IdentCase{0x00FFFFFF, "$00ffffff"},
                      IdentCase{0x00FFFFFF, "$FFFFFF"}, IdentCase{0x00FFFFFF, "0xFFFFFF"},
                      IdentCase{0x00FFFFFF, "xffffff"}, IdentCase{0x00FFFFFF, "16777215"},
                      IdentCase{42, "  42"}, IdentCase{0x80000005, "$80000005"},
                      IdentCase{0x80000005, "CLWINDOW"}, IdentCase{0x80000015, "CL3ddkshadow"},
                      IdentCase{1, "$000000001"}, IdentCase{0x80000000, "-2147483648"}),
    IdentCaseName);

class IdentTextRefused : public ::testing::TestWithParam<std::string> {};

// A refused text gives nullopt from the Try form and an EConvertError from the throwing form. The
// error carries the whole text unchanged, both as Text() and quoted inside what().
TEST_P(IdentTextRefused, RaisesConversionErrorWithWholeText) {
    const std::string& text = GetParam();
    EXPECT_EQ(TryIdentTextToColor(text), std::nullopt) << text;
    // ADD_FAILURE is reached only if nothing was thrown. An exception of another type is not
    // caught here and fails the test through gtest.
    try {
        IdentTextToColor(text);
        ADD_FAILURE() << "no error for '" << text << "'";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Text(), text);
        EXPECT_EQ(std::string(e.what()), "'" + text + "' は整数ではありません");
    }
}

// Blanks are refused after any text and before a name, even though a decimal may have leading
// blanks. A sign before a hex prefix is refused, a prefix without digits fails, and "$100000000"
// fails because it needs more than 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Texts, IdentTextRefused,
    ::testing::Values(
        "", "42 ", " clWhite", "clWhite ", "clDkGray", "clLtGray", "-$10", "+0x10", "$", "0x",
        "$100000000", "2147483648", "#FF0000",
        // Only ASCII letters fold: a double-byte "c" or a high byte near "W" never match.
        "\x82\x83lWhite", "cl\xd7hite", "\x82\xa0"),
    [](const auto& info) { return test::CaseName(info.param); });

} // namespace
} // namespace tintor
