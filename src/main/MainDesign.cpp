// The main window's controls with their design values, as a table. The creation steps
// (FormCreate) then apply the settings; whatever they do not reach keeps these values.
#include "main/MainUnit.h"

#include "main/MakerInfo.h"
#include "platform/FontFit.h"
#include "platform/Pictures.h"
#include "platform/Utf8.h"

#include <map>
#include <string_view>

namespace tintor {

namespace {
enum class Kind { Label, Picture, Panel, Button, Edit };
enum class Parent { Window, SystemPanel, MainPanel };

// One control of the window: its kind, where it goes, its designed name, place and size, its
// colour (panels, label fonts) or caption (buttons), and its hint. Rows are built in order, so
// later rows lie above earlier ones.
struct ControlRow {
    Kind kind;
    Parent parent;
    const char* name;
    QRect rect;
    TColor color;
    const char* caption;
    const char* hint;
};

constexpr TColor Black = 0x00000000;
constexpr TColor White = 0x00FFFFFF;
constexpr TColor WindowText = static_cast<TColor>(0x80000008);
constexpr TColor BtnFace = static_cast<TColor>(0x8000000F);
constexpr TColor WindowBack = static_cast<TColor>(0x80000005);

// Labels are sized to their text: their rectangle gives the place and the height only.
constexpr ControlRow Controls[] = {
    {Kind::Label, Parent::Window, "TitleLabel", {52, 5, 0, 13}, White, "TINTOR", ""},
    {Kind::Picture, Parent::Window, "IconImg", {8, 5, 16, 16}, Black, "", ""},
    {Kind::Panel, Parent::Window, "SystemPanel", {144, 5, 65, 17}, BtnFace, "", ""},
    {Kind::Button, Parent::SystemPanel, "SBSetting", {0, 0, 17, 15}, Black, "", "設定"},
    {Kind::Button, Parent::SystemPanel, "SBMinimize", {19, 0, 17, 15}, Black, "", "最小化"},
    {Kind::Button, Parent::SystemPanel, "SBClose", {38, 0, 17, 15}, Black, "×", "閉じる"},
    {Kind::Panel, Parent::Window, "FPanel1", {0, 0, 209, 1}, Black, "", ""},
    {Kind::Panel, Parent::Window, "FPanel2", {0, 105, 209, 7}, Black, "", ""},
    {Kind::Panel, Parent::Window, "FPanel3", {0, 0, 1, 89}, Black, "", ""},
    {Kind::Panel, Parent::Window, "FPanel4", {216, 0, 1, 97}, Black, "", ""},
    {Kind::Panel,
     Parent::Window,
     "MainPanel",
     {2, 21, 209, 84},
     BtnFace,
     "",
     "画面内クリックで、カラーパレットを表示"},
    {Kind::Label, Parent::MainPanel, "VersionInfoLabel", {6, 73, 0, 12}, WindowText, "", ""},
    {Kind::Button,
     Parent::MainPanel,
     "ButtonShow",
     {140, 8, 49, 17},
     Black,
     "SHOW",
     "テキストから色を解析"},
    {Kind::Button,
     Parent::MainPanel,
     "ButtonCTC",
     {140, 26, 49, 17},
     Black,
     "COPY",
     "表示内容をクリップボードにコピー"},
    {Kind::Button,
     Parent::MainPanel,
     "ButtonPaste",
     {140, 44, 49, 17},
     Black,
     "PASTE",
     "クリップボードの内容を貼り付け"},
    {Kind::Edit,
     Parent::MainPanel,
     "CopyEdit",
     {38, 28, 73, 17},
     WindowText,
     "",
     "色をテキストで表示、入力します"},
    {Kind::Panel, Parent::Window, "SPanel1", {1, 1, 207, 1}, Black, "", ""},
    {Kind::Panel, Parent::Window, "SPanel2", {0, 103, 209, 1}, Black, "", ""},
    {Kind::Panel, Parent::Window, "SPanel3", {1, 2, 1, 89}, Black, "", ""},
    {Kind::Panel, Parent::Window, "SPanel4", {216, 1, 1, 97}, Black, "", ""},
};

QWidget* Build(const ControlRow& row, QWidget* parent) {
    QWidget* widget = nullptr;
    switch (row.kind) {
    case Kind::Label:
    case Kind::Picture: {
        auto* label = new QLabel(U(row.caption), parent);
        label->move(row.rect.topLeft());
        if (row.kind == Kind::Label) {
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

template <typename T>
T* Built(const std::map<std::string_view, QWidget*>& built, const char* name) {
    return static_cast<T*>(built.at(name));
}
} // namespace

void TMainForm::CreateControls() {
    setFont(DesignFont(12));
    resize(221, 116);

    std::map<std::string_view, QWidget*> built;
    for (const ControlRow& row : Controls) {
        QWidget* parent = row.parent == Parent::Window        ? this
                          : row.parent == Parent::SystemPanel ? built.at("SystemPanel")
                                                              : built.at("MainPanel");
        built.emplace(row.name, Build(row, parent));
    }
    TitleLabel = Built<QLabel>(built, "TitleLabel");
    IconImg = Built<QLabel>(built, "IconImg");
    SystemPanel = Built<ColorPanel>(built, "SystemPanel");
    SBSetting = Built<FlatButton>(built, "SBSetting");
    SBMinimize = Built<FlatButton>(built, "SBMinimize");
    SBClose = Built<FlatButton>(built, "SBClose");
    FPanel1 = Built<ColorPanel>(built, "FPanel1");
    FPanel2 = Built<ColorPanel>(built, "FPanel2");
    FPanel3 = Built<ColorPanel>(built, "FPanel3");
    FPanel4 = Built<ColorPanel>(built, "FPanel4");
    MainPanel = Built<ColorPanel>(built, "MainPanel");
    VersionInfoLabel = Built<QLabel>(built, "VersionInfoLabel");
    ButtonShow = Built<FlatButton>(built, "ButtonShow");
    ButtonCTC = Built<FlatButton>(built, "ButtonCTC");
    ButtonPaste = Built<FlatButton>(built, "ButtonPaste");
    CopyEdit = Built<ByteLineEdit>(built, "CopyEdit");
    SPanel1 = Built<ColorPanel>(built, "SPanel1");
    SPanel2 = Built<ColorPanel>(built, "SPanel2");
    SPanel3 = Built<ColorPanel>(built, "SPanel3");
    SPanel4 = Built<ColorPanel>(built, "SPanel4");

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

    VersionInfoLabel->setText(QStringLiteral("version 1.22v  >>  ") + U(MakerNotice));
    VersionInfoLabel->adjustSize();

    CopyEdit->setFrame(false);
    CopyEdit->setTextMargins(0, 0, 0, 0);
    // The designed 13 pixels cut most colour codes off in a 73-pixel box: the largest size up
    // to it at which every code is shown whole.
    CopyEdit->setFont(FittedFont(DesignFont(13), LineEditTextWidth(CopyEdit), &WidestColourTexts));
    CopyEdit->SetAutoSelect(false);
    SetBackgroundColor(CopyEdit, WindowBack);
}

void TMainForm::ApplyFrame() {
    const int W = width();
    const int H = height();
    FPanel1->SetColor(0x00C0C0C0);
    FPanel1->setGeometry(0, 0, W, 1);
    FPanel2->SetColor(0x00322F2E);
    FPanel2->setGeometry(0, H - 1, W, 1);
    FPanel3->SetColor(0x00C0C0C0);
    FPanel3->setGeometry(0, 0, 1, H);
    FPanel4->SetColor(0x00322F2E);
    FPanel4->setGeometry(W - 1, 0, 1, H);
    SPanel1->SetColor(0x00EEEEEE);
    SPanel1->setGeometry(1, 1, W - 2, 1);
    SPanel2->SetColor(0x00808080);
    SPanel2->setGeometry(1, H - 2, W - 2, 1);
    SPanel3->SetColor(0x00EEEEEE);
    SPanel3->setGeometry(1, 1, 1, H - 2);
    SPanel4->SetColor(0x00808080);
    SPanel4->setGeometry(W - 2, 1, 1, H - 2);
}

} // namespace tintor
