#include "settingsjson.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <array>
#include <cmath>

using quorvex::Field;
using quorvex::Settings;

namespace cli {

namespace {

constexpr std::array<FieldInfo, 18> kFields{{
    {Field::Callsign, "callsign", ValueKind::Text},
    {Field::Ssid, "ssid", ValueKind::Integer},
    {Field::Comment, "comment", ValueKind::Text},
    {Field::Power, "power", ValueKind::Integer},
    {Field::Direction, "direction", ValueKind::Integer},
    {Field::Gain, "gain", ValueKind::Integer},
    {Field::Height, "height", ValueKind::Integer},
    {Field::Table, "table", ValueKind::Text},
    {Field::Symbol, "symbol", ValueKind::Text},
    {Field::Path, "path", ValueKind::Integer},
    {Field::SmartBeacon, "smartBeacon", ValueKind::OnOff},
    {Field::Interval, "interval", ValueKind::Integer},
    {Field::FixedPosition, "fixedPosition", ValueKind::OnOff},
    {Field::Latitude, "latitude", ValueKind::Text},
    {Field::Longitude, "longitude", ValueKind::Text},
    {Field::Preamble, "preamble", ValueKind::Integer},
    {Field::Telemetry, "telemetry", ValueKind::OnOff},
    {Field::Digipeater, "digipeater", ValueKind::OnOff},
}};

QByteArray *textOf(Settings &s, Field field)
{
    switch (field) {
    case Field::Callsign: return &s.callsign;
    case Field::Comment: return &s.comment;
    case Field::Table: return &s.table;
    case Field::Symbol: return &s.symbol;
    case Field::Latitude: return &s.latitude;
    case Field::Longitude: return &s.longitude;
    default: return nullptr;
    }
}

int *numberOf(Settings &s, Field field)
{
    switch (field) {
    case Field::Ssid: return &s.ssid;
    case Field::Power: return &s.power;
    case Field::Direction: return &s.direction;
    case Field::Gain: return &s.gain;
    case Field::Height: return &s.height;
    case Field::Path: return &s.path;
    case Field::Interval: return &s.interval;
    case Field::Preamble: return &s.preamble;
    default: return nullptr;
    }
}

bool *flagOf(Settings &s, Field field)
{
    switch (field) {
    case Field::SmartBeacon: return &s.smartBeacon;
    case Field::FixedPosition: return &s.fixedPosition;
    case Field::Telemetry: return &s.telemetry;
    case Field::Digipeater: return &s.digipeater;
    default: return nullptr;
    }
}

bool isHexDigits(const QString &text)
{
    if (text.size() % 2 != 0)
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

// A JSON number that is a whole number within int.
std::optional<int> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d || d < -2147483648.0 || d > 2147483647.0)
        return std::nullopt;
    return int(d);
}

std::optional<QByteArray> jsonToText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().toUtf8();
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        if (object.size() == 1 && object.value(QLatin1String("hex")).isString()) {
            const QString hex = object.value(QLatin1String("hex")).toString();
            if (isHexDigits(hex))
                return QByteArray::fromHex(hex.toLatin1());
        }
    }
    return std::nullopt;
}

} // namespace

std::span<const FieldInfo> fields()
{
    return kFields;
}

const FieldInfo *fieldByKey(QByteArrayView key)
{
    for (const FieldInfo &info : kFields)
        if (key == info.key)
            return &info;
    return nullptr;
}

const FieldInfo &fieldInfo(Field field)
{
    for (const FieldInfo &info : kFields)
        if (info.field == field)
            return info;
    return kFields.front();
}

QJsonValue textToJson(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() == bytes)
        return text;
    return QJsonObject{{QStringLiteral("hex"), QString::fromLatin1(bytes.toHex())}};
}

QByteArray fieldText(const Settings &settings, Field field)
{
    Settings &s = const_cast<Settings &>(settings);
    if (const QByteArray *text = textOf(s, field))
        return *text;
    if (const int *number = numberOf(s, field))
        return QByteArray::number(*number);
    if (const bool *flag = flagOf(s, field))
        return *flag ? "1" : "0";
    return {};
}

QJsonObject settingsToJson(const Settings &settings)
{
    Settings &s = const_cast<Settings &>(settings);
    QJsonObject object;
    for (const FieldInfo &info : kFields) {
        const QString key = QLatin1String(info.key);
        switch (info.kind) {
        case ValueKind::Text: object.insert(key, textToJson(*textOf(s, info.field))); break;
        case ValueKind::Integer: object.insert(key, *numberOf(s, info.field)); break;
        case ValueKind::OnOff: object.insert(key, *flagOf(s, info.field)); break;
        }
    }
    return object;
}

QJsonObject documentToJson(const Settings &settings, const QByteArray &receivedLine)
{
    QJsonObject document{{QStringLiteral("format"), kFormatName},
                         {QStringLiteral("version"), kFormatVersion},
                         {QStringLiteral("settings"), settingsToJson(settings)}};
    if (!receivedLine.isEmpty())
        document.insert(QStringLiteral("receivedLine"), QString::fromLatin1(receivedLine.toHex()));
    return document;
}

std::optional<FileProblem> settingsFromJson(const QJsonObject &object, Settings &settings)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!fieldByKey(it.key().toUtf8()))
            return FileProblem{QStringLiteral("settings.") + it.key(),
                               QT_TRANSLATE_NOOP("Cli", "%1: unknown key")};
    }
    Settings result;
    for (const FieldInfo &info : kFields) {
        const QString key = QLatin1String(info.key);
        const QString path = QStringLiteral("settings.") + key;
        if (!object.contains(key))
            return FileProblem{path, QT_TRANSLATE_NOOP("Cli", "%1: missing")};
        const QJsonValue value = object.value(key);
        switch (info.kind) {
        case ValueKind::Text: {
            const auto text = jsonToText(value);
            if (!text)
                return FileProblem{path, QT_TRANSLATE_NOOP("Cli", "%1: must be a string or {\"hex\": \"...\"} with an even number of hex digits")};
            *textOf(result, info.field) = *text;
            break;
        }
        case ValueKind::Integer: {
            const auto number = wholeNumber(value);
            if (!number)
                return FileProblem{path, QT_TRANSLATE_NOOP("Cli", "%1: must be a whole number")};
            *numberOf(result, info.field) = *number;
            break;
        }
        case ValueKind::OnOff:
            if (!value.isBool())
                return FileProblem{path, QT_TRANSLATE_NOOP("Cli", "%1: must be true or false")};
            *flagOf(result, info.field) = value.toBool();
            break;
        }
    }
    settings = result;
    return std::nullopt;
}

std::optional<FileProblem> documentFromJson(const QJsonObject &object, Settings &settings, QByteArray &receivedLine)
{
    static const QStringList known{QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("settings"),
                                   QStringLiteral("receivedLine")};
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key()))
            return FileProblem{it.key(), QT_TRANSLATE_NOOP("Cli", "%1: unknown key")};
    if (object.value(QLatin1String("format")) != QJsonValue(kFormatName))
        return FileProblem{QStringLiteral("format"), QT_TRANSLATE_NOOP("Cli", "%1: must be \"quorvex-settings\"")};
    const QJsonValue version = object.value(QLatin1String("version"));
    if (!wholeNumber(version))
        return FileProblem{QStringLiteral("version"), QT_TRANSLATE_NOOP("Cli", "%1: must be a whole number")};
    if (*wholeNumber(version) != kFormatVersion)
        return FileProblem{QStringLiteral("version"), QT_TRANSLATE_NOOP("Cli", "%1: only version 1 is known")};
    const QJsonValue settingsValue = object.value(QLatin1String("settings"));
    if (!settingsValue.isObject())
        return FileProblem{QStringLiteral("settings"), QT_TRANSLATE_NOOP("Cli", "%1: must be an object")};
    QByteArray line;
    if (object.contains(QLatin1String("receivedLine"))) {
        const QJsonValue lineValue = object.value(QLatin1String("receivedLine"));
        if (!lineValue.isString() || !isHexDigits(lineValue.toString()))
            return FileProblem{QStringLiteral("receivedLine"),
                               QT_TRANSLATE_NOOP("Cli", "%1: must be a string of hex digits")};
        line = QByteArray::fromHex(lineValue.toString().toLatin1());
    }
    Settings result;
    if (auto problem = settingsFromJson(settingsValue.toObject(), result))
        return problem;
    settings = result;
    receivedLine = line;
    return std::nullopt;
}

bool setFieldFromText(Settings &settings, Field field, const QByteArray &value)
{
    if (QByteArray *text = textOf(settings, field)) {
        *text = value;
        return true;
    }
    if (int *number = numberOf(settings, field)) {
        bool ok = false;
        const int parsed = value.toInt(&ok, 10);
        if (!ok)
            return false;
        *number = parsed;
        return true;
    }
    if (bool *flag = flagOf(settings, field)) {
        const QByteArray word = value.toLower();
        if (word == "1" || word == "true" || word == "on" || word == "yes")
            *flag = true;
        else if (word == "0" || word == "false" || word == "off" || word == "no")
            *flag = false;
        else
            return false;
        return true;
    }
    return false;
}

} // namespace cli
