// Named access to the settings entries.
#include "settings/SettingsEntries.h"

#include "colour/IntegerText.h"

namespace tintor {

namespace {
// Looks up the entry in an array kept in the order of HintSwitch, so HintSwitch::Buttons (value 2)
// gives idx::ButtonHints, entry 16; adding a switch means adding its index here in the same place.
int HintIndex(HintSwitch which) {
    // In the order of HintSwitch.
    static constexpr int Indexes[] = {idx::PanelHint, idx::EditHint, idx::ButtonHints,
                                      idx::SystemHints};
    return Indexes[static_cast<std::size_t>(which)];
}
} // namespace

bool HintShown(const SettingsArray& settings, HintSwitch which) {
    // Only the exact text "Show" reads as shown; "show", "Hide" or an empty entry all read as
    // hidden.
    return settings[HintIndex(which)] == ShowText;
}
void SetHintShown(SettingsArray& settings, HintSwitch which, bool shown) {
    settings[HintIndex(which)] = shown ? ShowText : HideText;
}

bool MainStaysOnTop(const SettingsArray& settings) {
    return settings[idx::MainStyle] == StayOnTopText;
}
void SetMainStaysOnTop(SettingsArray& settings, bool onTop) {
    settings[idx::MainStyle] = onTop ? StayOnTopText : NormalStyleText;
}
bool SavedColorsStayOnTop(const SettingsArray& settings) {
    // Deliberately the opposite test to MainStaysOnTop: anything but the exact text "Normal",
    // including an empty entry, reads as on top.
    return settings[idx::SaveFormStyle] != NormalStyleText;
}
void SetSavedColorsStayOnTop(SettingsArray& settings, bool onTop) {
    settings[idx::SaveFormStyle] = onTop ? StayOnTopText : NormalStyleText;
}

bool PanelCursorCross(const SettingsArray& settings) {
    // Only the exact text "Cross" gives the cross; the reset value "TINTOR" reads as the arrow.
    return settings[idx::PanelCursor] == CrossCursorText;
}
void SetPanelCursorCross(SettingsArray& settings, bool cross) {
    settings[idx::PanelCursor] = cross ? CrossCursorText : NormalCursorText;
}

const std::string& SlotColorText(const SettingsArray& settings, int n) {
    // at() bounds the index to 0..50; slot n sits at 19 + n, so slots 1..12 use entries 20..31.
    return settings.at(static_cast<std::size_t>(SlotColorIndex(n)));
}
const std::string& SlotName(const SettingsArray& settings, int n) {
    // Slot names sit at 31 + n, so slots 1..12 use entries 32..43.
    return settings.at(static_cast<std::size_t>(SlotNameIndex(n)));
}
void SetSlot(SettingsArray& settings, int n, const std::string& colorText,
             const std::string& name) {
    settings.at(static_cast<std::size_t>(SlotColorIndex(n))) = colorText;
    settings.at(static_cast<std::size_t>(SlotNameIndex(n))) = name;
}
void ResetSlot(SettingsArray& settings, int n) {
    // Writes "$00FFFFFF" and "none" into both entries of slot n.
    SetSlot(settings, n, EmptySlotColor, EmptySlotName);
}

const std::string& GroupName(const SettingsArray& settings, int g) {
    // Group g sits at 43 + g, so groups 1..3 use entries 44..46.
    return settings.at(static_cast<std::size_t>(GroupNameIndex(g)));
}
void SetGroupName(SettingsArray& settings, int g, const std::string& name) {
    settings.at(static_cast<std::size_t>(GroupNameIndex(g))) = name;
}

int DisplayFormat(const SettingsArray& settings) {
    // The stored text is read again on every call, not cached.
    return StrToInt(settings[idx::Format]);
}
std::optional<int> TryDisplayFormat(const SettingsArray& settings) {
    return TryStrToInt(settings[idx::Format]);
}
void SetDisplayFormat(SettingsArray& settings, int format) {
    // Stores the decimal text, so format 3 is written as "3".
    settings[idx::Format] = std::to_string(format);
}

} // namespace tintor
