// Import and export of the design file.
#include "exchange/DesignFile.h"

#include "core/Errors.h"
#include "settings/TextLines.h"

#include <gtest/gtest.h>

#include <utility>

namespace tintor {
namespace {

using Applied = std::pair<DesignElement, TColor>;

// Records every colour the import applies, in order, so a test can compare the whole sequence
// including repeats and see that nothing was applied.
class RecordingSink : public DesignSink {
public:
    std::vector<Applied> log;
    void ApplyDesignColor(DesignElement element, TColor color) override {
        log.emplace_back(element, color);
    }
};

// Line N holds colour 0x000000NN.
std::vector<std::string> SampleLines() {
    std::vector<std::string> lines;
    for (int n = 1; n <= 9; ++n) {
        lines.push_back(std::to_string(n));
    }
    return lines;
}

// Nine lines give ten calls: line five's colour goes to WindowColor and again to SystemPanel, then
// lines six to nine follow.
const std::vector<Applied> SampleLog = {
    {DesignElement::VersionFont, 1}, {DesignElement::TitleFont, 2},
    {DesignElement::EditFont, 3},    {DesignElement::EditColor, 4},
    {DesignElement::WindowColor, 5}, {DesignElement::PanelColor, 6},
    {DesignElement::SystemPanel, 5}, {DesignElement::ShowFont, 7},
    {DesignElement::CopyFont, 8},    {DesignElement::PasteFont, 9},
};

TEST(DesignImport, AppliesLinesInOrderWithLineFiveTwice) {
    std::vector<std::string> lines = SampleLines();
    lines.push_back("not a colour"); // a tenth line is never read
    RecordingSink sink;
    ImportDesign(lines, sink);
    EXPECT_EQ(sink.log, SampleLog);
}

TEST(DesignImport, LastLineWithoutLineBreakIsRead) {
    RecordingSink sink;
    // SplitTextLines must still yield nine lines when the last has no CR LF after it.
    ImportDesign(SplitTextLines("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9"), sink);
    EXPECT_EQ(sink.log, SampleLog);
}

struct StopCase {
    const char* label;
    std::vector<std::string> lines;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.label;
}

class DesignImportStop : public testing::TestWithParam<StopCase> {};

TEST_P(DesignImportStop, AppliesNothing) {
    const StopCase& c = GetParam();
    RecordingSink sink;
    EXPECT_THROW(ImportDesign(c.lines, sink), Error);
    // The sink stays empty even when the bad line is the seventh, so no colour may be applied
    // before every line has been read.
    EXPECT_TRUE(sink.log.empty());
}

std::vector<std::string> WithBadLine(std::size_t index) {
    std::vector<std::string> lines = SampleLines();
    lines[index] = "$XYZ";
    return lines;
}

// Six lines are still too few, and a bad line at either end of the file stops the import.
INSTANTIATE_TEST_SUITE_P(Cases, DesignImportStop,
                         testing::Values(StopCase{"FourLines", {"1", "2", "3", "4"}},
                                         StopCase{"Empty", {}},
                                         StopCase{"SixLines", {"1", "2", "3", "4", "5", "6"}},
                                         StopCase{"BadFirstLine", WithBadLine(0)},
                                         StopCase{"BadLineSeven", WithBadLine(6)}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(DesignImport, ErrorsCarryIndexAndText) {
    RecordingSink sink;
    try {
        ImportDesign({"1", "2", "3", "4"}, sink);
        FAIL() << "no error";
    } catch (const EListError& e) {
        // Four lines fail at index 4, the zero-based index of the first line that is missing.
        EXPECT_EQ(e.Index(), 4);
    }
    try {
        // A bad ninth line gives a conversion error that carries the line's own text.
        ImportDesign(WithBadLine(8), sink);
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Text(), "$XYZ");
    }
}

// Values beyond 24 bits are included, and clWhite and clBlack are written by name. After joining
// and splitting the lines, the import gives each element its own value back, with SystemPanel
// taking WindowColor's.
TEST(DesignExport, WritesNineLinesInFileOrderAndRoundTrips) {
    const WindowDesign colors{{0x00000001, clWhite, static_cast<TColor>(0x8000000F), 0x00123456,
                               0x00ABCDEF, 0x000000FF, 0x1FFFFFFF, 0x00010203, clBlack}};
    const std::vector<std::string> lines = ExportDesign(colors);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[1], "clWhite");
    EXPECT_EQ(lines[8], "clBlack");

    RecordingSink sink;
    ImportDesign(SplitTextLines(JoinTextLines(lines)), sink);
    const std::vector<Applied> expected = {
        {DesignElement::VersionFont, colors[DesignElement::VersionFont]},
        {DesignElement::TitleFont, colors[DesignElement::TitleFont]},
        {DesignElement::EditFont, colors[DesignElement::EditFont]},
        {DesignElement::EditColor, colors[DesignElement::EditColor]},
        {DesignElement::WindowColor, colors[DesignElement::WindowColor]},
        {DesignElement::PanelColor, colors[DesignElement::PanelColor]},
        {DesignElement::SystemPanel, colors[DesignElement::WindowColor]},
        {DesignElement::ShowFont, colors[DesignElement::ShowFont]},
        {DesignElement::CopyFont, colors[DesignElement::CopyFont]},
        {DesignElement::PasteFont, colors[DesignElement::PasteFont]},
    };
    EXPECT_EQ(sink.log, expected);
}

} // namespace
} // namespace tintor
