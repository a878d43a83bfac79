// Colour values on Qt: a value as the QColor it paints and back, and the text and background
// colours of widgets, kept with the widget so they read back as the values that were set.
#pragma once

#include "colour/ColorValue.h"

#include <QColor>

class QWidget;

namespace tintor {

// The colour a value stands for on screen. System colours (0x80000000 + index) and the
// default colour come from the application palette; clNone paints white; any other value with
// a non-zero high byte paints its low three bytes.
QColor ToQColor(TColor color);
// The plain value of a QColor (0x00BBGGRR).
TColor FromQColor(const QColor& color);

// Sets the text colour of a label or other widget through its palette.
void SetFontColor(QWidget* widget, TColor color);
TColor FontColorOf(const QWidget* widget);
// Sets the background colour of a widget through its palette (autoFillBackground on).
void SetBackgroundColor(QWidget* widget, TColor color);
TColor BackgroundColorOf(const QWidget* widget);

} // namespace tintor
