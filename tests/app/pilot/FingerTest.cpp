/*
 * Tests that a tap by name goes through only when nothing keeps the player from that button, and
 * that a refused tap leaves its reason in missed(). The fixture opens a session, loads the main
 * menu and closes the daily rewards, so each of its tests starts from the bare menu. Its tests
 * then tap, read the reason at once, and use leaves() to run the clock on and see whether a press
 * took effect. The last test meets the same refusal inside a full autoplay run, where it has to
 * end the run.
 */
#include "app/pilot/Finger.h"
#include "app/roads/AutoplayRun.h"
#include "app/run/GameSession.h"
#include "app/run/QuitSignals.h"

#include "support/CueStream.h"

#include "ads/manager/AdsManager.h"
#include "frontend/menus/MainMenu.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/packages/dailyrewards/DailyRewards.h"
#include "platform/ui/Button.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace tv::app {
namespace {

// The finger in the real main menu, on a data directory of its own.
class FingerInTheMenu : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side apart. Tests within one process
    // share this path, which is why both SetUp and TearDown remove it.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tv-finger-" + std::to_string(::getpid()));
    std::ostringstream timeline;
    const QuitSignals signals;
    std::unique_ptr<GameSession> session;
    MainMenu* menu = nullptr;
    Finger finger;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        GameConstants::ResetForTests();
        RunOptions options;
        options.dataDir = dir.string();
        std::string error;
        session = GameSession::Open(options, timeline, error);
        // A fatal failure here skips the test body, but TearDown still runs, with session still
        // null.
        ASSERT_TRUE(session) << error;
        core::SceneManager::LoadScene(SceneNames::kMainMenu);
        session->RunFor(1.0);
        menu = core::FindObjectOfType<MainMenu>();
        ASSERT_NE(menu, nullptr);
        // The daily rewards open by themselves over the menu; the player closes them first.
        for (const char* close :
             {"DailyRewardClaimButton", "DailyRewardsClaimButton", "DailyRewardsCloseButton"}) {
            // The result is left unchecked on purpose: a button that isn't up just refuses the
            // tap. The half second after it gives one window time to give way to the next.
            finger.Tap(close);
            session->RunFor(0.5);
        }
    }
    void TearDown() override {
        // The session goes before the directory it was opened on is deleted and before the
        // constants are reset.
        session.reset();
        std::filesystem::remove_all(dir);
        GameConstants::ResetForTests();
    }
    // Asking moves the game on by a second. That matters most where the answer should be false: a
    // press that slipped through gets time to show as a scene change.
    bool leaves() {
        session->RunFor(1.0);
        return core::SceneManager::GetActiveScene().name != SceneNames::kMainMenu;
    }
};

TEST_F(FingerInTheMenu, AButtonUnderAnOpenPanelIsNotPressedAndTheTapSaysWhatCoversIt) {
    // The exit dialog comes up with the rate prompt over it.
    ASSERT_TRUE(finger.Tap("ExitButton")) << finger.missed();
    EXPECT_FALSE(finger.Tap("PlayButton"));
    EXPECT_EQ(finger.missed(), "\"PlayButton\" is covered by \"RatingPanel\"");
    EXPECT_FALSE(finger.Tap("ExitNoButton"));
    EXPECT_EQ(finger.missed(), "\"ExitNoButton\" is covered by \"RatingPanel\"");
    ASSERT_TRUE(finger.Tap("RatingCloseButton")) << finger.missed();
    EXPECT_FALSE(finger.Tap("PlayButton"));
    EXPECT_EQ(finger.missed(), "\"PlayButton\" is covered by \"ExitPanel\"");
    EXPECT_FALSE(leaves());

    // With both panels closed, the tap that was refused twice goes through, so it was the panels
    // that held it back.
    ASSERT_TRUE(finger.Tap("ExitNoButton")) << finger.missed();
    EXPECT_TRUE(finger.Tap("PlayButton")) << finger.missed();
    EXPECT_TRUE(leaves());
}

TEST_F(FingerInTheMenu, AControlSwitchedOffHiddenOrMissingIsNotPressedAndTheTapSaysWhy) {
    // The three cases differ in kind: this button is visible but not interactable, ExitYesButton
    // belongs to a dialog that isn't open, and NoSuchButton doesn't exist.
    core::GameObject::Find("PlayButton")->GetComponent<ui::Button>()->interactable = false;
    const struct {
        const char* name;
        const char* why;
    } cases[] = {{"PlayButton", "\"PlayButton\" is switched off"},
                 {"ExitYesButton", "\"ExitYesButton\" is not on screen"},
                 {"NoSuchButton", "there is no \"NoSuchButton\""}};
    for (const auto& each : cases) {
        EXPECT_FALSE(finger.Tap(each.name)) << each.name;
        EXPECT_EQ(finger.missed(), each.why);
    }
    EXPECT_FALSE(leaves());
}

// A tap the autoplay can't make fails its step: the run stops there, names the step and the reason, and
// exits 1.
TEST(AutoplayFinger, ATapOnAButtonUnderAPanelFailsTheStepAndNamesIt) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tv-finger-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    GameConstants::ResetForTests();
    AdsManager::ResetForTests();
    packages::DailyRewards::instance.reset();
    packages::CarSettings::ResetForTests();
    // The exit dialog, and the rate prompt over it, come up just as the player goes to tap Play.
    test::CueStream out("step   play",
                        [] { core::SetActive(core::FindObjectOfType<MainMenu>()->exitPanel, true); });
    std::ostream timeline(&out);
    std::ostringstream err;
    RunOptions options;
    options.dataDir = dir.string();
    options.seconds = 2400.0;
    const int status = AutoplayRun(options, timeline, err).Run();
    EXPECT_EQ(status, 1);
    // Status 1 is also what a run gives when its simulated time runs out, so the exact text is
    // what proves the cause: the step's name, then the finger's reason.
    EXPECT_EQ(err.str(), "tarmacvane: autoplay stopped at \"reach the driving scene through the menus\": "
                         "\"PlayButton\" is covered by \"RatingPanel\"\n");
    EXPECT_EQ(out.str().find("scene  ModeSelection"), std::string::npos);
    std::filesystem::remove_all(dir);
    GameConstants::ResetForTests();
    AdsManager::ResetForTests();
    packages::CarSettings::ResetForTests();
}

} // namespace
} // namespace tv::app
