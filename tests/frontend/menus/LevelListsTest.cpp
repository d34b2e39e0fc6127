/*
 * Tests the two level screens, LevelSelection and TrackSelection, among scenes that only log their
 * names. SetUp registers a builder for each screen, and loading it makes a new screen and points
 * the fixture's members at it. Tests store progress and choose the mode before open(), then press
 * a button and let frames or seconds pass before they look at loads, because scene changes take
 * time.
 */
#include "support/EngineFixture.h"

#include "frontend/menus/LevelSelection.h"
#include "frontend/menus/TrackSelection.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/time/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"

#include <string>
#include <vector>

namespace tv {
namespace {

using prefs::PlayerPrefs;

// The two level screens in a build whose onward scenes are empty. The level list has five level buttons,
// each locked and carrying its lock mark as a child; the level page has its three pages and panels.
class LevelLists : public test::EngineFixture {
protected:
    // Holds the level screens as well as the onward scenes, so back() is the scene entered last.
    std::vector<std::string> loads;
    LevelSelection* list = nullptr;
    TrackSelection* pages = nullptr;
    audio::AudioSource* click = nullptr;
    core::GameObject* loading = nullptr;
    core::GameObject* lockedPanel = nullptr;
    std::vector<ui::Button*> buttons;

    void SetUp() override {
        GameConstants::ResetForTests();
        for (const char* name : {SceneHandOff::kLoadingScene, "GamePlay", "GarageSelection", "SelectMap"}) {
            engine.scenes().Register(name, [this, name](core::Engine&) { loads.push_back(name); });
        }
        engine.scenes().Register("LevelSelection", [this](core::Engine& e) {
            loads.push_back("LevelSelection");
            auto& screen = screenObject(e);
            list = &screen.AddComponent<LevelSelection>();
            list->btnSound = click;
            list->loading = loading;
            for (int level = 1; level <= 5; ++level) {
                auto& button = e.CreateObject("Level" + std::to_string(level));
                buttons.push_back(&button.AddComponent<ui::Button>());
                // Starts closed, so a button found open was opened by the screen itself.
                buttons.back()->interactable = false;
                auto& lock = e.CreateObject("Lock" + std::to_string(level));
                lock.transform().SetParent(&button.transform());
                // Kept in the same order as buttons, because openButtons() pairs the two lists by
                // index.
                list->locks.push_back(&lock);
            }
        });
        engine.scenes().Register("LevelPages", [this](core::Engine& e) {
            loads.push_back("LevelPages");
            auto& screen = screenObject(e);
            pages = &screen.AddComponent<TrackSelection>();
            pages->btnSound = click;
            pages->loading = loading;
            lockedPanel = &e.CreateObject("Locked");
            lockedPanel->SetActive(false);
            pages->lockedPanel = lockedPanel;
            for (std::size_t i = 0; i < 3; ++i) {
                pages->levels[i] = &e.CreateObject("Page" + std::to_string(i));
            }
            pages->cash = &e.CreateObject("Cash").AddComponent<ui::Text>();
        });
    }

    void TearDown() override { GameConstants::ResetForTests(); }

    // Both builders call this first, because they hand the click and loading it sets to their
    // screen. Clearing buttons matters when one test opens the list several times: the old entries
    // belong to the scene that was left.
    core::GameObject& screenObject(core::Engine& e) {
        auto& screen = e.CreateObject("Screen");
        click = &screen.AddComponent<audio::AudioSource>();
        click->clip = {"click", 0.1f};
        loading = &e.CreateObject("Loading");
        loading->SetActive(false);
        buttons.clear();
        return screen;
    }

    void open(const char* scene) {
        core::SceneManager::LoadScene(scene);
        step(2);
    }

    // A button counts as open only if it can be pressed and its lock mark is hidden, so one that
    // is half opened shows up as closed.
    std::vector<bool> openButtons() const {
        std::vector<bool> open;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            open.push_back(buttons[i]->interactable && !list->locks[i]->activeSelf());
        }
        return open;
    }
};

TEST_F(LevelLists, LockedButtonsOpenUpToTheModesHighestLevel) {
    struct Case {
        int mode;
        int unlockedLevels;  // 0: key missing
        int unlockedLevels1; // 0: key missing
        std::vector<bool> expected;
    };
    // Mode 1 reads "unlockedLevels", so 3 opens three buttons and a missing key opens the first.
    // Mode 2 reads "unlockedLevels1", so the 5 under the other key opens nothing beyond level 1. A
    // stored 9 opens all five buttons without running past the end, and mode 3 opens none.
    const std::vector<Case> cases = {
        {1, 0, 0, {true, false, false, false, false}}, {1, 3, 0, {true, true, true, false, false}},
        {2, 5, 0, {true, false, false, false, false}}, {2, 1, 4, {true, true, true, true, false}},
        {1, 9, 0, {true, true, true, true, true}},     {3, 5, 5, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // Keys from the case before would otherwise still be there in a case that needs them
        // missing.
        PlayerPrefs::DeleteAll();
        if (c.unlockedLevels > 0) {
            PlayerPrefs::SetInt("unlockedLevels", c.unlockedLevels);
        }
        if (c.unlockedLevels1 > 0) {
            PlayerPrefs::SetInt("unlockedLevels1", c.unlockedLevels1);
        }
        GameConstants::activeMode = c.mode;
        open("LevelSelection");
        EXPECT_EQ(openButtons(), c.expected) << "mode " << c.mode << " levels " << c.unlockedLevels;
    }
}

TEST_F(LevelLists, LevelListRestoresTimeAndSoundOnItsFirstFrame) {
    // Left as a paused game would leave them, so the checks prove that the screen restores both.
    core::Time::setTimeScale(0.0f);
    audio::AudioListener::setPause(true);
    open("LevelSelection");
    EXPECT_FLOAT_EQ(core::Time::timeScale(), 1.0f);
    EXPECT_FALSE(audio::AudioListener::pause());
    EXPECT_EQ(GameConstants::activeScene, 2);
}

TEST_F(LevelLists, LockedPickOnlyClicks) {
    open("LevelSelection");
    // Numbers below the first level are never open: they would become the chosen level.
    for (const int level : {2, 0, -1}) {
        list->selectLevel(level);
    }
    // Longer than the three seconds an open pick waits, so a load started by mistake would have
    // shown up by now.
    runFor(4.0);
    EXPECT_EQ(click->playCount(), 3);
    EXPECT_EQ(GameConstants::activeLevel, 1);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(loads.back(), "LevelSelection");
}

TEST_F(LevelLists, OpenPickShowsTheOverlayAndLoadsTheGarageInTheBackgroundAfterThreeSeconds) {
    PlayerPrefs::SetInt("unlockedLevels", 2);
    open("LevelSelection");
    list->selectLevel(2);
    EXPECT_EQ(GameConstants::activeLevel, 2);
    EXPECT_TRUE(loading->activeSelf());
    runFor(2.9);
    EXPECT_EQ(core::SceneManager::GetActiveScene().name, "LevelSelection");
    // Brings the total to 5.9 seconds, which leaves room for the background load after the wait.
    runFor(3.0);
    EXPECT_EQ(loads.back(), "GarageSelection");
    EXPECT_EQ(PlayerPrefs::GetString("sceneName", ""), ""); // not through the scene-change screen
}

TEST_F(LevelLists, LevelListButtonsHandOff) {
    open("LevelSelection");
    // Goes through the loading scene with the target in "sceneName", unlike a level pick, which
    // loads the garage itself.
    list->toGamePlay();
    EXPECT_TRUE(loading->activeSelf());
    step();
    EXPECT_EQ(loads.back(), SceneHandOff::kLoadingScene);
    EXPECT_EQ(PlayerPrefs::GetString("sceneName", ""), "GamePlay");
}

TEST_F(LevelLists, PagesCycleWithAnUnboundedCounter) {
    open("LevelPages");
    // Gives the lowest page that is active, or -1 if none is.
    const auto shown = [this] {
        for (std::size_t i = 0; i < 3; ++i) {
            if (pages->levels[i]->activeSelf()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    pages->prevLevels();
    // The counter goes to -1 while page 0 stays up, and next brings it back to 0. Three more
    // presses give 1, 2 and 3, which show pages 1, 2 and 0, so the page is the counter modulo 3.
    // One step back gives 2 and page 2.
    EXPECT_EQ(pages->page(), -1);
    EXPECT_EQ(shown(), 0);
    pages->nextLevels();
    const std::vector<int> expected = {1, 2, 0, 2};
    std::vector<int> seen;
    pages->nextLevels();
    seen.push_back(shown());
    pages->nextLevels();
    seen.push_back(shown());
    pages->nextLevels();
    seen.push_back(shown());
    pages->prevLevels();
    seen.push_back(shown());
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(pages->page(), 2);
}

TEST_F(LevelLists, LevelPagePicksByMode) {
    struct Case {
        int mode;
        int level;
        bool opens;
        bool notice;
        int clicks;
    };
    // "unlockedLevels" = 2 and "unlockedLevels1" = 1 for every case.
    for (const Case& c : {Case{1, 2, true, false, 2}, Case{1, 3, false, false, 1}, Case{2, 1, true, false, 2},
                          Case{2, 2, false, true, 1}, Case{3, 1, false, false, 0}}) {
        PlayerPrefs::DeleteAll();
        // "unlockedLevels1" isn't stored, and the missing key counts as 1, so mode 2 opens level 1
        // but not level 2.
        PlayerPrefs::SetInt("unlockedLevels", 2);
        GameConstants::activeMode = c.mode;
        // None of the cases picks level 9, so finding it afterwards proves that a refused pick
        // wrote nothing.
        GameConstants::activeLevel = 9;
        open("LevelPages");
        pages->selectLevel(c.level);
        const std::string label = "mode " + std::to_string(c.mode) + " level " + std::to_string(c.level);
        EXPECT_EQ(lockedPanel->activeSelf(), c.notice) << label;
        EXPECT_EQ(click->playCount(), c.clicks) << label;
        step();
        EXPECT_EQ(GameConstants::activeLevel, c.opens ? c.level : 9) << label;
        EXPECT_EQ(loads.back() == SceneHandOff::kLoadingScene, c.opens) << label;
        EXPECT_EQ(PlayerPrefs::GetString("sceneName", ""), c.opens ? "SelectMap" : "") << label;
    }
}

TEST_F(LevelLists, LevelPageShowsPlainCoinsAndTakesTrackAndMode) {
    PlayerPrefs::SetInt("currency", 12000);
    open("LevelPages");
    // The balance has no thousands separator on this screen.
    EXPECT_EQ(pages->cash->text, "12000");
    pages->activeTrack(4);
    pages->activeMode(2);
    EXPECT_EQ(GameConstants::activeTrack, 4);
    EXPECT_EQ(GameConstants::activeMode, 2);
}

TEST_F(LevelLists, LevelPageLoadsDirectlyOrInTheBackground) {
    open("LevelPages");
    // Here the driving scene is entered directly, without the loading scene in between.
    pages->toGamePlay();
    step();
    EXPECT_EQ(loads.back(), "GamePlay");

    // The first half has left the page, so it has to be opened again for LoadScreen(), which shows
    // the overlay and loads in the background.
    open("LevelPages");
    pages->LoadScreen();
    EXPECT_TRUE(loading->activeSelf());
    runFor(3.0);
    EXPECT_EQ(loads.back(), "SelectMap");
}

TEST_F(LevelLists, LevelListWithoutItsReferencesStillLoadsTheGarage) {
    // This screen has no sound, overlay or lock marks, so the pick must work with its references
    // unset.
    engine.scenes().Register("BareList",
                             [](core::Engine& e) { e.CreateObject("L").AddComponent<LevelSelection>(); });
    open("BareList");
    // Looked up by type, because this builder doesn't set list. Level 1 is open without any stored
    // progress.
    core::FindObjectOfType<LevelSelection>()->selectLevel(1);
    runFor(3.5);
    EXPECT_EQ(loads.back(), "GarageSelection");
}

} // namespace
} // namespace tv
