#pragma once
// Bounds what one connection may send for one request. QtHttpServer 6.4 buffers a request whole
// before it hands it over, so a guard that sees the bytes first refuses an oversized request
// (400 "RequestTooLarge") and closes the connection before it fills the memory.
#include <QtGlobal>

class QTcpSocket;

namespace request_size_guard {

// Headers and the JSON body together.
constexpr qint64 maxRequestBytes = 512 * 1024 + 32 * 1024;

// Must be called before the HTTP server connects to the socket's readyRead.
void watch(QTcpSocket *socket);
// A whole request has been handed over: its bytes no longer count.
void requestCompleted(QTcpSocket *socket);

} // namespace request_size_guard
