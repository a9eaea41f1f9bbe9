#pragma once

// The settings file of quorvex-cli (docs/quorvex-cli.md), which the window opens and saves too:
// one format for both front ends. A versioned JSON object with the settings under English names,
// list fields as the board's codes, texts as strings when their bytes are UTF-8 and as
// {"hex": "..."} when they are not, and in a backup the line the board sent, as hex digits. Its
// messages keep the command line's translation context ("Cli"), whose translations both front
// ends load.

#include "configline.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

namespace cli {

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

// What went wrong reading a file: the key (dotted path) and what it should have been. `what` is
// a translatable source text (context "Cli") with %1 for the key and %2, %3, ... for `arguments`.
struct FileProblem {
    QString key;
    const char *what;
    QStringList arguments = {};

    // The text for the user, translated where a translation is loaded.
    QString message() const;
};

// The first key that appears twice in one object of a JSON text, as its dotted path (an array
// element as [index]); keys compare as their unescaped text, so "a" and "\u0061" are one key.
// QJsonDocument keeps the last of them without a word, so the file's author could never tell
// which value was used. Meant for a text QJsonDocument has accepted, but safe on any bytes: one
// pass, no recursion, memory in proportion to the text.
std::optional<FileProblem> findDuplicateKey(QByteArrayView json);

// Every settings key must be there, with its type; unknown keys are errors. A string holding an
// unpaired UTF-16 surrogate is refused (no bytes could stand for it), and so is a whole number
// that no setting could hold (beyond 32 bits), with the field's range. Other ranges and widths
// are not checked here (settingscheck.h does).
std::optional<FileProblem> settingsFromJson(const QJsonObject &object, quorvex::Settings &settings);
// A settings file as read: its settings and the line it keeps, or the line alone.
struct SettingsDocument {
    std::optional<quorvex::Settings> settings; // nothing: the file holds the received line alone
    QByteArray receivedLine;                   // empty when the file keeps none
};

// The whole document: format, version, settings and the optional receivedLine; or format, version
// and receivedLine alone (lineDocumentToJson), which then must not be empty.
std::optional<FileProblem> documentFromJson(const QJsonObject &object, SettingsDocument &document);
// The same for a caller that needs settings: a document holding the line alone gives the settings
// that line decodes to (settingsOfKeptLine), and is refused ("settings: missing ...") when it
// does not decode.
std::optional<FileProblem> documentFromJson(const QJsonObject &object, quorvex::Settings &settings,
                                            QByteArray &receivedLine);

// What a document holding the line alone gives a board: the line's first 146 columns, byte for
// byte (send them with quorvex::piecesFromReceivedLine or sourceForReceivedLine). A line shorter
// than that is refused: it could only shift the board's columns.
std::optional<FileProblem> restorableLine(const QByteArray &receivedLine, QByteArray &line);

} // namespace cli
