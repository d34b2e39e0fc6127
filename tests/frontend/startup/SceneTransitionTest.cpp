/*
 * Follows the two progress-bar screens, start-up and scene change, from opening to the load of the
 * next scene. A hand-off stores its target in PlayerPrefs and opens the scene-change screen, whose
 * bar fills over five seconds of scaled time. On the way the screen swaps banners and serves a
 * pending interstitial, then loads the target once the bar is full. Time checks stop just before
 * and just after a threshold, and a fake ad handler records the calls in order. The last test
 * covers the background sound, which allows one instance.
 */
#include "support/EngineFixture.h"
#include "support/FakeAdHandler.h"
#include "support/LogCapture.h"

#include "frontend/startup/BgSoundController.h"
#include "frontend/startup/Loading.h"
#include "frontend/startup/fakeLoading.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/time/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/SceneKit.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"

#include <string>
#include <vector>

namespace tv {
namespace {

using prefs::PlayerPrefs;
using scenes::SceneKit;

// A build with the scene-change screen, a start-up screen and two plain targets. An ad manager, when a test
// asks for one, lives on an object kept across loads, as the real one does.
class SceneTransitions : public test::EngineFixture {
protected:
    std::vector<std::string> loads;
    // Null until addAdManager() runs, so tests without adverts must not use it. The object
    // survives scene loads, which keeps the pointer valid across several hand-offs.
    test::FakeAdHandler* ads = nullptr;

    void SetUp() override {
        GameConstants::ResetForTests();
        auto plain = [this](const std::string& name) {
            // Copies `name` into the builder, because the parameter is gone by the time the scene
            // is loaded.
            return [this, name](core::Engine&) { loads.push_back(name); };
        };
        engine.scenes().Register("StartUp", [this](core::Engine& e) {
            loads.push_back("StartUp");
            auto& canvas = SceneKit::Canvas(e, "Canvas");
            SceneKit::Object(e, "Screen").AddComponent<Loading>().fillBar =
                &SceneKit::Image(e, "Bar", canvas, "bar");
        });
        engine.scenes().Register(SceneHandOff::kLoadingScene, [this](core::Engine& e) {
            loads.push_back(SceneHandOff::kLoadingScene);
            auto& canvas = SceneKit::Canvas(e, "Canvas");
            auto& loader = SceneKit::Object(e, "FakeLoading").AddComponent<fakeLoading>();
            loader.fillBar = &SceneKit::Image(e, "Bar", canvas, "bar");
            loader.BG = {&SceneKit::Object(e, "BG0", &canvas), &SceneKit::Object(e, "BG1", &canvas)};
        });
        engine.scenes().Register("MainMenu", plain("MainMenu"));
        engine.scenes().Register("GamePlay", plain("GamePlay"));
    }

    void TearDown() override { GameConstants::ResetForTests(); }

    void addAdManager() {
        auto& holder = make("AdsManager");
        core::DontDestroyOnLoad(&holder);
        ads = &holder.AddComponent<test::FakeAdHandler>();
    }

    // Returns with the scene-change screen open and its bar near zero, so later runFor() times can
    // be read as time on that screen.
    void handOff(const std::string& target) {
        SceneHandOff::loadSceneViaLoadingScreen(target);
        step();
    }

    // Dereferences the search result unchecked, so call it only while the scene-change screen is
    // open.
    fakeLoading& screen() { return *core::FindObjectOfType<fakeLoading>(); }
    // Both backgrounds exist on the screen, so this relies on Find() passing over the inactive
    // one.
    bool shows(const char* background) { return core::GameObject::Find(background) != nullptr; }
};

TEST_F(SceneTransitions, HandOffFillsTheBarInFiveSecondsThenLoadsTheTarget) {
    handOff("GamePlay");
    EXPECT_EQ(PlayerPrefs::GetString("sceneName", ""), "GamePlay");
    runFor(4.9);
    EXPECT_EQ(loads.back(), SceneHandOff::kLoadingScene);
    runFor(0.2);
    EXPECT_EQ(loads.back(), "GamePlay");
    EXPECT_TRUE(GameConstants::sceneChanged);
}

TEST_F(SceneTransitions, BackgroundsAlternateAcrossScreens) {
    // The choice has to outlive the screen, since each hand-off builds a new one; the first shows
    // BG1.
    const std::vector<const char*> expected = {"BG1", "BG0", "BG1"};
    for (const char* background : expected) {
        handOff("MainMenu");
        EXPECT_TRUE(shows(background)) << background;
        // Adds two bools: 1 means exactly one background is visible.
        EXPECT_EQ(shows("BG0") + shows("BG1"), 1);
        runFor(5.1);
    }
}

TEST_F(SceneTransitions, AdvertsSwitchAtEightyFivePercentAndServeAPendingInterstitialOnce) {
    addAdManager();
    PlayerPrefs::SetInt("showInters", SceneHandOff::AdRequestPending);
    handOff("MainMenu");
    step();
    EXPECT_EQ(ads->actions(),
              (std::vector<std::string>{"Hide_SmallBanner1Event", "ShowMediumBanner(BottomLeft)"}));
    ads->clearCalls();
    // 4.1 of 5 seconds is 82 percent, still short of the switch. The next 0.2 s brings it to 86
    // percent, past the 85 percent mark.
    runFor(4.1);
    EXPECT_TRUE(ads->actions().empty());
    runFor(0.2);
    EXPECT_EQ(ads->actions(), (std::vector<std::string>{"showWaitInterstitial", "HideMediumBannerEvent",
                                                        "Show_SmallBanner1"}));
    // The request is marked as served before the target loads, which is why the second hand-off
    // shows no interstitial. A fresh advert is asked for at the same moment.
    EXPECT_EQ(PlayerPrefs::GetInt("showInters", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("loadInterstitialAD", 0), SceneHandOff::AdRequestPending);

    // Brings the total to 5.3 s, so the first screen has finished before the calls are cleared and
    // a new one opens.
    runFor(1.0);
    ads->clearCalls();
    handOff("GamePlay");
    runFor(5.1);
    EXPECT_EQ(ads->count("showWaitInterstitial"), 0);
}

TEST_F(SceneTransitions, PendingInterstitialWaitsForAScreenWithAnAdManager) {
    PlayerPrefs::SetInt("showInters", SceneHandOff::AdRequestPending);
    handOff("MainMenu");
    runFor(5.1);
    EXPECT_EQ(loads.back(), "MainMenu");
    // With no ad manager present the request is neither served nor dropped; it waits in
    // PlayerPrefs for a later screen.
    EXPECT_EQ(PlayerPrefs::GetInt("showInters", 0), SceneHandOff::AdRequestPending);
    EXPECT_EQ(core::FindObjectOfType<fakeLoading>(), nullptr);

    addAdManager();
    handOff("GamePlay");
    // 4.4 of 5 seconds is 88 percent, past the switch, so the kept request is served here.
    runFor(4.4);
    EXPECT_EQ(ads->count("showWaitInterstitial"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("showInters", 0), 1);
}

TEST_F(SceneTransitions, OneLongFrameRunsTheSwitchAndLoadsOnTheNextFrame) {
    addAdManager();
    handOff("GamePlay");
    runFor(4.1);
    ads->clearCalls();
    core::Time::setTimeScale(3.0f);
    // 0.34 s at scale 3 counts as 1.02 s, about 20 percent of the bar, so it passes the switch and
    // the end together. The switch must still run, the fill stops at 1, and the load waits for the
    // following frame.
    step(1, 0.34f); // 0.82 -> full in one frame
    EXPECT_FLOAT_EQ(screen().fillBar->fillAmount(), 1.0f);
    EXPECT_EQ(ads->count("HideMediumBannerEvent"), 1);
    EXPECT_EQ(loads.back(), SceneHandOff::kLoadingScene);
    step();
    EXPECT_EQ(loads.back(), "GamePlay");
}

TEST_F(SceneTransitions, TimeScaleZeroHoldsTheBar) {
    handOff("GamePlay");
    core::Time::setTimeScale(0.0f);
    // Twice the normal fill time, yet nothing moves, because the bar counts scaled time.
    runFor(10.0);
    EXPECT_FLOAT_EQ(screen().fillBar->fillAmount(), 0.0f);
    EXPECT_EQ(loads.back(), SceneHandOff::kLoadingScene);
}

TEST_F(SceneTransitions, UnknownTargetFallsBackToTheMainMenu) {
    test::LogCapture log;
    // The name is stored unchecked and fails only when the full bar tries to load it; the error
    // names the scene and the main menu opens in its place.
    handOff("NoSuchScene");
    runFor(5.1);
    EXPECT_EQ(loads.back(), "MainMenu");
    EXPECT_TRUE(log.containsError("\"NoSuchScene\""));
}

TEST_F(SceneTransitions, StartUpWarmsUpAtThreeQuartersAndOpensTheMainMenu) {
    addAdManager();
    core::SceneManager::LoadScene("StartUp");
    step();
    EXPECT_TRUE(GameConstants::sceneChanged);
    // 3.7 of 5 seconds is 74 percent, and the 0.1 s below makes it 76, so the warm-up falls at 75
    // percent.
    runFor(3.7);
    EXPECT_TRUE(ads->actions().empty());
    runFor(0.1);
    EXPECT_EQ(ads->actions(), (std::vector<std::string>{"Show_SmallBanner1", "Show_SmallBanner2"}));
    EXPECT_EQ(PlayerPrefs::GetInt("loadInterstitialAD", 0), SceneHandOff::AdRequestPending);
    runFor(1.3);
    EXPECT_EQ(loads.back(), "MainMenu");
}

TEST_F(SceneTransitions, StartUpWithoutAdvertsStillAsksForAnInterstitialAndMovesOn) {
    core::SceneManager::LoadScene("StartUp");
    step();
    runFor(5.1);
    // The request is a stored value, not a call on the ad manager, so it is made even when no
    // manager exists.
    EXPECT_EQ(PlayerPrefs::GetInt("loadInterstitialAD", 0), SceneHandOff::AdRequestPending);
    EXPECT_EQ(loads.back(), "MainMenu");
}

TEST_F(SceneTransitions, SecondBackgroundSoundRemovesItself) {
    auto& first = make("BgSound").AddComponent<BgSoundController>();
    // The first controller has to survive this load; otherwise the copy would find no instance and
    // stay.
    core::SceneManager::LoadScene("MainMenu");
    step();
    auto& copy = make("BgSound");
    copy.AddComponent<BgSoundController>();
    // The plain reference dangles once the copy is destroyed, whereas a Ref can still be asked
    // whether its object exists.
    core::Ref<core::GameObject> copyRef(copy);
    step();
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(BgSoundController::Instance(), &first);
    EXPECT_TRUE(first.alive());
}

} // namespace
} // namespace tv
