/*
 * Tests settings against each rule of kAdviceRules and collects those that apply. adviceFor walks
 * the table and asks applies about each entry. The rules on movement rest on fixedPositionSent,
 * whose negation is isMobileStation. No state is kept between calls.
 */
#include "advice.h"

namespace quorvex {

namespace {

bool fixedPositionSent(const Settings &s)
{
    // SmartBeacon overrides the flag: with both on, the station counts as moving.
    return !s.smartBeacon && s.fixedPosition;
}

// The board sends an empty coordinate as zeros; a text that is no number says nothing.
bool isZeroCoordinate(const QByteArray &text)
{
    if (text.trimmed().isEmpty())
        return true;
    // "0000.00" parses to 0 and counts; "0000.00N" does not parse, so it gives no advice.
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value == 0;
}

bool applies(AdviceRule rule, const Settings &s)
{
    const bool mobile = isMobileStation(s);
    switch (rule) {
    case AdviceRule::PlaceholderCallsign:
        return s.callsign.trimmed().toUpper() == "N0CALL";
    case AdviceRule::ShortFixedInterval:
        // An interval of 30 with a fixed position is left to FixedStationTooOften; without one it
        // is reported here. The nested call goes one level deep.
        return !s.smartBeacon && s.interval < kShortestFixedInterval && !applies(AdviceRule::FixedStationTooOften, s);
    case AdviceRule::FixedStationTooOften:
        return fixedPositionSent(s) && s.interval < kShortestFixedStationInterval;
    case AdviceRule::WideThreeThree:
        return s.path == kWideThreeThreePath;
    case AdviceRule::WideTwoTwoOnMobile:
        return mobile && s.path == kWideTwoTwoPath;
    case AdviceRule::MobileSsidOnFixed:
        return !mobile && (s.ssid == kMobileSsid || s.ssid == kHandheldSsid);
    case AdviceRule::NoSsidOnMobile:
        return mobile && s.ssid == 0;
    case AdviceRule::PositionZeroZero:
        return fixedPositionSent(s) && isZeroCoordinate(s.latitude) && isZeroCoordinate(s.longitude);
    case AdviceRule::PhgWithoutFixedPosition:
        return mobile && (s.power != 0 || s.direction != 0 || s.gain != 0 || s.height != 0);
    }
    // Reached only by a value outside the enumerators.
    return false;
}

} // namespace

bool isMobileStation(const Settings &settings)
{
    return !fixedPositionSent(settings);
}

std::vector<AdviceRule> adviceFor(const Settings &settings)
{
    std::vector<AdviceRule> rules;
    for (const AdviceRuleInfo &info : kAdviceRules)
        if (applies(info.rule, settings))
            rules.push_back(info.rule);
    return rules;
}

} // namespace quorvex
