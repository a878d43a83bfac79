// Keeping long user-chosen names whole or reachable in controls of a designed size.
#include "platform/WholeNames.h"

#include "platform/FontFit.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QToolTip>

namespace tintor {

namespace {

// Shows a tab's whole text over a tab that shows less of it.
class WholeTabText : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return false;
        auto* bar = static_cast<QTabBar*>(watched);
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = bar->tabAt(help->pos());
        if (index < 0 || !bar->tabToolTip(index).isEmpty()) return false;
        const QString text = bar->tabText(index);
        // The tab's frame and padding take some pixels of its width; a text wider than what
        // is left has been shortened.
        constexpr int FrameAndPadding = 12;
        const int room = bar->tabRect(index).width() - FrameAndPadding;
        if (text.isEmpty() || bar->fontMetrics().horizontalAdvance(text) <= room) {
            QToolTip::hideText();
            return true;
        }
        QToolTip::showText(help->globalPos(), text, bar, bar->tabRect(index));
        return true;
    }
};

void FitFont(QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    // A line edit keeps two pixels free on either side and one for the cursor.
    const int width = field.width() - 2 * 2 - 1;
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    const QFont designed = combo->parentWidget() ? combo->parentWidget()->font() : combo->font();
    combo->setFont(FittedFont(designed, width, texts));
}

} // namespace

void KeepTabsInRow(QTabBar* tabBar) {
    tabBar->setUsesScrollButtons(false);
    tabBar->setElideMode(Qt::ElideRight);
    tabBar->installEventFilter(new WholeTabText(tabBar));
}

void FitComboItems(QComboBox* combo) {
    FitFont(combo);
    QObject::connect(combo->model(), &QAbstractItemModel::dataChanged, combo,
                     [combo] { FitFont(combo); });
    QObject::connect(combo->model(), &QAbstractItemModel::rowsInserted, combo,
                     [combo] { FitFont(combo); });
}

} // namespace tintor
