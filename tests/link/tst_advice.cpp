// The network's advice on a configuration: each rule where it applies, and silence for a sound
// mobile and a sound fixed station.

#include "advice.h"

#include <QTest>

#include <functional>

using quorvex::AdviceRule;
using quorvex::Settings;

using Change = std::function<void(Settings &)>;
// The metatype lets a callable sit in a QTest data column, so a table row can carry its own edit
// of the settings instead of a full copy of them.
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(std::vector<quorvex::AdviceRule>)

namespace {

// A tracker in a car: own callsign, -9, SmartBeacon, WIDE1-1, no PHG.
Settings soundMobile()
{
    // Fields not set here keep the defaults of Settings, so a row's result can also depend on
    // those.
    Settings s;
    s.callsign = "PY2ABC";
    s.ssid = 9;
    s.smartBeacon = true;
    s.path = 0;
    // All four must be cleared: default settings draw PhgWithoutFixedPosition, and so does a
    // height of 1 alone.
    s.power = s.direction = s.gain = s.height = 0;
    return s;
}

// A station at home: no SSID, a fixed position every 30 minutes, WIDE2-1, PHG.
Settings soundFixed()
{
    // Starts from the mobile, so the callsign, direction and height come from there; a change to
    // soundMobile() reaches the fixed rows too.
    Settings s = soundMobile();
    s.ssid = 0;
    // Must be off: with SmartBeacon on, the fixed position box is not enough and the advice is
    // that for a mobile.
    s.smartBeacon = false;
    s.fixedPosition = true;
    s.interval = 999;
    s.path = 1;
    // Both coordinates are text and away from zero, so that a row can blank or zero one or both of
    // them.
    s.latitude = "-23.5505";
    s.longitude = "-46.6333";
    s.power = 3;
    s.gain = 5;
    return s;
}

} // namespace

// QTest runs the private slots as tests and pairs rules_data() with rules() by the name's suffix.
class TestAdvice : public QObject
{
    Q_OBJECT
private slots:
    void rules_data();
    void rules();
    void theTableNamesEachRuleOnce();
};

void TestAdvice::rules_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<Change>("change");
    QTest::addColumn<std::vector<AdviceRule>>("expected");
    using R = AdviceRule;
    // Leaves the starting settings untouched, so the two silence rows test soundMobile() and
    // soundFixed() themselves.
    const Change none = [](Settings &) {};
    QTest::newRow("sound mobile: silence") << false << none << std::vector<R>{};
    QTest::newRow("sound fixed station: silence") << true << none << std::vector<R>{};
    QTest::newRow("N0CALL") << false << Change([](Settings &s) { s.callsign = "N0CALL"; })
                            << std::vector<R>{R::PlaceholderCallsign};
    QTest::newRow("n0call in lower case")
        << false << Change([](Settings &s) { s.callsign = "n0call"; }) << std::vector<R>{R::PlaceholderCallsign};
    // Assigning a fresh Settings discards the sound mobile entirely, so this row tests the
    // defaults alone.
    QTest::newRow("a new board's settings") << false << Change([](Settings &s) { s = Settings(); })
                                            << std::vector<R>{R::PlaceholderCallsign, R::PhgWithoutFixedPosition};
    // SmartBeacon has to go off as well, since the interval draws no advice while it is on.
    QTest::newRow("a 30 s fixed beacon on a mobile")
        << false << Change([](Settings &s) { s.smartBeacon = false, s.interval = 30; })
        << std::vector<R>{R::ShortFixedInterval};
    QTest::newRow("59 s") << false << Change([](Settings &s) { s.smartBeacon = false, s.interval = 59; })
                          << std::vector<R>{R::ShortFixedInterval};
    // The boundary for a mobile: 59 is advised against, 60 is not.
    QTest::newRow("60 s is enough for a mobile")
        << false << Change([](Settings &s) { s.smartBeacon = false, s.interval = 60; }) << std::vector<R>{};
    QTest::newRow("SmartBeacon ignores the interval")
        << false << Change([](Settings &s) { s.interval = 20; }) << std::vector<R>{};
    // 30 is also under the mobile's limit of 60, yet only the fixed station's rule is expected,
    // never both.
    QTest::newRow("a fixed station every 30 s is told 10 minutes")
        << true << Change([](Settings &s) { s.interval = 30; }) << std::vector<R>{R::FixedStationTooOften};
    QTest::newRow("a fixed station every 599 s")
        << true << Change([](Settings &s) { s.interval = 599; }) << std::vector<R>{R::FixedStationTooOften};
    // The fixed station's boundary: 599 is too often, 600 is not.
    QTest::newRow("a fixed station every 600 s")
        << true << Change([](Settings &s) { s.interval = 600; }) << std::vector<R>{};
    QTest::newRow("WIDE3-3 on a mobile") << false << Change([](Settings &s) { s.path = 3; })
                                         << std::vector<R>{R::WideThreeThree};
    QTest::newRow("WIDE3-3 on a fixed station")
        << true << Change([](Settings &s) { s.path = 3; }) << std::vector<R>{R::WideThreeThree};
    QTest::newRow("WIDE2-2 on a mobile") << false << Change([](Settings &s) { s.path = 2; })
                                         << std::vector<R>{R::WideTwoTwoOnMobile};
    QTest::newRow("WIDE2-2 on a fixed station is its own business")
        << true << Change([](Settings &s) { s.path = 2; }) << std::vector<R>{};
    QTest::newRow("fixed station with -9")
        << true << Change([](Settings &s) { s.ssid = 9; }) << std::vector<R>{R::MobileSsidOnFixed};
    QTest::newRow("fixed station with -7")
        << true << Change([](Settings &s) { s.ssid = 7; }) << std::vector<R>{R::MobileSsidOnFixed};
    QTest::newRow("fixed station with -13 (weather)")
        << true << Change([](Settings &s) { s.ssid = 13; }) << std::vector<R>{};
    QTest::newRow("mobile without SSID") << false << Change([](Settings &s) { s.ssid = 0; })
                                         << std::vector<R>{R::NoSsidOnMobile};
    QTest::newRow("handheld -7") << false << Change([](Settings &s) { s.ssid = 7; }) << std::vector<R>{};
    // Zeros written with different numbers of decimals still count as zero, so the text itself is
    // not what decides.
    QTest::newRow("position 0, 0") << true << Change([](Settings &s) { s.latitude = "0.0", s.longitude = "0.000"; })
                                   << std::vector<R>{R::PositionZeroZero};
    QTest::newRow("empty position, sent as zeros")
        << true << Change([](Settings &s) { s.latitude = s.longitude = ""; }) << std::vector<R>{R::PositionZeroZero};
    // The longitude stays at -46.6333; one zero coordinate is a real place and draws nothing.
    QTest::newRow("on the equator only") << true << Change([](Settings &s) { s.latitude = "0.0"; }) << std::vector<R>{};
    QTest::newRow("position 0, 0 not sent by a mobile")
        << false << Change([](Settings &s) { s.latitude = s.longitude = "0.0"; }) << std::vector<R>{};
    QTest::newRow("PHG on a mobile") << false << Change([](Settings &s) { s.height = 1; })
                                     << std::vector<R>{R::PhgWithoutFixedPosition};
    // SmartBeacon wins over the fixed position box: the board sends its GPS position.
    QTest::newRow("fixed box under SmartBeacon is a mobile")
        << true << Change([](Settings &s) { s.smartBeacon = true; })
        << std::vector<R>{R::NoSsidOnMobile, R::PhgWithoutFixedPosition};
    // The expected list also pins the order in which the rules are reported, since the vectors are
    // compared element by element.
    QTest::newRow("everything at once") << true << Change([](Settings &s) {
        s.callsign = "N0CALL", s.ssid = 9, s.interval = 20, s.path = 3, s.latitude = "", s.longitude = "";
    })
                                        << std::vector<R>{R::PlaceholderCallsign, R::FixedStationTooOften,
                                                          R::WideThreeThree, R::MobileSsidOnFixed, R::PositionZeroZero};
}

void TestAdvice::rules()
{
    QFETCH(bool, fixed);
    QFETCH(Change, change);
    QFETCH(std::vector<AdviceRule>, expected);
    // Each row gets fresh settings, so no change leaks into the next one.
    Settings s = fixed ? soundFixed() : soundMobile();
    change(s);
    const std::vector<AdviceRule> advice = quorvex::adviceFor(s);
    // Whole vectors are compared: a missing, extra or reordered rule fails the row.
    QCOMPARE(advice, expected);
}

void TestAdvice::theTableNamesEachRuleOnce()
{
    // A set drops duplicates, so two rules sharing a key would leave it smaller than the table.
    QSet<QByteArray> keys;
    for (const quorvex::AdviceRuleInfo &info : quorvex::kAdviceRules) {
        // A null key fails here too, because QByteArray makes an empty array of a null pointer.
        QVERIFY(!QByteArray(info.key).isEmpty());
        keys.insert(info.key);
        QVERIFY(info.otherField != info.field);
    }
    // The cast gives both sides one type, as QCOMPARE needs.
    QCOMPARE(keys.size(), qsizetype(quorvex::kAdviceRules.size()));
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestAdvice)
#include "tst_advice.moc"
