/*
 * Carries out the program's commands: each checks its options and arguments, gets settings from a
 * tracker, a file or standard input, and then prints them, saves them or has them written to a
 * tracker. A write goes through runOneBoard with a callback that sees what was read and answers
 * with the pieces to send or with a failure; restore --each goes to runWorkshop instead. Wrong
 * usage and refused input end in fail, and the code counts on it not returning, since the lines
 * after it use the values just checked. The table at the end ties each name to its help, options
 * and function.
 */
#include "commands.h"

#include "advice.h"
#include "boardsteps.h"
#include "copies.h"
#include "diff.h"
#include "files.h"
#include "interrupt.h"
#include "output.h"
#include "portsearch.h"
#ifdef Q_OS_WIN
#include "winports.h"
#endif
#include "serialport.h"
#include "settingscheck.h"
#include "settingsfile.h"
#include "settingsjson.h"
#include "words.h"
#include "workshop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using quorvex::Field;
using quorvex::FieldInfo;
using quorvex::Settings;
using quorvex::ValueKind;
using quorvex::fieldText;
using quorvex::setFieldFromText;
using quorvex::FileResult;
using quorvex::Replace;
using quorvex::documentToJson;
using quorvex::outputPathProblem;
using quorvex::readStandardInput;
using quorvex::shownPath;
using quorvex::writeOutputFile;

namespace cli {

namespace {

// One line per entry of kFields, in that order: the key padded to 15 columns, then the value.
// "comment", 7 letters long, gets 8 spaces. leftJustified does not cut, so a key of 15 letters or
// more would touch its value.
QByteArray settingsTable(const Settings &settings)
{
    QByteArray table;
    for (const FieldInfo &info : quorvex::kFields) {
        const QByteArray value = fieldText(settings, info.field);
        QString shown;
        switch (info.kind) {
        case ValueKind::Text: {
            const QString text = QString::fromUtf8(value);
            // fromUtf8 puts U+FFFD in place of bytes that are not UTF-8, so encoding the text
            // again then gives other bytes. A lone E9 comes back as EF BF BD, the comparison fails
            // and shownText shows the value instead.
            shown = text.toUtf8() == value ? text : shownText(value);
            break;
        }
        case quorvex::ValueKind::Number:
        case quorvex::ValueKind::List: {
            shown = QString::fromLatin1(value);
            const QStringList &labels = listLabels(info.field);
            const int index = value.toInt();
            // The number stays visible and the label is added to it. A value past the end of the
            // list is printed bare: with three labels, 2 gets its label and 3 is shown as "3".
            if (!labels.isEmpty() && index >= 0 && index < labels.size())
                shown += QStringLiteral(" (") + labels.at(index) + u')';
            break;
        }
        // Exactly "1" is on; whatever else the field holds is shown as off.
        case ValueKind::OnOff: shown = value == "1" ? Cli::tr("on") : Cli::tr("off"); break;
        }
        table += QByteArray(info.key).leftJustified(15, ' ') + shown.toUtf8() + '\n';
    }
    return table;
}

void printPieces(const QByteArrayList &pieces)
{
    // join puts line ends between the pieces only, so the last one needs its own.
    out(pieces.join('\n') + '\n');
}

// ---- commands ----------------------------------------------------------------------------------

int commandPorts(const Options &options, const Setup &setup)
{
    // The names and their order are those of the port chooser and of the "several ports"
    // message; the system adds what it knows of each.
    struct Port {
        QString path, description, manufacturer, serial;
        // Optional, so that a port without USB identifiers is not mistaken for one whose
        // identifier is 0.
        std::optional<quint16> vendor, product;
        quorvex::AdapterChip chip;
    };
    const QStringList names = listPorts(setup);
    // The details are asked for the very list of names used below, not for a fresh listing: a port
    // plugged in between two listings would shift one against the other.
    const QList<quorvex::SerialPort::PortDetails> details = quorvex::SerialPort::describePorts(names);
    QList<Port> ports;
    // Names and details are paired by index, which needs one entry of details per name, in the
    // same order.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const quorvex::SerialPort::PortDetails &d = details.at(i);
        ports.append(Port{names.at(i), d.description, d.manufacturer, d.serialNumber, d.vendorId, d.productId,
                          quorvex::adapterChipOfPort(names.at(i), d)});
    }
    // Four lower-case hexadecimal digits with leading zeros, as USB identifiers are usually
    // written: 1027 gives "0403". An identifier that is not known gives an empty string.
    auto hex = [](std::optional<quint16> id) {
        return id ? QStringLiteral("%1").arg(*id, 4, 16, QLatin1Char('0')) : QString();
    };
    // A chip without a name becomes JSON null rather than an empty string.
    auto chipName = [](quorvex::AdapterChip chip) {
        const QString name = QLatin1String(quorvex::adapterChipName(chip));
        return name.isEmpty() ? QJsonValue() : QJsonValue(name);
    };
    // Why a port may be missing: only where the system's tables tell it (Linux).
    std::optional<quorvex::PortSearch> search;
#if defined(Q_OS_LINUX)
    if (options.why)
        search = quorvex::searchUsbSerialAdapters(setup.systemRoot.isEmpty() ? QStringLiteral("/") : setup.systemRoot,
                                                  setup.mayUse);
#elif defined(Q_OS_WIN)
    if (options.why) {
        // Windows tells its causes from the list of devices present, each with its problem code;
        // systemRoot and mayUse play no part here. The strings are copied into Qt types because
        // the search takes its own device type.
        std::vector<quorvex::WindowsUsbDevice> devices;
        for (const quorvex::DeviceEntry &entry : quorvex::presentPortDevices())
            devices.push_back({QString::fromStdWString(entry.hardwareId), QString::fromStdWString(entry.name),
                               quint32(entry.problem)});
        search = quorvex::searchWindowsAdapters(devices);
    }
#endif
    // The JSON form is complete in itself and returns before the text form: even an empty list of
    // ports is printed as JSON, without the "No serial port found." message.
    if (options.json) {
        QJsonArray array;
        for (const Port &p : ports)
            array.append(QJsonObject{{"path", p.path},
                                     {"description", p.description},
                                     {"manufacturer", p.manufacturer},
                                     {"serialNumber", p.serial},
                                     {"vendorId", p.vendor ? QJsonValue(hex(p.vendor)) : QJsonValue()},
                                     {"productId", p.product ? QJsonValue(hex(p.product)) : QJsonValue()},
                                     {"chip", chipName(p.chip)}});
        // The shape depends on --why: a bare array of ports without it, an object with "ports",
        // "adapters" and "causes" with it. Scripts that read the plain array would break if the
        // two were made one.
        if (!options.why) {
            out(QJsonDocument(array).toJson(QJsonDocument::Indented));
            return Success;
        }
        // Both arrays are printed even if no search was made, so that the object has the same
        // three keys on every system.
        QJsonArray adapters, causes;
        if (search) {
            for (const quorvex::UsbSerialAdapter &a : search->adapters)
                adapters.append(QJsonObject{{"usbPath", a.usbPath},
                                            {"vendorId", hex(a.vendorId)},
                                            {"productId", hex(a.productId)},
                                            {"manufacturer", a.manufacturer},
                                            {"product", a.product},
                                            {"chip", chipName(a.chip)},
                                            {"drivers", QJsonArray::fromStringList(a.drivers)},
                                            {"ports", QJsonArray::fromStringList(a.ports)}});
            for (const quorvex::PortCause &c : search->causes) {
                // A negative adapter number is written as null, while "device" and "group" are
                // left out when there is nothing to give. A reader has to allow for both.
                QJsonObject cause{{"cause", QLatin1String(portCauseKey(c.kind))},
                                  {"adapter", c.adapter >= 0 ? QJsonValue(c.adapter) : QJsonValue()}};
                if (!c.device.isEmpty())
                    cause.insert("device", c.device);
                if (c.denied)
                    cause.insert("group", c.denied->group);
                // The text is in the chosen language; "cause" is the key for a script to compare.
                cause.insert("text", portCauseText(c, *search));
                causes.append(cause);
            }
        }
        out(QJsonDocument(QJsonObject{{"ports", array}, {"adapters", adapters}, {"causes", causes}})
                .toJson(QJsonDocument::Indented));
        return Success;
    }
    // No port is not an error: the message goes to stderr, stdout stays empty and the status is
    // still Success.
    if (ports.isEmpty())
        say(Cli::tr("No serial port found."));
    for (const Port &p : ports) {
        QString line = p.path;
        // One identifier is enough to print the pair, the other side staying empty, as in "0403:".
        // With neither, the column is empty and becomes "-" below.
        const QString ids = p.vendor || p.product ? hex(p.vendor) + u':' + hex(p.product) : QString();
        // An empty value is printed as "-" so that columns keep their place for cut or awk: five
        // separated by tabs, six with --why, where the chip comes last.
        for (const QString &part : {p.description, p.manufacturer, p.serial, ids})
            line += u'\t' + (part.isEmpty() ? QStringLiteral("-") : part);
        if (options.why)
            line += u'\t'
                    + (p.chip == quorvex::AdapterChip::Unknown ? QStringLiteral("-")
                                                               : QLatin1String(quorvex::adapterChipName(p.chip)));
        out(line.toUtf8() + '\n');
    }
    if (!options.why)
        return Success;
    // Where the system offers no search, --why can give only the general checklist, and that is of
    // use only if no port was found.
    if (!search) {
        if (ports.isEmpty())
            say(noPortChecklist());
        return Success;
    }
    // What the search found goes out as messages, after the rows, so stdout holds nothing but the
    // table of ports.
    for (const quorvex::UsbSerialAdapter &a : search->adapters)
        say(adapterText(a));
    for (const quorvex::PortCause &c : search->causes)
        say(portCauseText(c, *search));
    return Success;
}

// --line prints the reply as received and does not touch the decoded settings, so it also serves
// for a line that does not decode. The two other forms use result.settings unchecked and count on
// readSettingsOfBoard to end the command when there are none.
int commandRead(const Options &options, const Setup &setup)
{
    if (options.json && options.line)
        fail(UsageError, Cli::tr("Choose one of --json and --line."));
    if (!options.rest.isEmpty())
        fail(UsageError, Cli::tr("read takes no arguments; see quorvex-cli --help."));
    BoardRead result;
    {
        // The inner block ends the catcher once the read is over, so it is not in force while the
        // result is printed.
        InterruptScope catcher;
        result = options.line ? readBoard(setup, options.port) : readSettingsOfBoard(setup, options.port);
    }
    if (options.line)
        out(result.line + '\n');
    else if (options.json)
        out(QJsonDocument(documentToJson(*result.settings, result.line)).toJson(QJsonDocument::Indented));
    else
        out(settingsTable(*result.settings));
    return Success;
}

int commandWrite(const Options &options, const Setup &setup)
{
    // The values are parsed before any port is opened, so a refused one costs no exchange with the
    // tracker. An empty list passes with --dry-run: the line read then goes through the edit with
    // no field changed.
    const auto assignments = parseAssignments(options.rest);
    if (assignments.empty() && !options.dryRun)
        fail(UsageError, Cli::tr("Give at least one FIELD=VALUE to write, e.g. comment=\"Tracker 1\"."));
    InterruptScope catcher;
    // Only the fields given change: their columns are encoded from the values given (checked
    // above), and every other byte goes back as the board sent it, whatever it holds.
    const auto edit = [&](const BoardRead &read) -> std::optional<QByteArray> {
        // A copy is edited, because the dry run still needs the settings as read to compare them
        // with the new line. The caller must make sure that read.settings holds a value.
        Settings settings = *read.settings;
        std::vector<Field> changed;
        // Setting a field is not enough: editReceivedLine encodes only the columns of the fields
        // named in changed. A field set here but not recorded there would keep its old bytes on
        // the tracker.
        for (const auto &[field, value] : assignments) {
            setFieldFromText(settings, field, value);
            changed.push_back(field);
        }
        // The advice is about the settings as they would be after the change, not as they are. It
        // comes before anything is sent and does not stop the write.
        sayAdvice(settings);
        return quorvex::editReceivedLine(read.line, settings, changed);
    };
    // The checks let through no value that does not fit its columns: a short line.
    const auto shortLine = [](const BoardRead &read) {
        return Cli::tr("The tracker's line has %1 bytes, fewer than 146: its columns cannot be changed "
                       "one by one. Restore a settings file instead.")
                   .arg(read.line.size())
               + u'\n' + Cli::tr("Nothing was sent to the tracker.");
    };
    // The dry run uses the same edit as the real write, so what it prints is what would be sent.
    // It reads the board directly and does not enter runOneBoard, where the copy and the write
    // take place.
    if (options.dryRun) {
        const BoardRead read = readSettingsOfBoard(setup, options.port);
        const std::optional<QByteArray> line = edit(read);
        if (!line)
            fail(BadInput, shortLine(read));
        printDryRun({read.settings, read.line}, *line);
        return Success;
    }
    JobOptions how;
    how.verify = !options.noVerify;
    how.keepCopy = !options.noBackup;
    // The callback decides between the read and the write. It returns its failures instead of
    // calling fail, which leaves the ending of the job to runOneBoard. how.withoutRead is not set
    // here, so the callback counts on a read being there.
    return runOneBoard(setup, options.port, how, [&](const BoardRead *read) {
        // This must come before edit, which uses the settings without looking. A line that does
        // not decode stops a write but not a restore, since a write has to start from what the
        // tracker holds.
        if (!read->settings)
            return AfterRead::fail(NoAnswer, Cli::tr("The tracker's line cannot be read: %1").arg(read->decodeError));
        const std::optional<QByteArray> line = edit(*read);
        if (!line)
            return AfterRead::fail(BadInput, shortLine(*read));
        return AfterRead::write(quorvex::outgoingOfReceivedLine(*line));
    });
}

int commandBackup(const Options &options, const Setup &setup)
{
    if (options.rest.size() != 1)
        fail(UsageError, Cli::tr("backup needs one FILE, or - for standard output; see quorvex-cli --help."));
    const QByteArray path = options.rest.first();
    // Only the exact argument "-" means standard output; a file of that name can still be given as
    // "./-".
    const bool toStandardOutput = path == "-";
    const Replace replace = options.force ? Replace::RegularFile : Replace::Never;
    // Refused before the board is read, so that nothing is done for a copy that cannot be kept.
    if (!toStandardOutput) {
        if (const auto problem = outputPathProblem(path, replace))
            fail(BadInput, fileProblemText(*problem));
    }
    BoardRead read;
    QString device;
    {
        InterruptScope catcher;
        // device receives the port that was used: options.port may be empty, and the closing
        // messages have to name a port.
        read = readSettingsOfBoard(setup, options.port, &device);
    }
    // The document holds the decoded settings together with the line as received.
    const QByteArray document = QJsonDocument(documentToJson(*read.settings, read.line)).toJson(QJsonDocument::Indented);
    if (toStandardOutput) {
        out(document);
        // Sent as a message, so that it does not end up inside the JSON when stdout is piped or
        // redirected.
        say(Cli::tr("Backup of the tracker on %1 written to standard output.").arg(device));
        return Success;
    }
    // The same replace rule goes to the write as to the first check, because a file may have
    // appeared at this path while the board was being read.
    if (const auto problem = writeOutputFile(path, document, replace))
        fail(BadInput, fileProblemText(*problem));
    say(Cli::tr("Backup of the tracker on %1 written to %2.").arg(device, shownPath(path)));
    return Success;
}

// All combinations of options are checked before a file or a port is touched. The checks on --each
// come first because that form leaves the function early, with runWorkshop; what follows deals
// with one tracker.
int commandRestore(const Options &options, const Setup &setup)
{
    // Exactly one source: a FILE when --copy is not given, no argument when it is. "restore --copy
    // 3 a.json" is refused, and so is a bare "restore".
    if (options.rest.size() != (options.copy.isNull() ? 1 : 0))
        fail(UsageError, Cli::tr("restore needs one FILE, or --copy N; see quorvex-cli --help."));
    if (options.each && !options.port.isEmpty())
        fail(UsageError, Cli::tr("--each takes every port that appears; it does not go with --port."));
    if ((!options.table.isNull() || !options.report.isNull()) && !options.each)
        fail(UsageError, Cli::tr("--table and --report are for a workshop: restore --each FILE --table BOARDS.csv "
                                 "--report REPORT.csv."));
    if ((!options.table.isNull() || !options.report.isNull()) && options.withoutRead)
        fail(UsageError, Cli::tr("--without-read does not go with --table or --report: a workshop reads every "
                                 "tracker before writing it."));
    if (options.overwriteDone && (options.table.isNull() || !options.each))
        fail(UsageError, Cli::tr("--overwrite-done is for a workshop with a table: restore --each FILE --table "
                                 "BOARDS.csv --report REPORT.csv --overwrite-done."));
    if (options.dryRun && (options.each || options.withoutRead))
        fail(UsageError, Cli::tr("--dry-run compares one tracker, read first, with the file; it does not go with "
                                 "--each or --without-read."));
    // A kept copy is restored as the file it is.
    const QByteArray path = options.copy.isNull()        ? options.rest.first()
                            : isCopyNumber(options.copy) ? keptCopyPath(setup, options.copy)
                                                         : options.copy;
    // With a table or a report, boards are served side by side; the plain --each goes on serving
    // them one after the other, as scripts and habits know it.
    if (options.each)
        return runWorkshop(WorkshopRequest{path, options.table, options.report, !options.noVerify, !options.noBackup,
                                           options.overwriteDone, options.table.isNull() && options.report.isNull()},
                           setup);
    // The file is read and turned into pieces before the board is opened, so a file that is
    // refused sends nothing and leaves the tracker as it was.
    const SettingsFile file = readSettingsFile(path);
    const quorvex::Outgoing outgoing = outgoingOfFile(file, true);
    sayAdvice(settingsOfFile(file));
    InterruptScope catcher;
    if (options.dryRun) {
        // readBoard and not readSettingsOfBoard: a tracker whose line does not decode can be
        // restored, so the dry run has to take it too. read.settings may therefore be empty here.
        const BoardRead read = readBoard(setup, options.port);
        printDryRun({read.settings, read.line}, outgoing.expected);
        return Success;
    }
    JobOptions how;
    how.verify = !options.noVerify;
    how.keepCopy = !options.noBackup;
    how.withoutRead = options.withoutRead;
    // read is null when the board is written without being read, hence the test before it is used.
    // The pieces come from the file alone, so whatever the board held, the answer is to write
    // them.
    return runOneBoard(setup, options.port, how, [&](const BoardRead *read) {
        // A board whose own line does not decode is the one most in need of a restore.
        if (read && !read->settings)
            say(Cli::tr("The tracker's line cannot be read (%1); the file's settings are written all the same.")
                    .arg(read->decodeError));
        return AfterRead::write(outgoing);
    });
}

int commandDecode(const Options &options, const Setup &)
{
    if (!options.rest.isEmpty())
        fail(UsageError, Cli::tr("decode reads the line from stdin and takes no arguments."));
    const FileResult input = readStandardInput();
    if (input.problem)
        fail(BadInput, fileProblemText(*input.problem));
    // The noise goes first: a line break inside it would otherwise end the first line too early.
    // toByteArray makes a copy of its own, so line does not depend on the stripped bytes once this
    // statement is over.
    const QByteArray line = quorvex::firstLine(quorvex::stripLeadingNoise(input.bytes)).toByteArray();
    Settings settings;
    try {
        // A line that does not decode is bad input here, status 2, whereas the same trouble with a
        // tracker's reply counts as NoAnswer, status 4.
        settings = quorvex::settingsFromReceivedLine(line);
    } catch (const quorvex::ConversionError &error) {
        fail(BadInput, Cli::tr("The line cannot be decoded: %1").arg(QString::fromUtf8(error.message())));
    }
    // The document is made by the same call as in backup, so a line saved from read --line can be
    // turned into a settings file later, without the tracker.
    out(QJsonDocument(documentToJson(settings, line)).toJson(QJsonDocument::Indented));
    return Success;
}

// Takes restore's way from a file to its pieces but prints them, one to a line, instead of sending
// them. No port is opened.
int commandEncode(const Options &options, const Setup &)
{
    if (options.rest.size() != 1)
        fail(UsageError, Cli::tr("encode needs one FILE; see quorvex-cli --help."));
    printPieces(outgoingOfFile(readSettingsFile(options.rest.first()), false).pieces);
    return Success;
}

// The network's advice on a settings file or on what a tracker holds, a line each on standard
// output; 1 when there is any, as diff(1) says 1 for a difference.
int commandCheck(const Options &options, const Setup &setup)
{
    // BadInput, not UsageError: both UsageError and "there is advice" are 1, and a script could
    // not tell a wrong command line from a result. With neither FILE nor --port, the tracker is
    // read on the port that is found.
    if (options.rest.size() > 1 || (options.rest.size() == 1 && !options.port.isEmpty()))
        fail(BadInput, Cli::tr("check takes one FILE, or a tracker (--port P); see quorvex-cli --help."));
    std::optional<Settings> settings;
    if (!options.rest.isEmpty()) {
        const SettingsFile file = readSettingsFile(options.rest.first());
        settings = settingsOfFile(file);
        // A settings file may hold a line that does not decode. restore can still write such a
        // file, but advice needs settings, so check refuses it.
        if (!settings)
            fail(BadInput, Cli::tr("%1 holds a tracker's line that does not decode: there are no settings to check.")
                               .arg(shownPath(options.rest.first())));
    } else {
        InterruptScope catcher;
        // Always holds a value after this: readSettingsOfBoard is counted on to end the command if
        // the line does not decode, just as the test above does for a file.
        settings = readSettingsOfBoard(setup, options.port).settings;
    }
    const QStringList lines = adviceLines(*settings, {});
    for (const QString &line : lines)
        out(line.toUtf8() + '\n');
    return lines.isEmpty() ? Success : 1;
}

} // namespace

// Built on the first call and kept until the program ends, so references to its entries stay
// valid. The help is only marked for translation here and has to be translated where it is shown;
// its context, "Cli", must stay the one Cli::tr uses.
const std::vector<Command> &commands()
{
    // An entry gives the name, the help, the options accepted, the function and, where it is not
    // the usual one, the status for a wrong command line. diff and check give BadInput there
    // because 1 is already one of their results. An option that a command reads must also be in
    // its list.
    static const std::vector<Command> table{
        {"ports", QT_TRANSLATE_NOOP("Cli", "ports [--why] [--json]               list the serial ports (--why: with the adapters\n"
                                           "                                       plugged in and why one gives no port)"),
         {"--json", "--why"}, commandPorts},
        {"read", QT_TRANSLATE_NOOP("Cli", "read [--port P] [--json | --line]    read the tracker and print its settings"),
         {"--port", "--json", "--line"}, commandRead},
        {"write", QT_TRANSLATE_NOOP("Cli", "write [--port P] [--dry-run] [--no-verify] [--no-backup] FIELD=VALUE...\n"
                                           "                                       read the tracker, keep a copy, change the fields given,\n"
                                           "                                       write and verify (--dry-run: print what would change)"),
         {"--port", "--dry-run", "--no-verify", "--no-backup"}, commandWrite},
        {"backup", QT_TRANSLATE_NOOP("Cli", "backup [--port P] [--force] FILE|-     save the tracker's settings to a new JSON file\n"
                                            "                                       (--force: replace an existing one; -: standard output)"),
         {"--port", "--force"}, commandBackup},
        {"restore", QT_TRANSLATE_NOOP("Cli", "restore [--port P] [--dry-run] [--no-verify] [--no-backup] [--without-read]\n"
                                             "          FILE | --copy N              read the tracker, keep a copy, write the settings of a\n"
                                             "                                       JSON file or of kept copy N to it and verify\n"
                                             "                                       (--dry-run: print what would change;\n"
                                             "                                       --without-read: for a board that never answers a read)\n"
                                             "  restore --each [--no-verify] FILE    restore every tracker plugged in after the start,\n"
                                             "                                       one after the other, until Ctrl+C\n"
                                             "  restore --each FILE [--table BOARDS.csv] [--report REPORT.csv] [--no-verify]\n"
                                             "                                       a workshop: every tracker plugged in is served at once,\n"
                                             "                                       each with the next row of the table over FILE; a row\n"
                                             "                                       per tracker is added to the report; a run again with\n"
                                             "                                       the same table and report skips the rows done;\n"
                                             "                                       --overwrite-done: also write a tracker that holds a\n"
                                             "                                       done row's callsign and SSID with other settings"),
         {"--port", "--dry-run", "--no-verify", "--no-backup", "--each", "--without-read", "--copy", "--table", "--report",
          "--overwrite-done"},
         commandRestore},
        {"copies", QT_TRANSLATE_NOOP("Cli", "copies [--json]                      the copies kept before every write, newest first"),
         {"--json"}, [](const Options &options, const Setup &setup) {
             // commandCopies takes just the values it needs, so a small function without captures
             // brings it to the form the table calls. diff does the same.
             return commandCopies(options.json, options.rest, setup);
         }},
        {"diff", QT_TRANSLATE_NOOP("Cli", "diff [--port P] [--json] A B         what differs from A to B, each a settings file,\n"
                                          "                                       copy:N (a kept copy) or board"),
         {"--port", "--json"}, [](const Options &options, const Setup &setup) {
             return commandDiff(options.rest, options.port, options.json, setup);
         }, BadInput},
        {"decode", QT_TRANSLATE_NOOP("Cli", "decode                               a line as the tracker sends it, on stdin, to JSON"),
         {}, commandDecode},
        {"encode", QT_TRANSLATE_NOOP("Cli", "encode FILE                          a JSON file to the six pieces a write sends"),
         {}, commandEncode},
        {"check", QT_TRANSLATE_NOOP("Cli", "check [--port P | FILE]              the network's advice on a tracker or a settings\n"
                                           "                                       file, a line each (status 1 when there is any)"),
         {"--port"}, commandCheck, BadInput},
    };
    return table;
}

} // namespace cli
