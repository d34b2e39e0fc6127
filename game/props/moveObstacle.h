#pragma once

#include "platform/core/objects/Behaviour.h"

namespace tv {

// Spins its object about its own vertical axis on game time, so it stands still while the game is paused.
class moveObstacle : public core::Behaviour {
public:
    // Degrees per second.
    float speed = 5.0f;

    void Update() override;
};

} // namespace tv
