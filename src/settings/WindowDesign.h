// The main window's look as one value: nine colours, each stored in System.tri as a colour
// text. Start-up, the design capture, the themes and the design file all go through it.
#pragma once

#include "colour/ColorValue.h"
#include "settings/SettingsFile.h"

#include <array>

namespace tintor {

// The design's colours, in the design file's line order.
enum class DesignElement {
    VersionFont, // version label font
    TitleFont,   // title strip font
    EditFont,    // text box font
    EditColor,   // text box background
    WindowColor, // the window's own colour, also behind the title-bar buttons
    PanelColor,  // colour panel
    ShowFont,    // SHOW button font
    CopyFont,    // COPY button font
    PasteFont,   // PASTE button font
    // The title-bar button strip: it shows the window colour and has no entry of its own; a
    // design file import sets it from line 5 after line 6.
    SystemPanel,
};
inline constexpr int DesignColorCount = 9;
inline constexpr std::array<DesignElement, DesignColorCount> DesignElements = {
    DesignElement::VersionFont, DesignElement::TitleFont,   DesignElement::EditFont,
    DesignElement::EditColor,   DesignElement::WindowColor, DesignElement::PanelColor,
    DesignElement::ShowFont,    DesignElement::CopyFont,    DesignElement::PasteFont};

struct WindowDesign {
    std::array<TColor, DesignColorCount> colors{};

    // The button strip reads as the window colour.
    TColor operator[](DesignElement e) const { return colors.at(Slot(e)); }
    TColor& operator[](DesignElement e) { return colors.at(Slot(e)); }
    bool operator==(const WindowDesign&) const = default;

private:
    static std::size_t Slot(DesignElement e) {
        return static_cast<std::size_t>(e == DesignElement::SystemPanel ? DesignElement::WindowColor
                                                                        : e);
    }
};

// A theme names seven colours: window, title font, version font, text box font, text box
// background, colour panel, and one font for the three buttons.
struct Theme {
    TColor window, titleFont, versionFont, editFont, editColor, panel, buttonFont;
};
WindowDesign DesignOf(const Theme& theme);

// The settings entry that stores an element's colour.
int DesignSettingIndex(DesignElement element);

// An element's colour as stored; EConvertError for a text that names no colour.
TColor StoredDesignColor(const SettingsArray& settings, DesignElement element);

// Stores every colour of the design as its colour text.
void StoreDesign(const WindowDesign& design, SettingsArray& settings);

} // namespace tintor
