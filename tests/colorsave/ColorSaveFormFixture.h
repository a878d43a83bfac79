// The saved colours window built offscreen on its own, from a System.tri in a temporary
// directory, against the scripted platform and a stand-in for the main window.
#pragma once

#include "colorsave/ColorSaveUnit.h"
#include "platform/HintTracker.h"
#include "settings/SettingsFile.h"
#include "settings/TextLines.h"
#include "support/ColorSaveControls.h"
#include "support/FakeMainWindowLink.h"
#include "support/ScriptedPlatform.h"
#include "support/TestText.h"

#include <QTemporaryDir>
#include <exception>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace tintor::test {

inline std::string Utf8(const QString& text) {
    return text.toUtf8().toStdString();
}
inline std::string ReadBytes(const std::string& path) {
    return ReadFileBytes(path);
}

class ColorSaveFormTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedPlatform platform;
    SettingsArray settings = FirstSettings();
    std::unique_ptr<SharedState> state;
    FakeMainWindowLink link;
    std::unique_ptr<TColorSaveForm> form;

    // Writes `settings` as System.tri and builds the window as the program entry does: the
    // settings are loaded first (the main window's set-up does that in the program).
    void Start() {
        ASSERT_TRUE(dir.isValid());
        platform.exeDir = Path("");
        platform.settingsPath = Path("System.tri");
        WriteSettings();
        Restart();
    }
    // Builds the window again from the System.tri there is, as a new run does.
    void Restart() {
        form.reset();
        state = std::make_unique<SharedState>(platform);
        state->Guard([&] {
            try {
                state->LoadSettings();
            } catch (const std::exception& error) {
                state->StartupFailed(error);
            }
        });
        form = std::make_unique<TColorSaveForm>(*state, link);
        state->Guard([&] { form->FormCreate(); });
    }

    void TearDown() override {
        form.reset();
        state.reset();
    }

    std::string Path(const std::string& name) const {
        return dir.path().toStdString() + "/" + name;
    }
    void WriteSettings() const {
        std::ofstream out(platform.settingsPath, std::ios::binary | std::ios::trunc);
        out << JoinTextLines(std::vector<std::string>(settings.begin(), settings.end()));
    }
    std::string FileBytes() const { return ReadBytes(platform.settingsPath); }
    std::vector<std::string> FileLines() const { return SplitTextLines(FileBytes()); }

    // The main window as Save sees it: the text box's bytes, the current colour and the
    // display format the format menu ticked (0: none ticked).
    void MainShows(const std::string& text, TColor current, int format) {
        link.shownText = text;
        state->currentColor.setColor(current, ColorOrigin::Other);
        state->currentColor.setDisplayFormat(format);
    }

    // Points the application hint at a widget, first at another hint so that it always changes.
    void Hover(const QWidget* widget) {
        QWidget elsewhere;
        SetHint(&elsewhere, "\x01");
        HintTracker::Instance().PointerOver(&elsewhere);
        HintTracker::Instance().PointerOver(widget);
    }
};

} // namespace tintor::test
