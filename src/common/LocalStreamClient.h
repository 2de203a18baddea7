#pragma once

// The writing end of a connection to a local stream socket server on this
// machine (a QLocalServer's socket), with plain system calls: the program
// needs no network library for it. Writes never raise SIGPIPE; a server that
// has gone closes the connection quietly.

#include <QByteArray>
#include <QString>

namespace common {

class LocalStreamClient {
public:
    LocalStreamClient() = default;
    ~LocalStreamClient();
    LocalStreamClient(const LocalStreamClient &) = delete;
    LocalStreamClient &operator=(const LocalStreamClient &) = delete;

    // The socket file of a server name: the name itself when it is an
    // absolute path, otherwise the name in the temporary folder, where a
    // QLocalServer of that name listens.
    static QString socketPath(const QString &serverName);

    // Connects to the server, waiting at most timeoutMs while it is too busy
    // to take the connection; false when none listens under that name.
    bool connectToServer(const QString &serverName, int timeoutMs);
    bool isConnected() const { return m_socket >= 0; }
    // Bytes handed over but not yet taken by the server.
    qsizetype bytesToWrite() const { return m_pending.size(); }
    // Hands the bytes over and waits at most timeoutMs for the server to take
    // all that is pending. False when the connection broke (it is closed then).
    bool write(const QByteArray &bytes, int timeoutMs);
    void close();

private:
    // Sends what is pending until done, the deadline or a fault.
    bool flush(int timeoutMs);

    int m_socket = -1;
    QByteArray m_pending;
};

} // namespace common
