/*
 * Turns the object by speed times delta time: 5 over 0.02 s gives 0.1 degrees.
 */
#include "game/props/moveObstacle.h"

#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"

namespace tv {

void moveObstacle::Update() {
    transform().Rotate({0.0f, speed * core::Time::deltaTime(), 0.0f}, core::Space::Self);
}

} // namespace tv
