// The contrast figures of the chosen group, kept up to date with the combo box and the slots.
#include "colorsave/ContrastView.h"

#include "colorsave/ColorSaveUnit.h"
#include "colour/Contrast.h"
#include "platform/Utf8.h"
#include "platform/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tintor {

namespace {
constexpr const char* FigureNames[3] = {"ContrastText", "ContrastLink", "ContrastVLink"};
constexpr const char* FigureCaptions[3] = {"文字", "リンク", "訪問済"};
constexpr const char* FigureRoles[3] = {"文字色", "リンク色", "訪問済みリンク色"};

QString Verdict(bool pass) {
    return pass ? U("適合") : U("不適合");
}

} // namespace

ContrastView::ContrastView(QWidget* parent) : QWidget(parent) {
    setObjectName("ContrastView");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(7);
    // A size smaller than the window's: three figures of "21.00 AAA" fit in the box's width.
    setFont(DesignFont(10));
    for (int i = 0; i < 3; ++i) {
        figures_[i] = new QLabel(this);
        figures_[i]->setObjectName(FigureNames[i]);
        row->addWidget(figures_[i]);
    }
    row->addStretch();
    ShowColors({clWhite, clWhite, clWhite, clWhite});
}

void ContrastView::ShowColors(const std::array<TColor, 4>& colors) {
    for (int i = 0; i < 3; ++i) {
        const ContrastCheck check = CheckContrast(colors[i + 1], colors[0]);
        const QString ratio = QString::fromStdString(RatioText(check));
        // The highest level reached: AAA implies AA; "×" reaches neither.
        const QString level = check.aaaNormal ? "AAA" : check.aaNormal ? "AA" : U("×");
        figures_[i]->setText(U(FigureCaptions[i]) + " " + ratio + " " + level);
        // The hint, shown in the status line, spells out both verdicts (WCAG, normal text).
        SetHint(figures_[i], U(FigureRoles[i]) + U("と背景色 ") + ratio + U(":1  AA ") +
                                 Verdict(check.aaNormal) + U("  AAA ") + Verdict(check.aaaNormal));
    }
}

QString ContrastView::FigureText(int i) const {
    return i >= 0 && i < 3 ? figures_[i]->text() : QString();
}

// --- The saved colours window's side ---

void TColorSaveForm::AddContrastCheck() {
    contrastView_ = new ContrastView(GroupBox7);
    contrastView_->setGeometry(16, 55, 249, 14);
    auto update = [this] { UpdateContrastCheck(); };
    connect(cb_html, &QComboBox::currentIndexChanged, this, update);
    // Choosing an item after typing clears the typed state only once activated arrives.
    connect(cb_html, &QComboBox::activated, this, update);
    connect(cb_html->lineEdit(), &QLineEdit::textEdited, this, update);
    connect(&state_.savedSlots, &SlotsModel::slotChanged, this, update);
    UpdateContrastCheck();
}

void TColorSaveForm::UpdateContrastCheck() {
    // The same group the page would be written from, as its swatches paint it.
    std::array<TColor, 4> colors = HtmlPageColors();
    for (TColor& color : colors)
        color = FromQColor(ToQColor(color));
    contrastView_->ShowColors(colors);
}

} // namespace tintor
