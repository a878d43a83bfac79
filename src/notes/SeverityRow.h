// The severity slider of the three dichromacies (0 to 100 %) with its caption and its value
// label, in one row: the same control on both visibility pages.
#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QSlider;

namespace tintor {

struct SeverityRow {
    QSlider* slider = nullptr;
    QLabel* value = nullptr;
    QHBoxLayout* row = nullptr;
};

// caption carries its access key ("強さ(&V)"); the slider starts at 100 %.
SeverityRow MakeSeverityRow(const QString& caption, const QString& sliderName,
                            const QString& valueName);

} // namespace tintor
