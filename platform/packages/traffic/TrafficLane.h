#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace tv::packages {

// One lane of the scene's road network for the traffic: a polyline driven from its first point to its last
// (and round again when it loops), at up to its speed limit.
struct TrafficLane {
    std::vector<glm::vec3> points;
    bool loop = false;
    float speedLimit = 50.0f; // km/h
};

} // namespace tv::packages
