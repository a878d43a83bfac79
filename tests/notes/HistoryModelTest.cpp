// The history model: read only when first needed, each change saved, a damaged file kept
// aside with one message, and the colours it takes from the current-colour model.
#include "state/HistoryModel.h"

#include "settings/TextFile.h"
#include "support/ScriptedPlatform.h"
#include "support/TestText.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace tintor::test {
namespace {

namespace fs = std::filesystem;

class HistoryModelTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedPlatform platform;
    std::int64_t now = 1'700'000'000;

    void SetUp() override { platform.settingsPath = Path("System.tri"); }
    std::string Path(const std::string& name) const {
        return (dir.path() + "/").toStdString() + name;
    }
    std::string HistoryPath() const { return Path("History.txt"); }
    std::unique_ptr<HistoryModel> Model() {
        auto model = std::make_unique<HistoryModel>(platform);
        model->clock = [this] { return now; };
        return model;
    }
    std::vector<TColor> Colors(const HistoryModel& model) const {
        std::vector<TColor> colors;
        for (const HistoryEntry& e : model.Entries())
            colors.push_back(e.color);
        return colors;
    }
};

TEST_F(HistoryModelTest, NothingIsReadBeforeItIsNeededAndEachAddIsSaved) {
    // A file that would give a message when read: none comes until the history is used.
    WriteFileBytes(HistoryPath(), "not a history");
    auto model = Model();
    EXPECT_FALSE(model->IsLoaded());
    EXPECT_TRUE(platform.calls.empty());
    fs::remove(HistoryPath());

    model->Add(0x000080FF);
    ++now;
    model->Add(0x00FF0000);
    ++now;
    model->Add(0x000080FF); // moves to the front
    EXPECT_EQ(Colors(*model), (std::vector<TColor>{0x000080FF, 0x00FF0000}));

    // A new run reads back what was saved.
    auto next = Model();
    next->EnsureLoaded();
    EXPECT_EQ(next->Entries(), model->Entries());
    EXPECT_EQ(next->Entries()[0].addedAt, now);
}

// A view's selection is a persistent index: it stays on its colour while colours come in, move
// to the front or fall out at the limit.
TEST_F(HistoryModelTest, RowsMoveAndComeInSoThatASelectionStaysOnItsColour) {
    auto model = Model();
    QAbstractItemModelTester tester(model.get(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    for (TColor c = 1; c <= 4; ++c)
        model->Add(c); // newest first: 4 3 2 1
    const QPersistentModelIndex two = model->index(2);
    const QPersistentModelIndex four = model->index(0);

    model->Add(5); // comes in: 5 4 3 2 1
    EXPECT_EQ(two.row(), 3);
    model->Add(2); // moves to the front: 2 5 4 3 1
    EXPECT_EQ(two.row(), 0);
    EXPECT_EQ(four.row(), 2);
    model->Add(2); // already in front: only its time changes
    EXPECT_EQ(two.row(), 0);
    EXPECT_EQ(Colors(*model), (std::vector<TColor>{2, 5, 4, 3, 1}));

    for (TColor c = 100; Colors(*model).size() < HistoryLimit; ++c)
        model->Add(c);
    const QPersistentModelIndex oldest = model->index(static_cast<int>(HistoryLimit) - 1);
    EXPECT_EQ(model->Entries().back().color, 1);
    model->Add(0x00ABCDEF); // the oldest falls out
    EXPECT_FALSE(oldest.isValid());
    EXPECT_EQ(model->rowCount(), static_cast<int>(HistoryLimit));
    EXPECT_EQ(model->Entries().front().color, 0x00ABCDEF);
}

TEST_F(HistoryModelTest, ASystemColourHasNoValueToKeep) {
    auto model = Model();
    model->Add(static_cast<TColor>(0x8000000F));
    EXPECT_TRUE(model->Entries().empty());
}

TEST_F(HistoryModelTest, ADamagedFileIsKeptAsBakWithOneMessageAndTheHistoryStartsAnew) {
    const std::string damaged = "TINTOR history 1\r\n#FF8000\t2026-03-04T05:06:07Z\r\n#12\r\n";
    WriteFileBytes(HistoryPath(), damaged);
    auto model = Model();
    model->Add(0x00112233);
    model->Add(0x00445566);
    ASSERT_EQ(platform.calls.size(), 1u);
    EXPECT_NE(platform.calls[0].find("3 行目"), std::string::npos) << platform.calls[0];
    EXPECT_NE(platform.calls[0].find("History.txt.bak"), std::string::npos);
    EXPECT_EQ(ReadFileBytes(HistoryPath() + ".bak"), damaged);
    EXPECT_EQ(Colors(*model), (std::vector<TColor>{0x00445566, 0x00112233}));
    auto next = Model();
    next->EnsureLoaded();
    EXPECT_EQ(next->Entries().size(), 2u);
}

TEST_F(HistoryModelTest, AFileThatCannotBeWrittenIsSaidOnceAndTheColoursStayForTheRun) {
    fs::create_directory(HistoryPath()); // a directory in the file's place: no write succeeds
    auto model = Model();
    model->Add(1);
    model->Add(2);
    EXPECT_EQ(platform.CallsStartingWith("ShowMessage").size(), 1u);
    EXPECT_EQ(Colors(*model), (std::vector<TColor>{2, 1}));
    EXPECT_TRUE(fs::is_directory(HistoryPath()));
}

TEST_F(HistoryModelTest, TakesTheColoursOfTheChooserShowAndPickerOnly) {
    SettingsArray settings = FirstSettings();
    CurrentColorModel current(settings);
    auto model = Model();
    model->Follow(current);
    current.setColor(1, ColorOrigin::Chooser);
    current.setColor(2, ColorOrigin::Show);
    current.setColor(3, ColorOrigin::Picker);
    current.setColor(4, ColorOrigin::Other); // start-up, Set from a slot
    EXPECT_EQ(Colors(*model), (std::vector<TColor>{3, 2, 1}));
}

TEST_F(HistoryModelTest, TemplatesAreSavedWithTheHistory) {
    auto model = Model();
    model->SetTemplates({{"swift", "Color({r}, {g}, {b})"}});
    auto next = Model();
    next->EnsureLoaded();
    ASSERT_EQ(next->Templates().size(), 1u);
    EXPECT_EQ(next->Templates()[0].pattern, "Color({r}, {g}, {b})");
}

} // namespace
} // namespace tintor::test
