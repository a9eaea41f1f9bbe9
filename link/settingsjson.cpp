#include "settingsjson.h"

#include "settingscheck.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <array>
#include <cmath>
#include <vector>

namespace quorvex {

namespace {

using Kind = DocumentProblem::Kind;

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

std::optional<DocumentProblem> settingsFromJson(const QJsonObject &object, Settings &settings)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!fieldByKey(it.key().toUtf8()))
            return DocumentProblem{Kind::UnknownKey, QStringLiteral("settings.") + it.key()};
    }
    Settings result;
    for (const FieldInfo &info : kFields) {
        const QString key = QLatin1String(info.key);
        const QString path = QStringLiteral("settings.") + key;
        if (!object.contains(key))
            return DocumentProblem{Kind::Missing, path};
        const QJsonValue value = object.value(key);
        switch (info.kind) {
        case ValueKind::Text: {
            if (hasUnpairedSurrogate(value))
                return DocumentProblem{Kind::HalfSurrogate, path};
            const auto text = jsonToText(value);
            if (!text)
                return DocumentProblem{Kind::NotText, path};
            result.*info.text = *text;
            break;
        }
        case ValueKind::Number:
        case ValueKind::List: {
            const auto number = wholeValue(value);
            if (!number)
                return DocumentProblem{Kind::NotWholeNumber, path};
            if (!fitsInt(*number)) {
                // The same words as the check before a write: a number too big for any setting
                // is out of range, not a number of the wrong kind.
                return DocumentProblem{Kind::OutOfRange, path, *number, info.range.low, info.range.high};
            }
            result.*info.number = int(*number);
            break;
        }
        case ValueKind::OnOff:
            if (!value.isBool())
                return DocumentProblem{Kind::NotOnOff, path};
            result.*info.flag = value.toBool();
            break;
        }
    }
    settings = result;
    return std::nullopt;
}

std::optional<DocumentProblem> documentFromJson(const QJsonObject &object, SettingsDocument &document)
{
    static const QStringList known{QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("settings"),
                                   QStringLiteral("receivedLine")};
    for (auto it = object.begin(); it != object.end(); ++it)
        if (!known.contains(it.key()))
            return DocumentProblem{Kind::UnknownKey, it.key()};
    if (object.value(QLatin1String("format")) != QJsonValue(kFormatName))
        return DocumentProblem{Kind::NotOurFormat, QStringLiteral("format")};
    const QJsonValue version = object.value(QLatin1String("version"));
    if (!wholeValue(version))
        return DocumentProblem{Kind::NotWholeNumber, QStringLiteral("version")};
    if (*wholeValue(version) != kFormatVersion)
        return DocumentProblem{Kind::UnknownVersion, QStringLiteral("version")};
    const bool hasLine = object.contains(QLatin1String("receivedLine"));
    QByteArray line;
    if (hasLine) {
        const QJsonValue lineValue = object.value(QLatin1String("receivedLine"));
        if (!lineValue.isString() || !isHexDigits(lineValue.toString()))
            return DocumentProblem{Kind::NotHexDigits, QStringLiteral("receivedLine")};
        line = QByteArray::fromHex(lineValue.toString().toLatin1());
    }
    // The copy of a board whose line does not decode holds that line and nothing else.
    if (!object.contains(QLatin1String("settings"))) {
        if (!hasLine)
            return DocumentProblem{Kind::Missing, QStringLiteral("settings")};
        if (line.isEmpty())
            return DocumentProblem{Kind::EmptyLine, QStringLiteral("receivedLine")};
        document = SettingsDocument{std::nullopt, line};
        return std::nullopt;
    }
    const QJsonValue settingsValue = object.value(QLatin1String("settings"));
    if (!settingsValue.isObject())
        return DocumentProblem{Kind::NotObject, QStringLiteral("settings")};
    Settings result;
    if (auto problem = settingsFromJson(settingsValue.toObject(), result))
        return problem;
    document = SettingsDocument{result, line};
    return std::nullopt;
}

std::optional<DocumentProblem> documentFromJson(const QJsonObject &object, Settings &settings, QByteArray &receivedLine)
{
    SettingsDocument document;
    if (auto problem = documentFromJson(object, document))
        return problem;
    if (!document.settings) {
        document.settings = settingsOfKeptLine(document.receivedLine);
        if (!document.settings)
            return DocumentProblem{Kind::LineDoesNotDecode, QStringLiteral("settings")};
    }
    settings = *document.settings;
    receivedLine = document.receivedLine;
    return std::nullopt;
}

std::optional<DocumentProblem> restorableLine(const QByteArray &receivedLine, QByteArray &line)
{
    if (receivedLine.size() < kConfigLineLength)
        return DocumentProblem{Kind::LineTooShort, QStringLiteral("receivedLine"), double(receivedLine.size()),
                               kConfigLineLength};
    line = receivedLine.first(kConfigLineLength);
    return std::nullopt;
}

std::optional<DocumentProblem> findDuplicateKey(QByteArrayView json)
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
                    return DocumentProblem{Kind::GivenTwice, path};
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

std::optional<DocumentProblem> readSettingsDocument(const QByteArray &text, SettingsDocument &document)
{
    if (text.trimmed().isEmpty())
        return DocumentProblem{Kind::Empty};
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // The parser refuses bytes that are not UTF-8; said as such, since a file saved as UTF-16
        // or Latin-1 is what the user has to change, whatever byte the parser stopped at.
        DocumentProblem problem{QUtf8StringView(text).isValidUtf8() ? Kind::NotJson : Kind::NotUtf8};
        problem.parseError = error.error;
        problem.offset = error.offset;
        return problem;
    }
    if (!json.isObject())
        return DocumentProblem{Kind::NotAnObject};
    // The parser keeps the last of two equal keys; which one the user meant is not ours to guess.
    if (auto duplicate = findDuplicateKey(text))
        return duplicate;
    return documentFromJson(json.object(), document);
}

OpenedSettingsFile openSettingsFile(const QByteArray &path)
{
    OpenedSettingsFile opened;
    FileResult file = readInputFile(path);
    if (file.problem)
        opened.fileProblem = std::move(file.problem);
    else
        opened.problem = readSettingsDocument(file.bytes, opened.document);
    return opened;
}

} // namespace quorvex
