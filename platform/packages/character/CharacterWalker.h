#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <limits>
#include <string>

namespace tv::core {
class Transform;
} // namespace tv::core

namespace tv::packages {

// Walks the on-foot character over flat ground from the on-screen stick or the keys (the "Horizontal" and
// "Vertical" axes), turning to face where it goes. The stick is read as the player sees it through `view`,
// the camera watching the character: up walks away from the camera, right walks to the camera's right.
// Without a view the stick reads in world axes (up is +z). Walking follows scaled time, so a paused game
// stands still.
class CharacterWalker : public core::Behaviour {
public:
    float walkSpeed = 3.0f;          // metres per second at full stick
    float turnSpeedDegrees = 540.0f; // how fast the body turns to face its way
    float groundHeight = 0.0f;
    // The walkable part of the ground (world x and z); the character stops at its border.
    glm::vec2 areaMin{-std::numeric_limits<float>::infinity()};
    glm::vec2 areaMax{std::numeric_limits<float>::infinity()};
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    core::Ref<core::Transform> view;

    void Update() override;

    // The flat world direction a push of the stick walks in, seen through `viewer` (null: world axes), and
    // the full push that walks in a world direction.
    static glm::vec3 WalkDirection(glm::vec2 stick, const core::Transform* viewer);
    static glm::vec2 StickToward(glm::vec3 direction, const core::Transform* viewer);

private:
    // The camera's heading on the ground.
    static glm::vec3 ViewForward(const core::Transform* viewer);
    void faceTowards(glm::vec3 direction, float deltaTime);
};

} // namespace tv::packages
