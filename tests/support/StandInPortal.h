// A private session bus (its own dbus-daemon with a temporary configuration) and a stand-in
// for the desktop portal's colour picker on it, answering PickColor as the test tells it.
#pragma once

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantMap>
#include <gtest/gtest.h>

// The colour as three doubles, sent on the bus as one structure of three doubles.
struct PortalRgb {
    double red = 0, green = 0, blue = 0;
};
// Makes the type known to Qt's meta-type system so it can travel inside a QVariant, as the "color"
// result does.
Q_DECLARE_METATYPE(PortalRgb)

inline QDBusArgument& operator<<(QDBusArgument& argument, const PortalRgb& rgb) {
    argument.beginStructure();
    // Components go in red, green, blue order, and the reader below takes them back in the same
    // order.
    argument << rgb.red << rgb.green << rgb.blue;
    argument.endStructure();
    return argument;
}
inline const QDBusArgument& operator>>(const QDBusArgument& argument, PortalRgb& rgb) {
    argument.beginStructure();
    argument >> rgb.red >> rgb.green >> rgb.blue;
    argument.endStructure();
    return argument;
}

namespace tintor::test {

// dbus-daemon on a socket in a temporary directory, ended with the object.
class PrivateBus {
public:
    PrivateBus() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        // When dbus-daemon is missing or does not start, the test fails and address stays empty.
        if (program.isEmpty()) {
            ADD_FAILURE() << "dbus-daemon is not installed (scripts/install-deps.sh)";
            return;
        }
        const QString config = dir_.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        // If the configuration cannot be written, the constructor returns with address empty and
        // records no failure.
        if (!file.open(QIODevice::WriteOnly)) return;
        // The configuration sets up a session-type bus on a socket named "bus" in the temporary
        // directory. Its default policy lets any connection own any name and send anywhere, which
        // the portal and forger connections need.
        file.write(
            QStringLiteral(
                "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                "<busconfig><type>session</type><listen>unix:path=%1</listen>"
                "<auth>EXTERNAL</auth><policy context=\"default\">"
                "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                "<allow own=\"*\"/></policy></busconfig>\n")
                .arg(dir_.filePath(QStringLiteral("bus")))
                .toUtf8());
        file.close();
        // --nofork keeps the daemon as this QProcess so that kill ends it, and --print-address=1
        // writes the bus address as one line on standard output.
        daemon_.start(program, {QStringLiteral("--config-file=") + config,
                                QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!daemon_.waitForStarted(5000) || !daemon_.waitForReadyRead(5000)) {
            ADD_FAILURE() << "dbus-daemon did not start: " << daemon_.readAllStandardError().data();
            return;
        }
        // The address is the first output line; trimmed drops its newline.
        address = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        // The daemon is killed and waited on for up to 5 s, so it does not outlive the test.
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    QString address;

private:
    // Declared before daemon_, so the directory is removed only after the process object is gone.
    QTemporaryDir dir_;
    QProcess daemon_;
};

// The portal's Screenshot object; PickColor answers as `mode` says.
class StandInPortal : public QDBusVirtualObject {
public:
    enum Mode {
        Pick,       // response 0 with `rgb`
        Cancel,     // response 1
        Refuse,     // response 2
        ErrorReply, // a D-Bus error instead of a request
        Silent,     // a request, never answered
        NoColour,   // response 0 without a colour
        OwnPath,    // answers on a request path of its own choosing, a little later
        Forged,     // another connection answers white first; the portal answers a little later
    };
    Mode mode = Pick;
    PortalRgb rgb;
    QString lastParentWindow;
    QVariantMap lastOptions;

    // Connects to the bus and takes the portal's name there.
    bool Serve(const QString& address,
               const QString& service = QStringLiteral("org.freedesktop.portal.Desktop")) {
        qDBusRegisterMetaType<PortalRgb>();
        address_ = address;
        // A named connection separate from the client's, so the bus sees two peers; the destructor
        // closes it by the same name.
        bus_ = QDBusConnection::connectToBus(address, QStringLiteral("stand-in-portal"));
        // The steps run in order and stop at the first failure: an unreachable bus, a taken
        // service name or a used object path all return false.
        return bus_.isConnected() && bus_.registerService(service) &&
               bus_.registerVirtualObject(QStringLiteral("/org/freedesktop/portal/desktop"), this);
    }
    ~StandInPortal() override {
        // The object is unregistered before its connections close; the forger connection is closed
        // too, whether Forged mode opened it or not.
        bus_.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in-portal"));
        QDBusConnection::disconnectFromBus(QStringLiteral("stand-in-forger"));
    }

    QString introspect(const QString&) const override {
        return QStringLiteral("<interface name=\"org.freedesktop.portal.Screenshot\">"
                              "<method name=\"PickColor\"><arg type=\"s\" direction=\"in\"/>"
                              "<arg type=\"a{sv}\" direction=\"in\"/>"
                              "<arg type=\"o\" direction=\"out\"/></method></interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        if (message.member() != QLatin1String("PickColor")) return false;
        const QList<QVariant> args = message.arguments();
        lastParentWindow = args.value(0).toString();
        const QVariant options = args.value(1);
        // The options may arrive still marshalled as a QDBusArgument; qdbus_cast unpacks them,
        // otherwise they are read as a plain map.
        lastOptions = options.canConvert<QDBusArgument>()
                          ? qdbus_cast<QVariantMap>(options.value<QDBusArgument>())
                          : options.toMap();
        // The window and options are recorded before the error reply, so tests can check them in
        // this mode too.
        if (mode == ErrorReply) {
            connection.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.NotAllowed"), QStringLiteral("no")));
            return true;
        }
        // The request path is built from the sender's unique name without its colon and with dots
        // as underscores, then the handle_token: ":1.42" with token "t7" gives
        // ".../request/1_42/t7".
        QString sender = message.service().mid(1);
        sender.replace('.', '_');
        const QString path =
            mode == OwnPath
                ? QStringLiteral("/org/freedesktop/portal/desktop/request/own/r1")
                : QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                      .arg(sender, lastOptions.value(QStringLiteral("handle_token")).toString());
        // The reply goes out at once, but the Response below is sent only later from the event
        // loop, so the client gets the path first.
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
        if (mode == Silent) return true;

        // Pick, OwnPath and Forged answer 0 with the colour, NoColour answers 0 with no results,
        // Cancel answers 1 and Refuse answers 2.
        uint response = 0;
        QVariantMap results;
        if (mode == Cancel) response = 1;
        if (mode == Refuse) response = 2;
        if (mode == Pick || mode == OwnPath || mode == Forged)
            results.insert(QStringLiteral("color"), QVariant::fromValue(rgb));
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        if (mode == Forged) {
            // Any process that sees the path can send a signal on it.
            QVariantMap white;
            white.insert(QStringLiteral("color"), QVariant::fromValue(PortalRgb{1, 1, 1}));
            QDBusMessage forged = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            forged << 0u << white;
            // The white answer comes from a second connection on the same path and interface
            // before the real one, which waits 200 ms. A client that takes the first Response it
            // sees reads white.
            QDBusConnection::connectToBus(address_, QStringLiteral("stand-in-forger")).send(forged);
        }
        // A copy of the connection handle, so the lambda holds its own handle after this call
        // returns.
        QDBusConnection bus = connection;
        // OwnPath and Forged wait 200 ms. A delay of 0 still waits until this handler has returned
        // to the event loop.
        QTimer::singleShot(mode == OwnPath || mode == Forged ? 200 : 0,
                           [bus, signal] { bus.send(signal); });
        return true;
    }

private:
    QString address_;
    // Starts as an unconnected connection with an empty name until Serve assigns a real one, so
    // the destructor always has a connection to call.
    QDBusConnection bus_{QString()};
};

} // namespace tintor::test
