/*
 * Adds a local yaw of speed times frame time in each frame.
 */
#include "game/props/moveObstacle.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace tv {

void moveObstacle::Update() {
    transform().Rotate({0.0f, speed * core::Time::deltaTime(), 0.0f}, core::Space::Self);
}

} // namespace tv
