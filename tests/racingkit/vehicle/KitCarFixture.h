/*
 * Supplies the ground and the cars for tests that need a kit car with a body, a collider and four
 * wheel points. Call ground() for a floor and car() for each car; both build on the engine
 * fixture's make(), and car() places its points through child().
 */
#pragma once

#include "support/EngineFixture.h"

#include "platform/core/objects/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "racingkit/ai/AIVehicle.h"
#include "racingkit/vehicle/VehicleControl.h"

namespace tv::test {

// A flat ground and one kit car standing on it, built the way a race scene builds its cars.
class KitCarFixture : public EngineFixture {
protected:
    core::GameObject& ground(const std::string& tag = "street") {
        core::GameObject& floor = make("Ground");
        floor.tag = tag;
        // The box is 1 high and centred at -0.5, so the surface to drive on lies exactly at y = 0.
        floor.transform().setPosition({0.0f, -0.5f, 0.0f});
        floor.AddComponent<physics::BoxCollider>().setSize({2000.0f, 1.0f, 2000.0f});
        return floor;
    }

    VehicleControl& car(glm::vec3 at = {}, const std::string& name = "Car") {
        // Held until the return, so the wheel points are in place before the scope closes.
        core::Engine::BuildScope scope(engine);
        core::GameObject& root = make(name);
        root.transform().setPosition(at);
        root.AddComponent<physics::Rigidbody>().setMass(1200.0f);
        auto& box = root.AddComponent<physics::BoxCollider>();
        box.setSize({1.8f, 1.0f, 4.2f});
        // The body spans y from 0.35 to 1.35 above the car's origin, which keeps it clear of the
        // ground.
        box.setCenter({0.0f, 0.85f, 0.0f});
        auto& follower = root.AddComponent<AIVehicle>();
        // The body ends at z = 2.1, so this point sits 0.1 ahead of it.
        follower.frontPoint = &child(root, "FrontPoint", {0.0f, 0.5f, 2.2f});
        auto& control = root.AddComponent<VehicleControl>();
        control.carWheels.wheels.frontRight = &child(root, "FrontRight", {0.8f, 0.5f, 1.3f});
        control.carWheels.wheels.frontLeft = &child(root, "FrontLeft", {-0.8f, 0.5f, 1.3f});
        control.carWheels.wheels.backRight = &child(root, "BackRight", {0.8f, 0.5f, -1.3f});
        control.carWheels.wheels.backLeft = &child(root, "BackLeft", {-0.8f, 0.5f, -1.3f});
        return control;
    }

    core::Transform& child(core::GameObject& parent, const std::string& name, glm::vec3 at) {
        core::GameObject& object = make(name);
        object.transform().SetParent(&parent.transform(), false);
        // Set after parenting, so the offset is measured from the parent.
        object.transform().setLocalPosition(at);
        return object.transform();
    }
};

} // namespace tv::test
