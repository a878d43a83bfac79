// The main window's keys: Enter in the text box runs SHOW, and the menu key or Shift+F10
// anywhere in the window opens the main menu at the window.
#pragma once

#include <functional>

class QLineEdit;
class QMenu;
class QWidget;

namespace tintor {

// Binds the keys on the window: Enter in edit runs show, the menu key and Shift+F10 open menu
// just below settingButton. The bindings live as long as the window does.
void InstallMainKeyboard(QWidget& form, QLineEdit* edit, QWidget* settingButton, QMenu* menu,
                         std::function<void()> show);

} // namespace tintor
