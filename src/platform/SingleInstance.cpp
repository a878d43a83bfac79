// Single instance through a lock file and a Unix socket in a private directory of the user.
// The lock is the kernel's (flock): it is held exactly as long as the copy that took it lives,
// so a lock file left behind by a crash, empty or unreadable, never counts. The socket carries
// a second start's request to come to the front; only the user's own processes can reach it.
#include "platform/SingleInstance.h"

#include "platform/Utf8.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace tintor {

namespace {

SingleInstance::AcceptFunction acceptOverride = nullptr;

int AcceptPeer(int fd) {
    if (acceptOverride) return acceptOverride(fd);
    return ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
}

// How long a listening socket rests after accept fails for want of resources.
constexpr int AcceptRetryMs = 500;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Opens a directory that must be ours: a real directory (no link), owned by this user. With
// strict, nobody else may have any access to it; a directory of ours that allows more is
// narrowed to 0700 first.
int OpenOwnDirectory(const std::string& path, bool strict) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    bool ours = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    if (ours && strict && (st.st_mode & 077) != 0) ours = ::fchmod(fd, 0700) == 0;
    if (!ours) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Creates (if need be) and opens path as a private directory of ours.
int MakeOwnDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return -1;
    return OpenOwnDirectory(path, true);
}

// The user's private directory for the lock: $XDG_RUNTIME_DIR/tintor when the runtime
// directory is the user's own and closed to others, else tintor in the user's cache directory.
// Never a guessable name in a directory that others may write.
int PrivateDirectory(std::string& path) {
    const std::string runtime = Env("XDG_RUNTIME_DIR");
    if (!runtime.empty() && runtime.front() == '/') {
        const int parent = OpenOwnDirectory(runtime, false);
        struct stat st {};
        const bool closed = parent >= 0 && ::fstat(parent, &st) == 0 && (st.st_mode & 077) == 0;
        if (parent >= 0) ::close(parent);
        if (closed) {
            path = runtime + "/tintor";
            const int fd = MakeOwnDirectory(path);
            if (fd >= 0) return fd;
        }
    }
    std::string cache = Env("XDG_CACHE_HOME");
    if (cache.empty() || cache.front() != '/') {
        const std::string home = Env("HOME");
        if (home.empty() || home.front() != '/') return -1;
        cache = home + "/.cache";
    }
    if (::mkdir(cache.c_str(), 0700) != 0 && errno != EEXIST) return -1;
    const int parent = OpenOwnDirectory(cache, false);
    if (parent < 0) return -1;
    ::close(parent);
    path = cache + "/tintor";
    return MakeOwnDirectory(path);
}

// The settings file as the file system knows it: the device and inode of its real directory
// and its real name, so every spelling of the same file gives the same key.
std::string FileIdentity(const std::string& path) {
    std::string real = path;
    if (char* resolved = ::realpath(path.c_str(), nullptr)) {
        real = resolved;
        std::free(resolved);
    }
    const std::size_t slash = real.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : real.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? real : real.substr(slash + 1);
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return real;
    return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino) + "/" + base;
}

// A socket address for path; a path too long for one is reached through the directory's
// descriptor instead.
bool SocketAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

// Whether the other end of a connected socket is a process of this user.
bool PeerIsUs(int fd) {
    ucred cred{};
    socklen_t size = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &size) == 0 && cred.uid == ::geteuid();
}

// Asks the copy listening at path to come to the front. True when it was reached (the request
// waits in its queue until that copy takes it, also after this one has ended).
bool RequestActivation(const std::string& path) {
    sockaddr_un address;
    if (!SocketAddress(path, address)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool reached = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        reached = PeerIsUs(fd);
        static constexpr char Request[] = "activate\n";
        if (reached) {
            [[maybe_unused]] const ssize_t sent =
                ::send(fd, Request, sizeof Request - 1, MSG_NOSIGNAL);
        }
    } else if (errno == EAGAIN) {
        reached = true; // its queue is full of requests: it is there, just busy
    }
    ::close(fd);
    return reached;
}

} // namespace

SingleInstance::SingleInstance(const QString& key) : key_(QFile::encodeName(key).toStdString()) {}

SingleInstance::~SingleInstance() {
    if (listenFd_ >= 0) {
        delete notifier_;
        ::close(listenFd_);
        ::unlinkat(dirFd_, (name_ + ".sock").c_str(), 0);
    }
    if (lockFd_ >= 0) ::close(lockFd_);
    if (dirFd_ >= 0) ::close(dirFd_);
}

void SingleInstance::SetAcceptForTesting(AcceptFunction function) {
    acceptOverride = function;
}

bool SingleInstance::Locate() {
    if (dirFd_ >= 0) return true;
    dirFd_ = PrivateDirectory(dir_);
    if (dirFd_ < 0) return false;
    const QByteArray hash = QCryptographicHash::hash(QByteArray::fromStdString(FileIdentity(key_)),
                                                     QCryptographicHash::Sha1)
                                .toHex();
    name_ = hash.left(16).toStdString();
    socketPath_ = dir_ + "/" + name_ + ".sock";
    if (socketPath_.size() >= sizeof(sockaddr_un::sun_path))
        socketPath_ = "/proc/self/fd/" + std::to_string(dirFd_) + "/" + name_ + ".sock";
    return true;
}

QString SingleInstance::SocketPath() {
    return Locate() ? QString::fromLocal8Bit(socketPath_) : QString();
}

SingleInstance::Outcome SingleInstance::Acquire(bool answer) {
    if (!Locate()) {
        problem_ = U("TINTOR の二重起動を防ぐための自分専用のフォルダを作れません");
        return Outcome::NoPlace;
    }

    // A lock file that cannot be opened (left unreadable, or not a file) is replaced: only the
    // kernel's lock on it counts, never what it holds.
    const std::string lockName = name_ + ".lock";
    for (int attempt = 0; attempt < 2 && lockFd_ < 0; ++attempt) {
        lockFd_ =
            ::openat(dirFd_, lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        struct stat st {};
        if (lockFd_ >= 0 && (::fstat(lockFd_, &st) != 0 || !S_ISREG(st.st_mode))) {
            ::close(lockFd_);
            lockFd_ = -1;
        }
        if (lockFd_ < 0 && ::unlinkat(dirFd_, lockName.c_str(), 0) != 0)
            ::unlinkat(dirFd_, lockName.c_str(), AT_REMOVEDIR);
    }
    if (lockFd_ < 0) {
        problem_ = U("TINTOR の二重起動を防ぐためのロックファイルを作れません: ") +
                   QString::fromLocal8Bit(dir_ + "/" + lockName);
        return Outcome::NoPlace;
    }
    int locked;
    do {
        locked = ::flock(lockFd_, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(lockFd_);
        lockFd_ = -1;
        if (RequestActivation(socketPath_)) return Outcome::GaveWay;
        problem_ = U("同じ設定ファイルを使う TINTOR が動いていますが、応答がありません");
        return Outcome::Unreachable;
    }
    // Who holds it, for a person looking; nothing reads it back.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(lockFd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::write(lockFd_, pid.data(), pid.size());
    }
    if (answer) Listen();
    return Outcome::Alone;
}

bool SingleInstance::Listen() {
    // A socket left by a crashed copy goes; without a socket this copy still runs alone.
    sockaddr_un address;
    if (!SocketAddress(socketPath_, address)) return false;
    ::unlinkat(dirFd_, (name_ + ".sock").c_str(), 0);
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) return false;
    // Only the owner may connect, whatever the umask (the directory is closed to others too).
    ::fchmod(listenFd_, 0600);
    if (::bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::fchmodat(dirFd_, (name_ + ".sock").c_str(), 0600, 0) != 0 ||
        ::listen(listenFd_, 4) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        ::unlinkat(dirFd_, (name_ + ".sock").c_str(), 0);
        return false;
    }
    notifier_ = new QSocketNotifier(listenFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SingleInstance::Accept);
    return true;
}

void SingleInstance::Accept() {
    for (;;) {
        const int peer = AcceptPeer(listenFd_);
        if (peer < 0) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors or memory: the connection stays queued and the socket stays
                // readable, so rest a while instead of being woken again at once.
                notifier_->setEnabled(false);
                QTimer::singleShot(AcceptRetryMs, this, [this] { notifier_->setEnabled(true); });
            }
            return;
        }
        // Others cannot reach the socket; should one, it is ignored.
        const bool ours = PeerIsUs(peer);
        if (ours && connection_) {
            connection_(peer);
            continue;
        }
        // Without a handler, every connection is a request to come to the front; its content is
        // not needed.
        ::close(peer);
        if (ours && activate_) activate_();
    }
}

} // namespace tintor
