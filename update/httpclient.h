#pragma once

#include <QByteArray>
#include <chrono>

namespace quorvex {

struct HttpReply
{
    int status = 0;    // see finalStatus
    QByteArray body;   // what arrived, decoded from chunked coding; partial if cut off
};

// One plain HTTP/1.0 GET on a fresh connection, straight to the host (no proxy, no
// redirects followed). Blocks the calling thread until the transfer ends. waitLimit
// bounds every single wait for data once connected, not the transfer as a whole; the
// connection attempt is bounded only by the operating system.
HttpReply httpGet(const QByteArray &url,
                  std::chrono::milliseconds waitLimit = std::chrono::seconds(90));

// How a transfer ended, as far as the status we report depends on it.
struct TransferEnd
{
    bool connected = false;  // a TCP connection to the server was made
    long responseCode = 0;   // the last status line the HTTP layer accepted, 0 for none
};

// 500 when no connection could be made; 0 when no usable status line arrived (not HTTP,
// no number, the wait failed, or only an interim 100 came before the end); otherwise
// the server's status, even when the body was cut off afterwards.
int finalStatus(const TransferEnd &end);

} // namespace quorvex
