// The main window: creation steps, dragging, title-bar buttons, the colour chooser on the
// panel, SHOW and COPY, the close-time step and the routines the other handlers share.
#include "main/MainUnit.h"

#include "colorsave/ColorSaveUnit.h"
#include "colour/ColorNames.h"
#include "colour/ColorTextAnalysis.h"
#include "colour/IntegerText.h"
#include "colour/Notation.h"
#include "main/MainKeyboard.h"
#include "main/MinimizeTogether.h"
#include "platform/Cp932.h"
#include "platform/Utf8.h"
#include "settings/SettingsEntries.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace tintor {

TMainForm::TMainForm(SharedState& state, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), state_(state),
      platform_(state.platform()), Settings(state.Settings), CurrentColor(state.CurrentColor),
      ODFileName(state.ODFileName), SDFileName(state.SDFileName) {
    setObjectName("MainForm");
    setWindowTitle(QStringLiteral("TINTOR"));
    setMouseTracking(true);
    CreateControls();
    CreateMenus();

    auto guarded = [this](auto handler) { return [this, handler] { Guard(handler); }; };
    connect(SBSetting, &QToolButton::clicked, this, guarded([this] { SBSettingClick(); }));
    connect(SBMinimize, &QToolButton::clicked, this, guarded([this] { SBMinimizeClick(); }));
    connect(SBClose, &QToolButton::clicked, this, guarded([this] { SBCloseClick(); }));
    connect(MainPanel, &ColorPanel::clicked, this, guarded([this] { MainPanelClick(); }));
    connect(ButtonShow, &QToolButton::clicked, this, guarded([this] { ButtonShowClick(); }));
    connect(ButtonCTC, &QToolButton::clicked, this, guarded([this] { ButtonCTCClick(); }));
    connect(ButtonPaste, &QToolButton::clicked, this, guarded([this] { mnuPasteClick(); }));
    // A click on the version label opens the chooser as a click on the panel does.
    VersionInfoLabel->installEventFilter(this);
    InstallMainKeyboard(*this, CopyEdit, SBSetting, PM,
                        [this] { Guard([this] { ButtonShowClick(); }); });
    MinimizeTogether(*this, [this]() -> QWidget* { return ColorSaveForm; });
}

TMainForm::~TMainForm() = default;

void TMainForm::SetWindowColor(TColor color) {
    windowColor_ = color;
    update();
}

void TMainForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(windowColor_));
}

// --- Creation steps ---

void TMainForm::FormCreate() {
    try {
        FormCreateSteps();
    } catch (const std::exception& error) {
        state_.StartupFailed(error);
    }
}

void TMainForm::FormCreateSteps() {
    resize(197, 111);

    state_.LoadSettings();

    const int n = DisplayFormat(Settings);
    for (int k = FormatHtml; k <= FormatCpp; ++k)
        FormatItem(k)->setChecked(k == n);

    // Each design colour is read as it is applied: a bad entry stops the steps right there.
    auto applyStored = [this](DesignElement element) {
        ApplyDesignColor(element, StoredDesignColor(Settings, element));
    };
    applyStored(DesignElement::WindowColor);
    applyStored(DesignElement::TitleFont);

    const QSize screen = platform_.ScreenSize();
    const int t = StrToInt(Settings[idx::Top]);
    move(x(), t > screen.height() - 20 ? screen.height() - 250 : t);
    const int l = StrToInt(Settings[idx::Left]);
    move(l > screen.width() - 20 ? screen.width() - 250 : l, y());

    applyStored(DesignElement::VersionFont);
    setWindowTitle(FromCp932(Settings[idx::Caption]));
    applyStored(DesignElement::EditFont);
    applyStored(DesignElement::EditColor);

    const TColor base = StoredDesignColor(Settings, DesignElement::PanelColor);
    ApplyDesignColor(DesignElement::PanelColor, base);
    CurrentColor = base;

    applyStored(DesignElement::ShowFont);
    applyStored(DesignElement::CopyFont);
    applyStored(DesignElement::PasteFont);

    const bool panelHint = HintShown(Settings, HintSwitch::Panel);
    SetShowHint(MainPanel, panelHint);
    mnuShowHint->setChecked(!panelHint);
    const bool editHint = HintShown(Settings, HintSwitch::Edit);
    SetShowHint(CopyEdit, editHint);
    mnuEditShowHint->setChecked(!editHint);
    const bool buttonHints = HintShown(Settings, HintSwitch::Buttons);
    for (QWidget* button : {ButtonShow, ButtonCTC, ButtonPaste})
        SetShowHint(button, buttonHints);
    const bool systemHints = HintShown(Settings, HintSwitch::System);
    for (QWidget* button : {SBSetting, SBMinimize, SBClose})
        SetShowHint(button, systemHints);
    MainPanel->setCursor(PanelCursorCross(Settings) ? Qt::CrossCursor : Qt::ArrowCursor);

    const int W = width();
    const int H = height();
    MainPanel->setGeometry(2, 22, W - 4, H - 24);
    SystemPanel->setGeometry(W - 65 + 5, 5, 55, 15);
    SystemPanel->SetColor(windowColor_);
    ApplyFrame();
    CopyEdit->Redraw();
}

// --- Dragging by the title strip ---

void TMainForm::FormHitTest() {
    const QSize screen = platform_.ScreenSize();
    int top = y();
    int left = x();
    if (top > screen.height() - 30) top = screen.height() - 30;
    if (top < 0) top = 0;
    if (left > screen.width() - 30) left = screen.width() - 30;
    if (left < -50) left = -50;
    if (top != y() || left != x()) move(left, top);
}

// Presses and movements that a child leaves unhandled (the colour panel, a frame line, the
// button strip) are passed on to the window as well; only the window's own surface answers as
// a title bar, so those are left alone here.
void TMainForm::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || childAt(event->position().toPoint()))
        return QWidget::mousePressEvent(event);
    const QPoint global = event->globalPosition().toPoint();
    FormHitTest();
    // Let the window manager move the window; without one, follow the pointer ourselves.
    if (windowHandle() && windowHandle()->startSystemMove()) return;
    dragging_ = true;
    dragOffset_ = global - pos();
}

void TMainForm::mouseMoveEvent(QMouseEvent* event) {
    const QPoint global = event->globalPosition().toPoint();
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        move(global - dragOffset_);
        return;
    }
    dragging_ = false;
    if (!childAt(event->position().toPoint())) FormHitTest();
}

void TMainForm::mouseReleaseEvent(QMouseEvent* event) {
    dragging_ = false;
    QWidget::mouseReleaseEvent(event);
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == VersionInfoLabel && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            VersionInfoLabel->rect().contains(mouse->position().toPoint())) {
            Guard([this] { MainPanelClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// --- Title-bar buttons and closing ---

void TMainForm::SBSettingClick() {
    PM->popup(platform_.CursorPos());
}

void TMainForm::SBMinimizeClick() {
    platform_.MinimizeApp();
}

void TMainForm::SBCloseClick() {
    close();
}

void TMainForm::mnuCloseClick() {
    close();
}

bool TMainForm::FormCloseQuery() {
    if (ResetOnClose == 1) {
        StoreResetValues(Settings);
    } else {
        Settings[idx::Top] = std::to_string(y());
        Settings[idx::Left] = std::to_string(x());
    }
    // A failed save is reported, but never keeps the user from quitting.
    Guard([this] { SaveSettings(); });
    return true;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    if (ColorSaveForm) ColorSaveForm->hide();
    QCoreApplication::quit();
}

// --- Colour chooser on the panel ---

void TMainForm::MainPanelClick() {
    if (const std::optional<TColor> chosen = platform_.ChooseColor(this)) {
        const int n = DisplayFormat(Settings);
        if (const auto text = FormatColorText(n, *chosen)) CopyEdit->SetBytes(*text);
        CurrentColor = *chosen;
        MainPanel->SetColor(*chosen);
        AdjustButtonFontColor();
    }
    CopyEdit->Redraw();
}

// --- SHOW and COPY ---

void TMainForm::ButtonShowClick() {
    const std::string text = CopyEdit->Bytes();
    CopyEdit->selectAll();
    const ShowOutcome outcome = AnalyzeShowText(text);
    if (outcome.kind == ShowOutcome::Nothing) return;
    if (outcome.kind == ShowOutcome::LeadingBlank) {
        platform_.ShowMessage(U(NotationMessage));
        CopyEdit->clear();
        return;
    }
    AnalyzeColorText();
    CopyEdit->Redraw();
}

void TMainForm::AnalyzeColorText() {
    const std::string text = CopyEdit->Bytes();
    CopyEdit->selectAll();
    const ShowOutcome outcome = AnalyzeShowText(text);
    // A CSS form the program's own forms did not take is taken as the chooser's OK takes one.
    if (const auto css = ShowCssFallback(text, outcome.kind)) {
        if (const auto shown = FormatColorText(DisplayFormat(Settings), *css))
            CopyEdit->SetBytes(*shown);
        CurrentColor = *css;
        MainPanel->SetColor(CurrentColor);
        AdjustButtonFontColor();
        return;
    }
    switch (outcome.kind) {
    case ShowOutcome::NotationThenClear:
        platform_.ShowMessage(U(NotationMessage));
        CopyEdit->clear();
        break;
    case ShowOutcome::ClearThenNotation:
        CopyEdit->clear();
        platform_.ShowMessage(U(NotationMessage));
        break;
    case ShowOutcome::NameFound:
        CurrentColor = outcome.color;
        MainPanel->SetColor(CurrentColor);
        AdjustButtonFontColor();
        break;
    case ShowOutcome::NameUnknown:
        platform_.ShowMessage(U(NameMessage));
        MainPanel->SetColor(CurrentColor);
        AdjustButtonFontColor();
        break;
    case ShowOutcome::Apply:
        CurrentColor = outcome.color;
        MainPanel->SetColor(CurrentColor);
        AdjustButtonFontColor();
        break;
    case ShowOutcome::NumberRefused:
        platform_.ShowMessage(U(NumberMessage));
        break;
    case ShowOutcome::Unconverted:
        // Refused like a bad number, so that every refusal explains itself.
        platform_.ShowMessage(U(NumberMessage));
        break;
    case ShowOutcome::Nothing:
    case ShowOutcome::LeadingBlank:
        break;
    }
}

void TMainForm::ButtonCTCClick() {
    const std::string text = CopyEdit->Bytes();
    CopyEdit->selectAll();
    switch (AnalyzeCopyText(text)) {
    case CopyOutcome::LengthRefused:
        CopyEdit->clear();
        platform_.ShowMessage(U(CopyLengthMessage));
        break;
    case CopyOutcome::Copy:
        platform_.SetClipboardText(CopyEdit->selectedText());
        break;
    case CopyOutcome::FormatRefused:
        ReportBadCopyFormat();
        break;
    }
    CopyEdit->Redraw();
}

void TMainForm::ReportBadCopyFormat() {
    CopyEdit->clear();
    platform_.ShowMessage(U(CopyFormatMessage));
}

void TMainForm::AdjustButtonFontColor() {
    const TColor color = ButtonFontColorFor(CurrentColor);
    ButtonShow->SetFontColor(color);
    ButtonCTC->SetFontColor(color);
    ButtonPaste->SetFontColor(color);
}

// --- Shared routines ---

// --- The window design: the one place its colours meet the controls ---

const TMainForm::DesignBindings& TMainForm::Bindings() {
    using F = TMainForm;
    static const DesignBindings bindings = {{
        // In the order of DesignElement.
        {[](F& f, TColor c) { SetFontColor(f.VersionInfoLabel, c); },
         [](const F& f) { return FontColorOf(f.VersionInfoLabel); }},
        {[](F& f, TColor c) { SetFontColor(f.TitleLabel, c); },
         [](const F& f) { return FontColorOf(f.TitleLabel); }},
        {[](F& f, TColor c) { SetFontColor(f.CopyEdit, c); },
         [](const F& f) { return FontColorOf(f.CopyEdit); }},
        {[](F& f, TColor c) { SetBackgroundColor(f.CopyEdit, c); },
         [](const F& f) { return BackgroundColorOf(f.CopyEdit); }},
        {[](F& f, TColor c) { f.SetWindowColor(c); }, [](const F& f) { return f.windowColor_; }},
        {[](F& f, TColor c) { f.MainPanel->SetColor(c); },
         [](const F& f) { return f.MainPanel->Color(); }},
        {[](F& f, TColor c) { f.ButtonShow->SetFontColor(c); },
         [](const F& f) { return f.ButtonShow->FontColor(); }},
        {[](F& f, TColor c) { f.ButtonCTC->SetFontColor(c); },
         [](const F& f) { return f.ButtonCTC->FontColor(); }},
        {[](F& f, TColor c) { f.ButtonPaste->SetFontColor(c); },
         [](const F& f) { return f.ButtonPaste->FontColor(); }},
        {[](F& f, TColor c) { f.SystemPanel->SetColor(c); },
         [](const F& f) { return f.SystemPanel->Color(); }},
    }};
    return bindings;
}

void TMainForm::ApplyDesignColor(DesignElement element, TColor color) {
    Bindings().at(static_cast<std::size_t>(element)).apply(*this, color);
}

WindowDesign TMainForm::CurrentDesign() const {
    WindowDesign design;
    for (DesignElement element : DesignElements)
        design[element] = Bindings().at(static_cast<std::size_t>(element)).read(*this);
    return design;
}

void TMainForm::ApplyDesign(const WindowDesign& design) {
    for (DesignElement element : DesignElements)
        ApplyDesignColor(element, design[element]);
    ApplyDesignColor(DesignElement::SystemPanel, design[DesignElement::WindowColor]);
}

void TMainForm::CaptureDesign() {
    StoreDesign(CurrentDesign(), Settings);
}

// --- What the saved colours window reaches ---

std::string TMainForm::ShownText() const {
    return CopyEdit->Bytes();
}

std::vector<int> TMainForm::TickedFormats() const {
    std::vector<int> ticked;
    for (int n = FormatHtml; n <= FormatCpp; ++n)
        if (FormatItem(n)->isChecked()) ticked.push_back(n);
    return ticked;
}

void TMainForm::PutColor(TColor color, const std::string& text) {
    CopyEdit->SetBytes(text);
    MainPanel->SetColor(color);
    CurrentColor = MainPanel->Color();
}

void TMainForm::ApplyStayOnTop(bool onTop) {
    platform_.SetStayOnTop(this, onTop);
    mnuWindowPos->setChecked(onTop);
}

void TMainForm::ConfirmCommand() {
    SaveSettings();
    CopyEdit->clear();
    platform_.ShowMessage(QStringLiteral("Success!"));
}

void TMainForm::ConfirmTheme() {
    SaveSettings();
    CopyEdit->clear();
    platform_.ShowMessage(QStringLiteral("　　？？？"));
}

QAction* TMainForm::FormatItem(int n) const {
    switch (n) {
    case FormatHtml:
        return mnuHTML;
    case FormatRgb:
        return mnuRGB;
    case FormatDelphi:
        return mnuDelphi;
    case FormatVb:
        return mnuVB;
    case FormatCpp:
        return mnuCplus;
    default:
        return nullptr;
    }
}

} // namespace tintor
