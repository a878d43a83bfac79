// The visibility page: one update reads the pair, works out the ratio, Lc and the four
// simulations, and repaints through palettes (style sheets would re-polish every label).
#include "notes/VisibilityPage.h"

#include "colour/Apca.h"
#include "colour/ColorTextAnalysis.h"
#include "colour/Contrast.h"
#include "colour/CssColor.h"
#include "colour/VisionSimulation.h"
#include "notes/SeverityRow.h"
#include "notes/VisibilityColors.h"

#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <cstdint>
#include <optional>
#include <string>

namespace tintor {

namespace {

// Sets both the text and background roles in the label's own palette; the Window colour shows only
// on labels with autofill, which the swatches and samples turn on. A swatch gets its colour in
// both roles.
void Paint(QLabel* label, TColor text, TColor background) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, VisibleColor(text));
    palette.setColor(QPalette::Window, VisibleColor(background));
    label->setPalette(palette);
}

QString Mark(bool pass) {
    return pass ? QStringLiteral("○") : QStringLiteral("×");
}

// The colour of a typed text: what SHOW reads, then the CSS forms. Only ASCII is a colour.
std::optional<TColor> ReadColorText(const QString& text) {
    // A single character at or above U+0080 rejects the whole text before either parser sees it.
    for (QChar c : text)
        if (c.unicode() >= 0x80) return std::nullopt;
    const std::string bytes = text.toStdString();
    const ShowOutcome show = AnalyzeShowText(bytes);
    // SHOW's reading comes first and is taken when it applies a colour or finds a name. Only
    // otherwise is the text tried as CSS, and anything neither accepts gives nothing.
    if (show.kind == ShowOutcome::Apply || show.kind == ShowOutcome::NameFound) return show.color;
    const CssColorResult css = ParseCssColor(bytes);
    if (css.status == CssColorResult::Ok) return css.color;
    return std::nullopt;
}

QString UseName(ApcaUse use) {
    switch (use) {
    case ApcaUse::PreferredBody:
        return QStringLiteral("本文 推奨");
    case ApcaUse::BodyText:
        return QStringLiteral("本文");
    case ApcaUse::ContentText:
        return QStringLiteral("本文以外の文字");
    case ApcaUse::LargeText:
        return QStringLiteral("大きな文字・見出し");
    case ApcaUse::SpotText:
        return QStringLiteral("補助の文字・アイコン");
    case ApcaUse::NonText:
        return QStringLiteral("文字以外");
    }
    // A value outside the listed uses falls through to an empty name.
    return {};
}

// Entry i drives simulations_[i], so this order is the order of the four boxes. Protan, deutan and
// tritan follow the slider; achroma is always at full strength.
struct SimulationKind {
    Deficiency kind;
    const char* caption;
    bool graded; // follows the severity slider
};
constexpr SimulationKind SimulationKinds[] = {
    {Deficiency::Protan, "1 型 (P 型) 色覚", true},
    {Deficiency::Deutan, "2 型 (D 型) 色覚", true},
    {Deficiency::Tritan, "3 型 (T 型) 色覚", true},
    {Deficiency::Achroma, "1 色覚 (色の区別なし)", false},
};

// Each of the three pair samples shows this text after its pixel size, e.g. "16 px  " and then the
// text.
const QString SampleText = QStringLiteral("あ亜ア 色の見え方 Aa Gg 0123 Quick fox");

} // namespace

QGroupBox* VisibilityPage::CreatePairBox() {
    auto* pairBox = new QGroupBox(QStringLiteral("組み合わせ"));
    auto* pairGrid = new QGridLayout(pairBox);
    // The text colour takes grid row 0 and the background row 1; their notes go to rows 2 and 3,
    // below the pair.
    textInput_ = CreateInput(QStringLiteral("文字色(&F)"), true, pairGrid, 0);
    backgroundInput_ = CreateInput(QStringLiteral("背景色(&B)"), false, pairGrid, 1);
    swapButton_ = new QPushButton(QStringLiteral("入れ替え(&S)"));
    swapButton_->setObjectName("SwapButton");
    swapButton_->setToolTip(QStringLiteral("文字色と背景色を入れ替えます"));
    connect(swapButton_, &QPushButton::clicked, this, &VisibilityPage::Swap);
    // The swap button sits in column 6, after the three source buttons, and spans both colour
    // rows. Column 2, the text boxes, takes the spare width.
    pairGrid->addWidget(swapButton_, 0, 6, 2, 1);
    pairGrid->setColumnStretch(2, 1);
    return pairBox;
}

QGroupBox* VisibilityPage::CreateContrastBox() {
    auto* checkBox = new QGroupBox(QStringLiteral("コントラスト"));
    auto* checkGrid = new QGridLayout(checkBox);
    ratioLabel_ = new QLabel;
    ratioLabel_->setObjectName("RatioLabel");
    wcagVerdicts_ = new QLabel;
    wcagVerdicts_->setObjectName("WcagVerdicts");
    lcLabel_ = new QLabel;
    lcLabel_->setObjectName("LcLabel");
    apcaLevels_ = new QLabel;
    apcaLevels_->setObjectName("ApcaLevels");
    apcaLevels_->setWordWrap(true);
    // WCAG figures go in column 0 and APCA in column 1, with the numbers in row 0 and the verdicts
    // under them.
    checkGrid->addWidget(ratioLabel_, 0, 0);
    checkGrid->addWidget(wcagVerdicts_, 1, 0);
    checkGrid->addWidget(lcLabel_, 0, 1);
    checkGrid->addWidget(apcaLevels_, 1, 1);
    return checkBox;
}

QGroupBox* VisibilityPage::CreateSampleBox() {
    auto* sampleBox = new QGroupBox(QStringLiteral("見本"));
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    // Three samples at 12, 16 and 24 px, named Sample12, Sample16 and Sample24. Each fills its
    // background so that Paint's Window colour shows.
    const int sizes[] = {12, 16, 24};
    for (int i = 0; i < 3; ++i) {
        auto* sample = new QLabel(QString::number(sizes[i]) + " px  " + SampleText);
        sample->setObjectName("Sample" + QString::number(sizes[i]));
        QFont font = sample->font();
        font.setPixelSize(sizes[i]);
        sample->setFont(font);
        sample->setAutoFillBackground(true);
        sample->setContentsMargins(6, 2, 6, 2);
        sampleLayout->addWidget(sample);
        samples_[static_cast<std::size_t>(i)] = sample;
    }
    return sampleBox;
}

QGroupBox* VisibilityPage::CreateSimulationBox() {
    auto* simulationBox = new QGroupBox(QStringLiteral("色覚による見え方"));
    auto* simulationGrid = new QGridLayout(simulationBox);
    const SeverityRow severity =
        MakeSeverityRow(QStringLiteral("強さ(&V)"), QStringLiteral("SeveritySlider"),
                        QStringLiteral("SeverityLabel"));
    severity_ = severity.slider;
    severityLabel_ = severity.value;
    // Connected after MakeSeverityRow has set the slider to 100, so building the page runs no
    // Update before the labels exist. Each later move repaints and is passed on as
    // severityChanged.
    connect(severity_, &QSlider::valueChanged, this, [this](int percent) {
        Update();
        emit severityChanged(percent);
    });
    simulationGrid->addLayout(severity.row, 0, 0, 1, 2);
    for (std::size_t i = 0; i < simulations_.size(); ++i) {
        // Two boxes share a grid row, and each takes three rows under the slider in row 0: i = 0
        // and 1 start at row 1 in columns 0 and 1, and i = 2 and 3 start at row 4.
        const int row = 1 + static_cast<int>(i) / 2 * 3;
        const int column = static_cast<int>(i) % 2;
        auto* caption = new QLabel(QString::fromUtf8(SimulationKinds[i].caption));
        Simulation& s = simulations_[i];
        s.sample = new QLabel(QStringLiteral("あ亜 見え方 Aa 0123"));
        s.sample->setObjectName("Simulation" + QString::number(i + 1));
        QFont font = s.sample->font();
        font.setPixelSize(16);
        s.sample->setFont(font);
        s.sample->setAutoFillBackground(true);
        s.sample->setContentsMargins(6, 6, 6, 6);
        s.figures = new QLabel;
        s.figures->setObjectName("SimulationFigures" + QString::number(i + 1));
        simulationGrid->addWidget(caption, row, column);
        simulationGrid->addWidget(s.sample, row + 1, column);
        simulationGrid->addWidget(s.figures, row + 2, column);
    }
    return simulationBox;
}

VisibilityPage::VisibilityPage(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CreatePairBox());
    layout->addWidget(CreateContrastBox());
    layout->addWidget(CreateSampleBox());
    layout->addWidget(CreateSimulationBox());
    layout->addStretch(1);
    // Update runs last because it writes into labels from all four boxes; it also emits
    // pairChanged once during construction.
    Update();
}

VisibilityPage::~VisibilityPage() {
    // A text box that has the focus says its editing finished while QWidget destroys it, when
    // this page is already gone: it must not read its input then.
    for (ColorInput* input : {&textInput_, &backgroundInput_})
        disconnect(input->edit, nullptr, this, nullptr);
}

VisibilityPage::ColorInput VisibilityPage::CreateInput(const QString& caption, bool forText,
                                                       QGridLayout* grid, int row) {
    // One line per colour: the colour with its text box, then where else it can come from.
    ColorInput input;
    auto* label = new QLabel(caption);
    input.swatch = new QLabel;
    input.swatch->setFixedSize(24, 18);
    input.swatch->setAutoFillBackground(true);
    input.swatch->setFrameShape(QFrame::Box);
    input.edit = new QLineEdit;
    input.edit->setObjectName(forText ? "TextColorEdit" : "BackgroundColorEdit");
    input.edit->setToolTip(QStringLiteral(
        "色のテキスト (#RRGGBB, RRR,GGG,BBB, clRed, rgb(…), CSS の色名など) を入力して Enter"));
    label->setBuddy(input.edit);
    const QString prefix = forText ? QStringLiteral("Text") : QStringLiteral("Background");
    auto* current = new QPushButton(QStringLiteral("現在の色"));
    current->setObjectName(prefix + "FromCurrent");
    current->setToolTip(QStringLiteral("メイン画面の現在の色を使います"));
    auto* saved = new QPushButton(QStringLiteral("作成した色"));
    saved->setObjectName(prefix + "FromSlot");
    saved->setToolTip(QStringLiteral("作成した色の保存と管理に保存した色から選びます"));
    auto* savedMenu = new QMenu(saved);
    savedMenu->setObjectName(prefix + "SlotMenu");
    saved->setMenu(savedMenu);
    auto* pick = new QPushButton(QStringLiteral("画面から拾う"));
    pick->setObjectName(prefix + "FromScreen");
    pick->setToolTip(QStringLiteral("画面上の色を拡大鏡で拾います"));
    input.note = new QLabel;
    input.note->setObjectName(prefix + "ColorNote");
    // Each lambda captures forText, so one builder serves both lines: the text line's controls act
    // on the text colour and the background line's on the background.
    connect(input.edit, &QLineEdit::editingFinished, this, [this, forText] { ReadInput(forText); });
    connect(current, &QPushButton::clicked, this, [this, forText] {
        // Without a current-colour source this button does nothing; the pick button likewise does
        // nothing without a pick source.
        if (currentColor_) UseColor(forText, currentColor_());
    });
    // The menu is refilled each time it opens, so it lists the saved colours as they are at that
    // moment.
    connect(savedMenu, &QMenu::aboutToShow, this,
            [this, savedMenu, forText] { FillSavedColorMenu(savedMenu, forText); });
    connect(pick, &QPushButton::clicked, this, [this, forText] {
        if (!pick_) return;
        if (const std::optional<TColor> color = pick_()) UseColor(forText, *color);
    });
    grid->addWidget(label, row, 0);
    grid->addWidget(input.swatch, row, 1);
    grid->addWidget(input.edit, row, 2);
    grid->addWidget(current, row, 3);
    grid->addWidget(saved, row, 4);
    grid->addWidget(pick, row, 5);
    // The note shows below the pair only while it has something to say.
    input.note->hide();
    // The note goes in grid row 2 for the text colour and row 3 for the background, under the text
    // boxes and across columns 2 to 5.
    grid->addWidget(input.note, 2 + row, 2, 1, 4);
    return input;
}

void VisibilityPage::FillSavedColorMenu(QMenu* menu, bool forText) {
    menu->clear();
    // No saved-colour source counts as no saved colours, and the menu then shows one disabled
    // placeholder.
    const std::vector<SavedColor> colors =
        savedColors_ ? savedColors_() : std::vector<SavedColor>{};
    if (colors.empty()) {
        menu->addAction(QStringLiteral("(保存した色はありません)"))->setEnabled(false);
        return;
    }
    int n = 0;
    for (const SavedColor& saved : colors) {
        ++n;
        // A framed swatch, so white shows on a white menu too.
        QPixmap swatch(16, 16);
        swatch.fill(VisibleColor(saved.color));
        QPainter frame(&swatch);
        frame.setPen(QColor(128, 128, 128));
        // With a 1-pixel pen, the rectangle from 0,0 to 15,15 lines the outermost pixels of the
        // 16×16 swatch.
        frame.drawRect(0, 0, 15, 15);
        frame.end();
        QAction* item = menu->addAction(QIcon(swatch), saved.label);
        // Actions are named mnuPairSlot1, mnuPairSlot2, and so on, by their position in the list.
        item->setObjectName(QStringLiteral("mnuPairSlot%1").arg(n));
        // The colour is captured by value, so the action keeps it after the list is gone.
        const TColor color = saved.color;
        connect(item, &QAction::triggered, this,
                [this, forText, color] { UseColor(forText, color); });
        // A separator follows every fourth colour but not the last one: with 12 colours, only
        // after the 4th and the 8th.
        if (n % 4 == 0 && n < static_cast<int>(colors.size())) menu->addSeparator();
    }
}

void VisibilityPage::UseColor(bool forText, TColor color) {
    if (forText)
        SetTextColor(color);
    else
        SetBackgroundColor(color);
}

int VisibilityPage::SeverityPercent() const {
    return severity_->value();
}

void VisibilityPage::SetPair(TColor text, TColor background) {
    // Every setter ends here. Both colours keep only their low 24 bits, and each call repaints and
    // emits pairChanged even when nothing changed.
    text_ = text & 0xFFFFFF;
    background_ = background & 0xFFFFFF;
    Update();
}

void VisibilityPage::SetTextColor(TColor color) {
    SetPair(color, background_);
}

void VisibilityPage::SetBackgroundColor(TColor color) {
    SetPair(text_, color);
}

void VisibilityPage::Swap() {
    SetPair(background_, text_);
}

void VisibilityPage::SetSeverityPercent(int percent) {
    severity_->setValue(percent); // the slider clamps to 0..100 and updates
}

void VisibilityPage::SetCurrentColorSource(std::function<TColor()> source) {
    currentColor_ = std::move(source);
}

void VisibilityPage::SetSavedColorSource(std::function<std::vector<SavedColor>()> source) {
    savedColors_ = std::move(source);
}

void VisibilityPage::SetPickSource(std::function<std::optional<TColor>()> source) {
    pick_ = std::move(source);
}

void VisibilityPage::ReadInput(bool forText) {
    ColorInput& input = forText ? textInput_ : backgroundInput_;
    const TColor shown = forText ? text_ : background_;
    // editingFinished also comes when the box merely loses focus. Text still equal to the shown
    // colour's HTML code means nothing was typed, so it is not read again.
    if (input.edit->text() == HtmlCode(shown)) return;
    const std::optional<TColor> color = ReadColorText(input.edit->text().trimmed());
    if (!color) {
        // The pair stays as it was; the text stays for the user to correct.
        input.note->setText(QStringLiteral("色として読めません"));
        input.note->show();
        return;
    }
    input.note->clear();
    input.note->hide();
    // On success, Update rewrites the box with the colour's HTML code, so a typed rgb(…) or colour
    // name is replaced by its code.
    UseColor(forText, *color);
}

void VisibilityPage::Update() {
    // Every update, including one from the severity slider, rewrites both text boxes with the
    // current codes and hides the notes. An unread entry or an error note does not outlive it.
    for (ColorInput* input : {&textInput_, &backgroundInput_}) {
        const TColor color = input == &textInput_ ? text_ : background_;
        Paint(input->swatch, color, color);
        input->edit->setText(HtmlCode(color));
        input->note->clear();
        input->note->hide();
    }

    const ContrastCheck check = CheckContrast(text_, background_);
    ratioLabel_->setText(QStringLiteral("WCAG 2.2 コントラスト比 %1:1")
                             .arg(QString::fromStdString(RatioText(check))));
    // The non-text line repeats the large-text AA verdict, the 3:1 threshold its caption names.
    wcagVerdicts_->setText(QStringLiteral("通常の文字  AA %1  AAA %2\n"
                                          "大きな文字  AA %3  AAA %4\n"
                                          "文字以外 (3:1)  %5")
                               .arg(Mark(check.aaNormal), Mark(check.aaaNormal),
                                    Mark(check.aaLarge), Mark(check.aaaLarge),
                                    Mark(check.aaLarge)));

    const double lc = ApcaContrast(text_, background_);
    lcLabel_->setText(QStringLiteral("APCA Lc %1").arg(QString::fromStdString(ApcaText(lc))));
    QString levels;
    // Each entry of ApcaUses gets one line: its mark, its name and the minimum Lc it needs. The
    // minimum goes in through a separate arg call.
    for (ApcaUse use : ApcaUses) {
        if (!levels.isEmpty()) levels += '\n';
        levels += QStringLiteral("%1 %2 (Lc %3)")
                      .arg(Mark(ApcaReaches(lc, use)), UseName(use))
                      .arg(ApcaMinimum(use));
    }
    apcaLevels_->setText(levels);

    for (QLabel* sample : samples_)
        Paint(sample, text_, background_);

    // The slider's percent becomes a fraction: 40 % gives 0.4 for the three graded kinds, while
    // achroma always uses 1.0.
    const double severity = severity_->value() / 100.0;
    severityLabel_->setText(QString::number(severity_->value()) + " %");
    for (std::size_t i = 0; i < simulations_.size(); ++i) {
        const SimulationKind& kind = SimulationKinds[i];
        const double level = kind.graded ? severity : 1.0;
        // Both colours are simulated, and the ratio and Lc come from the simulated pair, so the
        // figures are what that vision sees.
        const TColor text = SimulateDeficiency(text_, kind.kind, level);
        const TColor background = SimulateDeficiency(background_, kind.kind, level);
        Paint(simulations_[i].sample, text, background);
        simulations_[i].figures->setText(
            QStringLiteral("%1 / %2  比 %3:1  Lc %4")
                .arg(HtmlCode(text), HtmlCode(background),
                     QString::fromStdString(RatioText(CheckContrast(text, background))),
                     QString::fromStdString(ApcaText(ApcaContrast(text, background)))));
    }
    // Sent after every repaint, carrying the masked pair.
    emit pairChanged(text_, background_);
}

} // namespace tintor
