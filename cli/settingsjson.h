#pragma once

// The settings file of quorvex-cli (docs/quorvex-cli.md): a versioned JSON object with the
// settings under English names, list fields as the board's codes, texts as strings when their
// bytes are UTF-8 and as {"hex": "..."} when they are not, and in a backup the line the board
// sent, as hex digits.

#include "configline.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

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

// What went wrong reading a file: the key (dotted path) and what it should have been. The text
// is a translatable source text with %1 for the key.
struct FileProblem {
    QString key;
    const char *what;
};

// Every settings key must be there, with its type; unknown keys are errors. Ranges and widths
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
