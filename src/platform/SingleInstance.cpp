// Single instance through a lock file and a Unix socket, both named after the settings path.
// The kernel's lock on the file (flock) decides which copy runs: it is held exactly as long as
// that copy lives, so a crashed owner's file never counts. The socket carries a second start's
// request to come to the front.
#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tintor {

namespace {

// The socket address of a path, or false when the path is too long for one.
bool SocketAddress(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// Asks the copy listening at path to come to the front. The connection waits in its queue
// until that copy takes it, also after this one has ended; a full queue is not waited for.
void RequestActivation(const QByteArray& path) {
    sockaddr_un address;
    if (!SocketAddress(path, address)) return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        static constexpr char Request[] = "activate\n";
        [[maybe_unused]] const ssize_t sent = ::send(fd, Request, sizeof Request - 1, MSG_NOSIGNAL);
    }
    ::close(fd);
}

} // namespace

SingleInstance::SingleInstance(const QString& key) {
    const QByteArray hash =
        QCryptographicHash::hash(QDir::cleanPath(key).toUtf8(), QCryptographicHash::Sha1).toHex();
    // The socket and the lock live in the user's runtime directory, not loose in /tmp.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    name_ = dir + QStringLiteral("/tintor-") + QString::fromLatin1(hash.left(16));
}

SingleInstance::~SingleInstance() {
    if (listenFd_ >= 0) {
        delete notifier_;
        ::close(listenFd_);
        ::unlink(QFile::encodeName(name_).constData());
    }
    // The lock file stays: removing it would let a start that opened it meanwhile lock a file
    // nobody else can find any more.
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool SingleInstance::Acquire() {
    const QByteArray path = QFile::encodeName(name_);
    // The file only says who runs, for a person looking: it is written but never flushed to
    // the disk, which would make every start wait for it.
    lockFd_ = ::open((path + ".lock").constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    int locked = -1;
    if (lockFd_ >= 0) {
        do {
            locked = ::flock(lockFd_, LOCK_EX | LOCK_NB);
        } while (locked != 0 && errno == EINTR);
    }
    if (locked != 0) {
        if (lockFd_ >= 0) ::close(lockFd_);
        lockFd_ = -1;
        RequestActivation(path);
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(lockFd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::write(lockFd_, pid.data(), pid.size());
    }
    // A socket left by a crashed copy goes; without a socket this copy still runs alone.
    sockaddr_un address;
    if (!SocketAddress(path, address)) return true;
    ::unlink(path.constData());
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) return true;
    if (::bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listenFd_, 4) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return true;
    }
    notifier_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleInstance::Accept);
    return true;
}

void SingleInstance::Accept() {
    int peer;
    while ((peer = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
        // Every connection is a request to come to the front; its content is not needed.
        ::close(peer);
        if (activate_) activate_();
    }
}

} // namespace tintor
