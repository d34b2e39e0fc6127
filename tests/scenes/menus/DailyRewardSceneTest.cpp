/*
 * Replays the daily rewards as a row of game runs on one shared preference store, so a claim made
 * in one run is judged by what the next run reads back. Two calendars are covered: DateMaster's,
 * whose objects are named DailyReward, and the package's, whose objects are named DailyRewards
 * with an s, so one letter decides which button a test presses. Tests start a run at a chosen
 * hour, claim by click or direct call, then check coins, stored keys and visible panels. Both
 * calendars pay into the same currency key.
 */
#include "scenes/menus/DailyRewardRunsFixture.h"
#include "support/LogCapture.h"

#include "ads/manager/AdsManager.h"
#include "frontend/dailyreward/DateMaster.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/packages/dailyrewards/DailyRewards.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PreferenceService.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "platform/services/device/DeviceClock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/Text.h"
#include "scenes/SceneTable.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"
#include "support/FakeAdHandler.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace tv::scenes {
namespace {

using prefs::PlayerPrefs;
using services::DateTime;
using services::DeviceClock;
using services::TimeSpan;

// Runs of the game one after another on one preference store, each starting in the main menu at a moment of
// the device's clock counted in hours from the very first start.
class DailyRewardRuns : public test::DailyRewardRunsFixture {
protected:
    // The hours are absolute, not added to the previous run: start(24) followed by start(54) is a
    // gap of 30 hours. The engine is rebuilt here, so objects found in the previous run must be
    // looked up again.
    void start(double hours) {
        run([hours](DeviceClock& clock) {
            clock.SetNow(DeviceClock::DefaultStart() + TimeSpan::FromHours(hours));
        });
    }
    // A day behind the current one is recognised by a red channel of exactly 0.5. The lookup is
    // not checked for null, so this may be called only while the day's object exists.
    static bool tinted(int day) {
        const auto* image =
            core::GameObject::Find("DailyRewardDay" + std::to_string(day))->GetComponent<ui::Image>();
        return image->color.r == 0.5f;
    }
    static int coins() { return PlayerPrefs::GetInt("currency", 0); }
};

TEST_F(DailyRewardRuns, FirstStartWritesTheReferenceAndOpensNothing) {
    start(0);
    const std::string saved = PlayerPrefs::GetString("savedTime", "");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.front(), '-'); // a local time's binary form has its top bit set
    ASSERT_TRUE(DateMaster::savedTime());
    // The run's first frames may pass before the reference is written, hence a tolerance of one
    // second instead of equality.
    EXPECT_LT(*DateMaster::savedTime() - DeviceClock::DefaultStart(), TimeSpan::FromSeconds(1));
    EXPECT_FALSE(shown("DailyRewardPanel"));
}

TEST_F(DailyRewardRuns, PanelOpensAWholeDayAfterTheReference) {
    struct Case {
        double hours;
        bool panel;
    };
    // Exactly 24 hours are enough and 23 are not. Three days away still offer day 1, so missed
    // days are not skipped, and a clock set back two days opens nothing.
    for (const Case& c : {Case{23.0, false}, Case{24.0, true}, Case{72.0, true}, Case{-48.0, false}}) {
        // The store outlives the engines, so it is emptied to make each case a true first start.
        store->DeleteAll();
        start(0);
        start(c.hours);
        EXPECT_EQ(shown("DailyRewardPanel"), c.panel) << c.hours;
        if (c.panel) {
            EXPECT_TRUE(shown("DailyRewardDay1Border"));
            EXPECT_FALSE(shown("DailyRewardDay2Border"));
            EXPECT_FALSE(tinted(1));
        }
    }
}

TEST_F(DailyRewardRuns, ClaimPaysTheDayOnceAndMovesOnRoundAfterNine) {
    struct Case {
        int day;
        int next;
    };
    // The stored value names the day on offer, not the one last claimed: a stored 8 highlights day
    // 8, pays kDayCoins[7] and becomes 9, while a stored 9 becomes 1.
    for (const Case& c : {Case{1, 2}, Case{8, 9}, Case{9, 1}}) {
        store->DeleteAll();
        start(0);
        PlayerPrefs::SetInt("lastDailyReward", c.day);
        start(24);
        const std::string n = std::to_string(c.day);
        EXPECT_TRUE(shown("DailyRewardDay" + n + "Border")) << c.day;
        if (c.day > 1) {
            EXPECT_TRUE(tinted(c.day - 1)) << c.day;
        }
        EXPECT_FALSE(tinted(c.day)) << c.day;
        auto* calendar = core::FindObjectOfType<DateMaster>();
        // The second call must find the reward already given, or the balance would hold the prize
        // twice and the stored day would move on by two.
        calendar->claimDailyReward();
        calendar->claimDailyReward();
        EXPECT_EQ(coins(), DateMaster::kDayCoins[static_cast<std::size_t>(c.day - 1)]) << c.day;
        EXPECT_EQ(PlayerPrefs::GetInt("lastDailyReward", 0), c.next) << c.day;
        EXPECT_EQ(PlayerPrefs::GetInt("isDailyRewardGiven", 0), 1) << c.day;
        EXPECT_FALSE(shown("DailyRewardPanel")) << c.day;
    }
}

// The reference moves only on a quit after a claim, in a run whose start found the day passed.
TEST_F(DailyRewardRuns, NextOfferComesADayAfterTheQuitThatFollowedTheClaim) {
    start(0);
    start(24);
    ASSERT_TRUE(ui::ClickNamed("DailyRewardClaimButton"));
    EXPECT_EQ(coins(), 25);
    start(54); // no clean quit in between: the claim still stands
    EXPECT_FALSE(shown("DailyRewardPanel"));
    // This quit moves the reference from hour 0 to hour 54, so 77 is only 23 hours later and 78.01
    // just over 24. The extra hundredth, 36 seconds, covers the frames that ran before the quit.
    quit();
    start(77);
    EXPECT_FALSE(shown("DailyRewardPanel"));
    start(78.01);
    EXPECT_TRUE(shown("DailyRewardPanel"));
    EXPECT_TRUE(shown("DailyRewardDay2Border"));
    EXPECT_TRUE(tinted(1));
}

TEST_F(DailyRewardRuns, UnreadableReferenceStartsCountingAgainInsteadOfFailingEveryStart) {
    // The number 12 parses but is still expected to be reported, and the last value is too large
    // for a 64-bit integer. In each case the start writes a new reference, so the panel opens 24
    // hours later.
    for (const char* stored : {"yesterday", "", "12", "99999999999999999999999"}) {
        store->DeleteAll();
        store->SetString("savedTime", stored);
        // Capturing has to begin before the start, because the message is logged during it.
        test::LogCapture log;
        start(0);
        EXPECT_TRUE(log.contains("savedTime")) << stored;
        ASSERT_TRUE(DateMaster::savedTime()) << stored;
        start(24);
        EXPECT_TRUE(shown("DailyRewardPanel")) << stored;
    }
}

TEST_F(DailyRewardRuns, StoredDayOutsideTheCalendarPaysNothingAndHighlightsNothing) {
    // These days lie above the calendar, at zero and below it; day minus one would index the coin
    // table at 11, -1 and -4.
    for (const int day : {12, 0, -3}) {
        store->DeleteAll();
        start(0);
        PlayerPrefs::SetInt("lastDailyReward", day);
        test::LogCapture log;
        start(24);
        ASSERT_TRUE(shown("DailyRewardPanel")) << day;
        for (int d = 1; d <= DateMaster::kDays; ++d) {
            EXPECT_FALSE(shown("DailyRewardDay" + std::to_string(d) + "Border")) << day;
        }
        ASSERT_TRUE(ui::ClickNamed("DailyRewardClaimButton"));
        EXPECT_EQ(coins(), 0) << day;
        // The text must match the logged message letter for letter, so the two change together.
        EXPECT_TRUE(log.contains("ReardSystem Default")) << day;
    }
}

// The package's own calendar: one claim per calendar day, paid by the script and doubled once by a video.
TEST_F(DailyRewardRuns, PackageClaimPaysItsDayAndAVideoDoublesItOnce) {
    start(0);
    // A start steps only two frames, so the package's window gets ten more before it is looked
    // for.
    step(10);
    ASSERT_TRUE(shown("DailyRewardsWindow"));
    auto& ads = engine->CreateObject("Ads").AddComponent<test::FakeAdHandler>();
    ads.ready.rewardedAd = true;
    services::AnalyticsRecorder recorder;
    ASSERT_TRUE(ui::ClickNamed("DailyRewardsClaimButton"));
    EXPECT_EQ(coins(), 100);
    EXPECT_EQ(core::GameObject::Find("DailyRewardsText")->GetComponent<ui::Text>()->text,
              "You got 100 Coins!");
    EXPECT_EQ(core::GameObject::Find("DailyRewardsDay")->GetComponent<ui::Text>()->text, "Day 1");
    // One press of the claim button logs both events, in this order.
    EXPECT_EQ(recorder.names(),
              (std::vector<std::string>{"MainMenu_NoThanks_2xDailyReward", "MainMenu_Claimed_DailyReward"}));
    // Today's prize is taken: a second press pays nothing.
    ui::ClickNamed("DailyRewardsClaimButton");
    EXPECT_EQ(coins(), 100);
    ASSERT_TRUE(ui::ClickNamed("DailyRewardsDoubleButton"));
    ASSERT_TRUE(ads.GrantReward());
    // A repeated grant must add nothing: 100 for the claim and 100 for the first video make 200.
    ads.GrantReward();
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(core::GameObject::Find("DailyRewardsAmount")->GetComponent<ui::Text>()->text, "200");
    EXPECT_FALSE(shown("DailyRewardsDoubleButton"));
    ASSERT_TRUE(ui::ClickNamed("DailyRewardsCloseButton"));
    EXPECT_FALSE(shown("DailyRewardsWindow"));

    start(12); // later the same day: nothing to claim
    step(10);
    EXPECT_FALSE(shown("DailyRewardsWindow"));
    start(24);
    step(10);
    EXPECT_TRUE(shown("DailyRewardsWindow"));
    ASSERT_TRUE(ui::ClickNamed("DailyRewardsClaimButton"));
    // Day 2 pays 150 on top of the 200 kept in the store.
    EXPECT_EQ(coins(), 350);
}

// The package's calendar of seven prizes starts again at its first after the last.
TEST_F(DailyRewardRuns, PackageCalendarWrapsToItsFirstDayAfterTheLast) {
    struct Case {
        int lastDay;
        int coins;
        int day;
    };
    // This key holds the day last claimed, 0 meaning none, unlike DateMaster's key with the day on
    // offer: 6 leads to day 7 and 500 coins, 7 back to day 1 and 100.
    for (const Case& c : {Case{0, 100, 1}, Case{6, 500, 7}, Case{7, 100, 1}}) {
        store->DeleteAll();
        // Seeded on the store directly, since in the first case no engine exists yet.
        store->SetInt(packages::DailyRewards::kLastDayKey, c.lastDay);
        start(0);
        step(10);
        ASSERT_TRUE(shown("DailyRewardsWindow")) << c.lastDay;
        ASSERT_TRUE(ui::ClickNamed("DailyRewardsClaimButton")) << c.lastDay;
        EXPECT_EQ(coins(), c.coins) << c.lastDay;
        EXPECT_EQ(PlayerPrefs::GetInt(packages::DailyRewards::kLastDayKey, 0), c.day) << c.lastDay;
    }
}

// A balance near the largest int stays there: no daily prize wraps it round to a negative one.
TEST_F(DailyRewardRuns, EveryDailyPrizeOnABalanceNearTheLargestStopsThere) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    start(0);
    step(10);
    auto& ads = engine->CreateObject("Ads").AddComponent<test::FakeAdHandler>();
    ads.ready.rewardedAd = true;
    // Day 1 pays 100 here, so a plain sum would pass the largest int by 90.
    PlayerPrefs::SetInt("currency", kLargest - 10);
    ASSERT_TRUE(ui::ClickNamed("DailyRewardsClaimButton"));
    EXPECT_EQ(coins(), kLargest);
    // The claim has filled the balance, so it is lowered again to give the doubled prize something
    // to overshoot.
    PlayerPrefs::SetInt("currency", kLargest - 10);
    ASSERT_TRUE(ui::ClickNamed("DailyRewardsDoubleButton"));
    ASSERT_TRUE(ads.GrantReward());
    EXPECT_EQ(coins(), kLargest) << "the doubled prize";

    // DateMaster's panel needs a day to pass first; its 25 coins would overshoot by 15.
    start(24);
    PlayerPrefs::SetInt("currency", kLargest - 10);
    ASSERT_TRUE(ui::ClickNamed("DailyRewardClaimButton"));
    EXPECT_EQ(coins(), kLargest) << "the calendar's prize";
}

} // namespace
} // namespace tv::scenes
