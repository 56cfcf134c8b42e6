#pragma once
// A tiny HTTP server on 127.0.0.1 for download tests. It answers every
// request with the one response the test set, or never answers (stall).
// It runs on the test's own thread: the program's download waits in a local
// event loop, which serves the server's connections as well.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

class LoopbackHttpServer : public QObject {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    // "http://127.0.0.1:PORT", without a closing "/".
    QString baseAddress() const;

    // Every request gets this status and body. Without a length the body is
    // ended by closing the connection.
    void respond(int status, const QByteArray &body, bool sendLength = true);
    // Requests are read but never answered.
    void stall();

    // The request heads received (request line and header lines).
    const QList<QByteArray> &requests() const { return m_requests; }

private:
    void serve(QTcpSocket *socket);

    QTcpServer m_server;
    QByteArray m_response;
    bool m_stall = false;
    QList<QByteArray> m_requests;
};
