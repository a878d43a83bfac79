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
      platform_(state.platform()), Settings(state.Settings), currentColor_(state.currentColor),
      ODFileName(state.ODFileName), SDFileName(state.SDFileName) {
    setObjectName("MainForm");
    setWindowTitle(QStringLiteral("TINTOR"));
    setMouseTracking(true);
    CreateControls();
    CreateMenus();
    ConnectModels();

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

void TMainForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(WindowColor()));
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

    currentColor_.loadDisplayFormat();

    // Each design colour is read as it is applied: a bad entry stops the steps right there.
    auto applyStored = [this](DesignElement element) { state_.design.load(element); };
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

    applyStored(DesignElement::PanelColor);
    currentColor_.setColor(state_.design.color(DesignElement::PanelColor), ColorOrigin::Other);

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
    ApplyDesignColor(DesignElement::SystemPanel, WindowColor());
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

void TMainForm::FormCloseQuery() {
    if (ResetOnClose == 1) {
        StoreResetValues(Settings);
    } else {
        Settings[idx::Top] = std::to_string(y());
        Settings[idx::Left] = std::to_string(x());
    }
    // A failed save is reported, but never keeps the user from quitting.
    Guard([this] { SaveSettings(); });
}

void TMainForm::closeEvent(QCloseEvent* event) {
    FormCloseQuery();
    event->accept();
    if (ColorSaveForm) ColorSaveForm->hide();
    QCoreApplication::quit();
}

// --- Colour chooser on the panel ---

void TMainForm::MainPanelClick() {
    // The chooser opens at the colour the panel shows the user now, not at its last answer.
    platform_.SetChooserColor(currentColor_.color());
    if (const std::optional<TColor> chosen = platform_.ChooseColor(this)) {
        const int n = DisplayFormat(Settings);
        if (const auto text = FormatColorText(n, *chosen)) CopyEdit->SetBytes(*text);
        currentColor_.setColor(*chosen, ColorOrigin::Chooser);
    }
    CopyEdit->Redraw();
}

// --- SHOW and COPY ---

void TMainForm::ButtonShowClick() {
    const std::string text = CopyEdit->Bytes();
    CopyEdit->selectAll();
    const ShowOutcome outcome = AnalyzeShowText(text);
    switch (outcome.kind) {
    case ShowOutcome::Nothing:
        return;
    case ShowOutcome::LeadingBlank:
        platform_.ShowMessage(U(NotationMessage));
        CopyEdit->clear();
        return;
    default:
        break;
    }
    // A CSS form the program's own forms did not take is taken as the chooser's OK takes one.
    if (const auto css = ShowCssFallback(text, outcome.kind)) {
        if (const auto shown = FormatColorText(currentColor_.displayFormat(), *css))
            CopyEdit->SetBytes(*shown);
        currentColor_.setColor(*css, ColorOrigin::Show);
        CopyEdit->Redraw();
        return;
    }
    switch (outcome.kind) {
    case ShowOutcome::Nothing:
    case ShowOutcome::LeadingBlank:
        break;
    case ShowOutcome::NotationThenClear:
        platform_.ShowMessage(U(NotationMessage));
        CopyEdit->clear();
        break;
    case ShowOutcome::ClearThenNotation:
        CopyEdit->clear();
        platform_.ShowMessage(U(NotationMessage));
        break;
    case ShowOutcome::NameFound:
    case ShowOutcome::Apply:
        currentColor_.setColor(outcome.color, ColorOrigin::Show);
        break;
    case ShowOutcome::NameUnknown:
        platform_.ShowMessage(U(NameMessage));
        RepaintCurrentColor();
        break;
    case ShowOutcome::NumberRefused:
    case ShowOutcome::Unconverted:
        // An unconverted text is refused like a bad number, so every refusal explains itself.
        platform_.ShowMessage(U(NumberMessage));
        break;
    }
    CopyEdit->Redraw();
}

void TMainForm::RepaintCurrentColor() {
    ApplyDesignColor(DesignElement::PanelColor, currentColor_.color());
    AdjustButtonFontColor();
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
    const TColor color = ButtonFontColorFor(currentColor_.color());
    for (DesignElement font :
         {DesignElement::ShowFont, DesignElement::CopyFont, DesignElement::PasteFont})
        ApplyDesignColor(font, color);
}

// --- The window as a view of the models ---

void TMainForm::ConnectModels() {
    connect(&state_.design, &WindowDesignModel::colorChanged, this, &TMainForm::ShowDesignColor);
    connect(&currentColor_, &CurrentColorModel::colorChanged, this, &TMainForm::ShowCurrentColor);
    connect(&currentColor_, &CurrentColorModel::displayFormatChanged, this,
            &TMainForm::ShowDisplayFormat);
}

// The one place where the design meets the controls.
void TMainForm::ShowDesignColor(DesignElement element, TColor color) {
    using F = TMainForm;
    using Show = void (*)(F&, TColor);
    static constexpr Show Shows[] = {
        // In the order of DesignElement.
        [](F& f, TColor c) { SetFontColor(f.VersionInfoLabel, c); },
        [](F& f, TColor c) { SetFontColor(f.TitleLabel, c); },
        [](F& f, TColor c) { SetFontColor(f.CopyEdit, c); },
        [](F& f, TColor c) { SetBackgroundColor(f.CopyEdit, c); },
        [](F& f, TColor) { f.update(); },
        [](F& f, TColor c) { f.MainPanel->SetColor(c); },
        [](F& f, TColor c) { f.ButtonShow->SetFontColor(c); },
        [](F& f, TColor c) { f.ButtonCTC->SetFontColor(c); },
        [](F& f, TColor c) { f.ButtonPaste->SetFontColor(c); },
        [](F& f, TColor c) { f.SystemPanel->SetColor(c); },
    };
    static_assert(std::size(Shows) == DesignColorCount + 1);
    Shows[static_cast<std::size_t>(element)](*this, color);
}

// The panel shows the current colour, so it is the design's panel colour from now on. A colour
// the user makes current (chooser, SHOW, picker) also sets the button fonts to stay readable
// on it; one put from a slot or read at start-up keeps them.
void TMainForm::ShowCurrentColor(TColor color, ColorOrigin origin) {
    ApplyDesignColor(DesignElement::PanelColor, color);
    if (origin != ColorOrigin::Other) AdjustButtonFontColor();
}

void TMainForm::ShowDisplayFormat(int format) {
    for (int k = FormatHtml; k <= FormatCpp; ++k)
        FormatItem(k)->setChecked(k == format);
}

// --- What the saved colours window reaches ---

std::string TMainForm::ShownText() const {
    return CopyEdit->Bytes();
}

void TMainForm::PutColor(TColor color, const std::string& text) {
    CopyEdit->SetBytes(text);
    currentColor_.setColor(color, ColorOrigin::Other);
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
