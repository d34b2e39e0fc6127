#include "app/pilot/Pilot.h"

#include "game/driving/GamePlayManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/character/CharacterWalker.h"

#include <algorithm>
#include <cmath>

namespace tv::app {
namespace {
constexpr float kSteerDeadZoneDegrees = 3.0f;
// A car that has crawled this slowly for this long with the gas held has run into something: it backs away
// for a moment, steering the other way, before it tries again; stuck again soon after, it takes the reset
// button, which stands the car up a little way off.
constexpr float kStuckBelowKmh = 2.0f;
constexpr double kStuckSeconds = 2.0;
constexpr double kBackUpSeconds = 3.0;
constexpr double kStuckAgainWithin = 10.0;
// Longer than any full-screen advert stays up.
constexpr double kLongestAdvertSeconds = 30.0;
constexpr const char* kWalkStick = "WalkStick";
constexpr const char* kDriveButtons[] = {"GasButton", "BrakeButton", "LeftButton", "RightButton",
                                         "HandbrakeButton"};
} // namespace

bool Pilot::RunUntil(const std::function<bool()>& done, double seconds) {
    const double end = std::min(session_.now() + seconds, deadline_);
    while (!done()) {
        if (session_.now() >= end || session_.engine().hasQuit() || GameSession::interrupted()) {
            return false;
        }
        refuelWhenEmpty();
        session_.Step();
    }
    return true;
}

void Pilot::refuelWhenEmpty() {
    // An empty tank stops the game at the out-of-fuel panel until the player refuels, as a player would.
    GamePlayManager* gpm = manager();
    if (gpm != nullptr && gpm->fuelPanel && gpm->fuelPanel->activeInHierarchy() &&
        TapIfShown("RefuelButton")) {
        session_.timeline().Note(session_.now(), "step",
                                 "the tank ran dry: refuelled at the out-of-fuel panel");
    }
}

void Pilot::Wait(double seconds) {
    session_.RunFor(seconds);
}

bool Pilot::Tap(const std::string& buttonName) {
    waitForTheScreen();
    return finger_.Tap(buttonName);
}

bool Pilot::TapIfShown(const std::string& buttonName) {
    waitForTheScreen();
    return finger_.CanPress(buttonName) && finger_.Tap(buttonName);
}

bool Pilot::Slide(const std::string& sliderName, float fraction) {
    waitForTheScreen();
    return finger_.Slide(sliderName, fraction);
}

// A full-screen advert covers the game and pauses it until it closes; the player can tap nothing under it.
void Pilot::waitForTheScreen() {
    const double end = std::min(session_.now() + kLongestAdvertSeconds, deadline_);
    while (session_.engine().applicationPaused() && session_.now() < end && !session_.engine().hasQuit() &&
           !GameSession::interrupted()) {
        session_.Step();
    }
}

bool Pilot::Stick(glm::vec2 direction) {
    return finger_.Drag(kWalkStick, direction);
}

bool Pilot::CanWalk() {
    return CanPress(kWalkStick);
}

bool Pilot::WalkTowards(glm::vec3 target) {
    GamePlayManager* gpm = manager();
    if (gpm == nullptr || !gpm->human) {
        return Stick({0.0f, 0.0f});
    }
    const core::Transform* view = gpm->TPSCam ? &gpm->TPSCam->transform() : nullptr;
    return Stick(packages::CharacterWalker::StickToward(target - gpm->human->transform().position(), view));
}

void Pilot::Back() {
    auto& input = session_.engine().system<input::InputState>();
    input.PressKey(input::KeyCode::Escape);
    session_.Step();
    input.ReleaseKey(input::KeyCode::Escape);
    session_.Step();
}

void Pilot::Background(double seconds) {
    finger_.LiftAll();
    session_.engine().SetApplicationPaused(true);
    session_.RunFor(seconds);
    session_.engine().SetApplicationPaused(false);
}

GamePlayManager* Pilot::manager() {
    const int loads = session_.engine().scenes().loadCount();
    if (!manager_ && loads != managerSoughtAtLoad_) {
        manager_ = core::FindObjectOfType<GamePlayManager>(true);
        managerSoughtAtLoad_ = loads;
    }
    return manager_ && manager_->gameObject().activeInHierarchy() ? manager_.get() : nullptr;
}

bool Pilot::Hold(const std::string& touchButtonName, bool held) {
    return finger_.Hold(touchButtonName, held);
}

void Pilot::ReleaseDriveButtons() {
    for (const char* name : kDriveButtons) {
        Hold(name, false);
    }
}

void Pilot::unstick(double now) {
    const bool again = now - backingUpUntil_ < kStuckAgainWithin;
    if (again && TapIfShown("ResetButton")) {
        session_.timeline().Note(now, "step", "stuck: the reset button stands the car up");
        backingUpUntil_ = 0.0;
    } else {
        backingUpUntil_ = now + kBackUpSeconds;
    }
    crawlingSince_ = std::max(now, backingUpUntil_);
}

float Pilot::DriveTowards(glm::vec3 target, float speedKmh) {
    GamePlayManager* gpm = manager();
    packages::CarController* car = gpm ? gpm->playerCar() : nullptr;
    if (car == nullptr) {
        return 0.0f;
    }
    const core::Transform& body = car->transform();
    glm::vec3 toTarget = target - body.position();
    toTarget.y = 0.0f;
    const float distance = glm::length(toTarget);
    glm::vec3 forward = body.forward();
    forward.y = 0.0f;
    const float heading = std::atan2(forward.x, forward.z);
    const float wanted = std::atan2(toTarget.x, toTarget.z);
    float error = glm::degrees(wanted - heading);
    error = std::remainder(error, 360.0f); // positive: the target lies to the right

    const double now = session_.now();
    // A pause between drives (a panel, a cut-scene) is no crawl.
    if (now - lastDrive_ > 0.1) {
        crawlingSince_ = now;
    }
    lastDrive_ = now;
    if (now < backingUpUntil_) {
        // In reverse the car turns its nose the other way for the same buttons.
        Hold("GasButton", false);
        Hold("BrakeButton", true);
        Hold("RightButton", error < 0.0f);
        Hold("LeftButton", error > 0.0f);
        return distance;
    }
    Hold("RightButton", error > kSteerDeadZoneDegrees);
    Hold("LeftButton", error < -kSteerDeadZoneDegrees);
    if (car->direction < 0) {
        // A car that has spun round rolls backwards, where the brake pedal would drive it on in reverse: the
        // gas brakes it and, once it stands, drives it forward.
        Hold("BrakeButton", false);
        Hold("GasButton", true);
        crawlingSince_ = now;
        return distance;
    }
    // Slow down for sharp turns so the car comes round instead of sliding wide.
    const float turnLimit = std::abs(error) > 45.0f ? 25.0f : speedKmh;
    const float desired = std::min(speedKmh, turnLimit);
    const bool gas = car->speed < desired - 2.0f;
    Hold("GasButton", gas);
    Hold("BrakeButton", car->speed > desired + 6.0f);
    if (!gas || car->speed >= kStuckBelowKmh) {
        crawlingSince_ = now;
    } else if (now - crawlingSince_ > kStuckSeconds) {
        unstick(now);
    }
    return distance;
}

} // namespace tv::app
