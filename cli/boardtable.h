#pragma once

// The table of a workshop (restore --each --table): a CSV file whose header names settings
// fields (link/fields.h) and whose rows each give one board its values, over a template. Read as
// facts: what is wrong is said by workshop.cpp. Also the CSV reading and writing the workshop's
// report shares.
//
// The CSV is that of spreadsheets (RFC 4180): fields separated by commas, quoted with '"' when
// they hold a comma, a quote ("" inside quotes) or a line end; records end at LF, CR LF or CR.
// A UTF-8 byte order mark at the start is dropped; empty lines, and lines of empty fields only,
// are no rows. Bytes are taken as they are: a text field's value may be any bytes, and the checks
// before a write judge them as they judge the same value given any other way.

#include "fields.h"

#include <QByteArray>
#include <QByteArrayList>

#include <optional>
#include <utility>
#include <vector>

namespace cli {

struct CsvRecord {
    int line = 0;          // 1-based line of the file where the record starts
    QByteArrayList cells;
};

struct CsvProblem {
    enum Kind {
        UnclosedQuote,   // a quoted field runs to the end of the file
        TextAfterQuote,  // bytes between a closing quote and the next comma or line end
        QuoteInsideField // a '"' in the middle of a field that was not quoted
    };
    Kind kind;
    int line = 0;
};

// Splits `bytes` into records. Empty lines give no record.
std::optional<CsvProblem> parseCsv(QByteArray bytes, std::vector<CsvRecord> &records);

// A field for a CSV line: quoted when it holds a comma, a quote, CR or LF, or starts or ends with
// a blank.
QByteArray csvField(const QByteArray &value);

struct BoardRow {
    int number = 0; // 1-based among the rows, the header not counted
    int line = 0;   // where it starts in the file
    // The fields this row gives a value; an empty cell gives none (the template's value stays).
    std::vector<std::pair<quorvex::Field, QByteArray>> values;
};

struct BoardTable {
    std::vector<quorvex::Field> columns;
    std::vector<BoardRow> rows;
};

struct BoardTableProblem {
    enum Kind {
        Csv,             // the CSV itself; see csv
        NoHeader,        // nothing but empty lines
        NoRows,          // a header and no row
        EmptyColumnName, // a header field that is empty
        UnknownColumn,   // a header field that names no setting
        DuplicateColumn, // a setting named twice
        CellCount,       // a row with more or fewer fields than the header
    };
    Kind kind;
    int line = 0;
    int row = 0;             // CellCount: the row's number
    int column = 0;          // 1-based, header problems
    QByteArray name = {};    // UnknownColumn, DuplicateColumn: the header's text
    int cells = 0;           // CellCount: how many the row has
    int expected = 0;        // CellCount: how many the header has
    std::optional<CsvProblem> csv = {};
};

// The table's columns and rows. Column names are the settings' keys in any case ("Callsign",
// "SSID"), blanks around them ignored.
std::optional<BoardTableProblem> readBoardTable(const QByteArray &bytes, BoardTable &table);

} // namespace cli
