// The flat button: no frame until hovered, no focus, its text in its own colour.
#include "platform/FlatButton.h"

#include "platform/WidgetColors.h"

namespace tintor {

FlatButton::FlatButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void FlatButton::SetFontColor(TColor color) {
    fontColor_ = color;
    tintor::SetFontColor(this, color);
}

} // namespace tintor
