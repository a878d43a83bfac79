// The HTML test page command and its explanation, with a scripted save dialog.
#include "ColorSaveFormFixture.h"

#include "exchange/HtmlTestPage.h"

#include <QDir>
#include <QTest>

namespace tintor::test {
namespace {

// Gives every slot a different colour, so the page that gets written shows which group's four
// slots were used.
class HtmlCommand : public ColorSaveFormTest {
protected:
    // Slot n is stored as the decimal text of n, so its colour value is n. The recorded platform
    // calls are cleared after Start, so each test sees only the calls that its own actions make.
    void SetUp() override {
        // Every slot a different colour: slot n is the value n.
        for (int n = 1; n <= 12; ++n)
            settings[idx::SlotColor0 + n] = std::to_string(n);
        Start();
        platform.calls.clear();
    }
    // Builds the expected file bytes for the group that begins at firstSlot, using the colours
    // firstSlot to firstSlot+3. For example, Page(5) uses colours 5, 6, 7 and 8, which are group
    // 2's slots.
    static std::string Page(int firstSlot) {
        std::array<TColor, 4> colors{};
        for (int i = 0; i < 4; ++i)
            colors[i] = firstSlot + i;
        return JoinTextLines(BuildHtmlTestPage(colors));
    }
};

// The dialog is offered the earlier SDFileName as its start name. After the cancel, System.tri is
// still the only file in the directory and SDFileName is unchanged.
TEST_F(HtmlCommand, CancelWritesNothing) {
    state->SDFileName = "earlier.tud";
    Ui(*form).Buttonhtml->click();
    EXPECT_EQ(platform.calls,
              std::vector<std::string>{
                  Utf8(U("SaveFileDialog[html ファイル(*.html)|*.html|html] earlier.tud"))});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"System.tri"});
    EXPECT_EQ(state->SDFileName, "earlier.tud");
}

// Combo item k maps to first slot 4k+1. Typing after choosing item 2 leaves no item chosen, so the
// page falls back to group 1.
TEST_F(HtmlCommand, TypedNameGetsHtmlAndThePageOfTheChosenGroup) {
    struct {
        int item;
        bool typed;
        int firstSlot;
    } cases[] = {{0, false, 1}, {1, false, 5}, {2, false, 9}, {2, true, 1}};
    // Numbering the names gives each case a fresh file, and ".html" is added to the answered name.
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(run);
        const auto ui = Ui(*form);
        ui.cb_html->setCurrentIndex(c.item);
        ui.cb_html->activated(c.item);
        if (c.typed) QTest::keyClicks(ui.cb_html->lineEdit(), "x");
        const QString typed = dir.path() + "/page" + QString::number(++run);
        platform.fileAnswers = {typed};
        ui.Buttonhtml->click();
        EXPECT_EQ(ReadBytes((typed + ".html").toStdString()), Page(c.firstSlot));
        EXPECT_EQ(state->SDFileName, typed + ".html");
    }
    EXPECT_TRUE(platform.CallsStartingWith("ShowError").empty());
}

// The result must equal the page exactly, so the longer old content has to be truncated and not
// just overwritten from the start.
TEST_F(HtmlCommand, ExistingFileIsReplaced) {
    const QString path = dir.path() + "/old.html";
    { std::ofstream(path.toStdString()) << "older and longer content than nothing"; }
    platform.fileAnswers = {path};
    Ui(*form).Buttonhtml->click();
    EXPECT_EQ(ReadBytes(path.toStdString()), Page(1));
}

// The directory does not exist, so creating the file fails. This must produce exactly one
// ShowError that names the path.
TEST_F(HtmlCommand, UnwritablePathShowsTheCreateError) {
    const QString path = dir.path() + "/missing/page.html";
    platform.fileAnswers = {path};
    Ui(*form).Buttonhtml->click();
    const auto errors = platform.CallsStartingWith("ShowError: ");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(Utf8(U("ファイル ") + path + U(" を作成できません"))),
              std::string::npos)
        << errors[0];
}

// The explanation message must sit between NormalizeTopMosts and RestoreTopMosts.
TEST_F(HtmlCommand, HintItemExplainsTheColoursBetweenLoweringAndRestoring) {
    Ui(*form).N1->trigger();
    const std::string text =
        Utf8(U("ShowMessage: それぞれのグループを基準に html ファイルを作成します\r\n\r\n"
               "　　カラーボックス 1 が BGCOLR\r\n"
               "　　カラーボックス 2 が TEXT \r\n"
               "　　カラーボックス 3 が LINK \r\n"
               "　　カラーボックス 4 が VLINK \r\n\r\n"
               "に、それぞれ対応しています"));
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"NormalizeTopMosts", text, "RestoreTopMosts"}));
}

} // namespace
} // namespace tintor::test
