// What a control, menu item or window carries beyond plain Qt: an integer tag, a hint with its
// pop-up switch, and the window that owns a top-level window.
#pragma once

#include <QString>

class QObject;
class QWidget;

namespace tintor {

// Integer tag of a widget or menu action, used by handlers shared between several senders.
void SetTag(QObject* object, int tag);
int TagOf(const QObject* object);

// Per-control hints: the hint text is kept whether or not it pops up; the switch decides
// whether it shows as a tooltip. The application-wide hint display reads the text regardless.
void SetHint(QObject* object, const QString& hint);
QString HintOf(const QObject* object);
void SetShowHint(QObject* object, bool show);
bool ShowHintOf(const QObject* object);

// Makes a top-level window transient for its owner's window: window managers then keep it with
// its owner and list the program once in a task bar. Qt passes this on to X11 only for windows
// of a dialog type (Qt::Dialog, Qt::Tool).
void SetTransientFor(QWidget* window, QWidget* owner);

} // namespace tintor
