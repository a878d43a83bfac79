// The portal's global shortcuts, step by step: CreateSession, then on its Response
// BindShortcuts, then on that Response the shortcut is live and each Activated signal for it
// runs the call back. Every call is asynchronous; a request's answer comes as a Response signal
// on the request object named by the handle token.
#include "platform/GlobalShortcutPortal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDebug>
#include <QRandomGenerator>
#include <QVariantMap>
#include <utility>
#include <vector>

namespace tintor {

namespace {

constexpr const char* PortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* ShortcutsInterface = "org.freedesktop.portal.GlobalShortcuts";
constexpr const char* RequestInterface = "org.freedesktop.portal.Request";
constexpr const char* SessionInterface = "org.freedesktop.portal.Session";

// BindShortcuts' list: a(sa{sv}), the id and its description and preferred trigger.
using ShortcutList = QList<std::pair<QString, QVariantMap>>;

QString NewToken() {
    return QStringLiteral("tintor%1").arg(QRandomGenerator::global()->generate() & 0x7FFFFFFF);
}

// A vardict argument of a received message.
QVariantMap ToMap(const QVariant& value) {
    if (value.canConvert<QDBusArgument>()) {
        const QDBusArgument argument = value.value<QDBusArgument>();
        if (argument.currentSignature() == QLatin1String("a{sv}"))
            return qdbus_cast<QVariantMap>(argument);
        return {};
    }
    return value.toMap();
}

// The session handle is a string in the portal's documentation and an object path in some
// portals; either will do.
QString PathText(const QVariant& value) {
    if (value.canConvert<QDBusObjectPath>()) return value.value<QDBusObjectPath>().path();
    return value.toString();
}

// Error names that say the portal has no global shortcuts at all, rather than a failure.
bool MeansAbsent(const QString& error) {
    return error == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod") ||
           error == QLatin1String("org.freedesktop.DBus.Error.UnknownInterface") ||
           error == QLatin1String("org.freedesktop.DBus.Error.UnknownObject") ||
           error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
           error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

} // namespace

class GlobalShortcutPortal::Session : public QObject {
    Q_OBJECT
public:
    Session(GlobalShortcutPortal& owner, GlobalShortcutOptions options,
            std::function<void()> onActivated)
        : owner_(owner), options_(std::move(options)), onActivated_(std::move(onActivated)) {}
    ~Session() override;

    void Start();
    State state() const { return state_; }

private slots:
    // The portal's signals: a request's answer, the shortcut pressed, the session ended.
    void Response(const QDBusMessage& message);
    void Activated(const QDBusMessage& message);
    void Closed(const QDBusMessage& message);

private:
    struct Early {
        QString sender;
        uint response;
        QVariantMap results;
    };

    void Ask(const QString& method, const QList<QVariant>& arguments, const QString& token);
    void Asked(QDBusPendingCallWatcher* watcher, const QString& method);
    void Answer(uint response, const QVariantMap& results);
    void ListenToRequest(const QString& path);
    void StopListeningToRequest();
    void CloseSession();
    void Bind();
    void GiveUp(const QString& why, bool warning);
    void SetState(State state);
    bool FromPortal(const QString& sender) const { return !portal_.isEmpty() && sender == portal_; }

    GlobalShortcutPortal& owner_;
    GlobalShortcutOptions options_;
    std::function<void()> onActivated_;
    QString connectionName_;
    QDBusConnection bus_{QString()};
    State state_ = State::Idle;
    // The unique bus name of the portal, learnt from its reply to our first call; signals from
    // any other connection are not the portal's.
    QString portal_;
    QString requestPath_;
    QString sessionPath_;
    // Answers that came before the portal's reply named its connection.
    std::vector<Early> early_;
};

GlobalShortcutPortal::GlobalShortcutPortal(GlobalShortcutOptions options,
                                           std::function<void()> onActivated, QObject* parent)
    : QObject(parent),
      session_(std::make_unique<Session>(*this, std::move(options), std::move(onActivated))) {}

GlobalShortcutPortal::~GlobalShortcutPortal() = default;

void GlobalShortcutPortal::Start() {
    session_->Start();
}

GlobalShortcutPortal::State GlobalShortcutPortal::state() const {
    return session_->state();
}

GlobalShortcutPortal::Session::~Session() {
    StopListeningToRequest();
    CloseSession();
    if (!connectionName_.isEmpty()) QDBusConnection::disconnectFromBus(connectionName_);
}

void GlobalShortcutPortal::Session::Start() {
    if (state_ != State::Idle) return;
    qDBusRegisterMetaType<std::pair<QString, QVariantMap>>();
    qDBusRegisterMetaType<ShortcutList>();
    if (options_.busAddress.isEmpty()) {
        bus_ = QDBusConnection::sessionBus();
    } else {
        connectionName_ =
            QStringLiteral("tintor-shortcuts-%1").arg(QRandomGenerator::global()->generate());
        bus_ = QDBusConnection::connectToBus(options_.busAddress, connectionName_);
    }
    if (!bus_.isConnected()) return GiveUp(QStringLiteral("セッションバスに接続できません"), false);

    SetState(State::CreatingSession);
    const QString token = NewToken();
    QVariantMap callOptions;
    callOptions.insert(QStringLiteral("handle_token"), token);
    callOptions.insert(QStringLiteral("session_handle_token"), NewToken());
    Ask(QStringLiteral("CreateSession"), {callOptions}, token);
}

void GlobalShortcutPortal::Session::Ask(const QString& method, const QList<QVariant>& arguments,
                                        const QString& token) {
    // The request's path is known before the call, so listen first: an answer that comes at
    // once is not missed.
    QString sender = bus_.baseService();
    sender.remove(0, sender.startsWith(':') ? 1 : 0);
    sender.replace('.', '_');
    ListenToRequest(
        QStringLiteral("%1/request/%2/%3").arg(QLatin1String(PortalPath), sender, token));

    QDBusMessage call = QDBusMessage::createMethodCall(options_.service, QLatin1String(PortalPath),
                                                       QLatin1String(ShortcutsInterface), method);
    call.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, method](QDBusPendingCallWatcher* finished) { Asked(finished, method); });
}

void GlobalShortcutPortal::Session::Asked(QDBusPendingCallWatcher* watcher, const QString& method) {
    watcher->deleteLater();
    if (state_ == State::Unavailable) return;
    const QDBusMessage reply = watcher->reply();
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (MeansAbsent(reply.errorName()))
            return GiveUp(QStringLiteral("デスクトップポータルにグローバルショートカットの機能が"
                                         "ありません"),
                          false);
        return GiveUp(QStringLiteral("デスクトップポータルが %1 に失敗しました: %2")
                          .arg(method, reply.errorMessage()),
                      true);
    }
    // The reply comes from the portal itself: its sender is the connection whose signals count.
    if (portal_.isEmpty()) portal_ = reply.service();
    const QString path = PathText(reply.arguments().value(0));
    // Older portals name the request object themselves.
    if (!path.isEmpty() && path != requestPath_) ListenToRequest(path);

    std::vector<Early> early;
    early.swap(early_);
    for (const Early& pending : early)
        if (FromPortal(pending.sender)) Answer(pending.response, pending.results);
}

void GlobalShortcutPortal::Session::ListenToRequest(const QString& path) {
    StopListeningToRequest();
    requestPath_ = path;
    bus_.connect(options_.service, requestPath_, QLatin1String(RequestInterface),
                 QStringLiteral("Response"), this, SLOT(Response(QDBusMessage)));
}

void GlobalShortcutPortal::Session::StopListeningToRequest() {
    if (requestPath_.isEmpty() || !bus_.isConnected()) return;
    bus_.disconnect(options_.service, requestPath_, QLatin1String(RequestInterface),
                    QStringLiteral("Response"), this, SLOT(Response(QDBusMessage)));
    requestPath_.clear();
}

void GlobalShortcutPortal::Session::CloseSession() {
    if (!bus_.isConnected() || sessionPath_.isEmpty()) return;
    // The portal ends the session (and frees its keys) when asked, or when we leave the bus.
    bus_.send(QDBusMessage::createMethodCall(
        options_.service, sessionPath_, QLatin1String(SessionInterface), QStringLiteral("Close")));
    sessionPath_.clear();
}

void GlobalShortcutPortal::Session::Response(const QDBusMessage& message) {
    const QList<QVariant> args = message.arguments();
    const uint response = args.value(0).toUInt();
    const QVariantMap results = ToMap(args.value(1));
    // Anyone on the bus who learns the request's path can send a signal there; only the
    // portal's own answers count. Until its reply names it, an answer waits.
    if (portal_.isEmpty()) {
        early_.push_back({message.service(), response, results});
        return;
    }
    if (FromPortal(message.service())) Answer(response, results);
}

void GlobalShortcutPortal::Session::Answer(uint response, const QVariantMap& results) {
    if (state_ != State::CreatingSession && state_ != State::Binding) return;
    StopListeningToRequest();
    if (response != 0)
        return GiveUp(response == 1
                          ? QStringLiteral("グローバルショートカットの登録は取り消されました")
                          : QStringLiteral("デスクトップポータルがグローバルショートカットを"
                                           "拒否しました"),
                      false);
    if (state_ == State::Binding) return SetState(State::Bound);

    sessionPath_ = PathText(results.value(QStringLiteral("session_handle")));
    if (sessionPath_.isEmpty())
        return GiveUp(QStringLiteral("デスクトップポータルの応答にセッションがありません"), true);
    Bind();
}

void GlobalShortcutPortal::Session::Bind() {
    SetState(State::Binding);
    bus_.connect(options_.service, QLatin1String(PortalPath), QLatin1String(ShortcutsInterface),
                 QStringLiteral("Activated"), this, SLOT(Activated(QDBusMessage)));
    bus_.connect(options_.service, sessionPath_, QLatin1String(SessionInterface),
                 QStringLiteral("Closed"), this, SLOT(Closed(QDBusMessage)));

    QVariantMap shortcut;
    shortcut.insert(QStringLiteral("description"), options_.description);
    if (!options_.preferredTrigger.isEmpty())
        shortcut.insert(QStringLiteral("preferred_trigger"), options_.preferredTrigger);
    const ShortcutList shortcuts{{options_.id, shortcut}};

    const QString token = NewToken();
    QVariantMap callOptions;
    callOptions.insert(QStringLiteral("handle_token"), token);
    Ask(QStringLiteral("BindShortcuts"),
        {QVariant::fromValue(QDBusObjectPath(sessionPath_)), QVariant::fromValue(shortcuts),
         options_.parentWindow, callOptions},
        token);
}

void GlobalShortcutPortal::Session::Activated(const QDBusMessage& message) {
    if (state_ != State::Bound || !FromPortal(message.service())) return;
    const QList<QVariant> args = message.arguments();
    if (PathText(args.value(0)) != sessionPath_ || args.value(1).toString() != options_.id) return;
    if (onActivated_) onActivated_();
}

void GlobalShortcutPortal::Session::Closed(const QDBusMessage& message) {
    if (!FromPortal(message.service()) || state_ == State::Unavailable) return;
    sessionPath_.clear(); // closed already: nothing to close when we end
    GiveUp(QStringLiteral("デスクトップポータルがグローバルショートカットのセッションを閉じました"),
           false);
}

void GlobalShortcutPortal::Session::GiveUp(const QString& why, bool warning) {
    StopListeningToRequest();
    CloseSession();
    // The desktop simply has no global shortcut for us: the window works as before, so this
    // is a note in the log, never a message box.
    const QString line = QStringLiteral("グローバルショートカットは使えません: %1").arg(why);
    if (warning)
        qWarning().noquote() << line;
    else
        qInfo().noquote() << line;
    SetState(State::Unavailable);
}

void GlobalShortcutPortal::Session::SetState(State state) {
    if (state_ == state) return;
    state_ = state;
    emit owner_.stateChanged(state);
}

} // namespace tintor

#include "GlobalShortcutPortal.moc"
