/*
 * Moves the race camera by one of three views, chosen in LateUpdate from Switch: -1 is the chase
 * view, each index below the number of fixed points selects that point, and any higher value is
 * the far view. The distance to the far point is measured in every view, so farCameraView stays
 * current while another view is shown. That flag is set when a far point is chosen and cleared
 * once the target comes near, and only then may a new point replace it.
 */
#include "racingkit/display/VehicleCamera.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/math/Random.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"
#include "platform/physics/queries/Physics.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/settings/RenderSettings.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/ai/AINode.h"
#include "racingkit/ai/AIVehicle.h"
#include "racingkit/vehicle/VehicleControl.h"
#include "state/GameConstants.h"

#include <glm/gtc/quaternion.hpp>

namespace tv {
namespace {

constexpr float kFlareStrength = 0.3f;
constexpr float kFixedFieldOfView = 60.0f;
constexpr float kStaleWithin = 100.0f;
constexpr float kReplaceBeyond = 120.0f;
// A yaw speed of this many degrees a second swings the chase view out by one unit per unit behind.
constexpr float kSwingPerYawSpeed = 300.0f;

// The node reached by following the chain `steps` times, or the last one reached when it breaks.
core::Transform* nodesAhead(core::Transform* node, int steps) {
    for (int i = 0; i < steps && node != nullptr; ++i) {
        const AINode* link = node->GetComponent<AINode>();
        if (link == nullptr || !link->nextNode) {
            break;
        }
        node = link->nextNode.get();
    }
    return node;
}

} // namespace

void VehicleCamera::Awake() {
    manage = this;
    // This gives the far view a position to use even if Start finds no node to place its point by.
    farCameraPosition = transform().position();
}

void VehicleCamera::Start() {
    farCameraView = true;
    const AIControl* hub = AIControl::manage.get();
    placeFarPoint(hub ? hub->firstAINode.get() : nullptr, 5.0f, 10.0f);
}

void VehicleCamera::LateUpdate() {
    if (!target) {
        return;
    }
    const float dt = core::Time::deltaTime();
    farDistance = glm::length(farCameraPosition - target->position());
    // The two distances work as a pair: a far point is given up only after the target has come
    // within 100 units and then gone beyond 120. A new point that is itself far away is therefore
    // not replaced on every frame.
    if (farDistance < kStaleWithin) {
        farCameraView = false;
    }
    if (Switch == -1) {
        chaseView(dt);
    } else if (Switch < fixedPointCount()) {
        fixedView(dt);
    } else {
        farView(dt);
    }
}

void VehicleCamera::CameraSwitch() {
    ++Switch;
    // With two fixed points the sequence is -1, 0, 1, 2, -1, where 2 is the far view. With none it
    // alternates between -1 and 0.
    if (Switch > fixedPointCount()) {
        Switch = -1;
    }
}

int VehicleCamera::fixedPointCount() const {
    return cameraSwitchView ? static_cast<int>(cameraSwitchView->size()) : 0;
}

void VehicleCamera::chaseView(float dt) {
    if (GameConstants::pauseCheck) {
        return;
    }
    render::RenderSettings::setFlareStrength(kFlareStrength);
    const VehicleControl* car = AIControl::CurrentVehicle.get();
    const float speed = car ? car->speed : 0.0f;
    // The view widens by one degree for every 10 units of speed: 150 gives 75 degrees, and from
    // 300 upwards it stays at 90.
    setFieldOfView(core::Mathf::Clamp(speed / 10.0f + 60.0f, 60.0f, 90.0f));
    currentDistance = distance;

    const glm::vec3 own = transform().eulerAngles();
    const glm::vec3 wanted = target->eulerAngles();
    // The damping carries its speed in velocity from frame to frame, and the yaw part also drives
    // the sideways swing below.
    const float yaw = core::Mathf::SmoothDampAngle(own.y, wanted.y, velocity.y, smooth, dt);
    const float pitch = core::Mathf::SmoothDampAngle(own.x, wanted.x + angle, velocity.x, smooth, dt);
    // The rotation has to be set before the direction is worked out from it. Behind a level car,
    // with an angle of 20 and a distance of 5, the settled camera sits about 1.7 above the pivot
    // and 4.7 behind it.
    transform().setEulerAngles({pitch, yaw, zAngleAmount});

    Xsmooth += (velocity.y - Xsmooth) * core::Mathf::Clamp01(10.0f * dt);
    // Not normalised: while the car turns the camera swings further out to the side and back.
    const glm::vec3 direction = transform().rotation() * glm::vec3(Xsmooth / kSwingPerYawSpeed, 0.0f, -1.0f);
    const glm::vec3 pivot = target->position() + glm::vec3(0.0f, height, 0.0f);
    // With Xsmooth at 150 the direction is half a unit sideways for each unit back, so a distance
    // of 5 puts the camera 2.5 to the side and 5 behind in its own frame.
    transform().setPosition(pivot + direction * AdjustLineOfSight(pivot, direction));
}

void VehicleCamera::fixedView(float dt) {
    render::RenderSettings::setFlareStrength(kFlareStrength);
    setFieldOfView(kFixedFieldOfView);
    // The list exists and the index is in range because LateUpdate comes here only when Switch is
    // below the point count, having handled -1 first.
    const core::Ref<core::Transform>& point = (*cameraSwitchView)[static_cast<std::size_t>(Switch)];
    if (!point) {
        return;
    }
    transform().setPosition(point->position());
    // The position jumps to the point at once while the rotation eases in: a frame of 0.02 seconds
    // covers a tenth of the remaining turn.
    transform().setRotation(
        glm::slerp(transform().rotation(), point->rotation(), core::Mathf::Clamp01(5.0f * dt)));
}

void VehicleCamera::farView(float dt) {
    if (farDistance > kReplaceBeyond && !farCameraView) {
        farCameraView = true;
        const VehicleControl* car = AIControl::CurrentVehicle.get();
        const AIVehicle* follower = car ? car->AIVehicle.get() : nullptr;
        placeFarPoint(follower ? follower->nextNode.get() : nullptr, 10.0f, 15.0f);
    }
    render::RenderSettings::setFlareStrength(0.0f);
    // The lens narrows as the target gets further away, to keep it large in view: 50 degrees close
    // by, 30 at a distance of 40, and 10 from 80 onwards.
    setFieldOfView(core::Mathf::Clamp(50.0f - farDistance / 2.0f, 10.0f, 120.0f));
    // The look is taken from where the camera stood before this frame's move, as the car is watched pass.
    const glm::vec3 look = target->position() - transform().position();
    // A look vector of almost no length cannot be normalised into a direction, so the current
    // rotation is kept.
    const glm::quat wanted = glm::length(look) > 1e-6f
                                 ? glm::quatLookAtLH(glm::normalize(look), glm::vec3(0, 1, 0))
                                 : transform().rotation();
    transform().setPosition(farCameraPosition);
    transform().setRotation(glm::slerp(transform().rotation(), wanted, core::Mathf::Clamp01(15.0f * dt)));
}

void VehicleCamera::placeFarPoint(core::Transform* from, float minHeight, float maxHeight) {
    core::Transform* node = nodesAhead(from, kFarNodesAhead);
    // With no node to start from, the previous far point stays in use.
    if (node == nullptr) {
        return;
    }
    const float x = core::Random::Range(-5.0f, 5.0f);
    const float y = core::Random::Range(minHeight, maxHeight);
    const float z = core::Random::Range(-5.0f, 5.0f);
    farCameraPosition = node->position() + glm::vec3(x, y, z);
}

float VehicleCamera::AdjustLineOfSight(glm::vec3 from, glm::vec3 direction) const {
    physics::RaycastHit hit;
    // The ray is no longer than the wanted distance, so scenery can only bring the camera closer:
    // a hit 3 units from the pivot returns 3 instead of 5.
    if (physics::Physics::Raycast(from, direction, hit, currentDistance, lineOfSightMask)) {
        return hit.distance;
    }
    return currentDistance;
}

void VehicleCamera::setFieldOfView(float degrees) {
    if (auto* camera = GetComponent<render::Camera>()) {
        camera->setFieldOfView(degrees);
    }
}

} // namespace tv
