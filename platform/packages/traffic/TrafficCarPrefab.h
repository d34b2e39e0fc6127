#pragma once

#include <glm/glm.hpp>

namespace tv::core {
class GameObject;
} // namespace tv::core

namespace tv::packages {

class TrafficCar;

// The traffic package's stock traffic car as a recipe: what Build puts on an object (a kinematic Rigidbody
// and a box collider, so a driven car can hit it, a TrafficCar and a VehicleMarker with the car number).
struct TrafficCarPrefab {
    glm::vec3 bodySize{1.8f, 1.4f, 4.2f};
    float bodyClearance = 0.2f;
    int carNumber = 0;

    TrafficCar& Build(core::GameObject& root) const;
};

} // namespace tv::packages
