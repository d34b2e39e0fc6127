/*
 * Checks how the store turns watched adverts into coins, and how its tabs switch pages. A click on
 * an offer asks the fake ad manager for a video, GrantReward then plays the part of the finished
 * advert, and the result is read from the offer's counter, the currency and the panel's texts. The
 * ad manager outlives scene loads, so one serves all visits within a test.
 */
#include "scenes/menus/MenuSceneFixture.h"

#include "frontend/store/StoreScene.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "platform/ui/Text.h"
#include "state/SceneNames.h"

#include <string>
#include <vector>

namespace tv::scenes {
namespace {

using prefs::PlayerPrefs;

// The store panel of the main menu, with a stand-in ad manager whose rewarded adverts pay on demand.
class StorePanelScene : public test::MenuSceneFixture {
protected:
    test::FakeAdHandler* ads = nullptr;

    void openStore() {
        // Made on the first visit only: the object survives LoadScene, and a second call would add
        // another manager beside it.
        if (ads == nullptr) {
            ads = &addAds();
        }
        open(SceneNames::kMainMenu);
        click("StoreButton");
        step();
    }
    // One completed rewarded video of an offer, then the half second the button waits before the next.
    void watch(int offer) {
        ASSERT_TRUE(click("StoreOffer" + std::to_string(offer) + "Button"));
        ASSERT_TRUE(ads->GrantReward());
        // Slightly over the half second, so that the next click on an offer is accepted.
        runFor(0.55);
    }
    std::string progress(int offer) const {
        return find("StoreOffer" + std::to_string(offer) + "Progress")->GetComponent<ui::Text>()->text;
    }
};

TEST_F(StorePanelScene, OffersPayAfterTheirViewsAndStartCountingAgain) {
    struct Case {
        int offer;
        int views;
        int coins;
        const char* key;
        const char* grantEvent;
    };
    for (const Case& c :
         {Case{1, 1, 500, "tuktuk1Counter", "MainMenu_RewardVideo_Store_500Coin_Claimed"},
          Case{2, 2, 1500, "tuktuk2Counter", "MainMenuRewardVideo_Store_1500Coin_Claimed"},
          Case{6, 8, 9000, "tuktuk6Counter", "MainMenu_RewardVideo_Store_9000Coin_Claimed"}}) {
        // Each case starts without coins or counters, so the sums below belong to its own offer.
        PlayerPrefs::DeleteAll();
        openStore();
        // Stops one view short of the payout: seven views for offer 6, whose counter then reads 7
        // with no coins paid, and none at all for offer 1, which pays on its first.
        for (int i = 1; i < c.views; ++i) {
            watch(c.offer);
        }
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 0), c.views - 1) << c.offer;
        EXPECT_EQ(PlayerPrefs::GetInt("currency", 0), 0) << c.offer;
        ASSERT_TRUE(click("StoreOffer" + std::to_string(c.offer) + "Button"));
        // Made after the click, so it holds only the two events of the payout.
        services::AnalyticsRecorder recorder;
        ASSERT_TRUE(ads->GrantReward());
        EXPECT_EQ(PlayerPrefs::GetInt("currency", 0), c.coins) << c.offer;
        // The default of -1 tells a counter written back to 0 from one that is missing.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 0) << c.offer;
        EXPECT_EQ(progress(c.offer), "Get It Now 0 / " + std::to_string(c.views));
        EXPECT_TRUE(shown("StoreCongrats"));
        EXPECT_EQ(find("StoreCongratsText")->GetComponent<ui::Text>()->text,
                  " Got " + std::to_string(c.coins) + " Coins");
        // The grant comes before the view it completes.
        ASSERT_EQ(recorder.names().size(), 2u);
        EXPECT_EQ(recorder.names()[0], c.grantEvent);
        click("StoreCongratsCloseButton");
        runFor(0.55);
    }
}

TEST_F(StorePanelScene, CountersLiveInThePreferencesAcrossVisits) {
    openStore();
    watch(6);
    watch(6);
    watch(3);
    watch(3);
    open(SceneNames::kMainMenu);
    click("StoreButton");
    step();
    EXPECT_EQ(progress(6), "Get It Now 2 / 8");
    EXPECT_EQ(progress(3), "Get It Now 2 / 3");
    watch(3);
    // The third view of offer 3 completes it and pays 3000; the two views of offer 6 have added
    // nothing.
    EXPECT_EQ(PlayerPrefs::GetInt("currency", 0), 3000);
}

TEST_F(StorePanelScene, RepeatedTapsMakeOneRequestAndAFailedAdvertCountsNothing) {
    openStore();
    click("StoreOffer4Button");
    // No frame runs between the two clicks, and the wait holds across offers: the tap on offer 5
    // is dropped, not queued, as its counter shows at the end.
    click("StoreOffer5Button");
    EXPECT_EQ(ads->count("ShowRewardedVideo"), 1);
    ASSERT_TRUE(ads->failAction);
    ads->failAction();
    EXPECT_EQ(PlayerPrefs::GetInt("tuktuk4Counter", 0), 0);
    // The request that was made is the one counted.
    ASSERT_TRUE(ads->GrantReward());
    EXPECT_EQ(PlayerPrefs::GetInt("tuktuk4Counter", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("tuktuk5Counter", 0), 0);
}

TEST_F(StorePanelScene, TabsShowOnePageAtATime) {
    openStore();
    for (const auto& [tab, page] :
         std::vector<std::pair<const char*, const char*>>{{"StoreTabCurrenciesButton", "StorePageCurrencies"},
                                                          {"StoreTabSpecialButton", "StorePageSpecial"},
                                                          {"StoreTabWatchButton", "StorePageWatch"}}) {
        click(tab);
        for (const char* each : {"StorePageWatch", "StorePageCurrencies", "StorePageSpecial"}) {
            // Wrapped in a string so that the names are compared by their text and not by their
            // addresses.
            EXPECT_EQ(shown(each), std::string(each) == page) << tab << " " << each;
        }
    }
    // The loop ends on the watch tab; an index past the three pages leaves that page showing and
    // its tab lit.
    core::FindObjectOfType<StoreScene>()->panels(7);
    EXPECT_TRUE(shown("StorePageWatch"));
    EXPECT_TRUE(shown("StoreTabWatchOn"));
    EXPECT_FALSE(shown("StoreTabWatchOff"));
}

} // namespace
} // namespace tv::scenes
