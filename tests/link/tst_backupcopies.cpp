// The copies kept before every write: their names, that none replaces another file, and that
// only the program's own copies, under the names it gave them, are ever let go.

#include "backupcopies.h"
#include "settingsjson.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestBackupCopies : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void aCopyNeverReplacesAFile();
    void theNewestAreKeptAndTheUsersAreLeftAlone();
    void theFolderFollowsTheDataHome();
    void aLineThatDoesNotDecodeIsKeptAsItIs_data();
    void aLineThatDoesNotDecodeIsKeptAsItIs();
};

namespace {

const QDateTime kWhen(QDate(2026, 12, 16), QTime(14, 30, 5));

QString contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void TestBackupCopies::names_data()
{
    QTest::addColumn<QByteArray>("callsign");
    QTest::addColumn<int>("attempt");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QByteArray("PY2XYZ") << 1 << "PY2XYZ-20261216-143005.quorvex.json";
    QTest::newRow("a second in the same second") << QByteArray("PY2XYZ") << 2 << "PY2XYZ-20261216-143005-2.quorvex.json";
    QTest::newRow("a slash is no folder") << QByteArray("../PY2/X") << 1 << "___PY2_X-20261216-143005.quorvex.json";
    QTest::newRow("Latin-1 bytes") << QByteArray("PY\xc7" "2") << 1 << "PY_2-20261216-143005.quorvex.json";
    QTest::newRow("nothing left") << QByteArray("..") << 1 << "tracker-20261216-143005.quorvex.json";
    QTest::newRow("empty") << QByteArray() << 1 << "tracker-20261216-143005.quorvex.json";
}

void TestBackupCopies::names()
{
    QFETCH(QByteArray, callsign);
    QFETCH(int, attempt);
    QFETCH(QString, name);
    QCOMPARE(quorvex::backupFileName(callsign, kWhen, attempt), name);
}

void TestBackupCopies::aCopyNeverReplacesAFile()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("deep/backups"); // made when missing
    const auto first = quorvex::saveBackupCopy(folder, "PY2XYZ", "first", kWhen);
    QVERIFY2(first.error.isEmpty(), qPrintable(first.error));
    const auto second = quorvex::saveBackupCopy(folder, "PY2XYZ", "second", kWhen);
    QVERIFY(second.error.isEmpty());
    QVERIFY(first.path != second.path);
    QCOMPARE(contents(first.path), QStringLiteral("first"));
    QCOMPARE(contents(second.path), QStringLiteral("second"));
    QVERIFY(second.path.endsWith(QStringLiteral("-2.quorvex.json")));

    QVERIFY(QFile(dir.filePath("file")).open(QIODevice::WriteOnly));
    const auto nowhere = quorvex::saveBackupCopy(dir.filePath("file/backups"), "PY2XYZ", "x", kWhen);
    QVERIFY(nowhere.path.isEmpty());
    QVERIFY(!nowhere.error.isEmpty());
}

void TestBackupCopies::theNewestAreKeptAndTheUsersAreLeftAlone()
{
    QTemporaryDir dir;
    const QString folder = dir.path();
    QStringList paths;
    for (int i = 0; i < 5; ++i)
        paths << quorvex::saveBackupCopy(folder, "PY2XYZ", QByteArray::number(i), kWhen.addSecs(i)).path;
    // The user renames the oldest to keep it, moves the second away, and has a file of their own.
    QVERIFY(QFile::rename(paths[0], dir.filePath("keep-this.json")));
    QTemporaryDir elsewhere;
    QVERIFY(QFile::rename(paths[1], elsewhere.filePath("moved.json")));
    QVERIFY(QFile(dir.filePath("PY2XYZ-20200101-000000.json")).open(QIODevice::WriteOnly));

    quorvex::pruneBackupCopies(folder, 2);
    QVERIFY(!QFile::exists(paths[2])); // the oldest of the program's own
    QVERIFY(QFile::exists(paths[3]));
    QVERIFY(QFile::exists(paths[4]));
    QVERIFY(QFile::exists(dir.filePath("keep-this.json")));
    QVERIFY(QFile::exists(elsewhere.filePath("moved.json")));
    QVERIFY(QFile::exists(dir.filePath("PY2XYZ-20200101-000000.json"))); // looks like one, is not ours

    // Saving prunes to the number kept.
    for (int i = 5; i < 5 + quorvex::kBackupCopiesKept + 3; ++i)
        quorvex::saveBackupCopy(folder, "PY2XYZ", QByteArray::number(i), kWhen.addSecs(i));
    const QStringList ours = QDir(folder).entryList({"PY2XYZ-2026*.quorvex.json"}, QDir::Files);
    QCOMPARE(ours.size(), quorvex::kBackupCopiesKept);
    QVERIFY(!ours.contains(QFileInfo(paths[3]).fileName()));
    QVERIFY(QFile::exists(dir.filePath("keep-this.json")));
}

void TestBackupCopies::theFolderFollowsTheDataHome()
{
#ifdef Q_OS_WIN
    QSKIP("Windows keeps them under %APPDATA%");
#else
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.path()));
    QCOMPARE(quorvex::backupFolder(), dir.path() + QStringLiteral("/quorvex/backups"));
#endif
}

// The copy of a board whose line does not decode is the line alone, named by what its first
// columns hold when that is a name at all.
void TestBackupCopies::aLineThatDoesNotDecodeIsKeptAsItIs_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    const QByteArray rest = "1XTeste" + QByteArray(134, ' ');
    QTest::newRow("callsign in its columns") << "PY2XYZ    " + rest << "PY2XYZ-20261216-143005.quorvex.json";
    QTest::newRow("an echoing board") << "ZN0CALL   " + QByteArray(" 12Teste") + QByteArray(130, ' ')
                                      << "ZN0CALL-20261216-143005.quorvex.json";
    QTest::newRow("a slash in the columns") << "../etc/x  " + rest << "tracker-20261216-143005.quorvex.json";
    QTest::newRow("Latin-1 letters") << "PU2\xe7\xe3O    " + rest << "tracker-20261216-143005.quorvex.json";
    QTest::newRow("blank columns") << QByteArray(10, ' ') + rest << "tracker-20261216-143005.quorvex.json";
    QTest::newRow("a short line with a blank") << QByteArray("A B\x01") << "tracker-20261216-143005.quorvex.json";
}

void TestBackupCopies::aLineThatDoesNotDecodeIsKeptAsItIs()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const auto copy = quorvex::saveBackupCopy(dir.path(), line, kWhen);
    QVERIFY2(copy.error.isEmpty(), qPrintable(copy.error));
    QCOMPARE(QFileInfo(copy.path).fileName(), name);
    QFile file(copy.path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    cli::SettingsDocument document;
    const auto problem = cli::documentFromJson(QJsonDocument::fromJson(file.readAll()).object(), document);
    QVERIFY2(!problem, problem ? qPrintable(problem->message()) : "");
    QVERIFY(!document.settings);
    QCOMPARE(document.receivedLine, line);
}

QTEST_GUILESS_MAIN(TestBackupCopies)
#include "tst_backupcopies.moc"
