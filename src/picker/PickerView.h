// One screen of the colour picker: the frozen picture of the screen, shown full-screen under a
// cross-hair pointer, with a magnifier that follows the pointer and shows the centre pixel's
// code, its place on the desktop and its contrast against white and black.
#pragma once

#include "colour/ColorValue.h"
#include "platform/ScreenSources.h"

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <span>
#include <vector>

namespace tintor {

class PickerView : public QWidget {
    Q_OBJECT
public:
    // The zoom steps: device pixels per magnified pixel. The grid shows from GridZoom on.
    static std::span<const int> ZoomSteps();
    static constexpr int DefaultZoom = 10;
    static constexpr int GridZoom = 8;
    // The magnifier shows an odd number of pixels across, as many as fit in about this span.
    static constexpr int Span = 160;
    // The strip under the cells: the code, the place, the contrast ratios, a row each.
    static constexpr int RowHeight = 20;
    static constexpr int LabelHeight = 3 * RowHeight;
    // Distance between the pointer and the magnifier's nearest corner.
    static constexpr int Offset = 20;

    // codeText formats the centre pixel for the magnifier's strip.
    PickerView(ScreenShot shot, std::function<QString(TColor)> codeText, QWidget* parent = nullptr);

    const ScreenShot& Shot() const { return shot_; }
    // The device pixel under the cross-hair, and its colour.
    QPoint Pixel() const { return pixel_; }
    TColor PixelColor() const;
    QString CodeText() const;
    // The centre pixel's place on the desktop in device pixels, and its contrast ratios.
    QString PlaceText() const;
    QString ContrastText() const;
    // Moves the cross-hair to a device pixel (kept on the screen).
    void SetPixel(QPoint pixel);
    // Whether this screen holds the pointer; only then it shows the magnifier.
    void SetActive(bool active);
    bool IsActive() const { return active_; }

    // The zoom, snapped to the nearest step; and the pixels across and the size of one cell.
    void SetZoom(int zoom);
    int Zoom() const { return zoom_; }
    int Cells() const;
    int CellSize() const { return zoom_; }

    // A line naming the picker's keys, shown at the screen's edge while not empty.
    void SetHint(const QString& hint);
    QRect HintRect() const;

    // Where the magnifier stands (cells and strip) and where its pixel grid lies, in the
    // view's own coordinates.
    QRect MagnifierRect() const;
    QRect CellsRect() const;
    QRect LabelRect() const;

    // The device pixel under a point of the view.
    QPoint PixelAt(QPointF local) const;

signals:
    // keepOpen: the user asked to go on picking (Shift with the click or Enter).
    void picked(tintor::TColor color, bool keepOpen);
    void cancelled();
    // The pointer came onto this screen.
    void pointerArrived(PickerView* view);
    // The user changed the zoom here.
    void zoomChanged(int zoom);
    // The context menu is asked for, at a point on the desktop.
    void menuRequested(QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    // The device pixel scale of the picture: device pixels per logical pixel.
    qreal ScaleX() const;
    qreal ScaleY() const;
    // The logical point at the centre of a device pixel.
    QPointF PointOf(QPoint pixel) const;
    void MoveBy(int dx, int dy);
    void Follow(QPointF local);
    // The pointer was reported at a point: follow it, unless a key move put it there.
    void PointerAt(QPointF position);
    // One zoom step in (+1) or out (-1).
    void StepZoom(int direction);
    void DrawMagnifier(QPainter& painter) const;
    void DrawHint(QPainter& painter) const;
    // Repaints what the magnifier and the hint covered before a change and cover after it.
    void UpdateAround(const QRect& magnifierBefore, const QRect& hintBefore);

    ScreenShot shot_;
    std::function<QString(TColor)> codeText_;
    QPoint pixel_;
    bool active_ = false;
    int zoom_ = DefaultZoom;
    int wheelRest_ = 0; // wheel turns below one notch, kept for the next event
    QString hint_;
    // Where key moves put the pointer and the move events are still to come: those events keep
    // the keys' pixel (at scale 2 or 1.5 the pointer's logical point maps back to a
    // neighbouring pixel). The last one also keeps it for a click that follows.
    std::vector<QPoint> pendingWarps_;
    QPoint lastWarp_{-1, -1};
};

} // namespace tintor
