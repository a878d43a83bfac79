// The command words that PASTE recognises in the text box, and the four colour themes.
#include "main/MainUnit.h"

#include "colour/ColorNames.h"
#include "settings/SettingsEntries.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tintor {

namespace {
// The designs of "DefaultAll" and the four themes.
constexpr Theme DefaultTheme = {0x009B684D, 0x00FFFFFF, 0x001E1E1E, 0x00001111,
                                0x00FFFFFF, 0x00C0C0C0, 0x00000000};
// Each theme gives seven colours in Theme's field order. The reset commands below take the window
// and title-font colours from DefaultTheme.
constexpr Theme QueenTheme = {0x00C4C2F5, 0x00625FE7, 0x00C4C2F5, 0x005451E1,
                              0x00E2E1FD, 0x007A77EE, 0x00C4C2F5};
constexpr Theme KnightTheme = {0x00C0C0C0, 0x00FFFFFF, 0x00505050, 0x00646466,
                               0x00FFFFFF, 0x00808080, 0x00E7E7E7};
constexpr Theme BishopTheme = {0x005CF36B, 0x00008000, 0x001E1E1E, 0x00E1A277,
                               0x00FFFFFF, 0x00F2A78A, 0x003D3A38};
constexpr Theme RookTheme = {0x000080FF, 0x00FFFFFF, 0x00505050, 0x000080FF,
                             0x00FFFFFF, 0x00C0C0C0, 0x00606060};
} // namespace

// Goes through DesignOf and ApplyDesign, so a theme sets the same elements a design does. It
// stores nothing itself.
void TMainForm::ApplyTheme(const Theme& theme) {
    ApplyDesign(DesignOf(theme));
}

// Returns false and runs nothing unless the text equals a word exactly. The match is
// case-sensitive, so "king" is no command.
bool TMainForm::RunTypedCommand(const std::string& text) {
    using Action = void (*)(TMainForm&);
    struct Command {
        std::string_view word;
        Action run;
    };
    // Only the exact word runs its command; any other text is no command.
    static constexpr Command Commands[] = {
        {"HideButtonAll", [](TMainForm& f) { f.SetButtonHints(false); }},
        {"ShowButtonAll", [](TMainForm& f) { f.SetButtonHints(true); }},
        {"HideSystemHint", [](TMainForm& f) { f.SetSystemHints(false); }},
        {"ShowSystemHint", [](TMainForm& f) { f.SetSystemHints(true); }},
        {"DefaultAll", [](TMainForm& f) { f.ResetAllAtClose(); }},
        {"DefaultTColor", [](TMainForm& f) { f.ResetWindowColor(); }},
        {"TitleBarColor", [](TMainForm& f) { f.ChooseWindowColor(); }},
        {"TitleFontColor", [](TMainForm& f) { f.ChooseTitleFontColor(); }},
        {"DefaultTFColor", [](TMainForm& f) { f.ResetTitleFontColor(); }},
        {"KING", [](TMainForm& f) { f.SetPanelCursor(true); }},
        {"QUEEN", [](TMainForm& f) { f.UseTheme(QueenTheme); }},
        {"KNIGHT", [](TMainForm& f) { f.UseTheme(KnightTheme); }},
        {"BISHOP", [](TMainForm& f) { f.UseTheme(BishopTheme); }},
        {"ROOK", [](TMainForm& f) { f.UseTheme(RookTheme); }},
        {"PAWN", [](TMainForm& f) { f.SetPanelCursor(false); }},
    };
    // A linear search. Each word appears once, so at most one command runs.
    const auto command = std::find_if(std::begin(Commands), std::end(Commands),
                                      [&text](const Command& c) { return text == c.word; });
    if (command == std::end(Commands)) return false;
    command->run(*this);
    // Runs after every matched command, including a cancelled DefaultAll that cleared the box.
    CopyEdit->Redraw();
    return true;
}

// --- The commands ---

void TMainForm::SetButtonHints(bool shown) {
    for (QWidget* button : {ButtonShow, ButtonCTC, ButtonPaste})
        SetShowHint(button, shown);
    // The choice is kept in Settings as well as on the three buttons, and is then confirmed.
    SetHintShown(Settings, HintSwitch::Buttons, shown);
    ConfirmCommand();
}

void TMainForm::SetSystemHints(bool shown) {
    for (QWidget* button : {SBSetting, SBMinimize, SBClose})
        SetShowHint(button, shown);
    SetHintShown(Settings, HintSwitch::System, shown);
    ConfirmCommand();
}

void TMainForm::ResetAllAtClose() {
    const int answer = platform_.MessageBox(
        QStringLiteral("次回起動時より、作成した色を除く全ての機能を初期化します"),
        QStringLiteral("TINTOR  [ Default All ]"), MB_OKCANCEL_EXCLAMATION);
    // Any answer but OK clears the typed word and changes nothing.
    if (answer != IDOK) {
        CopyEdit->clear();
        return;
    }
    ApplyTheme(DefaultTheme);
    // The theme shows at once. The rest of the reset is left to ResetOnClose, as the message
    // announces it for the next start.
    ResetOnClose = 1;
    ConfirmCommand();
}

void TMainForm::ResetWindowColor() {
    // The window colour and the system panel share one colour, so both take the default. The
    // setting gets its reset value.
    ApplyDesignColor(DesignElement::WindowColor, DefaultTheme.window);
    ApplyDesignColor(DesignElement::SystemPanel, DefaultTheme.window);
    Settings[idx::WindowColor] = ResetValue(idx::WindowColor);
    ConfirmCommand();
}

void TMainForm::ChooseWindowColor() {
    // A cancelled dialog gives no colour, and nothing changes.
    if (const auto chosen = platform_.ChooseColor(this)) {
        ApplyDesignColor(DesignElement::WindowColor, *chosen);
        ApplyDesignColor(DesignElement::SystemPanel, *chosen);
        // storeNumber is called for WindowColor alone, since the panel has the same colour, before
        // SaveSettings.
        state_.design.storeNumber(DesignElement::WindowColor);
        SaveSettings();
    }
}

void TMainForm::ChooseTitleFontColor() {
    if (const auto chosen = platform_.ChooseColor(this)) {
        ApplyDesignColor(DesignElement::TitleFont, *chosen);
        state_.design.storeNumber(DesignElement::TitleFont);
        SaveSettings();
    }
}

void TMainForm::ResetTitleFontColor() {
    ApplyDesignColor(DesignElement::TitleFont, DefaultTheme.titleFont);
    Settings[idx::TitleFontColor] = ResetValue(idx::TitleFontColor);
    SaveSettings();
}

void TMainForm::SetPanelCursor(bool cross) {
    // KING passes true for the cross cursor and PAWN false for the arrow. The choice is also kept
    // in Settings.
    MainPanel->setCursor(cross ? Qt::CrossCursor : Qt::ArrowCursor);
    SetPanelCursorCross(Settings, cross);
    ConfirmTheme();
}

void TMainForm::UseTheme(const Theme& theme) {
    ApplyTheme(theme);
    // CaptureDesign runs after ApplyTheme, so it sees the theme's colours.
    CaptureDesign();
    ConfirmTheme();
}

} // namespace tintor
