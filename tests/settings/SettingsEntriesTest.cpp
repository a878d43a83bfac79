// What the named settings accessors and the window design read and write in the entries.
#include "settings/SettingsEntries.h"
#include "settings/WindowDesign.h"

#include "core/Errors.h"

#include <gtest/gtest.h>

namespace tintor {
namespace {

TEST(SettingsEntries, StylesReadOnlyTheTextThatSwitchesThem) {
    SettingsArray s = FirstSettings();
    // The main window stays on top only with "StayOnTop", the saved colours window is normal
    // only with "Normal": any other text reads the other way round for each.
    for (const char* text : {"", "stayontop", "x"}) {
        s[idx::MainStyle] = text;
        s[idx::SaveFormStyle] = text;
        EXPECT_FALSE(MainStaysOnTop(s)) << text;
        EXPECT_TRUE(SavedColorsStayOnTop(s)) << text;
    }
    SetMainStaysOnTop(s, true);
    SetSavedColorsStayOnTop(s, false);
    EXPECT_EQ(s[idx::MainStyle], "StayOnTop");
    EXPECT_EQ(s[idx::SaveFormStyle], "Normal");
}

TEST(SettingsEntries, SlotsGroupsAndSwitchesLandInTheirLines) {
    SettingsArray s = FirstSettings();
    SetSlot(s, 12, "clRed", "#FF0000");
    SetGroupName(s, 3, "G3");
    SetHintShown(s, HintSwitch::Buttons, false);
    SetPanelCursorCross(s, true);
    SetDisplayFormat(s, 4);
    EXPECT_EQ(s[31], "clRed");
    EXPECT_EQ(s[43], "#FF0000");
    EXPECT_EQ(s[46], "G3");
    EXPECT_EQ(s[16], "Hide");
    EXPECT_EQ(s[19], "Cross");
    EXPECT_EQ(s[0], "4");
    ResetSlot(s, 12);
    EXPECT_EQ(s[31], "$00FFFFFF");
    EXPECT_EQ(s[43], "none");
    // "show" is not "Show": only the text the program writes shows a hint.
    s[idx::PanelHint] = "show";
    EXPECT_FALSE(HintShown(s, HintSwitch::Panel));
}

TEST(WindowDesign, StoresEachColourInItsOwnEntryAndReadsItBack) {
    WindowDesign design;
    for (std::size_t k = 0; k < design.colors.size(); ++k)
        design.colors[k] = static_cast<TColor>(k + 1);
    SettingsArray s = FirstSettings();
    StoreDesign(design, s);
    // Entries 6, 3, 8, 9, 2, 10, 11, 12, 13 in design file order.
    const int entries[] = {6, 3, 8, 9, 2, 10, 11, 12, 13};
    for (std::size_t k = 0; k < std::size(entries); ++k) {
        EXPECT_EQ(s[entries[k]], "$0000000" + std::to_string(k + 1)) << k;
        EXPECT_EQ(StoredDesignColor(s, DesignElements[k]), design.colors[k]) << k;
    }
    // The button strip has no entry of its own: it reads as the window colour.
    EXPECT_EQ(StoredDesignColor(s, DesignElement::SystemPanel), 5);
    s[idx::BaseColor] = "no colour";
    EXPECT_THROW(StoredDesignColor(s, DesignElement::PanelColor), EConvertError);
}

TEST(WindowDesign, AThemeGivesTheThreeButtonsOneFont) {
    const WindowDesign design = DesignOf({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(design[DesignElement::WindowColor], 1);
    EXPECT_EQ(design[DesignElement::SystemPanel], 1);
    EXPECT_EQ(design[DesignElement::TitleFont], 2);
    EXPECT_EQ(design[DesignElement::VersionFont], 3);
    EXPECT_EQ(design[DesignElement::EditFont], 4);
    EXPECT_EQ(design[DesignElement::EditColor], 5);
    EXPECT_EQ(design[DesignElement::PanelColor], 6);
    for (DesignElement button :
         {DesignElement::ShowFont, DesignElement::CopyFont, DesignElement::PasteFont})
        EXPECT_EQ(design[button], 7);
}

} // namespace
} // namespace tintor
