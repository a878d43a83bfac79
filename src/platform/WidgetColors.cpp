// Colour values on Qt: system colours from the palette, and widget colours through palettes.
#include "platform/WidgetColors.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <cstdint>

namespace tintor {

namespace {
constexpr const char* FontColorProperty = "tintorFontColor";
constexpr const char* BackColorProperty = "tintorBackColor";

// Palette roles standing in for the window system's colours, by system colour index.
QColor SystemColor(int index) {
    const QPalette p = QApplication::palette();
    switch (index) {
    case 0:
        return p.color(QPalette::Button); // scroll bar
    case 1:
        return QColor(0x3A, 0x6E, 0xA5); // desktop
    case 2:
    case 13:
    case 27:
        return p.color(QPalette::Highlight); // captions, highlight
    case 3:
    case 28:
        return p.color(QPalette::Mid); // inactive caption
    case 4:
        return p.color(QPalette::Window); // menu
    case 5:
        return p.color(QPalette::Base); // window
    case 6:
    case 21:
        return p.color(QPalette::Shadow); // frame, 3D dark shadow
    case 7:
        return p.color(QPalette::WindowText); // menu text
    case 8:
        return p.color(QPalette::Text); // window text
    case 9:
    case 14:
        return p.color(QPalette::HighlightedText); // caption text
    case 10:
    case 11:
        return p.color(QPalette::Window); // borders
    case 12:
        return p.color(QPalette::Dark); // app workspace
    case 15:
        return p.color(QPalette::Button); // button face
    case 16:
        return p.color(QPalette::Dark); // button shadow
    case 17:
        return p.color(QPalette::Disabled, QPalette::Text); // grey text
    case 18:
        return p.color(QPalette::ButtonText); // button text
    case 19:
        return p.color(QPalette::Disabled, QPalette::WindowText); // inactive caption text
    case 20:
        return p.color(QPalette::Light); // button highlight
    case 22:
        return p.color(QPalette::Midlight); // 3D light
    case 23:
        return p.color(QPalette::ToolTipText); // info text
    case 24:
        return p.color(QPalette::ToolTipBase); // info background
    default:
        return p.color(QPalette::Window);
    }
}

QColor Plain(TColor color) {
    const auto v = static_cast<std::uint32_t>(color);
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF),
                  static_cast<int>((v >> 16) & 0xFF));
}
} // namespace

QColor ToQColor(TColor color) {
    const auto v = static_cast<std::uint32_t>(color);
    if ((v & 0xFF000000u) == 0x80000000u) return SystemColor(static_cast<int>(v & 0xFF));
    if (v == 0x1FFFFFFFu) return QColor(Qt::white);
    if (v == 0x20000000u) return QApplication::palette().color(QPalette::Window);
    return Plain(color);
}

TColor FromQColor(const QColor& color) {
    return static_cast<TColor>(static_cast<std::uint32_t>(color.red()) |
                               (static_cast<std::uint32_t>(color.green()) << 8) |
                               (static_cast<std::uint32_t>(color.blue()) << 16));
}

namespace {
// Keeps the colour value on the widget and paints the given palette roles with it in every
// colour group.
void SetColorRoles(QWidget* widget, const char* property, TColor color,
                   std::initializer_list<QPalette::ColorRole> roles) {
    widget->setProperty(property, color);
    QPalette pal = widget->palette();
    const QColor c = ToQColor(color);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : roles)
            pal.setColor(group, role, c);
    widget->setPalette(pal);
}
} // namespace

void SetFontColor(QWidget* widget, TColor color) {
    SetColorRoles(widget, FontColorProperty, color,
                  {QPalette::WindowText, QPalette::Text, QPalette::ButtonText});
}

TColor FontColorOf(const QWidget* widget) {
    const QVariant v = widget->property(FontColorProperty);
    return v.isValid() ? v.toInt() : FromQColor(widget->palette().color(QPalette::WindowText));
}

void SetBackgroundColor(QWidget* widget, TColor color) {
    SetColorRoles(widget, BackColorProperty, color,
                  {QPalette::Window, QPalette::Base, QPalette::Button});
    widget->setAutoFillBackground(true);
}

TColor BackgroundColorOf(const QWidget* widget) {
    const QVariant v = widget->property(BackColorProperty);
    return v.isValid() ? v.toInt() : FromQColor(widget->palette().color(QPalette::Window));
}

} // namespace tintor
