// What the real platform sets up in Qt: no settings file of Qt's own, read or written; Qt's
// texts in Japanese whatever the locale; message boxes wide enough for their caption; the help
// viewer's keys.
#include "platform/HelpViewer.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace tintor {
namespace {

// Every file below dir with its bytes.
std::map<QString, QByteArray> Files(const QString& dir) {
    // Keys are the full paths the iterator yields, so comparing two maps catches any file added,
    // removed or changed.
    std::map<QString, QByteArray> files;
    // QDir::Hidden is needed so dot files are listed too.
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A file that cannot be opened is left out of the map.
        if (file.open(QIODevice::ReadOnly)) files[path] = file.readAll();
    }
    return files;
}

// Ends the next modal dialog once it shows, with accept or reject.
void AnswerNextDialog(bool accept, const std::function<void(QWidget*)>& before = {}) {
    // A zero-delay timer runs once the event loop turns, which happens inside the modal dialog's
    // own loop; so this must be called before the call that opens the dialog.
    QTimer::singleShot(0, [accept, before] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // before runs while the dialog is still open, to read its width or change custom colours.
        if (before) before(dialog);
        accept ? dialog->accept() : dialog->reject();
    });
}

TEST(QtPlatformSetup, QtsOwnSettingsFileIsNeitherReadNorWritten) {
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    // Qt looks for its own settings file under XDG_CONFIG_HOME, so a temporary directory here
    // holds whatever Qt would read or write.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // A custom colour a Qt program left there before.
    {
        QFile conf(config.filePath("QtProject.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        // If Qt read this file, custom colour 0 would come back as this stored value instead of
        // white.
        conf.write("[Qt]\ncustomColors\\0=4279382102\n");
    }
    const auto before = Files(config.path());

    {
        // The platform lives in its own scope so that anything written when it is destroyed is on
        // disk before the comparison.
        QtPlatform platform;
        EXPECT_EQ(QColorDialog::customColor(0), QColor(Qt::white));
        // Changing a custom colour while the chooser is open is the kind of change Qt would
        // otherwise save.
        AnswerNextDialog(true, [](QWidget*) { QColorDialog::setCustomColor(3, Qt::red); });
        EXPECT_TRUE(platform.ChooseColor(nullptr).has_value());
        QString name;
        AnswerNextDialog(false);
        EXPECT_FALSE(platform.OpenFileDialog(nullptr, "Text|*.txt", "txt", name));
        AnswerNextDialog(false);
        EXPECT_FALSE(platform.SaveFileDialog(nullptr, "Text|*.txt", "txt", name));
    }
    EXPECT_EQ(Files(config.path()), before);
    // Unset so later tests see the usual config location.
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(QtPlatformSetup, QtsOwnTextsAreJapaneseWhateverTheLocale) {
    // An English default locale shows the Japanese texts do not follow the locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QtPlatform platform;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
              QString::fromUtf8("キャンセル"));
    QMessageBox box(QMessageBox::Warning, "t", "x", QMessageBox::Yes | QMessageBox::No);
    // The '&' mnemonic marker is removed before comparing.
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), QString::fromUtf8("いいえ(N)"));
    QColorDialog chooser;
    EXPECT_NE(chooser.windowTitle(), "Select Color");
}

TEST(QtPlatformSetup, AShortMessageBoxKeepsItsCaptionWhole) {
    QtPlatform platform;
    int width = 0;
    AnswerNextDialog(true, [&](QWidget* box) { width = box->width(); });
    // A message this short leaves the caption to set the box's width.
    platform.ShowMessage(QString::fromUtf8("　　？？？"));
    QFont title = QApplication::font();
    title.setBold(true);
    const int caption = QFontMetrics(title).horizontalAdvance(QString::fromUtf8(ApplicationTitle));
    // Room for the caption and, beside it, the window icon and three title bar buttons.
    EXPECT_GE(width, caption + 4 * QFontMetrics(title).height());
}

TEST(QtPlatformSetup, HelpViewerKeysGoBackForwardAndClose) {
    QTemporaryDir dir;
    const QString path = dir.filePath("TintHelp.hlp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><p><a name=\"contents\">a</a></p><a href=\"#6\">next</a>"
               "<p><a name=\"6\">b</a></p></body></html>");
    file.close();
    HelpViewer viewer;
    viewer.Show(path, HELP_FINDER, 0);
    // Waiting until the window is exposed lets the key events reach a shown widget.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
    QTextBrowser* browser = viewer.Browser();
    // The emitted signal stands in for a click, leaving a history of contents, then 6.
    emit browser->anchorClicked(QUrl("#6"));

    // The steps run in order, each starting from where the one before left the viewer.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* shown;
    } steps[] = {
        {"Alt+Left", Qt::Key_Left, Qt::AltModifier, "contents"},
        {"Alt+Right", Qt::Key_Right, Qt::AltModifier, "6"},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "contents"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        QTest::keyClick(browser, step.key, step.modifiers);
        EXPECT_EQ(viewer.CurrentAnchor(), step.shown);
    }
    // Escape must hide the viewer rather than only move within it.
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(viewer.isVisible());
}

} // namespace
} // namespace tintor
