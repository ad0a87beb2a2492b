#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>

// A tiny HTTP server on loopback for client tests: each request head, once whole, goes to `answer`,
// whose bytes (status line, headers and body) are written back before the connection closes.
class LoopbackHttp : public QObject {
 public:
  using Answer = std::function<QByteArray(const QByteArray& head)>;

  explicit LoopbackHttp(Answer answer) : m_answer(std::move(answer)) {
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          m_buffer[socket] += socket->readAll();
          if (!m_buffer[socket].contains("\r\n\r\n")) return;
          socket->write(m_answer(m_buffer[socket]));
          socket->disconnectFromHost();
        });
      }
    });
  }

  QString url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
  }

 private:
  Answer m_answer;
  QTcpServer m_server;
  QHash<QTcpSocket*, QByteArray> m_buffer;
};
