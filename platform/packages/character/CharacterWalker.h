#pragma once

#include "platform/core/Behaviour.h"

#include <glm/vec3.hpp>

#include <string>

namespace tv::packages {

// Walks the on-foot character over flat ground from the on-screen joystick (the "Horizontal" and "Vertical"
// axes): forward and back along its camera's heading, turning to face where it goes. Walking follows scaled
// time, so a paused game stands still.
class CharacterWalker : public core::Behaviour {
public:
    float walkSpeed = 3.0f;          // metres per second at full stick
    float turnSpeedDegrees = 540.0f; // how fast the body turns to face its way
    float groundHeight = 0.0f;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";

    void Update() override;

private:
    void faceTowards(glm::vec3 direction, float deltaTime);
};

} // namespace tv::packages
