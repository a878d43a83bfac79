// The test page of a group of saved colours as others see it: the group's background with its
// text, link and visited-link colours, with normal vision and the four simulated ones, each
// sample with its WCAG ratio and APCA Lc against the background. A plain widget fed with the
// three groups' names and colours, so it needs no model.
#pragma once

#include "colour/ColorValue.h"

#include <QWidget>
#include <array>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QSlider;
class QVBoxLayout;

namespace tintor {

class PageGroupView : public QWidget {
    Q_OBJECT
public:
    // A group's colours in page order: background, text, link, visited link.
    using PageColors = std::array<TColor, 4>;
    // The rows, top to bottom: normal vision, then protan, deutan, tritan and achroma.
    static constexpr int VisionCount = 5;
    // The samples of a row, left to right: text, link, visited link.
    static constexpr int SampleCount = 3;

    explicit PageGroupView(QWidget* parent = nullptr);

    // The three groups' names and colours, group g at index g-1.
    void SetGroups(const std::array<QString, 3>& names, const std::array<PageColors, 3>& colors);
    // The group shown, 1..3; others are ignored.
    int Group() const;
    void SetGroup(int group);
    // 0..100, for the three dichromacies; clamped. Achromatopsia has no degrees.
    int SeverityPercent() const;
    void SetSeverityPercent(int percent);

    // What a row shows, for tests and the status line: the simulated colours (background first,
    // then the three samples) and each sample's figures, e.g. "4.54:1 AA  Lc 71.6".
    PageColors ShownColors(int vision) const;
    QString FigureText(int vision, int sample) const;

signals:
    void severityChanged(int percent);

private:
    struct Row {
        QFrame* page = nullptr;
        std::array<QLabel*, SampleCount> samples{};
        std::array<QLabel*, SampleCount> figures{};
        PageColors shown{};
    };

    // The group selector, the group's codes and the severity; then a row for each vision.
    void CreateHead(QVBoxLayout* layout);
    QGridLayout* CreateRows();
    void Update();

    std::array<PageColors, 3> colors_{};
    QComboBox* selector_ = nullptr;
    QLabel* codes_ = nullptr;
    QSlider* severity_ = nullptr;
    QLabel* severityLabel_ = nullptr;
    std::array<Row, VisionCount> rows_{};
};

} // namespace tintor
