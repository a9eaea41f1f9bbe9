#include "cli.h"

#include "commands.h"
#include "language.h"
#include "output.h"
#include "words.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <csignal>
#include <cstdlib>

using quorvex::FieldInfo;
using quorvex::shownPath;

namespace cli {

namespace {

// ---- the help ----------------------------------------------------------------------------------

// The settings' keys in the order of the tracker's line, indented and wrapped for the help.
QString fieldKeys()
{
    constexpr qsizetype kWidth = 96;
    QString text;
    QString line = QStringLiteral(" ");
    for (const FieldInfo &info : quorvex::kFields) {
        const QString key = QLatin1String(info.key) + (&info != &quorvex::kFields.back() ? QStringLiteral(",") : QString());
        if (line.size() + 1 + key.size() > kWidth) {
            text += line + u'\n';
            line = QStringLiteral(" ");
        }
        line += u' ' + key;
    }
    return text + line;
}

// One column short of a console's 80.
constexpr qsizetype kHelpWidth = 79;

// Where a line's text starts: after a column of two or more blanks that follows some text (a
// command's description, an exit status's meaning), else after its leading blanks.
qsizetype textColumn(const QString &line)
{
    static const QRegularExpression column(QStringLiteral("^\\s*\\S(.*?\\S)? {2,}(?=\\S)"));
    if (const QRegularExpressionMatch match = column.match(line); match.hasMatch())
        return match.capturedLength();
    qsizetype blanks = 0;
    while (blanks < line.size() && line.at(blanks) == u' ')
        ++blanks;
    return blanks;
}

// The help as a console shows it: every line at most `width` columns (a Windows console of 80
// wraps a line of 80 and shows an empty one after it), each item's text flowed again beside its
// column. A line that goes on at its item's text column after a line that was full (the texts
// are written for a wider console) and ended in no full stop or colon continues it. A blank in
// `keep` (a folder's name) is no place to break.
QString fitToWidth(QString text, qsizetype width, const QString &keep)
{
    constexpr qsizetype kFullLine = 60;
    constexpr QChar kKeptBlank = u'\x1f';
    if (!keep.isEmpty())
        text.replace(keep, QString(keep).replace(u' ', kKeptBlank));
    struct Item {
        QString prefix; // up to the text column
        QStringList words;
    };
    std::vector<Item> items;
    qsizetype previousLength = 0;
    for (const QString &line : text.split(u'\n')) {
        const qsizetype column = textColumn(line);
        const QString last = items.empty() || items.back().words.isEmpty() ? QString() : items.back().words.last();
        const bool goesOn = !last.isEmpty() && previousLength >= kFullLine && !line.trimmed().isEmpty()
                            && line.left(column).trimmed().isEmpty()
                            && std::abs(column - items.back().prefix.size()) <= 2 && !last.endsWith(u'.')
                            && !last.endsWith(u':');
        previousLength = line.size();
        if (goesOn)
            items.back().words += line.mid(column).split(u' ', Qt::SkipEmptyParts);
        else
            items.push_back(Item{line.left(column), line.mid(column).split(u' ', Qt::SkipEmptyParts)});
    }
    QStringList lines;
    for (const Item &item : items) {
        QString line = item.prefix;
        bool empty = true;
        for (const QString &word : item.words) {
            if (!empty && line.size() + 1 + word.size() > width) {
                lines << line;
                line = QString(item.prefix.size(), u' ');
                empty = true;
            }
            line += (empty ? QString() : QStringLiteral(" ")) + word;
            empty = false;
        }
        lines << line;
    }
    return lines.join(u'\n').replace(kKeptBlank, u' ');
}

QString helpText()
{
    QString text = Cli::tr("Usage: quorvex-cli COMMAND [OPTIONS]\n"
                           "Reads, writes, backs up and restores the settings of a Quorvex APRS tracker over its serial port.\n"
                           "\n"
                           "Commands:\n");
    for (const Command &command : commands())
        text += QStringLiteral("  ") + QCoreApplication::translate("Cli", command.synopsis) + u'\n';
    text += Cli::tr("\nEvery command takes --language pt|en|es: its messages in Portuguese, English or Spanish\n"
                    "(without it, in the system's language; Portuguese for any but English and Spanish).\n");
    text += Cli::tr(
        "\n"
        "Without --port the one serial port there is is used. Before every write the settings the tracker\n"
        "had are kept in %1 (--no-backup: no copy).\n"
        "To go back after a wrong write: quorvex-cli copies, then quorvex-cli diff copy:1 board, then\n"
        "quorvex-cli restore --copy 1.\n"
        "The fields (see the man page):\n"
        "%2\n"
        "\n"
        "Exit status:\n"
        "  0  success (after a write: verified)\n"
        "  1  wrong command line\n"
        "  2  a file or value was refused, or a file could not be read or written; nothing was sent\n"
        "  3  no serial port, several ports without --port, or the port could not be opened;\n"
        "     nothing was sent\n"
        "  4  the tracker did not answer, or its line could not be read\n"
        "  5  the connection was lost or a piece could not be sent\n"
        "  6  verify failed: the tracker sent back other bytes than those it was sent\n"
        "  7  could not verify: all six pieces were sent, but the tracker could not be read back\n"
        "     (no answer, unplugged, or the port could not be opened again)\n"
        "  8  restore --each: at least one tracker failed\n"
        "     (with --report: 2 when the report could not be written; the trackers being served were\n"
        "     finished first)\n"
        "  9  interrupted (Ctrl+C or SIGTERM); the message says what the tracker may hold\n"
        "diff answers as diff(1) does: 0 the same, 1 different, 2 and above trouble (a wrong command line\n"
        "is 2, the others as above); so does check: 0 no advice, 1 advice.\n")
                .arg(QDir::toNativeSeparators(quorvex::backupFolder()), fieldKeys());
    return fitToWidth(text, kHelpWidth, QDir::toNativeSeparators(quorvex::backupFolder()));
}

} // namespace

int Cli::run(const QByteArrayList &arguments, const Setup &setup)
{
    try {
        if (arguments.isEmpty() || arguments.first() == "--help" || arguments.first() == "-h"
            || arguments.first() == "help") {
            out(helpText().toUtf8());
            return arguments.isEmpty() ? UsageError : Success;
        }
        if (arguments.first() == "--version") {
            out("quorvex-cli " + QCoreApplication::applicationVersion().toUtf8() + '\n');
            return Success;
        }
        const QByteArray name = arguments.first();
        const QByteArrayList rest = arguments.mid(1);
        if (rest.contains("--help") || rest.contains("-h")) {
            out(helpText().toUtf8());
            return Success;
        }
        for (const Command &command : commands()) {
            if (name != command.name)
                continue;
            try {
                return command.run(parseOptions(rest, command.options), setup);
            } catch (const Exit &exit) {
                if (exit.status == UsageError)
                    return command.wrongCommandLine;
                throw;
            }
        }
        fail(UsageError, Cli::tr("Unknown command %1; see quorvex-cli --help.").arg(shownPath(name)));
    } catch (const Exit &exit) {
        return exit.status;
    }
}

int runMain(int argc, char **argv, const Setup &setup)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvex-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUORVEX_VERSION));

    // On Linux the bytes the shell gave. On Windows the 8-bit argv holds the code page's look-alikes
    // ("O" for "Ω", "?" for "日"); Qt builds its list from the wide command line instead, and the
    // program takes every argument as UTF-8, field values included, as on Linux.
    QByteArrayList arguments;
#ifdef Q_OS_WIN
    Q_UNUSED(argv);
    const QStringList wide = QCoreApplication::arguments();
    for (qsizetype i = 1; i < wide.size(); ++i)
        arguments.append(wide.at(i).toUtf8());
#else
    for (int i = 1; i < argc; ++i)
        arguments.append(QByteArray(argv[i]));
    // A file-size limit reached is a write that fails (EFBIG), said as a full disk is, never a
    // program killed in the middle of a row or a copy.
    std::signal(SIGXFSZ, SIG_IGN);
#endif

    // --language pt|en|es, anywhere on the line, over the system's UI language (language.h).
    const LanguageOption option = takeLanguageOption(arguments);
    const std::optional<Language> chosen = option.given ? languageNamed(option.name) : std::nullopt;
    QTranslator translator;
    if (loadMessages(chosen.value_or(systemLanguage(QLocale::system().uiLanguages())), translator))
        QCoreApplication::installTranslator(&translator);
    if (option.given && !chosen) {
        say(Cli::tr("--language takes pt (Português), en (English) or es (Español), not %1.")
                .arg(option.name.isEmpty() ? QStringLiteral("\"\"") : shownPath(option.name)));
        return UsageError;
    }
    return Cli::run(arguments, setup);
}

} // namespace cli
