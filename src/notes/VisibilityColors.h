// What the visibility pages draw a colour with: its QColor and its "#RRGGBB" text.
#pragma once

#include "colour/ColorValue.h"

#include <QColor>
#include <QString>
#include <cstdint>

namespace tintor {

inline QColor VisibleColor(TColor color) {
    const auto bits = static_cast<std::uint32_t>(color);
    return QColor(static_cast<int>(bits & 0xFF), static_cast<int>((bits >> 8) & 0xFF),
                  static_cast<int>((bits >> 16) & 0xFF));
}

inline QString HtmlCode(TColor color) {
    return QString::fromStdString(*FormatColorText(FormatHtml, color));
}

} // namespace tintor
