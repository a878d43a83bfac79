// Loading and saving the shared settings, and the start-up error box.
#include "state/SharedState.h"

#include "core/Errors.h"

#include <filesystem>
#include <system_error>

namespace tintor {

void SharedState::LoadSettings() {
    const std::string path = platform_.SettingsPath();
    std::error_code ec;
    // The file counts as missing only when exists() answers false with no error; if the check
    // itself fails, for example on a permission error, the load still runs and reports the
    // failure.
    settingsFileMissing_ = !std::filesystem::exists(std::filesystem::path(path), ec) && !ec;
    if (settingsFileMissing_) {
        // On a first run the settings the program ships with are used. settingsFileMissing_ then
        // stays set, and StartupFailed arms no backup, since there is no file to keep.
        Settings = FirstSettings();
        return;
    }
    try {
        LoadSettingsFile(path, Settings);
    } catch (const EListError& error) {
        // The index of the entry that failed is recorded in repair_ before rethrowing.
        // SaveSettingsFile receives repair_ so that later saves can tell which entries were read.
        repair_.firstUnread = static_cast<std::size_t>(error.Index());
        throw;
    } catch (...) {
        // For any other failure, no entry counts as read.
        repair_.firstUnread = 0;
        throw;
    }
}

void SharedState::SaveSettings() {
    // The backup step runs before the write, so an armed backup copies the file before it is
    // replaced.
    settingsBackup_.BeforeSave();
    SaveSettingsFile(platform_.SettingsPath(), Settings, repair_);
}

void SharedState::StartupFailed(const std::exception& error) {
    QString text = ErrorBoxText(error);
    repair_.active = true;
    if (!settingsFileMissing_ && !settingsKept_) {
        settingsKept_ = true;
        settingsBackup_.Arm(platform_.SettingsPath());
        const std::string& backup = settingsBackup_.BackupPath();
        // Only the part after the last '/' is shown. If there is no '/', rfind gives npos, and
        // npos + 1 wraps to 0, so the whole path is shown.
        const QString name = QString::fromLocal8Bit(backup.substr(backup.rfind('/') + 1));
        text += QStringLiteral("\n元のファイルは次の保存の前に %1 に残します。").arg(name);
    }
    platform_.ShowError(text);
}

} // namespace tintor
