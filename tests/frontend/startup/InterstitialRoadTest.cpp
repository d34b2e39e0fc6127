#include "support/AdsFixture.h"

#include "ads/manager/AdsManager.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/ads/MobileAdsService.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "scenes/SceneTable.h"
#include "state/SceneHandOff.h"
#include "state/SceneNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tv {
namespace {

using prefs::PlayerPrefs;

// The game's own scenes from the start-up screen: the ad manager, its wait overlay and the reload watcher
// as the start-up scene places them, and the scene-change screen that shows the interstitial a screen asked
// for on the way to the next one.
class InterstitialRoad : public test::AdsFixture {
protected:
    services::AnalyticsRecorder analytics;

    void SetUp() override {
        AdsFixture::SetUp();
        GameConstants::ResetForTests();
        scenes::SceneTable::RegisterAll(engine.scenes());
        core::SceneManager::LoadScene(SceneNames::kStartUp);
        step();
        // The start-up screen's own request has been served by now.
        runFor(8.0);
        ASSERT_EQ(core::SceneManager::GetActiveScene().name, SceneNames::kMainMenu);
        ASSERT_EQ(PlayerPrefs::GetInt(SceneHandOff::kLoadInterstitialKey, 0), 0);
        ASSERT_TRUE(AdsManager::instance()->IsInterstitialAdReady());
    }
    void TearDown() override {
        GameConstants::ResetForTests();
        AdsFixture::TearDown();
    }

    // Where `name` first comes at or after `from` among the events, or the end when it never does.
    std::size_t find(const std::string& name, std::size_t from = 0) const {
        const std::vector<std::string> names = analytics.names();
        const auto found = std::find(names.begin() + static_cast<std::ptrdiff_t>(from), names.end(), name);
        return static_cast<std::size_t>(found - names.begin());
    }
};

// The scene-change screen shows the interstitial and asks the watcher for a fresh one, whose 3.3 s end while
// the advert is still up: that load waits for the close, so the close is reported and the reload follows it.
TEST_F(InterstitialRoad, TheWatchersReloadWaitsForTheAdvertOnScreenToClose) {
    auto& sdk = engine.system<services::MobileAdsService>();
    PlayerPrefs::SetInt(SceneHandOff::kShowIntersKey, SceneHandOff::AdRequestPending);
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kGarageSelection);

    std::size_t served = 0;
    bool servedWhileShowing = false;
    bool asked = false;
    for (int frame = 0; frame < 20 * 60; ++frame) {
        step();
        const bool pending =
            PlayerPrefs::GetInt(SceneHandOff::kLoadInterstitialKey, 0) == SceneHandOff::AdRequestPending;
        if (asked && !pending && served == 0) {
            served = analytics.names().size();
            servedWhileShowing = sdk.fullScreenShowing();
        }
        asked = asked || pending;
    }

    const std::size_t opened = find("Interstitial ad full screen content opened.");
    const std::size_t closed = find("Interstitial ad full screen content closed.");
    const std::size_t closedEvent = find("Admob_iAd_Closed_H_Ecpm");
    const std::size_t reload = find("Admob_iAd_LoadRequest_H_Ecpm", opened);
    ASSERT_LT(opened, analytics.names().size()) << "the scene-change screen showed the interstitial";
    EXPECT_TRUE(servedWhileShowing) << "the watcher's reload comes while the advert is up";
    EXPECT_LT(opened, served);
    EXPECT_LE(served, closed) << "no load ran between the watcher's reload and the close";
    EXPECT_LT(closed, closedEvent);
    EXPECT_LT(closedEvent, reload);
    EXPECT_EQ(find("Admob_iAd_LoadRequest_H_Ecpm", reload + 1), analytics.names().size()) << "one reload";
    EXPECT_EQ(core::SceneManager::GetActiveScene().name, SceneNames::kGarageSelection);
    EXPECT_TRUE(AdsManager::instance()->IsInterstitialAdReady());
}

} // namespace
} // namespace tv
