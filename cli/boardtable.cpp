/*
 * Turns the bytes of a spreadsheet file into rows of setting values, and single values into CSV
 * fields. readBoardTable runs the steps in a fixed order: the bytes become UTF-8, the separator is
 * found in that text, the text is split into records with it, and the header's names are matched
 * to fields before the rows are looked at. The order matters because separators, quotes and line
 * ends are compared as single bytes, which works in UTF-8, where no byte of a longer sequence is
 * an ASCII one, but not in UTF-16. Problems are returned as values for the caller to put into
 * words.
 */
#include "boardtable.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace cli {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimmedBlanks(const QByteArray &text)
{
    // For a text of blanks alone the first loop stops with first equal to last, so the second does
    // not run and the result is empty.
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlank(text.at(first)))
        ++first;
    while (last > first && isBlank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

bool allEmpty(const QByteArrayList &cells)
{
    return std::all_of(cells.begin(), cells.end(), [](const QByteArray &cell) { return cell.isEmpty(); });
}

} // namespace

// One pass over the bytes, with three flags for the state of the current field. It stops at the
// first problem, and the records finished before it are then still in the list; nullopt means that
// the whole text was split.
std::optional<CsvProblem> parseCsv(QByteArray bytes, std::vector<CsvRecord> &records, char separator)
{
    records.clear();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    int line = 1;
    CsvRecord record{line, {}};
    QByteArray field;
    bool quoted = false;      // the current field began with a quote
    bool afterQuote = false;  // its closing quote has been seen
    bool fieldStarted = false;
    int quoteLine = line;

    auto endField = [&] {
        record.cells.append(field);
        field.clear();
        quoted = afterQuote = fieldStarted = false;
    };
    // A line end raises the line count before this runs, so the next record gets the line it
    // starts on. A record of one empty cell is an empty line and is dropped, even when the cell
    // was written as a pair of quotes.
    auto endRecord = [&] {
        endField();
        if (!(record.cells.size() == 1 && record.cells.first().isEmpty()))
            records.push_back(record);
        record = CsvRecord{line, {}};
    };

    while (i < size) {
        const char c = bytes.at(i);
        if (quoted && !afterQuote) {
            if (c == '"') {
                // Two quotes in a row stand for one and do not close the field, so both bytes are
                // consumed here.
                if (i + 1 < size && bytes.at(i + 1) == '"') {
                    field += '"';
                    i += 2;
                    continue;
                }
                afterQuote = true;
                ++i;
                continue;
            }
            // A line end inside quotes is data but still counts for the line numbers. CR LF is
            // counted once, at its LF.
            if (c == '\n' || (c == '\r' && !(i + 1 < size && bytes.at(i + 1) == '\n')))
                ++line;
            field += c;
            ++i;
            continue;
        }
        // Separators and line ends are handled before the afterQuote check because they are all
        // that may follow a closing quote; any other byte there, even a blank, is a problem.
        if (c == separator) {
            endField();
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            i += (c == '\r' && i + 1 < size && bytes.at(i + 1) == '\n') ? 2 : 1;
            ++line;
            endRecord();
            continue;
        }
        if (afterQuote)
            return CsvProblem{CsvProblem::TextAfterQuote, line};
        if (c == '"') {
            // A quote opens a field only as its first byte, so a blank before it is enough for
            // this problem.
            if (fieldStarted)
                return CsvProblem{CsvProblem::QuoteInsideField, line};
            quoted = true;
            quoteLine = line;
        } else {
            field += c;
        }
        fieldStarted = true;
        ++i;
    }
    // By now the count has reached the end of the file, so the line of the opening quote is
    // reported instead.
    if (quoted && !afterQuote)
        return CsvProblem{CsvProblem::UnclosedQuote, quoteLine};
    // Finishes a last line that has no line end. A last line of a and a comma leaves one cell and
    // no started field, and still gets its second, empty cell; a file that ended in a line end
    // adds nothing.
    if (fieldStarted || !record.cells.isEmpty())
        endRecord();
    return std::nullopt;
}

QByteArray csvField(const QByteArray &value)
{
    // The test for an empty value must come before front() and back(), which need at least one
    // byte. Only the comma counts as a separator here, so the result is for comma-separated lines.
    const bool quote = value.contains(',') || value.contains('"') || value.contains('\n') || value.contains('\r')
                       || (!value.isEmpty() && (isBlank(value.front()) || isBlank(value.back())));
    if (!quote)
        return value;
    // Inner quotes are doubled before the outer ones are added: a"b becomes "a""b", which parseCsv
    // turns back into a"b.
    QByteArray text = value;
    text.replace('"', "\"\"");
    return '"' + text + '"';
}

namespace {

// Windows-1252's characters for bytes 0x80 to 0x9F; the five it leaves out are taken as the C1
// control characters of the same number, which the checks before a write refuse in a text.
constexpr std::array<char16_t, 32> kWindows1252High{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        // char may be signed, so the byte is made unsigned before it is compared and used as an
        // index. 0x80 takes entry 0, U+20AC; bytes outside 0x80 to 0x9F have the same number in
        // Unicode, as 0xE7 is ç.
        const uchar byte = uchar(c);
        text += byte >= 0x80 && byte < 0xA0 ? QChar(kWindows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

// A header's text as it is compared: trimmed, lower case, accents dropped.
QString plainName(const QString &text)
{
    // Form D splits an accented letter into the letter and a combining mark, and the loop below
    // drops the mark: Direção becomes direcao.
    const QString decomposed = text.trimmed().normalized(QString::NormalizationForm_D);
    QString plain;
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c.toCaseFolded();
    return plain;
}

// The window's words for the settings: its label beside each field and the field's name inside
// its sentences. Kept the same as the window's own.
struct PortugueseName {
    quorvex::Field field;
    const char *label;
    const char *name;
};
// columnField passes both texts through plainName, so the capitals and accents here make no
// difference to a match.
constexpr PortugueseName kPortugueseNames[]{
    {quorvex::Field::Callsign, "Indicativo", "indicativo"},
    {quorvex::Field::Ssid, "SSID", "SSID"},
    {quorvex::Field::Comment, "Comentário da Estação", "comentário"},
    {quorvex::Field::Power, "Potência", "potência"},
    {quorvex::Field::Direction, "Direção", "direção"},
    {quorvex::Field::Gain, "Ganho", "ganho"},
    {quorvex::Field::Height, "Altura da Antena", "altura da antena"},
    {quorvex::Field::Table, "Tabela", "tabela"},
    {quorvex::Field::Symbol, "Símbolo", "símbolo"},
    {quorvex::Field::Path, "Wide Path", "wide path"},
    {quorvex::Field::SmartBeacon, "SmartBeacon de Posição", "SmartBeacon"},
    {quorvex::Field::Interval, "Intervalo Fixo do beacon", "intervalo"},
    {quorvex::Field::FixedPosition, "QTH Fixo", "QTH fixo"},
    {quorvex::Field::Latitude, "Latitude", "latitude"},
    {quorvex::Field::Longitude, "Longitude", "longitude"},
    {quorvex::Field::Preamble, "AFSK Preamble", "preâmbulo"},
    {quorvex::Field::Telemetry, "Telemetria", "telemetria"},
    {quorvex::Field::Digipeater, "Digipeater", "digipeater"},
};

} // namespace

TableText decodeTableText(const QByteArray &bytes)
{
    const auto fromUtf16 = [&](QStringConverter::Encoding encoding) {
        QStringDecoder decoder(encoding, QStringConverter::Flag::Default);
        return QString(decoder(bytes.mid(2))).toUtf8();
    };
    // The byte order marks are tried first, then UTF-8, whose rules most accented Windows-1252
    // text breaks. Windows-1252 comes last because it takes any bytes and could never be ruled
    // out.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {bytes.mid(3), TableEncoding::Utf8WithBom};
    if (bytes.startsWith("\xFF\xFE"))
        return {fromUtf16(QStringConverter::Utf16LE), TableEncoding::Utf16LittleEndian};
    if (bytes.startsWith("\xFE\xFF"))
        return {fromUtf16(QStringConverter::Utf16BE), TableEncoding::Utf16BigEndian};
    // Stateless makes a sequence cut off at the end an error rather than a state kept for a next
    // call, so a Windows-1252 text whose last byte is é (0xE9) is not taken for UTF-8.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The conversion to QString is what runs the decoder, so hasError can only be asked after it.
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return {bytes, TableEncoding::Utf8};
    return {fromWindows1252(bytes).toUtf8(), TableEncoding::Windows1252};
}

char findSeparator(const QByteArray &utf8)
{
    constexpr std::array<char, 3> kSeparators{',', ';', '\t'};
    std::array<int, 3> counts{};
    bool quoted = false;
    bool any = false;
    for (const char c : utf8) {
        if (c == '"') {
            // A doubled quote flips this twice and so leaves it as it was.
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            // Counting ends with the first line that holds some text, so decimal commas in the
            // rows below cannot outnumber the header's semicolons.
            if (any)
                break;
            counts = {}; // a line of separators alone is an empty row, not the header
        } else if (!quoted) {
            bool separator = false;
            for (std::size_t i = 0; i < kSeparators.size(); ++i)
                if (c == kSeparators[i]) {
                    ++counts[i];
                    separator = true;
                }
            any = any || (!separator && c != ' ');
        }
    }
    // Callsign;Latitude;Longitude counts 0, 2 and 0, which gives the semicolon. max_element
    // returns the first of equal counts, so a tie goes to the comma, then to the semicolon.
    const auto most = std::max_element(counts.begin(), counts.end());
    return *most == 0 ? ',' : kSeparators[std::size_t(most - counts.begin())];
}

std::optional<quorvex::Field> columnField(const QByteArray &name)
{
    const QString plain = plainName(QString::fromUtf8(trimmedBlanks(name)));
    if (plain.isEmpty())
        return std::nullopt;
    for (const quorvex::FieldInfo &info : quorvex::kFields)
        if (plain == plainName(QLatin1String(info.key)))
            return info.field;
    for (const PortugueseName &words : kPortugueseNames)
        if (plain == plainName(QString::fromUtf8(words.label)) || plain == plainName(QString::fromUtf8(words.name)))
            return words.field;
    return std::nullopt;
}

bool isHeaderProblem(const BoardTableProblem &problem)
{
    // CellCount is the one kind readBoardTable reports for a single row before going on to the
    // next; NoRows therefore counts as the file's.
    return problem.kind != BoardTableProblem::CellCount;
}

std::vector<BoardTableProblem> readBoardTable(const QByteArray &bytes, BoardTable &table)
{
    // Whatever the caller's table held is dropped first, so no early return leaves old columns or
    // rows in it.
    table = {};
    const TableText text = decodeTableText(bytes);
    table.encoding = text.encoding;
    table.separator = findSeparator(text.utf8);
    std::vector<CsvRecord> records;
    if (const auto problem = parseCsv(text.utf8, records, table.separator))
        return {BoardTableProblem{.kind = BoardTableProblem::Csv, .line = problem->line, .csv = problem}};
    // Lines of separators alone (a spreadsheet's empty rows) are empty lines too.
    std::erase_if(records, [](const CsvRecord &record) { return allEmpty(record.cells); });
    if (records.empty())
        return {BoardTableProblem{.kind = BoardTableProblem::NoHeader}};

    std::vector<BoardTableProblem> problems;
    const CsvRecord &header = records.front();
    // Every column is checked before giving up, so one reading reports all the header's problems.
    // Of two columns for the same setting, the second is the duplicate.
    for (qsizetype c = 0; c < header.cells.size(); ++c) {
        const QByteArray name = trimmedBlanks(header.cells.at(c));
        const int column = int(c) + 1;
        const std::optional<quorvex::Field> field = columnField(name);
        if (name.isEmpty())
            problems.push_back({.kind = BoardTableProblem::EmptyColumnName, .line = header.line, .column = column});
        else if (!field)
            problems.push_back(
                {.kind = BoardTableProblem::UnknownColumn, .line = header.line, .column = column, .name = name});
        else if (std::find(table.columns.begin(), table.columns.end(), *field) != table.columns.end())
            problems.push_back(
                {.kind = BoardTableProblem::DuplicateColumn, .line = header.line, .column = column, .name = name});
        else
            table.columns.push_back(*field);
    }
    if (!problems.empty()) {
        // A list with gaps would no longer match the cells by position, so none of it is kept.
        table.columns.clear();
        return problems;
    }

    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord &record = records.at(r);
        BoardRow row{int(r), record.line, {}};
        // Each header cell has given one column by now, so a row of this width has its cell c
        // under column c. A row of another width is reported and skipped, and the reading goes on.
        if (record.cells.size() != qsizetype(table.columns.size())) {
            problems.push_back({.kind = BoardTableProblem::CellCount,
                                .line = record.line,
                                .row = row.number,
                                .cells = int(record.cells.size()),
                                .expected = int(table.columns.size())});
            continue;
        }
        // Emptiness is tested last, after the trimming, so a number's cell of blanks gives no
        // value while a text's blanks are kept. A coordinate with two commas, or with a comma and
        // a point, stays as it is for later checks.
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const quorvex::Field field = table.columns.at(c);
            QByteArray value = record.cells.at(qsizetype(c));
            // Blanks around a number or a switch are a spreadsheet's; a text keeps its bytes.
            if (quorvex::fieldInfo(field).kind != quorvex::ValueKind::Text)
                value = trimmedBlanks(value);
            // A spreadsheet where the comma is the decimal point writes a coordinate with one.
            if ((field == quorvex::Field::Latitude || field == quorvex::Field::Longitude) && value.count(',') == 1
                && !value.contains('.'))
                value.replace(',', '.');
            if (!value.isEmpty())
                row.values.emplace_back(field, value);
        }
        table.rows.push_back(std::move(row));
    }
    // Rows that were all of the wrong width leave the table empty too, but their own problems
    // already say why.
    if (table.rows.empty() && problems.empty())
        return {BoardTableProblem{.kind = BoardTableProblem::NoRows, .line = header.line}};
    return problems;
}

} // namespace cli
