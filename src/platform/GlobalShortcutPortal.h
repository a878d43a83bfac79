// A key that works while other programs have the focus, through the desktop portal's global
// shortcuts (org.freedesktop.portal.GlobalShortcuts): a session, one shortcut bound in it, and
// a call back each time the user presses it. Where the desktop has no such portal, it does
// nothing but say so in one log line.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace tintor {

struct GlobalShortcutOptions {
    // The bus to use; empty for the session bus.
    QString busAddress;
    QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    // The shortcut: its id in the session, the text the desktop shows for it, and the keys
    // asked for (the desktop, or the user, may choose others).
    QString id = QStringLiteral("pick");
    QString description;
    QString preferredTrigger;
    // The window a confirmation the desktop shows belongs to ("x11:<hex id>"), or empty.
    QString parentWindow;
};

class GlobalShortcutPortal : public QObject {
    Q_OBJECT
public:
    enum class State {
        Idle, // Start not called yet
        CreatingSession,
        Binding,
        Bound,       // the shortcut runs the call back
        Unavailable, // no portal, no global shortcuts in it, refused or closed
    };

    GlobalShortcutPortal(GlobalShortcutOptions options, std::function<void()> onActivated,
                         QObject* parent = nullptr);
    // Closes the portal session, if there is one.
    ~GlobalShortcutPortal() override;
    GlobalShortcutPortal(const GlobalShortcutPortal&) = delete;
    GlobalShortcutPortal& operator=(const GlobalShortcutPortal&) = delete;

    // Asks the portal for the session and the shortcut without waiting for its answers; the
    // steps run as the answers come in the event loop.
    void Start();
    State state() const;

signals:
    void stateChanged(tintor::GlobalShortcutPortal::State state);

private:
    // The D-Bus side, kept out of this header.
    class Session;
    std::unique_ptr<Session> session_;
};

} // namespace tintor
