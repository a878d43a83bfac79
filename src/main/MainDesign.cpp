// The main window's controls with their design values, as a table. The creation steps
// (FormCreate) then apply the settings; whatever they do not reach keeps these values.
#include "main/MainUnit.h"

#include "core/MakerInfo.h"
#include "core/Version.h"
#include "platform/FontFit.h"
#include "platform/Pictures.h"
#include "platform/Utf8.h"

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
    void (*store)(TMainForm&, QWidget*);
};

// Keeps a built control in a member of the window, as the member's type.
template <auto Member> void Store(TMainForm& form, QWidget* widget) {
    using Control = std::remove_pointer_t<std::remove_reference_t<decltype(form.*Member)>>;
    form.*Member = static_cast<Control*>(widget);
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
} // namespace

void TMainForm::CreateControls() {
    using enum Kind;
    using enum Parent;
    // clang-format off
    static constexpr ControlRow Controls[] = {
        {Label,   Window,      "TitleLabel",       {52, 5, 0, 13},    White,      "TINTOR", "",                                      &Store<&TMainForm::TitleLabel>},
        {Picture, Window,      "IconImg",          {8, 5, 16, 16},    Black,      "",       "",                                      &Store<&TMainForm::IconImg>},
        {Panel,   Window,      "SystemPanel",      {144, 5, 65, 17},  BtnFace,    "",       "",                                      &Store<&TMainForm::SystemPanel>},
        {Button,  SystemPanel, "SBSetting",        {0, 0, 17, 15},    Black,      "",       "設定",                                  &Store<&TMainForm::SBSetting>},
        {Button,  SystemPanel, "SBMinimize",       {19, 0, 17, 15},   Black,      "",       "最小化",                                &Store<&TMainForm::SBMinimize>},
        {Button,  SystemPanel, "SBClose",          {38, 0, 17, 15},   Black,      "×",      "閉じる",                                &Store<&TMainForm::SBClose>},
        {Panel,   Window,      "FPanel1",          {0, 0, 209, 1},    Black,      "",       "",                                      &Store<&TMainForm::FPanel1>},
        {Panel,   Window,      "FPanel2",          {0, 105, 209, 7},  Black,      "",       "",                                      &Store<&TMainForm::FPanel2>},
        {Panel,   Window,      "FPanel3",          {0, 0, 1, 89},     Black,      "",       "",                                      &Store<&TMainForm::FPanel3>},
        {Panel,   Window,      "FPanel4",          {216, 0, 1, 97},   Black,      "",       "",                                      &Store<&TMainForm::FPanel4>},
        {Panel,   Window,      "MainPanel",        {2, 21, 209, 84},  BtnFace,    "",       "画面内クリックで、カラーパレットを表示", &Store<&TMainForm::MainPanel>},
        {Label,   MainPanel,   "VersionInfoLabel", {6, 73, 0, 12},    WindowText, "",       "",                                      &Store<&TMainForm::VersionInfoLabel>},
        {Button,  MainPanel,   "ButtonShow",       {140, 8, 49, 17},  Black,      "SHOW",   "テキストから色を解析",                  &Store<&TMainForm::ButtonShow>},
        {Button,  MainPanel,   "ButtonCTC",        {140, 26, 49, 17}, Black,      "COPY",   "表示内容をクリップボードにコピー",      &Store<&TMainForm::ButtonCTC>},
        {Button,  MainPanel,   "ButtonPaste",      {140, 44, 49, 17}, Black,      "PASTE",  "クリップボードの内容を貼り付け",        &Store<&TMainForm::ButtonPaste>},
        {Edit,    MainPanel,   "CopyEdit",         {38, 28, 73, 17},  WindowText, "",       "色をテキストで表示、入力します",        &Store<&TMainForm::CopyEdit>},
        {Panel,   Window,      "SPanel1",          {1, 1, 207, 1},    Black,      "",       "",                                      &Store<&TMainForm::SPanel1>},
        {Panel,   Window,      "SPanel2",          {0, 103, 209, 1},  Black,      "",       "",                                      &Store<&TMainForm::SPanel2>},
        {Panel,   Window,      "SPanel3",          {1, 2, 1, 89},     Black,      "",       "",                                      &Store<&TMainForm::SPanel3>},
        {Panel,   Window,      "SPanel4",          {216, 1, 1, 97},   Black,      "",       "",                                      &Store<&TMainForm::SPanel4>},
    };
    // clang-format on

    setFont(DesignFont(12));
    resize(221, 116);
    for (const ControlRow& row : Controls) {
        QWidget* parent = row.parent == Window        ? static_cast<QWidget*>(this)
                          : row.parent == SystemPanel ? this->SystemPanel
                                                      : this->MainPanel;
        row.store(*this, Build(row, parent));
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
