/*
 * Decides whether a settings record may be sent, and turns received lines into such records.
 * findSettingsProblem runs its checks in a fixed order and stops at the first failure. A file's
 * settings reach it through findFileSettingsProblem, which first compares them with what the kept
 * line decodes to. That decoded record then serves as `asReceived`, which exempts unchanged texts
 * from the text rules but not from ranges or widths.
 */
#include "settingscheck.h"

#include "position.h"
#include "readrules.h"

#include <algorithm>

namespace quorvex {

std::optional<IntRange> fieldRange(Field field)
{
    const FieldInfo &info = fieldInfo(field);
    if (!hasRange(info))
        return std::nullopt;
    return info.range;
}

bool hasControlByte(QByteArrayView text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Plain char may be signed: without the cast a byte such as 0xC3 would be negative,
        // compare below 0x20 and count as a control byte.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
}

bool isReadableCallsign(QByteArrayView callsign)
{
    if (callsign.isEmpty())
        return false;
    const char first = callsign.front();
    return (first >= '0' && first <= '9') || (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
}

namespace {

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// One or more ASCII digits from `at` on; returns where they end (at itself when there are none).
qsizetype skipDigits(QByteArrayView text, qsizetype at)
{
    while (at < text.size() && isAsciiDigit(text[at]))
        ++at;
    return at;
}

} // namespace

bool isCallsignText(QByteArrayView callsign)
{
    // all_of holds for an empty range, so an empty callsign passes here.
    return std::all_of(callsign.begin(), callsign.end(), [](char c) { return isAsciiLetter(c) || isAsciiDigit(c); });
}

bool isCoordinateText(QByteArrayView text)
{
    if (text.isEmpty())
        return true;
    qsizetype at = text.front() == '-' ? 1 : 0;
    const qsizetype whole = skipDigits(text, at);
    // In "-23.558" the digits start at 1 and `whole` is 3, the index of the point. The size test
    // has to precede the indexing: "-23" also gives 3, which is already its end.
    if (whole == at || whole >= text.size() || text[whole] != '.')
        return false;
    at = whole + 1;
    const qsizetype fraction = skipDigits(text, at);
    // "-23.558" leaves `at` at 4 and `fraction` at 7, its size, and passes. "5." fails because
    // both are 2, "0.5x" because the digits stop at 3 of 4.
    return fraction > at && fraction == text.size();
}

std::optional<UnreadableText> findUnreadableText(const Settings &s, const Settings *asReceived)
{
    for (const FieldInfo &info : kFields) {
        if (info.kind != ValueKind::Text)
            continue;
        const QByteArray &text = s.*info.text;
        if (asReceived && text == asReceived->*info.text)
            continue;
        // Tested before the control bytes, so a callsign that begins with one is reported as
        // CallsignStart.
        if (info.field == Field::Callsign && !isReadableCallsign(text))
            return UnreadableText{info.field, UnreadableText::CallsignStart};
        if (hasControlByte(text))
            return UnreadableText{info.field, UnreadableText::ControlByte};
    }
    return std::nullopt;
}

std::optional<SettingsProblem> findTextProblem(const Settings &s, const Settings *asReceived)
{
    if (const auto text = findUnreadableText(s, asReceived))
        return SettingsProblem{text->kind == UnreadableText::ControlByte ? SettingsProblem::ControlByte
                                                                         : SettingsProblem::CallsignStart,
                               text->field};
    const auto given = [&](QByteArray Settings::*text) { return !asReceived || s.*text != asReceived->*text; };
    if (given(&Settings::callsign) && !isCallsignText(s.callsign))
        return SettingsProblem{SettingsProblem::CallsignLetters, Field::Callsign};
    for (const Field field : {Field::Latitude, Field::Longitude}) {
        QByteArray Settings::*text = fieldInfo(field).text;
        if (!given(text))
            continue;
        // Form comes before range, so the range test only gets text that is empty or a plain
        // decimal.
        if (!isCoordinateText(s.*text))
            return SettingsProblem{SettingsProblem::BadCoordinate, field};
        if (isCoordinateOutOfRange(field, s.*text))
            return SettingsProblem{SettingsProblem::OutOfRange, field, -coordinateLimit(field), coordinateLimit(field)};
    }
    return std::nullopt;
}

std::optional<SettingsProblem> findSettingsProblem(const Settings &s, const Settings *asReceived)
{
    for (const FieldInfo &info : kFields) {
        if (!hasRange(info))
            continue;
        const int value = s.*info.number;
        if (value < info.range.low || value > info.range.high)
            return SettingsProblem{SettingsProblem::OutOfRange, info.field, info.range.low, info.range.high};
    }
    if (!isSymbolTable(s.table))
        return SettingsProblem{SettingsProblem::BadTable, Field::Table, 0, 1};
    if (const auto text = findTextProblem(s, asReceived))
        return text;
    // Takes no `asReceived`: a text that is too wide is refused even when it equals the received
    // one.
    if (const auto over = findOverWidthField(s))
        return SettingsProblem{SettingsProblem::TooWide, over->field, 0, over->limit};
    return std::nullopt;
}

std::optional<Settings> settingsOfKeptLine(QByteArrayView line)
{
    // first() needs at least as many bytes as it takes, so the length is settled beforehand.
    if (line.size() < kConfigLineLength || line.size() > kLongestAcceptedLine)
        return std::nullopt;
    try {
        return settingsFromReceivedLine(line.first(kConfigLineLength));
    } catch (const ConversionError &) {
        return std::nullopt;
    }
}

bool isUneditedBackup(const Settings &settings, QByteArrayView keptLine)
{
    const std::optional<Settings> kept = settingsOfKeptLine(keptLine);
    return kept && *kept == settings;
}

std::optional<SettingsProblem> findFileSettingsProblem(const Settings &settings, QByteArrayView keptLine)
{
    const std::optional<Settings> kept = settingsOfKeptLine(keptLine);
    if (kept && *kept == settings)
        return std::nullopt;
    // `kept` outlives the call, and the result holds no pointer into it. When the line does not
    // decode, the null pointer puts every text under the rules.
    return findSettingsProblem(settings, kept ? &*kept : nullptr);
}

Settings settingsFromReceivedLine(QByteArrayView line)
{
    const Decoded decoded = decodeConfigLine(line);
    // Thrown before any field is stored, so no caller gets a half-filled record.
    if (decoded.error)
        throw *decoded.error;
    Settings s;
    for (const DecodeStep &step : decoded.steps) {
        const FieldInfo &info = fieldInfo(step.field);
        // The member pointer that is set picks the destination; with neither text nor number it is
        // a flag, on only for exactly 1.
        if (info.text)
            s.*info.text = step.text;
        else if (info.number)
            s.*info.number = step.number;
        else
            s.*info.flag = step.number == 1;
    }
    s.digipeater = digipeaterFlag(line);
    return s;
}

} // namespace quorvex
