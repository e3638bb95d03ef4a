#include "platform/instance/single_instance.h"

#include "platform/instance/start_lock.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A folder of this user's alone (mode 0700) in the temporary folder: a socket
// under a predictable name in a folder every user writes to could be taken
// first by someone else. Empty when the name is held by something else (a
// file, a link, another user's folder).
QString privateTempDir()
{
    const QByteArray path = QFile::encodeName(QDir::tempPath() + QStringLiteral("/ferlan-%1").arg(::getuid()));
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return {};
    if ((st.st_mode & 0077) != 0 && ::chmod(path.constData(), 0700) != 0)
        return {};
    return QFile::decodeName(path);
}

// A folder of this user's alone: theirs, not a link, closed to everyone else.
bool IsPrivateFolder(const QString& dir)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(dir).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 0077) == 0;
}

QString instanceDir()
{
    const QString test = QString::fromLocal8Bit(qgetenv("FERLAN_INSTANCE_DIR"));
    if (!test.isEmpty()) {
        QDir().mkpath(test);
        return test;
    }
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return runtime;
    return privateTempDir();
}

QString safeName(const QString& key)
{
    QString out;
    for (QChar c : key)
        out += (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_'))
                   ? c
                   : QLatin1Char('_');
    return out;
}

constexpr int kConnectTimeoutMs = 2000;
constexpr int kAnswerTimeoutMs = 5000;
// A command line is far below this; anything larger is not one of ours.
constexpr qsizetype kMaxMessageBytes = 1 << 20;

} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), m_key(key)
{
    const QString dir = instanceDir();
    if (dir.isEmpty())
        return; // no safe place: the process runs alone
    m_socketPath = dir + QLatin1Char('/') + safeName(key);
    m_lockPath = m_socketPath + QStringLiteral(".lock");
}

SingleInstance::~SingleInstance() { close(); }

void SingleInstance::close()
{
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
}

SingleInstance::SendResult SingleInstance::sendTo(const QString& commandLine, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return SendResult::NoInstance;
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << commandLine;
    }
    socket.write(payload);
    // A live instance holds the socket even when it is too busy to answer:
    // this start must not become a second first instance.
    if (!socket.waitForBytesWritten(kAnswerTimeoutMs))
        return SendResult::NoAnswer;
    // The first instance answers once the text is in its pending block.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(kAnswerTimeoutMs))
            return SendResult::NoAnswer;
    }
    const QByteArray ack = socket.read(1);
    socket.disconnectFromServer();
    return ack == "1" ? SendResult::Delivered : SendResult::NoAnswer;
}

bool SingleInstance::handOverOrListen(const QString& commandLine, bool* listenFailed)
{
    if (listenFailed)
        *listenFailed = false;
    if (m_server)
        return false;
    if (m_socketPath.isEmpty()) {
        if (listenFailed)
            *listenFailed = true;
        return false;
    }
    if (sendTo(commandLine, kConnectTimeoutMs) != SendResult::NoInstance)
        return true;
    // No running instance answered: take the lock so that two starts at the
    // same moment do not both become first, then look once more.
    const TStartLock lock(m_lockPath, kAnswerTimeoutMs);
    if (sendTo(commandLine, kConnectTimeoutMs) != SendResult::NoInstance)
        return true;
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    // In a folder of the user's alone the socket is out of everyone else's
    // reach as it is made; elsewhere it is made in a private folder of its own
    // first and moved into place with the user's rights only.
    m_server->setSocketOptions(IsPrivateFolder(QFileInfo(m_socketPath).absolutePath())
                                   ? QLocalServer::NoOptions
                                   : QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        delete m_server;
        m_server = nullptr;
        if (listenFailed)
            *listenFailed = true;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    return false;
}

void SingleInstance::appendPending(const QString& commandLine)
{
    if (m_pending.isEmpty())
        m_pending = commandLine;
    else
        m_pending += QLatin1Char(' ') + commandLine;
    if (m_pending.size() > kMaxPendingText)
        m_pending.truncate(kMaxPendingText);
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        auto* buffer = new QByteArray;
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [buffer] { delete buffer; });
        auto handle = [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > kMaxMessageBytes) {
                socket->abort();
                return;
            }
            QDataStream in(*buffer);
            in.setVersion(QDataStream::Qt_6_0);
            QString text;
            in.startTransaction();
            in >> text;
            if (!in.commitTransaction())
                return; // wait for the rest
            buffer->clear();
            appendPending(text);
            socket->write("1");
            socket->flush();
            // Told from the event loop, not from inside this socket's signal:
            // opening the files runs events, among them this connection's
            // end, which deletes the socket still emitting.
            QMetaObject::invokeMethod(this, &SingleInstance::commandLineReceived, Qt::QueuedConnection);
        };
        connect(socket, &QLocalSocket::readyRead, this, handle);
        // A client that never sends is dropped.
        QTimer::singleShot(kAnswerTimeoutMs * 2, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            handle();
    }
}

} // namespace platform
