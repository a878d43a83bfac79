// Requests another start sends the running copy over the single-copy socket: one line asked,
// one line answered. A connection that asks nothing known (as a plain second start does) is a
// request to come to the front.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <optional>

namespace tintor {

class InstanceRequests : public QObject {
    Q_OBJECT
public:
    // Sends the answer line (without its line end) and closes the connection.
    using Reply = std::function<void(const QByteArray& answer)>;

    explicit InstanceRequests(QObject* parent = nullptr) : QObject(parent) {}
    ~InstanceRequests() override;

    // The handler of a request line; it answers through reply, now or later (the connection
    // stays open until it does, or until this object goes).
    void On(const QByteArray& request, std::function<void(Reply reply)> handler);
    // A connection that asks nothing known, or nothing within a short time.
    void OnOther(std::function<void()> handler) { other_ = std::move(handler); }

    // Takes over an accepted connection (SingleInstance::OnConnection).
    void Take(int fd);

    // How long a connection may take to send its line.
    static constexpr int RequestTimeoutMs = 2000;

private:
    class Peer;
    void Dispatch(Peer* peer, const QByteArray& line);

    std::map<QByteArray, std::function<void(Reply)>> handlers_;
    std::function<void()> other_;
};

// Sends a request line to the copy listening at socketPath and waits for its answer line (as
// long as it takes: a pick waits for the user). Nothing when no copy listens there or it closes
// without an answer (a copy that does not know the request).
std::optional<QByteArray> AskRunningCopy(const QString& socketPath, const QByteArray& request);

} // namespace tintor
