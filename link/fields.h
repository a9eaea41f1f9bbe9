#pragma once

// Every setting of the board, once: its name in settings files and on the command line, where
// the board's line holds it, what kind of value it is, the values it may take, and where the
// settings record keeps it. The line's codec, the checks before a write, the settings files'
// reader and writer, the window's form and the command line's help all go through this table.
// A new setting is its Field value, a member of Settings and a row here (checked below: every
// field at its place), its encoding (configline.cpp: encodeField), its control in the window
// (formsettings.cpp: SettingsControls::of, and a row of mainwindowlayout.cpp) and its words
// (ui/words.cpp: fieldLabel, fieldName; the command line says the row's key). Each of those is a
// switch over Field, and the build stops at one that misses it. The settings files' schema
// (docs/quorvex-settings.schema.json) gets its property; tst_settingsjson checks files against it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <optional>

namespace quorvex {

enum class Field {
    Callsign,
    Ssid,
    Comment,
    Power,
    Direction,
    Gain,
    Height,
    Table,
    Symbol,
    Path,
    SmartBeacon,
    Interval,
    FixedPosition,
    Latitude,
    Longitude,
    Preamble,
    Telemetry,
    Digipeater
};

// The settings as a plain record: what a write sends and a read gives back. The defaults are a
// new window's, before any read.
struct Settings {
    QByteArray callsign = "N0CALL";
    int ssid = 12;
    QByteArray comment;
    int power = 2, direction = 0, gain = 1, height = 0; // list indexes
    QByteArray table = "/";
    QByteArray symbol = "f";
    int path = 0;
    bool smartBeacon = true;
    int interval = 60;
    bool fixedPosition = false;
    QByteArray latitude = "-23.558";
    QByteArray longitude = "-51.054";
    int preamble = 350;
    bool telemetry = true;
    bool digipeater = true;

    friend bool operator==(const Settings &, const Settings &) = default;
};

enum class ValueKind {
    Text,   // bytes
    Number, // a whole number within its range
    List,   // the index of an entry of one of the board's lists (the board's code)
    OnOff,  // "1" on the board's line for on
};

struct IntRange {
    int low;
    int high;
};

// Entries of the board's lists, in index order; a list field holds an index.
inline constexpr int kPowerEntries = 10;    // 0W 1W 4W 9W 16W 25W 36W 49W 64W 81W
inline constexpr int kDirectionEntries = 9; // Omnidir 45° 90° ... 360°
inline constexpr int kGainEntries = 10;     // 0 dB ... 9 dB
inline constexpr int kHeightEntries = 7;    // 3 6 12 24 48 97 195 metres
inline constexpr int kPathEntries = 4;      // WIDE1-1 WIDE2-1 WIDE2-2 WIDE3-3

inline constexpr IntRange kSsidRange{0, 15};
inline constexpr IntRange kIntervalRange{20, 999};
inline constexpr IntRange kPreambleRange{250, 5000};

struct FieldInfo {
    Field field;
    const char *key; // its name in settings files and on the command line
    ValueKind kind;
    int first;      // 1-based byte column of a received line
    int width;      // bytes; for a text, also the most a write may send
    bool trim;      // blanks around it are dropped when the line is decoded
    IntRange range; // Number and List: the values allowed
    QByteArray Settings::*text = nullptr;
    int Settings::*number = nullptr;
    bool Settings::*flag = nullptr;
};

// In the order of the board's line. The digipeater flag of column 146 comes last; the read's
// decoding never reaches it (settingscheck.h: settingsFromReceivedLine reads it on its own).
inline constexpr std::array<FieldInfo, 18> kFields{{
    {Field::Callsign, "callsign", ValueKind::Text, 1, 10, true, {}, &Settings::callsign},
    {Field::Ssid, "ssid", ValueKind::Number, 11, 2, true, kSsidRange, nullptr, &Settings::ssid},
    {Field::Comment, "comment", ValueKind::Text, 13, 96, true, {}, &Settings::comment},
    {Field::Power, "power", ValueKind::List, 109, 1, false, {0, kPowerEntries - 1}, nullptr, &Settings::power},
    {Field::Direction,
     "direction",
     ValueKind::List,
     110,
     1,
     false,
     {0, kDirectionEntries - 1},
     nullptr,
     &Settings::direction},
    {Field::Gain, "gain", ValueKind::List, 111, 1, false, {0, kGainEntries - 1}, nullptr, &Settings::gain},
    {Field::Height, "height", ValueKind::List, 112, 1, false, {0, kHeightEntries - 1}, nullptr, &Settings::height},
    {Field::Table, "table", ValueKind::Text, 113, 1, true, {}, &Settings::table},
    {Field::Symbol, "symbol", ValueKind::Text, 114, 1, true, {}, &Settings::symbol},
    {Field::Path, "path", ValueKind::List, 115, 1, true, {0, kPathEntries - 1}, nullptr, &Settings::path},
    {Field::SmartBeacon, "smartBeacon", ValueKind::OnOff, 116, 1, true, {}, nullptr, nullptr, &Settings::smartBeacon},
    {Field::Interval, "interval", ValueKind::Number, 117, 3, true, kIntervalRange, nullptr, &Settings::interval},
    {Field::FixedPosition,
     "fixedPosition",
     ValueKind::OnOff,
     120,
     1,
     true,
     {},
     nullptr,
     nullptr,
     &Settings::fixedPosition},
    {Field::Latitude, "latitude", ValueKind::Text, 121, 10, true, {}, &Settings::latitude},
    {Field::Longitude, "longitude", ValueKind::Text, 131, 10, true, {}, &Settings::longitude},
    {Field::Preamble, "preamble", ValueKind::Number, 141, 4, true, kPreambleRange, nullptr, &Settings::preamble},
    {Field::Telemetry, "telemetry", ValueKind::OnOff, 145, 1, true, {}, nullptr, nullptr, &Settings::telemetry},
    {Field::Digipeater, "digipeater", ValueKind::OnOff, 146, 1, true, {}, nullptr, nullptr, &Settings::digipeater},
}};

// The rows stand at their field's place, so that a field finds its row without a search.
constexpr bool fieldsInEnumOrder()
{
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (static_cast<std::size_t>(kFields[i].field) != i)
            return false;
    return true;
}
static_assert(fieldsInEnumOrder(), "kFields lists every field at its enum value's place");

constexpr const FieldInfo &fieldInfo(Field field)
{
    return kFields[static_cast<std::size_t>(field)];
}

// The row with that key, or nothing.
const FieldInfo *fieldByKey(QByteArrayView key);

// The labels of the two lists whose entries are the same in every front end and language.
inline constexpr const char *const kPathLabels[kPathEntries] = {"WIDE1-1", "WIDE2-1", "WIDE2-2", "WIDE3-3"};
inline constexpr const char *const kGainLabels[kGainEntries] = {"0 dB", "1 dB", "2 dB", "3 dB", "4 dB",
                                                                "5 dB", "6 dB", "7 dB", "8 dB", "9 dB"};

// The two symbol tables, primary and alternate: the only values of the table field.
inline constexpr const char *const kSymbolTables[] = {"/", "\\"};
bool isSymbolTable(QByteArrayView table);

// Each front end's labels for the entries of one of the board's lists, as UTF-8: one for every
// code, no more and no fewer, checked when compiled.
template <int Entries, std::size_t Count>
QStringList boardListLabels(const char *const (&labels)[Count])
{
    static_assert(std::size_t(Entries) == Count, "one label per code of the board's list");
    QStringList list;
    for (const char *label : labels)
        list.append(QString::fromUtf8(label));
    return list;
}

// Integer-valued (Number or List): the field has a range.
constexpr bool hasRange(const FieldInfo &info)
{
    return info.kind == ValueKind::Number || info.kind == ValueKind::List;
}

// The field's value as bytes: texts as they are, numbers in decimal, on/off as 1 or 0.
QByteArray fieldText(const Settings &settings, Field field);
// The field's value from bytes of that form; false (and nothing changed) when they are not of
// the field's kind: a number must be a whole decimal number, on/off 1/0, true/false, on/off or
// yes/no in any case. Texts are taken as the bytes given, but for a latitude or longitude written
// as people write positions, which becomes the board's decimal text (position.h:
// givenCoordinateText). Ranges are the checks' to judge.
bool setFieldFromText(Settings &settings, Field field, const QByteArray &value);

} // namespace quorvex
