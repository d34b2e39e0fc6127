#include "racingkit/vehicle/WheelSkidmarks.h"

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/wheels/WheelHit.h"
#include "racingkit/vehicle/Skidmarks.h"

#include <cmath>

namespace tv {
namespace {

// The mark is laid this many steps ahead of the contact, so it does not trail behind the moving wheel.
constexpr float kLeadSteps = 2.0f;
// A full-black mark needs twice the slip.
constexpr float kIntensityPerSlip = 0.5f;

} // namespace

void WheelSkidmarks::Start() {
    skidCaller = &transform().root().gameObject();
}

void WheelSkidmarks::FixedUpdate() {
    if (!wheel_col || !skidmarks) {
        lastSkidmark = -1;
        return;
    }
    static const physics::WheelHit kInTheAir;
    const physics::WheelHit* contact = wheel_col->groundHit();
    const physics::WheelHit& hit = contact != nullptr ? *contact : kInTheAir;
    const float slip = std::abs(hit.sidewaysSlip);
    if (!(slip > startSlipValue)) {
        lastSkidmark = -1;
        return;
    }
    const glm::vec3 point = hit.point + kLeadSteps * callerVelocity() * core::Time::deltaTime();
    lastSkidmark = skidmarks->AddSkidMark(point, hit.normal, slip * kIntensityPerSlip, lastSkidmark);
}

glm::vec3 WheelSkidmarks::callerVelocity() const {
    const physics::Rigidbody* body = skidCaller ? skidCaller->GetComponent<physics::Rigidbody>() : nullptr;
    return body ? body->velocity() : glm::vec3(0.0f);
}

} // namespace tv
