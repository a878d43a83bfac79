// Drawing the frozen screen and the magnifier, and following the pointer, the wheel and the
// keys.
#include "picker/PickerView.h"

#include "colour/Contrast.h"
#include "platform/FontFit.h"

#include <QCursor>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

namespace tintor {

namespace {

constexpr std::array<int, 10> Zooms = {4, 5, 6, 8, 10, 12, 16, 20, 24, 32};

// The same text with every '#' replaced by each digit in turn: the widest of them is the widest
// such a text can be, whatever the digits.
QStringList DigitVariants(const QString& pattern) {
    QStringList texts;
    for (char digit = '0'; digit <= '9'; ++digit) {
        QString text = pattern;
        text.replace(QChar('#'), QChar(digit));
        texts << text;
    }
    return texts;
}

QString PlaceTextOf(int x, int y) {
    return QStringLiteral("位置 %1, %2").arg(x).arg(y);
}

QString ContrastTextOf(const QString& white, const QString& black) {
    return QStringLiteral("対白 %1  対黒 %2").arg(white, black);
}

enum class Row { Code, Place, Contrast, Hint };

// The font a row of the strip is drawn in at a width: the designed size, or smaller where the
// widest text the row may hold would not fit. Measured once a row and width, so a pointer move
// only draws.
QFont RowFont(Row row, int width, const QString& hint = {}) {
    static std::map<std::pair<int, QString>, QFont> fitted;
    const auto key = std::make_pair(static_cast<int>(row) * 100000 + width, hint);
    if (const auto found = fitted.find(key); found != fitted.end()) return found->second;
    QFont designed;
    designed.setPixelSize(row == Row::Code || row == Row::Hint ? 14 : 12);
    QFont font;
    switch (row) {
    case Row::Code:
        font = FittedFont(designed, width, "colour codes", &WidestColourTexts);
        break;
    case Row::Place:
        font =
            FittedFont(designed, width, DigitVariants(PlaceTextOf(-8888, 88888).replace('8', '#')));
        break;
    case Row::Contrast:
        font = FittedFont(designed, width, DigitVariants(ContrastTextOf("##.##", "##.##")));
        break;
    case Row::Hint:
        font = FittedFont(designed, width, QStringList{hint});
        break;
    }
    if (fitted.size() > 256) fitted.clear();
    fitted.emplace(key, font);
    return font;
}

} // namespace

std::span<const int> PickerView::ZoomSteps() {
    return Zooms;
}

PickerView::PickerView(ScreenShot shot, std::function<QString(TColor)> codeText, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint),
      shot_(std::move(shot)), codeText_(std::move(codeText)) {
    setObjectName(QStringLiteral("PickerView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(shot_.geometry);
    pixel_ = QPoint(shot_.image.width() / 2, shot_.image.height() / 2);
}

qreal PickerView::ScaleX() const {
    const int logical = shot_.geometry.width();
    return logical > 0 ? qreal(shot_.image.width()) / logical : 1.0;
}

qreal PickerView::ScaleY() const {
    const int logical = shot_.geometry.height();
    return logical > 0 ? qreal(shot_.image.height()) / logical : 1.0;
}

QPoint PickerView::PixelAt(QPointF local) const {
    // Pointer positions are whole device pixels divided by the scale; the small allowance
    // keeps 2.9999 from falling into the pixel before.
    const int x = static_cast<int>(std::floor(local.x() * ScaleX() + 1e-6));
    const int y = static_cast<int>(std::floor(local.y() * ScaleY() + 1e-6));
    return {std::clamp(x, 0, std::max(0, shot_.image.width() - 1)),
            std::clamp(y, 0, std::max(0, shot_.image.height() - 1))};
}

QPointF PickerView::PointOf(QPoint pixel) const {
    return {(pixel.x() + 0.5) / ScaleX(), (pixel.y() + 0.5) / ScaleY()};
}

TColor PickerView::PixelColor() const {
    if (!shot_.image.valid(pixel_)) return clBlack;
    const QRgb rgb = shot_.image.pixel(pixel_);
    return static_cast<TColor>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
}

QString PickerView::CodeText() const {
    return codeText_ ? codeText_(PixelColor()) : QString();
}

QString PickerView::PlaceText() const {
    // The desktop's device pixels: where the screen starts, at its own scale, plus the pixel.
    const int x = static_cast<int>(std::lround(shot_.geometry.x() * ScaleX())) + pixel_.x();
    const int y = static_cast<int>(std::lround(shot_.geometry.y() * ScaleY())) + pixel_.y();
    return PlaceTextOf(x, y);
}

QString PickerView::ContrastText() const {
    const TColor color = PixelColor();
    return ContrastTextOf(QString::fromStdString(RatioText(CheckContrast(color, clWhite))),
                          QString::fromStdString(RatioText(CheckContrast(color, clBlack))));
}

void PickerView::SetPixel(QPoint pixel) {
    pixel.setX(std::clamp(pixel.x(), 0, std::max(0, shot_.image.width() - 1)));
    pixel.setY(std::clamp(pixel.y(), 0, std::max(0, shot_.image.height() - 1)));
    if (pixel == pixel_) return;
    const QRect before = MagnifierRect();
    const QRect hintBefore = HintRect();
    pixel_ = pixel;
    UpdateAround(before, hintBefore);
}

void PickerView::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    update(QRegion(MagnifierRect()) | HintRect());
}

void PickerView::SetZoom(int zoom) {
    // The step nearest the asked zoom: a stored or scripted value off the steps still works.
    int best = DefaultZoom;
    for (int step : Zooms)
        if (std::abs(step - zoom) < std::abs(best - zoom)) best = step;
    if (best == zoom_) return;
    const QRect before = MagnifierRect();
    const QRect hintBefore = HintRect();
    zoom_ = best;
    UpdateAround(before, hintBefore);
}

void PickerView::StepZoom(int direction) {
    const auto at = std::find(Zooms.begin(), Zooms.end(), zoom_);
    const auto index = static_cast<int>(at - Zooms.begin()) + direction;
    if (index < 0 || index >= static_cast<int>(Zooms.size())) return;
    SetZoom(Zooms[static_cast<std::size_t>(index)]);
    emit zoomChanged(zoom_);
}

int PickerView::Cells() const {
    const int cells = Span / zoom_;
    return cells % 2 == 0 ? cells - 1 : cells;
}

void PickerView::SetHint(const QString& hint) {
    if (hint == hint_) return;
    const QRect before = HintRect();
    hint_ = hint;
    update(QRegion(before) | HintRect());
}

QRect PickerView::HintRect() const {
    if (hint_.isEmpty() || !active_) return {};
    const int w = std::min(width() - 8, 720);
    const int h = 28;
    const int x = (width() - w) / 2;
    // At the top, or at the bottom while the magnifier stands in the top band.
    const bool top = MagnifierRect().top() > h + 8;
    return {x, top ? 4 : height() - h - 4, w, h};
}

QRect PickerView::MagnifierRect() const {
    const int w = Cells() * CellSize() + 2;
    const int h = Cells() * CellSize() + LabelHeight + 2;
    const QPointF p = PointOf(pixel_);
    // Below and right of the pointer; on the other side where that leaves the screen.
    int x = static_cast<int>(p.x()) + Offset;
    if (x + w > width()) x = static_cast<int>(p.x()) - Offset - w;
    int y = static_cast<int>(p.y()) + Offset;
    if (y + h > height()) y = static_cast<int>(p.y()) - Offset - h;
    return {std::max(0, x), std::max(0, y), w, h};
}

QRect PickerView::CellsRect() const {
    const QRect m = MagnifierRect();
    return {m.x() + 1, m.y() + 1, Cells() * CellSize(), Cells() * CellSize()};
}

QRect PickerView::LabelRect() const {
    const QRect cells = CellsRect();
    return {cells.x(), cells.bottom() + 1, cells.width(), LabelHeight};
}

void PickerView::UpdateAround(const QRect& magnifierBefore, const QRect& hintBefore) {
    if (!active_) return;
    QRegion dirty = QRegion(magnifierBefore) | MagnifierRect();
    const QRect hint = HintRect();
    if (hint != hintBefore) dirty |= QRegion(hintBefore) | hint;
    update(dirty);
}

void PickerView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The picture covers the view at its device pixels; no smoothing, so every pixel stays
    // the colour it was. Only the part to repaint is drawn.
    const QRect area = event->rect();
    const QRectF source(area.x() * ScaleX(), area.y() * ScaleY(), area.width() * ScaleX(),
                        area.height() * ScaleY());
    painter.drawImage(QRectF(area), shot_.image, source);
    if (!active_) return;
    DrawMagnifier(painter);
    if (!hint_.isEmpty()) DrawHint(painter);
}

void PickerView::DrawMagnifier(QPainter& painter) const {
    const QRect cells = CellsRect();
    const int cellSize = CellSize();
    const int count = Cells();
    painter.fillRect(MagnifierRect(), Qt::black);

    const int half = count / 2;
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            const QPoint source = pixel_ + QPoint(column - half, row - half);
            const QRect cell(cells.x() + column * cellSize, cells.y() + row * cellSize, cellSize,
                             cellSize);
            if (shot_.image.valid(source)) {
                painter.fillRect(cell, QColor::fromRgb(shot_.image.pixel(source)));
            } else {
                // Beyond the screen's edge: hatched, so it is not read as a black pixel.
                painter.fillRect(cell, QColor(64, 64, 64));
                painter.fillRect(cell, QBrush(QColor(128, 128, 128), Qt::BDiagPattern));
            }
        }
    }

    // The grid, from the zoom where cells are big enough to tell apart: a line between
    // neighbouring cells, grey so it shows on dark and light alike.
    if (zoom_ >= GridZoom) {
        painter.setPen(QColor(128, 128, 128, 140));
        for (int k = 1; k < count; ++k) {
            const int x = cells.x() + k * cellSize;
            const int y = cells.y() + k * cellSize;
            painter.drawLine(x, cells.top(), x, cells.bottom());
            painter.drawLine(cells.left(), y, cells.right(), y);
        }
    }

    // The centre pixel framed: white on the cell's own border, black around it. An outline of
    // QRect(x, y, w, h) covers x to x + w.
    const int cx = cells.x() + half * cellSize;
    const int cy = cells.y() + half * cellSize;
    painter.setPen(Qt::black);
    painter.drawRect(QRect(cx - 1, cy - 1, cellSize + 1, cellSize + 1));
    painter.setPen(Qt::white);
    painter.drawRect(QRect(cx, cy, cellSize - 1, cellSize - 1));

    // The strip: the colour as a swatch and its code, then its place and its contrast ratios,
    // white on a dark ground, each in the largest font its widest text fits at.
    const QRect label = LabelRect();
    painter.fillRect(label, QColor(32, 32, 32));
    const QRect codeRow(label.x(), label.y(), label.width(), RowHeight);
    const QRect swatch(codeRow.x() + 4, codeRow.y() + 3, RowHeight - 6, RowHeight - 6);
    painter.fillRect(swatch, QColor::fromRgb(shot_.image.valid(pixel_) ? shot_.image.pixel(pixel_)
                                                                       : qRgb(0, 0, 0)));
    painter.setPen(Qt::white);
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    const QRect codeText = codeRow.adjusted(swatch.right() + 6 - codeRow.x(), 0, -4, 0);
    painter.setFont(RowFont(Row::Code, codeText.width()));
    painter.drawText(codeText, Qt::AlignVCenter | Qt::AlignLeft, CodeText());
    const QRect placeRow = codeRow.translated(0, RowHeight).adjusted(4, 0, -4, 0);
    painter.setFont(RowFont(Row::Place, placeRow.width()));
    painter.drawText(placeRow, Qt::AlignVCenter | Qt::AlignLeft, PlaceText());
    const QRect contrastRow = placeRow.translated(0, RowHeight);
    painter.setFont(RowFont(Row::Contrast, contrastRow.width()));
    painter.drawText(contrastRow, Qt::AlignVCenter | Qt::AlignLeft, ContrastText());
}

void PickerView::DrawHint(QPainter& painter) const {
    const QRect box = HintRect();
    painter.fillRect(box, QColor(32, 32, 32, 230));
    painter.setPen(QColor(255, 255, 255));
    const QRect text = box.adjusted(8, 0, -8, 0);
    painter.setFont(RowFont(Row::Hint, text.width(), hint_));
    painter.drawText(text, Qt::AlignCenter, hint_);
}

void PickerView::Follow(QPointF local) {
    if (!active_) emit pointerArrived(this);
    SetPixel(PixelAt(local));
}

void PickerView::mouseMoveEvent(QMouseEvent* event) {
    PointerAt(event->position());
}

void PickerView::PointerAt(QPointF position) {
    const QPoint at = position.toPoint();
    const auto warp = std::find(pendingWarps_.begin(), pendingWarps_.end(), at);
    if (warp != pendingWarps_.end()) {
        // Keep it: the toolkit may report the same point twice (an enter and a move).
        pendingWarps_.erase(pendingWarps_.begin(), warp);
        return;
    }
    pendingWarps_.clear();
    lastWarp_ = QPoint(-1, -1);
    Follow(position);
}

void PickerView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        emit cancelled();
    } else if (event->button() == Qt::LeftButton) {
        if (event->position().toPoint() != lastWarp_) SetPixel(PixelAt(event->position()));
        emit picked(PixelColor(), event->modifiers().testFlag(Qt::ShiftModifier));
    }
}

void PickerView::wheelEvent(QWheelEvent* event) {
    // One notch (120) is one zoom step; smaller turns add up.
    wheelRest_ += event->angleDelta().y();
    while (wheelRest_ >= 120) {
        wheelRest_ -= 120;
        StepZoom(+1);
    }
    while (wheelRest_ <= -120) {
        wheelRest_ += 120;
        StepZoom(-1);
    }
    event->accept();
}

void PickerView::enterEvent(QEnterEvent* event) {
    PointerAt(event->position());
}

void PickerView::MoveBy(int dx, int dy) {
    SetPixel(pixel_ + QPoint(dx, dy));
    // The pointer goes along, to the logical point inside the pixel.
    const QPointF p = PointOf(pixel_);
    lastWarp_ = QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
    if (pendingWarps_.size() < 64) pendingWarps_.push_back(lastWarp_);
    QCursor::setPos(mapToGlobal(lastWarp_));
}

void PickerView::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const int step = shift ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Left:
        return MoveBy(-step, 0);
    case Qt::Key_Right:
        return MoveBy(step, 0);
    case Qt::Key_Up:
        return MoveBy(0, -step);
    case Qt::Key_Down:
        return MoveBy(0, step);
    case Qt::Key_Plus:
    case Qt::Key_Equal: // "+" without Shift on most layouts
        return StepZoom(+1);
    case Qt::Key_Minus:
        return StepZoom(-1);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit picked(PixelColor(), shift);
        return;
    case Qt::Key_Escape:
        emit cancelled();
        return;
    case Qt::Key_Menu:
        emit menuRequested(mapToGlobal(MagnifierRect().bottomLeft()));
        return;
    case Qt::Key_F10:
        if (shift) {
            emit menuRequested(mapToGlobal(MagnifierRect().bottomLeft()));
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tintor
