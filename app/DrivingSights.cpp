/*
 * Tries the driving scene's extra controls through the on-screen buttons: race mode, nitro, and
 * retrying or skipping a mission. The road helper does the tapping, while the driving helper keeps
 * the car moving and gets the player into a car again after a reload. A failed tap or scene change
 * ends a method with false, but an advert that never refills the nitro is only noted.
 */
#include "app/DrivingSights.h"

#include "app/Pilot.h"
#include "platform/core/SceneManager.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <fmt/format.h>

namespace tv::app {
namespace {

constexpr double kBoostSeconds = 20.0;
constexpr double kAdvertSeconds = 6.0;
constexpr double kSceneSeconds = 20.0;

} // namespace

bool DrivingSights::RaceModeAndNitro() {
    note_("race mode on");
    if (!road_.Tap("RaceModeButton")) {
        return false;
    }
    while (GameConstants::nosCount > 0) {
        if (!boost()) {
            return false;
        }
        note_(fmt::format("nitro: {} charges left", GameConstants::nosCount));
    }
    note_("no nitro charges left: the nitro button asks for a rewarded video");
    if (!boost()) {
        return false;
    }
    // Running out of time here just picks the other note, since an ad network may have nothing to
    // show.
    const bool refilled = pilot_.RunUntil([] { return GameConstants::nosCount > 0; }, kAdvertSeconds);
    note_(refilled ? fmt::format("the video refilled the nitro: {} charges", GameConstants::nosCount)
                   : "no rewarded video came: the nitro stays empty");
    pilot_.RunUntil(
        [&] {
            driving_.Cruise(pilot_);
            return !GameConstants::nosPressed;
        },
        kBoostSeconds);
    pilot_.ReleaseDriveButtons();
    return true;
}

bool DrivingSights::boost() {
    pilot_.RunUntil(
        [&] {
            driving_.Cruise(pilot_);
            // A new tap waits until the previous boost has ended. The wait's own result is
            // ignored: the tap below decides success.
            return !GameConstants::nosPressed && pilot_.CanPress("NitroButton");
        },
        kBoostSeconds);
    return road_.Tap("NitroButton");
}

bool DrivingSights::Retry() {
    note_("retry the mission");
    const int loads = pilot_.session().engine().scenes().loadCount();
    if (!road_.Tap("RetryButton")) {
        return false;
    }
    const bool reloaded = pilot_.RunUntil(
        [&] {
            // The driving scene's name alone could match before the reload has begun, so two
            // further loads must be counted too: from 5, the count has to reach 7.
            return pilot_.session().engine().scenes().loadCount() > loads + 1 &&
                   core::SceneManager::GetActiveScene().name == SceneNames::kGamePlay;
        },
        kSceneSeconds);
    if (!reloaded) {
        return fail_("the driving scene did not start again");
    }
    // Components start on the frame after their scene is built, so a car is looked for only after
    // a short pause.
    pilot_.Wait(0.2);
    return driving_.GetIntoACar(pilot_);
}

bool DrivingSights::Skip() {
    note_("skip the mission with a rewarded video");
    if (!road_.Tap("SkipLevelButton") || !road_.WaitForScene(SceneNames::kLevelSelection, kSceneSeconds)) {
        return false;
    }
    note_("the level list: straight on to the driving scene");
    return road_.Tap("GamePlayButton") && road_.WaitForScene(SceneNames::kGamePlay, kSceneSeconds) &&
           driving_.GetIntoACar(pilot_);
}

} // namespace tv::app
