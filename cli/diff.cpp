/*
 * Compares two sets of settings and words what differs, as text or as JSON. commandDiff gathers
 * its sides from files, kept copies or the board, while printDryRun is handed the board's side and
 * the line a write would leave. Both pass two sides to diffSettings, the older or first one on the
 * left, and the writers walk its two lists: fields that differ, then runs of columns in the line.
 * A side without decoded settings is announced on standard error, so that standard output carries
 * differences alone.
 */
#include "diff.h"

#include "boardsteps.h"
#include "copies.h"
#include "files.h"
#include "interrupt.h"
#include "output.h"
#include "settingsfile.h"
#include "settingsjson.h"
#include "words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <optional>

using quorvex::Field;
using quorvex::FieldInfo;
using quorvex::SettingsDifference;
using quorvex::SettingsSide;
using quorvex::ValueKind;

namespace cli {

namespace {


// A text as the settings file holds it: a JSON string when its bytes are UTF-8, {"hex": ...}
// when they are not.
QString fileText(const QByteArray &bytes)
{
    const QJsonValue value = quorvex::textToJson(bytes);
    if (value.isString()) {
        // A QJsonDocument takes an array or an object at its top, not a bare string, so the text
        // goes into an array of one to get JSON's escapes. For a"b the compact form is ["a\"b"],
        // and dropping its first and last characters leaves "a\"b".
        const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        return QString::fromUtf8(array.mid(1, array.size() - 2)); // without the array's brackets
    }
    return QStringLiteral("{\"hex\": \"%1\"}").arg(QString::fromLatin1(bytes.toHex()));
}

// A field's value (fieldText's bytes) as the settings file shows it, a list's entry named.
QString valueText(Field field, const QByteArray &value)
{
    const FieldInfo &info = quorvex::fieldInfo(field);
    switch (info.kind) {
    case ValueKind::Text:
        return fileText(value);
    case ValueKind::OnOff:
        return value == "1" ? QStringLiteral("true") : QStringLiteral("false");
    case ValueKind::Number:
        return QString::fromLatin1(value);
    case ValueKind::List:
        // Only a list's value goes on below the switch, to have its label looked up.
        break;
    }
    const QStringList &labels = listLabels(field);
    bool ok = false;
    const int index = value.toInt(&ok);
    // With three labels, 2 is shown with its label in parentheses, while 3, or a value that is no
    // number, is shown bare instead of reading past the list.
    if (ok && index >= 0 && index < labels.size())
        return QString::fromLatin1(value) + QStringLiteral(" (") + labels.at(index) + u')';
    return QString::fromLatin1(value);
}

// The JSON counterpart of valueText: numbers and list entries are plain integers, without the
// label, so a script has nothing to strip.
QJsonValue valueJson(Field field, const QByteArray &value)
{
    const FieldInfo &info = quorvex::fieldInfo(field);
    switch (info.kind) {
    case ValueKind::Text:
        return quorvex::textToJson(value);
    case ValueKind::OnOff:
        return value == "1";
    case ValueKind::Number:
    case ValueKind::List:
        break;
    }
    return value.toInt();
}

// Both ends of a run are included: first 5 and last 5 is the single column 5, and 5 to 7 covers
// three columns.
QString columnsText(const quorvex::LineDifference &run)
{
    const QString key = QLatin1String(quorvex::fieldInfo(run.field).key);
    if (run.first == run.last)
        return Cli::tr("line column %1 (%2)").arg(run.first).arg(key);
    return Cli::tr("line columns %1-%2 (%3)").arg(run.first).arg(run.last).arg(key);
}

// A run can lie beyond the end of the shorter line, which then has no bytes to show there; a pair
// of empty quotes would not tell the user why.
QString lineBytes(const QByteArray &bytes)
{
    return bytes.isEmpty() ? Cli::tr("(none: the line ends before)") : fileText(bytes);
}

// One row for each difference, the left side's value before the arrow and the right side's after
// it. With both lists empty the result is empty too.
QByteArray differenceText(const SettingsDifference &difference)
{
    QString text;
    for (const quorvex::FieldDifference &field : difference.fields)
        text += QLatin1String(quorvex::fieldInfo(field.field).key) + QStringLiteral(": ")
                + valueText(field.field, field.before) + QStringLiteral(" → ") + valueText(field.field, field.after)
                + u'\n';
    for (const quorvex::LineDifference &run : difference.columns)
        text += columnsText(run) + QStringLiteral(": ") + lineBytes(run.before) + QStringLiteral(" → ")
                + lineBytes(run.after) + u'\n';
    return text.toUtf8();
}

QByteArray differenceJson(const SettingsDifference &difference)
{
    QJsonArray fields;
    for (const quorvex::FieldDifference &field : difference.fields)
        fields.append(QJsonObject{{"field", QLatin1String(quorvex::fieldInfo(field.field).key)},
                                  {"old", valueJson(field.field, field.before)},
                                  {"new", valueJson(field.field, field.after)}});
    QJsonArray columns;
    for (const quorvex::LineDifference &run : difference.columns)
        columns.append(QJsonObject{{"first", run.first},
                                   {"last", run.last},
                                   {"field", QLatin1String(quorvex::fieldInfo(run.field).key)},
                                   {"old", quorvex::textToJson(run.before)},
                                   {"new", quorvex::textToJson(run.after)}});
    // The two "Compared" flags let a script tell an empty array that means no difference from a
    // comparison that was not made.
    return QJsonDocument(QJsonObject{{"same", difference.same()},
                                     {"settingsCompared", difference.settingsCompared},
                                     {"linesCompared", difference.linesCompared},
                                     {"fields", fields},
                                     {"lineColumns", columns}})
        .toJson(QJsonDocument::Indented);
}

// A side whose settings are not known is compared by its line alone; the user is told why.
void sayWhatWasCompared(const SettingsSide &side, const QString &name)
{
    if (!side.settings)
        say(Cli::tr("%1 holds a tracker's line that does not decode: its columns are compared, not its settings.")
                .arg(name));
}

// The path stays empty for the board, and for a copy until commandDiff has looked up its number.
struct Side {
    enum Kind { File, Copy, Board } kind = File;
    QByteArray given; // as on the command line
    QByteArray path;  // a file's or a copy's
};

// The words win over file names: a file called board has to be given as ./board. A copy's number
// is not looked up here, because that lists the folder and can end the command, and the checks on
// the whole command line come first.
Side parseSide(const QByteArray &given)
{
    if (given == "board")
        return Side{Side::Board, given, {}};
    if (given.startsWith("copy:"))
        return Side{Side::Copy, given, {}};
    return Side{Side::File, given, given};
}

} // namespace

int commandDiff(const QByteArrayList &arguments, const QString &port, bool json, const Setup &setup)
{
    if (arguments.size() != 2)
        fail(UsageError, Cli::tr("diff needs two sides: settings files, copy:N or board; see quorvex-cli --help."));
    Side sides[2] = {parseSide(arguments.at(0)), parseSide(arguments.at(1))};
    // Counts the sides that are the board, 0 to 2. Past the checks below it is 0 or 1, so the port
    // is read once at most.
    const int boards = int(sides[0].kind == Side::Board) + int(sides[1].kind == Side::Board);
    if (boards == 2)
        fail(UsageError, Cli::tr("Only one side of diff can be the board."));
    if (boards == 0 && !port.isEmpty())
        fail(UsageError, Cli::tr("--port names the board's port; give board as one side of diff."));

    // Files and copies first: a side that cannot be read ends the command before the board is.
    std::optional<SettingsSide> read[2];
    QString names[2];
    for (int i = 0; i < 2; ++i) {
        Side &side = sides[i];
        names[i] = quorvex::shownPath(side.given);
        if (side.kind == Side::Copy)
            side.path = keptCopyPath(setup, side.given.mid(5));
        // A copy has its path by now and is read just as a file is. The board's entry stays empty
        // until the next loop.
        if (side.kind != Side::Board) {
            const SettingsFile file = readSettingsFile(side.path);
            read[i] = quorvex::sideOfDocument(file.settings, file.receivedLine);
        }
    }
    for (int i = 0; i < 2; ++i)
        if (sides[i].kind == Side::Board)
            read[i] = quorvex::sideOfReceivedLine(readBoardLine(setup, port));

    // Each side was either a file or copy, or the board, so the two loops have filled both entries
    // and they can be dereferenced.
    for (int i = 0; i < 2; ++i)
        sayWhatWasCompared(*read[i], names[i]);
    // The sides keep the order of the command line, though the board is read last: in "diff board
    // my.json" the board's values are the old ones.
    const SettingsDifference difference = quorvex::diffSettings(*read[0], *read[1]);
    out(json ? differenceJson(difference) : differenceText(difference));
    return difference.same() ? Success : Differ;
}

void printDryRun(const SettingsSide &board, const QByteArray &lineAfterTheWrite)
{
    // The line to be written is decoded the way a line received from the board is, so the
    // comparison is between what the board holds and what it would send back.
    const SettingsSide after = quorvex::sideOfReceivedLine(lineAfterTheWrite);
    if (!board.settings)
        say(Cli::tr("The tracker's line does not decode: its columns are compared, not its settings."));
    const SettingsDifference difference = quorvex::diffSettings(board, after);
    // With no difference the message goes to standard error and standard output stays empty.
    if (difference.same())
        say(Cli::tr("No difference: the tracker already holds what would be written."));
    else
        out(differenceText(difference));
    say(Cli::tr("Dry run: nothing was written."));
}

} // namespace cli
