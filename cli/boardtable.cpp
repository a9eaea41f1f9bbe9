#include "boardtable.h"

#include <algorithm>

namespace cli {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArray trimmedBlanks(const QByteArray &text)
{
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

std::optional<CsvProblem> parseCsv(QByteArray bytes, std::vector<CsvRecord> &records)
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
                if (i + 1 < size && bytes.at(i + 1) == '"') {
                    field += '"';
                    i += 2;
                    continue;
                }
                afterQuote = true;
                ++i;
                continue;
            }
            if (c == '\n' || (c == '\r' && !(i + 1 < size && bytes.at(i + 1) == '\n')))
                ++line;
            field += c;
            ++i;
            continue;
        }
        if (c == ',') {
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
    if (quoted && !afterQuote)
        return CsvProblem{CsvProblem::UnclosedQuote, quoteLine};
    if (fieldStarted || !record.cells.isEmpty())
        endRecord();
    return std::nullopt;
}

QByteArray csvField(const QByteArray &value)
{
    const bool quote = value.contains(',') || value.contains('"') || value.contains('\n') || value.contains('\r')
                       || (!value.isEmpty() && (isBlank(value.front()) || isBlank(value.back())));
    if (!quote)
        return value;
    QByteArray text = value;
    text.replace('"', "\"\"");
    return '"' + text + '"';
}

std::optional<BoardTableProblem> readBoardTable(const QByteArray &bytes, BoardTable &table)
{
    table = {};
    std::vector<CsvRecord> records;
    if (const auto problem = parseCsv(bytes, records))
        return BoardTableProblem{.kind = BoardTableProblem::Csv, .line = problem->line, .csv = problem};
    // Lines of commas alone (a spreadsheet's empty rows) are empty lines too.
    std::erase_if(records, [](const CsvRecord &record) { return allEmpty(record.cells); });
    if (records.empty())
        return BoardTableProblem{.kind = BoardTableProblem::NoHeader};

    const CsvRecord &header = records.front();
    for (qsizetype c = 0; c < header.cells.size(); ++c) {
        const QByteArray name = trimmedBlanks(header.cells.at(c));
        const int column = int(c) + 1;
        if (name.isEmpty())
            return BoardTableProblem{.kind = BoardTableProblem::EmptyColumnName, .line = header.line, .column = column};
        const auto *info = std::find_if(quorvex::kFields.begin(), quorvex::kFields.end(), [&](const auto &f) {
            return name.compare(QByteArrayView(f.key), Qt::CaseInsensitive) == 0;
        });
        if (info == quorvex::kFields.end())
            return BoardTableProblem{
                .kind = BoardTableProblem::UnknownColumn, .line = header.line, .column = column, .name = name};
        if (std::find(table.columns.begin(), table.columns.end(), info->field) != table.columns.end())
            return BoardTableProblem{
                .kind = BoardTableProblem::DuplicateColumn, .line = header.line, .column = column, .name = name};
        table.columns.push_back(info->field);
    }

    for (std::size_t r = 1; r < records.size(); ++r) {
        const CsvRecord &record = records.at(r);
        BoardRow row{int(r), record.line, {}};
        if (record.cells.size() != qsizetype(table.columns.size()))
            return BoardTableProblem{.kind = BoardTableProblem::CellCount,
                                     .line = record.line,
                                     .row = row.number,
                                     .cells = int(record.cells.size()),
                                     .expected = int(table.columns.size())};
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            const quorvex::Field field = table.columns.at(c);
            QByteArray value = record.cells.at(qsizetype(c));
            // Blanks around a number or a switch are a spreadsheet's; a text keeps its bytes.
            if (quorvex::fieldInfo(field).kind != quorvex::ValueKind::Text)
                value = trimmedBlanks(value);
            if (!value.isEmpty())
                row.values.emplace_back(field, value);
        }
        table.rows.push_back(std::move(row));
    }
    if (table.rows.empty())
        return BoardTableProblem{.kind = BoardTableProblem::NoRows, .line = header.line};
    return std::nullopt;
}

} // namespace cli
