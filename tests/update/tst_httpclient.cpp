#include "httpclient.h"
#include "scriptedhttpserver.h"

#include <QTest>

using namespace quorvex;
using namespace std::chrono_literals;

class tst_httpclient : public QObject
{
    Q_OBJECT

private slots:
    void sendsExactlyTheRequest();
    void reply_data();
    void reply();
    void noConnection_data();
    void noConnection();
    void waitLimit_data();
    void waitLimit();
    void limits_data();
    void limits();
    void defaultLimits();
    void finalStatus_data();
    void finalStatus();
};

void tst_httpclient::sendsExactlyTheRequest()
{
    ScriptedHttpServer server;
    START_SERVER(server, ServerScript().send("HTTP/1.0 200 OK\r\n\r\n1.5"));

    httpGet(server.url());

    const QByteArray expected = "GET /_appsUpdateData/quorvex.txt HTTP/1.0\r\n"
                                "Host: " + server.host() + "\r\n"
                                "Keep-Alive: 300\r\n"
                                "Connection: keep-alive\r\n"
                                "User-Agent: Mozilla/4.0 (compatible; Synapse)\r\n"
                                "\r\n";
    const QList<QByteArray> requests = server.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first(), expected);
}

void tst_httpclient::reply_data()
{
    QTest::addColumn<ServerScript>("script");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    const QByteArray ok = "HTTP/1.0 200 OK\r\n\r\n";
    QTest::newRow("body read until close") << ServerScript().send(ok + "1.5") << 200 << QByteArray("1.5");
    QTest::newRow("line break after the number kept")
        << ServerScript().send(ok + "1.5\r\n") << 200 << QByteArray("1.5\r\n");
    QTest::newRow("spaces around the number kept")
        << ServerScript().send(ok + " 1.5 ") << 200 << QByteArray(" 1.5 ");
    QTest::newRow("two lines kept") << ServerScript().send(ok + "1.5\r\nbeta\r\n") << 200
                                    << QByteArray("1.5\r\nbeta\r\n");
    QTest::newRow("NUL and high bytes kept")
        << ServerScript().send(ok + QByteArray("1\0.\xff", 4)) << 200 << QByteArray("1\0.\xff", 4);
    QTest::newRow("line ends of LF alone")
        << ServerScript().send("HTTP/1.1 200 OK\nContent-Length: 3\n\n1.5") << 200 << QByteArray("1.5");
    QTest::newRow("status line without reason phrase")
        << ServerScript().send("HTTP/1.0 200\r\n\r\n1.5") << 200 << QByteArray("1.5");
    QTest::newRow("204 has no body") << ServerScript().send("HTTP/1.0 204 No Content\r\n\r\n") << 204
                                     << QByteArray();
    QTest::newRow("301 is not followed")
        << ServerScript().send("HTTP/1.0 301 Moved Permanently\r\nLocation: /elsewhere.txt\r\n"
                               "Content-Length: 5\r\n\r\nmoved")
        << 301 << QByteArray("moved");
    QTest::newRow("302 is not followed")
        << ServerScript().send("HTTP/1.1 302 Found\r\nLocation: /elsewhere.txt\r\n"
                               "Content-Length: 0\r\n\r\n")
        << 302 << QByteArray();
    QTest::newRow("404 with its page")
        << ServerScript().send("HTTP/1.0 404 Not Found\r\n\r\nnot here") << 404 << QByteArray("not here");
    QTest::newRow("500 from the server")
        << ServerScript().send("HTTP/1.0 500 Internal Server Error\r\n\r\n") << 500 << QByteArray();
    QTest::newRow("content length bounds the body")
        << ServerScript().send("HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\n1.5 and more") << 200
        << QByteArray("1.5");
    QTest::newRow("chunked body decoded")
        << ServerScript().send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                               "2\r\n1.\r\n1\r\n5\r\n0\r\n\r\n")
        << 200 << QByteArray("1.5");
    QTest::newRow("100 Continue skipped")
        << ServerScript().send("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n"
                               "Content-Length: 3\r\n\r\n1.5")
        << 200 << QByteArray("1.5");
    QTest::newRow("only 100 Continue, then closed") << ServerScript().send("HTTP/1.1 100 Continue\r\n\r\n")
                                                    << 0 << QByteArray();
    QTest::newRow("cut off after the status line")
        << ServerScript().send("HTTP/1.0 200 OK\r\n") << 200 << QByteArray();
    QTest::newRow("cut off inside a sized body")
        << ServerScript().send("HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\n1.") << 200 << QByteArray("1.");
    QTest::newRow("cut off inside a chunk")
        << ServerScript().send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n1.\r\n5\r\n1")
        << 200 << QByteArray("1.1");
    QTest::newRow("cut off 404 keeps its status")
        << ServerScript().send("HTTP/1.0 404 Not Found\r\nContent-Length: 10\r\n\r\nno") << 404
        << QByteArray("no");
    QTest::newRow("not HTTP at all") << ServerScript().send("1.5\r\n") << 0 << QByteArray();
    QTest::newRow("status is not a number")
        << ServerScript().send("HTTP/1.0 OK 200\r\n\r\n1.5") << 0 << QByteArray();
    QTest::newRow("closed without a byte") << ServerScript() << 0 << QByteArray();
}

void tst_httpclient::reply()
{
    QFETCH(ServerScript, script);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    ScriptedHttpServer server;
    START_SERVER(server, script);

    const HttpReply reply = httpGet(server.url());

    QCOMPARE(reply.status, status);
    QCOMPARE(reply.body, body);
    QCOMPARE(server.requests().size(), 1);  // no retry, no redirect followed
}

void tst_httpclient::noConnection_data()
{
    QTest::addColumn<QByteArray>("url");

    ScriptedHttpServer stopped;
    START_SERVER(stopped, ServerScript());
    stopped.stop();
    QTest::newRow("nothing listening") << stopped.url();
    QTest::newRow("host name not resolved") << QByteArray("http://no-such-host.invalid/_appsUpdateData/quorvex.txt");
}

void tst_httpclient::noConnection()
{
    QFETCH(QByteArray, url);

    const HttpReply reply = httpGet(url);

    QCOMPARE(reply.status, 500);
    QCOMPARE(reply.body, QByteArray());
}

void tst_httpclient::waitLimit_data()
{
    QTest::addColumn<ServerScript>("script");
    QTest::addColumn<int>("waitLimitMs");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("silent server gives no status") << ServerScript().hang() << 300 << 0 << QByteArray();
    QTest::newRow("stall after the status line keeps it")
        << ServerScript().send("HTTP/1.0 200 OK\r\n").hang() << 300 << 200 << QByteArray();
    QTest::newRow("stall inside the body keeps what arrived")
        << ServerScript().send("HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\n1.").hang() << 300 << 200
        << QByteArray("1.");
    // Four pauses that together exceed the limit: the limit is per wait, not per transfer.
    QTest::newRow("many short waits add up beyond the limit")
        << ServerScript()
               .pause(1000)
               .send("HTTP/1.0 200 OK\r\n")
               .pause(1000)
               .send("\r\n1")
               .pause(1000)
               .send(".")
               .pause(1000)
               .send("5")
        << 3000 << 200 << QByteArray("1.5");
}

void tst_httpclient::waitLimit()
{
    QFETCH(ServerScript, script);
    QFETCH(int, waitLimitMs);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    ScriptedHttpServer server;
    START_SERVER(server, script);

    TransferLimits limits;
    limits.eachWait = std::chrono::milliseconds(waitLimitMs);
    const HttpReply reply = httpGet(server.url(), limits);

    QCOMPARE(reply.status, status);
    QCOMPARE(reply.body, body);
    QVERIFY(!reply.abandoned);  // a single wait too long keeps what came
}

// The size cap and the limit on the whole transfer, made small. Over either the reply is
// abandoned: nothing of the body counts, only the status is still the server's.
void tst_httpclient::limits_data()
{
    QTest::addColumn<ServerScript>("script");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("abandoned");
    QTest::addColumn<QByteArray>("body");

    const QByteArray ok = "HTTP/1.0 200 OK\r\n\r\n";
    const QByteArray atCap(64, '1');
    QTest::newRow("body as long as the cap kept")
        << ServerScript().send(ok + atCap) << 200 << false << atCap;
    QTest::newRow("one byte over the cap")
        << ServerScript().send(ok + atCap + "2") << 200 << true << QByteArray();
    QTest::newRow("over the cap in many small pieces")
        << ServerScript().send(ok).repeat(65, "3").pause(200).send("4") << 200 << true << QByteArray();
    QTest::newRow("declared length over the cap")
        << ServerScript().send("HTTP/1.0 200 OK\r\nContent-Length: 1000000\r\n\r\n").repeat(100, "0123456789")
        << 200 << true << QByteArray();
    QTest::newRow("chunked body over the cap")
        << ServerScript().send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n").repeat(20, "5\r\n12345\r\n")
        << 200 << true << QByteArray();
    QTest::newRow("endless body") << ServerScript().send(ok).endless("1.5\r\n") << 200 << true << QByteArray();
    QTest::newRow("endless 404 page")
        << ServerScript().send("HTTP/1.0 404 Not Found\r\n\r\n").endless("<p>") << 404 << true << QByteArray();
    // Each byte well within the wait limit, the whole far beyond the limit of the transfer.
    QTest::newRow("body dripping slower than the whole limit")
        << ServerScript().send(ok).drip(200, "1") << 200 << true << QByteArray();
    // Header lines count for the wait limit once complete; these are short enough to pass it.
    QTest::newRow("header lines dripping slower than the whole limit")
        << ServerScript().send("HTTP/1.0 200 OK\r\n").drip(100, "A:b\r\n") << 200 << true << QByteArray();
    QTest::newRow("slow but within the whole limit")
        << ServerScript().send(ok).pause(300).send("1.").pause(300).send("5") << 200 << false << QByteArray("1.5");
}

void tst_httpclient::limits()
{
    QFETCH(ServerScript, script);
    QFETCH(int, status);
    QFETCH(bool, abandoned);
    QFETCH(QByteArray, body);
    ScriptedHttpServer server;
    START_SERVER(server, script);
    TransferLimits limits;
    // Margins wide enough for a loaded machine: the slow rows stay well apart from both limits.
    limits.eachWait = 1500ms;
    limits.whole = 2000ms;
    limits.maxBody = 64;

    const HttpReply reply = httpGet(server.url(), limits);

    QCOMPARE(reply.abandoned, abandoned);
    QCOMPARE(reply.status, status);
    QCOMPARE(reply.body, body);
    QCOMPARE(server.requests().size(), 1);
}

// What every transfer uses unless a test says otherwise, and that a test's setting holds.
void tst_httpclient::defaultLimits()
{
    const TransferLimits builtIn = transferLimits();
    QCOMPARE(builtIn.eachWait, std::chrono::milliseconds(90s));
    QCOMPARE(builtIn.whole, std::chrono::milliseconds(120s));
    QCOMPARE(builtIn.maxBody, qsizetype(4096));

    ScriptedHttpServer server;
    START_SERVER(server, ServerScript().send("HTTP/1.0 200 OK\r\n\r\n").repeat(4096, "1").send("2"));
    QCOMPARE(httpGet(server.url()).abandoned, true);  // one byte over 4 KiB

    ScriptedHttpServer second;
    START_SERVER(second, ServerScript().send("HTTP/1.0 200 OK\r\n\r\n1.5"));
    TransferLimits small = builtIn;
    small.maxBody = 2;
    setTransferLimits(small);
    const HttpReply reply = httpGet(second.url());
    setTransferLimits(builtIn);
    QCOMPARE(reply.abandoned, true);
    QCOMPARE(transferLimits().maxBody, qsizetype(4096));
}

void tst_httpclient::finalStatus_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("responseCode");
    QTest::addColumn<int>("status");

    QTest::newRow("no connection is 500") << false << 0 << 500;
    QTest::newRow("connected without status line is 0") << true << 0 << 0;
    QTest::newRow("interim 100 alone is 0") << true << 100 << 0;
    QTest::newRow("server status passed on") << true << 302 << 302;
    QTest::newRow("server's own 500 passed on") << true << 500 << 500;
}

void tst_httpclient::finalStatus()
{
    QFETCH(bool, connected);
    QFETCH(int, responseCode);
    QFETCH(int, status);

    QCOMPARE(quorvex::finalStatus({connected, responseCode}), status);
}

QTEST_GUILESS_MAIN(tst_httpclient)
#include "tst_httpclient.moc"
