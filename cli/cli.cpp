#include "cli.h"

#include "readsession.h"
#include "readsupport.h"
#include "serialport.h"
#include "settingscheck.h"
#include "settingsjson.h"
#include "writesession.h"

#include <QLocale>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSerialPortInfo>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <utility>
#include <unistd.h>

using quorvex::Field;
using quorvex::Settings;

namespace cli {

namespace {

// ---- output ------------------------------------------------------------------------------------

void say(const QString &text)
{
    const QByteArray bytes = text.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void out(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

// Ends the command: the message has been said, the status is the process's.
struct Exit {
    int status;
};

[[noreturn]] void fail(int status, const QString &message)
{
    say(message);
    throw Exit{status};
}

// ---- testing hooks -----------------------------------------------------------------------------

// QUORVEX_CLI_INTERVALS="reply=MS,pulse=MS,piece=MS" shortens the board's timings for tests.
struct Timing {
    quorvex::ReadTiming read;
    quorvex::WriteTiming write;
};

Timing timingFromEnvironment()
{
    Timing timing;
    const QByteArray intervals = qgetenv("QUORVEX_CLI_INTERVALS");
    for (const QByteArray &item : intervals.split(',')) {
        const qsizetype eq = item.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray name = item.left(eq).trimmed();
        bool ok = false;
        const int ms = item.mid(eq + 1).trimmed().toInt(&ok);
        if (!ok || ms < 0)
            continue;
        if (name == "reply")
            timing.read.replyInterval = std::chrono::milliseconds(ms);
        else if (name == "pulse")
            timing.read.pulseLength = std::chrono::milliseconds(ms);
        else if (name == "piece")
            timing.write.pieceInterval = std::chrono::milliseconds(ms);
    }
    return timing;
}

// Pseudo-terminals are never among the system's serial ports. QUORVEX_CLI_PORTS_DIR names a
// folder whose entries (symbolic links to devices) stand for the plugged-in ports instead; a
// link whose device is gone is a port unplugged.
QStringList listPorts()
{
    const QByteArray dir = qgetenv("QUORVEX_CLI_PORTS_DIR");
    if (dir.isEmpty())
        return quorvex::SerialPort::systemPorts();
    QStringList ports;
    const QDir folder(QString::fromLocal8Bit(dir));
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        if (entry.exists())
            ports.append(entry.absoluteFilePath());
    return ports;
}

volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int)
{
    interrupted = 1;
}

// Runs the event loop until done() or an interrupt; false on an interrupt.
template <typename Done>
bool runUntil(Done done)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || interrupted)
            loop.quit();
    });
    poll.start();
    while (!done() && !interrupted)
        loop.exec();
    return done();
}

void pause(std::chrono::milliseconds length)
{
    bool over = false;
    QTimer::singleShot(length, [&] { over = true; });
    runUntil([&] { return over; });
}

// ---- texts -------------------------------------------------------------------------------------

QString fieldKey(Field field)
{
    return QLatin1String(fieldInfo(field).key);
}

// A text for a message: quoted when its bytes are UTF-8, as hex digits when not.
QString shownText(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() == bytes)
        return u'"' + text + u'"';
    return QStringLiteral("hex:") + QString::fromLatin1(bytes.toHex());
}

QString problemMessage(const quorvex::SettingsProblem &problem, const Settings &settings)
{
    const QString key = fieldKey(problem.field);
    switch (problem.kind) {
    case quorvex::SettingsProblem::OutOfRange:
        return Cli::tr("%1: %2 is out of range; it must be from %3 to %4.")
            .arg(key, QString::fromLatin1(fieldText(settings, problem.field)))
            .arg(problem.low)
            .arg(problem.high);
    case quorvex::SettingsProblem::TooWide:
        return Cli::tr("%1: %2 bytes is too long; at most %3 bytes fit (accented letters take more than one byte).")
            .arg(key)
            .arg(fieldText(settings, problem.field).size())
            .arg(problem.high);
    case quorvex::SettingsProblem::BadTable:
        return Cli::tr("%1: must be \"/\" or \"\\\", not %2.").arg(key, shownText(settings.table));
    }
    return {};
}

void refuseBadSettings(const Settings &settings)
{
    if (const auto problem = quorvex::findSettingsProblem(settings))
        fail(BadInput, problemMessage(*problem, settings) + u'\n' + Cli::tr("Nothing was sent to the tracker."));
}

// A label for every entry of the board's list, no more and no fewer.
template <int Entries, std::size_t Count>
QStringList labels(const char *const (&texts)[Count])
{
    static_assert(std::size_t(Entries) == Count, "one label per list entry");
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

const QStringList &listLabels(Field field)
{
    using namespace quorvex;
    static const QStringList power = labels<kPowerEntries>(
        {"0 W", "1 W", "4 W", "9 W", "16 W", "25 W", "36 W", "49 W", "64 W", "81 W"});
    static const QStringList direction = labels<kDirectionEntries>(
        {"omni", "45°", "90°", "135°", "180°", "225°", "270°", "315°", "360°"});
    static const QStringList gain = labels<kGainEntries>(
        {"0 dB", "1 dB", "2 dB", "3 dB", "4 dB", "5 dB", "6 dB", "7 dB", "8 dB", "9 dB"});
    static const QStringList height = labels<kHeightEntries>({"3 m", "6 m", "12 m", "24 m", "48 m", "97 m", "195 m"});
    static const QStringList path = labels<kPathEntries>({"WIDE1-1", "WIDE2-1", "WIDE2-2", "WIDE3-3"});
    static const QStringList none;
    switch (field) {
    case Field::Power: return power;
    case Field::Direction: return direction;
    case Field::Gain: return gain;
    case Field::Height: return height;
    case Field::Path: return path;
    default: return none;
    }
}

QByteArray settingsTable(const Settings &settings)
{
    QByteArray table;
    for (const FieldInfo &info : fields()) {
        const QByteArray value = fieldText(settings, info.field);
        QString shown;
        switch (info.kind) {
        case ValueKind::Text: {
            const QString text = QString::fromUtf8(value);
            shown = text.toUtf8() == value ? text : shownText(value);
            break;
        }
        case ValueKind::Integer: {
            shown = QString::fromLatin1(value);
            const QStringList &labels = listLabels(info.field);
            const int index = value.toInt();
            if (!labels.isEmpty() && index >= 0 && index < labels.size())
                shown += QStringLiteral(" (") + labels.at(index) + u')';
            break;
        }
        case ValueKind::OnOff: shown = value == "1" ? Cli::tr("on") : Cli::tr("off"); break;
        }
        table += QByteArray(info.key).leftJustified(15, ' ') + shown.toUtf8() + '\n';
    }
    return table;
}

QByteArray documentText(const Settings &settings, const QByteArray &line)
{
    return QJsonDocument(documentToJson(settings, line)).toJson(QJsonDocument::Indented);
}

// ---- files -------------------------------------------------------------------------------------

Settings readSettingsFile(const QString &path, QByteArray *receivedLine = nullptr)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(BadInput, Cli::tr("Cannot read %1: %2").arg(path, file.errorString()));
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError)
        fail(BadInput, Cli::tr("%1 is not a JSON file: %2 at byte %3.").arg(path, error.errorString()).arg(error.offset));
    if (!document.isObject())
        fail(BadInput, Cli::tr("%1: the file must hold one JSON object.").arg(path));
    Settings settings;
    QByteArray line;
    if (const auto problem = documentFromJson(document.object(), settings, line))
        fail(BadInput, path + QStringLiteral(": ") + QCoreApplication::translate("Cli", problem->what).arg(problem->key));
    if (receivedLine)
        *receivedLine = line;
    return settings;
}

// ---- the board ---------------------------------------------------------------------------------

struct Board {
    quorvex::SerialPort port;
    Timing timing = timingFromEnvironment();
    QString device; // as given with --port; empty for the one port there is

    Board() { port.setPortLister(&listPorts); }
};

struct ReadResult {
    QByteArray line;
    Settings settings;
};

// The read of the window. Throws Exit with its message when it fails; with verifying set, a
// missing answer is "could not verify".
ReadResult readBoard(Board &board, bool verifying = false)
{
    quorvex::ReadSession session(&board.port, board.timing.read);
    bool done = false;
    std::optional<quorvex::ReadFault> fault;
    QByteArray line;
    QObject::connect(&session, &quorvex::ReadSession::accepted, [&](const QByteArray &l) {
        line = l;
        done = true;
    });
    QObject::connect(&session, &quorvex::ReadSession::failed, [&](quorvex::ReadFault f) {
        fault = f;
        done = true;
    });
    if (!verifying)
        say(Cli::tr("Reading the tracker%1...")
                .arg(board.device.isEmpty() ? QString() : Cli::tr(" on %1").arg(board.device)));
    session.start(board.device);
    if (!runUntil([&] { return done; })) {
        session.cancel();
        board.port.close();
        fail(LinkFailed, Cli::tr("Interrupted."));
    }
    const QString device = board.port.device();
    if (fault) {
        if (verifying)
            fail(VerifyNoAnswer, Cli::tr("Could not verify: the tracker on %1 did not answer after the restart. "
                                         "The settings were sent; read the tracker to see what it holds.")
                                     .arg(device));
        switch (*fault) {
        case quorvex::ReadFault::NoPort:
            fail(PortProblem, Cli::tr("No serial port found. Check the connections, that the board is on and "
                                      "that its drivers are installed."));
        case quorvex::ReadFault::SeveralPorts:
            fail(PortProblem, Cli::tr("There are several serial ports; choose one with --port:\n  %1")
                                  .arg(session.ports().join(QStringLiteral("\n  "))));
        case quorvex::ReadFault::OpenFailed:
            fail(PortProblem, openFailureMessage(*session.openFailure()));
        case quorvex::ReadFault::GaveUp:
            fail(NoAnswer, Cli::tr("No answer from the tracker on %1.").arg(device));
        case quorvex::ReadFault::LostConnection:
            fail(LinkFailed, Cli::tr("The connection to %1 was lost during the read.").arg(device));
        }
    }
    try {
        return ReadResult{line, quorvex::settingsFromReceivedLine(line)};
    } catch (const quorvex::ConversionError &error) {
        if (verifying)
            return ReadResult{line, Settings{}}; // compared as a line below
        fail(NoAnswer, Cli::tr("The tracker's line cannot be read: %1").arg(QString::fromUtf8(error.message())));
    }
}

// The six pieces, a progress bar on a terminal and a line per piece otherwise.
void writeBoard(Board &board, const Settings &settings)
{
    quorvex::WriteSession session(&board.port, board.timing.write);
    const bool terminal = isatty(STDERR_FILENO);
    bool done = false;
    std::optional<quorvex::WriteFault> fault;
    QObject::connect(&session, &quorvex::WriteSession::pieceSent, [&](int count, const QByteArray &) {
        if (terminal) {
            const QByteArray bar = QByteArray(count, '#') + QByteArray(quorvex::kWritePieces - count, '.');
            const QByteArray text = "\r[" + bar + "] " + QByteArray::number(count) + '/'
                                    + QByteArray::number(quorvex::kWritePieces) + (count == quorvex::kWritePieces ? "\n" : "");
            std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
            std::fflush(stderr);
        } else {
            say(Cli::tr("Piece %1 of %2 sent.").arg(count).arg(quorvex::kWritePieces));
        }
    });
    QObject::connect(&session, &quorvex::WriteSession::finished, [&] { done = true; });
    QObject::connect(&session, &quorvex::WriteSession::failed, [&](quorvex::WriteFault f, int) {
        fault = f;
        done = true;
    });
    say(Cli::tr("Writing the settings to the tracker on %1 (six pieces, %2 s apart)...")
            .arg(board.port.device())
            .arg(QLocale().toString(double(board.timing.write.pieceInterval.count()) / 1000.0)));
    session.start(settings);
    if (!runUntil([&] { return done; })) {
        const int sent = session.piecesSent();
        session.cancel();
        board.port.close();
        if (terminal)
            say(QString());
        fail(LinkFailed, Cli::tr("Interrupted after %1 of %2 pieces: the tracker may hold part of the new settings.")
                             .arg(sent)
                             .arg(quorvex::kWritePieces));
    }
    if (fault) {
        if (terminal)
            say(QString());
        fail(LinkFailed, Cli::tr("The settings were not written completely: the connection to the tracker failed "
                                 "after %1 of %2 pieces. Reconnect the board and write again.")
                             .arg(session.piecesSent())
                             .arg(quorvex::kWritePieces));
    }
}

// After the write the tracker restarts and sends what it holds: compare it, field by field, with
// the line it should send now.
int verifyBoard(Board &board, const Settings &sent)
{
    say(Cli::tr("Verifying: restarting the tracker and reading it back..."));
    // Closing and opening again drops and raises DTR, and the read pulses it: the board restarts.
    board.device = board.port.device();
    const ReadResult back = readBoard(board, true);
    const quorvex::Decoded expected = quorvex::decodeConfigLine(quorvex::expectedReceivedLine(sent));
    const quorvex::Decoded got = quorvex::decodeConfigLine(back.line);

    QStringList differences;
    for (std::size_t i = 0; i < expected.steps.size(); ++i) {
        const quorvex::DecodeStep &want = expected.steps[i];
        const FieldInfo &info = fieldInfo(want.field);
        if (i >= got.steps.size()) {
            differences << Cli::tr("  %1: sent %2, the tracker's value does not convert")
                               .arg(QLatin1String(info.key), shownText(want.text));
            continue;
        }
        const quorvex::DecodeStep &have = got.steps[i];
        const bool same = info.kind == ValueKind::Text ? want.text == have.text : want.number == have.number;
        if (!same)
            differences << Cli::tr("  %1: sent %2, the tracker has %3")
                               .arg(QLatin1String(info.key), shownText(want.text), shownText(have.text));
    }
    const QByteArray digipeater = quorvex::columns(back.line, quorvex::kConfigLineLength, 1).toByteArray();
    if (digipeater != (sent.digipeater ? "1" : "0"))
        differences << Cli::tr("  %1: sent %2, the tracker has %3")
                           .arg(QStringLiteral("digipeater"), shownText(sent.digipeater ? "1" : "0"), shownText(digipeater));
    board.port.close();
    if (!differences.isEmpty())
        fail(VerifyDifferent, Cli::tr("Verify FAILED: the tracker holds other settings than those sent:\n%1")
                                  .arg(differences.join(u'\n')));
    say(Cli::tr("Verified: the tracker holds the settings sent."));
    return Success;
}

int writeAndVerify(Board &board, const Settings &settings, bool verify)
{
    writeBoard(board, settings);
    if (!verify) {
        board.port.close();
        say(Cli::tr("Settings sent (not verified)."));
        return Success;
    }
    return verifyBoard(board, settings);
}

// ---- command line ------------------------------------------------------------------------------

struct Options {
    QString port;
    bool json = false;
    bool line = false;
    bool dryRun = false;
    bool noVerify = false;
    bool each = false;
    QByteArrayList rest;
};

// The options that take no value, and what each one switches on.
constexpr std::pair<const char *, bool Options::*> kSwitches[] = {
    {"--json", &Options::json},           {"--line", &Options::line}, {"--dry-run", &Options::dryRun},
    {"--no-verify", &Options::noVerify}, {"--each", &Options::each},
};

Options parseOptions(const QByteArrayList &args, const QStringList &allowed)
{
    Options options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QByteArray &arg = args.at(i);
        auto allowedHere = [&](const char *name) {
            if (!allowed.contains(QLatin1String(name)))
                fail(UsageError, Cli::tr("Option %1 does not go with this command; see quorvex-cli --help.")
                                     .arg(QLatin1String(name)));
        };
        const auto *toggle = std::find_if(std::begin(kSwitches), std::end(kSwitches),
                                          [&](const auto &entry) { return arg == entry.first; });
        if (toggle != std::end(kSwitches)) {
            allowedHere(toggle->first);
            options.*(toggle->second) = true;
        } else if (arg == "--port" || arg.startsWith("--port=")) {
            allowedHere("--port");
            if (arg == "--port") {
                if (i + 1 >= args.size())
                    fail(UsageError, Cli::tr("--port needs a device, e.g. --port /dev/ttyUSB0."));
                options.port = QString::fromLocal8Bit(args.at(++i));
            } else {
                options.port = QString::fromLocal8Bit(arg.mid(7));
            }
        } else if (arg == "--") {
            options.rest += args.mid(i + 1);
            break;
        } else if (arg.startsWith("--")) {
            fail(UsageError, Cli::tr("Unknown option %1; see quorvex-cli --help.").arg(QString::fromLocal8Bit(arg)));
        } else {
            options.rest.append(arg);
        }
    }
    return options;
}

QString helpText()
{
    return Cli::tr(
        "Usage: quorvex-cli COMMAND [OPTIONS]\n"
        "Reads, writes, backs up and restores the settings of a Quorvex APRS tracker over its serial port.\n"
        "\n"
        "Commands:\n"
        "  ports [--json]                       list the serial ports\n"
        "  read [--port P] [--json | --line]    read the tracker and print its settings\n"
        "  write [--port P] [--dry-run] [--no-verify] FIELD=VALUE...\n"
        "                                       read the tracker, change the fields given, write and verify\n"
        "  backup [--port P] FILE               save the tracker's settings to a JSON file\n"
        "  restore [--port P] [--no-verify] FILE\n"
        "                                       write the settings of a JSON file to the tracker and verify\n"
        "  restore --each [--no-verify] FILE    restore every tracker plugged in, one after the other,\n"
        "                                       until Ctrl+C\n"
        "  decode                               a line as the tracker sends it, on stdin, to JSON\n"
        "  encode FILE                          a JSON file to the six pieces a write sends\n"
        "\n"
        "Without --port the one serial port there is is used. The fields are callsign, ssid, comment,\n"
        "power, direction, gain, height, table, symbol, path, smartBeacon, interval, fixedPosition,\n"
        "latitude, longitude, preamble, telemetry and digipeater (see the man page).\n"
        "\n"
        "Exit status:\n"
        "  0  success (after a write: verified)\n"
        "  1  wrong command line\n"
        "  2  a file or value was refused, or a file could not be read or written; nothing was sent\n"
        "  3  no serial port, several ports without --port, or the port could not be opened\n"
        "  4  the tracker did not answer, or its line could not be read\n"
        "  5  the connection was lost or a piece could not be sent\n"
        "  6  verify failed: the tracker holds other settings than those sent\n"
        "  7  could not verify: the tracker did not answer after the write\n"
        "  8  restore --each: at least one tracker failed\n");
}

// FIELD=VALUE arguments, checked before anything is read or sent.
std::vector<std::pair<Field, QByteArray>> parseAssignments(const QByteArrayList &args)
{
    std::vector<std::pair<Field, QByteArray>> assignments;
    Settings probe;
    for (const QByteArray &arg : args) {
        const qsizetype eq = arg.indexOf('=');
        const FieldInfo *info = eq > 0 ? fieldByKey(arg.left(eq)) : nullptr;
        if (!info) {
            QStringList keys;
            for (const FieldInfo &f : fields())
                keys << QLatin1String(f.key);
            fail(BadInput, Cli::tr("%1: not FIELD=VALUE with a known field (%2).")
                               .arg(QString::fromLocal8Bit(arg), keys.join(QStringLiteral(", "))));
        }
        const QByteArray value = arg.mid(eq + 1);
        if (!setFieldFromText(probe, info->field, value))
            fail(BadInput, info->kind == ValueKind::Integer
                               ? Cli::tr("%1: must be a whole number, not %2.").arg(QLatin1String(info->key), shownText(value))
                               : Cli::tr("%1: must be on or off (1/0, true/false), not %2.")
                                     .arg(QLatin1String(info->key), shownText(value)));
        assignments.emplace_back(info->field, value);
    }
    // A value that cannot fit is refused before the board is even read.
    if (const auto problem = quorvex::findSettingsProblem(probe)) {
        for (const auto &[field, value] : assignments)
            if (field == problem->field)
                fail(BadInput, problemMessage(*problem, probe) + u'\n' + Cli::tr("Nothing was sent to the tracker."));
    }
    return assignments;
}

void printPieces(const Settings &settings)
{
    for (const QByteArray &piece : quorvex::writePieces(settings))
        out(piece + '\n');
}

// ---- commands ----------------------------------------------------------------------------------

int commandPorts(const Options &options)
{
    struct Port {
        QString path, description, manufacturer, serial;
        std::optional<quint16> vendor, product;
    };
    QList<Port> ports;
    if (qEnvironmentVariableIsSet("QUORVEX_CLI_PORTS_DIR")) {
        for (const QString &path : listPorts())
            ports.append(Port{path, {}, {}, {}, {}, {}});
    } else {
        for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
            Port port{info.systemLocation(), info.description(), info.manufacturer(), info.serialNumber(), {}, {}};
            if (info.hasVendorIdentifier())
                port.vendor = info.vendorIdentifier();
            if (info.hasProductIdentifier())
                port.product = info.productIdentifier();
            ports.append(port);
        }
        std::sort(ports.begin(), ports.end(), [](const Port &a, const Port &b) { return a.path < b.path; });
    }
    auto hex = [](std::optional<quint16> id) {
        return id ? QStringLiteral("%1").arg(*id, 4, 16, QLatin1Char('0')) : QString();
    };
    if (options.json) {
        QJsonArray array;
        for (const Port &p : ports)
            array.append(QJsonObject{{"path", p.path},
                                     {"description", p.description},
                                     {"manufacturer", p.manufacturer},
                                     {"serialNumber", p.serial},
                                     {"vendorId", p.vendor ? QJsonValue(hex(p.vendor)) : QJsonValue()},
                                     {"productId", p.product ? QJsonValue(hex(p.product)) : QJsonValue()}});
        out(QJsonDocument(array).toJson(QJsonDocument::Indented));
        return Success;
    }
    if (ports.isEmpty()) {
        say(Cli::tr("No serial port found."));
        return Success;
    }
    for (const Port &p : ports) {
        QString line = p.path;
        const QString ids = p.vendor || p.product ? hex(p.vendor) + u':' + hex(p.product) : QString();
        for (const QString &part : {p.description, p.manufacturer, p.serial, ids})
            line += u'\t' + (part.isEmpty() ? QStringLiteral("-") : part);
        out(line.toUtf8() + '\n');
    }
    return Success;
}

int commandRead(const Options &options)
{
    if (options.json && options.line)
        fail(UsageError, Cli::tr("Choose one of --json and --line."));
    if (!options.rest.isEmpty())
        fail(UsageError, Cli::tr("read takes no arguments; see quorvex-cli --help."));
    Board board;
    board.device = options.port;
    const ReadResult result = readBoard(board);
    board.port.close();
    if (options.line)
        out(result.line + '\n');
    else if (options.json)
        out(documentText(result.settings, result.line));
    else
        out(settingsTable(result.settings));
    return Success;
}

int commandWrite(const Options &options)
{
    const auto assignments = parseAssignments(options.rest);
    if (assignments.empty() && !options.dryRun)
        fail(UsageError, Cli::tr("Give at least one FIELD=VALUE to write, e.g. comment=\"Tracker 1\"."));
    Board board;
    board.device = options.port;
    const ReadResult read = readBoard(board);
    Settings settings = read.settings;
    for (const auto &[field, value] : assignments)
        setFieldFromText(settings, field, value);
    if (const auto problem = quorvex::findSettingsProblem(settings)) {
        board.port.close();
        refuseBadSettings(settings);
    }
    if (options.dryRun) {
        board.port.close();
        printPieces(settings);
        say(Cli::tr("Dry run: nothing was written."));
        return Success;
    }
    return writeAndVerify(board, settings, !options.noVerify);
}

int commandBackup(const Options &options)
{
    if (options.rest.size() != 1)
        fail(UsageError, Cli::tr("backup needs one FILE; see quorvex-cli --help."));
    const QString path = QString::fromLocal8Bit(options.rest.first());
    Board board;
    board.device = options.port;
    const ReadResult read = readBoard(board);
    board.port.close();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(documentText(read.settings, read.line)) < 0 || !file.commit())
        fail(BadInput, Cli::tr("Cannot write %1: %2").arg(path, file.errorString()));
    say(Cli::tr("Backup of the tracker on %1 written to %2.").arg(board.port.device(), path));
    return Success;
}

int restoreOne(Board &board, const Settings &settings, bool verify)
{
    readBoard(board);
    return writeAndVerify(board, settings, verify);
}

QStringList waitForPorts(const std::function<bool(const QStringList &)> &ready)
{
    QStringList ports = listPorts();
    while (!ready(ports)) {
        pause(std::chrono::milliseconds(250));
        if (interrupted)
            return {};
        ports = listPorts();
    }
    return ports;
}

int restoreEach(const Settings &settings, bool verify)
{
    interrupted = 0;
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    int done = 0;
    int failed = 0;
    while (!interrupted) {
        say(Cli::tr("Waiting for a tracker to be plugged in (Ctrl+C ends)..."));
        const QStringList ports = waitForPorts([](const QStringList &p) { return !p.isEmpty(); });
        if (interrupted)
            break;
        const QString device = ports.first();
        Board board;
        board.device = device;
        int status = Success;
        try {
            status = restoreOne(board, settings, verify);
        } catch (const Exit &exit) {
            status = exit.status;
        }
        board.port.close();
        if (status == Success) {
            ++done;
            say(Cli::tr("Tracker on %1 done.").arg(device) + u'\a');
        } else {
            ++failed;
            say(Cli::tr("Tracker on %1 FAILED.").arg(device) + u'\a');
        }
        if (interrupted)
            break;
        say(Cli::tr("Unplug the tracker."));
        waitForPorts([&](const QStringList &p) { return !p.contains(device); });
    }
    say(Cli::tr("%1 tracker(s) restored, %2 failed.").arg(done).arg(failed));
    return failed > 0 ? SomeBoardsFailed : Success;
}

int commandRestore(const Options &options)
{
    if (options.rest.size() != 1)
        fail(UsageError, Cli::tr("restore needs one FILE; see quorvex-cli --help."));
    if (options.each && !options.port.isEmpty())
        fail(UsageError, Cli::tr("--each takes every port that appears; it does not go with --port."));
    const Settings settings = readSettingsFile(QString::fromLocal8Bit(options.rest.first()));
    refuseBadSettings(settings);
    if (options.each)
        return restoreEach(settings, !options.noVerify);
    Board board;
    board.device = options.port;
    return restoreOne(board, settings, !options.noVerify);
}

int commandDecode(const Options &options)
{
    if (!options.rest.isEmpty())
        fail(UsageError, Cli::tr("decode reads the line from stdin and takes no arguments."));
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        fail(BadInput, Cli::tr("Cannot read stdin."));
    const QByteArray line = quorvex::firstLine(quorvex::stripLeadingNoise(input.readAll())).toByteArray();
    try {
        out(documentText(quorvex::settingsFromReceivedLine(line), line));
    } catch (const quorvex::ConversionError &error) {
        fail(BadInput, Cli::tr("The line cannot be decoded: %1").arg(QString::fromUtf8(error.message())));
    }
    return Success;
}

int commandEncode(const Options &options)
{
    if (options.rest.size() != 1)
        fail(UsageError, Cli::tr("encode needs one FILE; see quorvex-cli --help."));
    const Settings settings = readSettingsFile(QString::fromLocal8Bit(options.rest.first()));
    refuseBadSettings(settings);
    printPieces(settings);
    return Success;
}

} // namespace

QString openFailureMessage(const quorvex::SerialError &error)
{
    QString text = Cli::tr("Cannot open %1: %2").arg(error.device(), QString::fromUtf8(error.what()));
#ifndef Q_OS_WIN
    if (const auto &denied = error.denied()) {
        text += u'\n';
        if (denied->groupMayReadWrite)
            text += Cli::tr("Your user may not use %1: add it to the group \"%2\" (sudo usermod -aG %2 %3) "
                            "and log in again.")
                        .arg(error.device(), denied->group, denied->user);
        else
            text += Cli::tr("Your user may not use %1: ask the system administrator for read and write "
                            "access to it.")
                        .arg(error.device());
    }
#endif
    return text;
}

int Cli::run(const QByteArrayList &arguments)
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
        const QByteArray command = arguments.first();
        const QByteArrayList rest = arguments.mid(1);
        if (rest.contains("--help") || rest.contains("-h")) {
            out(helpText().toUtf8());
            return Success;
        }
        if (command == "ports")
            return commandPorts(parseOptions(rest, {"--json"}));
        if (command == "read")
            return commandRead(parseOptions(rest, {"--port", "--json", "--line"}));
        if (command == "write")
            return commandWrite(parseOptions(rest, {"--port", "--dry-run", "--no-verify"}));
        if (command == "backup")
            return commandBackup(parseOptions(rest, {"--port"}));
        if (command == "restore")
            return commandRestore(parseOptions(rest, {"--port", "--no-verify", "--each"}));
        if (command == "decode")
            return commandDecode(parseOptions(rest, {}));
        if (command == "encode")
            return commandEncode(parseOptions(rest, {}));
        fail(UsageError, Cli::tr("Unknown command %1; see quorvex-cli --help.").arg(QString::fromLocal8Bit(command)));
    } catch (const Exit &exit) {
        return exit.status;
    }
}

} // namespace cli
