/*
 * Builds the severity row both visibility pages share: a caption whose access key focuses a 0..100
 * slider that starts at 100, and an empty value label that each page fills on update. The caller
 * adds the returned layout and keeps the widgets.
 */
#include "notes/SeverityRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>

namespace tintor {

SeverityRow MakeSeverityRow(const QString& caption, const QString& sliderName,
                            const QString& valueName) {
    SeverityRow made;
    auto* label = new QLabel(caption);
    made.slider = new QSlider(Qt::Horizontal);
    made.slider->setObjectName(sliderName);
    made.slider->setRange(0, 100);
    made.slider->setValue(100);
    made.slider->setToolTip(
        QStringLiteral("1 型・2 型・3 型の強さ: 100 % で 2 色覚 (色の区別が最も少ない)"));
    label->setBuddy(made.slider);
    made.value = new QLabel;
    made.value->setObjectName(valueName);
    made.row = new QHBoxLayout;
    made.row->addWidget(label);
    made.row->addWidget(made.slider, 1);
    made.row->addWidget(made.value);
    return made;
}

} // namespace tintor
