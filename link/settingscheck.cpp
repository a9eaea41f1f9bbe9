#include "settingscheck.h"

#include "readrules.h"

#include <algorithm>
#include <utility>

namespace quorvex {

std::optional<IntRange> fieldRange(Field field)
{
    switch (field) {
    case Field::Ssid: return kSsidRange;
    case Field::Interval: return kIntervalRange;
    case Field::Preamble: return kPreambleRange;
    case Field::Power: return IntRange{0, kPowerEntries - 1};
    case Field::Direction: return IntRange{0, kDirectionEntries - 1};
    case Field::Gain: return IntRange{0, kGainEntries - 1};
    case Field::Height: return IntRange{0, kHeightEntries - 1};
    case Field::Path: return IntRange{0, kPathEntries - 1};
    default: return std::nullopt;
    }
}

bool hasControlByte(QByteArrayView text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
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
    return std::all_of(callsign.begin(), callsign.end(), [](char c) { return isAsciiLetter(c) || isAsciiDigit(c); });
}

bool isCoordinateText(QByteArrayView text)
{
    if (text.isEmpty())
        return true;
    qsizetype at = text.front() == '-' ? 1 : 0;
    const qsizetype whole = skipDigits(text, at);
    if (whole == at || whole >= text.size() || text[whole] != '.')
        return false;
    at = whole + 1;
    const qsizetype fraction = skipDigits(text, at);
    return fraction > at && fraction == text.size();
}

std::optional<UnreadableText> findUnreadableText(const Settings &s, const Settings *asReceived)
{
    const std::pair<Field, QByteArray Settings::*> texts[] = {
        {Field::Callsign, &Settings::callsign}, {Field::Comment, &Settings::comment},
        {Field::Table, &Settings::table},       {Field::Symbol, &Settings::symbol},
        {Field::Latitude, &Settings::latitude}, {Field::Longitude, &Settings::longitude},
    };
    for (const auto &[field, text] : texts) {
        if (asReceived && s.*text == asReceived->*text)
            continue;
        if (field == Field::Callsign && !isReadableCallsign(s.*text))
            return UnreadableText{field, UnreadableText::CallsignStart};
        if (hasControlByte(s.*text))
            return UnreadableText{field, UnreadableText::ControlByte};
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
    if (given(&Settings::latitude) && !isCoordinateText(s.latitude))
        return SettingsProblem{SettingsProblem::BadCoordinate, Field::Latitude};
    if (given(&Settings::longitude) && !isCoordinateText(s.longitude))
        return SettingsProblem{SettingsProblem::BadCoordinate, Field::Longitude};
    return std::nullopt;
}

std::optional<SettingsProblem> findSettingsProblem(const Settings &s, const Settings *asReceived)
{
    const std::pair<Field, int> numbers[] = {
        {Field::Ssid, s.ssid},           {Field::Power, s.power},       {Field::Direction, s.direction},
        {Field::Gain, s.gain},           {Field::Height, s.height},     {Field::Path, s.path},
        {Field::Interval, s.interval},   {Field::Preamble, s.preamble},
    };
    for (const auto &[field, value] : numbers) {
        const IntRange range = *fieldRange(field);
        if (value < range.low || value > range.high)
            return SettingsProblem{SettingsProblem::OutOfRange, field, range.low, range.high};
    }
    if (s.table != "/" && s.table != "\\")
        return SettingsProblem{SettingsProblem::BadTable, Field::Table, 0, 1};
    if (const auto text = findTextProblem(s, asReceived))
        return text;
    if (const auto over = findOverWidthField(s))
        return SettingsProblem{SettingsProblem::TooWide, over->field, 0, over->limit};
    return std::nullopt;
}

std::optional<Settings> settingsOfKeptLine(QByteArrayView line)
{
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
    return findSettingsProblem(settings, kept ? &*kept : nullptr);
}

Settings settingsFromReceivedLine(QByteArrayView line)
{
    const Decoded decoded = decodeConfigLine(line);
    if (decoded.error)
        throw *decoded.error;
    Settings s;
    for (const DecodeStep &step : decoded.steps) {
        switch (step.field) {
        case Field::Callsign: s.callsign = step.text; break;
        case Field::Ssid: s.ssid = step.number; break;
        case Field::Comment: s.comment = step.text; break;
        case Field::Power: s.power = step.number; break;
        case Field::Direction: s.direction = step.number; break;
        case Field::Gain: s.gain = step.number; break;
        case Field::Height: s.height = step.number; break;
        case Field::Table: s.table = step.text; break;
        case Field::Symbol: s.symbol = step.text; break;
        case Field::Path: s.path = step.number; break;
        case Field::SmartBeacon: s.smartBeacon = step.number == 1; break;
        case Field::Interval: s.interval = step.number; break;
        case Field::FixedPosition: s.fixedPosition = step.number == 1; break;
        case Field::Latitude: s.latitude = step.text; break;
        case Field::Longitude: s.longitude = step.text; break;
        case Field::Preamble: s.preamble = step.number; break;
        case Field::Telemetry: s.telemetry = step.number == 1; break;
        case Field::Digipeater: break;
        }
    }
    s.digipeater = columns(line, kConfigLineLength, 1) == "1";
    return s;
}

} // namespace quorvex
