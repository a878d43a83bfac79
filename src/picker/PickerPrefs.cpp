// The picker's own file: "key=value" lines, read leniently and written whole.
#include "picker/PickerPrefs.h"

#include "settings/TextFile.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace tintor {

namespace {

// Each key keeps its '=', so a line such as "Zoom=12" leaves exactly "12" once the key's length is
// cut off.
constexpr std::string_view HintKey = "HintShown=";
constexpr std::string_view CopyKey = "CopyOnPick=";
constexpr std::string_view ZoomKey = "Zoom=";

// A few short lines are all the file holds; more is damage and is not read.
constexpr std::size_t MaxLines = 16;

// Only exactly "1" or "0" count; any other value, such as "true" or " 1", keeps the fallback,
// which is the default or what an earlier line set.
bool ReadSwitch(std::string_view value, bool fallback) {
    if (value == "1") return true;
    if (value == "0") return false;
    return fallback;
}

} // namespace

// "a/b/System.tri" gives "a/b/Picker.tri"; a path with no '/' gives plain "Picker.tri".
std::string PickerPrefsPath(const std::string& settingsPath) {
    const std::size_t slash = settingsPath.rfind('/');
    const std::string dir =
        slash == std::string::npos ? std::string() : settingsPath.substr(0, slash + 1);
    return dir + "Picker.tri";
}

PickerPrefs LoadPickerPrefs(const std::string& path) {
    PickerPrefs prefs;
    std::vector<std::string> lines;
    try {
        // Any exception while reading gives all the defaults.
        lines = LoadTextLines(path, MaxLines);
    } catch (const std::exception&) {
        return prefs;
    }
    // Lines are read in order, so a repeated key takes its last readable value; unknown lines are
    // skipped.
    for (const std::string& line : lines) {
        const std::string_view text = line;
        if (text.starts_with(HintKey)) {
            prefs.hintShown = ReadSwitch(text.substr(HintKey.size()), prefs.hintShown);
        } else if (text.starts_with(CopyKey)) {
            prefs.copyOnPick = ReadSwitch(text.substr(CopyKey.size()), prefs.copyOnPick);
        } else if (text.starts_with(ZoomKey)) {
            const std::string_view value = text.substr(ZoomKey.size());
            int zoom = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), zoom);
            // The whole value must parse: "12x" or an empty value leaves the zoom as it was, while
            // any whole int, negative included, is kept unchecked.
            if (error == std::errc() && end == value.data() + value.size()) prefs.zoom = zoom;
        }
    }
    return prefs;
}

bool SavePickerPrefs(const std::string& path, const PickerPrefs& prefs) {
    try {
        const std::filesystem::path folder = std::filesystem::path(path).parent_path();
        std::error_code ignored;
        // A folder that cannot be created is not reported here; the write that follows then throws
        // and the call returns false.
        if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
        SaveTextLines(
            path, std::vector<std::string>{std::string(HintKey) + (prefs.hintShown ? "1" : "0"),
                                           std::string(CopyKey) + (prefs.copyOnPick ? "1" : "0"),
                                           std::string(ZoomKey) + std::to_string(prefs.zoom)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace tintor
