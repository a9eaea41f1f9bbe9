#pragma once

// The table of a workshop (restore --each --table): a CSV file whose header names settings
// fields (link/fields.h) and whose rows each give one board its values, over a template. Read as
// facts: what is wrong is said by workshop.cpp. Also the CSV reading and writing the workshop's
// report shares.
//
// The CSV is that of spreadsheets (RFC 4180): fields separated by one character, quoted with '"'
// when they hold it, a quote ("" inside quotes) or a line end; records end at LF, CR LF or CR.
// A table is read as a spreadsheet saves it in any language: the separator is a comma, a
// semicolon (where the comma is the decimal point, as in Brazil) or a TAB, whichever the header
// line holds; the text is UTF-8 with or without a byte order mark, UTF-16 with one ("Unicode
// text"), or, when it is not UTF-8, Windows-1252 (the "CSV" of a Windows spreadsheet in Western
// Europe and the Americas). Every value is then UTF-8, as the window sends a text: the checks
// before a write judge it as they judge the same value given any other way; only a latitude or
// longitude with a decimal comma ("-22,9") is taken with the board's point. Empty lines, and
// lines of empty fields only, are no rows.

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

// Splits `bytes` into records, fields separated by `separator`. A UTF-8 byte order mark at the
// start is dropped. Empty lines give no record.
std::optional<CsvProblem> parseCsv(QByteArray bytes, std::vector<CsvRecord> &records, char separator = ',');

// How a table's bytes were taken.
enum class TableEncoding { Utf8, Utf8WithBom, Utf16LittleEndian, Utf16BigEndian, Windows1252 };

// The table's text as UTF-8, byte order mark dropped, and what it was.
struct TableText {
    QByteArray utf8;
    TableEncoding encoding = TableEncoding::Utf8;
};
TableText decodeTableText(const QByteArray &bytes);

// The separator of a table in UTF-8: of ',', ';' and TAB, the one its first line that is not
// empty holds most often outside quotes; ',' when it holds none (a table of one column).
char findSeparator(const QByteArray &utf8);

// The setting a header's text names: its key in any case ("Callsign", "SSID"), or the window's
// Portuguese label or name for it ("Indicativo", "Comentário da Estação", "comentario"), blanks
// around it, case and accents not counted. Nothing for anything else.
std::optional<quorvex::Field> columnField(const QByteArray &name);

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
    char separator = ',';
    TableEncoding encoding = TableEncoding::Utf8;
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

// The table's columns and rows (column names as columnField() takes them), and every problem
// found, in the order of the file: each column of the header that names no setting, each row
// with another number of fields than the header. Empty when the table is good. A row of the
// wrong width is left out of table.rows; with a problem in the header, or in the CSV itself, no
// row is read.
std::vector<BoardTableProblem> readBoardTable(const QByteArray &bytes, BoardTable &table);

// Whether the problem is the header's or the file's (nothing of the rows could be read), rather
// than one row's.
bool isHeaderProblem(const BoardTableProblem &problem);

} // namespace cli
