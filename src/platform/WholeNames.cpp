// Keeping long user-chosen names whole or reachable in controls of a designed size.
#include "platform/WholeNames.h"

#include "platform/FontFit.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>

namespace tintor {

namespace {

// A tab bar whose first tabs may shrink below their captions and whose others may not; a
// shortened tab shows its whole caption as a pop-up hint.
class RowTabBar : public QTabBar {
public:
    RowTabBar(int shortenable, QWidget* parent) : QTabBar(parent), shortenable_(shortenable) {
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideRight);
    }

protected:
    QSize minimumTabSizeHint(int index) const override {
        return index < shortenable_ ? QTabBar::minimumTabSizeHint(index) : tabSizeHint(index);
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) return QTabBar::event(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = tabAt(help->pos());
        if (index < 0 || !tabToolTip(index).isEmpty()) return QTabBar::event(event);
        if (Shortened(index))
            QToolTip::showText(help->globalPos(), tabText(index), this, tabRect(index));
        else
            QToolTip::hideText();
        return true;
    }

private:
    // Whether the style draws less of the caption than there is.
    bool Shortened(int index) const {
        QStyleOptionTab option;
        initStyleOption(&option, index);
        const QRect textRect = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
        return fontMetrics().horizontalAdvance(tabText(index)) > textRect.width();
    }

    int shortenable_;
};

// QTabWidget takes another tab bar only from a subclass.
class TabRow : public QTabWidget {
public:
    TabRow(int shortenable, QWidget* parent) : QTabWidget(parent) {
        setTabBar(new RowTabBar(shortenable, this));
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

QTabWidget* NewTabRow(QWidget* parent, int shortenable) {
    return new TabRow(shortenable, parent);
}

void FitComboItems(QComboBox* combo) {
    FitFont(combo);
    QObject::connect(combo->model(), &QAbstractItemModel::dataChanged, combo,
                     [combo] { FitFont(combo); });
    QObject::connect(combo->model(), &QAbstractItemModel::rowsInserted, combo,
                     [combo] { FitFont(combo); });
}

} // namespace tintor
