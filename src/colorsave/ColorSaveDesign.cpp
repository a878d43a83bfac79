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
    MenuItem,  // an item of the menu named as its parent
    StatusBar, // one sunken field of plain text over the window's width
    Slots,     // the four slot lines of a group box (SlotLine); the tag is the first slot
    Radio,     // slot line controls
    Swatch,
    SlotName,
};

constexpr int NoTag = -1;

using Keeper = bool (*)(ColorSaveControls&, QObject*, int slot);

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
    Keeper keep;
};

template <auto Member>
using MemberType = std::remove_reference_t<decltype(ColorSaveControls{}.*Member)>;

// Keeps a control in a member of the controls, when it has the member's type.
template <auto Member> bool Keep(ColorSaveControls& controls, QObject* object, int) {
    auto* control = dynamic_cast<MemberType<Member>>(object);
    controls.*Member = control;
    return control != nullptr;
}

// Keeps slot `slot`'s control in its family.
template <auto Family> bool KeepSlot(ColorSaveControls& controls, QObject* object, int slot) {
    auto* control = dynamic_cast<typename MemberType<Family>::value_type>(object);
    (controls.*Family).at(slot - 1) = control;
    return control != nullptr;
}

using C = ColorSaveControls;

// One slot line of a group box, as the first line (slot 1, 5 or 9) lies: each next line is 24
// pixels lower. Names get the slot number, tags are the slot number.
// clang-format off
constexpr ControlRow SlotLine[] = {
    {Kind::Radio,    "", "RB",        {24, 24, 33, 17},  "",            nullptr, NoTag, &KeepSlot<&C::RBs>},
    {Kind::Swatch,   "", "Panel",     {72, 21, 41, 20},  "",            nullptr, NoTag, &KeepSlot<&C::Swatches>},
    {Kind::SlotName, "", "ColorName", {120, 21, 73, 20}, EmptySlotName, nullptr, NoTag, &KeepSlot<&C::SlotNames>},
    {Kind::Button,   "", "Def",       {200, 21, 60, 20}, "Default",     "",      NoTag, &KeepSlot<&C::Defs>},
};

using enum Kind;
constexpr ControlRow Controls[] = {
    {Pages,       "",             "PageControl1",   {4, 4, 296, 241},  "",                 nullptr, NoTag, &Keep<&C::PageControl1>},
    {Page,        "PageControl1", "GroupSheet1",    {},                "Group1",           " ",     NoTag, &Keep<&C::GroupSheet1>},
    {Page,        "PageControl1", "GroupSheet2",    {},                "Group2",           " ",     NoTag, &Keep<&C::GroupSheet2>},
    {Page,        "PageControl1", "GroupSheet3",    {},                "Group3",           " ",     NoTag, &Keep<&C::GroupSheet3>},

    // The three group pages; group 2 holds slots 5 to 8.
    {Label,       "GroupSheet1",  "",               {16, 16, 0, 0},    "1～4 の場所を指定した後に、実行したい動作を", nullptr, NoTag, nullptr},
    {Label,       "GroupSheet1",  "",               {16, 32, 0, 0},    "ボタンで指定して下さい", nullptr, NoTag, nullptr},
    {SpeedButton, "GroupSheet1",  "Save1",          {136, 58, 48, 20}, "Save",             "メイン画面に現在表示されている色を保存します",          0, &Keep<&C::Save1>},
    {SpeedButton, "GroupSheet1",  "Set1",           {184, 58, 48, 20}, "Set",              "メイン画面の表示ボックス内に、選択した色をセットします", 0, &Keep<&C::Set1>},
    {SpeedButton, "GroupSheet1",  "Copy1",          {232, 58, 48, 20}, "Copy",             "クリップボードに色をコピーします",                      0, &Keep<&C::Copy1>},
    {GroupBox,    "GroupSheet1",  "GroupBox1",      {8, 80, 273, 129}, " Check Please ! ", " ",     NoTag, &Keep<&C::GroupBox1>},
    {Slots,       "GroupBox1",    "",               {},                "",                 nullptr, 1,     nullptr},
    {Label,       "GroupSheet2",  "",               {16, 16, 0, 0},    "5～8 の場所を指定した後に、実行したい動作を", nullptr, NoTag, nullptr},
    {Label,       "GroupSheet2",  "",               {16, 32, 0, 0},    "ボタンで指定して下さい", nullptr, NoTag, nullptr},
    {SpeedButton, "GroupSheet2",  "Save2",          {136, 58, 48, 20}, "Save",             "メイン画面に現在表示されている色を保存します",          1, &Keep<&C::Save2>},
    {SpeedButton, "GroupSheet2",  "Set2",           {184, 58, 48, 20}, "Set",              "メイン画面の表示ボックス内に、選択した色をセットします", 1, &Keep<&C::Set2>},
    {SpeedButton, "GroupSheet2",  "Copy2",          {232, 58, 48, 20}, "Copy",             "クリップボードに色をコピーします",                      1, &Keep<&C::Copy2>},
    {GroupBox,    "GroupSheet2",  "GroupBox3",      {8, 80, 273, 129}, " Check Please ! ", " ",     NoTag, &Keep<&C::GroupBox3>},
    {Slots,       "GroupBox3",    "",               {},                "",                 nullptr, 5,     nullptr},
    {Label,       "GroupSheet3",  "",               {16, 16, 0, 0},    "9～12 の場所を指定した後に、実行したい動作を", nullptr, NoTag, nullptr},
    {Label,       "GroupSheet3",  "",               {16, 32, 0, 0},    "ボタンで指定して下さい", nullptr, NoTag, nullptr},
    {SpeedButton, "GroupSheet3",  "Save3",          {136, 58, 48, 20}, "Save",             "メイン画面に現在表示されている色を保存します",          2, &Keep<&C::Save3>},
    {SpeedButton, "GroupSheet3",  "Set3",           {184, 58, 48, 20}, "Set",              "メイン画面の表示ボックス内に、選択した色をセットします", 2, &Keep<&C::Set3>},
    {SpeedButton, "GroupSheet3",  "Copy3",          {232, 58, 48, 20}, "Copy",             "クリップボードに色をコピーします",                      2, &Keep<&C::Copy3>},
    {GroupBox,    "GroupSheet3",  "GroupBox4",      {8, 80, 273, 129}, " Check Please ! ", " ",     NoTag, &Keep<&C::GroupBox4>},
    {Slots,       "GroupBox4",    "",               {},                "",                 nullptr, 9,     nullptr},

    // Option1: the HTML test page and the group names.
    {Page,        "PageControl1", "TabSheet3",      {},                "Option1",          " ",     NoTag, &Keep<&C::TabSheet3>},
    {GroupBox,    "TabSheet3",    "GroupBox7",      {8, 16, 273, 73},  " Convert  >>  html File ", "保存した色を html ファイルにコンバートします", NoTag, &Keep<&C::GroupBox7>},
    {Combo,       "GroupBox7",    "cb_html",        {16, 32, 177, 20}, "",                 "html 形式のファイルを作成します", NoTag, &Keep<&C::cb_html>},
    {Button,      "GroupBox7",    "Buttonhtml",     {200, 32, 57, 20}, "OK",               "右クリックでヒントが出ます",      NoTag, &Keep<&C::Buttonhtml>},
    {Menu,        "",             "PMhint",         {},                "",                 nullptr, NoTag, &Keep<&C::PMhint>},
    {MenuItem,    "PMhint",       "N1",             {},                "ヒント (&H)",      nullptr, NoTag, &Keep<&C::N1>},
    {GroupBox,    "TabSheet3",    "GroupBox2",      {8, 96, 273, 113}, " Neme property ",  "作成した色を、3 つのグループに別けて保存することが出来ます", NoTag, &Keep<&C::GroupBox2>},
    {Label,       "GroupBox2",    "",               {16, 32, 0, 0},    "Group1 の名前",    nullptr, NoTag, nullptr},
    {Label,       "GroupBox2",    "",               {16, 56, 0, 0},    "Group2 の名前",    nullptr, NoTag, nullptr},
    {Label,       "GroupBox2",    "",               {16, 80, 0, 0},    "Group3 の名前",    nullptr, NoTag, nullptr},
    {NameEdit,    "GroupBox2",    "NameEdit1",      {96, 28, 89, 20},  "",                 "全角７文字まで、特殊記号の使用はご遠慮下さい", NoTag, &Keep<&C::NameEdit1>},
    {Button,      "GroupBox2",    "ButtonSetting1", {200, 28, 57, 20}, "OK",               "Group1 の名前を決定します",       NoTag, &Keep<&C::ButtonSetting1>},
    {NameEdit,    "GroupBox2",    "NameEdit2",      {96, 53, 89, 20},  "",                 "全角７文字まで、特殊記号の使用はご遠慮下さい", NoTag, &Keep<&C::NameEdit2>},
    {Button,      "GroupBox2",    "ButtonSetting2", {200, 53, 57, 20}, "OK",               "Group2 の名前を決定します",       NoTag, &Keep<&C::ButtonSetting2>},
    {NameEdit,    "GroupBox2",    "NameEdit3",      {96, 77, 89, 20},  "",                 "全角７文字まで、特殊記号の使用はご遠慮下さい", NoTag, &Keep<&C::NameEdit3>},
    {Button,      "GroupBox2",    "ButtonSetting3", {200, 80, 57, 17}, "OK",               "Group3 の名前を決定します",       NoTag, &Keep<&C::ButtonSetting3>},

    // Option2: reset all, the window style, the hidden field Copy goes through.
    {Page,        "PageControl1", "TabSheet1",      {},                "Option2",          " ",     NoTag, &Keep<&C::TabSheet1>},
    {GroupBox,    "TabSheet1",    "GroupBox5",      {8, 16, 273, 57},  " Default  ",       "",      NoTag, &Keep<&C::GroupBox5>},
    {Label,       "GroupBox5",    "",               {24, 24, 0, 0},    "保存した全ての色を初期化", nullptr, NoTag, nullptr},
    {Button,      "GroupBox5",    "ButtonDefault4", {200, 24, 57, 17}, "OK",               "ボタンクリック後、確認のダイアログが出ます", NoTag, &Keep<&C::ButtonDefault4>},
    {GroupBox,    "TabSheet1",    "GroupBox6",      {8, 88, 273, 89},  "Form Style",       "",      NoTag, &Keep<&C::GroupBox6>},
    {Label,       "GroupBox6",    "",               {24, 24, 0, 0},    "この画面の表示方式を決定します", nullptr, NoTag, nullptr},
    {SpeedButton, "GroupBox6",    "FStyle1",        {120, 56, 65, 20}, "通常表示",         "通常の表示方式です",              0, &Keep<&C::FStyle1>},
    {SpeedButton, "GroupBox6",    "FStyle2",        {192, 56, 65, 20}, "常に手前",         "この画面を常に手前に表示します",  0, &Keep<&C::FStyle2>},
    {LineEdit,    "TabSheet1",    "SecretEdit",     {208, 184, 73, 20}, "",                nullptr, NoTag, &Keep<&C::SecretEdit>},

    {StatusBar,   "",             "StatusBar",      {0, 247, 303, 20}, "",                 nullptr, NoTag, &Keep<&C::StatusBar>},
};
// clang-format on

// Every row in building order with its object name, the slot lines expanded (their names and
// tags take the slot number, their places move down line by line).
template <typename Visit> void ForEachRow(Visit visit) {
    for (const ControlRow& row : Controls) {
        if (row.kind != Slots) {
            visit(row, QString::fromLatin1(row.name));
            continue;
        }
        for (int line = 0; line < 4; ++line)
            for (ControlRow control : SlotLine) {
                control.parent = row.parent;
                control.tag = row.tag + line;
                control.rect.translate(0, 24 * line);
                visit(control, control.name + QString::number(control.tag));
            }
    }
}

QWidget* MakePages(QWidget* parent) {
    // Five tabs side by side in the designed width, without scroll arrows; long group names are
    // shortened so that every tab stays in the row.
    QTabWidget* pages = NewTabRow(parent, 3);
    pages->tabBar()->setStyleSheet("QTabBar::tab { padding: 2px 5px; }");
    return pages;
}

QWidget* MakeSpeedButton(const ControlRow& row, QWidget* parent) {
    auto* button = new FlatButton(parent);
    button->setText(U(row.caption));
    button->setAutoRaise(true);
    // Reached with Tab like the push buttons; a click leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QWidget* MakeCombo(QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Only a choice from the list selects an item: typed text is never completed to one.
    combo->setCompleter(nullptr);
    return combo;
}

QWidget* MakeStatusBar(QWidget* parent) {
    auto* bar = new QLabel(parent);
    bar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->setTextFormat(Qt::PlainText);
    bar->setIndent(2);
    return bar;
}

QWidget* MakeSlotPanel(const ControlRow& row, QWidget* parent) {
    auto* panel = new ColorPanel(parent);
    panel->SetBevel(ColorPanel::Lowered);
    if (row.kind == Swatch)
        panel->SetColor(clWhite);
    else
        panel->SetCaption(row.caption);
    return panel;
}

// The widget of a row's kind, with what the kind alone decides.
QWidget* MakeWidget(const ControlRow& row, QWidget* parent) {
    switch (row.kind) {
    case Pages:
        return MakePages(parent);
    case Page: {
        // Made inside the page control, so its labels are sized in the window's font.
        auto* page = new QWidget(parent);
        static_cast<QTabWidget*>(parent)->addTab(page, row.caption);
        return page;
    }
    case Label: {
        auto* label = new QLabel(U(row.caption), parent);
        label->move(row.rect.topLeft());
        label->adjustSize();
        return label;
    }
    case SpeedButton:
        return MakeSpeedButton(row, parent);
    case Button: {
        auto* button = new QPushButton(U(row.caption), parent);
        button->setAutoDefault(false);
        return button;
    }
    case GroupBox:
        return new QGroupBox(U(row.caption), parent);
    case Combo:
        return MakeCombo(parent);
    case NameEdit:
        return new ByteLineEdit(parent, 14);
    case LineEdit:
        return new QLineEdit(parent);
    case Menu:
        return new QMenu(parent);
    case StatusBar:
        return MakeStatusBar(parent);
    case Radio: {
        // The caption, the slot number, stands left of the circle.
        auto* radio = new QRadioButton(QString::number(row.tag), parent);
        radio->setLayoutDirection(Qt::RightToLeft);
        return radio;
    }
    case Swatch:
    case SlotName:
        return MakeSlotPanel(row, parent);
    case MenuItem:
    case Slots:
        break;
    }
    return nullptr;
}

QObject* Build(const ControlRow& row, QWidget* parent, const QString& name) {
    QObject* object = nullptr;
    if (row.kind == MenuItem) {
        object = static_cast<QMenu*>(parent)->addAction(U(row.caption));
    } else {
        QWidget* widget = MakeWidget(row, parent);
        if (row.kind != Label && row.kind != Page && !row.rect.isNull())
            widget->setGeometry(row.rect);
        object = widget;
    }
    if (!name.isEmpty()) object->setObjectName(name);
    if (row.hint) SetHint(object, U(row.hint));
    if (row.tag != NoTag) SetTag(object, row.tag);
    return object;
}

} // namespace

void ForEachColorSaveControl(const std::function<void(const ColorSaveControlEntry&)>& visit) {
    ForEachRow([&visit](const ControlRow& row, const QString& name) {
        if (row.keep) visit({row.parent, name, row.tag, row.keep});
    });
}

// Builds the rows in order; a parent is found by its designed name among the rows before.
void TColorSaveForm::BuildControls() {
    QHash<QString, QWidget*> built{{QString(), this}};
    ColorSaveControls& controls = *this;
    ForEachRow([&](const ControlRow& row, const QString& name) {
        QObject* object = Build(row, built.value(QString::fromLatin1(row.parent)), name);
        if (auto* widget = qobject_cast<QWidget*>(object); widget && !name.isEmpty())
            built.insert(name, widget);
        if (row.keep) row.keep(controls, object, row.tag);
    });
}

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

    BuildControls();
    ApplyDesignDetails();
    WatchControls();
    hide();
}

// What a row does not say.
void TColorSaveForm::ApplyDesignDetails() {
    // The first slot of each group is selected; slot 9's caption has a leading blank. Only
    // group 1's swatches are sunk into the box, the others have the inner bevel alone.
    for (int n : {1, 5, 9})
        RB(n)->setChecked(true);
    RB(9)->setText(" 9");
    for (int n = 5; n <= 12; ++n)
        Swatch(n)->SetBevel(ColorPanel::NoBevel, ColorPanel::Lowered);
    // Slot names are colour codes in a 73-pixel panel: the largest size up to the window's own
    // at which every code is shown whole inside the bevel.
    const QFont nameFont = FittedFont(font(), 73 - 2, "colour codes", &WidestColourTexts);
    for (int n = 1; n <= 12; ++n)
        ColorNameOf(n)->setFont(nameFont);

    for (int g = 1; g <= 3; ++g)
        cb_html->addItem(GroupItemText(("Group" + QString::number(g)).toStdString()));
    cb_html->setCurrentIndex(0);
    FitComboItems(cb_html);
    Buttonhtml->setContextMenuPolicy(Qt::CustomContextMenu);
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
}

// Which controls show pop-up hints, and which report mouse moves to the status line.
void TColorSaveForm::WatchControls() {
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
}

} // namespace tintor
