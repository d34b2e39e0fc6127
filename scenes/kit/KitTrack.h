#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace tv::scenes {

// The lay-out of one kit race track: its centre line as a closed chain of waypoints on flat ground, in the
// driving direction, and which of them lie before a bend.
struct KitTrack {
    std::vector<glm::vec3> nodes;
    std::vector<bool> braking;

    // An oval of two straights joined by half circles; the first node lies early on a straight.
    static KitTrack Stadium(float straight, float radius, float spacing);
    // A rounded rectangle with bends of `radius`; the first node lies early on a long side.
    static KitTrack RoundedBox(float length, float width, float radius, float spacing);

    // Marks each node that lies within `before` nodes ahead of a bend.
    void markBraking(int before);
};

} // namespace tv::scenes
