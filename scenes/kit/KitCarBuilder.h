#pragma once

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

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
    // Air resistance that holds the autopilot's top speed near the bends' speed, so its braking for a bend
    // (a full brake that also costs grip) is short.
    static constexpr float kDrag = 0.15f;
    // The damping that keeps the controller's yaw torque from spinning the car.
    static constexpr float kAngularDrag = 2.0f;
    // Light enough in yaw for the controller's yaw torque to bring the car round a bend.
    static constexpr glm::vec3 kInertia{2500.0f, 4500.0f, 1200.0f};
    static constexpr glm::vec3 kBodySize{1.8f, 1.0f, 4.2f};
    static constexpr float kBodyClearance = 0.35f;
    static constexpr float kWheelHeight = 0.5f; // the wheel models' resting height, the suspension's top
    static constexpr float kTrack = 1.6f;
    // Sticky tyres: about four and a half times the wheel's load, so a car that has just braked, or been
    // touched by another (both cost grip), still holds its line.
    static constexpr float kTyreGrip = 14000.0f;
    // Brakes that slow the car for a bend in a short stretch without locking its wheels.
    static constexpr float kBrakePower = 4500.0f;
    // Late down-shifts, so braking for a bend does not drop the car into a gear that spins its wheels.
    static constexpr float kShiftDownRPM = 900.0f;
    // The steering lock. Steering is cut with speed (by the lock over the speed), so a wide lock keeps
    // enough of it at racing speed to take the bends.
    static constexpr float kMaxSteerAngle = 42.0f;
    // A low centre of mass, so the car does not lean off its outer wheels in a bend.
    static constexpr float kCentreOfMassHeight = -1.25f;
    // The path follower takes a node within this distance: about the road's half width, so a car anywhere
    // on the road takes its node, and it aims further ahead, which steadies its line.
    static constexpr float kNextNodeDistance = 8.0f;
    // The follower's steering catches up with its target faster, so it lags the car's turn less and does
    // not weave.
    static constexpr float kSteerSpeed = 2.0f;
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
