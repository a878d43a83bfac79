// One running copy per settings file: every copy rewrites the whole System.tri, so two copies
// on the same file would overwrite each other's saved colours. A second start hands over to the
// first (which comes to the front) and ends.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QSocketNotifier;

namespace tintor {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // key: the settings file's path. The lock belongs to the file itself, however the path is
    // spelled (links, "..", another mount of the same directory); copies using other settings
    // files stay independent.
    explicit SingleInstance(const QString& key);
    ~SingleInstance() override;

    enum class Outcome {
        Alone,       // this copy holds the lock
        GaveWay,     // a running copy holds it and has been asked to come to the front
        Unreachable, // a running copy holds it but does not answer; Problem() says so
        NoPlace,     // no private directory for the lock; Problem() says why
    };
    // answer: listen for later starts (a window does; a command that only holds the lock for a
    // moment does not, so a start meanwhile hears that the file is in use).
    Outcome Acquire(bool answer = true);
    // One line for the user after Unreachable or NoPlace.
    QString Problem() const { return problem_; }

    // Called in the running copy when another start asks for it.
    void OnActivationRequest(std::function<void()> handler) { activate_ = std::move(handler); }
    // When set, each connection of another start is handed over (the handler owns the socket)
    // instead of being taken as a request to come to the front.
    void OnConnection(std::function<void(int fd)> handler) { connection_ = std::move(handler); }
    // Where the running copy listens; another start may connect there (InstanceRequests.h).
    // Empty when there is no private directory for it.
    QString SocketPath();

    // The private directory and the names in it, for tests.
    const std::string& Directory() const { return dir_; }
    std::string LockPath() const { return dir_ + "/" + name_ + ".lock"; }

    // Test hook: replaces accept4 for the listening socket; nullptr restores it.
    using AcceptFunction = int (*)(int fd);
    static void SetAcceptForTesting(AcceptFunction function);

private:
    // Finds (and creates) the private directory and the names of the lock and the socket.
    bool Locate();
    void Accept();
    bool Listen();

    std::string key_;
    std::string dir_;
    std::string name_;
    std::string socketPath_;
    QString problem_;
    int dirFd_ = -1;
    int lockFd_ = -1;
    int listenFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> activate_;
    std::function<void(int fd)> connection_;
};

} // namespace tintor
