// The colour panel: its colour, bevels and mnemonic caption.
#include "platform/ColorPanel.h"

#include "platform/Cp932.h"
#include "platform/WidgetColors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace tintor {

ColorPanel::ColorPanel(QWidget* parent) : QWidget(parent) {}

// The panel is repainted on every call, but colorChanged is emitted only when the value differs,
// so setting the same colour twice emits once.
void ColorPanel::SetColor(TColor color) {
    const bool changed = color != color_;
    color_ = color;
    update();
    if (changed) emit colorChanged();
}

void ColorPanel::SetCaption(const std::string& bytes) {
    caption_ = bytes;
    update();
}

void ColorPanel::SetBevel(Bevel outer, Bevel inner) {
    outer_ = outer;
    inner_ = inner;
    update();
}

// The whole area is filled first, then the outer bevel is drawn on the outermost pixel ring, the
// inner bevel one ring inside it, and the caption is centred in what is left.
void ColorPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect r = rect();
    painter.fillRect(r, ToQColor(color_));
    const QPalette& pal = QApplication::palette();
    auto drawBevel = [&](Bevel bevel) {
        // A bevel on an area narrower or shorter than two pixels is skipped, and the area is then
        // not shrunk either.
        if (bevel == NoBevel || r.width() < 2 || r.height() < 2) return;
        const QColor topLeft =
            bevel == Lowered ? pal.color(QPalette::Dark) : pal.color(QPalette::Light);
        const QColor bottomRight =
            bevel == Lowered ? pal.color(QPalette::Light) : pal.color(QPalette::Dark);
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        // Shrinking after each bevel nests them: on a 40×20 panel with two bevels, the inner bevel
        // edges 38×18 and the caption is centred in 36×16.
        r.adjust(1, 1, -1, -1);
    };
    drawBevel(outer_);
    drawBevel(inner_);
    if (!caption_.empty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(r, Qt::AlignCenter | Qt::TextShowMnemonic, FromCp932(caption_));
    }
}

// The press may start inside and the release end outside the panel, and then no click is emitted;
// the base handler runs either way.
void ColorPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

} // namespace tintor
