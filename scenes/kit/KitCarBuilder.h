#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <glm/glm.hpp>

#include <string>

namespace tv {
class VehicleControl;
} // namespace tv

namespace tv::scenes {

// The kit's race car as scene data: the body with its physics and dentable shell, four wheel models, a
// front point, two fixed camera points, lights, engine and skid sounds, boost emitters, the car controller
// with its surfaces and the path follower. The car's origin is the ground point under its middle.
class KitCarBuilder {
public:
    static constexpr float kMass = 1200.0f;
    // Air resistance, and the damping that keeps the controller's yaw torque from spinning the car.
    static constexpr float kDrag = 0.05f;
    static constexpr float kAngularDrag = 2.0f;
    static constexpr glm::vec3 kInertia{2500.0f, 6000.0f, 1200.0f};
    static constexpr glm::vec3 kBodySize{1.8f, 1.0f, 4.2f};
    static constexpr float kBodyClearance = 0.35f;
    static constexpr float kWheelHeight = 0.5f; // the wheel models' resting height, the suspension's top
    static constexpr float kTrack = 1.6f;
    // Sticky tyres: the controller's yaw torque and weight shift are tuned against a grip of about three
    // times the wheel's load.
    static constexpr float kTyreGrip = 9000.0f;
    // Brakes that slow the car without locking its wheels, so a braking car keeps its gear and its line.
    static constexpr float kBrakePower = 2500.0f;
    // Late down-shifts, so braking for a bend does not drop the car into a gear that spins its wheels.
    static constexpr float kShiftDownRPM = 900.0f;
    static constexpr float kWheelBase = 2.6f;
    static constexpr float kFrontPointAhead = 2.2f;
    // Surfaces by tag: the road, and the grass beside it where driving is a penalty.
    static constexpr const char* kRoadTag = "street";
    static constexpr const char* kGrassTag = "grass";

    explicit KitCarBuilder(core::Engine& engine) : engine_(engine) {}

    // A car named `name` standing at `at`, facing `yaw` degrees; the controller's mode is the caller's.
    VehicleControl& Build(const std::string& name, glm::vec3 at, float yaw, glm::vec3 colour);

private:
    core::GameObject& child(const std::string& name, core::GameObject& parent, glm::vec3 at);
    void shell(core::GameObject& car, glm::vec3 colour);
    void wheels(core::GameObject& car, VehicleControl& control);
    void cameraPoints(core::GameObject& car, VehicleControl& control);
    void lightsAndSounds(core::GameObject& car, VehicleControl& control);

    core::Engine& engine_;
};

} // namespace tv::scenes
