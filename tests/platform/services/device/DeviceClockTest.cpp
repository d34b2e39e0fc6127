#include "platform/services/device/DeviceClock.h"
#include "platform/services/device/TimeZone.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tv::services {
namespace {

TEST(DateTimeTest, PartsRoundTripAndBadPartsGiveTheZeroDate) {
    const DateTime leap = DateTime::FromParts(2028, 2, 29, 23, 59, 58);
    EXPECT_EQ(leap.ToString(), "2028-02-29 23:59:58");
    EXPECT_EQ((leap + TimeSpan::FromSeconds(2)).ToString(), "2028-03-01 00:00:00");
    EXPECT_EQ(leap.Date().ToString(), "2028-02-29 00:00:00");
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    for (const DateTime bad : {DateTime::FromParts(2027, 2, 29), DateTime::FromParts(2026, 13, 1),
                               DateTime::FromParts(2026, 1, 1, 24), DateTime::FromParts(0, 1, 1)}) {
        EXPECT_EQ(bad, DateTime());
    }
}

const TimeZone kEast = TimeZone::Fixed(TimeSpan::FromHours(5.5));
const TimeZone kWest = TimeZone::Fixed(TimeSpan::FromHours(-8.0));
// Summer time from 30 March 2026, 01:00 UTC, until 26 October 2026, 01:00 UTC: one hour ahead of UTC, two
// in summer.
const DateTime kSpringForward = DateTime::FromParts(2026, 3, 29, 1, 0, 0);
const DateTime kFallBack = DateTime::FromParts(2026, 10, 25, 1, 0, 0);
const TimeZone kSummerTime = TimeZone(
    [](DateTime utc) { return TimeSpan::FromHours(utc >= kSpringForward && utc < kFallBack ? 2.0 : 1.0); });

// The binary form is what a stored date survives as: the moment in UTC with the local mark, so it comes
// back as the same local time in its zone and as the same moment in any other; a value that is not one
// must not turn into some other date.
TEST(DateTimeTest, BinaryFormHoldsTheMomentInUtcWithTheLocalMark) {
    const DateTime utc = DateTime::FromParts(2026, 6, 1, 9, 30, 15) + TimeSpan(1234567);
    const std::int64_t mask = (std::int64_t{1} << 62) - 1;
    for (const TimeZone& zone : {kEast, kWest, kSummerTime, TimeZone()}) {
        const DateTime local = zone.ToLocal(utc);
        const std::int64_t binary = local.ToBinary(zone);
        EXPECT_LT(binary, 0) << "the local mark is the top bit";
        EXPECT_EQ(binary & mask, utc.Ticks());
        bool ok = false;
        EXPECT_EQ(DateTime::FromBinary(binary, zone, &ok), local);
        EXPECT_TRUE(ok);
        EXPECT_EQ(DateTime::FromBinary(binary, kWest, &ok), kWest.ToLocal(utc))
            << "the same moment elsewhere";
    }
    bool ok = true;
    for (const std::int64_t foreign : {utc.Ticks(), std::int64_t{-1}, std::int64_t{0}}) {
        EXPECT_EQ(DateTime::FromBinary(foreign, kEast, &ok), DateTime());
        EXPECT_FALSE(ok);
        EXPECT_EQ(DateTime::FromLocalBinary(foreign, &ok), DateTime());
        EXPECT_FALSE(ok);
    }
    // The wall-clock form keeps the local ticks whatever the zone.
    EXPECT_EQ(DateTime::FromLocalBinary(utc.ToLocalBinary(), &ok), utc);
    EXPECT_TRUE(ok);
    EXPECT_EQ(utc.ToLocalBinary() & mask, utc.Ticks());
}

TEST(TimeZoneTest, LocalTimesAroundASummerTimeChangeFindTheirMoment) {
    struct Case {
        const char* what;
        DateTime local;
        DateTime utc;
    };
    const auto hours = [](double n) { return TimeSpan::FromHours(n); };
    for (const Case& c : {
             Case{"winter", kSpringForward - hours(1), kSpringForward - hours(2)},
             Case{"summer", kSpringForward + hours(3), kSpringForward + hours(1)},
             // 02:30 local never happens that night; it counts at the winter offset.
             Case{"skipped", kSpringForward + hours(1.5), kSpringForward + hours(0.5)},
             // 02:30 local happens twice the night the clocks go back; the later one is taken.
             Case{"shown twice", kFallBack + hours(1.5), kFallBack + hours(0.5)},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(kSummerTime.ToUtc(c.local), c.utc);
    }
    EXPECT_EQ(kEast.ToUtc(kEast.ToLocal(kFallBack)), kFallBack);
    EXPECT_EQ(kWest.ToUtc(kWest.ToLocal(kFallBack)), kFallBack);
}

class DeviceClockTest : public test::EngineFixture {
protected:
    DeviceClock& clock = engine.system<DeviceClock>();
};

TEST_F(DeviceClockTest, RunsWithRealTimeAndCanBeSetAndAdvanced) {
    EXPECT_EQ(clock.Now(), DeviceClock::DefaultStart());
    engine.frameTime().timeScale = 0.0f;
    runFor(2.0);
    EXPECT_NEAR((clock.Now() - DeviceClock::DefaultStart()).TotalSeconds(), 2.0, 1e-3);

    const DateTime evening = DateTime::FromParts(2026, 12, 24, 18, 0, 0);
    clock.SetNow(evening);
    EXPECT_EQ(DeviceClock::LocalNow(), evening);
    clock.Advance(TimeSpan::FromHours(4));
    runFor(1.0);
    EXPECT_NEAR((clock.Now() - evening).TotalHours(), 4.0 + 1.0 / 3600.0, 1e-6);
}

TEST_F(DeviceClockTest, AChangeOfZoneKeepsTheMomentAndMovesTheLocalTime) {
    EXPECT_EQ(clock.UtcNow(), clock.Now()) << "a fresh device keeps UTC";
    clock.SetZone(kEast);
    EXPECT_EQ(DeviceClock::LocalNow(), DeviceClock::DefaultStart() + TimeSpan::FromHours(5.5));
    EXPECT_EQ(DeviceClock::UniversalNow(), DeviceClock::DefaultStart());
    clock.SetNow(DeviceClock::DefaultStart());
    EXPECT_EQ(clock.UtcNow(), DeviceClock::DefaultStart() - TimeSpan::FromHours(5.5));
}

} // namespace
} // namespace tv::services
