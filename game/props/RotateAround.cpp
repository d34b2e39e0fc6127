/*
 * Takes a fixed pivot from the target and turns the object about it each frame. The pivot is read
 * when the object is enabled and again in Start, so a target that moves afterwards is not
 * followed.
 */
#include "game/props/RotateAround.h"

#include "game/driving/GamePlayManager.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"

namespace tv {
namespace {
constexpr glm::vec3 kWorldUp{0.0f, 1.0f, 0.0f};
// At the default speedMod of 10 this gives 200 degrees per second, a full turn in 1.8 s.
constexpr float kDegreesPerSpeedMod = 20.0f;
} // namespace

void RotateAround::Start() {
    gpm = core::FindObjectOfType<GamePlayManager>();
    // OnEnable has already said so when there is no target.
    if (target) {
        aimAtTarget();
    }
}

void RotateAround::OnEnable() {
    aimAtTarget();
    pause = false;
}

void RotateAround::OnDisable() {
    pause = true;
}

void RotateAround::Update() {
    if (pause || !hasPoint_) {
        return;
    }
    transform().RotateAround(point, kWorldUp, kDegreesPerSpeedMod * speedMod * core::Time::deltaTime());
}

void RotateAround::aimAtTarget() {
    if (!target) {
        core::Debug::LogWarning("RotateAround on " + gameObject().name +
                                ": no target to orbit; holding still");
        // Forgets an earlier pivot too, so switching on again without a target does not circle the
        // old place.
        hasPoint_ = false;
        return;
    }
    point = target->transform().position();
    hasPoint_ = true;
    transform().LookAt(point, kWorldUp);
}

} // namespace tv
