// The program's start: the arguments it takes (one settings file, --help, --version), answered
// by the built program itself, and Qt's own texts in Portuguese once the start-up steps have run.

#include "messagebox.h"
#include "messageboxes.h"
#include "startup.h"
#include "windows.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Checks the program's start at three levels: the argument parser called directly, the built
// executable run as a child process and judged by its exit code and output, and the start-up steps
// run inside the test's own process. Qt Test calls the slots in declaration order and fills each
// table from the matching _data slot first. So startup::initialise() runs only in the last slot,
// and the two argument tests do not depend on it.
class tst_startup : public QObject
{
    Q_OBJECT

private slots:
    void parseArguments_data();
    void parseArguments();
    void programAnswersItsArguments_data();
    void programAnswersItsArguments();
    void qtTextsArePortuguese();
};

void tst_startup::parseArguments_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    // The action travels as an int; the test casts the parsed enum value the same way before
    // comparing.
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("problem"); // a part of it

    using A = startup::Arguments;
    QTest::newRow("none") << QStringList{} << int(A::Window) << ""
                          << "";
    QTest::newRow("one file") << QStringList{"a.quorvex.json"} << int(A::Window) << "a.quorvex.json"
                              << "";
    QTest::newRow("--help") << QStringList{"--help"} << int(A::Help) << ""
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << int(A::Help) << ""
                        << "";
    QTest::newRow("--version") << QStringList{"--version"} << int(A::Version) << ""
                               << "";
    // Help wins over a file given earlier, and the file is dropped: the row expects an empty name,
    // not a.json.
    QTest::newRow("--help after a file") << QStringList{"a.json", "--help"} << int(A::Help) << ""
                                         << "";
    // After a bare -- every word is a file name, so --help lands in the file field and the action
    // stays Window.
    QTest::newRow("--help after -- is a file") << QStringList{"--", "--help"} << int(A::Window) << "--help"
                                               << "";
    QTest::newRow("- is a file name") << QStringList{"-"} << int(A::Window) << "-"
                                      << "";
    QTest::newRow("two files") << QStringList{"a.json", "b.json"} << int(A::Refused) << ""
                               << "um arquivo de cada vez; foram dados 2 (a.json, b.json)";
    // The -- itself is not counted, while -b behind it is a file name and not an unknown option:
    // two files in all.
    QTest::newRow("two files after --") << QStringList{"--", "a.json", "-b"} << int(A::Refused) << ""
                                        << "foram dados 2";
    // The unknown option decides the outcome even though a single valid file follows it, and that
    // file is not handed on.
    QTest::newRow("an unknown option") << QStringList{"--force", "a.json"} << int(A::Refused) << ""
                                       << "opção desconhecida: --force";
}

void tst_startup::parseArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QString, file);
    QFETCH(QString, problem);
    // The first entry stands for the program's name. The row "none" passes only if the parser
    // skips it instead of taking it for a file.
    const startup::Arguments parsed = startup::parseArguments(QStringList{"quorvex-config"} + arguments);
    QCOMPARE(int(parsed.action), action);
    QCOMPARE(parsed.file, file);
    // The empty case needs its own check, since contains() with an empty string is true for any
    // text and would let an unexpected problem through.
    if (problem.isEmpty())
        QVERIFY(parsed.problem.isEmpty());
    else
        QVERIFY2(parsed.problem.contains(problem), qPrintable(parsed.problem));
}

void tst_startup::programAnswersItsArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("display"); // a platform to show windows on
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // the whole standard output, or a part of it
    QTest::addColumn<QString>("err"); // a part of the standard error

    QTest::newRow("--help, without a display")
        << QStringList{"--help"} << false << 0 << "Uso: quorvex-config [ARQUIVO]\n"
        << "";
    QTest::newRow("--version, without a display") << QStringList{"--version"} << false << 0 << "quorvex-config 1.4\n"
                                                  << "";
    // Qt's own option and its value must be taken out before the words are judged; otherwise
    // -platform would be refused as unknown and offscreen would count as a file.
    QTest::newRow("--help beside Qt's own options")
        << QStringList{"-platform", "offscreen", "--help"} << false << 0 << "--version"
        << "";
    // Refused arguments end the program with status 2, and the reason goes to the standard error.
    QTest::newRow("two files") << QStringList{"a.quorvex.json", "b.quorvex.json"} << true << 2 << ""
                               << "um arquivo de cada vez";
    QTest::newRow("an unknown option") << QStringList{"--bogus"} << true << 2 << ""
                                       << "opção desconhecida: --bogus";
}

void tst_startup::programAnswersItsArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QTemporaryDir folder; // where a file of those names would be looked for: none is there
    QProcess program;
    program.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed so that the desktop the tests run on cannot lend the child a display. Rows without
    // one then pass only if the answer comes before Qt needs a platform.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    if (display)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // LC_ALL outranks LANG and the other LC_ variables, so the child's locale is the same on each
    // machine and accented words such as "opção" can be read back as UTF-8 below.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    program.setProcessEnvironment(environment);
    // QUORVEX_CONFIG must expand to a string literal naming the built program, because
    // QStringLiteral works at compile time.
    program.start(QStringLiteral(QUORVEX_CONFIG), arguments);
    QVERIFY(program.waitForStarted());
    // A program that took the words for a file name shows its window and waits for the user.
    const bool ended = program.waitForFinished(20000);
    // Kill the child before the check below: a failing QVERIFY2 leaves the function at once.
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    QVERIFY2(ended, "the program did not end by itself");
    const QString stdOut = QString::fromUtf8(program.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(program.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
    // Only a text that ends in a line break and does not start with "Uso" is compared whole:
    // "quorvex-config 1.4\n" is, while the usage line is just the beginning of the help and
    // "--version" a word inside it.
    if (out.endsWith(u'\n') && !out.startsWith(QLatin1String("Uso")))
        QCOMPARE(stdOut, out);
    else
        QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    // An empty column demands a silent standard error, so even a stray Qt warning fails the row.
    if (err.isEmpty())
        QCOMPARE(stdErr, QString());
    else
        QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
}

// The start-up steps load Qt's Portuguese: the edit boxes' menu, the file dialog (Qt's own, as on
// a Linux desktop without a platform dialog) and the standard buttons.
void tst_startup::qtTextsArePortuguese()
{
    // Must come before the widgets below, whose captions are looked up in the installed
    // translations as they are built.
    startup::initialise();
    Windows w;
    TForm1 &f = w.form1;
    f.show();

    // The caller owns the menu this returns, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(f.comentario->createStandardContextMenu());
    QStringList captions;
    for (const QAction *action : menu->actions()) {
        // An action's text may carry its shortcut after a tab; the part before it is the caption,
        // so "&Desfazer\tCtrl+Z" gives "&Desfazer".
        if (!action->isSeparator())
            captions << action->text().section(u'\t', 0, 0);
    }
    QCOMPARE(captions,
             (QStringList{"&Desfazer", "&Refazer", "Recor&tar", "&Copiar", "C&olar", "Excluir", "Selecionar tudo"}));

    QFileDialog dialog(&f, QStringLiteral("Salvar arquivo de configurações"));
    // A native dialog would have no Qt button box or labels for findChild to reach.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    // button() returns null when the box has no standard Save button; the first button is then the
    // one that must read "&Salvar".
    QCOMPARE(buttons->button(QDialogButtonBox::Save) ? buttons->button(QDialogButtonBox::Save)->text()
                                                     : buttons->buttons().first()->text(),
             QStringLiteral("&Salvar"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels << label->text();
    QVERIFY2(labels.contains(QStringLiteral("Arquivos do tipo:")), qPrintable(labels.join(u'|')));

    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancelar"));

    // The error report's buttons are the ones its text names: "Press Abort to kill the program"
    // beside a button Qt would word "Cancelar" reads as the way to go on.
    QStringList reportButtons;
    MessageBoxes boxes;
    // Set before reportError(), because the captions are gathered in this callback, from the
    // report box itself.
    boxes.inspect = [&](QMessageBox *report) {
        for (QAbstractButton *button : report->buttons())
            reportButtons << button->text();
    };
    toolkit::reportError(QStringLiteral("\"1X\" is an invalid integer"));
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().endsWith(QStringLiteral("Press Abort to kill the program.")), qPrintable(boxes.texts.first()));
    // The order of buttons() is no part of the check; sorting puts "Abort" before "OK" whatever
    // the layout.
    reportButtons.sort();
    QCOMPARE(reportButtons, (QStringList{"Abort", "OK"}));
}

// Creates the QApplication the widgets need. The moc file is included below because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
