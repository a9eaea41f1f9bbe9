#include "buildconfig.h"
#include "conversionerror.h"
#include "scriptedhttpserver.h"
#include "updateaddress.h"
#include "updatecheck.h"

#include <QTest>

using namespace quorvex;

Q_DECLARE_METATYPE(quorvex::NumberFormat)
Q_DECLARE_METATYPE(quorvex::UpdateVerdict)

namespace {

const NumberFormat brazilian{',', '.'};
const NumberFormat english{'.', ','};
const QByteArray ownVersion = "1.4";

} // namespace

class tst_updatecheck : public QObject
{
    Q_OBJECT

private slots:
    void addresses_data();
    void addresses();
    void builtInHost();
    void compare_data();
    void compare();
    void compareFails_data();
    void compareFails();
    void wholeCheck_data();
    void wholeCheck();
    void wholeCheckConversionFails();
};

void tst_updatecheck::addresses_data()
{
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<QByteArray>("updateFile");
    QTest::addColumn<QByteArray>("makerPage");

    QTest::newRow("host name") << QByteArray("www.quorvex.example")
                               << QByteArray("http://www.quorvex.example/_appsUpdateData/quorvex.txt")
                               << QByteArray("http://www.quorvex.example/");
    QTest::newRow("host with port") << QByteArray("127.0.0.1:8080")
                                    << QByteArray("http://127.0.0.1:8080/_appsUpdateData/quorvex.txt")
                                    << QByteArray("http://127.0.0.1:8080/");
}

void tst_updatecheck::addresses()
{
    QFETCH(QByteArray, host);
    QFETCH(QByteArray, updateFile);
    QFETCH(QByteArray, makerPage);

    QCOMPARE(updateFileUrl(host), updateFile);
    QCOMPARE(makerPageUrl(host), makerPage);
}

void tst_updatecheck::builtInHost()
{
    QCOMPARE(updateFileUrl(), QByteArray("http://" QUORVEX_MAKER_HOST "/_appsUpdateData/quorvex.txt"));
    QCOMPARE(makerPageUrl(), QByteArray("http://" QUORVEX_MAKER_HOST "/"));
}

void tst_updatecheck::compare_data()
{
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<QByteArray>("published");
    QTest::addColumn<UpdateVerdict>("verdict");
    QTest::addColumn<QByteArray>("scratchAfter");

    QTest::newRow("1.5 is newer") << brazilian << QByteArray("1.5") << UpdateVerdict::NewVersion
                                  << QByteArray("1,5");
    QTest::newRow("1.4 is the same") << brazilian << QByteArray("1.4") << UpdateVerdict::UpToDate
                                     << QByteArray("1,4");
    QTest::newRow("1.40 is the same number") << brazilian << QByteArray("1.40") << UpdateVerdict::UpToDate
                                             << QByteArray("1,40");
    QTest::newRow("1.10 is 1.1, older") << brazilian << QByteArray("1.10") << UpdateVerdict::UpToDate
                                        << QByteArray("1,10");
    QTest::newRow("2 is newer") << brazilian << QByteArray("2") << UpdateVerdict::NewVersion
                                << QByteArray("2");
    QTest::newRow("line break kept in the scratch text")
        << brazilian << QByteArray("1.5\r\n") << UpdateVerdict::NewVersion << QByteArray("1,5\r\n");
    QTest::newRow("surrounding spaces kept") << brazilian << QByteArray(" 1.5 ") << UpdateVerdict::NewVersion
                                             << QByteArray(" 1,5 ");
}

void tst_updatecheck::compare()
{
    QFETCH(NumberFormat, format);
    QFETCH(QByteArray, published);
    QFETCH(UpdateVerdict, verdict);
    QFETCH(QByteArray, scratchAfter);
    QByteArray scratch = published;

    QCOMPARE(compareVersions(scratch, ownVersion, format), verdict);

    QCOMPARE(scratch, scratchAfter);
}

void tst_updatecheck::compareFails_data()
{
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<QByteArray>("published");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("two lines") << brazilian << QByteArray("1.5\r\nbeta")
                               << QByteArray("\"1,5\r\nbeta\" is an invalid float");
    QTest::newRow("empty text") << brazilian << QByteArray() << QByteArray("\"\" is an invalid float");
    QTest::newRow("both fail: the published text is named")
        << english << QByteArray("1.5") << QByteArray("\"1,5\" is an invalid float");
    // Rule 1 is off here, but a comma is still no decimal point.
    QTest::newRow("point locale without grouping")
        << NumberFormat{'.', '.'} << QByteArray("1.5") << QByteArray("\"1,5\" is an invalid float");
    QTest::newRow("published converts, own fails") << english << QByteArray("2")
                                                   << QByteArray("\"1,4\" is an invalid float");
}

void tst_updatecheck::compareFails()
{
    QFETCH(NumberFormat, format);
    QFETCH(QByteArray, published);
    QFETCH(QByteArray, message);
    QByteArray scratch = published;

    QByteArray raised = "<no error>";
    try {
        compareVersions(scratch, ownVersion, format);
    } catch (const ConversionError &error) {
        raised = error.message();
    }

    QCOMPARE(raised, message);
    QCOMPARE(scratch, QByteArray(published).replace('.', ','));
}

void tst_updatecheck::wholeCheck_data()
{
    QTest::addColumn<ServerScript>("script");
    QTest::addColumn<UpdateVerdict>("verdict");
    QTest::addColumn<QByteArray>("scratchAfter");

    QTest::newRow("published 1.5: new version")
        << ServerScript().send("HTTP/1.0 200 OK\r\n\r\n1.5\r\n") << UpdateVerdict::NewVersion
        << QByteArray("1,5\r\n");
    QTest::newRow("published 1.10: up to date")
        << ServerScript().send("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n1.10") << UpdateVerdict::UpToDate
        << QByteArray("1,10");
    QTest::newRow("302: no download, scratch untouched")
        << ServerScript().send("HTTP/1.0 302 Found\r\nLocation: /\r\n\r\n1.5") << UpdateVerdict::NoDownload
        << QByteArray("earlier text");
    QTest::newRow("404: no download") << ServerScript().send("HTTP/1.0 404 Not Found\r\n\r\n")
                                      << UpdateVerdict::NoDownload << QByteArray("earlier text");
    // A captive portal's login page answered with 200: far too long to be a version number.
    QTest::newRow("login page over the size cap: no download")
        << ServerScript().send("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n<html>").repeat(2000, "<p>login</p>")
        << UpdateVerdict::NoDownload << QByteArray("earlier text");
    QTest::newRow("endless body: no download") << ServerScript().send("HTTP/1.0 200 OK\r\n\r\n").endless("1.5")
                                               << UpdateVerdict::NoDownload << QByteArray("earlier text");
}

void tst_updatecheck::wholeCheck()
{
    QFETCH(ServerScript, script);
    QFETCH(UpdateVerdict, verdict);
    QFETCH(QByteArray, scratchAfter);
    ScriptedHttpServer server;
    START_SERVER(server, script);
    QByteArray scratch = "earlier text";
    QByteArray own = ownVersion;

    QCOMPARE(checkForUpdate(scratch, own, server.url(), brazilian), verdict);

    QCOMPARE(scratch, scratchAfter);
    QCOMPARE(own, verdict == UpdateVerdict::NoDownload ? QByteArray("1.4") : QByteArray("1,4"));
}

void tst_updatecheck::wholeCheckConversionFails()
{
    ScriptedHttpServer server;
    START_SERVER(server, ServerScript().send("HTTP/1.0 204 No Content\r\n\r\n"));
    QByteArray scratch = "earlier text";
    QByteArray own = ownVersion;

    QByteArray raised = "<no error>";
    try {
        checkForUpdate(scratch, own, server.url(), brazilian);
    } catch (const ConversionError &error) {
        raised = error.message();
    }

    QCOMPARE(raised, QByteArray("\"\" is an invalid float"));
    QCOMPARE(scratch, QByteArray());
    QCOMPARE(own, QByteArray("1,4"));
}

QTEST_GUILESS_MAIN(tst_updatecheck)
#include "tst_updatecheck.moc"
