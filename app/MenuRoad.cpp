#include "app/MenuRoad.h"

#include "app/Pilot.h"
#include "frontend/dailyreward/DateMaster.h"
#include "frontend/garage/CharacterSelection.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/packages/dailyrewards/DailyRewards.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/DeviceClock.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <fmt/format.h>

#include <algorithm>

namespace tv::app {
namespace {

using services::DateTime;
using services::TimeSpan;

bool Shown(const std::string& name) {
    core::GameObject* object = core::GameObject::Find(name);
    return object != nullptr && object->activeInHierarchy();
}

int Coins() {
    return prefs::PlayerPrefs::GetInt(GameConstants::currency, 0);
}

bool Unlocked(int car) {
    return car == 1 || prefs::PlayerPrefs::GetInt("car" + std::to_string(car), 0) == 1;
}

} // namespace

bool MenuRoad::ToTheDrivingScene() {
    comeBackTomorrow();
    if (!waitForScene(SceneNames::kMainMenu, 10.0)) {
        return false;
    }
    // The daily rewards open over the menu by themselves; nothing behind them can be pressed until they
    // close.
    if (!dailyRewards() || !privacyNotice() || !storeView() || !changeASetting()) {
        return false;
    }
    note_("play");
    if (!tap("PlayButton") || !waitForScene(SceneNames::kModeSelection, 10.0)) {
        return false;
    }
    note_("the open world, then on to the garage");
    // The scene-change screen shows the interstitial the mode screen asked for on the way.
    return tap("FreeRoamButton") && tap("GarageSelectionButton") &&
           waitForScene(SceneNames::kGarageSelection, 20.0) && garage();
}

bool MenuRoad::BackToTheMenu() {
    if (Shown("LevelFailPanel")) {
        note_("quit from the mission-failed panel; no, not yet; quit again and confirm");
        if (!tap("QuitButton") || !tap("ConfirmNoButton") || !tap("QuitButton") || !tap("ConfirmYesButton")) {
            return false;
        }
    } else {
        note_("pause, then back to the main menu");
        if (!tap("PauseButton") || !tap("MainMenuButton")) {
            return false;
        }
    }
    return waitForScene(SceneNames::kMainMenu, 10.0);
}

// The player returns a day after the last daily rewards, so that a run on the data directory a previous
// run left is offered them as the first run was.
void MenuRoad::comeBackTomorrow() {
    auto& clock = pilot_.session().engine().system<services::DeviceClock>();
    const DateTime now = clock.Now();
    DateTime target = now;
    const TimeSpan dayAndAMinute = TimeSpan::FromDays(1) + TimeSpan::FromMinutes(1);
    if (const auto reference = DateMaster::savedTime()) {
        target = std::max(target, *reference + dayAndAMinute);
    }
    if (const auto claimed = packages::DailyRewards::lastClaimTime()) {
        target = std::max(target, claimed->Date() + dayAndAMinute);
    }
    if (target > now) {
        clock.SetNow(target);
        note_("the player comes back a day after the last daily rewards");
    }
}

bool MenuRoad::waitForScene(const char* name, double seconds) {
    const bool reached =
        pilot_.RunUntil([name] { return core::SceneManager::GetActiveScene().name == name; }, seconds);
    if (!reached) {
        return fail_(fmt::format("the scene {} did not come", name));
    }
    // A scene's components start on the frame after it is built; the player looks before tapping.
    pilot_.Wait(0.2);
    return true;
}

bool MenuRoad::tap(const char* button) {
    return pilot_.Tap(button) || fail_(pilot_.missed());
}

bool MenuRoad::privacyNotice() {
    if (!tap("PrivacyButton")) {
        return false;
    }
    pilot_.Wait(1.0);
    if (!tap("PrivacyAcceptButton")) {
        return false;
    }
    note_("privacy notice read and accepted");
    return true;
}

bool MenuRoad::dailyRewards() {
    // The package's panel comes up a moment after the menu.
    pilot_.Wait(0.5);
    // The package's window lies over the game's own calendar.
    if (Shown("DailyRewardsWindow")) {
        if (!tap("DailyRewardsClaimButton")) {
            return false;
        }
        note_("the daily-rewards prize claimed");
        pilot_.Wait(0.5);
        if (!tap("DailyRewardsCloseButton")) {
            return false;
        }
    }
    if (Shown("DailyRewardPanel")) {
        if (!tap("DailyRewardClaimButton")) {
            return false;
        }
        note_("the day's reward of the calendar claimed");
    }
    return true;
}

bool MenuRoad::storeView() {
    if (!tap("StoreButton")) {
        return false;
    }
    pilot_.Wait(0.5);
    const int before = Coins();
    if (!tap("StoreOffer1Button")) {
        return false;
    }
    const bool paid = pilot_.RunUntil([&] { return Coins() > before; }, 10.0);
    // The advert plays on over the paused game until it closes.
    pilot_.Wait(6.0);
    note_(paid ? "the store paid for a rewarded video" : "the store found no rewarded video: nothing paid");
    pilot_.TapIfShown("StoreCongratsCloseButton");
    if (!tap("StoreCloseButton")) {
        return false;
    }
    pilot_.Wait(0.5);
    return true;
}

bool MenuRoad::changeASetting() {
    if (!tap("SettingsButton")) {
        return false;
    }
    pilot_.Wait(0.2);
    if (!tap("QualityButton2")) {
        return false;
    }
    note_("graphics quality set to 2");
    return tap("SettingsCloseButton");
}

bool MenuRoad::garage() {
    if (!unlockACar()) {
        return false;
    }
    note_(fmt::format("drive car {}", GameConstants::activeCar));
    return tap("SelectCarButton") && waitForScene(SceneNames::kGamePlay, 20.0);
}

// Buys the cheapest locked car the balance pays for, if any, and leaves it on show; otherwise the garage
// stays on car 1.
bool MenuRoad::unlockACar() {
    for (int car = 2; car <= CharacterSelection::kBrowsableCars; ++car) {
        if (Unlocked(car) || Coins() < CharacterSelection::priceOf(car)) {
            continue;
        }
        while (GameConstants::activeCar != car) {
            if (!tap("NextCarButton")) {
                return false;
            }
        }
        if (!tap("UnlockButton")) {
            return false;
        }
        note_(fmt::format("car {} unlocked for {} coins", car, CharacterSelection::priceOf(car)));
        return tap("CompletionPanelCloseButton");
    }
    return true;
}

} // namespace tv::app
