/*
 * Turns the words after a command's name into an Options struct, and FIELD=VALUE words into a list
 * of fields and their text. parseOptions sorts switches, options with a value and plain words, the
 * last collected in rest. parseAssignments splits each word it is given at its first equals sign
 * and tries the value on a scratch Settings, which is checked as a whole at the end. Both stop at
 * the first fault through fail(), which throws Exit, so a caller never gets a half-read result.
 */
#include "options.h"

#include "cli.h"
#include "files.h"
#include "output.h"
#include "position.h"
#include "settingscheck.h"
#include "words.h"

#include <algorithm>
#include <iterator>

using quorvex::Field;
using quorvex::FieldInfo;
using quorvex::Settings;
using quorvex::fieldByKey;
using quorvex::setFieldFromText;
using quorvex::shownPath;

namespace cli {

namespace {

// The options that take no value, and what each one switches on.
constexpr std::pair<const char *, bool Options::*> kSwitches[] = {
    {"--json", &Options::json},         {"--line", &Options::line},   {"--dry-run", &Options::dryRun},
    {"--no-verify", &Options::noVerify}, {"--each", &Options::each},   {"--force", &Options::force},
    {"--without-read", &Options::withoutRead}, {"--no-backup", &Options::noBackup},
    {"--why", &Options::why},
    {"--overwrite-done", &Options::overwriteDone},
};

} // namespace

Options parseOptions(const QByteArrayList &args, const QStringList &allowed)
{
    Options options;
    // The index also moves inside the loop, when an option takes the next word as its value. An
    // option given twice keeps its last value.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QByteArray &arg = args.at(i);
        auto allowedHere = [&](const char *name) {
            if (!allowed.contains(QLatin1String(name)))
                fail(UsageError, Cli::tr("Option %1 does not go with this command; see quorvex-cli --help.")
                                     .arg(QLatin1String(name)));
        };
        // The whole word must match, so --json=1 is no switch and ends up as an unknown option.
        const auto *toggle = std::find_if(std::begin(kSwitches), std::end(kSwitches),
                                          [&](const auto &entry) { return arg == entry.first; });
        if (toggle != std::end(kSwitches)) {
            allowedHere(toggle->first);
            options.*(toggle->second) = true;
        } else if (arg == "--port" || arg.startsWith("--port=")) {
            allowedHere("--port");
            if (arg == "--port") {
                // Looked at before ++i below, which would otherwise read past the end of the list.
                if (i + 1 >= args.size())
                    fail(UsageError, Cli::tr("--port needs a device, e.g. --port /dev/ttyUSB0."));
                options.port = shownPath(args.at(++i));
            } else {
                options.port = shownPath(arg.mid(7));
            }
        } else if (arg == "--copy" || arg.startsWith("--copy=")) {
            allowedHere("--copy");
            if (arg == "--copy" && i + 1 >= args.size())
                fail(UsageError, Cli::tr("--copy needs a number as quorvex-cli copies shows it, e.g. --copy 1."));
            // Seven is the length of "--copy=", so --copy=12 gives 12.
            options.copy = arg == "--copy" ? args.at(++i) : arg.mid(7);
            // Catches both --copy= and an empty word after --copy.
            if (options.copy.isEmpty())
                fail(UsageError, Cli::tr("--copy needs a number as quorvex-cli copies shows it, e.g. --copy 1."));
        } else if (arg == "--table" || arg.startsWith("--table=") || arg == "--report" || arg.startsWith("--report=")) {
            const bool table = arg.startsWith("--table");
            const char *name = table ? "--table" : "--report";
            allowedHere(name);
            // Only the first equals sign separates: --table=a=b.csv names the file a=b.csv.
            const qsizetype eq = arg.indexOf('=');
            if (eq < 0 && i + 1 >= args.size())
                fail(UsageError, Cli::tr("%1 needs a FILE; see quorvex-cli --help.").arg(QLatin1String(name)));
            const QByteArray value = eq < 0 ? args.at(++i) : arg.mid(eq + 1);
            if (value.isEmpty())
                fail(UsageError, Cli::tr("%1 needs a FILE; see quorvex-cli --help.").arg(QLatin1String(name)));
            (table ? options.table : options.report) = value;
        } else if (arg == "--") {
            // Words after a bare -- are taken unread, so a file whose name starts with two dashes
            // can still be given.
            options.rest += args.mid(i + 1);
            break;
        } else if (arg.startsWith("--")) {
            fail(UsageError, Cli::tr("Unknown option %1; see quorvex-cli --help.").arg(shownPath(arg)));
        } else {
            // A word with a single dash, such as -x, lands here too and is not refused as an
            // option.
            options.rest.append(arg);
        }
    }
    return options;
}

namespace {

// The latitude and the longitude of a pair given for either of them ("-23.5505, -46.6333").
std::optional<std::vector<quorvex::Coordinate>> positionPair(Field field, const QByteArray &value)
{
    // An empty result is no error: the caller then treats the value as an ordinary one for its
    // field.
    if (field != Field::Latitude && field != Field::Longitude)
        return std::nullopt;
    const QString text = QString::fromUtf8(value);
    // Bytes that are not valid UTF-8 decode to replacement characters and do not encode back to
    // the same bytes, so such a value is never read as a position.
    if (text.toUtf8() != value)
        return std::nullopt;
    quorvex::PositionReading reading = quorvex::readPosition(text, field);
    if (reading.coordinates.size() != 2)
        return std::nullopt;
    return std::move(reading.coordinates);
}

} // namespace

std::vector<std::pair<Field, QByteArray>> parseAssignments(const QByteArrayList &args)
{
    std::vector<std::pair<Field, QByteArray>> assignments;
    Settings probe;
    for (const QByteArray &arg : args) {
        const qsizetype eq = arg.indexOf('=');
        // Above zero, not just found: =5 has no key and is refused like a word without an equals
        // sign.
        const FieldInfo *info = eq > 0 ? fieldByKey(arg.left(eq)) : nullptr;
        if (!info) {
            QStringList keys;
            for (const FieldInfo &f : quorvex::kFields)
                keys << QLatin1String(f.key);
            fail(UsageError, Cli::tr("%1: not FIELD=VALUE with a known field (%2).")
                                 .arg(shownPath(arg), keys.join(QStringLiteral(", "))));
        }
        const QByteArray value = arg.mid(eq + 1);
        // A position pasted whole into either field gives both.
        if (const auto pair = positionPair(info->field, value)) {
            for (const quorvex::Coordinate &c : *pair) {
                setFieldFromText(probe, c.field, c.text);
                assignments.emplace_back(c.field, c.text);
            }
            continue;
        }
        // A malformed word above ends with UsageError; a known field with a bad value ends with
        // BadInput.
        if (!setFieldFromText(probe, info->field, value))
            fail(BadInput, quorvex::hasRange(*info)
                               ? Cli::tr("%1: must be a whole number, not %2.").arg(QLatin1String(info->key), shownText(value))
                               : Cli::tr("%1: must be on or off (1/0, true/false), not %2.")
                                     .arg(QLatin1String(info->key), shownText(value)));
        // Order and repeats are kept here, while the probe holds only the last value of a repeated
        // field.
        assignments.emplace_back(info->field, value);
    }
    // A value that cannot be written is refused before the board is even read. The probe holds
    // the given values on top of good ones, so the first problem found is one of them.
    if (const auto problem = quorvex::findSettingsProblem(probe))
        fail(BadInput, settingsProblemText(*problem, probe) + u'\n' + Cli::tr("Nothing was sent to the tracker."));
    return assignments;
}

} // namespace cli
