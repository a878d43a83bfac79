// Fitted font sizes kept across starts in FontFit.tri: taken again without measuring while the
// font is the same, measured again when the font changed or the file is damaged.
#include "platform/FittedSizes.h"
#include "platform/FontFit.h"
#include "support/TestText.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

namespace tintor {
namespace {

class FittedSizes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SetFittedSizesFile(path);
    }
    void TearDown() override { SetFittedSizesFile(""); }

    // Fits a text too wide for its room at the designed size, counting the measures.
    QFont Fit() {
        QFont designed(QStringLiteral("IPAPGothic"));
        designed.setPixelSize(13);
        return FittedFont(designed, 40, "wide", [this](const QFont&) {
            ++measures;
            return QStringList{QStringLiteral("WWWWWW")};
        });
    }
    // As a new start would: the file read again.
    void Restart() {
        ASSERT_TRUE(SaveFittedSizes());
        SetFittedSizesFile(path);
        measures = 0;
    }

    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("FontFit.tri")).toStdString();
    int measures = 0;
};

TEST_F(FittedSizes, AKeptSizeIsTakenAgainWithoutMeasuringEverySize) {
    const int measured = Fit().pixelSize();
    EXPECT_LT(measured, 13);
    EXPECT_GT(measures, 2);
    Restart();
    EXPECT_EQ(Fit().pixelSize(), measured);
    EXPECT_EQ(measures, 1); // the texts at the kept size, to see that the font is the same
    const std::string file = test::ReadFileBytes(path);
    EXPECT_EQ(file.rfind("TINTOR fitted font sizes 1\r\n", 0), 0u) << file;
}

TEST_F(FittedSizes, AChangedFontOrADamagedFileIsMeasuredAgainAndRewritten) {
    const int measured = Fit().pixelSize();
    Restart();
    std::string kept = test::ReadFileBytes(path);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        // The same key, measured in another font: the size must not be taken.
        {"other font", kept.substr(0, kept.rfind('\t') + 1) + "OtherFont/Regular/0\r\n"},
        // A size that is no number, binary damage, another format, nothing.
        {"size not a number", kept.substr(0, kept.find('\t', kept.find("wide|")) + 1) + "x\t" +
                                  kept.substr(kept.rfind('\t') + 1)},
        {"binary", std::string("\0\xff\t\t\n\x01", 6)},
        {"other format", "TINTOR fitted font sizes 9\r\n" + kept.substr(kept.find("wide|"))},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteFileBytes(path, c.bytes);
        SetFittedSizesFile(path);
        measures = 0;
        EXPECT_EQ(Fit().pixelSize(), measured);
        EXPECT_GT(measures, 1);
        ASSERT_TRUE(SaveFittedSizes());
        EXPECT_EQ(test::ReadFileBytes(path), kept);
    }
}

} // namespace
} // namespace tintor
