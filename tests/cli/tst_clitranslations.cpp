// The command line's catalogues (cli/i18n/*.ts): every message translated, none left over from
// texts the sources no longer have, none of the sources' texts missing, and each translation
// keeps the placeholders of its source.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#ifndef QUORVEX_LUPDATE
#error "QUORVEX_LUPDATE must name Qt's lupdate"
#endif

namespace {

struct Message {
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete", or empty for a finished one
};

QString sourceDir()
{
    return QString::fromLocal8Bit(qgetenv("QUORVEX_SOURCE_DIR"));
}

QList<Message> readCatalogue(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            messages.append(Message{});
        } else if (xml.name() == QLatin1String("source") && !messages.isEmpty()) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().translation = xml.readElementText();
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QSet<QString> placeholders(const QString &text)
{
    QSet<QString> found;
    static const QRegularExpression re(QStringLiteral("%[1-9]"));
    for (const QRegularExpressionMatch &m : re.globalMatch(text))
        found.insert(m.captured());
    return found;
}

} // namespace

class tst_clitranslations : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data();
    void everyMessageIsTranslated();
    void everyMessageIsTranslated_data() { catalogue_data(); }
    void catalogueMatchesTheSources();
    void catalogueMatchesTheSources_data() { catalogue_data(); }
};

void tst_clitranslations::catalogue_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(sourceDir() + QStringLiteral("/cli/i18n"));
    const QStringList files = dir.entryList({QStringLiteral("quorvex-cli_*.ts")}, QDir::Files, QDir::Name);
    QVERIFY2(files.contains(QStringLiteral("quorvex-cli_pt.ts")), qPrintable(files.join(u' ')));
    QVERIFY2(files.contains(QStringLiteral("quorvex-cli_es.ts")), qPrintable(files.join(u' ')));
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void tst_clitranslations::everyMessageIsTranslated()
{
    QFETCH(QString, path);
    QString error;
    const QList<Message> messages = readCatalogue(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    for (const Message &m : messages) {
        QVERIFY2(m.type.isEmpty(), qPrintable(m.type + QStringLiteral(": ") + m.source));
        QVERIFY2(!m.translation.trimmed().isEmpty(), qPrintable(m.source));
        QVERIFY2(placeholders(m.translation) == placeholders(m.source),
                 qPrintable(m.source + QStringLiteral("\n -> ") + m.translation));
        // The help's columns: a source that ends its lines with a line break, or begins with one,
        // is put together with others, and so is its translation.
        QCOMPARE(m.translation.endsWith(u'\n'), m.source.endsWith(u'\n'));
        QCOMPARE(m.translation.startsWith(u'\n'), m.source.startsWith(u'\n'));
    }
}

// lupdate over the sources as they are now, on a copy of the catalogue: a text added to the
// sources comes out unfinished, one taken out of them vanished.
void tst_clitranslations::catalogueMatchesTheSources()
{
    QFETCH(QString, path);
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString copy = scratch.filePath(QStringLiteral("copy.ts"));
    QVERIFY(QFile::copy(path, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
    const QDir cli(sourceDir() + QStringLiteral("/cli"));
    for (const QString &name : cli.entryList({QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDir::Name))
        arguments << cli.filePath(name);
    arguments << QStringLiteral("-ts") << copy;

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(QUORVEX_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    QString error;
    const QList<Message> messages = readCatalogue(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList stale;
    for (const Message &m : messages) {
        if (!m.type.isEmpty())
            stale << m.type + QStringLiteral(": ") + m.source;
    }
    QVERIFY2(stale.isEmpty(), qPrintable(stale.join(u'\n')));
    QCOMPARE(messages.size(), readCatalogue(path, &error).size());
}

QTEST_GUILESS_MAIN(tst_clitranslations)
#include "tst_clitranslations.moc"
