/*
 * Trigger events count only for objects tagged "Player": entry writes a log line and exit resets
 * the time scale. Neither callback starts wait_popup, which is a routine of its own.
 */
#include "game/zones/pickcheckpoint.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/time/Time.h"
#include "platform/physics/colliders/Collider.h"

namespace tv {
namespace {
constexpr float kPopupTimeScale = 0.1f;
constexpr float kPopupSeconds = 1.0f;

bool isDrivenCar(const physics::Collider& other) {
    return other.gameObject().tag == "Player";
}

} // namespace

void pickcheckpoint::OnTriggerEnter(physics::Collider& other) {
    if (isDrivenCar(other)) {
        core::Debug::Log("1");
    }
}

void pickcheckpoint::OnTriggerExit(physics::Collider& other) {
    if (isDrivenCar(other)) {
        core::Time::setTimeScale(1.0f);
    }
}

core::Routine pickcheckpoint::wait_popup() {
    core::SetActive(Accept_Popup, true);
    core::Time::setTimeScale(kPopupTimeScale);
    // Game time runs at a tenth here, so one second lasts about ten real seconds, or less if
    // something restores the time scale meanwhile.
    co_await core::WaitForSeconds{kPopupSeconds};
    core::Time::setTimeScale(1.0f);
    core::SetActive(Accept_Popup, false);
}

} // namespace tv
