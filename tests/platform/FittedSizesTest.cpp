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
    // The kept texts are measured again to see that the font is the same; they are not chosen.
    EXPECT_EQ(measures, 0);
    const std::string file = test::ReadFileBytes(path);
    EXPECT_EQ(file.rfind("TINTOR fitted font sizes 2\r\n", 0), 0u) << file;
    EXPECT_NE(file.find("\tWWWWWW\r\n"), std::string::npos) << file;
}

TEST_F(FittedSizes, AChangedFontOrADamagedFileIsMeasuredAgainAndRewritten) {
    const int measured = Fit().pixelSize();
    Restart();
    const std::string kept = test::ReadFileBytes(path);
    // The kept line's fields: key, size, identity, texts.
    const std::size_t line = kept.find("wide|");
    const std::size_t sizeAt = kept.find('\t', line) + 1;
    const std::size_t identityAt = kept.find('\t', sizeAt) + 1;
    const std::size_t textsAt = kept.find('\t', identityAt) + 1;
    const std::string key = kept.substr(line, sizeAt - line);
    const std::string texts = kept.substr(textsAt);
    const std::string size = kept.substr(sizeAt, identityAt - sizeAt);
    const std::string header = kept.substr(0, line);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        // The same key, measured in another font: the size must not be taken.
        {"other font", header + key + size + "OtherFont/Regular/0\t" + texts},
        // The texts' widths at the size differ (another hinting, say).
        {"other widths",
         header + key + size + kept.substr(identityAt, textsAt - identityAt - 1) + "1\t" + texts},
        // Other texts than were measured: their widths are not the kept ones.
        {"other texts",
         header + key + size + kept.substr(identityAt, textsAt - identityAt) + "ii\r\n"},
        // A size that is no number, no texts, binary damage, another format, nothing.
        {"size not a number", header + key + "x\t" + kept.substr(identityAt)},
        {"no texts",
         header + key + size + kept.substr(identityAt, textsAt - identityAt - 1) + "\r\n"},
        {"binary", std::string("\0\xff\t\t\n\x01", 6)},
        {"other format", "TINTOR fitted font sizes 1\r\n" + kept.substr(line)},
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
