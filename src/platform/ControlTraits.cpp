// Tags and hints kept as properties of the object, and the transient-for hint of a window.
#include "platform/ControlTraits.h"

#include <QApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace tintor {

namespace {
constexpr const char* TagProperty = "tintorTag";
constexpr const char* HintProperty = "tintorHint";
constexpr const char* ShowHintProperty = "tintorShowHint";
} // namespace

void SetTag(QObject* object, int tag) {
    object->setProperty(TagProperty, tag);
}
int TagOf(const QObject* object) {
    return object ? object->property(TagProperty).toInt() : 0;
}

namespace {
// A control whose hint is switched off shows no pop-up hint at all: without this, Qt would hand
// the tooltip request on to the enclosing panel and show the panel's hint instead.
class SilentHint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip && !HintOf(watched).isEmpty() && !ShowHintOf(watched))
            return true;
        return false;
    }
};

void ApplyToolTip(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return;
    widget->setToolTip(ShowHintOf(object) ? HintOf(object) : QString());
    static SilentHint* silencer = new SilentHint(qApp);
    widget->removeEventFilter(silencer);
    widget->installEventFilter(silencer);
}
} // namespace

void SetHint(QObject* object, const QString& hint) {
    object->setProperty(HintProperty, hint);
    ApplyToolTip(object);
}
QString HintOf(const QObject* object) {
    return object->property(HintProperty).toString();
}
void SetShowHint(QObject* object, bool show) {
    object->setProperty(ShowHintProperty, show);
    ApplyToolTip(object);
}
bool ShowHintOf(const QObject* object) {
    return object->property(ShowHintProperty).toBool();
}

void SetTransientFor(QWidget* window, QWidget* owner) {
    if (!window || !owner || !owner->windowHandle()) return;
    window->winId(); // the native window the hint is set on
    QWindow* ownerWindow = owner->window()->windowHandle();
    if (window->windowHandle() && window->windowHandle()->transientParent() != ownerWindow)
        window->windowHandle()->setTransientParent(ownerWindow);
}

} // namespace tintor
