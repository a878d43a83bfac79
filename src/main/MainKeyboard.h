// The main window's keys: Enter in the text box runs SHOW, and the menu key or Shift+F10
// anywhere in the window opens the main menu at the window.
#pragma once

#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace tintor {

// Binds the keys on the window: Enter in edit runs show, the menu key and Shift+F10 open menu
// just below settingButton. The bindings live as long as the window does.
void InstallMainKeyboard(QWidget& form, QLineEdit* edit, QWidget* settingButton, QMenu* menu,
                         std::function<void()> show);

// Lets the key of item through edit to the window's shortcut: the text box takes some keys for
// its own editing under X11's bindings (Ctrl+E is "end of line"). Owned by edit.
void LetKeyThrough(QLineEdit* edit, QAction* item);

} // namespace tintor
