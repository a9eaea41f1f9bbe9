#pragma once

// Runs tests/support/httpserver.py for one test case and gives its address and the raw
// requests it received. Replies are written as the exact bytes on the wire.

#include <QByteArray>
#include <QDir>
#include <QMetaType>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

class ServerScript
{
public:
    ServerScript &send(const QByteArray &bytes)
    {
        arguments << QStringLiteral("--send") << escaped(bytes);
        return *this;
    }
    ServerScript &pause(int milliseconds)
    {
        arguments << QStringLiteral("--pause") << QString::number(milliseconds);
        return *this;
    }
    // Keep the connection open, silent, until the client gives up.
    ServerScript &hang()
    {
        arguments << QStringLiteral("--hang");
        return *this;
    }
    // bytes, count times over: a large reply without a file of that size.
    ServerScript &repeat(qint64 count, const QByteArray &bytes)
    {
        arguments << QStringLiteral("--repeat") << QString::number(count) << escaped(bytes);
        return *this;
    }
    // bytes again and again, as fast as the client takes them, until it gives up.
    ServerScript &endless(const QByteArray &bytes)
    {
        arguments << QStringLiteral("--endless") << escaped(bytes);
        return *this;
    }
    // bytes one at a time, milliseconds apart, again and again until the client gives up.
    ServerScript &drip(int milliseconds, const QByteArray &bytes)
    {
        arguments << QStringLiteral("--drip") << QString::number(milliseconds) << escaped(bytes);
        return *this;
    }

    QStringList arguments;

private:
    // Every byte as \xNN, so NUL, CR and non-ASCII bytes survive the command line.
    static QString escaped(const QByteArray &bytes)
    {
        QString text;
        for (const char byte : bytes)
            text += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(byte), 2, 16, QChar('0'));
        return text;
    }
};
Q_DECLARE_METATYPE(ServerScript)

class ScriptedHttpServer
{
public:
    ~ScriptedHttpServer() { stop(); }

    // The port stays known, and nothing listens on it any more.
    void stop()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    bool start(const ServerScript &script)
    {
        const QString source = qEnvironmentVariable("QUORVEX_SOURCE_DIR");
        QStringList arguments{source + QStringLiteral("/tests/support/httpserver.py"),
                              QStringLiteral("--record"), records.path()};
        process.start(QStringLiteral("python3"), arguments + script.arguments);
        if (!process.waitForStarted())
            return false;
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(30000))
                return false;
        }
        port = process.readLine().trimmed().toUShort();
        return port != 0;
    }

    QByteArray host() const { return "127.0.0.1:" + QByteArray::number(port); }
    QByteArray url(const QByteArray &path = "/_appsUpdateData/quorvex.txt") const
    {
        return "http://" + host() + path;
    }

    // The raw bytes of every request received so far, in the order the connections came.
    QList<QByteArray> requests() const
    {
        QList<QByteArray> all;
        for (int number = 1;; ++number) {
            QFile file(QDir(records.path()).filePath(QStringLiteral("request-%1.bin").arg(number)));
            if (!file.open(QIODevice::ReadOnly))
                return all;
            all << file.readAll();
        }
    }

private:
    QProcess process;
    QTemporaryDir records;
    quint16 port = 0;
};

#define START_SERVER(server, script) QVERIFY2((server).start(script), "the test HTTP server did not start")
