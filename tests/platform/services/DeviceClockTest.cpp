/*
 * Pins down the date arithmetic and the clock built on it. The DateTime tests need no engine and
 * work on values alone, while the DeviceClock tests step the engine and measure how far the clock
 * moved from a known start.
 */
#include "platform/services/DeviceClock.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace tv::services {
namespace {

TEST(DateTimeTest, PartsRoundTripAndBadPartsGiveTheZeroDate) {
    const DateTime leap = DateTime::FromParts(2028, 2, 29, 23, 59, 58);
    EXPECT_EQ(leap.ToString(), "2028-02-29 23:59:58");
    EXPECT_EQ((leap + TimeSpan::FromSeconds(2)).ToString(), "2028-03-01 00:00:00");
    EXPECT_EQ(leap.Date().ToString(), "2028-02-29 00:00:00");
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    // One case for each kind of bad part: a leap day in a common year, month 13, hour 24 and year
    // 0.
    for (const DateTime bad : {DateTime::FromParts(2027, 2, 29), DateTime::FromParts(2026, 13, 1),
                               DateTime::FromParts(2026, 1, 1, 24), DateTime::FromParts(0, 1, 1)}) {
        EXPECT_EQ(bad, DateTime());
    }
}

// The binary form is what a stored date survives as: it must come back exactly, and a value that is not one
// must not turn into some other date.
TEST(DateTimeTest, BinaryFormRoundTripsAndRefusesForeignValues) {
    const DateTime moment = DateTime::FromParts(2026, 6, 1, 9, 30, 15) + TimeSpan(1234567);
    bool ok = false;
    EXPECT_EQ(DateTime::FromBinary(moment.ToBinary(), &ok), moment);
    EXPECT_TRUE(ok);
    EXPECT_LT(moment.ToBinary(), 0) << "the local kind sits in the top bits";
    // The bare tick count stands for the same moment but lacks the kind bits, so it is refused
    // too. The flag was true before the loop, so false shows that a refusal writes it.
    for (const std::int64_t foreign : {moment.Ticks(), std::int64_t{-1}, std::int64_t{0}}) {
        EXPECT_EQ(DateTime::FromBinary(foreign, &ok), DateTime());
        EXPECT_FALSE(ok);
    }
}

class DeviceClockTest : public test::EngineFixture {
protected:
    DeviceClock& clock = engine.system<DeviceClock>();
};

TEST_F(DeviceClockTest, RunsWithRealTimeAndCanBeSetAndAdvanced) {
    EXPECT_EQ(clock.Now(), DeviceClock::DefaultStart());
    // Stops scaled game time, so the two seconds can only come from real time.
    engine.frameTime().timeScale = 0.0f;
    runFor(2.0);
    EXPECT_NEAR((clock.Now() - DeviceClock::DefaultStart()).TotalSeconds(), 2.0, 1e-3);

    const DateTime evening = DateTime::FromParts(2026, 12, 24, 18, 0, 0);
    clock.SetNow(evening);
    EXPECT_EQ(DeviceClock::LocalNow(), evening);
    clock.Advance(TimeSpan::FromHours(4));
    runFor(1.0);
    // Four hours from Advance plus one second of running, which is 1/3600 of an hour.
    EXPECT_NEAR((clock.Now() - evening).TotalHours(), 4.0 + 1.0 / 3600.0, 1e-6);
}

} // namespace
} // namespace tv::services
