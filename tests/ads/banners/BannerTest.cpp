/*
 * Drives the two banner slots and the medium rectangle through the real ad manager over simulated
 * networks, then tests the panel that shows the rectangle. The first group builds the manager,
 * runs simulated time and calls show or hide; visible views (written as unit@position),
 * preferences and analytics events tell what happened. The fallback flags and events are static on
 * the manager, so tests that build it repeatedly reset them each round. The panel group uses a
 * fake handler, which records the calls and their order.
 */
#include "ads/LiveAdsFixture.h"
#include "ads/banners/showBigBanner.h"
#include "ads/manager/Q7MAdHandler.h"
#include "state/SceneHandOff.h"
#include "support/FakeAdHandler.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

using Fill = services::FillPolicy::Fill;
using Lines = std::vector<std::string>;

class Banners : public test::LiveAdsFixture {
protected:
    // A key that was never written reads as -1, which can't be mistaken for the 5 of a shown
    // banner or the 1 of a hidden one.
    static int pref(const char* key) { return prefs::PlayerPrefs::GetInt(key, -1); }
};

TEST_F(Banners, EachSlotShowsItsMediumViewAtItsPositionAndHides) {
    warmUp();
    EXPECT_TRUE(banners().empty()) << "a loaded view is hidden until a screen shows it";
    ads->Show_SmallBanner1();
    ads->Show_SmallBanner2();
    EXPECT_EQ(banners(), (Lines{"banner1-medium@Bottom", "banner2-medium@Top"}));
    EXPECT_EQ(pref("showBanner1"), 5);
    ads->Hide_SmallBanner1Event();
    EXPECT_EQ(banners(), Lines{"banner2-medium@Top"});
    EXPECT_EQ(pref("showBanner1"), 1);
}

// A medium unit that fails before it ever loaded moves its slot to the low unit, which loads at once.
TEST_F(Banners, AFailedMediumUnitLoadsTheLowUnitInItsPlace) {
    for (const int slot : {1, 2}) {
        SCOPED_TRACE(slot);
        // The low-unit flags outlive a manager because they are static; without the reset, slot
        // 2's round would start with what slot 1's left behind.
        AdsManager::ResetForTests();
        const std::string name = "banner" + std::to_string(slot);
        set(name + "-medium", Fill::NoFill);
        build("Ads" + name);
        runFor(kWarmUp);
        EXPECT_EQ(slot == 1 ? AdsManager::FirstBanner_Low_Ecpm : AdsManager::SecondBanner_Low_Ecpm, true);
        EXPECT_TRUE(slot == 1 ? ads->IsSmallFirstBannerReady() : ads->IsSecondBannerReady());
        // After the low view has loaded, slot 1's event still holds the one entry its medium load
        // added, while slot 2's is back to 0.
        EXPECT_EQ(
            (slot == 1 ? AdsManager::First_Small_Banner_Low_Ecpm : AdsManager::Second_Small_banner_Low_Ecpm)
                .size(),
            slot == 1 ? 1u : 0u)
            << "only slot 2's low view takes the medium load's entry out";
        slot == 1 ? ads->Show_SmallBanner1() : ads->Show_SmallBanner2();
        EXPECT_EQ(banners(), Lines{name + "-low@" + (slot == 1 ? "Bottom" : "Top")});
        // The next round expects exactly one visible banner, so this round's manager has to be
        // gone before another is built.
        core::Destroy(&ads->gameObject());
        step();
    }
}

// A load that replaces a view must take the old one off the screen, or no hide could ever reach it.
TEST_F(Banners, AReloadDestroysTheViewItReplaces) {
    struct Kind {
        const char* name;
        void (AdHandler::*load)();
        void (AdHandler::*show)();
        void (AdHandler::*hide)();
    };
    // ShowMediumBanner is overloaded, so the cast is needed to pick the version without a
    // position.
    for (const Kind kind : {Kind{"small banner 1", &AdHandler::Load_SmallBanner1,
                                 &AdHandler::Show_SmallBanner1, &AdHandler::Hide_SmallBanner1Event},
                            Kind{"medium rectangle", &AdHandler::LoadMediumBanner,
                                 static_cast<void (AdHandler::*)()>(&AdHandler::ShowMediumBanner),
                                 &AdHandler::HideMediumBannerEvent}}) {
        SCOPED_TRACE(kind.name);
        AdsManager::ResetForTests();
        build(kind.name);
        // The test ends at 0.5 + 1.0 = 1.5 seconds, before the loads the manager makes two seconds
        // after initialisation can replace a view themselves. The load, show and second load below
        // run with no time between them, so the view being replaced has already been told to show.
        runFor(0.5);
        (ads->*kind.load)();
        (ads->*kind.show)();
        (ads->*kind.load)();
        runFor(1.0);
        (ads->*kind.hide)();
        // A view orphaned by the second load would still be listed here, since the hide reaches
        // just the current one.
        EXPECT_TRUE(banners().empty());
        core::Destroy(&ads->gameObject());
        step();
    }
}

TEST_F(Banners, RemovedAdsOnlyHideWhatIsThere) {
    warmUp();
    ads->Show_SmallBanner1();
    prefs::PlayerPrefs::SetInt("RemoveAds", 1);
    // With RemoveAds at 1 the same show call works as a hide: the visible banner goes and the
    // preference becomes 1 instead of 5.
    ads->Show_SmallBanner1();
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(pref("showBanner1"), 1);
}

TEST_F(Banners, WithoutTheSecondSlotNothingOfItLoadsOrIsWritten) {
    // The 7 is neither a value the slot writes (5 or 1) nor the -1 of a missing key, so a stray
    // write to it would be noticed.
    prefs::PlayerPrefs::SetInt("showBanner2", 7);
    build("AdsManager", false);
    runFor(kWarmUp);
    ads->Show_SmallBanner2();
    EXPECT_FALSE(ads->smallBanner(2).mediumView());
    EXPECT_EQ(pref("showBanner2"), 7);
}

TEST_F(Banners, TheMediumRectangleReportsItsStepsAndTakesTheLowUnitAfterAFailure) {
    set("mrec-medium", Fill::NoFill);
    warmUp();
    // The loop checks that each event was sent, not the order they came in.
    for (const char* step : {"Admob_MB_LoadRequest_M_Ecpm", "Admob_MB_NoInventory_M_Ecpm",
                             "Admob_MB_LoadRequest_L_Ecpm", "Admob_MB_Loaded_L_Ecpm"}) {
        EXPECT_TRUE(sent(step)) << step;
    }
    ads->ShowMediumBanner(services::AdPosition::BottomLeft);
    EXPECT_TRUE(sent("Admob_MB_ShowCall_L_Ecpm"));
    EXPECT_EQ(banners(), Lines{"mrec-low@BottomLeft"});
    EXPECT_EQ(pref("showMediumBanner"), 5);
    ads->HideMediumBannerEvent();
    EXPECT_TRUE(banners().empty());
    EXPECT_EQ(pref("showMediumBanner"), 1);
}

TEST_F(Banners, OpeningTheMediumRectangleDropsItsFallbackEntry) {
    warmUp();
    // The entry is added by hand so that there is one to drop. The click opens the rectangle, and
    // the two frames that follow let its event be handled.
    AdsManager::MediumbannerLowEcpm.Add(*ads, &AdHandler::LoadMediumBanner);
    ads->ShowMediumBanner();
    ads->mediumBanner().mediumView()->Click();
    step(2);
    EXPECT_TRUE(sent("Admob_MB_Displayed_M_Ecpm"));
    EXPECT_EQ(AdsManager::MediumbannerLowEcpm.size(), 0u);
}

TEST_F(Banners, TheFacadeSwapsTheMediumRectangleForTheFirstBannerAndBack) {
    warmUp();
    Q7MAdHandler::showBanner();
    Q7MAdHandler::showMREC();
    // Slot 2 stays up through the whole swap; showMREC takes down slot 1 alone, and hideMREC
    // brings it back.
    EXPECT_EQ(banners(), (Lines{"banner2-medium@Top", "mrec-medium@BottomLeft"}));
    Q7MAdHandler::hideMREC();
    EXPECT_EQ(banners(), (Lines{"banner1-medium@Bottom", "banner2-medium@Top"}));
}

class BigBannerPanel : public test::AdsFixture {};

TEST_F(BigBannerPanel, ComingUpAsksForTheInterstitialFirstThenShowsTheMediumRectangle) {
    auto& ads = make("Ads").AddComponent<test::FakeAdHandler>();
    core::GameObject& panel = make("Panel");
    // The panel starts inactive so that enableWithAD is set before the component is first enabled.
    panel.SetActive(false);
    panel.AddComponent<showBigBanner>().enableWithAD = true;
    panel.SetActive(true);
    EXPECT_EQ(ads.actions(), (Lines{"showWaitInterstitial", "ShowMediumBanner(BottomLeft)"}));
    panel.SetActive(false);
    EXPECT_EQ(ads.count("HideMediumBannerEvent"), 0) << "going away does not hide it";
    panel.GetComponent<showBigBanner>()->hideBigBanner();
    EXPECT_EQ(ads.count("HideMediumBannerEvent"), 1);
}

TEST_F(BigBannerPanel, ItsInterstitialButtonWritesTheRequestWithoutAnAdManager) {
    // This test creates no ad handler, so the preference is the one trace the button can leave.
    auto& panel = make("Panel").AddComponent<showBigBanner>();
    panel.showInterstitial();
    EXPECT_EQ(prefs::PlayerPrefs::GetInt(SceneHandOff::kLoadInterstitialKey, 0),
              SceneHandOff::AdRequestPending);
}

} // namespace
} // namespace tv
