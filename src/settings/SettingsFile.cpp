// Reset values, the shipped first settings, and loading and saving the 51 entries.
#include "settings/SettingsFile.h"

#include "colour/ColorNames.h"
#include "colour/IntegerText.h"
#include "core/Errors.h"
#include "settings/SettingsEntries.h"
#include "settings/TextFile.h"
#include "settings/TextLines.h"

#include <string_view>
#include <utility>
#include <vector>

namespace tintor {

namespace {
// Reset values of entries 0..19 in index order; entries 4 and 5 (Top and Left) are "300", and
// entries 14..17 are the four hints.
constexpr const char* ResetMainValues[20] = {
    "1",      "Normal",    "$009B684D", "$00FFFFFF", "300",       "300",       "$001E1E1E",
    "TINTOR", "$00000000", "$00FFFFFF", "$00C0C0C0", "$00000000", "$00000000", "$00000000",
    "Show",   "Show",      "Show",      "Show",      "TINTOR",    "TINTOR"};
constexpr const char* ResetGroupNames[3] = {"Group1", "Group2", "Group3"};
} // namespace

// Slots (20..43) and entries 47..50 are left as they were.
void StoreResetValues(SettingsArray& settings) {
    for (int i = 0; i < 20; ++i)
        settings[i] = ResetMainValues[i];
    for (int g = 1; g <= 3; ++g)
        SetGroupName(settings, g, ResetGroupNames[g - 1]);
}

const char* ResetValue(int index) {
    if (index >= 0 && index < 20) return ResetMainValues[index];
    // Maps 44..46 to the group names, so entry 45 gives 45 - 43 - 1 = 1, which is "Group2".
    if (index > idx::GroupName0 && index <= idx::GroupName0 + 3)
        return ResetGroupNames[index - idx::GroupName0 - 1];
    // Slots, entry 47 and entries 48..50 have no reset value and get "".
    return "";
}

SettingsArray FirstSettings() {
    SettingsArray settings;
    StoreResetValues(settings);
    for (int n = 1; n <= SlotCount; ++n)
        ResetSlot(settings, n);
    // Entry 47 becomes "Normal"; entries 48..50 stay empty.
    SetSavedColorsStayOnTop(settings, false);
    return settings;
}

namespace {
// Lines are moved into the entries, so a huge line is never held twice.
void FillSettings(std::vector<std::string>& lines, SettingsArray& settings) {
    for (std::size_t k = 0; k < SettingsCount; ++k) {
        // Entries before k have already been moved in, so an error leaves a partly filled array.
        LineAt(lines, k); // EListError(k) at the first missing line
        settings[k] = std::move(lines[k]);
    }
}
} // namespace

void LoadSettingsFile(const std::string& path, SettingsArray& settings) {
    // Lines after the last entry are never used, so they are not read.
    std::vector<std::string> lines = LoadTextLines(path, SettingsCount);
    FillSettings(lines, settings);
}

std::size_t FillSettingsFromBytes(std::string_view bytes, SettingsArray& settings) {
    // The splitter stops at 51 lines, so any lines after them are dropped.
    TextLineSplitter splitter(SettingsCount);
    splitter.Feed(bytes);
    std::vector<std::string> lines = splitter.Finish();
    // Only entries with a line are overwritten; the rest keep their old text.
    for (std::size_t k = 0; k < lines.size(); ++k)
        settings[k] = std::move(lines[k]);
    return lines.size();
}

void ReadSettingsBytes(std::string_view bytes, SettingsArray& settings) {
    const std::size_t filled = FillSettingsFromBytes(bytes, settings);
    // The count filled is also the index of the first missing line, the same number
    // LoadSettingsFile reports.
    if (filled < SettingsCount) throw EListError(static_cast<long>(filled));
}

void SaveSettingsFile(const std::string& path, const SettingsArray& settings) {
    SaveSettingsFile(path, settings, {});
}

bool EntryReadable(const SettingsArray& settings, int index) {
    const std::string& entry = settings.at(static_cast<std::size_t>(index));
    switch (index) {
    case idx::Format:
    case idx::Top:
    case idx::Left:
        return TryStrToInt(entry).has_value();
    case idx::WindowColor:
    case idx::TitleFontColor:
    case idx::VersionFontColor:
    case idx::EditFontColor:
    case idx::EditColor:
    case idx::BaseColor:
    case idx::ShowFontColor:
    case idx::CopyFontColor:
    case idx::PasteFontColor:
        return TryIdentTextToColor(entry).has_value();
    default:
        // Slot colours are entries 20..31.
        if (index > idx::SlotColor0 && index <= idx::SlotColor0 + SlotCount)
            return TryIdentTextToColor(entry).has_value();
        return true;
    }
}

std::vector<std::string_view> SettingsLines(const SettingsArray& settings,
                                            const SettingsRepair& repair) {
    // Views of the entries: a huge entry is written from where it is held, never copied.
    std::vector<std::string_view> lines(settings.begin(), settings.end());
    if (repair.active) {
        // Static, so the views pointing into it outlive the returned vector; it is built once, on
        // the first active repair.
        static const SettingsArray shipped = FirstSettings();
        for (std::size_t k = 0; k < SettingsCount; ++k) {
            // With firstUnread 30, an empty entry 35 gets its shipped value, while entry 35 set
            // since then is kept. An entry 10 reading "abc" fails the colour check and gets
            // "$00C0C0C0".
            const bool unread = k >= repair.firstUnread && settings[k].empty();
            if (unread || !EntryReadable(settings, static_cast<int>(k))) lines[k] = shipped[k];
        }
    }
    return lines;
}

void SaveSettingsFile(const std::string& path, const SettingsArray& settings,
                      const SettingsRepair& repair) {
    // The views point into settings, which the caller must keep unchanged until the write returns.
    SaveTextLines(path, SettingsLines(settings, repair));
}

} // namespace tintor
