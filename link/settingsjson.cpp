#include "settingsjson.h"

#include "settingscheck.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QSet>

#include <array>
#include <cmath>
#include <vector>

using quorvex::Field;
using quorvex::FieldInfo;
using quorvex::fieldByKey;
using quorvex::kFields;
using quorvex::Settings;
using quorvex::ValueKind;

namespace cli {

namespace {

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

// A JSON number with no fraction, at any size; nothing for fractions and non-numbers.
std::optional<double> wholeValue(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || std::floor(d) != d)
        return std::nullopt;
    return d;
}

bool fitsInt(double whole)
{
    return whole >= -2147483648.0 && whole <= 2147483647.0;
}

// A string QJsonDocument built from a \uD800-\uDFFF escape without its pair: toUtf8() would turn
// it into "?" and the board would get a byte the file never held.
bool hasUnpairedSurrogate(const QJsonValue &value)
{
    return value.isString() && !value.toString().isValidUtf16();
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

// The text of a key as QJsonDocument holds it: escapes resolved, UTF-8 decoded. Only backslashes
// split the raw bytes, so no UTF-8 sequence is cut. A cut escape (the text ends inside it) keeps
// its bytes as they are; that happens only in a text QJsonDocument refused.
QString unescapedKey(QByteArrayView raw)
{
    QString key;
    qsizetype plain = 0; // the first raw byte not yet in key
    qsizetype i = 0;
    while (i < raw.size()) {
        if (raw[i] != '\\' || i + 1 >= raw.size()) {
            ++i;
            continue;
        }
        key += QString::fromUtf8(raw.sliced(plain, i - plain));
        const char escape = raw[i + 1];
        qsizetype used = 2;
        switch (escape) {
        case 'b': key += u'\b'; break;
        case 'f': key += u'\f'; break;
        case 'n': key += u'\n'; break;
        case 'r': key += u'\r'; break;
        case 't': key += u'\t'; break;
        case 'u': {
            // A document the parser took has four hex digits here.
            bool ok = false;
            const QByteArrayView digits = i + 6 <= raw.size() ? raw.sliced(i + 2, 4) : QByteArrayView();
            const ushort unit = isHexDigits(QString::fromLatin1(digits)) ? digits.toByteArray().toUShort(&ok, 16) : 0;
            if (ok && digits.size() == 4) {
                key += QChar(unit);
                used = 6;
            } else {
                key += QString::fromUtf8(raw.sliced(i, 2));
            }
            break;
        }
        default: key += QString::fromUtf8(raw.sliced(i + 1, 1)); break; // " \\ / and anything else
        }
        i += used;
        plain = i;
    }
    key += QString::fromUtf8(raw.sliced(plain));
    return key;
}

} // namespace

QJsonValue textToJson(const QByteArray &bytes)
{
    const QString text = QString::fromUtf8(bytes);
    if (text.toUtf8() == bytes)
        return text;
    return QJsonObject{{QStringLiteral("hex"), QString::fromLatin1(bytes.toHex())}};
}

QJsonObject settingsToJson(const Settings &settings)
{
    QJsonObject object;
    for (const FieldInfo &info : kFields) {
        const QString key = QLatin1String(info.key);
        if (info.text)
            object.insert(key, textToJson(settings.*info.text));
        else if (info.number)
            object.insert(key, settings.*info.number);
        else
            object.insert(key, settings.*info.flag);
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

QJsonObject lineDocumentToJson(const QByteArray &receivedLine)
{
    return QJsonObject{{QStringLiteral("format"), kFormatName},
                       {QStringLiteral("version"), kFormatVersion},
                       {QStringLiteral("receivedLine"), QString::fromLatin1(receivedLine.toHex())}};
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
            if (hasUnpairedSurrogate(value))
                return FileProblem{
                    path, QT_TRANSLATE_NOOP("Cli", "%1: holds half of a UTF-16 surrogate pair (a \\u escape from D800 "
                                                   "to DFFF without its other half), which is no character")};
            const auto text = jsonToText(value);
            if (!text)
                return FileProblem{path, QT_TRANSLATE_NOOP("Cli", "%1: must be a string or {\"hex\": \"...\"} with an even number of hex digits")};
            result.*info.text = *text;
            break;
        }
        case ValueKind::Number:
        case ValueKind::List: {
            const auto number = wholeValue(value);
            if (!number)
                return FileProblem{path, QT_TRANSLATE_NOOP("Cli", "%1: must be a whole number")};
            if (!fitsInt(*number)) {
                // The same words as the check before a write: a number too big for any setting
                // is out of range, not a number of the wrong kind.
                return FileProblem{path, QT_TRANSLATE_NOOP("Cli", "%1: %2 is out of range; it must be from %3 to %4."),
                                   {QString::number(*number, 'f', 0), QString::number(info.range.low),
                                    QString::number(info.range.high)}};
            }
            result.*info.number = int(*number);
            break;
        }
        case ValueKind::OnOff:
            if (!value.isBool())
                return FileProblem{path, QT_TRANSLATE_NOOP("Cli", "%1: must be true or false")};
            result.*info.flag = value.toBool();
            break;
        }
    }
    settings = result;
    return std::nullopt;
}

std::optional<FileProblem> documentFromJson(const QJsonObject &object, SettingsDocument &document)
{
    static const QStringList known{QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("settings"),
                                   QStringLiteral("receivedLine")};
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key()))
            return FileProblem{it.key(), QT_TRANSLATE_NOOP("Cli", "%1: unknown key")};
    if (object.value(QLatin1String("format")) != QJsonValue(kFormatName))
        return FileProblem{QStringLiteral("format"), QT_TRANSLATE_NOOP("Cli", "%1: must be \"quorvex-settings\"")};
    const QJsonValue version = object.value(QLatin1String("version"));
    if (!wholeValue(version))
        return FileProblem{QStringLiteral("version"), QT_TRANSLATE_NOOP("Cli", "%1: must be a whole number")};
    if (*wholeValue(version) != kFormatVersion)
        return FileProblem{QStringLiteral("version"), QT_TRANSLATE_NOOP("Cli", "%1: only version 1 is known")};
    const bool hasLine = object.contains(QLatin1String("receivedLine"));
    QByteArray line;
    if (hasLine) {
        const QJsonValue lineValue = object.value(QLatin1String("receivedLine"));
        if (!lineValue.isString() || !isHexDigits(lineValue.toString()))
            return FileProblem{QStringLiteral("receivedLine"),
                               QT_TRANSLATE_NOOP("Cli", "%1: must be a string of hex digits")};
        line = QByteArray::fromHex(lineValue.toString().toLatin1());
    }
    // The copy of a board whose line does not decode holds that line and nothing else.
    if (!object.contains(QLatin1String("settings"))) {
        if (!hasLine)
            return FileProblem{QStringLiteral("settings"), QT_TRANSLATE_NOOP("Cli", "%1: missing")};
        if (line.isEmpty())
            return FileProblem{QStringLiteral("receivedLine"),
                               QT_TRANSLATE_NOOP("Cli", "%1: must not be empty in a file without settings")};
        document = SettingsDocument{std::nullopt, line};
        return std::nullopt;
    }
    const QJsonValue settingsValue = object.value(QLatin1String("settings"));
    if (!settingsValue.isObject())
        return FileProblem{QStringLiteral("settings"), QT_TRANSLATE_NOOP("Cli", "%1: must be an object")};
    Settings result;
    if (auto problem = settingsFromJson(settingsValue.toObject(), result))
        return problem;
    document = SettingsDocument{result, line};
    return std::nullopt;
}

std::optional<FileProblem> documentFromJson(const QJsonObject &object, Settings &settings, QByteArray &receivedLine)
{
    SettingsDocument document;
    if (auto problem = documentFromJson(object, document))
        return problem;
    if (!document.settings) {
        document.settings = quorvex::settingsOfKeptLine(document.receivedLine);
        if (!document.settings)
            return FileProblem{QStringLiteral("settings"),
                               QT_TRANSLATE_NOOP("Cli", "%1: missing; the file holds only the line a tracker sent, "
                                                        "and that line does not decode into settings")};
    }
    settings = *document.settings;
    receivedLine = document.receivedLine;
    return std::nullopt;
}

std::optional<FileProblem> restorableLine(const QByteArray &receivedLine, QByteArray &line)
{
    if (receivedLine.size() < quorvex::kConfigLineLength)
        return FileProblem{QStringLiteral("receivedLine"),
                           QT_TRANSLATE_NOOP("Cli", "%1: %2 bytes; a tracker's line has at least 146, so this one "
                                                    "cannot be given back"),
                           {QString::number(receivedLine.size())}};
    line = receivedLine.first(quorvex::kConfigLineLength);
    return std::nullopt;
}

QString FileProblem::message() const
{
    // In one pass: the key is whatever the file holds, and a "%2" in it must stay as it is
    // rather than take the place of a later value, as a chain of QString::arg() would.
    const QString text = QCoreApplication::translate("Cli", what);
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
            const qsizetype place = text[i + 1].unicode() - u'1';
            const QString *value = place == 0 ? &key : place <= arguments.size() ? &arguments[place - 1] : nullptr;
            if (value) {
                result += *value;
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

std::optional<FileProblem> findDuplicateKey(QByteArrayView json)
{
    // One entry per object or array that is open at the scan position: a stack on the heap,
    // so a text of nothing but "[[[[" costs memory, never the call stack.
    struct Open {
        bool object;
        bool keyNext;    // object: the next string is a key
        qsizetype index; // array: the element being read
        qsizetype id;    // object: its number in the text, which tells its keys from another's
        QString key;     // object: the key whose value is being read
    };
    std::vector<Open> open;
    // Every key read so far, by object: one table for the whole text, so that an object costs
    // nothing until it has a key ("{"a":{"a":{"a":..." deep is no worse than a flat text).
    QSet<std::pair<qsizetype, QString>> keys;
    qsizetype objects = 0;
    const qsizetype size = json.size();
    qsizetype i = 0;
    while (i < size) {
        switch (json[i]) {
        case '{': open.push_back({true, true, 0, objects++, {}}); break;
        case '[': open.push_back({false, false, 0, 0, {}}); break;
        case '}':
        case ']':
            if (!open.empty())
                open.pop_back();
            break;
        case ',':
            if (!open.empty()) {
                if (open.back().object)
                    open.back().keyNext = true;
                else
                    ++open.back().index;
            }
            break;
        case '"': {
            qsizetype end = i + 1;
            while (end < size && json[end] != '"')
                end += json[end] == '\\' ? 2 : 1;
            if (end >= size)
                return std::nullopt; // a string without its end: no key to compare, nothing after it
            if (!open.empty() && open.back().object && open.back().keyNext) {
                Open &object = open.back();
                object.key = unescapedKey(json.sliced(i + 1, end - i - 1));
                object.keyNext = false;
                const qsizetype known = keys.size();
                keys.insert({object.id, object.key});
                if (keys.size() == known) {
                    QString path;
                    for (const Open &outer : open) {
                        if (!outer.object)
                            path += u'[' + QString::number(outer.index) + u']';
                        else
                            path += (path.isEmpty() ? QString() : QStringLiteral(".")) + outer.key;
                    }
                    return FileProblem{path, QT_TRANSLATE_NOOP("Cli", "%1: given more than once; a key may appear only once in its object")};
                }
            }
            i = end; // the closing quote, passed below
            break;
        }
        default: break;
        }
        ++i;
    }
    return std::nullopt;
}

} // namespace cli
