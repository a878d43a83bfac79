// A flat button with its own font colour.
#pragma once

#include "colour/ColorValue.h"

#include <QToolButton>

namespace tintor {

// A flat button with a tag and its own font colour.
class FlatButton : public QToolButton {
    Q_OBJECT
public:
    explicit FlatButton(QWidget* parent = nullptr);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

private:
    TColor fontColor_ = 0x80000012;
};

} // namespace tintor
