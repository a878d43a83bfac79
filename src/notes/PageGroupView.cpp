// The group's test page as seen with each kind of colour vision: one update simulates the four
// colours per row and repaints through palettes, as the pair page does.
#include "notes/PageGroupView.h"

#include "colour/Apca.h"
#include "colour/Contrast.h"
#include "colour/VisionSimulation.h"
#include "notes/SeverityRow.h"
#include "notes/VisibilityColors.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QSlider>
#include <QVBoxLayout>

namespace tintor {

namespace {

// Visions[v] is row v of the view, in the order the header gives. The normal row has simulated
// false, so its kind is never read. graded matters only where simulated is true, and achroma has
// it false, so it is always simulated at full strength.
struct Vision {
    const char* id; // for object names
    const char* caption;
    Deficiency kind;
    bool simulated;
    bool graded; // follows the severity slider
};
constexpr Vision Visions[PageGroupView::VisionCount] = {
    {"Normal", "通常の色覚", Deficiency::Achroma, false, false},
    {"Protan", "1 型 (P 型) 色覚", Deficiency::Protan, true, true},
    {"Deutan", "2 型 (D 型) 色覚", Deficiency::Deutan, true, true},
    {"Tritan", "3 型 (T 型) 色覚", Deficiency::Tritan, true, true},
    {"Achroma", "1 色覚 (色の区別なし)", Deficiency::Achroma, true, false},
};

// Samples[s] is drawn in the page colour at index s+1: Text in the text colour, Link in the link
// colour, Visited in the visited-link colour.
struct Sample {
    const char* id;
    const char* text; // Japanese and Latin, as a page would show them
    bool link;        // underlined, as a browser shows links
};
constexpr Sample Samples[PageGroupView::SampleCount] = {
    {"Text", "本文 Text", false},
    {"Link", "リンク Link", true},
    {"Visited", "訪問済 Visited", true},
};

// The highest WCAG level a sample reaches, marked as in the saved colours window: AAA, AA, AA大
// (large text only) or × (none).
const char* LevelMark(const ContrastCheck& check) {
    // Checked from the strictest level down, so the first that passes wins: a sample passing AA
    // for normal text but not AAA is marked AA.
    if (check.aaaNormal) return "AAA";
    if (check.aaNormal) return "AA";
    if (check.aaLarge) return "AA大";
    return "×";
}

} // namespace

PageGroupView::PageGroupView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    CreateHead(layout);
    layout->addLayout(CreateRows());
    layout->addStretch(1);

    // Both connections are made only after the head and the rows exist, so no signal can run
    // Update on half-built rows. The severity slider already stands at 100 % before it is
    // connected.
    connect(selector_, &QComboBox::currentIndexChanged, this, [this] { Update(); });
    connect(severity_, &QSlider::valueChanged, this, [this](int percent) {
        Update();
        emit severityChanged(percent);
    });
    // Until SetGroups supplies real groups, every group shows clWhite in all four places.
    colors_.fill({clWhite, clWhite, clWhite, clWhite});
    Update();
}

void PageGroupView::CreateHead(QVBoxLayout* layout) {
    selector_ = new QComboBox;
    selector_->setObjectName("PageGroupSelector");
    selector_->setToolTip(QStringLiteral("html 変換に使うグループを選びます"));
    // The items start as Group1..Group3, and SetGroups replaces them with the groups' names; item
    // g-1 is group g.
    for (int g = 1; g <= 3; ++g)
        selector_->addItem(QStringLiteral("Group%1").arg(g));
    auto* selectorCaption = new QLabel(QStringLiteral("グループ(&G):"));
    selectorCaption->setBuddy(selector_);
    auto* head = new QHBoxLayout;
    head->addWidget(selectorCaption);
    head->addWidget(selector_, 1);
    layout->addLayout(head);

    codes_ = new QLabel;
    codes_->setObjectName("PageGroupCodes");
    codes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(codes_);

    const SeverityRow severity =
        MakeSeverityRow(QStringLiteral("強さ(&D)"), QStringLiteral("PageGroupSeverity"),
                        QStringLiteral("PageGroupSeverityLabel"));
    severity_ = severity.slider;
    severityLabel_ = severity.value;
    layout->addLayout(severity.row);
}

QGridLayout* PageGroupView::CreateRows() {
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(2);
    for (int v = 0; v < VisionCount; ++v) {
        Row& row = rows_[static_cast<std::size_t>(v)];
        const QString id = QString::fromLatin1(Visions[v].id);
        auto* caption = new QLabel(QString::fromUtf8(Visions[v].caption));
        // Each row's caption stands apart from the figures of the row above.
        if (v > 0) caption->setContentsMargins(0, 6, 0, 0);
        // The page: its background with the three samples on it, like a strip of the page.
        row.page = new QFrame;
        row.page->setObjectName("PageGroup_" + id);
        // Autofill lets the frame paint the Window colour that Update puts in its palette.
        row.page->setAutoFillBackground(true);
        row.page->setFrameShape(QFrame::Box);
        auto* pageRow = new QHBoxLayout(row.page);
        pageRow->setContentsMargins(8, 4, 8, 4);
        for (int s = 0; s < SampleCount; ++s) {
            const auto i = static_cast<std::size_t>(s);
            const QString sampleId = id + "_" + QString::fromLatin1(Samples[s].id);
            row.samples[i] = new QLabel(QString::fromUtf8(Samples[s].text));
            row.samples[i]->setObjectName("PageGroupSample_" + sampleId);
            QFont font = row.samples[i]->font();
            font.setPixelSize(16);
            font.setUnderline(Samples[s].link);
            row.samples[i]->setFont(font);
            pageRow->addWidget(row.samples[i], 1);
            row.figures[i] = new QLabel;
            row.figures[i]->setObjectName("PageGroupFigures_" + sampleId);
            // The grid takes three rows per vision: caption at 3v, page strip at 3v+1, figures at
            // 3v+2, with one figures column per sample. For v = 2 (deutan) that is rows 6, 7 and
            // 8.
            grid->addWidget(row.figures[i], 3 * v + 2, s);
        }
        grid->addWidget(caption, 3 * v, 0, 1, SampleCount);
        grid->addWidget(row.page, 3 * v + 1, 0, 1, SampleCount);
    }
    for (int s = 0; s < SampleCount; ++s)
        grid->setColumnStretch(s, 1);
    return grid;
}

void PageGroupView::SetGroups(const std::array<QString, 3>& names,
                              const std::array<PageColors, 3>& colors) {
    // The colours are stored before Update reads colors_ for the selected group. Only names that
    // differ are rewritten, and the selection stays where it was.
    colors_ = colors;
    for (int g = 0; g < 3; ++g)
        if (selector_->itemText(g) != names[static_cast<std::size_t>(g)])
            selector_->setItemText(g, names[static_cast<std::size_t>(g)]);
    Update();
}

int PageGroupView::Group() const {
    return selector_->currentIndex() + 1;
}

void PageGroupView::SetGroup(int group) {
    // Out-of-range groups are ignored. A change of index reaches Update through the selector's
    // signal, so choosing the same group again repaints nothing.
    if (group >= 1 && group <= 3) selector_->setCurrentIndex(group - 1);
}

int PageGroupView::SeverityPercent() const {
    return severity_->value();
}

void PageGroupView::SetSeverityPercent(int percent) {
    severity_->setValue(percent); // the slider clamps to 0..100 and updates
}

PageGroupView::PageColors PageGroupView::ShownColors(int vision) const {
    // An out-of-range vision gives four zero colours instead of failing.
    if (vision < 0 || vision >= VisionCount) return {};
    return rows_[static_cast<std::size_t>(vision)].shown;
}

QString PageGroupView::FigureText(int vision, int sample) const {
    // Any index out of range gives an empty string.
    if (vision < 0 || vision >= VisionCount || sample < 0 || sample >= SampleCount) return {};
    return rows_[static_cast<std::size_t>(vision)]
        .figures[static_cast<std::size_t>(sample)]
        ->text();
}

void PageGroupView::Update() {
    // A selector with no current item falls back to group 1, so the index into colors_ stays 0..2.
    const int group = selector_->currentIndex() < 0 ? 1 : selector_->currentIndex() + 1;
    const PageColors& page = colors_[static_cast<std::size_t>(group - 1)];
    codes_->setText(
        QStringLiteral("背景 %1   文字 %2   リンク %3   訪問済 %4")
            .arg(HtmlCode(page[0]), HtmlCode(page[1]), HtmlCode(page[2]), HtmlCode(page[3])));
    // A slider value of 60 gives the label "60 %" and a severity of 0.6.
    severityLabel_->setText(QString::number(severity_->value()) + " %");
    const double severity = severity_->value() / 100.0;

    for (int v = 0; v < VisionCount; ++v) {
        const Vision& vision = Visions[v];
        Row& row = rows_[static_cast<std::size_t>(v)];
        for (std::size_t i = 0; i < page.size(); ++i) {
            // Only the low 24 bits are kept, the three channel bytes VisibleColor reads. The
            // normal row copies them unchanged, graded rows simulate at the slider's severity, and
            // achroma simulates at 1.0.
            const TColor color = page[i] & 0xFFFFFF;
            row.shown[i] = vision.simulated ? SimulateDeficiency(color, vision.kind,
                                                                 vision.graded ? severity : 1.0)
                                            : color;
        }
        QPalette pagePalette = row.page->palette();
        // shown[0], the background, fills the page strip.
        pagePalette.setColor(QPalette::Window, VisibleColor(row.shown[0]));
        row.page->setPalette(pagePalette);
        for (std::size_t s = 0; s < SampleCount; ++s) {
            const TColor color = row.shown[s + 1];
            QPalette palette = row.samples[s]->palette();
            palette.setColor(QPalette::WindowText, VisibleColor(color));
            row.samples[s]->setPalette(palette);
            // The figures compare the simulated sample with the simulated background, so each
            // row's ratio, level mark and Lc are what that vision would see.
            const ContrastCheck check = CheckContrast(color, row.shown[0]);
            row.figures[s]->setText(
                QStringLiteral("%1:1 %2  Lc %3")
                    .arg(QString::fromStdString(RatioText(check)),
                         QString::fromUtf8(LevelMark(check)),
                         QString::fromStdString(ApcaText(ApcaContrast(color, row.shown[0])))));
        }
    }
}

} // namespace tintor
