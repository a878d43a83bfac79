// The main window's controls with their design values, as a table. The creation steps
// (FormCreate) then apply the settings; whatever they do not reach keeps these values.
#include "main/MainUnit.h"

#include "core/MakerInfo.h"
#include "core/Version.h"
#include "platform/FontFit.h"
#include "platform/Pictures.h"
#include "platform/Utf8.h"

#include <functional>
#include <type_traits>

namespace tintor {

namespace {
enum class Kind { Label, Picture, Panel, Button, Edit };
enum class Parent { Window, SystemPanel, MainPanel };

// One control of the window: its kind, where it goes, its designed name, place and size, its
// colour (panels, label and text box fonts) or caption (labels, buttons), its hint, and the
// member that keeps it. Rows are built in order, so later rows lie above earlier ones.
struct ControlRow {
    Kind kind;
    Parent parent;
    const char* name;
    QRect rect;
    TColor color;
    const char* caption;
    const char* hint;
    bool (*keep)(MainControls&, QObject*);
};

// Keeps a control in a member of the controls, when it has the member's type.
template <auto Member> bool Keep(MainControls& controls, QObject* object) {
    auto* control = dynamic_cast<std::remove_reference_t<decltype(controls.*Member)>>(object);
    controls.*Member = control;
    return control != nullptr;
}

QWidget* Build(const ControlRow& row, QWidget* parent) {
    QWidget* widget = nullptr;
    switch (row.kind) {
    case Kind::Label:
    case Kind::Picture: {
        auto* label = new QLabel(U(row.caption), parent);
        label->move(row.rect.topLeft());
        if (row.kind == Kind::Label) {
            // Sized to its text later: the row gives its place and height.
            label->setFixedHeight(row.rect.height());
            SetFontColor(label, row.color);
        } else {
            label->setGeometry(row.rect);
        }
        widget = label;
        break;
    }
    case Kind::Panel: {
        auto* panel = new ColorPanel(parent);
        panel->setGeometry(row.rect);
        panel->SetColor(row.color);
        widget = panel;
        break;
    }
    case Kind::Button: {
        auto* button = new FlatButton(parent);
        button->setGeometry(row.rect);
        button->setText(U(row.caption));
        widget = button;
        break;
    }
    case Kind::Edit: {
        auto* edit = new ByteLineEdit(parent, 14);
        edit->setGeometry(row.rect);
        SetFontColor(edit, row.color);
        widget = edit;
        break;
    }
    }
    widget->setObjectName(row.name);
    if (*row.hint) {
        SetHint(widget, U(row.hint));
        SetShowHint(widget, true);
    }
    return widget;
}

constexpr TColor Black = 0x00000000;
constexpr TColor White = 0x00FFFFFF;
constexpr TColor WindowText = static_cast<TColor>(0x80000008);
constexpr TColor BtnFace = static_cast<TColor>(0x8000000F);
constexpr TColor WindowBack = static_cast<TColor>(0x80000005);

using C = MainControls;
using enum Kind;
using enum Parent;
// clang-format off
constexpr ControlRow Controls[] = {
    {Label,   Window,      "TitleLabel",       {52, 5, 0, 13},    White,      "TINTOR", "",                                      &Keep<&C::TitleLabel>},
    {Picture, Window,      "IconImg",          {8, 5, 16, 16},    Black,      "",       "",                                      &Keep<&C::IconImg>},
    {Panel,   Window,      "SystemPanel",      {144, 5, 65, 17},  BtnFace,    "",       "",                                      &Keep<&C::SystemPanel>},
    {Button,  SystemPanel, "SBSetting",        {0, 0, 17, 15},    Black,      "",       "設定",                                  &Keep<&C::SBSetting>},
    {Button,  SystemPanel, "SBMinimize",       {19, 0, 17, 15},   Black,      "",       "最小化",                                &Keep<&C::SBMinimize>},
    {Button,  SystemPanel, "SBClose",          {38, 0, 17, 15},   Black,      "×",      "閉じる",                                &Keep<&C::SBClose>},
    {Panel,   Window,      "FPanel1",          {0, 0, 209, 1},    Black,      "",       "",                                      &Keep<&C::FPanel1>},
    {Panel,   Window,      "FPanel2",          {0, 105, 209, 7},  Black,      "",       "",                                      &Keep<&C::FPanel2>},
    {Panel,   Window,      "FPanel3",          {0, 0, 1, 89},     Black,      "",       "",                                      &Keep<&C::FPanel3>},
    {Panel,   Window,      "FPanel4",          {216, 0, 1, 97},   Black,      "",       "",                                      &Keep<&C::FPanel4>},
    {Panel,   Window,      "MainPanel",        {2, 21, 209, 84},  BtnFace,    "",       "画面内クリックで、カラーパレットを表示", &Keep<&C::MainPanel>},
    {Label,   MainPanel,   "VersionInfoLabel", {6, 73, 0, 12},    WindowText, "",       "",                                      &Keep<&C::VersionInfoLabel>},
    {Button,  MainPanel,   "ButtonShow",       {140, 8, 49, 17},  Black,      "SHOW",   "テキストから色を解析",                  &Keep<&C::ButtonShow>},
    {Button,  MainPanel,   "ButtonCTC",        {140, 26, 49, 17}, Black,      "COPY",   "表示内容をクリップボードにコピー",      &Keep<&C::ButtonCTC>},
    {Button,  MainPanel,   "ButtonPaste",      {140, 44, 49, 17}, Black,      "PASTE",  "クリップボードの内容を貼り付け",        &Keep<&C::ButtonPaste>},
    {Edit,    MainPanel,   "CopyEdit",         {38, 28, 73, 17},  WindowText, "",       "色をテキストで表示、入力します",        &Keep<&C::CopyEdit>},
    {Panel,   Window,      "SPanel1",          {1, 1, 207, 1},    Black,      "",       "",                                      &Keep<&C::SPanel1>},
    {Panel,   Window,      "SPanel2",          {0, 103, 209, 1},  Black,      "",       "",                                      &Keep<&C::SPanel2>},
    {Panel,   Window,      "SPanel3",          {1, 2, 1, 89},     Black,      "",       "",                                      &Keep<&C::SPanel3>},
    {Panel,   Window,      "SPanel4",          {216, 1, 1, 97},   Black,      "",       "",                                      &Keep<&C::SPanel4>},
};
// clang-format on
} // namespace

void ForEachMainControl(const std::function<void(const MainControlEntry&)>& visit) {
    for (const ControlRow& row : Controls)
        visit({QString::fromLatin1(row.name), row.keep});
}

void TMainForm::CreateControls() {
    setFont(DesignFont(12));
    resize(221, 116);
    MainControls& controls = *this;
    for (const ControlRow& row : Controls) {
        QWidget* parent = row.parent == Parent::Window        ? static_cast<QWidget*>(this)
                          : row.parent == Parent::SystemPanel ? this->SystemPanel
                                                              : this->MainPanel;
        row.keep(controls, Build(row, parent));
    }

    // What a row does not say.
    // The title and the picture are drawn on the window's own surface, below every panel;
    // presses fall through to the window.
    TitleLabel->setFont(DesignFont(13));
    TitleLabel->adjustSize();
    TitleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    IconImg->setPixmap(TitlePicture());
    IconImg->setAttribute(Qt::WA_TransparentForMouseEvents);

    SBSetting->setIcon(SettingButtonIcon());
    SBMinimize->setIcon(MinimizeButtonIcon());
    for (FlatButton* button : {SBSetting, SBMinimize}) {
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(16, 16));
    }
    SBClose->setFont(DesignFont(12, true));

    VersionInfoLabel->setText(U(VersionLabel) + U(MakerNotice));
    VersionInfoLabel->adjustSize();

    CopyEdit->setFrame(false);
    CopyEdit->setTextMargins(0, 0, 0, 0);
    // The designed 13 pixels cut most colour codes off in a 73-pixel box: the largest size up
    // to it at which every code is shown whole.
    CopyEdit->setFont(FittedFont(DesignFont(13), LineEditTextWidth(CopyEdit), "colour codes",
                                 &WidestColourTexts));
    CopyEdit->SetAutoSelect(false);
    SetBackgroundColor(CopyEdit, WindowBack);
}

void TMainForm::ApplyFrame() {
    // Each edge of the window is two lines: the outer one at the border, the inner one a pixel
    // inside it; light above and left, dark below and right.
    enum class Edge { Top, Bottom, Left, Right };
    struct FrameLine {
        ColorPanel* MainControls::*panel;
        Edge edge;
        int inset;
        TColor color;
    };
    static constexpr FrameLine Lines[] = {
        {&TMainForm::FPanel1, Edge::Top, 0, 0x00C0C0C0},
        {&TMainForm::FPanel2, Edge::Bottom, 0, 0x00322F2E},
        {&TMainForm::FPanel3, Edge::Left, 0, 0x00C0C0C0},
        {&TMainForm::FPanel4, Edge::Right, 0, 0x00322F2E},
        {&TMainForm::SPanel1, Edge::Top, 1, 0x00EEEEEE},
        {&TMainForm::SPanel2, Edge::Bottom, 1, 0x00808080},
        {&TMainForm::SPanel3, Edge::Left, 1, 0x00EEEEEE},
        {&TMainForm::SPanel4, Edge::Right, 1, 0x00808080},
    };
    const int W = width();
    const int H = height();
    for (const FrameLine& line : Lines) {
        const int i = line.inset;
        ColorPanel* panel = this->*line.panel;
        panel->SetColor(line.color);
        switch (line.edge) {
        case Edge::Top:
            panel->setGeometry(i, i, W - 2 * i, 1);
            break;
        case Edge::Bottom:
            panel->setGeometry(i, H - 1 - i, W - 2 * i, 1);
            break;
        case Edge::Left:
            panel->setGeometry(i, i, 1, H - 2 * i);
            break;
        case Edge::Right:
            panel->setGeometry(W - 1 - i, i, 1, H - 2 * i);
            break;
        }
    }
}

} // namespace tintor
