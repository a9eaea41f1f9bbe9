// The hidden update button's handler, end to end against a real HTTP server on 127.0.0.1.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "httpclient.h"
#include "linklabel.h"
#include "messagebox.h"
#include "messageboxes.h"
#include "numberformat.h"
#include "scriptedhttpserver.h"
#include "serialport.h"
#include "words.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Drives the update check by clicking the button on a real form whose host points to a scripted
// local server, then compares everything the click leaves behind: message boxes, opened addresses,
// the memo text and the requests received. The number format, transfer limits, URL opener and
// working directory are shared by the whole process, so each is set before the click, and all but
// the number format, which each row sets anew, are put back afterwards. A second, smaller table
// checks the message wording without a server.
const quorvex::NumberFormat kCommaDecimal{',', '.'};
const quorvex::NumberFormat kPointDecimal{'.', ','};

// Content-Length is counted from the body, so these replies are complete: "1.5" is announced as 3
// bytes.
ServerScript reply(const QByteArray &status, const QByteArray &body)
{
    return ServerScript().send("HTTP/1.0 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
                               + "\r\n\r\n" + body);
}

// The wording is spelled out here rather than taken from words::updateMessage(), so a change there
// shows up as a failure.
QString newVersion(const QByteArray &page)
{
    return QStringLiteral("Existe uma nova versão deste software de configuração disponível para download. "
                          "Acesse o website ")
           + QString::fromLatin1(page) + QStringLiteral(" para baixar a versão mais recente!");
}

// Normalised because a quoted reply may hold CR LF, as in the row "two lines", and the expected
// text must use the same line breaks as the recorded one.
QString report(const QString &message)
{
    return toolkit::normalizeLineBreaks(toolkit::errorReportText(message));
}

} // namespace

class tst_updatewindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void check_data();
    void check();
    void messages_data();
    void messages();

private:
    // The limits found at the start, kept so that cleanupTestCase() can put them back.
    quorvex::TransferLimits builtInLimits;
};

// A small limit on the whole transfer for the dripping server; every other reply ends at once.
void tst_updatewindow::initTestCase()
{
    builtInLimits = quorvex::transferLimits();
    // Starts from a copy so that only the whole-transfer limit changes; the others keep their
    // built-in values.
    quorvex::TransferLimits limits = builtInLimits;
    limits.whole = std::chrono::milliseconds(3000);
    quorvex::setTransferLimits(limits);
}

void tst_updatewindow::cleanupTestCase()
{
    quorvex::setTransferLimits(builtInLimits);
}

void tst_updatewindow::check_data()
{
    QTest::addColumn<ServerScript>("script");
    QTest::addColumn<bool>("commaDecimal");
    QTest::addColumn<QString>("message"); // "NEW" for the new-version message, "" for none
    // What Memo1 must hold after the click. It starts as "x", so "x" here means the check ended
    // without storing a reply.
    QTest::addColumn<QByteArray>("memo");

    const QString upToDate = QStringLiteral("Sem updates disponíveis! 73 Halvane!");
    // The point of the reply becomes a comma before the text is stored and read: "1.5" turns into
    // "1,5", which is above the program's own 1,4.
    QTest::newRow("1.5 is newer") << reply("200 OK", "1.5") << true << "NEW" << QByteArray("1,5");
    QTest::newRow("1.4 is ours") << reply("200 OK", "1.4") << true << upToDate << QByteArray("1,4");
    // Versions are compared as decimal numbers, not part by part: "1,10" reads as 1.1, which is
    // below 1.4, so no update is announced.
    QTest::newRow("1.10 is the number 1.1") << reply("200 OK", "1.10") << true << upToDate << QByteArray("1,10");
    QTest::newRow("2 is newer") << reply("200 OK", "2") << true << "NEW" << QByteArray("2");
    // Surrounding blanks and line ends do not spoil the number, yet the memo keeps them.
    QTest::newRow("1.5 with CR LF") << reply("200 OK", "1.5\r\n") << true << "NEW" << QByteArray("1,5\r\n");
    QTest::newRow("1.5 among blanks") << reply("200 OK", " 1.5 ") << true << "NEW" << QByteArray(" 1,5 ");
    // Text after the line break makes the whole reply no number. The memo already holds it, so
    // storing comes before reading.
    QTest::newRow("two lines") << reply("200 OK", "1.5\r\nbeta") << true
                               << report(QStringLiteral("\"1,5\r\nbeta\" is an invalid float"))
                               << QByteArray("1,5\r\nbeta");
    // 204 counts as success, so the empty body replaces the memo and then fails as a number.
    QTest::newRow("204 without body") << ServerScript().send("HTTP/1.0 204 No Content\r\n\r\n") << true
                                      << report(QStringLiteral("\"\" is an invalid float")) << QByteArray();
    QTest::newRow("moved permanently") << reply("301 Moved Permanently", "") << true << QString() << QByteArray("x");
    QTest::newRow("found elsewhere") << reply("302 Found", "") << true << QString() << QByteArray("x");
    // The body alone would announce a new version; the refused status is what keeps it from being
    // read.
    QTest::newRow("not found") << reply("404 Not Found", "1.5") << true << QString() << QByteArray("x");
    QTest::newRow("server error") << reply("500 Internal Server Error", "1.5") << true << QString()
                                  << QByteArray("x");
    QTest::newRow("not HTTP") << ServerScript().send("1.5\r\n") << true << QString() << QByteArray("x");
    // The comma is put in whatever the process format is, so with a point as decimal sign "1,5"
    // cannot be read.
    QTest::newRow("point decimal: published text fails first") << reply("200 OK", "1.5") << false
                                                               << report(QStringLiteral("\"1,5\" is an invalid float"))
                                                               << QByteArray("1,5");
    // "2" has no separator and reads under either format; the failure then comes from the
    // program's own "1,4", which shows that the published text is read first.
    QTest::newRow("point decimal: whole number passes, ours fails") << reply("200 OK", "2") << false
                                                                    << report(QStringLiteral("\"1,4\" is an invalid float"))
                                                                    << QByteArray("2");

    // Replies that are no version file: the check ends as silently as for a refused status.
    QTest::newRow("login page of 26 KB answered with 200")
        << ServerScript().send("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n<html><body>").repeat(2000, "<p>Entrar</p>\n")
        << true << QString() << QByteArray("x");
    QTest::newRow("endless body") << ServerScript().send("HTTP/1.0 200 OK\r\n\r\n").endless("1.5\r\n") << true
                                  << QString() << QByteArray("x");
    QTest::newRow("body dripping past the whole limit")
        << ServerScript().send("HTTP/1.0 200 OK\r\n\r\n").drip(200, "1.5") << true << QString() << QByteArray("x");
    // Just within the size cap, and no number: the report quotes it cut, its two lines whole.
    const QByteArray lines = QByteArray("linha de texto\n").repeated(250);
    // The body is 250 lines of 15 bytes, 3750 in all. The report keeps the opening quote and eight
    // lines, ends them with an ellipsis and drops the "is an invalid float" part, while the memo
    // holds the full text.
    QTest::newRow("4 KB of text within the cap: report cut")
        << reply("200 OK", lines) << true
        << QStringLiteral("\"linha de texto\nlinha de texto\nlinha de texto\nlinha de texto\nlinha de texto\n"
                          "linha de texto\nlinha de texto\nlinha de texto\u2026\n\n"
                          "Press OK to ignore and risk data corruption.\nPress Abort to kill the program.")
        << lines;
}

void tst_updatewindow::check()
{
    QFETCH(ServerScript, script);
    QFETCH(bool, commaDecimal);
    QFETCH(QString, message);
    QFETCH(QByteArray, memo);

    // A user's own file of the same name in the working directory is never touched.
    QTemporaryDir work;
    // Remembered because the working directory is process-wide and the temporary folder disappears
    // when the function ends.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work.path());
    QFile own(QStringLiteral("quorvex.txt"));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("meu arquivo");
    own.close();

    ScriptedHttpServer server;
    QVERIFY(server.start(script));
    // Set for each row, since the setting outlives the row before it.
    quorvex::setProcessNumberFormat(commaDecimal ? kCommaDecimal : kPointDecimal);

    // Declared before the form that receives its address, so that it is destroyed after it.
    quorvex::SerialPort serial;
    TForm1 form1(&serial);
    TForm2 form2;
    TForm3 form3;
    form1.updateHost = server.host();
    form1.Memo1 = "x";
    QStringList opened;
    // Records the address instead of starting a browser, and reports success. It captures a local
    // list, so it has to be removed before the function ends.
    toolkit::setUrlOpener([&](const QString &address) {
        opened << address;
        return true;
    });
    MessageBoxes boxes;

    QVERIFY(form1.Button3->isHidden());
    // click() works on a hidden button too. The checks follow without any waiting, so the handler
    // has to finish inside this call.
    form1.Button3->click();

    const QByteArray page = "http://" + server.host() + "/";
    if (message.isEmpty()) {
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(AppVersion, QByteArray("1.4"));
    } else if (message == QLatin1String("NEW")) {
        QCOMPARE(boxes.texts, QStringList{newVersion(page)});
    } else {
        QCOMPARE(boxes.texts, QStringList{message});
    }
    // The page is opened only along with the new-version message.
    QCOMPARE(opened, message == QLatin1String("NEW") ? QStringList{QString::fromLatin1(page)} : QStringList());
    QCOMPARE(form1.Memo1, memo);
    // One request for each row, including 301 and 302: redirects are not followed and failures are
    // not retried.
    QCOMPARE(server.requests().size(), 1);
    // Compared only up to the port, which is the server's own.
    QVERIFY(server.requests().first().startsWith("GET /_appsUpdateData/quorvex.txt HTTP/1.0\r\nHost: 127.0.0.1:"));

    QVERIFY(own.open(QIODevice::ReadOnly));
    QCOMPARE(own.readAll(), QByteArray("meu arquivo"));
    own.close();
    toolkit::setUrlOpener({});
    QDir::setCurrent(previous);
}

void tst_updatewindow::messages_data()
{
    QTest::addColumn<quorvex::UpdateVerdict>("verdict");
    QTest::addColumn<QString>("message");

    // The address passed to the function must appear in the text, so the page is not fixed in the
    // wording.
    QTest::newRow("new version names the page")
        << quorvex::UpdateVerdict::NewVersion
        << QStringLiteral("Existe uma nova versão deste software de configuração disponível para download. "
                          "Acesse o website http://www.quorvex.example/ para baixar a versão mais recente!");
    QTest::newRow("up to date") << quorvex::UpdateVerdict::UpToDate << QStringLiteral("Sem updates disponíveis! 73 Halvane!");
}

void tst_updatewindow::messages()
{
    QFETCH(quorvex::UpdateVerdict, verdict);
    QFETCH(QString, message);

    // Called directly, with no form or server, so a failure here points to the wording alone.
    QCOMPARE(words::updateMessage(verdict, "http://www.quorvex.example/"), message);
}

QTEST_MAIN(tst_updatewindow)
#include "tst_updatewindow.moc"
