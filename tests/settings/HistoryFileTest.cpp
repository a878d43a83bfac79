// The history file: what it reads, what it refuses, and that writing and reading agree.
#include "settings/HistoryFile.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>
#include <string>

namespace tintor {
namespace {

// The header is 18 bytes with its CRLF; the write test compares exactly that many leading bytes.
constexpr const char* Header = "TINTOR history 1\r\n";

TEST(HistoryFile, ReadsTemplatesAndColoursNewestFirst) {
    const std::string bytes = std::string(Header) +
                              "template\tcss var\t--c: {hex};\r\n"
                              "#FF8000\t2026-03-04T05:06:07Z\r\n"
                              "#0a0B0c\t2024-02-29T23:59:59Z\n"; // lower case, LF alone
    const HistoryReadResult read = ReadHistory(bytes);
    ASSERT_TRUE(read.data);
    ASSERT_EQ(read.data->entries.size(), 2u);
    // "#FF8000" reads as 0x000080FF: the first pair lands in the lowest byte, and hex letters may
    // be upper or lower case, as "#0a0B0c" giving 0x000C0B0A shows.
    EXPECT_EQ(read.data->entries[0].color, 0x000080FF);
    EXPECT_EQ(read.data->entries[0].addedAt, *ParseIsoUtc("2026-03-04T05:06:07Z"));
    EXPECT_EQ(read.data->entries[1].color, 0x000C0B0A);
    ASSERT_EQ(read.data->templates.size(), 1u);
    EXPECT_EQ(read.data->templates[0], (UserTemplate{"css var", "--c: {hex};"}));
}

TEST(HistoryFile, WriteThenReadGivesTheSameData) {
    HistoryData data;
    data.templates = {{"名前", "rgb({r} {g} {b})"}, {"x", "{hex}"}};
    for (int i = 0; i < 5; ++i)
        data.entries.push_back({i * 0x030507, 1'700'000'000 + i});
    const std::string bytes = WriteHistory(data);
    // Written output begins with the same header the reader expects.
    EXPECT_EQ(bytes.substr(0, 18), Header);
    const HistoryReadResult read = ReadHistory(bytes);
    ASSERT_TRUE(read.data);
    EXPECT_EQ(*read.data, data);
}

TEST(HistoryFile, ADuplicateKeepsItsNewestLineAndTheLimitKeepsTheNewest) {
    std::string bytes = Header;
    // The same colour twice: the first line, dated 2026, is kept and the second dropped.
    bytes += "#000001\t2026-01-01T00:00:00Z\r\n#000001\t2025-01-01T00:00:00Z\r\n";
    for (int i = 0; i < 600; ++i) {
        char line[40];
        // %06X pads with zeros, so i = 0 writes "#000100".
        std::snprintf(line, sizeof line, "#%06X\t2020-01-01T00:00:00Z\r\n", 0x100 + i);
        bytes += line;
    }
    const HistoryReadResult read = ReadHistory(bytes);
    ASSERT_TRUE(read.data);
    ASSERT_EQ(read.data->entries.size(), HistoryLimit);
    EXPECT_EQ(read.data->entries[0].addedAt, *ParseIsoUtc("2026-01-01T00:00:00Z"));
    // Entry 1 is the first of the 600 lines, so the limit trims lines from the end of the file.
    EXPECT_EQ(read.data->entries[1].color, 0x00000100); // "#000100"
}

struct DamagedCase {
    std::string name;
    std::string bytes;
    std::size_t badLine;
};
// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedHistory : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedHistory, IsRefusedWithTheFirstBadLine) {
    const HistoryReadResult read = ReadHistory(GetParam().bytes);
    EXPECT_FALSE(read.data);
    EXPECT_EQ(read.badLine, GetParam().badLine);
}

const std::string H = Header;
// The Huge case is the header plus HistoryFileByteLimit newlines, just past the limit; a 41-byte
// template name is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedHistory,
    ::testing::Values(DamagedCase{"Empty", "", 1},
                      DamagedCase{"OtherHeader", "TINTOR history 2\r\n", 1},
                      DamagedCase{"NoTime", H + "#FF8000\r\n", 2},
                      DamagedCase{"ShortCode", H + "#FF800\t2026-03-04T05:06:07Z\r\n", 2},
                      DamagedCase{"NotHex", H + "#FF80G0\t2026-03-04T05:06:07Z\r\n", 2},
                      DamagedCase{"February30", H + "#FF8000\t2026-02-30T05:06:07Z\r\n", 2},
                      DamagedCase{"Hour24", H + "#FF8000\t2026-02-03T24:00:00Z\r\n", 2},
                      DamagedCase{"LocalTime", H + "#FF8000\t2026-02-03T05:06:07+09:00\r\n", 2},
                      DamagedCase{"Garbage", H + "#FF8000\t2026-02-03T05:06:07Z\r\nhello\r\n", 3},
                      DamagedCase{"TemplateWithoutPattern", H + "template\tname\r\n", 2},
                      DamagedCase{"TemplateBadUtf8", H + "template\tn\t\xff\xfe\r\n", 2},
                      DamagedCase{"TemplateNameTooLong",
                                  H + "template\t" + std::string(41, 'n') + "\tp\r\n", 2},
                      DamagedCase{"NulByte", H + std::string("#FF8000\0", 8), 1},
                      DamagedCase{"Huge", H + std::string(HistoryFileByteLimit, '\n'), 1}),
    test::ByName());

TEST(HistoryFile, IsoTimesRoundTripAcrossLeapDaysAndCenturies) {
    // 1969-12-31 lies before the epoch, so negative seconds must round-trip too.
    for (const char* text : {"1970-01-01T00:00:00Z", "2000-02-29T12:34:56Z", "2024-02-29T23:59:59Z",
                             "2100-03-01T00:00:00Z", "1969-12-31T23:59:59Z"}) {
        const auto seconds = ParseIsoUtc(text);
        ASSERT_TRUE(seconds) << text;
        EXPECT_EQ(IsoUtcText(*seconds), text);
    }
    // One day after the epoch is 24 × 3600 = 86400 seconds.
    EXPECT_EQ(ParseIsoUtc("1970-01-02T00:00:00Z"), 86400);
    // 2100 is divisible by 100 but not by 400.
    EXPECT_FALSE(ParseIsoUtc("2100-02-29T00:00:00Z")); // no leap day in 2100
}

TEST(HistoryFile, AddPutsAColourInFrontMovesAPresentOneAndKeepsAtMostTheLimit) {
    std::vector<HistoryEntry> entries;
    AddToHistory(entries, 1, 10);
    AddToHistory(entries, 2, 20);
    AddToHistory(entries, 3, 30);
    // Adding colour 1 again moves it to the front with its new time rather than adding a second
    // entry.
    AddToHistory(entries, 1, 40);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], (HistoryEntry{1, 40}));
    EXPECT_EQ(entries[1], (HistoryEntry{3, 30}));
    EXPECT_EQ(entries[2], (HistoryEntry{2, 20}));

    // HistoryLimit more colours on top of three give HistoryLimit + 3 entries; the three at the
    // back are dropped.
    for (int c = 100; c < 100 + static_cast<int>(HistoryLimit); ++c)
        AddToHistory(entries, c, c);
    ASSERT_EQ(entries.size(), HistoryLimit);
    EXPECT_EQ(entries.front().color, 99 + static_cast<int>(HistoryLimit));
    EXPECT_EQ(entries.back().color, 100); // the three oldest went
}

TEST(HistoryFile, LivesBesideTheSettingsFile) {
    // Same directory, file name History.txt.
    EXPECT_EQ(HistoryPathBeside("/home/u/.config/tintor/System.tri"),
              "/home/u/.config/tintor/History.txt");
}

} // namespace
} // namespace tintor
