/*
 * Checks a set of static calls that turn simple banner, rectangle, interstitial and app-open
 * requests into operations on the current ad manager. The fake manager logs the operations so that
 * their order can be compared, and its doubleBanner flag decides whether the second banner takes
 * part. App-open requests go to a separate manager, observed through its error line. Start-up also
 * depends on the process-wide firstTimeCheck and the "RemoveAds" setting.
 */
#include "ads/manager/Q7MAdHandler.h"
#include "ads/fullscreen/AppOpenAdManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"
#include "support/AdsFixture.h"
#include "support/FakeAdHandler.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tv {
namespace {

using test::FakeAdHandler;
using Calls = std::vector<std::string>;

class Q7MAdHandlerTest : public test::AdsFixture {
protected:
    FakeAdHandler& addManager(bool doubleBanner) {
        auto& ads = make("AdsManager").AddComponent<FakeAdHandler>();
        ads.doubleBanner = doubleBanner;
        return ads;
    }
};

TEST_F(Q7MAdHandlerTest, EachCallMakesItsOperationsInOrder) {
    struct Case {
        void (*call)();
        bool doubleBanner;
        Calls expected;
    };
    // The rectangle rows run with doubleBanner on and still expect only banner one to be hidden or
    // shown again; the second banner is left alone.
    const Case cases[] = {
        {&Q7MAdHandler::showBanner, false, {"Show_SmallBanner1"}},
        {&Q7MAdHandler::showBanner, true, {"Show_SmallBanner1", "Show_SmallBanner2"}},
        {&Q7MAdHandler::hideBanner, false, {"Hide_SmallBanner1Event"}},
        {&Q7MAdHandler::hideBanner, true, {"Hide_SmallBanner1Event", "Hide_SmallBanner2Event"}},
        {&Q7MAdHandler::showMREC, true, {"ShowMediumBanner(BottomLeft)", "Hide_SmallBanner1Event"}},
        {&Q7MAdHandler::hideMREC, true, {"HideMediumBannerEvent", "Show_SmallBanner1"}},
        {&Q7MAdHandler::ShowInterstitial, false, {"ShowInterstitialAd"}},
    };
    auto& ads = addManager(false);
    for (const Case& c : cases) {
        // One manager serves the whole table, so the log is emptied before the next row or it
        // would still hold the earlier operations.
        ads.clearCalls();
        ads.doubleBanner = c.doubleBanner;
        c.call();
        EXPECT_EQ(ads.calls(), c.expected);
    }
}

TEST_F(Q7MAdHandlerTest, MediumRectangleShownThenHiddenEndsWithBannerOneAskedFor) {
    auto& ads = addManager(false);
    Q7MAdHandler::showMREC();
    Q7MAdHandler::hideMREC();
    EXPECT_EQ(ads.calls(), (Calls{"ShowMediumBanner(BottomLeft)", "Hide_SmallBanner1Event",
                                  "HideMediumBannerEvent", "Show_SmallBanner1"}));
}

TEST_F(Q7MAdHandlerTest, EveryCallIsSkippedWithoutAnAdManager) {
    // An app-open manager is present on purpose. It would log an error if ShowOpenAd reached it,
    // so the empty log shows that the missing ad manager stops the call.
    make("AppOpen").AddComponent<AppOpenAdManager>();
    test::LogCapture log;
    Q7MAdHandler::showBanner();
    Q7MAdHandler::showMREC();
    Q7MAdHandler::hideMREC();
    Q7MAdHandler::hideBanner();
    Q7MAdHandler::ShowInterstitial();
    Q7MAdHandler::ShowOpenAd();
    Q7MAdHandler::init(true);
    // The flag must stay false, because a start-up that found no manager has not shown the banners
    // yet.
    EXPECT_FALSE(GameConstants::firstTimeCheck);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Q7MAdHandlerTest, ShowOpenAdGoesToTheAppOpenManagerWhenThereIsOne) {
    addManager(false);
    test::LogCapture log;
    Q7MAdHandler::ShowOpenAd();
    // An ad manager without an app-open manager is not enough: the request ends without an error
    // line.
    EXPECT_TRUE(log.lines().empty());

    make("AppOpen").AddComponent<AppOpenAdManager>();
    Q7MAdHandler::ShowOpenAd();
    // No advert has been loaded, so this error is the sign that the call arrived.
    EXPECT_TRUE(log.containsError("App open ad is not ready yet."));
}

TEST_F(Q7MAdHandlerTest, InitShowsTheBannersOncePerProcess) {
    auto& ads = addManager(true);
    Q7MAdHandler::init(false);
    Q7MAdHandler::init(false);
    // Two start-ups leave a single pair of banner requests; a repeat would add a second pair.
    EXPECT_EQ(ads.calls(), (Calls{"Show_SmallBanner1", "Show_SmallBanner2"}));
    EXPECT_TRUE(GameConstants::firstTimeCheck);
}

TEST_F(Q7MAdHandlerTest, InitWithAdsRemovedShowsNothingButStillMarksTheFirstTime) {
    auto& ads = addManager(true);
    prefs::PlayerPrefs::SetInt("RemoveAds", 1);
    Q7MAdHandler::init(true);
    EXPECT_TRUE(ads.calls().empty());
    EXPECT_TRUE(GameConstants::firstTimeCheck);

    // Allowing adverts again does not bring the banners up, since the first start-up has already
    // set firstTimeCheck and later ones show nothing.
    prefs::PlayerPrefs::SetInt("RemoveAds", 0);
    Q7MAdHandler::init(true);
    EXPECT_TRUE(ads.calls().empty());
}

} // namespace
} // namespace tv
