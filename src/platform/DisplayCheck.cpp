// Checking for an X server or a Wayland compositor before Qt starts.
#include "platform/DisplayCheck.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace tintor {

namespace {

// An unset variable and an empty one both give "", so every caller treats them alike.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value given to a Qt command-line option ("-platform xcb" or "--platform=xcb").
std::string OptionValue(int argc, char** argv, std::string_view option) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // A leading "--" is cut to "-", so "--platform=xcb" and "-platform=xcb" read the same.
        if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') arg.remove_prefix(1);
        // For option "display", "-display=:1" has 11 characters, more than 8; characters 1 to 7
        // are "display" and character 8 is "=", so ":1" is returned.
        if (arg.size() > option.size() + 1 && arg.substr(1, option.size()) == option &&
            arg[option.size() + 1] == '=')
            return std::string(arg.substr(option.size() + 2));
        // The value is taken from the next argument; a bare option given last has no value and is
        // passed over. The first match wins.
        if (arg.size() == option.size() + 1 && arg.substr(1) == option && i + 1 < argc)
            return argv[i + 1];
    }
    return "";
}

// Empty when the X server answers, else what is missing.
std::string CheckX11(int argc, char** argv) {
    // A -display argument takes precedence over DISPLAY.
    std::string display = OptionValue(argc, argv, "display");
    if (display.empty()) display = Env("DISPLAY");
    if (display.empty()) return "X ディスプレイがありません (DISPLAY が設定されていません)";
    // xcb_connect returns a connection object even when it fails, so its error state is read and
    // the connection is released in both cases.
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed) return "X ディスプレイ " + display + " に接続できません";
    return "";
}

// Empty when a Wayland compositor listens on its socket, else what is missing.
std::string CheckWayland() {
    std::string name = Env("WAYLAND_DISPLAY");
    if (name.empty()) name = "wayland-0";
    std::string path = name;
    // An absolute name is used as the socket path as it stands; any other name lies in
    // XDG_RUNTIME_DIR.
    if (name.front() != '/') {
        const std::string runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.empty())
            return "Wayland コンポジタがありません (XDG_RUNTIME_DIR が設定されていません)";
        path = runtime + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    bool reached = false;
    // The path and its terminating NUL must fit in sun_path; a longer path counts as unreachable.
    if (path.size() < sizeof address.sun_path) {
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0) {
            // connect succeeds only when something listens on the socket.
            reached =
                ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
        }
    }
    if (!reached) return "Wayland コンポジタ " + path + " に接続できません";
    return "";
}

} // namespace

std::string MissingDisplayMessage(int argc, char** argv) {
    std::string platforms = OptionValue(argc, argv, "platform");
    if (platforms.empty()) platforms = Env("QT_QPA_PLATFORM");
    if (platforms.empty()) platforms = "xcb";

    std::vector<std::string> missing;
    std::string_view rest = platforms;
    // "wayland;xcb" tries "wayland", then "xcb"; the first reachable entry ends the search with
    // "".
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        std::string_view entry = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::string_view name = entry.substr(0, entry.find(':')); // options follow ":"
        // Empty entries, as in "xcb;;", are skipped; a name other than xcb or wayland… gives an
        // empty reason and so counts as available.
        if (name.empty()) continue;
        std::string reason;
        if (name == "xcb")
            reason = CheckX11(argc, argv);
        else if (name.substr(0, 7) == "wayland")
            reason = CheckWayland();
        if (reason.empty()) return "";
        missing.push_back(reason);
    }
    // This is reached only when every entry was empty, such as ";".
    if (missing.empty()) return "";
    std::string line = "tintor: 画面がないため起動できません: ";
    for (std::size_t i = 0; i < missing.size(); ++i)
        line += (i ? "、" : "") + missing[i];
    return line;
}

// The variable is set only when the user set no platform and a Wayland session is present.
void PreferX11OnWayland() {
    if (Env("QT_QPA_PLATFORM").empty() && !Env("WAYLAND_DISPLAY").empty())
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
}

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

// This state is shared by the guard and the message handler and is read and changed only under
// heldMutex; holding is true from construction until Release.
std::mutex heldMutex;
bool holding = false;
// The arguments as given: the application object takes its own options out of argv.
std::vector<std::string>* heldArguments = nullptr;
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* held = nullptr;

// The rebuilt context carries only the category; file, line and function are not kept.
void Forward(QtMessageHandler handler, const HeldMessage& message) {
    const QByteArray category = message.category.toUtf8();
    const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
    handler(message.type, context, message.text);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    std::unique_lock lock(heldMutex);
    if (!holding) {
        const QtMessageHandler handler = previousHandler;
        // The lock is dropped before the call, so a handler that logs again re-enters HoldMessage
        // without deadlocking on the non-recursive mutex.
        lock.unlock();
        handler(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        held->push_back({type, QString::fromUtf8(context.category ? context.category : ""), text});
        return;
    }
    // argv is rebuilt from the saved copies and ends with a null pointer that argc does not count.
    std::vector<char*> argv;
    for (std::string& argument : *heldArguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string missing =
        MissingDisplayMessage(static_cast<int>(argv.size() - 1), argv.data());
    if (!missing.empty()) {
        // _Exit runs no exit handlers and flushes no streams, so stderr is flushed by hand first.
        std::fprintf(stderr, "%s\n", missing.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Another fatal error: what Qt said before it, then the error itself (which aborts).
    for (const HeldMessage& message : *held)
        Forward(previousHandler, message);
    held->clear();
    previousHandler(type, context, text);
}

} // namespace

DisplayFailureGuard::DisplayFailureGuard(int argc, char** argv) {
    std::lock_guard lock(heldMutex);
    heldArguments = new std::vector<std::string>(argv, argv + argc);
    held = new std::vector<HeldMessage>;
    holding = true;
    previousHandler = qInstallMessageHandler(HoldMessage);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    Release();
}

// A second call, including the one from the destructor, returns at once; the messages are moved
// out under the lock and forwarded after it is released.
void DisplayFailureGuard::Release() {
    std::vector<HeldMessage> messages;
    {
        std::lock_guard lock(heldMutex);
        if (!holding) return;
        holding = false;
        messages = std::move(*held);
        delete held;
        held = nullptr;
        delete heldArguments;
        heldArguments = nullptr;
    }
    // The previous handler is restored before forwarding, so messages logged from here on go
    // straight to it.
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : messages)
        Forward(previousHandler, message);
}

} // namespace tintor
