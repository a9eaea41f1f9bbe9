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
#include <span>

namespace cli {

inline constexpr int kFormatVersion = 1;
inline const QString kFormatName = QStringLiteral("quorvex-settings");

enum class ValueKind { Text, Integer, OnOff };

struct FieldInfo {
    quorvex::Field field;
    const char *key;
    ValueKind kind;
};

// Every field, in the order of the board's line.
std::span<const FieldInfo> fields();
const FieldInfo *fieldByKey(QByteArrayView key);
const FieldInfo &fieldInfo(quorvex::Field field);

// A text as JSON: a string when the bytes are UTF-8 that comes back byte for byte, else {"hex"}.
QJsonValue textToJson(const QByteArray &bytes);

QJsonObject settingsToJson(const quorvex::Settings &settings);
// An empty receivedLine leaves the key out.
QJsonObject documentToJson(const quorvex::Settings &settings, const QByteArray &receivedLine);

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
// The whole document: format, version, settings and the optional receivedLine.
std::optional<FileProblem> documentFromJson(const QJsonObject &object, quorvex::Settings &settings,
                                            QByteArray &receivedLine);

// One value of a field given on the command line (FIELD=VALUE); false when it is not of the
// field's type. Texts are taken as the bytes given.
bool setFieldFromText(quorvex::Settings &settings, quorvex::Field field, const QByteArray &value);

// The field's value as bytes: texts as they are, numbers in decimal, on/off as 1 or 0.
QByteArray fieldText(const quorvex::Settings &settings, quorvex::Field field);

} // namespace cli
