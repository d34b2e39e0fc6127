#include "scenes/menus/DailyRewardRunsFixture.h"

#include "ads/manager/AdsManager.h"
#include "frontend/dailyreward/DateMaster.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/packages/dailyrewards/DailyRewards.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceService.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/device/DeviceClock.h"
#include "platform/services/device/TimeZone.h"
#include "platform/ui/Interaction.h"
#include "scenes/SceneTable.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace tv::scenes {
namespace {

using prefs::PlayerPrefs;
using services::DateTime;
using services::DeviceClock;
using services::TimeSpan;
using services::TimeZone;

const TimeZone kEast = TimeZone::Fixed(TimeSpan::FromHours(5.5));
const TimeZone kWest = TimeZone::Fixed(TimeSpan::FromHours(-8.0));
// The device's clock goes forward (or back) an hour twelve hours after the first start.
const DateTime kChange = DeviceClock::DefaultStart() + TimeSpan::FromHours(12);
TimeZone SummerTimeChange(double before, double after) {
    return TimeZone(
        [before, after](DateTime utc) { return TimeSpan::FromHours(utc < kChange ? before : after); });
}

// Runs of the game one after another on one preference store, each starting in the main menu at a moment
// counted in real hours from the very first start, with the device's clock in a zone of the test's choosing.
class DailyRewardZones : public test::DailyRewardRunsFixture {
protected:
    void start(const TimeZone& zone, double hours) {
        run([&zone, hours](DeviceClock& clock) {
            clock.SetZone(zone);
            clock.SetUtcNow(DeviceClock::DefaultStart() + TimeSpan::FromHours(hours));
        });
    }
    static bool panel() { return shown("DailyRewardPanel"); }
    // Whether the stored reference's ticks are those of the UTC moment, give or take the runs' first frames.
    static bool storedAsUtc(DateTime moment) {
        const std::int64_t binary = std::stoll(PlayerPrefs::GetString("savedTime", "0"));
        EXPECT_LT(binary, 0) << "a local time's mark is the top bit";
        const TimeSpan late = DateTime::FromTicks(binary & ((std::int64_t{1} << 62) - 1)) - moment;
        return late >= TimeSpan() && late < TimeSpan::FromSeconds(1);
    }
};

// The reference is the moment in UTC, and the day is 24 real hours, whatever the zone shows meanwhile: a
// zone east or west of UTC, a trip across zones, or the clocks put forward or back between the runs.
TEST_F(DailyRewardZones, TheDayIsTwentyFourRealHoursInAnyZone) {
    struct Case {
        const char* what;
        TimeZone first;
        TimeZone later;
    };
    for (const Case& c :
         {Case{"east of UTC", kEast, kEast}, Case{"west of UTC", kWest, kWest},
          Case{"flown from east to west", kEast, kWest}, Case{"flown from west to east", kWest, kEast},
          Case{"clocks put forward", SummerTimeChange(1, 2), SummerTimeChange(1, 2)},
          Case{"clocks put back", SummerTimeChange(2, 1), SummerTimeChange(2, 1)}}) {
        SCOPED_TRACE(c.what);
        for (const double hours : {23.0, 24.0}) {
            store->DeleteAll();
            start(c.first, 0);
            EXPECT_TRUE(storedAsUtc(DeviceClock::DefaultStart())) << "UTC ticks of the first start";
            start(c.later, hours);
            EXPECT_EQ(panel(), hours == 24.0) << hours;
        }
    }
}

// A store an earlier build wrote holds the local time's own ticks: it is read as that local time, and the
// next reference written after a claim is in UTC.
TEST_F(DailyRewardZones, AReferenceStoredTheOldWayIsReadAsTheLocalTimeItWas) {
    const DateTime localStart = kEast.ToLocal(DeviceClock::DefaultStart());
    for (const double hours : {23.0, 24.0}) {
        store->DeleteAll();
        store->SetString("savedTime", std::to_string(localStart.ToLocalBinary()));
        start(kEast, hours);
        EXPECT_EQ(panel(), hours == 24.0) << hours;
    }
    ASSERT_TRUE(ui::ClickNamed("DailyRewardClaimButton"));
    quit();
    EXPECT_EQ(PlayerPrefs::GetInt(DateMaster::kSavedTimeInUtcKey, 0), 1);
    EXPECT_TRUE(storedAsUtc(DeviceClock::DefaultStart() + TimeSpan::FromHours(24)));
    start(kWest, 47.9);
    EXPECT_FALSE(panel());
    start(kWest, 48.1);
    EXPECT_TRUE(panel());
}

} // namespace
} // namespace tv::scenes
