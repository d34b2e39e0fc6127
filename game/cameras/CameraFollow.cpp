/*
 * Moves the camera before aiming it, because the look direction depends on the new position.
 */
#include "game/cameras/CameraFollow.h"

namespace tv {

void CameraFollow::Update() {
    if (!target) {
        return;
    }
    const glm::vec3 at = target->position();
    transform().setPosition(at + offset);
    transform().LookAt(at);
}

} // namespace tv
