// Loading and saving the shared settings, and the start-up error box.
#include "state/SharedState.h"

#include <filesystem>
#include <system_error>

namespace tintor {

void SharedState::LoadSettings() {
    const std::string path = platform_.SettingsPath();
    std::error_code ec;
    settingsFileMissing_ = !std::filesystem::exists(std::filesystem::path(path), ec) && !ec;
    if (settingsFileMissing_)
        Settings = FirstSettings();
    else
        LoadSettingsFile(path, Settings);
}

void SharedState::SaveSettings() {
    settingsBackup_.BeforeSave();
    SaveSettingsFile(platform_.SettingsPath(), Settings);
}

void SharedState::StartupFailed(const std::exception& error) {
    QString text = ErrorBoxText(error);
    if (!settingsFileMissing_ && !settingsKept_) {
        settingsKept_ = true;
        settingsBackup_.Arm(platform_.SettingsPath());
        text += QStringLiteral("\n元のファイルは次の保存の前に System.tri.bak に残します。");
    }
    platform_.ShowError(text);
}

} // namespace tintor
