#pragma once
// One running instance per program and version in a user's session, over a
// local socket named after a key (program name + version key). The first
// instance listens and keeps the command lines that later starts hand over
// in a pending text (at most 4095 characters, command lines separated by one
// blank); a later start connects, hands over its command line and ends. A
// socket left by a crashed first instance is removed by the next start.
// The socket and its lock live in FERLAN_INSTANCE_DIR when set, else in
// $XDG_RUNTIME_DIR, else in ferlan-<user id>, a folder of the user's alone
// (mode 0700) in the temporary folder. When that name is held by anything
// else, no socket is opened and the process runs alone.
#include <QObject>
#include <QString>

class QLocalServer;

namespace platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxPendingText = 4095;

    explicit SingleInstance(const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another instance runs and has taken `commandLine` (or holds
    // the socket without answering): this process is a second start and
    // should end. False when this process is
    // now the first instance (listening). `listenFailed` tells that no socket
    // could be opened (the process then runs alone, reachable by no one).
    bool handOverOrListen(const QString& commandLine, bool* listenFailed = nullptr);
    bool isFirst() const { return m_server != nullptr; }

    // The forwarded text; empty when nothing is pending.
    QString pendingText() const { return m_pending; }
    void clearPending() { m_pending.clear(); }
    // Appends one command line as the block does (a blank between two, cut at 4095).
    void appendPending(const QString& commandLine);

    const QString& socketPath() const { return m_socketPath; }
    void close();

signals:
    // One per command line received.
    void commandLineReceived();

private:
    enum class SendResult { NoInstance, Delivered, NoAnswer };
    SendResult sendTo(const QString& commandLine, int timeoutMs);
    void onNewConnection();

    QString m_key;
    QString m_socketPath;
    QString m_lockPath;
    QLocalServer* m_server = nullptr;
    QString m_pending;
};

} // namespace platform
