// The saved colours window's design, as a table: every control with its name, place, size,
// caption, hint and tag, as the window looks before its set-up has read the settings.
#include "colorsave/ColorSaveUnit.h"
#include "platform/FontFit.h"
#include "platform/HintTracker.h"
#include "platform/Pictures.h"
#include "platform/Utf8.h"
#include "platform/WholeNames.h"
#include "settings/SettingsEntries.h"

#include <QHash>
#include <QShortcut>
#include <QTabBar>
#include <span>
#include <type_traits>

namespace tintor {

namespace {
enum class Kind {
    Pages,       // the page control
    Page,        // one page of the page control; the caption is its tab's
    Label,       // a caption at the row's top-left corner, sized to its text
    SpeedButton, // a flat button, reached with Tab; a click leaves the focus where it was
    Button,
    GroupBox,
    Combo,    // an editable combo box
    NameEdit, // a text box of at most 14 bytes
    LineEdit,
    Menu,      // a pop-up menu of the window
    StatusBar, // one sunken field of plain text over the window's width
    Slots,     // the four slot lines of a group box (SlotLine); the tag is the first slot
    Radio,     // slot line controls
    Swatch,
    SlotName,
};

constexpr int NoTag = -1;

// One control of the window: its kind, the designed name of its parent ("" for the window), its
// designed name ("" for a caption no code reaches), place and size, caption, hint (nullptr: none
// of its own, so the enclosing control's shows), tag, and the member that keeps it. Rows are
// built in order, so later rows lie above earlier ones and come later in the Tab order.
struct ControlRow {
    Kind kind;
    const char* parent;
    const char* name;
    QRect rect;
    const char* caption;
    const char* hint;
    int tag;
    void (*store)(TColorSaveForm&, QWidget*);
};

// Keeps a built control in a member of the window, as the member's type.
template <auto Member> void Store(TColorSaveForm& form, QWidget* widget) {
    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*Member)>>;
    form.*Member = static_cast<Control*>(widget);
}

// One slot line of a group box, as the first line (slot 1, 5 or 9) lies: each next line is 24
// pixels lower. Names get the slot number, tags are the slot number.
// clang-format off
constexpr ControlRow SlotLine[] = {
    {Kind::Radio,    "", "RB",        {24, 24, 33, 17},  "",            nullptr, NoTag, nullptr},
    {Kind::Swatch,   "", "Panel",     {72, 21, 41, 20},  "",            nullptr, NoTag, nullptr},
    {Kind::SlotName, "", "ColorName", {120, 21, 73, 20}, EmptySlotName, nullptr, NoTag, nullptr},
    {Kind::Button,   "", "Def",       {200, 21, 60, 20}, "Default",     "",      NoTag, nullptr},
};
// clang-format on

QWidget* Build(const ControlRow& row, QWidget* parent, const QString& name) {
    QWidget* widget = nullptr;
    switch (row.kind) {
    case Kind::Pages: {
        // Five tabs side by side in the designed width, without scroll arrows; long group
        // names are shortened so that every tab stays in the row.
        QTabWidget* pages = NewTabRow(parent, 3);
        pages->tabBar()->setStyleSheet("QTabBar::tab { padding: 2px 5px; }");
        widget = pages;
        break;
    }
    case Kind::Page:
        // Made inside the page control, so its labels are sized in the window's font.
        widget = new QWidget(parent);
        static_cast<QTabWidget*>(parent)->addTab(widget, row.caption);
        break;
    case Kind::Label:
        widget = new QLabel(U(row.caption), parent);
        widget->move(row.rect.topLeft());
        widget->adjustSize();
        break;
    case Kind::SpeedButton: {
        auto* button = new FlatButton(parent);
        button->setText(U(row.caption));
        button->setAutoRaise(true);
        // Reached with Tab like the push buttons; a click leaves the focus where it was.
        button->setFocusPolicy(Qt::TabFocus);
        widget = button;
        break;
    }
    case Kind::Button: {
        auto* button = new QPushButton(U(row.caption), parent);
        button->setAutoDefault(false);
        widget = button;
        break;
    }
    case Kind::GroupBox:
        widget = new QGroupBox(U(row.caption), parent);
        break;
    case Kind::Combo: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        // Only a choice from the list selects an item: typed text is never completed to one.
        combo->setCompleter(nullptr);
        widget = combo;
        break;
    }
    case Kind::NameEdit:
        widget = new ByteLineEdit(parent, 14);
        break;
    case Kind::LineEdit:
        widget = new QLineEdit(parent);
        break;
    case Kind::Menu:
        widget = new QMenu(parent);
        break;
    case Kind::StatusBar: {
        auto* bar = new QLabel(parent);
        bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->setTextFormat(Qt::PlainText);
        bar->setIndent(2);
        widget = bar;
        break;
    }
    case Kind::Radio: {
        // The caption, the slot number, stands left of the circle.
        auto* radio = new QRadioButton(QString::number(row.tag), parent);
        radio->setLayoutDirection(Qt::RightToLeft);
        widget = radio;
        break;
    }
    case Kind::Swatch: {
        auto* swatch = new ColorPanel(parent);
        swatch->SetColor(clWhite);
        swatch->SetBevel(ColorPanel::Lowered);
        widget = swatch;
        break;
    }
    case Kind::SlotName: {
        auto* slotName = new ColorPanel(parent);
        slotName->SetBevel(ColorPanel::Lowered);
        slotName->SetCaption(row.caption);
        widget = slotName;
        break;
    }
    case Kind::Slots:
        return nullptr; // expanded by the caller
    }
    if (!name.isEmpty()) widget->setObjectName(name);
    if (row.kind != Kind::Label && row.kind != Kind::Page && !row.rect.isNull())
        widget->setGeometry(row.rect);
    if (row.hint) SetHint(widget, U(row.hint));
    if (row.tag != NoTag) SetTag(widget, row.tag);
    return widget;
}

// Builds the rows in order; a parent is found by its designed name among the rows before.
void BuildControls(TColorSaveForm& form, std::span<const ControlRow> rows) {
    QHash<QString, QWidget*> built{{QString(), &form}};
    for (const ControlRow& row : rows) {
        QWidget* parent = built.value(QString::fromLatin1(row.parent));
        if (row.kind == Kind::Slots) {
            for (int line = 0; line < 4; ++line)
                for (ControlRow control : SlotLine) {
                    control.tag = row.tag + line;
                    control.rect.translate(0, 24 * line);
                    Build(control, parent, control.name + QString::number(control.tag));
                }
            continue;
        }
        const QString name = QString::fromLatin1(row.name);
        QWidget* widget = Build(row, parent, name);
        if (!name.isEmpty()) built.insert(name, widget);
        if (row.store) row.store(form, widget);
    }
}

} // namespace

void TColorSaveForm::CreateControls() {
    setObjectName("ColorSaveForm");
    // A dialog-type window, so window managers keep it with the main window (it is transient for
    // it) and list the program once in a task bar.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(U("作成した色の保存と管理"));
    setWindowIcon(ProgramIcon());
    setFont(DesignFont(12));
    setFixedSize(303, 267);
    move(444, 257);
    // Closing the main window ends the program even while this one is shown.
    setAttribute(Qt::WA_QuitOnClose, false);

    {
        using enum Kind;
        using F = TColorSaveForm;
        // clang-format off
        static constexpr ControlRow Controls[] = {
            {Pages,       "",             "PageControl1",   {4, 4, 296, 241},  "",                 nullptr, NoTag, &Store<&F::PageControl1>},
            {Page,        "PageControl1", "GroupSheet1",    {},                "Group1",           " ",     NoTag, &Store<&F::GroupSheet1>},
            {Page,        "PageControl1", "GroupSheet2",    {},                "Group2",           " ",     NoTag, &Store<&F::GroupSheet2>},
            {Page,        "PageControl1", "GroupSheet3",    {},                "Group3",           " ",     NoTag, &Store<&F::GroupSheet3>},

            // The three group pages; group 2 holds slots 5 to 8.
            {Label,       "GroupSheet1",  "",               {16, 16, 0, 0},    "1～4 の場所を指定した後に、実行したい動作を", nullptr, NoTag, nullptr},
            {Label,       "GroupSheet1",  "",               {16, 32, 0, 0},    "ボタンで指定して下さい", nullptr, NoTag, nullptr},
            {SpeedButton, "GroupSheet1",  "Save1",          {136, 58, 48, 20}, "Save",             "メイン画面に現在表示されている色を保存します",          0, &Store<&F::Save1>},
            {SpeedButton, "GroupSheet1",  "Set1",           {184, 58, 48, 20}, "Set",              "メイン画面の表示ボックス内に、選択した色をセットします", 0, &Store<&F::Set1>},
            {SpeedButton, "GroupSheet1",  "Copy1",          {232, 58, 48, 20}, "Copy",             "クリップボードに色をコピーします",                      0, &Store<&F::Copy1>},
            {GroupBox,    "GroupSheet1",  "GroupBox1",      {8, 80, 273, 129}, " Check Please ! ", " ",     NoTag, &Store<&F::GroupBox1>},
            {Slots,       "GroupBox1",    "",               {},                "",                 nullptr, 1,     nullptr},
            {Label,       "GroupSheet2",  "",               {16, 16, 0, 0},    "5～8 の場所を指定した後に、実行したい動作を", nullptr, NoTag, nullptr},
            {Label,       "GroupSheet2",  "",               {16, 32, 0, 0},    "ボタンで指定して下さい", nullptr, NoTag, nullptr},
            {SpeedButton, "GroupSheet2",  "Save2",          {136, 58, 48, 20}, "Save",             "メイン画面に現在表示されている色を保存します",          1, &Store<&F::Save2>},
            {SpeedButton, "GroupSheet2",  "Set2",           {184, 58, 48, 20}, "Set",              "メイン画面の表示ボックス内に、選択した色をセットします", 1, &Store<&F::Set2>},
            {SpeedButton, "GroupSheet2",  "Copy2",          {232, 58, 48, 20}, "Copy",             "クリップボードに色をコピーします",                      1, &Store<&F::Copy2>},
            {GroupBox,    "GroupSheet2",  "GroupBox3",      {8, 80, 273, 129}, " Check Please ! ", " ",     NoTag, &Store<&F::GroupBox3>},
            {Slots,       "GroupBox3",    "",               {},                "",                 nullptr, 5,     nullptr},
            {Label,       "GroupSheet3",  "",               {16, 16, 0, 0},    "9～12 の場所を指定した後に、実行したい動作を", nullptr, NoTag, nullptr},
            {Label,       "GroupSheet3",  "",               {16, 32, 0, 0},    "ボタンで指定して下さい", nullptr, NoTag, nullptr},
            {SpeedButton, "GroupSheet3",  "Save3",          {136, 58, 48, 20}, "Save",             "メイン画面に現在表示されている色を保存します",          2, &Store<&F::Save3>},
            {SpeedButton, "GroupSheet3",  "Set3",           {184, 58, 48, 20}, "Set",              "メイン画面の表示ボックス内に、選択した色をセットします", 2, &Store<&F::Set3>},
            {SpeedButton, "GroupSheet3",  "Copy3",          {232, 58, 48, 20}, "Copy",             "クリップボードに色をコピーします",                      2, &Store<&F::Copy3>},
            {GroupBox,    "GroupSheet3",  "GroupBox4",      {8, 80, 273, 129}, " Check Please ! ", " ",     NoTag, &Store<&F::GroupBox4>},
            {Slots,       "GroupBox4",    "",               {},                "",                 nullptr, 9,     nullptr},

            // Option1: the HTML test page and the group names.
            {Page,        "PageControl1", "TabSheet3",      {},                "Option1",          " ",     NoTag, &Store<&F::TabSheet3>},
            {GroupBox,    "TabSheet3",    "GroupBox7",      {8, 16, 273, 73},  " Convert  >>  html File ", "保存した色を html ファイルにコンバートします", NoTag, &Store<&F::GroupBox7>},
            {Combo,       "GroupBox7",    "cb_html",        {16, 32, 177, 20}, "",                 "html 形式のファイルを作成します", NoTag, &Store<&F::cb_html>},
            {Button,      "GroupBox7",    "Buttonhtml",     {200, 32, 57, 20}, "OK",               "右クリックでヒントが出ます",      NoTag, &Store<&F::Buttonhtml>},
            {Menu,        "",             "PMhint",         {},                "",                 nullptr, NoTag, &Store<&F::PMhint>},
            {GroupBox,    "TabSheet3",    "GroupBox2",      {8, 96, 273, 113}, " Neme property ",  "作成した色を、3 つのグループに別けて保存することが出来ます", NoTag, &Store<&F::GroupBox2>},
            {Label,       "GroupBox2",    "",               {16, 32, 0, 0},    "Group1 の名前",    nullptr, NoTag, nullptr},
            {Label,       "GroupBox2",    "",               {16, 56, 0, 0},    "Group2 の名前",    nullptr, NoTag, nullptr},
            {Label,       "GroupBox2",    "",               {16, 80, 0, 0},    "Group3 の名前",    nullptr, NoTag, nullptr},
            {NameEdit,    "GroupBox2",    "NameEdit1",      {96, 28, 89, 20},  "",                 "全角７文字まで、特殊記号の使用はご遠慮下さい", NoTag, &Store<&F::NameEdit1>},
            {Button,      "GroupBox2",    "ButtonSetting1", {200, 28, 57, 20}, "OK",               "Group1 の名前を決定します",       NoTag, &Store<&F::ButtonSetting1>},
            {NameEdit,    "GroupBox2",    "NameEdit2",      {96, 53, 89, 20},  "",                 "全角７文字まで、特殊記号の使用はご遠慮下さい", NoTag, &Store<&F::NameEdit2>},
            {Button,      "GroupBox2",    "ButtonSetting2", {200, 53, 57, 20}, "OK",               "Group2 の名前を決定します",       NoTag, &Store<&F::ButtonSetting2>},
            {NameEdit,    "GroupBox2",    "NameEdit3",      {96, 77, 89, 20},  "",                 "全角７文字まで、特殊記号の使用はご遠慮下さい", NoTag, &Store<&F::NameEdit3>},
            {Button,      "GroupBox2",    "ButtonSetting3", {200, 80, 57, 17}, "OK",               "Group3 の名前を決定します",       NoTag, &Store<&F::ButtonSetting3>},

            // Option2: reset all, the window style, the hidden field Copy goes through.
            {Page,        "PageControl1", "TabSheet1",      {},                "Option2",          " ",     NoTag, &Store<&F::TabSheet1>},
            {GroupBox,    "TabSheet1",    "GroupBox5",      {8, 16, 273, 57},  " Default  ",       "",      NoTag, &Store<&F::GroupBox5>},
            {Label,       "GroupBox5",    "",               {24, 24, 0, 0},    "保存した全ての色を初期化", nullptr, NoTag, nullptr},
            {Button,      "GroupBox5",    "ButtonDefault4", {200, 24, 57, 17}, "OK",               "ボタンクリック後、確認のダイアログが出ます", NoTag, &Store<&F::ButtonDefault4>},
            {GroupBox,    "TabSheet1",    "GroupBox6",      {8, 88, 273, 89},  "Form Style",       "",      NoTag, &Store<&F::GroupBox6>},
            {Label,       "GroupBox6",    "",               {24, 24, 0, 0},    "この画面の表示方式を決定します", nullptr, NoTag, nullptr},
            {SpeedButton, "GroupBox6",    "FStyle1",        {120, 56, 65, 20}, "通常表示",         "通常の表示方式です",              0, &Store<&F::FStyle1>},
            {SpeedButton, "GroupBox6",    "FStyle2",        {192, 56, 65, 20}, "常に手前",         "この画面を常に手前に表示します",  0, &Store<&F::FStyle2>},
            {LineEdit,    "TabSheet1",    "SecretEdit",     {208, 184, 73, 20}, "",                nullptr, NoTag, &Store<&F::SecretEdit>},

            {StatusBar,   "",             "StatusBar",      {0, 247, 303, 20}, "",                 nullptr, NoTag, &Store<&F::StatusBar>},
        };
        // clang-format on

        BuildControls(*this, Controls);
    }

    // What a row does not say.
    // The first slot of each group is selected; slot 9's caption has a leading blank. Only
    // group 1's swatches are sunk into the box, the others have the inner bevel alone.
    for (int n : {1, 5, 9})
        RB(n)->setChecked(true);
    RB(9)->setText(" 9");
    for (int n = 5; n <= 12; ++n)
        Swatch(n)->SetBevel(ColorPanel::NoBevel, ColorPanel::Lowered);
    // Slot names are colour codes in a 73-pixel panel: the largest size up to the window's own
    // at which every code is shown whole inside the bevel.
    const QFont nameFont = FittedFont(font(), 73 - 2, &WidestColourTexts);
    for (int n = 1; n <= 12; ++n)
        ColorNameOf(n)->setFont(nameFont);

    for (int g = 1; g <= 3; ++g)
        cb_html->addItem(GroupItemText(("Group" + QString::number(g)).toStdString()));
    cb_html->setCurrentIndex(0);
    FitComboItems(cb_html);
    Buttonhtml->setContextMenuPolicy(Qt::CustomContextMenu);
    N1 = PMhint->addAction(U("ヒント (&H)"));
    N1->setObjectName("N1");
    HintTracker::Instance().WatchMenu(PMhint);

    // The group name captions end a few pixels before the name fields at 96.
    const QList<QLabel*> captions = GroupBox2->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    QStringList captionTexts;
    for (const QLabel* caption : captions)
        captionTexts << caption->text();
    const QFont captionFont = FittedFont(font(), 96 - 16 - 4, captionTexts);
    for (QLabel* caption : captions) {
        caption->setFont(captionFont);
        caption->adjustSize();
    }
    for (int g = 1; g <= 3; ++g)
        ShowGroupName(g, ("Group" + QString::number(g)).toStdString());

    FStyleGroup = new QButtonGroup(this);
    FStyleGroup->setExclusive(true);
    for (FlatButton* button : {FStyle1, FStyle2}) {
        button->setCheckable(true);
        FStyleGroup->addButton(button);
    }
    FStyle1->setChecked(true);
    SecretEdit->setVisible(false);
    PageControl1->setCurrentIndex(0);

    // Pop-up hints only where they are wanted; every hint still reaches the status line.
    for (QWidget* widget : findChildren<QWidget*>())
        SetShowHint(widget, false);
    SetShowHint(this, false);
    for (QWidget* widget : {static_cast<QWidget*>(NameEdit1), static_cast<QWidget*>(NameEdit2),
                            static_cast<QWidget*>(NameEdit3), static_cast<QWidget*>(Def(3)),
                            static_cast<QWidget*>(Def(4))})
        SetShowHint(widget, true);

    // Escape closes (hides) the window, as its close button does.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // Mouse moves over the slot controls, the page control's own area and the status bar
    // write the status line.
    for (int n = 1; n <= 12; ++n)
        for (QWidget* widget :
             {static_cast<QWidget*>(Swatch(n)), static_cast<QWidget*>(ColorNameOf(n)),
              static_cast<QWidget*>(RB(n)), static_cast<QWidget*>(Def(n))}) {
            widget->setMouseTracking(true);
            widget->installEventFilter(this);
        }
    for (QWidget* widget :
         {static_cast<QWidget*>(PageControl1), static_cast<QWidget*>(PageControl1->tabBar()),
          static_cast<QWidget*>(StatusBar)}) {
        widget->setMouseTracking(true);
        widget->installEventFilter(this);
    }
    hide();
}

} // namespace tintor
