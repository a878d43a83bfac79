// The help viewer: a missing file gives a clear message, topics are found by context number.
#include "platform/HelpViewer.h"
#include "platform/Platform.h"

#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace tintor {
namespace {

const QString CannotOpen = QString::fromUtf8("ヘルプファイルを開けません");

class HelpViewerTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    HelpViewer viewer;

    // A help file with the contents at the top and topic 6 far below it.
    QString WriteHelp() {
        QString html = QString::fromUtf8("<html><body><h1><a name=\"contents\">目次</a></h1>"
                                         "<p><a href=\"#6\">to six</a></p>");
        for (int i = 0; i < 200; ++i)
            html += "<p>line " + QString::number(i) + "</p>";
        html += QString::fromUtf8("<h2><a name=\"6\">カラーピッカー</a></h2><p>topic six</p>");
        html += "</body></html>";
        const QString path = dir.filePath("TintHelp.hlp");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html.toUtf8());
        return path;
    }
};

TEST_F(HelpViewerTest, AMissingFileShowsAClearMessage) {
    for (const QString& path : {dir.filePath("missing.hlp"), QString()}) {
        HelpViewer fresh;
        fresh.Show(path, HELP_CONTEXT, 6);
        EXPECT_TRUE(fresh.Browser()->toPlainText().contains(CannotOpen)) << path.toStdString();
        EXPECT_TRUE(fresh.isVisible());
    }
}

TEST_F(HelpViewerTest, ShowsTheTopicOfAContextNumberAndTheContents) {
    const QString path = WriteHelp();
    viewer.Show(path, HELP_CONTEXT, 6);
    EXPECT_EQ(viewer.CurrentAnchor(), "6");
    EXPECT_TRUE(viewer.Browser()->toPlainText().contains(QString::fromUtf8("カラーピッカー")));
    EXPECT_FALSE(viewer.Browser()->toPlainText().contains(CannotOpen));
    QScrollBar* bar = viewer.Browser()->verticalScrollBar();
    const int topic = bar->value();
    EXPECT_GT(topic, 100);

    viewer.Show(path, HELP_FINDER, 0);
    EXPECT_EQ(viewer.CurrentAnchor(), "contents");
    EXPECT_LT(bar->value(), 20);
}

TEST_F(HelpViewerTest, AFileThatAppearsLaterIsRead) {
    viewer.Show(dir.filePath("TintHelp.hlp"), HELP_FINDER, 0);
    ASSERT_TRUE(viewer.Browser()->toPlainText().contains(CannotOpen));
    const QString path = WriteHelp();
    viewer.Show(path, HELP_CONTEXT, 6);
    EXPECT_FALSE(viewer.Browser()->toPlainText().contains(CannotOpen));
    EXPECT_EQ(viewer.CurrentAnchor(), "6");
}

// The help file the program ships: every context number the menus and the colour chooser ask
// for, a topic for each part of the program beyond them, and no link into nowhere.
TEST(ShippedHelpFile, AnswersEveryContextAndEveryLinkLeadsToATopic) {
    QFile file(QStringLiteral(TINTOR_SOURCE_DIR "/resources/TintHelp.hlp"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QSet<QString> anchors;
    for (const auto& m : QRegularExpression(R"re(<a name="([^"]+)">)re").globalMatch(html))
        anchors.insert(m.captured(1));
    for (const char* topic :
         {"contents", "5", "6", "7", "8", "11", "12", "picker", "palette", "contrast", "history",
          "visibility", "commandline", "settings", "viewer"})
        EXPECT_TRUE(anchors.contains(topic)) << topic;
    for (const auto& m : QRegularExpression(R"re(href="#([^"]+)")re").globalMatch(html))
        EXPECT_TRUE(anchors.contains(m.captured(1))) << m.captured(1).toStdString();
}

int Scroll(const HelpViewer& viewer) {
    return viewer.Browser()->verticalScrollBar()->value();
}

TEST_F(HelpViewerTest, BackAndForwardRetraceTopicsAndLinks) {
    const QString path = WriteHelp();
    viewer.Show(path, HELP_FINDER, 0);
    EXPECT_FALSE(viewer.BackButton()->isEnabled());
    EXPECT_FALSE(viewer.ForwardButton()->isEnabled());

    // A link inside the file, as a click on it reports it.
    emit viewer.Browser()->anchorClicked(QUrl("#6"));
    EXPECT_EQ(viewer.CurrentAnchor(), "6");
    EXPECT_GT(Scroll(viewer), 100);
    ASSERT_TRUE(viewer.BackButton()->isEnabled());

    viewer.BackButton()->click();
    EXPECT_EQ(viewer.CurrentAnchor(), "contents");
    EXPECT_LT(Scroll(viewer), 20);
    EXPECT_FALSE(viewer.BackButton()->isEnabled());
    ASSERT_TRUE(viewer.ForwardButton()->isEnabled());
    viewer.ForwardButton()->click();
    EXPECT_EQ(viewer.CurrentAnchor(), "6");
    EXPECT_GT(Scroll(viewer), 100);

    // The keys do the same; a topic asked for by a menu is a step too, and a new step drops
    // the way forward.
    QTest::keyClick(viewer.Browser(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(viewer.CurrentAnchor(), "contents");
    viewer.Show(path, HELP_CONTEXT, 6);
    EXPECT_FALSE(viewer.ForwardButton()->isEnabled());
    QTest::keyClick(viewer.Browser(), Qt::Key_Backspace);
    EXPECT_EQ(viewer.CurrentAnchor(), "contents");
    QTest::keyClick(viewer.Browser(), Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(viewer.CurrentAnchor(), "6");
}

TEST_F(HelpViewerTest, FindBoxFindsEachHitAndGoesRound) {
    viewer.Show(WriteHelp(), HELP_FINDER, 0);
    QTest::keyClick(viewer.Browser(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(viewer.focusWidget(), viewer.FindBox());

    // Typing finds as it goes; F3 goes on to the next hit of "line 19": 19, 190 to 199, then
    // round the end back to 19. Shift+F3 goes back.
    QTest::keyClicks(viewer.FindBox(), "line 19");
    QTextCursor hit = viewer.Browser()->textCursor();
    EXPECT_EQ(hit.selectedText(), "line 19");
    const int first = hit.selectionStart();
    std::vector<int> starts = {first};
    for (int i = 0; i < 11; ++i) {
        QTest::keyClick(viewer.FindBox(), Qt::Key_F3);
        starts.push_back(viewer.Browser()->textCursor().selectionStart());
    }
    for (std::size_t i = 1; i < 11; ++i)
        EXPECT_GT(starts[i], starts[i - 1]) << i;
    EXPECT_EQ(starts[11], first);
    QTest::keyClick(viewer.Browser(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(viewer.Browser()->textCursor().selectionStart(), starts[10]);
    EXPECT_EQ(viewer.FindStatus(), "");

    // Backspace in the box edits the text rather than going back.
    QTest::keyClick(viewer.FindBox(), Qt::Key_Backspace);
    EXPECT_EQ(viewer.FindBox()->text(), "line 1");

    // A text that is nowhere leaves the hit where it was and says so.
    const int before = viewer.Browser()->textCursor().selectionStart();
    viewer.FindBox()->setText(QString::fromUtf8("存在しない語"));
    EXPECT_FALSE(viewer.FindNext());
    EXPECT_EQ(viewer.FindStatus(), QString::fromUtf8("見つかりません"));
    EXPECT_EQ(viewer.Browser()->textCursor().selectionStart(), before);
}

} // namespace
} // namespace tintor
