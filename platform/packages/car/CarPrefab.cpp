/*
 * Assembles a drivable car on a given object: body, collider, four wheel children, then the
 * controller that is handed those wheels. Build does not look for parts already present, so it
 * expects an object without them. Tyre forces are worked out from the mass and follow it when it
 * changes, while spring and damper are plain fields that must be retuned by hand.
 */
#include "platform/packages/car/CarPrefab.h"

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/packages/car/CarController.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/wheels/WheelCollider.h"

#include <array>

namespace tv::packages {
namespace {

constexpr float kGravity = 9.81f;
// The tyre's peak grip is reached at this slip and settles to this share of it past the asymptote slip.
constexpr float kForwardPeakSlip = 0.2f;
constexpr float kForwardSettleSlip = 0.8f;
constexpr float kSidewaysPeakSlip = 0.2f; // radians, about 11 degrees
constexpr float kSidewaysSettleSlip = 0.6f;
constexpr float kSettleShare = 0.75f;
// Lifting the tyre forces' point of action towards the centre of mass lessens body roll in hard turns.
constexpr float kForcePointLift = 0.25f;

} // namespace

CarController& CarPrefab::Build(core::GameObject& root) const {
    auto& body = root.AddComponent<physics::Rigidbody>();
    body.setMass(mass);
    body.setCenterOfMass(centerOfMass);

    auto& shell = root.AddComponent<physics::BoxCollider>();
    shell.setSize(bodySize);
    // By default the centre is 0.3 + 0.55 = 0.85 up, so the box spans heights 0.3 to 1.4.
    shell.setCenter({0.0f, bodyClearance + 0.5f * bodySize.y, 0.0f});

    // Each wheel is taken to carry a quarter of the weight, by default 300 * 9.81 = 2943 N; the
    // offset of the centre of mass is not counted.
    const float nominalLoad = mass / 4.0f * kGravity;
    physics::JointSpring suspension{spring, damper, 0.5f};
    // Height of the wheel objects above the ground: 0.34 + 0.2 * 0.5 = 0.44 by default. That is
    // 0.1 above where a wheel's centre is when its tyre touches the ground.
    const float top = wheelRadius + suspensionDistance * (1.0f - suspension.targetPosition);
    struct Place {
        const char* name;
        float x;
        float z;
    };
    // The order matters, since the controller gets its wheels by index below. Left is -x and front
    // is +z.
    const std::array<Place, 4> places{{{"Wheel FL", -0.5f * track, 0.5f * wheelBase},
                                       {"Wheel FR", 0.5f * track, 0.5f * wheelBase},
                                       {"Wheel RL", -0.5f * track, -0.5f * wheelBase},
                                       {"Wheel RR", 0.5f * track, -0.5f * wheelBase}}};
    std::array<physics::WheelCollider*, 4> wheels{};
    for (std::size_t i = 0; i < places.size(); ++i) {
        core::GameObject& child = root.engine().CreateObject(places[i].name);
        child.layer = root.layer;
        child.transform().SetParent(&root.transform(), false);
        child.transform().setLocalPosition({places[i].x, top, places[i].z});
        auto& wheel = child.AddComponent<physics::WheelCollider>();
        wheel.radius = wheelRadius;
        wheel.mass = wheelMass;
        wheel.suspensionDistance = suspensionDistance;
        wheel.suspensionSpring = suspension;
        wheel.forceAppPointDistance = kForcePointLift;
        // By default the forward force peaks at 1.2 * 2943 = 3531.6 N at slip 0.2 and settles to
        // three quarters of that, 2648.7 N, at slip 0.8.
        wheel.forwardFriction = {kForwardPeakSlip, peakGrip * nominalLoad, kForwardSettleSlip,
                                 kSettleShare * peakGrip * nominalLoad, 1.0f};
        wheel.sidewaysFriction = {kSidewaysPeakSlip, peakSideGrip * nominalLoad, kSidewaysSettleSlip,
                                  kSettleShare * peakSideGrip * nominalLoad, 1.0f};
        wheels[i] = &wheel;
    }

    auto& car = root.AddComponent<CarController>();
    car.frontLeftWheel = wheels[0];
    car.frontRightWheel = wheels[1];
    car.rearLeftWheel = wheels[2];
    car.rearRightWheel = wheels[3];
    car.centerOfMass = centerOfMass;
    return car;
}

} // namespace tv::packages
