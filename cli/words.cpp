#include "words.h"

#include "cli.h"
#include "position.h"

#include <QJsonParseError>

#include <cstring>

using quorvex::DocumentProblem;
using quorvex::FileProblem;
using quorvex::Settings;
using quorvex::fieldText;

namespace cli {

namespace {

QString shownPath(const FileProblem &problem)
{
    return problem.path.isEmpty() ? Cli::tr("standard input") : quorvex::shownPath(problem.path);
}

} // namespace

QString fieldKey(quorvex::Field field)
{
    return QLatin1String(quorvex::fieldInfo(field).key);
}

const QStringList &listLabels(quorvex::Field field)
{
    using namespace quorvex;
    static const QStringList power =
        boardListLabels<kPowerEntries>({"0 W", "1 W", "4 W", "9 W", "16 W", "25 W", "36 W", "49 W", "64 W", "81 W"});
    static const QStringList direction =
        boardListLabels<kDirectionEntries>({"omni", "45°", "90°", "135°", "180°", "225°", "270°", "315°", "360°"});
    static const QStringList gain = boardListLabels<kGainEntries>(kGainLabels);
    static const QStringList height =
        boardListLabels<kHeightEntries>({"3 m", "6 m", "12 m", "24 m", "48 m", "97 m", "195 m"});
    static const QStringList path = boardListLabels<kPathEntries>(kPathLabels);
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

QString coordinateProblemText(quorvex::Field field, const QByteArray &value)
{
    using quorvex::PositionProblem;
    const QString key = fieldKey(field);
    const QString shown = shownText(value);
    const bool latitude = field == quorvex::Field::Latitude;
    const QString text = QString::fromUtf8(value);
    const quorvex::PositionReading reading =
        text.toUtf8() == value ? quorvex::readPosition(text, field) : quorvex::PositionReading{};
    if (reading.coordinates.size() == 2)
        return Cli::tr("%1: %2 is a latitude and a longitude; give each its own field (latitude=%3 longitude=%4).")
            .arg(key, shown, QString::fromLatin1(reading.coordinates[0].text),
                 QString::fromLatin1(reading.coordinates[1].text));
    switch (reading.problem ? reading.problem->kind : PositionProblem::NotUnderstood) {
    case PositionProblem::WrongHemisphere:
        return latitude
                   ? Cli::tr("%1: %2 is a longitude (E or W); a latitude is north or south (N or S).").arg(key, shown)
                   : Cli::tr("%1: %2 is a latitude (N or S); a longitude is east or west (E, W, or L, O).")
                         .arg(key, shown);
    case PositionProblem::SignAndHemisphere:
        return Cli::tr("%1: %2 has both a sign and a hemisphere letter; give one of them.").arg(key, shown);
    case PositionProblem::MinutesOrSeconds:
        return Cli::tr("%1: %2 has minutes or seconds of 60 or more.").arg(key, shown);
    case PositionProblem::OutOfRange:
        return Cli::tr("%1: %2 is beyond %3 degrees.").arg(key, shown).arg(quorvex::coordinateLimit(field));
    case PositionProblem::Empty:
    case PositionProblem::NotUnderstood:
        break;
    }
    return latitude ? Cli::tr("%1: %2 is not a latitude; write it like -23.5505, -23,5505, 23°33'01.8\"S, "
                              "23 33.03 S or 2333.03S.")
                          .arg(key, shown)
                    : Cli::tr("%1: %2 is not a longitude; write it like -46.6333, -46,6333, 46°37'59.9\"W, "
                              "46 38.00 W or 04637.99W.")
                          .arg(key, shown);
}

QString adviceText(quorvex::AdviceRule rule, const Settings &settings)
{
    using quorvex::AdviceRule;
    const QString key = fieldKey(quorvex::adviceRuleInfo(rule).field);
    switch (rule) {
    case AdviceRule::PlaceholderCallsign:
        return Cli::tr("%1: %2 is the callsign every new tracker comes with; set your own before it goes on the air.")
            .arg(key, shownText(settings.callsign));
    case AdviceRule::ShortFixedInterval:
        return Cli::tr("%1: a beacon every %2 s crowds the channel everyone shares; a fixed interval of %3 s or "
                       "more, or SmartBeacon, serves a moving station.")
            .arg(key)
            .arg(settings.interval)
            .arg(quorvex::kShortestFixedInterval);
    case AdviceRule::FixedStationTooOften:
        return Cli::tr("%1: a station that does not move is sent every %2 s; every %3 s (10 minutes) or more is "
                       "enough.")
            .arg(key)
            .arg(settings.interval)
            .arg(quorvex::kShortestFixedStationInterval);
    case AdviceRule::WideThreeThree:
        return Cli::tr("%1: WIDE3-3 repeats every beacon over three hops all around, and many digipeaters refuse "
                       "it; WIDE1-1 or WIDE2-1 serves.")
            .arg(key);
    case AdviceRule::WideTwoTwoOnMobile:
        return Cli::tr("%1: WIDE2-2 on a station that moves repeats every beacon twice over a wide area; WIDE1-1 "
                       "or WIDE2-1 serves.")
            .arg(key);
    case AdviceRule::MobileSsidOnFixed:
        return Cli::tr("%1: -%2 tells other stations this one moves (-9 a vehicle, -7 a handheld); a fixed station "
                       "usually has no SSID.")
            .arg(key)
            .arg(settings.ssid);
    case AdviceRule::NoSsidOnMobile:
        return Cli::tr("%1: no SSID is a home station's; a station that moves usually has -9 (a vehicle) or -7 (a "
                       "handheld).")
            .arg(key);
    case AdviceRule::PositionZeroZero:
        return Cli::tr("%1: the fixed position 0, 0 is in the sea off Africa; give the station's own latitude and "
                       "longitude.")
            .arg(key);
    case AdviceRule::PhgWithoutFixedPosition:
        return Cli::tr("%1: PHG (power, height, gain, direction) describes a fixed station; on a station that moves "
                       "it tells nothing true. Set power, direction, gain and height to 0, or give a fixed position.")
            .arg(key);
    }
    return {};
}

QString shownText(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() == bytes && !quorvex::hasControlByte(bytes))
        return u'"' + text + u'"';
    return QStringLiteral("hex:") + QString::fromLatin1(bytes.toHex());
}

QString settingsProblemText(const quorvex::SettingsProblem &problem, const Settings &settings)
{
    const QString key = fieldKey(problem.field);
    switch (problem.kind) {
    case quorvex::SettingsProblem::OutOfRange:
        return Cli::tr("%1: %2 is out of range; it must be from %3 to %4.")
            .arg(key, QString::fromLatin1(fieldText(settings, problem.field)), QString::number(problem.low),
                 QString::number(problem.high));
    case quorvex::SettingsProblem::TooWide:
        return Cli::tr("%1: %2 bytes is too long; at most %3 bytes fit (accented letters take more than one byte).")
            .arg(key)
            .arg(fieldText(settings, problem.field).size())
            .arg(problem.high);
    case quorvex::SettingsProblem::BadTable:
        return Cli::tr("%1: must be \"/\" or \"\\\", not %2.").arg(key, shownText(settings.table));
    case quorvex::SettingsProblem::ControlByte:
        return Cli::tr("%1: %2 holds a control character (a line end, a tab or the like); the tracker's line "
                       "cannot carry it and would not be read back.")
            .arg(key, shownText(fieldText(settings, problem.field)));
    case quorvex::SettingsProblem::CallsignStart:
        if (settings.callsign.isEmpty())
            return Cli::tr("%1: must not be empty.").arg(key);
        return Cli::tr("%1: %2 must begin with a letter or a digit; the tracker's line would be read back "
                       "shifted.")
            .arg(key, shownText(settings.callsign));
    case quorvex::SettingsProblem::CallsignLetters:
        return Cli::tr("%1: %2 may hold only the letters A to Z and digits, like PY2ABC (an APRS address "
                       "carries nothing else).")
            .arg(key, shownText(settings.callsign));
    case quorvex::SettingsProblem::BadCoordinate:
        return coordinateProblemText(problem.field, fieldText(settings, problem.field));
    }
    return {};
}

QString documentProblemText(const DocumentProblem &problem)
{
    using Kind = DocumentProblem::Kind;
    const QString &key = problem.key;
    switch (problem.kind) {
    case Kind::Empty:
    case Kind::NotJson:
    case Kind::NotUtf8:
    case Kind::NotAnObject:
        return settingsFileProblemText({}, problem);
    case Kind::GivenTwice:
        return Cli::tr("%1: given more than once; a key may appear only once in its object").arg(key);
    case Kind::UnknownKey:
        return Cli::tr("%1: unknown key").arg(key);
    case Kind::Missing:
        return Cli::tr("%1: missing").arg(key);
    case Kind::HalfSurrogate:
        return Cli::tr("%1: holds half of a UTF-16 surrogate pair (a \\u escape from D800 to DFFF without its other "
                       "half), which is no character")
            .arg(key);
    case Kind::NotText:
        return Cli::tr("%1: must be a string or {\"hex\": \"...\"} with an even number of hex digits").arg(key);
    case Kind::NotWholeNumber:
        return Cli::tr("%1: must be a whole number").arg(key);
    case Kind::OutOfRange:
        return Cli::tr("%1: %2 is out of range; it must be from %3 to %4.")
            .arg(key, QString::number(problem.value, 'f', 0), QString::number(problem.low),
                 QString::number(problem.high));
    case Kind::NotOnOff:
        return Cli::tr("%1: must be true or false").arg(key);
    case Kind::NotOurFormat:
        return Cli::tr("%1: must be \"%2\"").arg(key, quorvex::kFormatName);
    case Kind::UnknownVersion:
        return Cli::tr("%1: only version %2 is known").arg(key, QString::number(quorvex::kFormatVersion));
    case Kind::NotHexDigits:
        return Cli::tr("%1: must be a string of hex digits").arg(key);
    case Kind::EmptyLine:
        return Cli::tr("%1: must not be empty in a file without settings").arg(key);
    case Kind::NotObject:
        return Cli::tr("%1: must be an object").arg(key);
    case Kind::LineDoesNotDecode:
        return Cli::tr("%1: missing; the file holds only the line a tracker sent, and that line does not decode "
                       "into settings")
            .arg(key);
    case Kind::LineTooShort:
        return Cli::tr("%1: %2 bytes; a tracker's line has at least %3, so this one cannot be given back")
            .arg(key, QString::number(problem.value, 'f', 0), QString::number(problem.low));
    }
    return {};
}

QString settingsFileProblemText(const QByteArray &path, const DocumentProblem &problem)
{
    using Kind = DocumentProblem::Kind;
    const QString name = path.isEmpty() ? Cli::tr("The file") : quorvex::shownPath(path);
    switch (problem.kind) {
    case Kind::Empty:
        return Cli::tr("%1 is empty: not a settings file.").arg(name);
    case Kind::NotJson:
        return Cli::tr("%1 is not a JSON file: %2 at byte %3.")
            .arg(name, QJsonParseError{int(problem.offset), problem.parseError}.errorString(),
                 QString::number(problem.offset));
    case Kind::NotUtf8:
        return Cli::tr("%1 is not a JSON file: its text is not UTF-8 (a file saved as UTF-16 or Latin-1?).")
            .arg(name);
    case Kind::NotAnObject:
        return Cli::tr("%1: the file must hold one JSON object.").arg(name);
    default:
        return name + QStringLiteral(": ") + documentProblemText(problem);
    }
}

QString systemReasonText(const FileProblem &problem)
{
    return problem.error != 0 ? QString::fromLocal8Bit(std::strerror(problem.error)) : problem.reason;
}

QString copyProblemText(const FileProblem &problem)
{
    if (problem.kind == FileProblem::Kind::CannotWrite || problem.kind == FileProblem::Kind::CannotRead)
        return systemReasonText(problem);
    return fileProblemText(problem);
}

QString fileProblemText(const FileProblem &problem)
{
    using Kind = FileProblem::Kind;
    const QString name = shownPath(problem);
    switch (problem.kind) {
    case Kind::CannotRead:
        return Cli::tr("Cannot read %1: %2").arg(name, systemReasonText(problem));
    case Kind::CannotWrite:
        return Cli::tr("Cannot write %1: %2").arg(name, systemReasonText(problem));
    case Kind::NotRegular:
        return Cli::tr("%1 is not a regular file.").arg(name);
    case Kind::NotRegularTarget:
        return Cli::tr("%1 is not a regular file; a settings file is written only to a regular file or a new one.")
            .arg(name);
    case Kind::Exists:
        return Cli::tr("%1 already exists; give --force to replace it.").arg(name);
    case Kind::TooLarge:
        return Cli::tr("%1 is larger than %2 KiB: not a settings file.").arg(name, QString::number(quorvex::kInputLimit / 1024));
    case Kind::CannotMakeFolder:
        return Cli::tr("Cannot make the folder %1.").arg(name);
    case Kind::NoFreeName:
        return Cli::tr("%1 already holds too many copies made in the same second.").arg(name);
    }
    return {};
}

QString adapterText(const quorvex::UsbSerialAdapter &adapter)
{
    const auto hex = [](quint16 id) { return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')); };
    const QString told = QStringList{adapter.manufacturer, adapter.product}.join(u' ').trimmed();
    return Cli::tr("USB %1: a %2 adapter (%3:%4%5); driver: %6; port: %7.")
        .arg(adapter.usbPath, QLatin1String(quorvex::adapterChipName(adapter.chip)), hex(adapter.vendorId),
             hex(adapter.productId), told.isEmpty() ? QString() : QStringLiteral(", ") + told,
             adapter.drivers.isEmpty() ? Cli::tr("none", "no driver") : adapter.drivers.join(QStringLiteral(", ")),
             adapter.ports.isEmpty() ? Cli::tr("none", "no port") : adapter.ports.join(QStringLiteral(", ")));
}

QString noPortChecklist()
{
    return Cli::tr("No USB serial adapter is connected. Check that the cable carries data (a charge-only cable "
                   "gives no port), that the board is powered, and try another USB socket; unplug the board and "
                   "plug it in again to see which port appears.");
}

QString portCauseText(const quorvex::PortCause &cause, const quorvex::PortSearch &search)
{
    using quorvex::PortCause;
    const quorvex::UsbSerialAdapter *adapter = cause.adapter >= 0 && std::size_t(cause.adapter) < search.adapters.size()
                                                   ? &search.adapters[cause.adapter]
                                                   : nullptr;
    const QString chip = adapter ? QLatin1String(quorvex::adapterChipName(adapter->chip)) : QString();
    const QString where = adapter ? adapter->usbPath : QString();
    switch (cause.kind) {
    case PortCause::NoAdapter:
        return noPortChecklist();
    case PortCause::AdapterWithoutDriver:
        if (cause.problem != 0) // Windows: the device manager's word
            return Cli::tr("The %1 adapter (%2) has no driver (Device Manager code %3): install the %1 driver from "
                           "the adapter's maker, then unplug the board and plug it in again.")
                .arg(chip, adapter ? adapter->product : QString())
                .arg(cause.problem);
        return Cli::tr("The %1 adapter on USB %2 has no driver, so no port came of it: load its driver (sudo "
                       "modprobe %3) or install it, then unplug the board and plug it in again.")
            .arg(chip, where,
                 QLatin1String(quorvex::adapterDriverName(adapter ? adapter->chip : quorvex::AdapterChip::Unknown)));
    case PortCause::AdapterWithoutPort:
        return Cli::tr("The %1 adapter on USB %2 is held by %3, but no port came of it: unplug the board and "
                       "plug it in again.")
            .arg(chip, where, adapter ? adapter->drivers.join(QStringLiteral(", ")) : QString());
    case PortCause::TakenByBrltty:
        return Cli::tr("The %1 adapter on USB %2 has no port because brltty (a service for braille displays) "
                       "took it: remove brltty (sudo apt remove brltty) or stop it (sudo systemctl mask "
                       "brltty-udev.service), then unplug the board and plug it in again.")
            .arg(chip, where);
    case PortCause::ModemManagerRunning:
        return Cli::tr("ModemManager is running: it opens every new serial port for a while to see whether a "
                       "modem is there, and the port is busy meanwhile. Wait half a minute after plugging the "
                       "board in, or stop it (sudo systemctl stop ModemManager).");
    case PortCause::DeviceProblem:
        return Cli::tr("The %1 adapter (%2) shows a problem in the Device Manager (code %3): unplug the board and "
                       "plug it in again; if the code stays, reinstall the adapter's driver.")
            .arg(chip, adapter ? adapter->product : QString())
            .arg(cause.problem);
    case PortCause::NoPermission:
        if (cause.denied && cause.denied->groupMayReadWrite)
            return Cli::tr("Your user may not use %1: add it to the group \"%2\" (sudo usermod -aG %2 %3) "
                           "and log in again.")
                .arg(cause.device, cause.denied->group, cause.denied->user);
        return Cli::tr("Your user may not use %1: ask the system administrator for read and write "
                       "access to it.")
            .arg(cause.device);
    }
    return {};
}

QString openFailureMessage(const quorvex::SerialError &error)
{
    if (error.busy())
        return Cli::tr("Cannot open %1: another program is using the port. Close it (a terminal, another "
                       "configuration tool, a modem manager) and try again.")
            .arg(error.device());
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

} // namespace cli
