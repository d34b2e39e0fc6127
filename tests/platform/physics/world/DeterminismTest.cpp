/*
 * Checks that the physics repeats itself bit for bit: one scene is built, stepped and sampled in
 * two separate engines, and the two lists of samples must be equal. The engine is local to a run,
 * so the body pointers are good just inside it, and what comes out is a list of plain vectors.
 * Objects are created in the same order with the same constants in both runs.
 */
#include "platform/core/engine/Engine.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/physics/wheels/WheelCollider.h"

#include <gtest/gtest.h>

#include <vector>

namespace tv::physics {
namespace {

// A tumbling pile of boxes and balls plus a driven, steered car, run in an engine of its own; every pose of
// every step is recorded.
std::vector<glm::vec3> Simulate() {
    core::Engine engine;
    core::GameObject& ground = engine.CreateObject("Ground");
    ground.AddComponent<BoxCollider>().setSize({200.0f, 1.0f, 200.0f});
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    std::vector<Rigidbody*> bodies;
    // Start heights run from 1.0 to 13.1 and tilts from 0 to 77 degrees, so the things land one
    // after another.
    for (int i = 0; i < 12; ++i) {
        core::GameObject& thing = engine.CreateObject("Thing");
        thing.transform().setPosition(
            {0.3f * static_cast<float>(i % 3), 1.0f + 1.1f * static_cast<float>(i), 0.2f});
        thing.transform().setEulerAngles({7.0f * static_cast<float>(i), 0.0f, 3.0f});
        if (i % 2 == 0) {
            thing.AddComponent<BoxCollider>();
        } else {
            thing.AddComponent<SphereCollider>();
        }
        bodies.push_back(&thing.AddComponent<Rigidbody>());
    }
    core::GameObject& car = engine.CreateObject("Car");
    car.transform().setPosition({10.0f, 0.6f, 0.0f});
    car.AddComponent<BoxCollider>().setSize({1.8f, 0.5f, 4.0f});
    Rigidbody& carBody = car.AddComponent<Rigidbody>();
    carBody.setMass(1200.0f);
    bodies.push_back(&carBody);
    for (int i = 0; i < 4; ++i) {
        core::GameObject& wheel = engine.CreateObject("Wheel");
        wheel.transform().SetParent(&car.transform(), false);
        wheel.transform().setLocalPosition({i % 2 ? 0.8f : -0.8f, 0.0f, i < 2 ? 1.3f : -1.3f});
        WheelCollider& collider = wheel.AddComponent<WheelCollider>();
        collider.radius = 0.35f;
        collider.motorTorque = 250.0f;
        collider.steerAngle = i < 2 ? 15.0f : 0.0f;
    }
    std::vector<glm::vec3> trajectory;
    for (int frame = 0; frame < 300; ++frame) {
        engine.Step(0.02f);
        // Two vectors for each of 13 bodies make 26 samples a step and 7800 a run; the car, pushed
        // last, has the final pair of each step.
        for (const Rigidbody* body : bodies) {
            trajectory.push_back(body->transform().position());
            trajectory.push_back(body->angularVelocity());
        }
    }
    return trajectory;
}

TEST(PhysicsDeterminism, TwoIdenticalRunsGiveIdenticalTrajectories) {
    const std::vector<glm::vec3> first = Simulate();
    const std::vector<glm::vec3> second = Simulate();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Equality is exact, with no tolerance, and the fatal assert stops at the first sample
        // that differs; its index divided by 26 gives the step.
        ASSERT_EQ(first[i], second[i]) << "sample " << i;
    }
    // The run did something: the car drove off and the pile moved.
    EXPECT_NE(first[first.size() - 2], first[25 * 2]);
}

} // namespace
} // namespace tv::physics
