#include "rowplans.h"

#include "boardtable.h"
#include "cli.h"
#include "files.h"
#include "output.h"
#include "settingscheck.h"
#include "words.h"

#include <algorithm>
#include <map>

using quorvex::Field;
using quorvex::Settings;

namespace cli {

QByteArray addressKey(const QByteArray &callsign)
{
    return callsign.trimmed().toUpper();
}

QByteArray callsignShown(const Settings &settings)
{
    return settings.callsign + '-' + QByteArray::number(settings.ssid);
}

RowPlan templatePlan(const SettingsFile &file)
{
    quorvex::Outgoing outgoing = outgoingOfFile(file, true);
    const QByteArray callsign =
        file.settings ? callsignShown(*file.settings) : outgoing.expected.left(quorvex::kCallsignWidth).trimmed();
    return RowPlan{0, callsign, std::move(outgoing)};
}

namespace {

QString csvProblemText(const CsvProblem &problem)
{
    switch (problem.kind) {
    case CsvProblem::UnclosedQuote: return Cli::tr("a quoted field is never closed");
    case CsvProblem::TextAfterQuote: return Cli::tr("text after a closing quote");
    case CsvProblem::QuoteInsideField: return Cli::tr("a quote inside a field that is not quoted");
    }
    return {};
}

QString tableProblemText(const QByteArray &path, const BoardTableProblem &problem)
{
    const QString file = quorvex::shownPath(path);
    QStringList keys;
    for (const quorvex::FieldInfo &info : quorvex::kFields)
        keys << QLatin1String(info.key);
    switch (problem.kind) {
    case BoardTableProblem::Csv:
        return Cli::tr("%1, line %2: not a CSV table: %3.").arg(file).arg(problem.line).arg(csvProblemText(*problem.csv));
    case BoardTableProblem::NoHeader:
        return Cli::tr("%1 is empty: a table needs a header line naming its columns (callsign, ssid, comment...) "
                       "and a row for each board.")
            .arg(file);
    case BoardTableProblem::NoRows:
        return Cli::tr("%1 has a header and no row: nothing to give the boards.").arg(file);
    case BoardTableProblem::EmptyColumnName:
        return Cli::tr("%1, line %2: column %3 has no name.").arg(file).arg(problem.line).arg(problem.column);
    case BoardTableProblem::UnknownColumn:
        return Cli::tr("%1, line %2: column %3, %4, is no setting; the columns are settings: %5.")
            .arg(file)
            .arg(problem.line)
            .arg(problem.column)
            .arg(shownText(problem.name), keys.join(QStringLiteral(", ")));
    case BoardTableProblem::DuplicateColumn:
        return Cli::tr("%1, line %2: column %3, %4, names a setting a column before it names already.")
            .arg(file)
            .arg(problem.line)
            .arg(problem.column)
            .arg(shownText(problem.name));
    case BoardTableProblem::CellCount:
        return Cli::tr("%1, row %2 (line %3): %4 fields, but the header names %5 columns.")
            .arg(file)
            .arg(problem.row)
            .arg(problem.line)
            .arg(problem.cells)
            .arg(problem.expected);
    }
    return {};
}

// How the table was read, for a header that does not parse: a table saved with another separator
// or encoding than the one found shows it here.
QString tableReadingText(const QByteArray &path, const BoardTable &table)
{
    QString encoding;
    switch (table.encoding) {
    case TableEncoding::Utf8:
        encoding = Cli::tr("UTF-8");
        break;
    case TableEncoding::Utf8WithBom:
        encoding = Cli::tr("UTF-8 with a byte order mark");
        break;
    case TableEncoding::Utf16LittleEndian:
        encoding = Cli::tr("UTF-16 little-endian");
        break;
    case TableEncoding::Utf16BigEndian:
        encoding = Cli::tr("UTF-16 big-endian");
        break;
    case TableEncoding::Windows1252:
        encoding = Cli::tr("Windows-1252 (it is not UTF-8)");
        break;
    }
    const QString separator = table.separator == ';'    ? Cli::tr("\";\" (semicolon)")
                              : table.separator == '\t' ? Cli::tr("TAB")
                                                        : Cli::tr("\",\" (comma)");
    return Cli::tr("%1 was read as %2 text with %3 between the fields, as found in its header line.")
        .arg(quorvex::shownPath(path), encoding, separator);
}

// Said when a table is refused: at most this many of its problems, then how many more.
constexpr qsizetype kProblemsShown = 20;

[[noreturn]] void failWithProblems(const QStringList &problems, const QString &after = {})
{
    QString message = problems.mid(0, kProblemsShown).join(u'\n');
    if (problems.size() > kProblemsShown)
        message += u'\n' + Cli::tr("... and %1 more.").arg(problems.size() - kProblemsShown);
    if (!after.isEmpty())
        message += u'\n' + after;
    fail(BadInput, message + u'\n' + Cli::tr("Nothing was sent to any tracker."));
}

// Every problem a row's settings have, each field once: the first the checks find, then, with
// that field put back to the template's value, the next, and so on.
std::vector<quorvex::SettingsProblem> allSettingsProblems(Settings settings, const Settings &base,
                                                          const QByteArray &receivedLine)
{
    std::vector<quorvex::SettingsProblem> problems;
    while (const auto problem = quorvex::findFileSettingsProblem(settings, receivedLine)) {
        if (std::any_of(problems.begin(), problems.end(),
                        [&](const auto &seen) { return seen.field == problem->field; }))
            break; // the template's own value: said once
        problems.push_back(*problem);
        quorvex::setFieldFromText(settings, problem->field, quorvex::fieldText(base, problem->field));
    }
    return problems;
}

// Every row over the template, each checked as a settings file is; all that is wrong is said,
// and then nothing starts.
std::vector<RowPlan> rowPlans(const SettingsFile &file, const QByteArray &tablePath, const BoardTable &table,
                              QStringList problems)
{
    std::optional<Settings> base = file.settings;
    if (!base)
        base = quorvex::settingsOfKeptLine(file.receivedLine);
    if (!base)
        fail(BadInput, Cli::tr("%1 holds a tracker's line that does not decode: a table's values cannot be put "
                               "over it. Give a settings file as the template.")
                           .arg(quorvex::shownPath(file.path)));
    const QString tableName = quorvex::shownPath(tablePath);
    std::vector<RowPlan> plans;
    std::map<QByteArray, int> rowOfCallsign;
    QStringList advice;
    for (const BoardRow &row : table.rows) {
        auto where = [&](Field field) {
            return Cli::tr("%1, row %2 (line %3), column %4").arg(tableName).arg(row.number).arg(row.line).arg(fieldKey(field));
        };
        Settings settings = *base;
        bool good = true;
        for (const auto &[field, value] : row.values) {
            if (!quorvex::setFieldFromText(settings, field, value)) {
                const quorvex::FieldInfo &info = quorvex::fieldInfo(field);
                problems << where(field) + QStringLiteral(": ")
                                + (quorvex::hasRange(info)
                                       ? Cli::tr("%1: must be a whole number, not %2.").arg(fieldKey(field), shownText(value))
                                       : Cli::tr("%1: must be on or off (1/0, true/false), not %2.")
                                             .arg(fieldKey(field), shownText(value)));
                good = false;
            }
        }
        if (row.values.empty()) {
            RowPlan plan = templatePlan(file);
            plan.row = row.number;
            plans.push_back(plan);
        } else if (const auto found = allSettingsProblems(settings, *base, file.receivedLine);
                   !found.empty() || !good) {
            // A value that is no number or switch keeps the template's: the row's other fields are
            // still checked, so that one run names them all.
            for (const quorvex::SettingsProblem &problem : found) {
                const bool inTable = std::any_of(row.values.begin(), row.values.end(),
                                                 [&](const auto &value) { return value.first == problem.field; });
                problems << (inTable ? where(problem.field)
                                     : Cli::tr("%1, row %2 (line %3), the template's value")
                                           .arg(tableName)
                                           .arg(row.number)
                                           .arg(row.line))
                                + QStringLiteral(": ") + settingsProblemText(problem, settings);
            }
            continue;
        } else {
            plans.push_back(RowPlan{row.number, callsignShown(settings), quorvex::outgoingOfSettings(settings)});
        }
        // Two trackers on the air with one address are one station twice.
        const QByteArray callsign = addressKey(plans.back().callsign);
        if (const auto [at, added] = rowOfCallsign.emplace(callsign, row.number); !added)
            problems << Cli::tr("%1, row %2 (line %3): %4 is the callsign and SSID of row %5 too.")
                            .arg(tableName)
                            .arg(row.number)
                            .arg(row.line)
                            .arg(QString::fromUtf8(plans.back().callsign))
                            .arg(at->second);
        advice += adviceLines(settings,
                                       Cli::tr("%1, row %2 (line %3)").arg(tableName).arg(row.number).arg(row.line));
    }
    if (!problems.isEmpty())
        failWithProblems(problems);
    for (const QString &line : advice)
        say(Cli::tr("Advice: %1").arg(line));
    return plans;
}

} // namespace

std::vector<RowPlan> tablePlans(const SettingsFile &file, const QByteArray &tablePath)
{
    const quorvex::FileResult input = quorvex::readInputFile(tablePath);
    if (input.problem)
        fail(BadInput, (input.problem->kind == quorvex::FileProblem::Kind::TooLarge
                            ? Cli::tr("%1 is larger than %2 KiB: a table of boards is smaller (some 500 rows).")
                                  .arg(quorvex::shownPath(tablePath))
                                  .arg(quorvex::kInputLimit / 1024)
                            : fileProblemText(*input.problem))
                           + u'\n' + Cli::tr("Nothing was sent to any tracker."));
    BoardTable table;
    const std::vector<BoardTableProblem> problems = readBoardTable(input.bytes, table);
    QStringList texts;
    for (const BoardTableProblem &problem : problems)
        texts << tableProblemText(tablePath, problem);
    if (std::any_of(problems.begin(), problems.end(), isHeaderProblem))
        failWithProblems(texts, tableReadingText(tablePath, table));
    // The rows of the right width are checked too: every problem is said at once.
    return rowPlans(file, tablePath, table, texts);
}

} // namespace cli
