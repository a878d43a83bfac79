// Names a user chooses may be longer than the control the design gives them: tabs that share a
// fixed row, a combo box of a fixed width. These keep every such name reachable and readable.
#pragma once

class QComboBox;
class QTabBar;

namespace tintor {

// Tabs that do not fit the row side by side are shortened with "…" instead of being pushed out
// of it; hovering over a shortened tab shows its whole text as a pop-up hint.
void KeepTabsInRow(QTabBar* tabBar);

// The combo box's items are shown whole in its edit field and its list: its font is the largest
// size up to its parent's at which the widest item fits, and is chosen again whenever an item's
// text changes.
void FitComboItems(QComboBox* combo);

} // namespace tintor
