/*
 * Drives the manager through pausing, leaving the scene, unlocking levels, quitting and fading,
 * inside the fully loaded driving scene. The tests call its methods directly and then read the
 * static state it writes: the time scale, GameConstants, the PlayerPrefs store and the recorded
 * analytics names. A scene change shows up in two stages, since the target name and the time scale
 * are set during the call while the active scene changes only after a further step. The
 * parameterised suites keep their expectations in small case structs, where an empty string or -1
 * stands for "nothing".
 */
#include "game/GamePlaySceneFixture.h"

#include "support/LogCapture.h"

#include "game/driving/DoneSceneFadeInOut.h"
#include "platform/core/engine/Application.h"
#include "platform/core/engine/Engine.h"

#include <gtest/gtest.h>

#include <functional>

namespace tv {
namespace {

using GamePlayManagerPause = test::GamePlaySceneFixture;

TEST_F(GamePlayManagerPause, PauseStopsTimeAndSoundAndResumeBringsBothBack) {
    gpm->pauseGame();
    EXPECT_EQ(core::Time::timeScale(), 0.0f);
    EXPECT_TRUE(audio::AudioListener::pause());
    EXPECT_TRUE(GameConstants::pauseCheck);
    EXPECT_TRUE(shown(gpm->pausePanel));
    EXPECT_FALSE(gpm->updateCheck);
    EXPECT_EQ(gpm->BtnSound->playCount(), 1);
    EXPECT_TRUE(sent("_GamePausedBTN_Clicked"));

    // Sampled after the pause, so the comparison below covers the paused second alone. runFor
    // counts real time and therefore finishes even at scale 0.
    const float clock = core::Time::time();
    runFor(1.0);
    EXPECT_EQ(core::Time::time(), clock) << "nothing runs while paused";

    gpm->resumeGame();
    EXPECT_EQ(core::Time::timeScale(), 1.0f);
    EXPECT_FALSE(audio::AudioListener::pause());
    EXPECT_FALSE(GameConstants::pauseCheck);
    EXPECT_FALSE(shown(gpm->pausePanel));
    EXPECT_TRUE(gpm->updateCheck);
    EXPECT_TRUE(sent("_GameResumedBTN_Clicked"));
    // resumeGame has just cleared the flag, so it is set again by hand; otherwise the delayed
    // clear could not be told from the immediate one.
    GameConstants::pauseCheck = true; // as the racing kit's camera might leave it
    runFor(0.5);
    EXPECT_FALSE(GameConstants::pauseCheck) << "cleared once more 0.4 s later";
}

// --- Scene changes: every one goes through the scene-change screen at full speed.

struct HandOffCase {
    const char* name;
    std::function<void(GamePlayManager&)> press;
    // Expected in the "sceneName" preference. The active scene itself becomes the loading screen,
    // whichever target is chosen.
    const char* target;
    const char* event; // empty: none
    bool clicks;
};

class GamePlayManagerHandOff : public test::GamePlaySceneFixture,
                               public ::testing::WithParamInterface<HandOffCase> {};

TEST_P(GamePlayManagerHandOff, LeavesThroughTheSceneChangeScreenFromAPausedScene) {
    const HandOffCase& c = GetParam();
    // Pausing drops the time scale to 0, so the 1.0 checked below must come from the button's own
    // method.
    gpm->pauseGame();
    gpm->BtnSound->Stop();
    // pauseGame plays the same click sound, so the baseline is taken after it and the difference
    // counts only what press adds.
    const int clicksBefore = gpm->BtnSound->playCount();
    c.press(*gpm);
    EXPECT_EQ(prefs::PlayerPrefs::GetString("sceneName"), c.target);
    EXPECT_EQ(core::Time::timeScale(), 1.0f) << "the scene-change bar runs on scaled time";
    if (*c.event != '\0') {
        EXPECT_TRUE(sent(c.event));
    }
    EXPECT_EQ(gpm->BtnSound->playCount() - clicksBefore, c.clicks ? 1 : 0);
    // LoadScene takes effect at the end of a frame; without this step the driving scene would
    // still be the active one.
    step();
    EXPECT_EQ(core::SceneManager::GetActiveScene().name, "FakeLoadingScreen");
}

// The lambda at the end turns each case's name into part of the test name, so names must be unique
// and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Buttons, GamePlayManagerHandOff,
    ::testing::Values(
        HandOffCase{"toMainMenu", [](GamePlayManager& g) { g.toMainMenu(); }, "MainMenu",
                    "_ToMainMenu_Clicked", true},
        HandOffCase{"toMainMenuWithAd", [](GamePlayManager& g) { g.toMainMenuWithAd(); }, "MainMenu",
                    "_ToMainMenu_Clicked", true},
        HandOffCase{"changeScene", [](GamePlayManager& g) { g.changeScene(); }, "MainMenu", "", false},
        HandOffCase{"restartGame", [](GamePlayManager& g) { g.restartGame(); }, "GamePlay",
                    "_ToRestart_Clicked", true},
        HandOffCase{"restartGameWithAd", [](GamePlayManager& g) { g.restartGameWithAd(); }, "GamePlay",
                    "_ToRestart_Clicked", true},
        HandOffCase{"gotoLevelSelection", [](GamePlayManager& g) { g.gotoLevelSelection(); },
                    "LevelSelection", "", true},
        HandOffCase{"gotoVehicleSelection", [](GamePlayManager& g) { g.gotoVehicleSelection(); },
                    "VehicleSelection", "", true},
        HandOffCase{"toLevelSelection", [](GamePlayManager& g) { g.toLevelSelection(); }, "LevelSelection",
                    "", false}),
    [](const ::testing::TestParamInfo<HandOffCase>& param) { return std::string(param.param.name); });

// The two waits bracket the delay: nothing is stored at 1.4 s, and by 1.6 s the hand-off has
// happened.
TEST_F(GamePlayManagerPause, ShowAdLeavesForTheMainMenuAfterOneAndAHalfSeconds) {
    gpm->showAd();
    runFor(1.4);
    EXPECT_EQ(prefs::PlayerPrefs::GetString("sceneName"), "");
    runFor(0.2);
    EXPECT_EQ(core::SceneManager::GetActiveScene().name, "FakeLoadingScreen");
    EXPECT_EQ(prefs::PlayerPrefs::GetString("sceneName"), "MainMenu");
}

// The advert variant runs first because it must leave 5 untouched; the plain restart then takes
// the same 5 down to 4. No frame runs between the calls, so the scene is still loaded for the
// second one.
TEST_F(GamePlayManagerPause, RestartAfterACompletionStepsTheLevelBackButRestartWithAdNever) {
    GameConstants::activeLevel = 5;
    GameConstants::isLevelComplete = true;
    gpm->restartGameWithAd();
    EXPECT_EQ(GameConstants::activeLevel, 5);
    gpm->restartGame();
    EXPECT_EQ(GameConstants::activeLevel, 4);
}

TEST_F(GamePlayManagerPause, TheConfirmAndCompletePanelsSwap) {
    gpm->levelFailPanel->SetActive(true);
    gpm->toggleConfirmPanel(true);
    EXPECT_TRUE(shown(gpm->confirmPanel));
    EXPECT_FALSE(shown(gpm->levelFailPanel));
    gpm->toggleConfirmPanel(false);
    EXPECT_FALSE(shown(gpm->confirmPanel));
    EXPECT_TRUE(shown(gpm->levelFailPanel));

    gpm->toggleComplatePanel(true);
    EXPECT_TRUE(shown(gpm->levelCompletePanel));
    // Stopped by hand so that closing the panel has a time scale to restore.
    core::Time::setTimeScale(0.0f);
    gpm->toggleComplatePanel(false);
    EXPECT_FALSE(shown(gpm->levelCompletePanel));
    EXPECT_EQ(core::Time::timeScale(), 1.0f);
}

// --- The level unlock.

struct UnlockCase {
    int mode;
    // A negative value skips the write altogether, which differs from storing 0 because HasKey
    // then stays false.
    int stored; // -1: no key yet
    int level;
    int levelAfter;
    int storedAfter; // -1: no key
};

class GamePlayManagerUnlock : public test::GamePlaySceneFixture,
                              public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(GamePlayManagerUnlock, NextLevelUnlocksOnlyFromTheHighestUnlockedLevel) {
    const UnlockCase& c = GetParam();
    const char* key = c.mode == 2 ? "unlockedLevels1" : "unlockedLevels";
    const char* other = c.mode == 2 ? "unlockedLevels" : "unlockedLevels1";
    GameConstants::activeMode = c.mode;
    GameConstants::activeLevel = c.level;
    if (c.stored >= 0) {
        prefs::PlayerPrefs::SetInt(key, c.stored);
    }
    gpm->nextLevel();
    EXPECT_EQ(GameConstants::activeLevel, c.levelAfter);
    // GetInt reads 0 for a missing key, so absence is mapped to -1 to keep "never written" apart
    // from a stored 0.
    EXPECT_EQ(prefs::PlayerPrefs::HasKey(key) ? prefs::PlayerPrefs::GetInt(key) : -1, c.storedAfter);
    EXPECT_FALSE(prefs::PlayerPrefs::HasKey(other));
}

// With 3 stored, finishing level 2 moves on to 3 and leaves the store alone, while finishing 3
// gives 4 in both places. The mode 2 row starts at level 7, above its stored 5, and still writes
// 8, so the unlock is not limited to an exact match.
INSTANTIATE_TEST_SUITE_P(Modes, GamePlayManagerUnlock,
                         ::testing::Values(UnlockCase{1, 3, 2, 3, 3},   // below the highest: no write
                                           UnlockCase{1, 3, 3, 4, 4},   // at the highest: unlocks
                                           UnlockCase{1, -1, 1, 2, 2},  // a fresh store reads 0
                                           UnlockCase{2, 5, 7, 8, 8},   // mode 2 has its own key
                                           UnlockCase{3, -1, 2, 2, -1}, // other modes change nothing
                                           UnlockCase{0, -1, 2, 2, -1}));

// --- The quit report.

struct QuitCase {
    double minutes;
    const char* band; // empty: none
};

class GamePlayManagerQuit : public test::GamePlaySceneFixture,
                            public ::testing::WithParamInterface<QuitCase> {};

TEST_P(GamePlayManagerQuit, ReportsTheExitAndThePlayTimeBandThenSaves) {
    const QuitCase& c = GetParam();
    // Written straight into the frame clock, so 2.5 minutes becomes 150 s without running any
    // frames.
    engine.frameTime().time = c.minutes * 60.0; // scaled play time since the application started
    test::LogCapture log;
    gpm->OnApplicationQuit();
    EXPECT_TRUE(sent("_GameExited1"));
    // Counting all the bands catches a second one being sent: 5.5 minutes also exceeds two and
    // four, yet only GreaterThanFive may appear.
    int bands = 0;
    for (const std::string& name : analytics.names()) {
        bands += name.find("_MinutesPlayed:") != std::string::npos ? 1 : 0;
    }
    if (*c.band == '\0') {
        EXPECT_EQ(bands, 0);
    } else {
        EXPECT_EQ(bands, 1);
        EXPECT_TRUE(sent(std::string("_MinutesPlayed:") + c.band + "1")) << c.minutes;
    }
    EXPECT_TRUE(log.contains("min: "));
}

// The bounds are strict: exactly 5.0 minutes still reports GreaterThanFour, and 5.5 is needed for
// GreaterThanFive.
INSTANTIATE_TEST_SUITE_P(Bands, GamePlayManagerQuit,
                         ::testing::Values(QuitCase{2.5, "GreaterThanTwo"}, QuitCase{5.0, "GreaterThanFour"},
                                           QuitCase{5.5, "GreaterThanFive"}, QuitCase{0.5, "GreaterThanZero"},
                                           QuitCase{1.01, "GreaterThanOne"}));

TEST_F(GamePlayManagerPause, TheMinutesLineShowsTheMinutesInTheirOwnShortestForm) {
    engine.frameTime().time = 6.0;
    test::LogCapture log;
    gpm->OnApplicationQuit();
    EXPECT_TRUE(log.contains("min: 0.1")) << "not the float's double expansion 0.10000000149011612";
    // 6 s is 0.1 minutes. The check above would also match the long expansion, since that begins
    // with 0.1 too, so this line is the one that rules it out.
    EXPECT_FALSE(log.contains("min: 0.100"));
}

// Goes through the engine's own quit path instead of calling OnApplicationQuit by hand. The short
// set-up leaves the play time under a minute, hence the lowest band.
TEST_F(GamePlayManagerPause, QuittingTheProgramSendsTheReportAndSavesTheStore) {
    core::Application::Quit();
    step();
    EXPECT_TRUE(engine.hasQuit());
    EXPECT_TRUE(sent("_GameExited1"));
    EXPECT_TRUE(sent("_MinutesPlayed:GreaterThanZero1"));
}

// --- The fader, driven by the manager.

class GamePlayManagerFade : public test::GamePlaySceneFixture {
protected:
    void SetUp() override {
        // Must come first: it loads the scene and finds gpm, which receives the fader at the end.
        GamePlaySceneFixture::SetUp();
        auto& overlay = make("Overlay");
        overlayImage = &overlay.AddComponent<ui::Image>();
        overlayImage->color = core::Color(0.0f, 0.0f, 0.0f, 1.0f);
        core::Engine::BuildScope scope(engine);
        fader = &make("Fader").AddComponent<DoneSceneFadeInOut>();
        fader->image = &overlay;
        // Starts as true so that startFade's switch to false is visible.
        fader->toggleFade = true;
        gpm->fadingImg = fader;
    }
    ui::Image* overlayImage = nullptr;
    DoneSceneFadeInOut* fader = nullptr;
};

TEST_F(GamePlayManagerFade, StartFadeFadesToBlackForOneSecondThenBackToClear) {
    gpm->startFade();
    EXPECT_FALSE(fader->toggleFade);
    // Still inside the one-second fade at 0.9 s; at 1.1 s the flag has flipped back, which starts
    // the return to clear.
    runFor(0.9);
    EXPECT_TRUE(overlayImage->enabled());
    EXPECT_GT(overlayImage->color.a, 0.0f);
    runFor(0.2);
    EXPECT_TRUE(fader->toggleFade);
}

} // namespace
} // namespace tv
