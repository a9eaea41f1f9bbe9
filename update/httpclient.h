#pragma once

#include <QByteArray>
#include <chrono>

namespace quorvex {

// The bounds of one transfer. The reply is outside input: a captive portal's login page, a
// misconfigured or a hostile server must not hold the window or fill the memory.
struct TransferLimits
{
    // Every single wait for data once connected; the transfer ends there, keeping what came.
    std::chrono::milliseconds eachWait = std::chrono::seconds(90);
    // The whole transfer from the moment the connection stands; past it nothing counts.
    std::chrono::milliseconds whole = std::chrono::seconds(120);
    // The update file is one version number: a longer body is not one.
    qsizetype maxBody = 4096;
};

// The limits every transfer uses unless given others: the ones above, or what a test set.
TransferLimits transferLimits();
// For tests only, so that a limit can be reached in a second rather than in minutes; the
// program never calls it.
void setTransferLimits(const TransferLimits &limits);

struct HttpReply
{
    int status = 0;    // see finalStatus
    QByteArray body;   // what arrived, decoded from chunked coding; partial if cut off
    // The body passed maxBody or the transfer its whole limit: the reply is not to be used,
    // and body is empty. status is still what the server said, if it said anything.
    bool abandoned = false;
};

// One plain HTTP/1.0 GET on a fresh connection, straight to the host (no proxy, no
// redirects followed). Blocks the calling thread until the transfer ends, at the latest
// limits.whole after the connection was made. The connection attempt itself is bounded
// only by the operating system.
HttpReply httpGet(const QByteArray &url, const TransferLimits &limits = transferLimits());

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
