#pragma once

// The settings file of quorvex-cli (docs/quorvex-cli.md), which the window opens and saves too:
// one format for both front ends. A versioned JSON object with the settings under English names,
// list fields as the board's codes, texts as strings when their bytes are UTF-8 and as
// {"hex": "..."} when they are not, and in a backup the line the board sent, as hex digits.
// What is wrong with a file is reported as facts (DocumentProblem); each front end words them.

#include "configline.h"
#include "files.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace quorvex {

inline constexpr int kFormatVersion = 1;
inline const QString kFormatName = QStringLiteral("quorvex-settings");

// A text as JSON: a string when the bytes are UTF-8 that comes back byte for byte, else {"hex"}.
QJsonValue textToJson(const QByteArray &bytes);

QJsonObject settingsToJson(const quorvex::Settings &settings);
// An empty receivedLine leaves the key out.
QJsonObject documentToJson(const quorvex::Settings &settings, const QByteArray &receivedLine);
// The line a board sent and nothing else, with no "settings": the copy kept of a board whose line
// does not decode, so that it can still be given back byte for byte (restorableLine).
QJsonObject lineDocumentToJson(const QByteArray &receivedLine);

// What is wrong with a settings file's text: the kind, the key it concerns (a dotted path,
// "settings.ssid"; empty for the text as a whole) and the values the kind names.
struct DocumentProblem {
    enum class Kind {
        Empty,             // nothing but blanks
        NotJson,           // `parseError` at byte `offset`
        NotUtf8,           // no JSON, and the reason is that the text is not UTF-8 (UTF-16, Latin-1...)
        NotAnObject,       // JSON, but not one object
        GivenTwice,        // the key appears twice in its object
        UnknownKey,
        Missing,
        HalfSurrogate,     // a string with half of a UTF-16 surrogate pair, which is no character
        NotText,           // neither a string nor {"hex": ...} with an even number of hex digits
        NotWholeNumber,
        OutOfRange,        // `value` is beyond any setting: it must be from `low` to `high`
        NotOnOff,          // not true or false
        NotOurFormat,      // "format" is not kFormatName
        UnknownVersion,    // "version" is not kFormatVersion
        NotHexDigits,      // receivedLine is not a string of hex digits
        EmptyLine,         // receivedLine is empty in a file without settings
        NotObject,         // the key's value must be an object
        LineDoesNotDecode, // the file holds only a line, and the line does not decode into settings
        LineTooShort,      // the kept line has `value` bytes, fewer than a board's line has
    };
    Kind kind;
    QString key = {};
    double value = 0;
    int low = 0;
    int high = 0;
    QJsonParseError::ParseError parseError = QJsonParseError::NoError;
    qsizetype offset = 0;
};

// The first key that appears twice in one object of a JSON text, as its dotted path (an array
// element as [index]); keys compare as their unescaped text, so "a" and "\u0061" are one key.
// QJsonDocument keeps the last of them without a word, so the file's author could never tell
// which value was used. Meant for a text QJsonDocument has accepted, but safe on any bytes: one
// pass, no recursion, memory in proportion to the text.
std::optional<DocumentProblem> findDuplicateKey(QByteArrayView json);

// Every settings key must be there, with its type; unknown keys are errors. A string holding an
// unpaired UTF-16 surrogate is refused (no bytes could stand for it), and so is a whole number
// that no setting could hold (beyond 32 bits), with the field's range. Other ranges and widths
// are not checked here (settingscheck.h does).
std::optional<DocumentProblem> settingsFromJson(const QJsonObject &object, quorvex::Settings &settings);
// A settings file as read: its settings and the line it keeps, or the line alone.
struct SettingsDocument {
    std::optional<quorvex::Settings> settings; // nothing: the file holds the received line alone
    QByteArray receivedLine;                   // empty when the file keeps none
};

// The whole document: format, version, settings and the optional receivedLine; or format, version
// and receivedLine alone (lineDocumentToJson), which then must not be empty.
std::optional<DocumentProblem> documentFromJson(const QJsonObject &object, SettingsDocument &document);
// The same for a caller that needs settings: a document holding the line alone gives the settings
// that line decodes to (settingsOfKeptLine), and is refused (LineDoesNotDecode) when it does not.
std::optional<DocumentProblem> documentFromJson(const QJsonObject &object, quorvex::Settings &settings,
                                            QByteArray &receivedLine);

// What a document holding the line alone gives a board: the line's first 146 columns, byte for
// byte (send them with quorvex::piecesFromReceivedLine or sourceForReceivedLine). A line shorter
// than that is refused: it could only shift the board's columns.
std::optional<DocumentProblem> restorableLine(const QByteArray &receivedLine, QByteArray &line);

// The steps of taking a settings file's text, the same in both front ends: not blank, JSON, one
// object, no key twice in an object, then documentFromJson. A text that is not UTF-8 is no JSON:
// the parser refuses it (IllegalUTF8String, or IllegalValue outside a string).
std::optional<DocumentProblem> readSettingsDocument(const QByteArray &text, SettingsDocument &document);

// A settings file as both front ends open it: read within readInputFile()'s bounds, then taken
// with readSettingsDocument. At most one of the two problems is set.
struct OpenedSettingsFile {
    SettingsDocument document;
    std::optional<FileProblem> fileProblem;
    std::optional<DocumentProblem> problem;

    bool ok() const { return !fileProblem && !problem; }
};
OpenedSettingsFile openSettingsFile(const QByteArray &path);

} // namespace quorvex
