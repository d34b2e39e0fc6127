#pragma once

#include "platform/core/objects/Behaviour.h"

#include <glm/glm.hpp>

namespace tv {

// Bobs its object up and down around its start height: a triangle wave from `height` / 3 below to
// 2 * `height` / 3 above, once every 2 * `height` / `speed` seconds. Follows the scaled game clock, which all
// bobbing objects share, so it stops while the game is paused.
class PingPong : public core::Behaviour {
public:
    float height = 2.0f;
    float speed = 2.0f;

    void Start() override;
    void Update() override;

    // The vertical offset from the start position at game time t.
    static float Offset(float t, float speed, float height);

private:
    glm::vec3 startPosition{0.0f};
};

} // namespace tv
