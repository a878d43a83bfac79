// The seven menus of the main window and the handlers behind their items.
#include "main/MainUnit.h"

#include "colorsave/ColorSaveUnit.h"
#include "colour/ColorNames.h"
#include "core/MakerInfo.h"
#include "platform/HintTracker.h"
#include "platform/InstallPaths.h"
#include "platform/Utf8.h"
#include "settings/SettingsEntries.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <cstddef>

namespace tintor {

namespace {
// Opens the menu on a right click on the control, in place of the control's own menu.
void BindContextMenu(QWidget* control, QMenu* menu) {
    // Custom policy makes Qt emit customContextMenuRequested, with the click position in the
    // control's own coordinates, instead of showing the control's default menu (for the text box,
    // its standard editing menu). mapToGlobal turns that position into the screen position that
    // popup needs. The connection's context object is the menu, so the connection ends if the menu
    // is deleted.
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(
        control, &QWidget::customContextMenuRequested, menu,
        [control, menu](const QPoint& pos) { menu->popup(control->mapToGlobal(pos)); });
}
} // namespace

// The array is a function-local static, so the returned span stays valid after the call. Each row
// pairs the member that will hold a menu with that menu's object name, and CreateMenus creates one
// menu per row, seven in all.
std::span<const PopupMenuRow> TMainForm::PopupMenus() {
    // The popup menus; the submenu is made by its row.
    static constexpr PopupMenuRow Menus[] = {
        {&TMainForm::PM, "PM"},           {&TMainForm::PMLabel, "PMLabel"},
        {&TMainForm::PMEdit, "PMEdit"},   {&TMainForm::MainPM, "MainPM"},
        {&TMainForm::PMShow, "PMShow"},   {&TMainForm::PMCopy, "PMCopy"},
        {&TMainForm::PMPaste, "PMPaste"},
    };
    return Menus;
}

// Each row gives the owning menu, the kind, the object name, the caption (with its & access key),
// the hint, the tag, the member that keeps the item, a no-argument handler, a handler that takes
// the item as sender, and, for Submenu rows, the member that receives the new menu. Every Plain
// and Check row sets exactly one of the two handler columns. Row order is the order of items
// within each menu, and the COLORS1 Submenu row must come before the rows that go into COLORS1,
// because AddMenuRow reads that member when it adds them.
std::span<const MenuRow> TMainForm::MenuRows() {
    // Short names, so that each row is one line of the table.
    using F = TMainForm;
    using Row = MenuRow;
    constexpr Row::Kind Plain = Row::Kind::Plain;
    constexpr Row::Kind Check = Row::Kind::Checkable;
    constexpr Row::Kind Sep = Row::Kind::Separator;
    constexpr Row::Kind Sub = Row::Kind::Submenu;
    constexpr std::nullptr_t no = nullptr;
    // clang-format off
    static const Row Rows[] = {
        {&F::PM,      Check, "mnuCplus",         "C++ 形式(&C)",                           "Borland C++ 形式",                                      5,  &F::mnuCplus,         no,                        &F::mnuHTMLClick,        no},
        {&F::PM,      Check, "mnuHTML",          "HTML 形式(&H)",                          "HTML 形式",                                             1,  &F::mnuHTML,          no,                        &F::mnuHTMLClick,        no},
        {&F::PM,      Check, "mnuRGB",           "RGB 形式(&R)",                           "RGB 形式",                                              2,  &F::mnuRGB,           no,                        &F::mnuHTMLClick,        no},
        {&F::PM,      Check, "mnuDelphi",        "Delphi 形式(&D)",                        "Borland Delphi 形式",                                   3,  &F::mnuDelphi,        no,                        &F::mnuHTMLClick,        no},
        {&F::PM,      Check, "mnuVB",            "Visual Basic 形式(&V)",                  "MS VisualBasic 形式",                                   4,  &F::mnuVB,            no,                        &F::mnuHTMLClick,        no},
        {&F::PM,      Sep,   "N1",               "",                                       "",                                                      0,  no,                   no,                        no,                      no},
        {&F::PM,      Plain, "mnuCSFShow",       "作成した色の保存と管理(&S)",             "管理画面を表示します",                                  0,  &F::mnuCSFShow,       &F::mnuCSFShowClick,       no,                      no},
        {&F::PM,      Plain, "mnuHistory",       "色の履歴と表記(&L)",                     "色の履歴と、さまざまな表記を表示します",                0,  &F::mnuHistory,       &F::mnuHistoryClick,       no,                      no},
        {&F::PM,      Sub,   "COLORS1",          "データの継承(&O)",                       "データのインポート、エクスポートを行います",            0,  no,                   no,                        no,                      &F::COLORS1},
        {&F::COLORS1, Plain, "mnuPort",          "ユーザ作成色のインポート(&1)",           "他ユーザの作成した色データをインポートします",          0,  &F::mnuPort,          no,                        &F::mnuPortClick,        no},
        {&F::COLORS1, Plain, "mnuExportColor",   "ユーザ作成色のエクスポート(&2)",         "自分の作成した色データをエクスポートします",            1,  &F::mnuExportColor,   no,                        &F::mnuPortClick,        no},
        {&F::COLORS1, Sep,   "N2",               "",                                       "",                                                      0,  no,                   no,                        no,                      no},
        {&F::COLORS1, Plain, "mnuInportDesine",  "画面デザインをインポート(&3)",           "他ユーザのデザインデータをインポートします",            2,  &F::mnuInportDesine,  no,                        &F::mnuPortClick,        no},
        {&F::COLORS1, Plain, "mnuExportDesine",  "画面デザインをエクスポート(&4)",         "自分でデザインした画面データをエクスポートします",      3,  &F::mnuExportDesine,  no,                        &F::mnuPortClick,        no},
        {&F::COLORS1, Sep,   "N8",               "",                                       "",                                                      0,  no,                   no,                        no,                      no},
        {&F::COLORS1, Plain, "mnuExportPalette", "パレットのエクスポート (GIMP .gpl)(&5)", "作成した色を GIMP パレット形式でエクスポートします",    0,  &F::mnuExportPalette, no,                        &F::mnuPaletteClick,     no},
        {&F::COLORS1, Plain, "mnuImportPalette", "パレットのインポート (GIMP .gpl)(&6)",   "GIMP パレットの色を、作成した色としてインポートします", 1,  &F::mnuImportPalette, no,                        &F::mnuPaletteClick,     no},
        {&F::COLORS1, Plain, "mnuExportCss",     "CSS 変数でエクスポート(&7)",             "作成した色を CSS の変数としてエクスポートします",       2,  &F::mnuExportCss,     no,                        &F::mnuPaletteClick,     no},
        {&F::PM,      Check, "mnuWindowPos",     "常に手前に表示(&W)",                     "メイン画面を常に手前に表示させます",                    0,  &F::mnuWindowPos,     &F::mnuWindowPosClick,     no,                      no},
        {&F::PM,      Sep,   "N3",               "",                                       "",                                                      0,  no,                   no,                        no,                      no},
        {&F::PM,      Plain, "mnuHelp",          "ヘルプを表示(&P)",                       "ヘルプを表示します",                                    0,  &F::mnuHelp,          &F::mnuHelpClick,          no,                      no},
        {&F::PM,      Plain, "mnuAbout",         "バージョン情報(&A)",                     "バージョン情報",                                        0,  &F::mnuAbout,         &F::mnuAboutClick,         no,                      no},
        {&F::PM,      Plain, "mnuUpDate",        "最新版を確認(&U)",                       "TINTOR の最新版を確認",                                 0,  &F::mnuUpDate,        &F::mnuUpDateClick,        no,                      no},
        {&F::PM,      Sep,   "N7",               "",                                       "",                                                      0,  no,                   no,                        no,                      no},
        {&F::PM,      Plain, "mnuClose",         "TINTOR の終了(&X)",                      "TINTOR を終了します",                                   0,  &F::mnuClose,         &F::mnuCloseClick,         no,                      no},

        {&F::PMLabel, Plain, "mnuInfoFont",      "フォント色の変更(&C)",                   "",                                                      0,  &F::mnuInfoFont,      &F::mnuInfoFontClick,      no,                      no},

        {&F::PMEdit,  Plain, "mnuPaste",         "テキストの貼り付け(&P)",                 "",                                                      0,  &F::mnuPaste,         &F::mnuPasteClick,         no,                      no},
        {&F::PMEdit,  Plain, "mnuTextBoxFormat", "文字列のクリア(&T)",                     "",                                                      0,  &F::mnuTextBoxFormat, &F::mnuTextBoxFormatClick, no,                      no},
        {&F::PMEdit,  Sep,   "N4",               "",                                       "",                                                      0,  no,                   no,                        no,                      no},
        {&F::PMEdit,  Plain, "mnuEditFontColor", "フォント色の変更(&F)",                   "",                                                      0,  &F::mnuEditFontColor, &F::mnuEditFontColorClick, no,                      no},
        {&F::PMEdit,  Plain, "mnuEditColor",     "表示ボックス色の変更(&E)",               "",                                                      0,  &F::mnuEditColor,     &F::mnuEditColorClick,     no,                      no},
        {&F::PMEdit,  Sep,   "N6",               "",                                       "",                                                      0,  no,                   no,                        no,                      no},
        {&F::PMEdit,  Check, "mnuEditShowHint",  "付箋によるヒントを表示しない(&H)",       "",                                                      0,  &F::mnuEditShowHint,  &F::mnuEditShowHintClick,  no,                      no},
        {&F::PMEdit,  Plain, "mnuPMHelp2",       "ヘルプ(&C)",                             "",                                                      11, &F::mnuPMHelp2,       no,                        &F::mnuButtonHelp1Click, no},

        {&F::MainPM,  Plain, "mnuBaseColor",     "初期 ベース色の変更(&B)",                "",                                                      0,  &F::mnuBaseColor,     &F::mnuBaseColorClick,     no,                      no},
        {&F::MainPM,  Sep,   "N5",               "",                                       "",                                                      0,  no,                   no,                        no,                      no},
        {&F::MainPM,  Check, "mnuShowHint",      "付箋によるヒントを表示しない(&H)",       "",                                                      0,  &F::mnuShowHint,      &F::mnuShowHintClick,      no,                      no},
        {&F::MainPM,  Plain, "mnuPMHelp1",       "ヘルプ(&O)",                             "",                                                      5,  &F::mnuPMHelp1,       no,                        &F::mnuButtonHelp1Click, no},

        {&F::PMShow,  Plain, "mnuSBColor",       "初期 SHOWボタン、フォント色の変更(&S)",  "",                                                      0,  &F::mnuSBColor,       &F::mnuSBColorClick,       no,                      no},
        {&F::PMShow,  Plain, "mnuButtonHelp1",   "SHOW ボタンのヘルプ(&H)",                "",                                                      6,  &F::mnuButtonHelp1,   no,                        &F::mnuButtonHelp1Click, no},

        {&F::PMCopy,  Plain, "mnuCBColor",       "初期 COPYボタン、フォント色の変更(&C)",  "",                                                      0,  &F::mnuCBColor,       &F::mnuCBColorClick,       no,                      no},
        {&F::PMCopy,  Plain, "mnuButtonHelp2",   "COPY ボタンのヘルプ(&H)",                "",                                                      7,  &F::mnuButtonHelp2,   no,                        &F::mnuButtonHelp1Click, no},

        {&F::PMPaste, Plain, "mnuPBColor",       "初期 PASTEボタン、フォント色の変更(&P)", "",                                                      0,  &F::mnuPBColor,       &F::mnuPBColorClick,       no,                      no},
        {&F::PMPaste, Plain, "mnuButtonHelp3",   "PASTE ボタンのヘルプ(&H)",               "",                                                      8,  &F::mnuButtonHelp3,   no,                        &F::mnuButtonHelp1Click, no},
    };
    // clang-format on
    return Rows;
}

// The order matters. Menus exist before rows are added. Rows run before the hint tracker watches
// COLORS1, since the Submenu row is what creates it. The controls that CreateControls built must
// already exist for the bindings below.
void TMainForm::CreateMenus() {
    for (const PopupMenuRow& popup : PopupMenus()) {
        // Parented to the window, so the window owns and deletes every menu.
        this->*popup.menu = new QMenu(this);
        (this->*popup.menu)->setObjectName(popup.name);
    }
    for (const MenuRow& row : MenuRows())
        AddMenuRow(row);

    // Every item of every menu shows its hint (or none) in the status line while highlighted.
    for (QMenu* menu : {PM, COLORS1, MainPM, PMLabel, PMEdit, PMShow, PMCopy, PMPaste})
        HintTracker::Instance().WatchMenu(menu);

    // A right click on each of these controls opens its own menu from the table.
    BindContextMenu(VersionInfoLabel, PMLabel);
    BindContextMenu(CopyEdit, PMEdit);
    BindContextMenu(MainPanel, MainPM);
    BindContextMenu(ButtonShow, PMShow);
    BindContextMenu(ButtonCTC, PMCopy);
    BindContextMenu(ButtonPaste, PMPaste);
    // The picker items come first: CreateHistoryItems looks up mnuPickScreenColor in MainPM to
    // place the history item after it. If the lookup fails, that item is appended at the end of
    // MainPM instead.
    CreatePickerItems();
    CreateHistoryItems();
}

// Adds one row's entry to its menu and connects its handler.
void TMainForm::AddMenuRow(const MenuRow& row) {
    // For the rows of COLORS1, this member was filled in when the Submenu row was processed
    // earlier.
    QMenu* menu = this->*row.menu;
    if (row.kind == MenuRow::Kind::Separator) {
        // The separator is itself an action, which gets the row's name so it can be found by name.
        menu->addSeparator()->setObjectName(row.name);
        return;
    }
    if (row.kind == MenuRow::Kind::Submenu) {
        // The Submenu row sets the submenu's name both on the menu and on the action that shows it
        // in the parent menu. That action is what carries the hint.
        QMenu* submenu = menu->addMenu(U(row.caption));
        submenu->setObjectName(row.name);
        submenu->menuAction()->setObjectName(row.name);
        SetHint(submenu->menuAction(), U(row.hint));
        this->*row.submenu = submenu;
        return;
    }
    QAction* action = menu->addAction(U(row.caption));
    action->setObjectName(row.name);
    // The tag is what the sender-taking handlers read back with TagOf. For example, mnuPortClick
    // receives 0–3 for import/export and mnuHTMLClick receives the format number.
    SetTag(action, row.tag);
    if (*row.hint) SetHint(action, U(row.hint));
    this->*row.item = action;

    // The function pointers are copied into locals so that the lambda holds them by value.
    const auto click = row.click;
    const auto senderClick = row.senderClick;
    // The no-argument handler is used when it is set. Otherwise the sender-taking handler gets
    // this item as its sender, so it sees this row's tag.
    auto handler = [this, action, click, senderClick] {
        if (click)
            (this->*click)();
        else
            (this->*senderClick)(action);
    };
    if (row.kind == MenuRow::Kind::Checkable) {
        // Qt ticks a checkable item before the handler runs; the handler owns the mark.
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, action, handler] {
            // Flipping the mark back undoes Qt's toggle, so the handler starts from the previous
            // state. The handler then flips the mark itself, as in mnuShowHintClick.
            action->setChecked(!action->isChecked());
            Guard(handler);
        });
    } else {
        // Every handler, checkable or not, runs through Guard.
        connect(action, &QAction::triggered, this, [this, handler] { Guard(handler); });
    }
}

// --- Display format switch ---

void TMainForm::mnuHTMLClick(QObject* sender) {
    // The text is taken before ButtonShowClick runs; it decides below whether the rewritten text
    // is kept.
    const std::string before = CopyEdit->Bytes();
    CopyEdit->selectAll();
    // The tag is the format number: 5 for C++, 1 for HTML, 2 for RGB, 3 for Delphi and 4 for
    // Visual Basic.
    const int n = TagOf(sender);

    ButtonShowClick();
    // When FormatColorText has no text for this format, the box keeps whatever ButtonShowClick
    // left in it.
    if (const auto text = FormatColorText(n, currentColor_.color())) CopyEdit->SetBytes(*text);

    // Only a text that could have been a colour keeps the rewritten text and repaints.
    const bool colourText = !before.empty() && std::string_view("#$c&012").find(before.front()) !=
                                                   std::string_view::npos;
    // The test looks only at the first character of the earlier text. For example, "#FF0000"
    // starts with '#' and is kept and repainted, "red" starts with 'r' and is cleared, and an
    // empty box is also cleared.
    if (colourText)
        RepaintCurrentColor();
    else
        CopyEdit->clear();
    CopyEdit->Redraw();
    // The format is switched and saved whether the box was kept or cleared.
    currentColor_.setDisplayFormat(n);
    SaveSettings();
}

// --- Appearance colours ---

void TMainForm::ChooseAppearanceColor(DesignElement element) {
    // The chooser opens on the current colour, not on the element's present colour.
    platform_.SetChooserColor(currentColor_.color());
    const std::optional<TColor> chosen = platform_.ChooseColor(this);
    // A cancelled chooser changes nothing and saves nothing.
    if (!chosen) return;
    ApplyDesignColor(element, *chosen);
    // The element's number is stored in the design state before SaveSettings writes it out.
    state_.design.storeNumber(element);
    SaveSettings();
}

// Each appearance item sets exactly one design element, through the same choose, apply, store and
// save path.
void TMainForm::mnuInfoFontClick() {
    ChooseAppearanceColor(DesignElement::VersionFont);
}
void TMainForm::mnuEditFontColorClick() {
    ChooseAppearanceColor(DesignElement::EditFont);
}
void TMainForm::mnuEditColorClick() {
    ChooseAppearanceColor(DesignElement::EditColor);
}
void TMainForm::mnuBaseColorClick() {
    ChooseAppearanceColor(DesignElement::PanelColor);
}
void TMainForm::mnuSBColorClick() {
    ChooseAppearanceColor(DesignElement::ShowFont);
}
void TMainForm::mnuCBColorClick() {
    ChooseAppearanceColor(DesignElement::CopyFont);
}
void TMainForm::mnuPBColorClick() {
    ChooseAppearanceColor(DesignElement::PasteFont);
}

// --- Hint switches and stay on top ---

void TMainForm::mnuShowHintClick() {
    // The handler flips the mark itself because AddMenuRow undid Qt's toggle. A ticked item means
    // hints are hidden, so the panel and the setting both take the inverse.
    mnuShowHint->setChecked(!mnuShowHint->isChecked());
    const bool hidden = mnuShowHint->isChecked();
    SetShowHint(MainPanel, !hidden);
    // This switch reaches only MainPanel's hint; the text box has its own switch below.
    SetHintShown(Settings, HintSwitch::Panel, !hidden);
    SaveSettings();
}

void TMainForm::mnuEditShowHintClick() {
    // This works the same way as the panel switch, but for CopyEdit and the Edit entry of the
    // settings.
    mnuEditShowHint->setChecked(!mnuEditShowHint->isChecked());
    const bool hidden = mnuEditShowHint->isChecked();
    SetShowHint(CopyEdit, !hidden);
    SetHintShown(Settings, HintSwitch::Edit, !hidden);
    SaveSettings();
}

void TMainForm::mnuWindowPosClick() {
    // A ticked item means the window stays on top. The flag is stored in the settings, applied to
    // the window, and then saved.
    mnuWindowPos->setChecked(!mnuWindowPos->isChecked());
    const bool onTop = mnuWindowPos->isChecked();
    SetMainStaysOnTop(Settings, onTop);
    platform_.SetStayOnTop(this, onTop);
    SaveSettings();
}

// --- Help, version, update check ---

std::string TMainForm::HelpFilePath() {
    // Beside the program, else where an installation put it.
    return FindDataFile(platform_.ExeDir(), "TintHelp.hlp");
}

void TMainForm::mnuHelpClick() {
    // The help file is located again on every call.
    const QString file = QString::fromStdString(HelpFilePath());
    platform_.WinHelp(file, HELP_FINDER, 0);
    platform_.NormalizeTopMostsWhileHelpShows();
}

void TMainForm::mnuButtonHelp1Click(QObject* sender) {
    // Five items share this handler, and their tags are the help contexts: 11 for the text box
    // menu, 5 for the panel menu, and 6, 7 and 8 for the SHOW, COPY and PASTE buttons.
    const int context = TagOf(sender);
    const QString file = QString::fromStdString(HelpFilePath());
    platform_.WinHelp(file, HELP_CONTEXT, context);
}

void TMainForm::mnuAboutClick() {
    platform_.ShowMessage(U(ApplicationTitle) + "\n" + U(VersionCredit));
}

void TMainForm::mnuUpDateClick() {
    // This object lives until the function returns, so it spans both the question box and the
    // browser launch.
    const LoweredTopMosts lowered(platform_);
    const int answer = platform_.MessageBox(
        QStringLiteral("開発者ホームページに接続します\r\n\r\n"
                       "TINTOR の最新情報は TOP ページに設置してあるリンクを辿り、\r\n"
                       "Software 内コンテンツを御参照下さい\r\n\r\nブラウザを機動しますか？"),
        QStringLiteral("TINTOR アップデート"), MB_YESNO_EXCLAMATION);
    // Only a Yes answer opens the page; any other answer does nothing.
    if (answer == IDYES) platform_.ShellOpen(U(MakerHomePage));
}

// --- Text box ---

void TMainForm::mnuTextBoxFormatClick() {
    // Only the text is cleared; the current colour and the display format stay as they were.
    CopyEdit->clear();
}

void TMainForm::mnuPasteClick() {
    // The typed text is read before the box is changed, and RunTypedCommand gets the first chance
    // at it. When it handles the text, the box is left with its text selected and the clipboard is
    // not read.
    const std::string text = CopyEdit->Bytes();
    CopyEdit->selectAll();
    if (RunTypedCommand(text)) return;

    CopyEdit->clear();
    // With no clipboard text, the box is left empty.
    if (std::optional<QString> clip = platform_.ClipboardText()) {
        // A one-line box takes the clipboard's first line, cut to what fits.
        QString firstLine = *clip;
        // The text is cut at the first CR or LF. For example, "#112233\r\nnext" becomes "#112233".
        const qsizetype brk = firstLine.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
        if (brk >= 0) firstLine.truncate(brk);
        CopyEdit->insert(firstLine); // the box keeps what fits
    }
    CopyEdit->Redraw();
}

// --- Saved colours window ---

void TMainForm::mnuCSFShowClick() {
    // The window is made on first use through the maker. If there is no maker, or it returns no
    // window, nothing is shown.
    if (!ColorSaveForm && ColorSaveFormMaker) ColorSaveForm = ColorSaveFormMaker();
    if (!ColorSaveForm) return;
    const int L = x();
    const int T = y();
    const int W = width();
    const int S = platform_.ScreenSize().width();
    // The window goes to the right of the main window with a 20-pixel gap while the left edge is
    // more than 450 pixels from the screen's right side, and 330 pixels to the left otherwise. For
    // example, with a 1920 screen and a 221-wide window, L=100 gives 341 and L=1600 gives 1270.
    const int left = L < S - 450 ? L + W + 20 : L - 330;
    // T=200 gives 140; a window at the top edge or above it puts the saved colours window at 0.
    const int top = T >= 1 ? T - 60 : 0;
    ColorSaveForm->move(left, top);
    // Kept with the main window by the window manager, and not listed in the task bar apart.
    SetTransientFor(ColorSaveForm, this);
    // Also brings back a window that was minimised with the application.
    ColorSaveForm->showNormal();
    // raise stacks the window above the others; unlike the history window, there is no
    // activateWindow call here.
    ColorSaveForm->raise();
}

} // namespace tintor
