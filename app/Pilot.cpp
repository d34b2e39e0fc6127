/*
 * Plays through the game's own controls: it clicks buttons by name, sets the stick's axes, and
 * holds or lets go of the drive buttons. RunUntil steps the session while a condition is awaited,
 * and DriveTowards makes one steering decision per call, so the two are used together. Held
 * buttons stay down between calls until a later decision or ReleaseDriveButtons lifts them.
 */
#include "app/Pilot.h"

#include "game/driving/GamePlayManager.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/packages/car/CarController.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/PointerHold.h"

#include <algorithm>
#include <cmath>

namespace tv::app {
namespace {
constexpr float kSteerDeadZoneDegrees = 3.0f;
constexpr const char* kDriveButtons[] = {"GasButton", "BrakeButton", "LeftButton", "RightButton",
                                         "HandbrakeButton"};
} // namespace

bool Pilot::RunUntil(const std::function<bool()>& done, double seconds) {
    // The deadline cuts a wait short: at 895 with a deadline of 900, a 20-second wait ends at 900.
    const double end = std::min(session_.now() + seconds, deadline_);
    // Tested before the clock, so a condition that already holds costs no frame, and one met on
    // the last frame still counts.
    while (!done()) {
        if (session_.now() >= end || session_.engine().hasQuit()) {
            return false;
        }
        session_.Step();
    }
    return true;
}

void Pilot::Wait(double seconds) {
    session_.RunFor(seconds);
}

bool Pilot::Tap(const std::string& buttonName) {
    return ui::ClickNamed(buttonName);
}

void Pilot::Stick(glm::vec2 direction) {
    auto& input = session_.engine().system<input::InputState>();
    input.SetAxis("Horizontal", direction.x);
    input.SetAxis("Vertical", direction.y);
}

ui::PointerHold* Pilot::touch(const std::string& name) {
    core::GameObject* object = core::GameObject::Find(name);
    return object ? object->GetComponent<ui::PointerHold>() : nullptr;
}

void Pilot::Hold(const std::string& touchButtonName, bool held) {
    ui::PointerHold* button = touch(touchButtonName);
    // Pointer events are sent only on a change, so calling this every frame gives one press. A
    // button missing from the scene is ignored.
    if (button == nullptr || button->held() == held) {
        return;
    }
    if (held) {
        ui::PointerDown(*button);
    } else {
        ui::PointerUp(*button);
    }
}

void Pilot::ReleaseDriveButtons() {
    for (const char* name : kDriveButtons) {
        Hold(name, false);
    }
}

float Pilot::DriveTowards(glm::vec3 target, float speedKmh) {
    auto* gpm = core::FindObjectOfType<GamePlayManager>();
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
    // Angles are measured from +z towards +x, with height dropped so that slopes don't affect
    // steering.
    const float heading = std::atan2(forward.x, forward.z);
    const float wanted = std::atan2(toTarget.x, toTarget.z);
    float error = glm::degrees(wanted - heading);
    // Wraps to the shorter way round: wanted 170 and heading -170 differ by 340, which becomes
    // -20, a small turn left.
    error = std::remainder(error, 360.0f); // positive: the target lies to the right

    Hold("RightButton", error > kSteerDeadZoneDegrees);
    Hold("LeftButton", error < -kSteerDeadZoneDegrees);
    // Slow down for sharp turns so the car comes round instead of sliding wide.
    const float turnLimit = std::abs(error) > 45.0f ? 25.0f : speedKmh;
    const float desired = std::min(speedKmh, turnLimit);
    // The gap between the two limits lets the car coast instead of flicking between pedals: at a
    // desired 40, gas is held below 38 and the brake above 46.
    Hold("GasButton", car->speed < desired - 2.0f);
    Hold("BrakeButton", car->speed > desired + 6.0f);
    return distance;
}

} // namespace tv::app
