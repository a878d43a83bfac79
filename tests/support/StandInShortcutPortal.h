// A stand-in for the desktop portal's global shortcuts on a private bus (PrivateBus in
// StandInPortal.h): it creates sessions and binds shortcuts as the test tells it, records what
// it was asked, and sends Activated signals, its own or forged ones from another connection.
#pragma once

#include "support/StandInPortal.h"

#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QStringList>
#include <QTest>
#include <utility>

namespace tintor::test {

class StandInShortcutPortal : public QDBusVirtualObject {
public:
    enum Mode {
        Grant,         // session created, shortcut bound
        RefuseSession, // CreateSession answered with response 2
        RefuseBind,    // BindShortcuts answered with response 2
        ErrorReply,    // CreateSession gets a D-Bus error instead of a request
        ForgedFirst,   // another connection answers each request first, with its own session
    };
    Mode mode = Grant;

    // What the portal was asked.
    QVariantMap createOptions;
    QString sessionPath;
    QString boundId;
    QVariantMap boundShortcut;
    QString bindParentWindow;
    QStringList closedSessions;
    QString clientName; // the unique name of the connection that asked

    bool Serve(const QString& address) {
        address_ = address;
        bus_ = QDBusConnection::connectToBus(address, QStringLiteral("stand-in-shortcuts"));
        return bus_.isConnected() &&
               bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop")) &&
               bus_.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                                          QDBusConnection::SubPath);
    }
    ~StandInShortcutPortal() override {
        bus_.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                              QDBusConnection::UnregisterTree);
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in-shortcuts"));
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in-shortcuts-forger"));
    }

    // The user presses the shortcut `id` of `session`; `forged`: another connection says so.
    void Activate(const QString& id, const QString& session, bool forged = false) {
        QDBusMessage signal = Signal(forged, QStringLiteral("/org/freedesktop/portal/desktop"),
                                     QStringLiteral("org.freedesktop.portal.GlobalShortcuts"),
                                     QStringLiteral("Activated"));
        signal << QVariant::fromValue(QDBusObjectPath(session)) << id << qulonglong(1)
               << QVariantMap();
        (forged ? Forger() : bus_).send(signal);
    }

    // Returns once the client has been handed every signal sent so far from the portal's (or
    // the forger's) connection: a ping sent after them comes back after them.
    bool Flush(bool forged = false) {
        QDBusMessage ping = QDBusMessage::createMethodCall(
            clientName, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Peer"),
            QStringLiteral("Ping"));
        QDBusPendingCall call = (forged ? Forger() : bus_).asyncCall(ping, 5000);
        const bool answered = QTest::qWaitFor([&] { return call.isFinished(); }, 5000);
        QCoreApplication::processEvents();
        return answered && !call.isError();
    }

    QString introspect(const QString&) const override {
        return QStringLiteral(
            "<interface name=\"org.freedesktop.portal.GlobalShortcuts\">"
            "<method name=\"CreateSession\"><arg type=\"a{sv}\" direction=\"in\"/>"
            "<arg type=\"o\" direction=\"out\"/></method>"
            "<method name=\"BindShortcuts\"><arg type=\"o\" direction=\"in\"/>"
            "<arg type=\"a(sa{sv})\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"a{sv}\" direction=\"in\"/><arg type=\"o\" direction=\"out\"/></method>"
            "</interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QList<QVariant> args = message.arguments();
        if (message.interface() == QLatin1String("org.freedesktop.portal.Session") &&
            message.member() == QLatin1String("Close")) {
            closedSessions << message.path();
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() != QLatin1String("org.freedesktop.portal.GlobalShortcuts"))
            return false;
        clientName = message.service();
        QString sender = message.service().mid(1);
        sender.replace('.', '_');

        if (message.member() == QLatin1String("CreateSession")) {
            createOptions = Map(args.value(0));
            if (mode == ErrorReply) {
                connection.send(
                    message.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.Failed"),
                                             QStringLiteral("no sessions today")));
                return true;
            }
            sessionPath =
                QStringLiteral("/org/freedesktop/portal/desktop/session/%1/%2")
                    .arg(sender,
                         createOptions.value(QStringLiteral("session_handle_token")).toString());
            QVariantMap results;
            results.insert(QStringLiteral("session_handle"), sessionPath);
            Answer(message, connection, sender,
                   createOptions.value(QStringLiteral("handle_token")).toString(),
                   mode == RefuseSession ? 2u : 0u, results);
            return true;
        }
        if (message.member() == QLatin1String("BindShortcuts")) {
            const QVariantMap options = Map(args.value(3));
            bindParentWindow = args.value(2).toString();
            const QDBusArgument list = args.value(1).value<QDBusArgument>();
            list.beginArray();
            while (!list.atEnd()) {
                list.beginStructure();
                list >> boundId >> boundShortcut;
                list.endStructure();
            }
            list.endArray();
            Answer(message, connection, sender,
                   options.value(QStringLiteral("handle_token")).toString(),
                   mode == RefuseBind ? 2u : 0u, {});
            return true;
        }
        return false;
    }

private:
    static QVariantMap Map(const QVariant& value) {
        return value.canConvert<QDBusArgument>()
                   ? qdbus_cast<QVariantMap>(value.value<QDBusArgument>())
                   : value.toMap();
    }

    // A forger addresses its signals to the client itself, so the bus hands them over whatever
    // the client asked to receive.
    QDBusMessage Signal(bool forged, const QString& path, const QString& interface,
                        const QString& name) const {
        return forged ? QDBusMessage::createTargetedSignal(clientName, path, interface, name)
                      : QDBusMessage::createSignal(path, interface, name);
    }

    QDBusConnection Forger() {
        return QDBusConnection::connectToBus(address_, QStringLiteral("stand-in-shortcuts-forger"));
    }

    // Replies with the request's path, then sends its Response (a forged one first, in
    // ForgedFirst mode, before the portal has even replied).
    void Answer(const QDBusMessage& message, const QDBusConnection& connection,
                const QString& sender, const QString& token, uint response,
                const QVariantMap& results) {
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
        auto signal = [&](uint code, const QVariantMap& values, bool forged = false) {
            QDBusMessage s = Signal(forged, path, QStringLiteral("org.freedesktop.portal.Request"),
                                    QStringLiteral("Response"));
            s << code << values;
            return s;
        };
        if (mode == ForgedFirst) {
            QVariantMap forged;
            forged.insert(QStringLiteral("session_handle"),
                          QStringLiteral("/org/freedesktop/portal/desktop/session/forged/s"));
            Forger().send(signal(0, forged, true));
            Forger().send(signal(2, {}, true));
        }
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
        QDBusConnection bus = connection;
        QTimer::singleShot(0, [bus, s = signal(response, results)] { bus.send(s); });
    }

    QString address_;
    QDBusConnection bus_{QString()};
};

} // namespace tintor::test
