#pragma once

#include <glm/glm.hpp>

namespace tv::core {
class GameObject;
} // namespace tv::core

namespace tv::packages {

class CarController;

// The car package's stock car as a recipe: what Build puts on an object to make it a drivable car (a
// Rigidbody, a box collider for the body, four wheel objects "Wheel FL", "Wheel FR", "Wheel RL", "Wheel RR"
// with WheelColliders tuned for this mass, and a CarController). The object's origin is the ground point
// under the car's middle when it rests on its wheels. Scenes change the fields for other cars.
struct CarPrefab {
    float mass = 1200.0f; // kg
    glm::vec3 bodySize{1.8f, 1.1f, 4.2f};
    float bodyClearance = 0.3f; // gap between the ground and the bottom of the body box at rest
    glm::vec3 centerOfMass{0.0f, 0.35f, 0.05f};
    float wheelBase = 2.6f; // metres between the axles
    float track = 1.6f;     // metres between the left and right wheels
    float wheelRadius = 0.34f;
    float wheelMass = 20.0f;
    float suspensionDistance = 0.2f;
    float spring = 45000.0f;
    float damper = 4500.0f;
    float peakGrip = 1.2f;     // peak tyre force over the wheel's load, forward
    float peakSideGrip = 1.1f; // and sideways

    // Makes `root` a drivable car and returns its controller.
    CarController& Build(core::GameObject& root) const;
};

} // namespace tv::packages
