#include "game/cameras/SmoothFollowCSharp.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/time/Time.h"

namespace tv {

void SmoothFollowCSharp::LateUpdate() {
    if (!target) {
        return;
    }
    const float dt = core::Time::deltaTime();
    const glm::vec3 targetAt = target->position();
    const float wantedAngle = target->eulerAngles().y;
    const float wantedHeight = targetAt.y + height;

    // LerpAngle turns the short way round, so a target at 350 degrees is met by turning 10 the other way.
    const float angle =
        core::Mathf::LerpAngle(transform().eulerAngles().y, wantedAngle, rotationDamping * dt);
    const float currentHeight = core::Mathf::Lerp(transform().position().y, wantedHeight, heightDamping * dt);

    const glm::vec3 behind = core::Transform::Euler({0.0f, angle, 0.0f}) * glm::vec3(0.0f, 0.0f, 1.0f);
    glm::vec3 position = targetAt - behind * distance;
    position.y = currentHeight;
    transform().setPosition(position);
    transform().LookAt(targetAt);
}

} // namespace tv
