/*
 * Plants an out-of-range integer in the preference store, plays through the screen that reads it,
 * and checks both the effect and the value left behind. The cases run in one loop on one engine,
 * so the constants and the store are cleared before each case plants its value. The helpers drive
 * the real menus by button name.
 */
#include "scenes/menus/MenuSceneFixture.h"

#include "platform/render/settings/QualitySettings.h"
#include "platform/services/device/DeviceClock.h"
#include "state/SceneNames.h"

#include <climits>
#include <functional>
#include <string>

namespace tv::scenes {
namespace {

using prefs::PlayerPrefs;

// A preference store that holds odd values (an older build's, a crash's, a hand-edited file's): the screens
// that read them with arithmetic carry on soundly, with no overflow for the sanitizer to stop on.
class DamagedStoreValues : public test::MenuSceneFixture {
protected:
    test::FakeAdHandler* ads = nullptr;

    void SetUp() override {
        MenuSceneFixture::SetUp();
        ads = &addAds();
    }

    // A failed assertion in this helper ends the helper alone; the case's check still runs
    // afterwards.
    void watchInTheStore(int offer) {
        open(SceneNames::kMainMenu);
        ASSERT_TRUE(click("StoreButton"));
        step();
        ASSERT_TRUE(click("StoreOffer" + std::to_string(offer) + "Button"));
        ASSERT_TRUE(ads->GrantReward());
    }
    // The calendar's panel opens a day after the first start; its claim button then pays.
    void claimTheCalendarDay() {
        open(SceneNames::kMainMenu);
        // The first opening records the start, and 25 hours then carry the clock safely past a
        // full day.
        engine.system<services::DeviceClock>().Advance(services::TimeSpan::FromHours(25));
        open(SceneNames::kMainMenu);
        ASSERT_TRUE(shown("DailyRewardPanel"));
        ASSERT_TRUE(click("DailyRewardClaimButton"));
    }
    void openTheKitMenu() {
        // Level 2 is set beforehand so the check can tell an ignored preference from an applied
        // one.
        render::QualitySettings::SetQualityLevel(2);
        open(SceneNames::kKitMenu);
    }
    // The default of -1 keeps a missing key distinct from a stored 0.
    static int stored(const char* key) { return PlayerPrefs::GetInt(key, -1); }
    static int coins() { return PlayerPrefs::GetInt("currency", 0); }
};

TEST_F(DamagedStoreValues, ScreensReadOddStoredIntsWithoutOverflowOrLoss) {
    struct Case {
        const char* what;
        const char* key;
        int value;
        std::function<void()> play;
        std::function<void()> check;
    };
    const auto storePaid = [] {
        EXPECT_EQ(coins(), 1500);
        EXPECT_EQ(stored("tuktuk2Counter"), 0) << "counting starts again";
    };
    const Case cases[] = {
        {"a store counter past its target", "tuktuk2Counter", 5, [this] { watchInTheStore(2); }, storePaid},
        {"a store counter at the largest int", "tuktuk2Counter", INT_MAX, [this] { watchInTheStore(2); },
         storePaid},
        {"a calendar day at the largest int", "lastDailyReward", INT_MAX, [this] { claimTheCalendarDay(); },
         [] {
             EXPECT_EQ(coins(), 0) << "a day outside the calendar pays nothing";
             EXPECT_EQ(stored("lastDailyReward"), 1) << "and the calendar starts again at day 1";
         }},
        {"the kit's quality at the smallest int", "QualitySettings", INT_MIN, [this] { openTheKitMenu(); },
         [] {
             EXPECT_EQ(render::QualitySettings::GetQualityLevel(), 2) << "no such level: nothing applied";
             EXPECT_EQ(stored("QualitySettings"), INT_MIN) << "the player's choice is not overwritten";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameConstants::ResetForTests();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt(c.key, c.value);
        c.play();
        c.check();
    }
}

} // namespace
} // namespace tv::scenes
