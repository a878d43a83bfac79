// The window design's mapping to the settings entries.
#include "settings/WindowDesign.h"

#include "colour/ColorNames.h"

namespace tintor {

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

int DesignSettingIndex(DesignElement element) {
    switch (element) {
    case DesignElement::VersionFont:
        return idx::VersionFontColor;
    case DesignElement::TitleFont:
        return idx::TitleFontColor;
    case DesignElement::EditFont:
        return idx::EditFontColor;
    case DesignElement::EditColor:
        return idx::EditColor;
    case DesignElement::WindowColor:
    case DesignElement::SystemPanel:
        return idx::WindowColor;
    case DesignElement::PanelColor:
        return idx::BaseColor;
    case DesignElement::ShowFont:
        return idx::ShowFontColor;
    case DesignElement::CopyFont:
        return idx::CopyFontColor;
    case DesignElement::PasteFont:
        break;
    }
    return idx::PasteFontColor;
}

TColor StoredDesignColor(const SettingsArray& settings, DesignElement element) {
    return IdentTextToColor(settings[DesignSettingIndex(element)]);
}

void StoreDesign(const WindowDesign& design, SettingsArray& settings) {
    for (DesignElement element : DesignElements)
        settings[DesignSettingIndex(element)] = ColorToIdentText(design[element]);
}

} // namespace tintor
