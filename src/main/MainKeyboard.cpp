// Keyboard bindings of the main window.
#include "main/MainKeyboard.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace tintor {

namespace {

class MainKeyboard : public QObject {
public:
    MainKeyboard(QWidget& form, QLineEdit* edit, QWidget* settingButton, QMenu* menu,
                 std::function<void()> show)
        : QObject(&form), settingButton_(settingButton), menu_(menu) {
        // Key presses reach the text box when it has the focus, the window itself otherwise.
        form.installEventFilter(this);
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::returnPressed, &form, std::move(show));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool menuKey = key->key() == Qt::Key_Menu;
            const bool shiftF10 = key->key() == Qt::Key_F10 &&
                                  (key->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier;
            if (menuKey || shiftF10) {
                OpenMainMenu();
                return true;
            }
        } else if (event->type() == QEvent::ContextMenu &&
                   static_cast<QContextMenuEvent*>(event)->reason() ==
                       QContextMenuEvent::Keyboard) {
            // The window system also turns the menu key into a context menu request for the
            // focused control; the key press has opened the main menu already.
            return true;
        }
        return false;
    }

private:
    // Where the settings button would open it, just below that button.
    void OpenMainMenu() {
        menu_->popup(settingButton_->mapToGlobal(QPoint(0, settingButton_->height())));
    }

    QWidget* settingButton_;
    QMenu* menu_;
};

} // namespace

void InstallMainKeyboard(QWidget& form, QLineEdit* edit, QWidget* settingButton, QMenu* menu,
                         std::function<void()> show) {
    new MainKeyboard(form, edit, settingButton, menu, std::move(show));
}

namespace {
// Passes a shortcut key that the text box would take for itself on to the window.
class KeyPassage : public QObject {
public:
    KeyPassage(QAction* item, QObject* parent) : QObject(parent), item_(item) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == item_->shortcut()) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QAction* item_;
};
} // namespace

void LetKeyThrough(QLineEdit* edit, QAction* item) {
    edit->installEventFilter(new KeyPassage(item, edit));
}

} // namespace tintor
