// The history and notations window: its controls, the filtered history list, the notation page
// and the template editor.
#include "notes/HistoryWindow.h"

#include "colour/Notation.h"
#include "colour/NotationTemplate.h"
#include "notes/PageGroupView.h"
#include "notes/VisibilityPage.h"
#include "platform/Cp932.h"
#include "settings/HistoryFile.h"
#include "state/SlotsModel.h"

#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QVBoxLayout>
#include <unordered_map>

namespace tintor {

namespace {

// Builds the QString from an explicit length, so the view needs no terminating null and the
// conversion stops at its own end.
QString Q(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// TColor keeps red in the lowest byte, green in the next and blue in the third; the top byte is
// not read. For example, 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
QColor ToQColor(TColor color) {
    const auto c = static_cast<std::uint32_t>(color);
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// Notation rows for the user's own templates get this prefix plus the template name as their id.
// NotationText looks an id up among the templates only when it starts with this prefix, and hands
// every other id to FormatNotation.
constexpr std::string_view TemplateIdPrefix = "template:";

// "#RRGGBB" and a name for a swatch's tooltip and the list's rows.
QString NearestNameText(TColor color) {
    const NearestName nearest = NearestCssName(color);
    // A deltaE of exactly zero means the colour is that named colour, so the name is shown plain.
    // Any other distance puts "≈ " in front of the name.
    if (nearest.deltaE == 0) return Q(nearest.name);
    return QStringLiteral("≈ ") + Q(nearest.name);
}

} // namespace

// The history as the list shows it: each row's code in the ticked display format and its
// nearest colour name, filtered by a text found in either (case ignored).
// A page that scrolls when the window is smaller than the page; its size hint is the whole page
// (a plain scroll area caps it at a few dozen lines), so the window opens at the page's size
// where the screen has room for it.
class PageScrollArea : public QScrollArea {
public:
    // setWidgetResizable lets the page grow to fill the area when the window is larger than the
    // page. Scrolling starts only when the area is smaller than the page.
    explicit PageScrollArea(QWidget* page) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setWidget(page);
    }
    QSize sizeHint() const override {
        // Adds the vertical scroll bar's width to the page's hint, so a window opened at this size
        // leaves room for the bar if it appears.
        return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0);
    }
};

// Sits between HistoryModel and the list view. It gives the delegate three extra roles worked out
// from the source's ColorRole and AddedAtRole, and it hides rows that do not match the filter
// text.
class HistoryFilter : public QSortFilterProxyModel {
public:
    // NameRole and TimeRole follow on at UserRole + 101 and + 102. data() computes only these
    // three roles and passes every other role through to the source.
    enum Role { CodeRole = Qt::UserRole + 100, NameRole, TimeRole };

    explicit HistoryFilter(QObject* parent) : QSortFilterProxyModel(parent) {}

    void SetDisplayFormat(int format) {
        // Refresh calls this on every model change and on every filter edit. Returning early on an
        // unchanged format avoids re-filtering and re-laying out the whole list each time.
        // invalidate() rather than invalidateFilter() is used because every code text changes with
        // the format.
        if (format == format_) return;
        format_ = format;
        invalidate();
    }
    void SetFilterText(const QString& text) {
        // The text is trimmed, so text that is only spaces counts as empty and filterAcceptsRow
        // lets every row through.
        text_ = text.trimmed();
        invalidateFilter();
    }

    QString Code(TColor color) const {
        // With no format ticked the list still needs a code: the HTML one.
        const auto text = FormatColorText(format_, color);
        return QString::fromStdString(text ? *text : ColorToHtmlText(color));
    }
    const QString& Name(TColor color) const {
        // The names are cached per colour because both filtering and painting ask for them again
        // and again. The cache is mutable because data() and filterAcceptsRow are const, and it is
        // never emptied. The returned reference stays valid because unordered_map keeps its
        // elements in place when it rehashes.
        auto found = names_.find(color);
        if (found == names_.end()) found = names_.emplace(color, NearestNameText(color)).first;
        return found->second;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role != CodeRole && role != NameRole && role != TimeRole)
            return QSortFilterProxyModel::data(index, role);
        // The colour is read from the source row, not from the proxy row, because the proxy's own
        // data() only answers these three roles.
        const QModelIndex source = mapToSource(index);
        const auto color = static_cast<TColor>(source.data(HistoryModel::ColorRole).toInt());
        if (role == CodeRole) return Code(color);
        if (role == NameRole) return Name(color);
        // AddedAtRole holds seconds since the epoch. It is shown in local time down to the minute,
        // for example "2024-05-01 09:30".
        const qlonglong added = source.data(HistoryModel::AddedAtRole).toLongLong();
        return QDateTime::fromSecsSinceEpoch(added).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        // An empty filter accepts every row without computing any codes or names.
        if (text_.isEmpty()) return true;
        const QModelIndex source = sourceModel()->index(row, 0, parent);
        const auto color = static_cast<TColor>(source.data(HistoryModel::ColorRole).toInt());
        // A row matches if the text appears in the code in the ticked format, in the HTML code, or
        // in the nearest name. So typing "navy" finds both an exact "navy" and an "≈ navy" row,
        // and an HTML code typed in still matches while another format is ticked.
        return Code(color).contains(text_, Qt::CaseInsensitive) ||
               QString::fromStdString(ColorToHtmlText(color))
                   .contains(text_, Qt::CaseInsensitive) ||
               Name(color).contains(text_, Qt::CaseInsensitive);
    }

private:
    // Stays HTML until the first Refresh sets the format ticked in the main window.
    int format_ = FormatHtml;
    QString text_;
    mutable std::unordered_map<TColor, QString> names_;
};

namespace {

// One history row: a swatch, the code, the nearest name and when it was added.
class HistoryRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // Every row has the same fixed size: 320 wide and the font height plus 10 tall. The list
        // view sets setUniformItemSizes, so it asks for this size only once.
        return {320, option.fontMetrics.height() + 10};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The style draws the background with the text cleared. This keeps the selection and hover
        // highlight native, and the swatch, code, name and time are then painted over it.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &background, painter,
                                           option.widget);

        // The rectangle is inset 4 px on the left, 6 px on the right and 3 px at the top and
        // bottom. With a 16 px font the row is 26 px tall, so r is 20 px tall.
        const QRect r = option.rect.adjusted(4, 3, -6, -3);
        const auto color = static_cast<TColor>(index.data(HistoryModel::ColorRole).toInt());
        // The swatch is twice as wide as it is tall; with the 20 px example it is 40×20 at the
        // left of the row.
        const QRect swatch(r.left(), r.top(), 2 * r.height(), r.height());
        painter->fillRect(swatch, ToQColor(color));
        painter->setPen(option.palette.color(QPalette::Mid));
        // The frame is shrunk by one pixel because a one-pixel pen on drawRect reaches one pixel
        // past the right and bottom edges.
        painter->drawRect(swatch.adjusted(0, 0, -1, -1));

        const bool selected = option.state & QStyle::State_Selected;
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        const int codeLeft = swatch.right() + 8;
        // The code column has one fixed width measured from a sample text. This makes the names
        // start at the same x in every row, whatever each code's length.
        const int codeWidth = option.fontMetrics.horizontalAdvance(QStringLiteral("0x00BBGGRR  "));
        const QString time = index.data(HistoryFilter::TimeRole).toString();
        const int timeWidth = option.fontMetrics.horizontalAdvance(time);
        painter->drawText(QRect(codeLeft, r.top(), codeWidth, r.height()), Qt::AlignVCenter,
                          index.data(HistoryFilter::CodeRole).toString());
        // The name takes the space between the code column and 8 px before the time. It is cut
        // with an ellipsis when it is longer than that space.
        const QRect nameRect(codeLeft + codeWidth, r.top(),
                             r.right() - timeWidth - 8 - (codeLeft + codeWidth), r.height());
        painter->drawText(
            nameRect, Qt::AlignVCenter,
            option.fontMetrics.elidedText(index.data(HistoryFilter::NameRole).toString(),
                                          Qt::ElideRight, nameRect.width()));
        // The time is drawn in the palette's placeholder colour so it reads as secondary. In a
        // selected row it uses the highlighted text colour, like the rest of the row.
        painter->setPen(
            option.palette.color(selected ? QPalette::HighlightedText : QPalette::PlaceholderText));
        painter->drawText(QRect(r.right() - timeWidth, r.top(), timeWidth, r.height()),
                          Qt::AlignVCenter | Qt::AlignRight, time);
    }
};

// The label's & mnemonic moves focus to the buddy. The label is created without a parent and
// becomes a child when it is added to a layout.
QLabel* BuddyLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

HistoryWindow::HistoryWindow(HistoryModel& model, Platform& platform, HistoryWindowLink& link,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model), platform_(platform), link_(link) {
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(QStringLiteral("色の履歴と表記"));
    // The history is loaded before the controls are built, so the filter, the list and the count
    // see the entries from the start.
    model_.EnsureLoaded();
    // shown_ must hold a colour before CreateControls, because building the notation rows fills
    // their values from it.
    shown_ = link_.CurrentColor();
    CreateControls();
    Refresh();
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::CreateControls() {
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(CreateHistoryPane());
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("HistoryTabs"));
    tabs_->addTab(CreateNotationPage(), QStringLiteral("表記(&N)"));
    tabs_->addTab(CreateTemplatePage(), QStringLiteral("自分の表記(&T)"));
    tabs_->addTab(CreateVisibilityPages(), QStringLiteral("見え方(&V)"));
    splitter->addWidget(tabs_);
    // Equal stretch factors split any extra width evenly between the history pane and the tabs.
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    // The designed size or what the pages need, within the screen the window opens on.
    resize(sizeHint().expandedTo(QSize(900, 560)).boundedTo(screen()->availableGeometry().size()));
}

QWidget* HistoryWindow::CreateHistoryPane() {
    auto* pane = new QWidget;
    auto* layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);

    filterEdit_ = new QLineEdit;
    filterEdit_->setObjectName(QStringLiteral("HistoryFilterEdit"));
    filterEdit_->setPlaceholderText(QStringLiteral("コードまたは色の名前"));
    filterEdit_->setClearButtonEnabled(true);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(BuddyLabel(QStringLiteral("絞り込み(&F):"), filterEdit_));
    filterRow->addWidget(filterEdit_, 1);
    layout->addLayout(filterRow);

    // The filter is parented to the window, which owns it; the list only views it.
    filter_ = new HistoryFilter(this);
    filter_->setSourceModel(&model_);
    historyList_ = new QListView;
    historyList_->setObjectName(QStringLiteral("HistoryList"));
    historyList_->setModel(filter_);
    historyList_->setItemDelegate(new HistoryRowDelegate(historyList_));
    historyList_->setUniformItemSizes(true);
    historyList_->setSelectionMode(QAbstractItemView::SingleSelection);
    historyList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    historyList_->setContextMenuPolicy(Qt::CustomContextMenu);
    // Both widgets are filtered so eventFilter can give Enter, Delete and Down their meanings here
    // before the widgets handle the keys.
    historyList_->installEventFilter(this);
    filterEdit_->installEventFilter(this);
    layout->addWidget(
        BuddyLabel(QStringLiteral("色の履歴(&H) — Enter でメイン画面に設定"), historyList_));
    layout->addWidget(historyList_, 1);

    countLabel_ = new QLabel;
    countLabel_->setObjectName(QStringLiteral("HistoryCount"));
    clearButton_ = new QPushButton(QStringLiteral("履歴を消去(&E)"));
    clearButton_->setObjectName(QStringLiteral("ClearHistoryButton"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(countLabel_, 1);
    bottom->addWidget(clearButton_);
    layout->addLayout(bottom);

    connect(filterEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Refresh follows the filter change so the count label shows how many rows are left.
        filter_->SetFilterText(text);
        Refresh();
    });
    connect(historyList_, &QListView::doubleClicked, this,
            [this](const QModelIndex& index) { SetRowColor(index.row()); });
    connect(historyList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // Clearing the current index gives row -1. ModelRow maps that to -1, so no colour
                // is shown in that case.
                const int row = ModelRow(current.row());
                if (row >= 0) ShowColor(model_.Entries()[static_cast<std::size_t>(row)].color);
            });
    connect(historyList_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // A right click makes its row current first; the menu key acts on the current row.
        const int row = CurrentViewRow() >= 0 ? CurrentViewRow() : historyList_->indexAt(pos).row();
        if (row < 0) return;
        QMenu* menu = BuildRowMenu(row);
        // A menu is built for every request. WA_DeleteOnClose frees it once it closes, because
        // popup() returns at once and nothing else keeps the pointer.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(historyList_->viewport()->mapToGlobal(pos));
    });
    connect(clearButton_, &QPushButton::clicked, this, [this] { ClearHistory(); });
    // Any change to the history can change the count and whether there is anything to clear, so
    // all four structural signals lead to Refresh.
    connect(&model_, &QAbstractItemModel::modelReset, this, [this] { Refresh(); });
    connect(&model_, &QAbstractItemModel::rowsRemoved, this, [this] { Refresh(); });
    connect(&model_, &QAbstractItemModel::rowsInserted, this, [this] { Refresh(); });
    connect(&model_, &QAbstractItemModel::rowsMoved, this, [this] { Refresh(); });
    return pane;
}

QWidget* HistoryWindow::CreateVisibilityPages() {
    // The pair check: contrast and colour-vision simulation of a text colour on a background.
    visibility_ = new VisibilityPage;
    visibility_->setObjectName(QStringLiteral("VisibilityPage"));
    // The pages are given functions rather than values, so they read the main window's colour, the
    // saved slots or a new pick at the moment they need them.
    visibility_->SetCurrentColorSource([this] { return link_.CurrentColor(); });
    visibility_->SetSavedColorSource([this] {
        std::vector<VisibilityPage::SavedColor> colors;
        // Saved slots are numbered 1 to 12, each with the label the main window gives it.
        for (int n = 1; n <= 12; ++n)
            colors.push_back({link_.SlotLabel(n), link_.SavedSlots().color(n)});
        return colors;
    });
    visibility_->SetPickSource([this] { return link_.PickColor(); });

    // The test page of a group: its four colours as each kind of colour vision sees them.
    pageGroup_ = new PageGroupView;
    pageGroup_->setObjectName(QStringLiteral("PageGroupView"));
    pageGroup_->SetGroup(link_.PageGroup());
    // Filled once now and again whenever a saved slot or a group name changes, so the test page
    // always shows the saved colours.
    ShowPageGroups();
    const SlotsModel& saved = link_.SavedSlots();
    connect(&saved, &SlotsModel::slotChanged, this, [this] { ShowPageGroups(); });
    connect(&saved, &SlotsModel::groupNameChanged, this, [this] { ShowPageGroups(); });
    // One severity for both pages.
    connect(visibility_, &VisibilityPage::severityChanged, pageGroup_,
            &PageGroupView::SetSeverityPercent);
    connect(pageGroup_, &PageGroupView::severityChanged, visibility_,
            &VisibilityPage::SetSeverityPercent);

    visibilityTabs_ = new QTabWidget;
    visibilityTabs_->setObjectName(QStringLiteral("VisibilityTabs"));
    visibilityTabs_->setDocumentMode(true);
    // Both pages are larger than a small or scaled screen may be: they scroll there.
    const auto scrolled = [](QWidget* page) { return new PageScrollArea(page); };
    visibilityTabs_->addTab(scrolled(visibility_), QStringLiteral("文字色と背景色(&A)"));
    visibilityTabs_->addTab(scrolled(pageGroup_), QStringLiteral("テストページのグループ(&W)"));
    return visibilityTabs_;
}

// The twelve saved slots form three groups of four: group g uses slots 4(g-1)+1 to 4g, so group 2
// takes slots 5, 6, 7 and 8. Group names are stored as CP932 bytes and are converted before they
// are shown.
void HistoryWindow::ShowPageGroups() {
    const SlotsModel& saved = link_.SavedSlots();
    std::array<QString, 3> names;
    std::array<PageGroupView::PageColors, 3> colors{};
    for (int g = 1; g <= 3; ++g) {
        const auto i = static_cast<std::size_t>(g - 1);
        names[i] = FromCp932(saved.groupName(g));
        for (int k = 0; k < 4; ++k)
            colors[i][static_cast<std::size_t>(k)] = saved.color(4 * (g - 1) + k + 1);
    }
    pageGroup_->SetGroups(names, colors);
}

void HistoryWindow::UseInPair(TColor color, bool asText) {
    // The colour goes to one side of the pair, then the window switches to the visibility tab and
    // its first page so the result can be seen.
    if (asText)
        visibility_->SetTextColor(color);
    else
        visibility_->SetBackgroundColor(color);
    tabs_->setCurrentWidget(visibilityTabs_);
    visibilityTabs_->setCurrentIndex(0);
}

void HistoryWindow::ShowPageGroup(int group) {
    // Selects the group and then shows the second visibility page, the group test page.
    pageGroup_->SetGroup(group);
    tabs_->setCurrentWidget(visibilityTabs_);
    visibilityTabs_->setCurrentIndex(1);
}

QWidget* HistoryWindow::CreateNotationPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    shownSwatch_ = new QLabel;
    shownSwatch_->setObjectName(QStringLiteral("ShownSwatch"));
    shownSwatch_->setFixedSize(64, 32);
    // Auto-fill makes the label paint its palette's Window colour. UpdateNotationValues sets that
    // colour to the shown colour.
    shownSwatch_->setAutoFillBackground(true);
    shownSwatch_->setFrameShape(QFrame::Box);
    shownCaption_ = new QLabel;
    shownCaption_->setObjectName(QStringLiteral("ShownCaption"));
    auto* head = new QHBoxLayout;
    head->addWidget(shownSwatch_);
    head->addWidget(shownCaption_, 1);
    layout->addLayout(head);

    inputEdit_ = new QLineEdit;
    inputEdit_->setObjectName(QStringLiteral("NotationInput"));
    inputEdit_->setPlaceholderText(QStringLiteral("どの表記でも (例: oklch(70% 0.15 40), navy)"));
    inputSetButton_ = new QPushButton(QStringLiteral("メイン画面に設定(&M)"));
    inputSetButton_->setObjectName(QStringLiteral("InputSetButton"));
    auto* inputRow = new QHBoxLayout;
    inputRow->addWidget(BuddyLabel(QStringLiteral("入力(&I):"), inputEdit_));
    inputRow->addWidget(inputEdit_, 1);
    inputRow->addWidget(inputSetButton_);
    layout->addLayout(inputRow);
    inputNote_ = new QLabel;
    inputNote_->setObjectName(QStringLiteral("InputNote"));
    inputNote_->setWordWrap(true);
    layout->addWidget(inputNote_);

    notationHost_ = new QWidget;
    notationGrid_ = new QGridLayout(notationHost_);
    // Column 1 holds the read-only values and takes all the extra width; the labels and copy
    // buttons keep their natural size.
    notationGrid_->setColumnStretch(1, 1);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(notationHost_);
    layout->addWidget(scroll, 1);
    // Needs shownSwatch_ and shownCaption_, which are already built. The template page is built
    // after this one, which is why UpdateTemplatePreview checks templatePreview_ first.
    RebuildNotationRows();

    connect(inputEdit_, &QLineEdit::returnPressed, this, [this] { ReadInput(); });
    // textEdited fires only for the user's own edits, so the colour follows the typing live, while
    // setText from code does not parse again.
    connect(inputEdit_, &QLineEdit::textEdited, this, [this] { ReadInput(); });
    connect(inputSetButton_, &QPushButton::clicked, this, [this] {
        // The input is read again before sending. If it does not parse, shown_ keeps the last
        // colour that did, and that colour is the one sent.
        ReadInput();
        link_.SetColor(shown_);
    });
    // Both the notation rows and the template list depend on the template set, so both are
    // rebuilt.
    connect(&model_, &HistoryModel::templatesChanged, this, [this] {
        RebuildNotationRows();
        ShowTemplates();
    });
    return page;
}

void HistoryWindow::RebuildNotationRows() {
    // takeAt(0) is called until the grid is empty. Each row's label, value and button are deleted
    // along with the layout items, so there are no left-over widgets.
    while (QLayoutItem* item = notationGrid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    notationRows_.clear();
    const auto addRow = [this](const std::string& id, const QString& label) {
        const int row = static_cast<int>(notationRows_.size());
        auto* value = new QLineEdit;
        value->setReadOnly(true);
        value->setObjectName(QStringLiteral("Notation_") + QString::fromStdString(id));
        auto* copy = new QPushButton(QStringLiteral("コピー"));
        copy->setObjectName(QStringLiteral("Copy_") + QString::fromStdString(id));
        copy->setToolTip(label + QStringLiteral(" をクリップボードにコピー"));
        notationGrid_->addWidget(BuddyLabel(label, value), row, 0);
        notationGrid_->addWidget(value, row, 1);
        notationGrid_->addWidget(copy, row, 2);
        // The id is copied into the lambda, and shown_ is read at click time, so the button copies
        // whatever colour is shown when it is pressed.
        connect(copy, &QPushButton::clicked, this, [this, id] { CopyNotation(id, shown_); });
        notationRows_.push_back({id, value});
    };
    for (const NotationInfo& info : Notations())
        addRow(std::string(info.id), Q(info.label));
    for (const UserTemplate& t : model_.Templates())
        addRow(std::string(TemplateIdPrefix) + t.name, Q(t.name) + QStringLiteral(" (自分)"));
    UpdateNotationValues();
}

std::optional<std::string> HistoryWindow::NotationText(const std::string& id, TColor color) const {
    // rfind with a start position of 0 works as a starts-with test.
    if (id.rfind(TemplateIdPrefix, 0) == 0) {
        const std::string name = id.substr(TemplateIdPrefix.size());
        for (const UserTemplate& t : model_.Templates())
            if (t.name == name) {
                // Returns nothing when the template's name is no longer known or its pattern fails
                // for this colour. The notation page then shows its placeholder, and the row menu
                // leaves the item out.
                TemplateResult result = ExpandTemplate(t.pattern, color);
                if (result.ok) return std::move(result.text);
                return std::nullopt;
            }
        return std::nullopt;
    }
    return FormatNotation(id, color);
}

void HistoryWindow::UpdateNotationValues() {
    QPalette palette = shownSwatch_->palette();
    palette.setColor(QPalette::Window, ToQColor(shown_));
    shownSwatch_->setPalette(palette);
    shownCaption_->setText(QString::fromStdString(ColorToHtmlText(shown_)) + QStringLiteral("  ") +
                           NearestNameText(shown_));
    for (const NotationRow& row : notationRows_) {
        const auto text = NotationText(row.id, shown_);
        // A missing notation leaves the field empty and puts the note in the placeholder, so
        // nothing copyable is left in the field.
        row.value->setText(text ? Q(*text) : QString());
        row.value->setPlaceholderText(text ? QString() : QStringLiteral("(この色にはありません)"));
    }
    UpdateTemplatePreview();
}

void HistoryWindow::ShowColor(TColor color) {
    // Only the three colour bytes are kept: 0xFF123456 becomes 0x00123456. This way swatch, codes
    // and templates never see the top byte.
    shown_ = color & 0x00FFFFFF;
    UpdateNotationValues();
}

void HistoryWindow::ReadInput() {
    const QString text = inputEdit_->text().trimmed();
    // Empty input only clears the note; the shown colour stays.
    if (text.isEmpty()) {
        inputNote_->clear();
        return;
    }
    const AnyColorResult result = ParseAnyColor(text.toUtf8().toStdString());
    if (result.status == AnyColorResult::Ok) {
        ShowColor(result.color);
        // A parsed colour gets a note only when it had to be brought into gamut. A Malformed
        // result shows the parser's own message if it has one, and every other failure gets the
        // general message.
        inputNote_->setText(result.gamutMapped ? Q(result.message) : QString());
    } else if (result.status == AnyColorResult::Malformed && !result.message.empty()) {
        inputNote_->setText(Q(result.message));
    } else {
        inputNote_->setText(QStringLiteral("色の表記として読めません"));
    }
}

void HistoryWindow::Refresh() {
    // The display format is set before counting because changing it re-filters the rows.
    filter_->SetDisplayFormat(link_.TickedDisplayFormat());
    const int shown = filter_->rowCount();
    const int all = model_.rowCount();
    // The short form is used when nothing is filtered out; 3 of 10 rows showing reads "3 / 10 色".
    countLabel_->setText(shown == all ? QStringLiteral("%1 色").arg(all)
                                      : QStringLiteral("%1 / %2 色").arg(shown).arg(all));
    clearButton_->setEnabled(all > 0);
    // With no history row current, the notation page follows the main window's colour.
    if (!historyList_->currentIndex().isValid()) ShowColor(link_.CurrentColor());
}

int HistoryWindow::ModelRow(int viewRow) const {
    // The bounds check lets callers pass CurrentViewRow() directly; its -1 and any stale view row
    // come back as -1.
    if (viewRow < 0 || viewRow >= filter_->rowCount()) return -1;
    return filter_->mapToSource(filter_->index(viewRow, 0)).row();
}

int HistoryWindow::CurrentViewRow() const {
    const QModelIndex index = historyList_->currentIndex();
    return index.isValid() ? index.row() : -1;
}

void HistoryWindow::SetRowColor(int viewRow) {
    const int row = ModelRow(viewRow);
    // Nothing happens when there is no valid row.
    if (row < 0) return;
    link_.SetColor(model_.Entries()[static_cast<std::size_t>(row)].color);
}

void HistoryWindow::CopyNotation(const std::string& id, TColor color) {
    // When the notation does not exist for this colour, nothing is copied and the clipboard keeps
    // its text.
    if (const auto text = NotationText(id, color)) platform_.SetClipboardText(Q(*text));
}

void HistoryWindow::ClearHistory() {
    // An empty history returns before asking, so the question never offers to clear zero colours.
    if (model_.rowCount() == 0) return;
    int answer = IDNO;
    {
        // The braces limit the LoweredTopMosts object's lifetime to the message box call; it ends
        // before the history is cleared.
        const LoweredTopMosts lowered(platform_);
        answer = platform_.MessageBox(
            QStringLiteral("色の履歴 %1 色をすべて消去します。よろしいですか？")
                .arg(model_.rowCount()),
            QStringLiteral("TINTOR  [ 履歴を消去 ]"), MB_YESNO_EXCLAMATION);
    }
    if (answer == IDYES) model_.Clear();
}

QMenu* HistoryWindow::BuildRowMenu(int viewRow) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("HistoryRowMenu"));
    const int row = ModelRow(viewRow);
    if (row < 0) return menu;
    // The colour and the model row are read once, when the menu is built. Each action acts on that
    // entry even if the list is re-filtered while the menu is open.
    const TColor color = model_.Entries()[static_cast<std::size_t>(row)].color;

    QAction* set = menu->addAction(QStringLiteral("メイン画面に設定(&S)\tEnter"));
    set->setObjectName(QStringLiteral("mnuHistorySet"));
    connect(set, &QAction::triggered, this, [this, viewRow] { SetRowColor(viewRow); });

    QMenu* copy = menu->addMenu(QStringLiteral("コピー(&C)"));
    copy->setObjectName(QStringLiteral("mnuHistoryCopy"));
    // Copy items show the text they will copy. A notation that does not exist for this colour gets
    // no item.
    const auto addCopy = [this, copy, color](const std::string& id, const QString& label) {
        const auto text = NotationText(id, color);
        if (!text) return;
        QAction* item = copy->addAction(label + QStringLiteral(":  ") + Q(*text));
        item->setObjectName(QStringLiteral("mnuCopy_") + QString::fromStdString(id));
        connect(item, &QAction::triggered, this, [this, id, color] { CopyNotation(id, color); });
    };
    for (const NotationInfo& info : Notations())
        addCopy(std::string(info.id), Q(info.label));
    if (!model_.Templates().empty()) copy->addSeparator();
    for (const UserTemplate& t : model_.Templates())
        addCopy(std::string(TemplateIdPrefix) + t.name, Q(t.name));

    QMenu* save = menu->addMenu(QStringLiteral("作成した色に保存(&V)"));
    save->setObjectName(QStringLiteral("mnuHistorySave"));
    for (int n = 1; n <= 12; ++n) {
        QAction* item = save->addAction(link_.SlotLabel(n));
        item->setObjectName(QStringLiteral("mnuSaveSlot%1").arg(n));
        connect(item, &QAction::triggered, this, [this, n, color] { link_.SaveToSlot(n, color); });
        // Separators after slots 4 and 8 split the twelve slots into the same three groups of four
        // that the test page uses.
        if (n % 4 == 0 && n < 12) save->addSeparator();
    }

    menu->addSeparator();
    QAction* remove = menu->addAction(QStringLiteral("履歴から削除(&D)\tDel"));
    remove->setObjectName(QStringLiteral("mnuHistoryDelete"));
    connect(remove, &QAction::triggered, this, [this, row] { model_.RemoveAt(row); });

    menu->addSeparator();
    QAction* asText = menu->addAction(QStringLiteral("見え方の文字色にする(&T)"));
    asText->setObjectName(QStringLiteral("mnuHistoryPairText"));
    connect(asText, &QAction::triggered, this, [this, color] { UseInPair(color, true); });
    QAction* asBackground = menu->addAction(QStringLiteral("見え方の背景色にする(&B)"));
    asBackground->setObjectName(QStringLiteral("mnuHistoryPairBackground"));
    connect(asBackground, &QAction::triggered, this, [this, color] { UseInPair(color, false); });
    return menu;
}

// --- Templates ---

QWidget* HistoryWindow::CreateTemplatePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    templateList_ = new QListWidget;
    templateList_->setObjectName(QStringLiteral("TemplateList"));
    layout->addWidget(BuddyLabel(QStringLiteral("自分の表記(&L):"), templateList_));
    layout->addWidget(templateList_, 1);

    templateName_ = new QLineEdit;
    templateName_->setObjectName(QStringLiteral("TemplateName"));
    // setMaxLength counts characters. EditedTemplate still checks the name against
    // IsStorableTemplateName before it is stored.
    templateName_->setMaxLength(static_cast<int>(TemplateNameLimit));
    templatePattern_ = new QLineEdit;
    templatePattern_->setObjectName(QStringLiteral("TemplatePattern"));
    templatePattern_->setPlaceholderText(QStringLiteral("例: Color({r:.3}f, {g:.3}f, {b:.3}f)"));
    templatePreview_ = new QLabel;
    templatePreview_->setObjectName(QStringLiteral("TemplatePreview"));
    templatePreview_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* form = new QGridLayout;
    form->addWidget(BuddyLabel(QStringLiteral("名前(&N):"), templateName_), 0, 0);
    form->addWidget(templateName_, 0, 1);
    form->addWidget(BuddyLabel(QStringLiteral("表記(&P):"), templatePattern_), 1, 0);
    form->addWidget(templatePattern_, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("見本:")), 2, 0);
    form->addWidget(templatePreview_, 2, 1);
    layout->addLayout(form);

    auto* help = new QLabel(QStringLiteral(
        "{r} {g} {b}: 0～255   {r:x} {r:X}: 16 進 2 桁   {r:.3}: 0～1 を小数 3 桁で\n"
        "{hex} {oklch} {qt} など: 組み込みの表記   {{ と }}: 括弧そのもの"));
    help->setWordWrap(true);
    layout->addWidget(help);

    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(QStringLiteral("追加(&A)"));
    add->setObjectName(QStringLiteral("TemplateAdd"));
    auto* change = new QPushButton(QStringLiteral("変更(&U)"));
    change->setObjectName(QStringLiteral("TemplateChange"));
    auto* remove = new QPushButton(QStringLiteral("削除(&D)"));
    remove->setObjectName(QStringLiteral("TemplateRemove"));
    buttons->addStretch(1);
    buttons->addWidget(add);
    buttons->addWidget(change);
    buttons->addWidget(remove);
    layout->addLayout(buttons);

    connect(templateList_, &QListWidget::currentRowChanged, this,
            [this](int index) { SelectTemplate(index); });
    connect(templatePattern_, &QLineEdit::textChanged, this, [this] { UpdateTemplatePreview(); });
    connect(add, &QPushButton::clicked, this, [this] { AddTemplate(); });
    connect(change, &QPushButton::clicked, this, [this] { ChangeTemplate(); });
    connect(remove, &QPushButton::clicked, this, [this] { RemoveTemplate(); });
    // Fills the list before the page is shown; the list is kept up to date later by the
    // templatesChanged connection.
    ShowTemplates();
    return page;
}

void HistoryWindow::ShowTemplates() {
    // The current row number is kept across the refill. The signal blocker stops
    // currentRowChanged, so SelectTemplate does not overwrite what is in the editors.
    const int keep = templateList_->currentRow();
    const QSignalBlocker block(templateList_);
    templateList_->clear();
    for (const UserTemplate& t : model_.Templates())
        templateList_->addItem(Q(t.name) + QStringLiteral("    ") + Q(t.pattern));
    if (keep >= 0 && keep < templateList_->count()) templateList_->setCurrentRow(keep);
}

void HistoryWindow::SelectTemplate(int index) {
    // Row -1, given while the list is cleared, and rows past the template set are ignored.
    if (index < 0 || static_cast<std::size_t>(index) >= model_.Templates().size()) return;
    const UserTemplate& t = model_.Templates()[static_cast<std::size_t>(index)];
    templateName_->setText(Q(t.name));
    templatePattern_->setText(Q(t.pattern));
}

void HistoryWindow::UpdateTemplatePreview() {
    // The pattern editor is connected before this page exists, so this can be called before the
    // preview label is built.
    if (!templatePreview_) return;
    const std::string pattern = templatePattern_->text().toUtf8().toStdString();
    if (pattern.empty()) {
        templatePreview_->clear();
        return;
    }
    // The preview expands the pattern for the colour on the notation page; a failure shows the
    // expander's error after "×".
    const TemplateResult result = ExpandTemplate(pattern, shown_);
    templatePreview_->setText(result.ok ? Q(result.text) : QStringLiteral("× ") + Q(result.error));
}

// replacing is the index of the template being changed, or -1 when adding. The duplicate check
// skips that index, so Change may keep the same name.
std::optional<UserTemplate> HistoryWindow::EditedTemplate(int replacing) {
    UserTemplate t{templateName_->text().trimmed().toUtf8().toStdString(),
                   templatePattern_->text().toUtf8().toStdString()};
    QString problem;
    bool builtIn = false;
    for (const NotationInfo& info : Notations())
        builtIn = builtIn || info.id == t.name;
    const auto& all = model_.Templates();
    // The duplicate message is set first, and every failing check in the chain below replaces it.
    // So it is shown only when all the other checks pass.
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].name == t.name && static_cast<int>(i) != replacing)
            problem = QStringLiteral("同じ名前の表記が既にあります");
    if (!IsStorableTemplateName(t.name))
        problem = QStringLiteral("名前は 1～%1 バイトで、タブや改行を含まないものにして下さい")
                      .arg(TemplateNameLimit);
    else if (builtIn)
        problem = QStringLiteral("組み込みの表記と同じ名前は使えません");
    else if (!IsStorableTemplatePattern(t.pattern))
        problem = QStringLiteral("表記は 1～%1 バイトで、タブや改行を含まないものにして下さい")
                      .arg(TemplatePatternLimit);
    else if (const TemplateResult r = ExpandTemplate(t.pattern, shown_); !r.ok)
        problem = Q(r.error);
    else if (replacing < 0 && all.size() >= TemplateLimit)
        problem = QStringLiteral("自分の表記は %1 個までです").arg(TemplateLimit);
    if (!problem.isEmpty()) {
        platform_.ShowMessage(problem);
        return std::nullopt;
    }
    return t;
}

void HistoryWindow::AddTemplate() {
    const auto t = EditedTemplate(-1);
    if (!t) return;
    std::vector<UserTemplate> all = model_.Templates();
    all.push_back(*t);
    model_.SetTemplates(std::move(all));
    // Selects the last row of the list, where an appended template is listed.
    templateList_->setCurrentRow(templateList_->count() - 1);
}

void HistoryWindow::ChangeTemplate() {
    // List rows and model templates share one order because ShowTemplates lists them in order, so
    // the row number is the template index.
    const int index = templateList_->currentRow();
    if (index < 0) return;
    const auto t = EditedTemplate(index);
    if (!t) return;
    std::vector<UserTemplate> all = model_.Templates();
    all[static_cast<std::size_t>(index)] = *t;
    model_.SetTemplates(std::move(all));
}

void HistoryWindow::RemoveTemplate() {
    const int index = templateList_->currentRow();
    if (index < 0) return;
    std::vector<UserTemplate> all = model_.Templates();
    // ShowTemplates keeps the same row number after the refill, so the following template becomes
    // current if there is one.
    all.erase(all.begin() + index);
    model_.SetTemplates(std::move(all));
}

// --- Keyboard ---

void HistoryWindow::showEvent(QShowEvent* event) {
    // While hidden the window may miss a change of the ticked format or of the main window's
    // colour; this brings both up to date before it appears.
    Refresh();
    QWidget::showEvent(event);
}

void HistoryWindow::keyPressEvent(QKeyEvent* event) {
    // Escape closes this window only; the main window keeps running.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool HistoryWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses are handled here; every other event goes through the base filter.
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == historyList_) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter on the list does what a double click does. The key is consumed even when no
            // row is current.
            SetRowColor(CurrentViewRow());
            return true;
        }
        if (key == Qt::Key_Delete) {
            model_.RemoveAt(ModelRow(CurrentViewRow()));
            return true;
        }
    } else if (watched == filterEdit_ &&
               (key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // From the filter into the list, at its first row.
        if (filter_->rowCount() > 0) {
            historyList_->setFocus();
            if (!historyList_->currentIndex().isValid())
                historyList_->setCurrentIndex(filter_->index(0, 0));
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tintor
