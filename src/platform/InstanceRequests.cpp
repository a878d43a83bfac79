// One line each way over a Unix socket: the running copy reads without blocking under its event
// loop; the asking start blocks, as it has nothing else to do.
#include "platform/InstanceRequests.h"

#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace tintor {

namespace {
// A request is one short word; anything longer is not one.
constexpr qsizetype MaxLine = 256;

void SendAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent,
                                 static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            // The answer is short; a full buffer clears as soon as the other end reads.
            pollfd out{fd, POLLOUT, 0};
            if (::poll(&out, 1, 1000) <= 0) return;
        } else {
            return; // the asking start has gone
        }
    }
}
} // namespace

// One connection: reads its line, then waits for the handler's answer.
class InstanceRequests::Peer : public QObject {
public:
    Peer(int fd, InstanceRequests* owner) : QObject(owner), fd_(fd), owner_(owner) {
        notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { Finish(line_); });
        timer_.start(RequestTimeoutMs);
    }
    ~Peer() override {
        if (fd_ >= 0) ::close(fd_);
    }

    void Answer(const QByteArray& answer) {
        if (fd_ < 0) return;
        SendAll(fd_, answer + '\n');
        ::close(fd_);
        fd_ = -1;
        deleteLater();
    }

private:
    void Read() {
        char buffer[MaxLine];
        for (;;) {
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n > 0) {
                line_.append(buffer, n);
                const qsizetype end = line_.indexOf('\n');
                if (end >= 0) return Finish(line_.left(end));
                if (line_.size() > MaxLine) return Finish({});
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            return Finish(line_); // the other end closed (or failed) before a line end
        }
    }

    void Finish(const QByteArray& line) {
        notifier_->setEnabled(false);
        timer_.stop();
        owner_->Dispatch(this, line.trimmed());
    }

    int fd_;
    InstanceRequests* owner_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer timer_;
    QByteArray line_;
};

InstanceRequests::~InstanceRequests() = default;

void InstanceRequests::On(const QByteArray& request, std::function<void(Reply)> handler) {
    handlers_[request] = std::move(handler);
}

void InstanceRequests::Take(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    new Peer(fd, this);
}

void InstanceRequests::Dispatch(Peer* peer, const QByteArray& line) {
    const auto handler = handlers_.find(line);
    if (handler == handlers_.end()) {
        peer->deleteLater();
        if (other_) other_();
        return;
    }
    // Run from the event loop, not from inside the socket's notification: a handler may run a
    // loop of its own (the picker) for as long as the user takes.
    QPointer<Peer> guard(peer);
    const std::function<void(Reply)> run = handler->second;
    QTimer::singleShot(0, this, [guard, run] {
        if (!guard) return;
        run([guard](const QByteArray& answer) {
            if (guard) guard->Answer(answer);
        });
    });
}

std::optional<QByteArray> AskRunningCopy(const QString& socketPath, const QByteArray& request) {
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    SendAll(fd, request + '\n');
    QByteArray answer;
    char buffer[MaxLine];
    for (;;) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        answer.append(buffer, n);
        if (answer.contains('\n') || answer.size() > 64 * 1024) break;
    }
    ::close(fd);
    const qsizetype end = answer.indexOf('\n');
    if (end < 0) return std::nullopt;
    return answer.left(end);
}

} // namespace tintor
