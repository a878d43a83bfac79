// The state both windows share, owned by the program entry: the settings of System.tri with
// their saving, the models the windows show (current colour, saved slots, window design), the
// names last chosen in the shared file dialogs, and the guard that shows an escaping error in
// the error box.
#pragma once

#include "colour/ColorValue.h"
#include "platform/Platform.h"
#include "settings/SettingsBackup.h"
#include "settings/SettingsFile.h"
#include "state/CurrentColorModel.h"
#include "state/HistoryModel.h"
#include "state/SlotsModel.h"
#include "state/WindowDesignModel.h"

#include <QString>
#include <exception>
#include <functional>

namespace tintor {

class SharedState {
public:
    explicit SharedState(Platform& platform) : history(platform), platform_(platform) {
        history.Follow(currentColor);
    }
    SharedState(const SharedState&) = delete;
    SharedState& operator=(const SharedState&) = delete;

    Platform& platform() const { return platform_; }

    // The 51 entries, zero-filled until LoadSettings.
    SettingsArray Settings;
    // The models the windows show, each over its own settings entries.
    CurrentColorModel currentColor{Settings};
    SlotsModel savedSlots{Settings};
    WindowDesignModel design{Settings};
    // The colours that became current, kept in History.txt (read when first needed).
    HistoryModel history;
    // Whether the saved colours' start-up steps ran (StartSavedColours): the slots are read.
    // When they stopped at a bad entry, the saved colours window's own set-up stops too.
    bool savedColoursStarted = false;
    bool savedColoursFailed = false;
    // The shared file dialogs offer the name last chosen in each.
    QString ODFileName;
    QString SDFileName;

    // Reads System.tri. A missing file is no error: the settings the program ships with are
    // used and the next save creates the file. A failed load throws with the entries read so
    // far kept.
    void LoadSettings();
    // Writes all entries (keeping a file that failed to load first, see StartupFailed).
    void SaveSettings();

    // Runs a handler through the error box guard.
    void Guard(const std::function<void()>& handler) { Guarded(platform_, handler); }

    // Shows the error that ended a window's creation steps. When System.tri was there, it is
    // kept as System.tri.bak (or the next free numbered name) before the next save replaces
    // it, and the box says so; once a run. From then on each save writes the entries that could
    // not be read with the values the program ships with.
    void StartupFailed(const std::exception& error);

private:
    Platform& platform_;
    bool settingsFileMissing_ = false;
    bool settingsKept_ = false;
    SettingsBackup settingsBackup_;
    // After a failed start, what is saved is repaired so that the next start loads.
    SettingsRepair repair_;
};

} // namespace tintor
