// The command-line picker: asks the running window first; alone it has no main window, no
// single-copy lock, and leaves System.tri as it is.
#include "picker/PickCommand.h"

#include "colour/Notation.h"
#include "colour/NotationTemplate.h"

#include "picker/PickerPrefs.h"
#include "picker/RemotePick.h"
#include "picker/ScreenPicker.h"
#include "platform/DisplayCheck.h"
#include "platform/InstallPaths.h"
#include "platform/QtPlatform.h"
#include "settings/HistoryFile.h"
#include "settings/SettingsEntries.h"
#include "settings/SettingsFile.h"
#include "settings/TextFile.h"

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>

namespace tintor {

namespace {

// The file the picker remembers its choices in: beside the user's System.tri, also before
// the first window run has created it.
std::string PrefsPathFor(const std::string& settingsRead, const std::string& exeDir,
                         const std::string& configHome) {
    const std::string own = configHome + "/tintor/System.tri";
    if (settingsRead == own || settingsRead == exeDir + "System.tri")
        return PickerPrefsPath(settingsRead);
    return PickerPrefsPath(own);
}

// The picks of a run without a window go into the history as the window's picks do, the last
// at the front. A history file that cannot be read is left as it is for the window to set aside
// and say so; a pick is never refused for the history's sake.
void AddPicksToHistory(const std::string& settingsPath, const std::vector<TColor>& picks) {
    try {
        const std::string path = HistoryPathBeside(settingsPath);
        HistoryData data;
        if (std::filesystem::exists(path)) {
            const std::optional<std::string> bytes = LoadFileBytes(path, HistoryFileByteLimit);
            if (!bytes) return;
            HistoryReadResult read = ReadHistory(*bytes);
            if (!read.data) return;
            data = std::move(*read.data);
        }
        const std::int64_t now = std::time(nullptr);
        for (const TColor color : picks)
            if ((color & 0xFF000000) == 0) AddToHistory(data.entries, color, now);
        SaveFileBytes(path, WriteHistory(data));
    } catch (const std::exception&) {
        // The pick itself has been made; the history is a convenience.
    }
}

int Report(const PickOutcome& outcome,
           const std::function<std::optional<std::string>(TColor)>& print) {
    switch (outcome.kind) {
    case PickOutcome::Picked: {
        int status = 0;
        for (const TColor color : outcome.picks) {
            const std::optional<std::string> text = print(color);
            if (!text) status = 2; // no text of this colour in that notation: an empty line
            std::printf("%s\n", text ? text->c_str() : "");
        }
        return status;
    }
    case PickOutcome::Cancelled:
        return 1;
    case PickOutcome::Unavailable:
        break;
    }
    QString message = outcome.message;
    message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "tintor: %s\n", message.toUtf8().constData());
    return 2;
}

} // namespace

int StoredDisplayFormat(const std::string& exeDir, const std::string& configHome) {
    const std::string path = SettingsPathToRead(exeDir, configHome);
    SettingsArray settings = FirstSettings();
    if (!path.empty()) {
        try {
            LoadSettingsFile(path, settings);
        } catch (const std::exception&) {
            // A short or unreadable file: entry 0 is what could be read, else the first
            // settings' format.
        }
    }
    return TryDisplayFormat(settings).value_or(0);
}

int RunPickCommand(int& argc, char** argv, const std::string& notation,
                   const std::string& pattern) {
    // As the windowed program: through XWayland on a Wayland session, where the portal picks.
    PreferX11OnWayland();

    // Without a display Qt would abort with its own dump: say in one line what is missing.
    if (const std::string missing = MissingDisplayMessage(argc, argv); !missing.empty()) {
        std::fprintf(stderr, "%s\n", missing.c_str());
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tintor"));
    app.setQuitOnLastWindowClosed(false);

    QtPlatform platform;
    const std::string exeDir = platform.ExeDir();
    const std::string configHome = ConfigHome();
    const std::string settingsPath = SettingsPathToRead(exeDir, configHome);
    const int shown = StoredDisplayFormat(exeDir, configHome);
    const auto printed = [&](TColor color) -> std::optional<std::string> {
        if (!pattern.empty()) {
            const TemplateResult result = ExpandTemplate(pattern, color);
            return result.ok ? std::optional<std::string>(result.text) : std::nullopt;
        }
        if (!notation.empty()) return FormatNotation(notation, color);
        return PickerCodeText(shown, color).toStdString();
    };

    // A window on the same settings picks for us: one picker, and the pick is its colour.
    if (!settingsPath.empty()) {
        if (const std::optional<PickOutcome> outcome =
                PickInRunningWindow(QString::fromStdString(settingsPath)))
            return Report(*outcome, printed);
    }

    const PickOutcome outcome =
        RunScreenPicker(platform, {shown, PrefsPathFor(settingsPath, exeDir, configHome)});
    if (outcome.kind == PickOutcome::Picked) AddPicksToHistory(settingsPath, outcome.picks);
    return Report(outcome, printed);
}

} // namespace tintor
