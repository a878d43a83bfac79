// Names a user chooses may be longer than the control the design gives them: tabs that share a
// fixed row, a combo box of a fixed width. These keep every such name reachable and readable.
#pragma once

class QComboBox;
class QTabWidget;
class QWidget;

namespace tintor {

// A page control whose tabs all stay in one row: when the row is too narrow for them, the first
// `shortenable` tabs (those with captions the user chooses) are shortened with "…" while the
// others keep their whole captions; hovering over a shortened tab shows its whole caption as a
// pop-up hint. No scroll arrows.
QTabWidget* NewTabRow(QWidget* parent, int shortenable);

// The combo box's items are shown whole in its edit field and its list: its font is the largest
// size up to its parent's at which the widest item fits, and is chosen again whenever an item's
// text changes.
void FitComboItems(QComboBox* combo);

} // namespace tintor
