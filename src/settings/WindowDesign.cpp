// The window design's mapping to the settings entries.
#include "settings/WindowDesign.h"

#include "colour/ColorNames.h"

namespace tintor {

// Both fonts of the theme go to their own elements, and the one button font fills all three button
// elements, so a theme whose button font is red gives red for SHOW, COPY and PASTE alike;
// SystemPanel is not set because it shares WindowColor's slot.
WindowDesign DesignOf(const Theme& theme) {
    WindowDesign design;
    design[DesignElement::VersionFont] = theme.versionFont;
    design[DesignElement::TitleFont] = theme.titleFont;
    design[DesignElement::EditFont] = theme.editFont;
    design[DesignElement::EditColor] = theme.editColor;
    design[DesignElement::WindowColor] = theme.window;
    design[DesignElement::PanelColor] = theme.panel;
    design[DesignElement::ShowFont] = theme.buttonFont;
    design[DesignElement::CopyFont] = theme.buttonFont;
    design[DesignElement::PasteFont] = theme.buttonFont;
    return design;
}

// The table is indexed by the enum's numeric value, so its entries must stay in DesignElement
// order; its tenth entry, for SystemPanel, points at the window colour entry.
int DesignSettingIndex(DesignElement element) {
    // In the order of DesignElement; the button strip shows the window colour.
    static constexpr int Indexes[] = {
        idx::VersionFontColor, idx::TitleFontColor, idx::EditFontColor, idx::EditColor,
        idx::WindowColor,      idx::BaseColor,      idx::ShowFontColor, idx::CopyFontColor,
        idx::PasteFontColor,   idx::WindowColor,
    };
    return Indexes[static_cast<std::size_t>(element)];
}

TColor StoredDesignColor(const SettingsArray& settings, DesignElement element) {
    return IdentTextToColor(settings[DesignSettingIndex(element)]);
}

void StoreDesign(const WindowDesign& design, SettingsArray& settings) {
    // DesignElements omits SystemPanel, so the shared window colour entry is written once.
    for (DesignElement element : DesignElements)
        settings[DesignSettingIndex(element)] = ColorToIdentText(design[element]);
}

} // namespace tintor
