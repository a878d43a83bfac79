// The contrast figures of the chosen group, kept up to date with the combo box and the slots,
// and the Option1 page's context menu that opens the group's fuller check.
#include "colorsave/ContrastView.h"

#include "colorsave/ColorSaveUnit.h"
#include "colour/Contrast.h"
#include "platform/ControlTraits.h"
#include "platform/HintTracker.h"
#include "platform/Utf8.h"
#include "platform/Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

namespace tintor {

namespace {
constexpr const char* FigureNames[3] = {"ContrastText", "ContrastLink", "ContrastVLink"};
constexpr const char* FigureCaptions[3] = {"文字", "リンク", "訪問済"};
constexpr const char* FigureRoles[3] = {"文字色", "リンク色", "訪問済みリンク色"};

// The mark of the highest level a figure reaches, and what the mark means. AAA implies AA;
// "AA大" passes for large text only (18 pt, or 14 pt bold); "×" passes for no text.
struct Level {
    const char* mark;
    const char* meaning;
};
Level LevelOf(const ContrastCheck& check) {
    if (check.aaaNormal) return {"AAA", "AAA: 通常の文字で 7:1 以上"};
    if (check.aaNormal) return {"AA", "AA: 通常の文字で 4.5:1 以上 (AAA は 7:1 以上)"};
    if (check.aaLarge)
        return {"AA大", "AA大: 大きい文字だけ AA (3:1 以上、通常の文字は 4.5:1 以上で AA)"};
    return {"×", "×: 大きい文字でも 3:1 未満"};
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
    // The marks are explained in the figures' pop-up hints, which this window otherwise keeps
    // to its status line.
    for (QLabel* figure : figures_)
        SetShowHint(figure, true);
}

void ContrastView::ShowColors(const std::array<TColor, 4>& colors) {
    for (int i = 0; i < 3; ++i) {
        const ContrastCheck check = CheckContrast(colors[i + 1], colors[0]);
        const QString ratio = QString::fromStdString(RatioText(check));
        const Level level = LevelOf(check);
        figures_[i]->setText(U(FigureCaptions[i]) + " " + ratio + " " + U(level.mark));
        // The hint, in the status line and as a pop-up, says what the mark means.
        SetHint(figures_[i],
                U(FigureRoles[i]) + U("と背景色 ") + ratio + U(":1  ") + U(level.meaning));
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

void TColorSaveForm::AddPageGroupItem() {
    // A right click anywhere on the page that no control takes for itself (the page, its boxes
    // and labels); the OK button keeps its own menu.
    PMpage = new QMenu(this);
    PMpage->setObjectName("PMpage");
    mnuPageGroupCheck = PMpage->addAction(U("見え方で確かめる(&V)"));
    mnuPageGroupCheck->setObjectName("mnuPageGroupCheck");
    SetHint(mnuPageGroupCheck, U("選んだグループの見え方を色覚ごとに確かめます"));
    HintTracker::Instance().WatchMenu(PMpage);
    TabSheet3->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TabSheet3, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { PMpage->popup(TabSheet3->mapToGlobal(pos)); });
    connect(mnuPageGroupCheck, &QAction::triggered, this,
            [this] { state_.Guard([this] { main_.ShowPageGroup(HtmlPageGroup()); }); });
}

} // namespace tintor
