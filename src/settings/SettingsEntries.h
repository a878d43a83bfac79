// What the entries of System.tri mean, read and written by name. The array underneath keeps
// every entry's bytes exactly as they were read; these accessors only say which entry is which
// and which texts the program writes into them.
#pragma once

#include "settings/SettingsFile.h"

#include <optional>
#include <string>

namespace tintor {

// The texts the program writes into the switch entries.
inline constexpr const char* ShowText = "Show";
inline constexpr const char* HideText = "Hide";
inline constexpr const char* NormalStyleText = "Normal";
inline constexpr const char* StayOnTopText = "StayOnTop";
inline constexpr const char* CrossCursorText = "Cross";
inline constexpr const char* NormalCursorText = "Normal";

// An empty slot: white, named "none".
inline constexpr const char* EmptySlotColor = "$00FFFFFF";
inline constexpr const char* EmptySlotName = "none";

inline constexpr int SlotCount = 12;
inline constexpr int GroupCount = 3;

// Entries of slot n (1..12) and group g (1..3).
constexpr int SlotColorIndex(int n) {
    return idx::SlotColor0 + n;
}
constexpr int SlotNameIndex(int n) {
    return idx::SlotName0 + n;
}
constexpr int GroupNameIndex(int g) {
    return idx::GroupName0 + g;
}

// The four hint switches; an entry other than "Show" hides.
enum class HintSwitch { Panel, Edit, Buttons, System };
bool HintShown(const SettingsArray& settings, HintSwitch which);
void SetHintShown(SettingsArray& settings, HintSwitch which, bool shown);

// The main window stays on top only with "StayOnTop"; the saved colours window is normal only
// with "Normal". A text the program never wrote keeps these two readings.
bool MainStaysOnTop(const SettingsArray& settings);
void SetMainStaysOnTop(SettingsArray& settings, bool onTop);
bool SavedColorsStayOnTop(const SettingsArray& settings);
void SetSavedColorsStayOnTop(SettingsArray& settings, bool onTop);

// The colour panel's pointer: a cross with "Cross", the arrow otherwise.
bool PanelCursorCross(const SettingsArray& settings);
void SetPanelCursorCross(SettingsArray& settings, bool cross);

const std::string& SlotColorText(const SettingsArray& settings, int n);
const std::string& SlotName(const SettingsArray& settings, int n);
void SetSlot(SettingsArray& settings, int n, const std::string& colorText, const std::string& name);
void ResetSlot(SettingsArray& settings, int n);

const std::string& GroupName(const SettingsArray& settings, int g);
void SetGroupName(SettingsArray& settings, int g, const std::string& name);

// The display format (1 HTML .. 5 C++) as stored; EConvertError for a text that is no number.
int DisplayFormat(const SettingsArray& settings);
// The same without an error: nothing for a text that is no number.
std::optional<int> TryDisplayFormat(const SettingsArray& settings);
void SetDisplayFormat(SettingsArray& settings, int format);

} // namespace tintor
