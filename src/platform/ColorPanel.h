// A panel painted in a colour value, with an optional caption.
#pragma once

#include "colour/ColorValue.h"

#include <QWidget>
#include <string>

namespace tintor {

// A panel painted in a colour value, with an optional caption kept as code page 932 bytes in
// which "&" marks a mnemonic and "&&" stands for one "&".
class ColorPanel : public QWidget {
    Q_OBJECT
public:
    enum Bevel { NoBevel, Lowered, Raised };
    explicit ColorPanel(QWidget* parent = nullptr);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& bytes);
    void SetBevel(Bevel outer, Bevel inner = NoBevel);

signals:
    void clicked();
    // The colour value changed (by SetColor).
    void colorChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TColor color_ = 0x8000000F;
    std::string caption_;
    Bevel outer_ = NoBevel;
    Bevel inner_ = NoBevel;
};

} // namespace tintor
