// Import and export of the user colour file: twelve slot colours, then twelve slot names.
#include "exchange/UserColorFile.h"

#include "colour/ColorNames.h"
#include "settings/TextLines.h"

namespace tintor {

void ImportUserColors(const std::vector<std::string>& lines, UserColorSink& sink) {
    // The whole file is checked first, in the order the steps read it, so the first fault gives
    // the same message as before; then all of it is applied, or nothing.
    std::array<TColor, SlotCount> colors{};
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const std::size_t colorLine = static_cast<std::size_t>(slot - 1);
        const std::size_t nameLine = static_cast<std::size_t>(SlotCount + slot - 1);
        colors[colorLine] = IdentTextToColor(LineAt(lines, colorLine));
        LineAt(lines, nameLine);
    }
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const std::size_t colorLine = static_cast<std::size_t>(slot - 1);
        const std::size_t nameLine = static_cast<std::size_t>(SlotCount + slot - 1);
        sink.SetSwatchColor(slot, colors[colorLine]);
        sink.SetSlotName(slot, lines[nameLine]);
        // The colour text is stored as the file wrote it, not normalised.
        sink.SetSetting(SlotColorIndex(slot), lines[colorLine]);
        sink.SetSetting(SlotNameIndex(slot), lines[nameLine]);
    }
}

std::vector<std::string> ExportUserColors(const std::array<TColor, SlotCount>& colors,
                                          const std::array<std::string, SlotCount>& names) {
    std::vector<std::string> lines;
    lines.reserve(2 * SlotCount);
    for (TColor color : colors) {
        lines.push_back(ColorToIdentText(color));
    }
    lines.insert(lines.end(), names.begin(), names.end());
    return lines;
}

} // namespace tintor
