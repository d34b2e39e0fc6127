/*
 * Plays the driving scene's extras by its on-screen buttons: nitro, the spare car, the car
 * changer, retry and skip. Each method taps a button, then waits under a time limit until the
 * game's own state shows the effect, and returns false when a step it depends on fails. The
 * conditions passed to the waits often drive or walk as well as test, so the car or the player
 * keeps moving while the wait lasts.
 */
#include "app/sights/DrivingSights.h"

#include "app/pilot/Pilot.h"
#include "game/cars/CarChangerScript.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/packages/car/CarController.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <fmt/format.h>

namespace tv::app {
namespace {

constexpr double kBoostSeconds = 20.0;
constexpr double kAdvertSeconds = 6.0;
constexpr double kSceneSeconds = 20.0;
constexpr double kWalkSeconds = 30.0;
constexpr double kDriveSeconds = 120.0;
constexpr float kToTheBayKmh = 40.0f;
constexpr float kParkFromTheBay = 20.0f;
constexpr float kReach = 2.5f;
constexpr double kSeatSeconds = 5.0;

} // namespace

bool DrivingSights::RaceModeAndNitro() {
    note_("race mode on");
    if (!road_.Tap("RaceModeButton")) {
        return false;
    }
    // Goes on until the charges are used up, because the button has to be pressed with none left
    // to bring up the video.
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
    // A video that does not come is noted but is no failure: the method still returns true.
    const bool refilled = pilot_.RunUntil([] { return GameConstants::nosCount > 0; }, kAdvertSeconds);
    note_(refilled ? fmt::format("the video refilled the nitro: {} charges", GameConstants::nosCount)
                   : "no rewarded video came: the nitro stays empty");
    // Cruises on until the running boost has ended, so that the pedals are not dropped in the
    // middle of it.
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
    // An earlier boost has to be over and the button usable before the next press. The wait's own
    // result is ignored; if time runs out, the tap decides whether this fails.
    pilot_.RunUntil(
        [&] {
            driving_.Cruise(pilot_);
            return !GameConstants::nosPressed && pilot_.CanPress("NitroButton");
        },
        kBoostSeconds);
    return road_.Tap("NitroButton");
}

bool DrivingSights::SpareCar() {
    const core::GameObject* spare = core::GameObject::Find("SpareCar");
    if (spare == nullptr) {
        return fail_("the driving scene has no spare car");
    }
    note_("drive over to the spare car, get out and walk across");
    const glm::vec3 bay = spare->transform().position();
    const bool near = pilot_.RunUntil(
        [&] { return pilot_.DriveTowards(bay, kToTheBayKmh) < kParkFromTheBay; }, kDriveSeconds);
    pilot_.ReleaseDriveButtons();
    const GamePlayManager* gpm = core::FindObjectOfType<GamePlayManager>();
    // Brakes until the speed is 1 or less, since the player gets out next. This comes before the
    // test of `near`, so the car is also slowed and its buttons released when the drive failed.
    // Without a car the wait ends at once.
    pilot_.RunUntil(
        [&] {
            const packages::CarController* car = gpm ? gpm->playerCar() : nullptr;
            const bool rolling = car != nullptr && car->speed > 1.0f;
            pilot_.Hold("BrakeButton", rolling);
            return !rolling;
        },
        kSeatSeconds);
    pilot_.ReleaseDriveButtons();
    if (!near) {
        return fail_("the car did not come near the spare car");
    }
    if (!driving_.GetOut(pilot_)) {
        return false;
    }
    // The wait below ends both on arrival and when walking becomes impossible, and gives true for
    // either. This flag tells them apart, which is why it is tested before `reached`.
    bool walking = true;
    const bool reached = pilot_.RunUntil(
        [&] {
            walking = pilot_.WalkTowards(spare->transform().position());
            // The add-on reaches only a car close by, wherever its button shows.
            const glm::vec3 apart = spare->transform().position() - gpm->human->transform().position();
            // Height is left out of the distance: an offset of (2, 1.5, 1) measures about 2.24 on
            // the ground and is within reach, while with its height it would be about 2.69 and too
            // far.
            return !walking ||
                   (glm::length(glm::vec2(apart.x, apart.z)) < kReach && pilot_.CanPress("EnterCarButton"));
        },
        kWalkSeconds);
    pilot_.Stick({0.0f, 0.0f});
    if (!walking) {
        return fail_(pilot_.missed());
    }
    if (!reached) {
        return fail_("the spare car's enter button did not come by it");
    }
    if (!road_.Tap("EnterCarButton") ||
        !pilot_.RunUntil([&] { return pilot_.CanPress("ExitCarButton"); }, kSeatSeconds)) {
        return fail_("the enter button did not seat the player in the spare car");
    }
    note_("in the spare car through its enter button; out again through its exit button");
    if (!road_.Tap("ExitCarButton") || !pilot_.RunUntil([&] { return pilot_.CanWalk(); }, kSeatSeconds)) {
        return fail_("the exit button did not put the player back on foot");
    }
    return driving_.GetBackIn(pilot_);
}

bool DrivingSights::ChangeCar() {
    const GamePlayManager* gpm = core::FindObjectOfType<GamePlayManager>();
    // Remembered before the tap, because gpm->player may point to another car afterwards.
    const core::GameObject* before = gpm ? gpm->player.get() : nullptr;
    const core::GameObject* second = gpm && gpm->lm && gpm->lm->players.size() > CarChangerScript::kSwapCar
                                         ? gpm->lm->players[CarChangerScript::kSwapCar].get()
                                         : nullptr;
    if (!road_.Tap("ChangeCarButton")) {
        return false;
    }
    // The swap always hands over the level's second car, so a player who chose that car in the garage gets
    // the same car back once the swap's flash is over.
    const bool swapped = pilot_.RunUntil(
        [&] {
            // With the second car already driven, the first tests hold before anything has
            // happened, and only the button going out of use shows that the swap took place.
            // Without a second car this stays false and the wait runs into its limit.
            return second != nullptr && gpm->player.get() == second && second->activeInHierarchy() &&
                   !pilot_.CanPress("ChangeCarButton");
        },
        kSeatSeconds);
    if (!swapped) {
        return fail_("the car changer did not hand over the level's second car");
    }
    note_(before == second
              ? fmt::format("the car changer handed back {}, the car already driven", second->name)
              : fmt::format("the car changer swapped the driver into {}", second->name));
    return true;
}

bool DrivingSights::Retry() {
    note_("retry the mission");
    // Counted before the tap so that no load is missed. The scene's name alone proves nothing, as
    // the driving scene is already active; from a count of 3, the wait needs at least 5, two
    // further loads, with the driving scene active again.
    const int loads = pilot_.session().engine().scenes().loadCount();
    if (!road_.Tap("RetryButton")) {
        return false;
    }
    const bool reloaded = pilot_.RunUntil(
        [&] {
            return pilot_.session().engine().scenes().loadCount() > loads + 1 &&
                   core::SceneManager::GetActiveScene().name == SceneNames::kGamePlay;
        },
        kSceneSeconds);
    if (!reloaded) {
        return fail_("the driving scene did not start again");
    }
    pilot_.Wait(0.2);
    return driving_.GetIntoACar(pilot_);
}

bool DrivingSights::Skip() {
    note_("skip the mission with a rewarded video");
    if (!road_.Tap("SkipLevelButton") || !road_.WaitForScene(SceneNames::kLevelSelection, kSceneSeconds)) {
        return false;
    }
    note_("the level list: straight on to the driving scene");
    // Each step starts only if the one before it succeeded, and the skip counts as done only when
    // the player is in a car again.
    return road_.Tap("GamePlayButton") && road_.WaitForScene(SceneNames::kGamePlay, kSceneSeconds) &&
           driving_.GetIntoACar(pilot_);
}

} // namespace tv::app
