// Slots to palette colours and back.
#include "exchange/SlotPalette.h"

#include "colour/ColorNames.h"
#include "exchange/UserColorFile.h"
#include "settings/SettingsEntries.h"

#include <algorithm>
#include <cstdint>

namespace tintor {

namespace {
// Code page 932 lead bytes: each starts a two-byte character, so CutCp932 counts it together with
// the byte after it. Every other byte is one character.
bool IsLeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
// Cuts a caption to a slot name's bytes without splitting a doubled "&".
std::string CutCaption(const std::string& caption) {
    std::string cut = CutCp932(caption, SlotNameBytes);
    // The caption came from CaptionFor, so every "&" in it is doubled. An odd run at the end means
    // the cut split a pair, so "ab&&&" loses its last "&".
    std::size_t ampersands = 0;
    while (ampersands < cut.size() && cut[cut.size() - 1 - ampersands] == '&')
        ++ampersands;
    if (ampersands % 2 != 0) cut.pop_back();
    return cut;
}
} // namespace

std::string CaptionShownText(std::string_view caption) {
    std::string shown;
    shown.reserve(caption.size());
    // A "&" is skipped and the byte after it is kept as it is, so "R&&D&x" shows as "R&Dx". A "&"
    // at the very end shows nothing.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (++i == caption.size()) break;
        }
        shown.push_back(caption[i]);
    }
    return shown;
}

std::string CaptionFor(std::string_view text) {
    std::string caption;
    caption.reserve(text.size());
    for (char c : text) {
        if (c == '&') caption.push_back('&');
        caption.push_back(c);
    }
    return caption;
}

std::string CutCp932(std::string_view bytes, std::size_t maxBytes) {
    std::size_t end = 0;
    while (end < bytes.size()) {
        const std::size_t width = IsLeadByte(static_cast<unsigned char>(bytes[end])) ? 2 : 1;
        if (end + width > maxBytes) break;
        end += width;
    }
    // The min covers a lead byte that is the last byte: end then stands one past the size. With
    // maxBytes 3 and the bytes "a", a double-byte character, "b", the cut keeps 3 bytes.
    return std::string(bytes.substr(0, std::min(end, bytes.size())));
}

std::string SaveNameText(int format, TColor color) {
    if (format == FormatVb) {
        // One more "&" at each end, so the name panel shows the plain Visual Basic text.
        std::string wrapped(1, '&');
        wrapped.append(ColorToVbText(color)).push_back('&');
        return wrapped;
    }
    // A format FormatColorText does not know gives no text, and the name falls back to HTML.
    return FormatColorText(format, color).value_or(ColorToHtmlText(color));
}

std::vector<SlotEntry> PaletteSlotEntries(const Palette& palette, int format,
                                          const NameEncoder& encode) {
    std::vector<SlotEntry> entries;
    for (const PaletteColor& c : palette.colors) {
        // Stops at SlotCount entries, so any further colours are ignored.
        if (entries.size() == static_cast<std::size_t>(SlotCount)) break;
        // Red is the low byte: red 0x12, green 0x34 and blue 0x56 give 0x563412.
        const TColor color = static_cast<TColor>(c.red | (c.green << 8) | (c.blue << 16));
        // A name that encodes to nothing also falls back to the text Save would give.
        std::string name = c.name.empty() ? std::string() : CutCaption(CaptionFor(encode(c.name)));
        if (name.empty()) name = SaveNameText(format, color);
        entries.push_back({ColorToIdentText(color), std::move(name)});
    }
    return entries;
}

void StoreSlotEntries(const std::vector<SlotEntry>& entries, SettingsArray& settings) {
    const int count =
        static_cast<int>(std::min(entries.size(), static_cast<std::size_t>(SlotCount)));
    for (int n = 1; n <= count; ++n) {
        const SlotEntry& entry = entries[static_cast<std::size_t>(n - 1)];
        SetSlot(settings, n, entry.colorText, entry.name);
    }
}

PaletteColor ToPaletteColor(TColor color, std::string utf8Caption) {
    // The inverse of the packing in PaletteSlotEntries: 0x563412 gives red 0x12, green 0x34 and
    // blue 0x56.
    const auto bits = static_cast<std::uint32_t>(color);
    return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>((bits >> 8) & 0xFF),
            static_cast<std::uint8_t>((bits >> 16) & 0xFF), CaptionShownText(utf8Caption)};
}

} // namespace tintor
