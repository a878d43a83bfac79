// Import and export of the user colour file against a sink that records every effect in order.
#include "exchange/UserColorFile.h"

#include "core/Errors.h"
#include "settings/TextLines.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace tintor {
namespace {

// Zero-pads to eight upper-case hex digits so that log lines compare exactly: 0x000080FF gives
// "000080FF", and a colour with the high bit set shows as 8 rather than a minus sign.
std::string Hex(TColor color) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%08X", static_cast<unsigned>(color));
    return buffer;
}

// Records each sink call as one text line in call order, so a whole import is checked with a
// single comparison, and an empty log shows that nothing was applied.
class RecordingSink : public UserColorSink {
public:
    std::vector<std::string> log;

    void SetSwatchColor(int slot, TColor color) override {
        log.push_back("swatch " + std::to_string(slot) + " " + Hex(color));
    }
    void SetSlotName(int slot, const std::string& name) override {
        log.push_back("name " + std::to_string(slot) + " " + name);
    }
    void SetSetting(int index, const std::string& value) override {
        log.push_back("setting " + std::to_string(index) + " " + value);
    }
};

// A full file with a distinct colour and name for every slot; colour N is 0x000000NN.
std::vector<std::string> SampleLines() {
    std::vector<std::string> lines;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        lines.push_back(std::to_string(slot));
    }
    // The names follow all twelve colour lines, so slot N's name sits at index SlotCount + N - 1,
    // which is 12 for slot 1.
    for (int slot = 1; slot <= SlotCount; ++slot) {
        lines.push_back("slot" + std::to_string(slot));
    }
    return lines;
}

// The four effects of one slot, in the order the import must produce them.
void AppendSlot(std::vector<std::string>& log, int slot, TColor color, const std::string& colorLine,
                const std::string& name) {
    log.push_back("swatch " + std::to_string(slot) + " " + Hex(color));
    log.push_back("name " + std::to_string(slot) + " " + name);
    // The colour line goes to setting 19 + slot and the name to setting 31 + slot, so slot 1 uses
    // 20 and 32, and slot 12 uses 31 and 43. The colour setting keeps the line as written, not the
    // converted value.
    log.push_back("setting " + std::to_string(19 + slot) + " " + colorLine);
    log.push_back("setting " + std::to_string(31 + slot) + " " + name);
}

std::vector<std::string> SampleLog() {
    std::vector<std::string> log;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        // For slot 1, the line "1" gives colour 0x00000001, the stored text "1" and the name
        // "slot1".
        AppendSlot(log, slot, slot, std::to_string(slot), "slot" + std::to_string(slot));
    }
    return log;
}

TEST(UserColorImport, AppliesEachSlotInOrder) {
    RecordingSink sink;
    ImportUserColors(SampleLines(), sink);
    EXPECT_EQ(sink.log, SampleLog());
}

// Different byte layouts of the same 24 lines must import identically.
TEST(UserColorImport, LineEndingsAndExtraLinesDoNotMatter) {
    const std::string full = JoinTextLines(SampleLines());
    // Removes the last two bytes, the line break after the final name, which the import must not
    // need.
    const std::string withoutFinalBreak = full.substr(0, full.size() - 2);
    std::string lfOnly;
    for (char c : full) {
        if (c != '\r') lfOnly += c;
    }
    // Lines after the 24th are ignored, even when the first of them is a valid colour.
    const std::string withExtraLines = full + "clRed\r\nextra name\r\n\r\n";

    for (const std::string& bytes : {full, withoutFinalBreak, lfOnly, withExtraLines}) {
        // The last 12 bytes are enough to tell the four layouts apart in a failure message.
        SCOPED_TRACE(bytes.substr(bytes.size() - 12));
        RecordingSink sink;
        ImportUserColors(SplitTextLines(bytes), sink);
        EXPECT_EQ(sink.log, SampleLog());
    }
}

TEST(UserColorImport, ColourTextIsStoredAsWritten) {
    std::vector<std::string> lines = SampleLines();
    // The lower-case "clred" still converts to 0x000000FF, while its setting keeps "clred". Index
    // 12 is slot 1's name.
    lines[0] = "clred";
    lines[1] = "$00FF8000";
    lines[2] = "clWhite";
    lines[12] = "\x90\xd4"; // a code page 932 name is kept byte for byte
    RecordingSink sink;
    ImportUserColors(lines, sink);

    std::vector<std::string> expected;
    AppendSlot(expected, 1, 0x000000FF, "clred", "\x90\xd4");
    AppendSlot(expected, 2, 0x00FF8000, "$00FF8000", "slot2");
    AppendSlot(expected, 3, 0x00FFFFFF, "clWhite", "slot3");
    // Only the first three slots are checked, at four entries each; the other slots match
    // SampleLog.
    const std::vector<std::string> firstThree(sink.log.begin(), sink.log.begin() + 12);
    EXPECT_EQ(firstThree, expected);
}

struct ShortFileCase {
    const char* label;
    std::size_t lineCount;
    long missingIndex;
};

void PrintTo(const ShortFileCase& c, std::ostream* os) {
    *os << c.label;
}

class UserColorShortFile : public testing::TestWithParam<ShortFileCase> {};

TEST_P(UserColorShortFile, NamesTheFirstMissingLineAndAppliesNothing) {
    const ShortFileCase& c = GetParam();
    std::vector<std::string> lines = SampleLines();
    // The truncated list must make the import throw EListError with the first index it needs but
    // lacks, before it calls the sink at all.
    lines.resize(c.lineCount);
    RecordingSink sink;
    try {
        ImportUserColors(lines, sink);
        FAIL() << "no error";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Index(), c.missingIndex);
        EXPECT_EQ(std::string(e.what()), "リストのインデックスが範囲を超えています (" +
                                             std::to_string(c.missingIndex) + ")");
    }
    // The log stays empty even when all twelve colours were present, so no slot is applied before
    // the missing line is found.
    EXPECT_TRUE(sink.log.empty());
}

// The Empty case misses index 0, and with 23 lines only index 23, slot 12's name, is missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserColorShortFile,
    testing::Values(
        // Twelve colours but no names: slot 1's name line is the first the steps miss.
        ShortFileCase{"ColoursOnly", 12, 12}, ShortFileCase{"Empty", 0, 0},
        ShortFileCase{"LastNameMissing", 23, 23}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(UserColorImport, BadColourInSlotThreeAppliesNoSlot) {
    std::vector<std::string> lines = SampleLines();
    // Slots 1 and 2 are valid, but they must still be absent from the log once slot 3's colour
    // fails to convert.
    lines[2] = "clNoSuchColour";
    RecordingSink sink;
    try {
        ImportUserColors(lines, sink);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Text(), "clNoSuchColour");
        EXPECT_EQ(std::string(e.what()), "'clNoSuchColour' は整数ではありません");
    }
    EXPECT_TRUE(sink.log.empty());
}

TEST(UserColorExport, ResetSlotsGiveWhiteAndNone) {
    std::array<TColor, SlotCount> colors;
    colors.fill(clWhite);
    std::array<std::string, SlotCount> names;
    names.fill("none");
    // White is exported as "clWhite", not as hex, in the same layout the import reads: twelve
    // colour lines, then twelve names.
    const std::vector<std::string> lines = ExportUserColors(colors, names);
    std::vector<std::string> expected(12, "clWhite");
    expected.insert(expected.end(), 12, "none");
    EXPECT_EQ(lines, expected);
}

TEST(UserColorExport, RoundTripsThroughFileBytes) {
    // The colours include values with the high bit set and values above 0x00FFFFFF; their exported
    // text must import back to the same number.
    const std::array<TColor, SlotCount> colors = {clWhite,
                                                  clBlack,
                                                  0x000000FF,
                                                  0x00123456,
                                                  0x00ABCDEF,
                                                  0x00010203,
                                                  static_cast<TColor>(0x8000000F),
                                                  0x1FFFFFFF,
                                                  0x20000000,
                                                  0x00FFFFFE,
                                                  static_cast<TColor>(0x80000001),
                                                  0x00808080};
    std::array<std::string, SlotCount> names;
    for (int i = 0; i < SlotCount; ++i) {
        names[i] = "#" + std::to_string(i + 1);
    }
    names[0] = "none";
    names[1] = "\x95\x5c"; // second byte is the ASCII backslash
    // Doubled and trailing blanks must survive, so name lines are neither trimmed nor collapsed.
    names[2] = "with  blanks ";

    const std::string bytes = JoinTextLines(ExportUserColors(colors, names));
    RecordingSink sink;
    ImportUserColors(SplitTextLines(bytes), sink);

    // The expected colour setting is the export's own line for each slot, so the round trip checks
    // both the imported value and the exact text that is stored.
    const std::vector<std::string> exported = ExportUserColors(colors, names);
    std::vector<std::string> expected;
    for (int slot = 1; slot <= SlotCount; ++slot) {
        AppendSlot(expected, slot, colors[slot - 1], exported[slot - 1], names[slot - 1]);
    }
    EXPECT_EQ(sink.log, expected);
}

} // namespace
} // namespace tintor
