// Fuzz target: a GIMP palette read and stored as slot entries. Names become captions that show
// them, within a slot name's bytes and never ending in half of a doubled "&".
#include "FuzzCheck.h"

#include "colour/ColorNames.h"
#include "core/Errors.h"
#include "exchange/GimpPalette.h"
#include "exchange/SlotPalette.h"
#include "settings/SettingsEntries.h"

#include <cstdint>
#include <string>

using namespace tintor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    // Captions and what they show: doubling every "&" and showing it again is exact.
    FUZZ_CHECK(CaptionShownText(CaptionFor(text)) == text);

    Palette palette;
    try {
        palette = ParseGimpPalette(text);
    } catch (const Error&) {
        return 0;
    }
    const auto entries =
        PaletteSlotEntries(palette, FormatHtml, [](std::string_view s) { return std::string(s); });
    FUZZ_CHECK(entries.size() <= static_cast<std::size_t>(SlotCount));
    for (const SlotEntry& entry : entries) {
        FUZZ_CHECK(TryIdentTextToColor(entry.colorText).has_value());
        FUZZ_CHECK(!entry.name.empty());
        std::size_t ampersands = 0;
        while (ampersands < entry.name.size() &&
               entry.name[entry.name.size() - 1 - ampersands] == '&')
            ++ampersands;
        FUZZ_CHECK(entry.name.size() <= SlotNameBytes);
        FUZZ_CHECK(ampersands % 2 == 0);
    }
    return 0;
}
