#pragma once

// Advice the APRS network would give on a configuration: settings the board takes, and that a
// write sends all the same, but that crowd a shared channel or tell other stations something
// untrue. One table of rules; each front end words them and shows them beside their fields. Advice
// never stops a write: the settings checks (settingscheck.h) decide what may be sent.

#include "fields.h"

#include <array>
#include <optional>
#include <vector>

namespace quorvex {

enum class AdviceRule {
    PlaceholderCallsign,     // the callsign of a new board, N0CALL
    ShortFixedInterval,      // a fixed interval under kShortestFixedInterval seconds
    FixedStationTooOften,    // a fixed position sent more often than every kShortestFixedStationInterval
    WideThreeThree,          // WIDE3-3: three hops everywhere around
    WideTwoTwoOnMobile,      // WIDE2-2 on a station that moves
    MobileSsidOnFixed,       // SSID -7 or -9 (handheld, mobile) on a fixed station
    NoSsidOnMobile,          // no SSID (-0, a home station's) on a station that moves
    PositionZeroZero,        // a fixed position of 0, 0: in the sea off Africa
    PhgWithoutFixedPosition, // PHG, a fixed station's data, on a station that moves
};

// Where the limits come from: a moving station's fixed beacon every minute at most, a fixed one
// every ten minutes at most, as the usual APRS guidance for shared channels has it.
inline constexpr int kShortestFixedInterval = 60;         // seconds
inline constexpr int kShortestFixedStationInterval = 600; // seconds
inline constexpr int kMobileSsid = 9;
inline constexpr int kHandheldSsid = 7;
inline constexpr int kWideTwoTwoPath = 2; // path list codes (fields.h: kPathEntries)
inline constexpr int kWideThreeThreePath = 3;

struct AdviceRuleInfo {
    AdviceRule rule;
    const char *key;                 // a stable name for scripts and JSON: "placeholder-callsign"
    Field field;                     // the field the advice is shown beside
    std::optional<Field> otherField; // a second field it concerns, if any
};

inline constexpr std::array<AdviceRuleInfo, 9> kAdviceRules{{
    {AdviceRule::PlaceholderCallsign, "placeholder-callsign", Field::Callsign, std::nullopt},
    {AdviceRule::ShortFixedInterval, "short-fixed-interval", Field::Interval, Field::SmartBeacon},
    {AdviceRule::FixedStationTooOften, "fixed-station-too-often", Field::Interval, Field::FixedPosition},
    {AdviceRule::WideThreeThree, "wide3-3", Field::Path, std::nullopt},
    {AdviceRule::WideTwoTwoOnMobile, "wide2-2-on-mobile", Field::Path, std::nullopt},
    {AdviceRule::MobileSsidOnFixed, "mobile-ssid-on-fixed", Field::Ssid, Field::FixedPosition},
    {AdviceRule::NoSsidOnMobile, "no-ssid-on-mobile", Field::Ssid, std::nullopt},
    {AdviceRule::PositionZeroZero, "position-zero", Field::Latitude, Field::Longitude},
    {AdviceRule::PhgWithoutFixedPosition, "phg-without-fixed-position", Field::Power, Field::FixedPosition},
}};

constexpr bool adviceRulesInEnumOrder()
{
    for (std::size_t i = 0; i < kAdviceRules.size(); ++i)
        if (static_cast<std::size_t>(kAdviceRules[i].rule) != i)
            return false;
    return true;
}
static_assert(adviceRulesInEnumOrder(), "kAdviceRules lists every rule at its enum value's place");

constexpr const AdviceRuleInfo &adviceRuleInfo(AdviceRule rule)
{
    return kAdviceRules[static_cast<std::size_t>(rule)];
}

// A station that moves: SmartBeacon on, or no fixed position (the board sends what its GPS says).
bool isMobileStation(const Settings &settings);

// The rules that apply to `settings`, in the table's order; empty when there is nothing to say.
// At most one of ShortFixedInterval and FixedStationTooOften: a fixed station is told the longer
// interval it needs.
std::vector<AdviceRule> adviceFor(const Settings &settings);

} // namespace quorvex
