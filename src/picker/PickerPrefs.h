// What the screen picker remembers from one run to the next: whether its key hint has been
// shown, whether a pick is also copied, and the magnifier's zoom. A small file of its own beside
// System.tri, so System.tri keeps exactly its 51 entries.
#pragma once

#include <string>

namespace tintor {

struct PickerPrefs {
    bool hintShown = false;
    bool copyOnPick = false;
    int zoom = 10; // device pixels per magnified pixel
};

// The picker's file beside a System.tri path.
std::string PickerPrefsPath(const std::string& settingsPath);

// The remembered choices; the defaults for a missing, unreadable or damaged file, and for each
// line that does not read as one of them.
PickerPrefs LoadPickerPrefs(const std::string& path);

// Writes the file atomically (its folder is created when missing). Returns false when it cannot
// be written: the picker works on without remembering.
bool SavePickerPrefs(const std::string& path, const PickerPrefs& prefs);

} // namespace tintor
