#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/physics/wheels/JointSpring.h"
#include "platform/physics/wheels/WheelFrictionCurve.h"
#include "platform/physics/wheels/WheelHit.h"
#include "platform/physics/world/WorldKey.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>

namespace tv::physics {

class Rigidbody;
struct WheelRecord;

// One wheel of a car: a ray-cast suspension with a spring and damper, a spinning wheel driven by motor and
// brake torque, and a tyre whose grip follows two friction curves. It acts on the nearest Rigidbody on its
// object or a parent; the PhysicsWorld steps every wheel just before each Bullet step.
//
// The model, per wheel and step:
//  - Suspension. The top of the suspension is `center` in the wheel object's frame; a ray goes down the
//    object's -Y for suspensionDistance + radius, ignoring the car's own colliders and all triggers. With a
//    hit, compression x runs from 0 (fully extended) to suspensionDistance, and the suspension pushes along
//    the object's up with sprungMass * g + spring * (x - targetPosition * suspensionDistance) + damper *
//    dx/dt, never pulling. sprungMass is the body's mass shared evenly by its wheels, so a car standing still
//    rests at targetPosition. Past full compression a stiff bump stop takes over.
//  - Tyre (TireModel). Slip comes from the contact patch's speed over the ground and the wheel's spin; forces
//    follow forwardFriction and sidewaysFriction, scaled by the suspension's push over the nominal load.
//  - Spin. Motor torque turns the wheel, the road's reaction and brake torque and wheelDampingRate slow it.
//  - The suspension and tyre forces act on the body at the contact point, raised along the suspension by
//    forceAppPointDistance (raising it lessens body roll); a dynamic ground body feels the reaction.
// steerAngle turns the tyre about the object's up, in degrees; positive steers to the right.
// A car at rest falls asleep like any body; its wheels then keep their last contact until something wakes the
// body or a wheel is given motor torque. The wheel is not a Collider: nothing collides with it but its ray.
//
// Settings that make no sense (a radius or mass that is not positive, a torque that is not a number, a
// negative travel or spring) are reported once in the log; the wheel then stays inert or uses 0 for that
// setting, and no number that is not a number reaches the body. A wheel in the air is a normal state (its
// ground hit reads false and zeros); one that finds no ground for 10 seconds says so once in the log, since
// that is a missing ground collider or a car falling out of the world.
class WheelCollider final : public core::Behaviour {
public:
    glm::vec3 center{0.0f};
    float radius = 0.5f;
    float mass = 20.0f; // of the wheel alone: its spin inertia is mass * radius^2 / 2
    float suspensionDistance = 0.3f;
    JointSpring suspensionSpring;
    float forceAppPointDistance = 0.0f;
    float wheelDampingRate = 0.25f;
    WheelFrictionCurve forwardFriction = WheelFrictionCurve::DefaultForward();
    WheelFrictionCurve sidewaysFriction = WheelFrictionCurve::DefaultSideways();
    float motorTorque = 0.0f; // newton metres; positive drives forward
    float brakeTorque = 0.0f; // newton metres, zero or more
    float steerAngle = 0.0f;  // degrees

    ~WheelCollider() override;

    bool isGrounded() const { return grounded_; }
    // Spin in revolutions per minute; positive rolling forward.
    float rpm() const;
    // The share of the body's mass this wheel carries; 0 without a body.
    float sprungMass() const;
    Rigidbody* attachedRigidbody() const;
    // The ground contact of the last step: true and filled in while grounded, else false and all zeros.
    bool GetGroundHit(WheelHit& hit) const;
    // Where to draw the wheel's model: its centre on the suspension, turned by steering and spin.
    void GetWorldPose(glm::vec3& position, glm::quat& rotation) const;

    void OnEnable() override;
    void OnDisable() override;

    // The world's call, once a step just before Bullet's: cast the ray and push the body.
    void Step(WorldKey key, float dt);

private:
    // The settings as the step uses them: checked, with the unusable ones replaced.
    struct Checked {
        bool usable = true;
        float radius = 0.0f;
        float inertia = 0.0f;
        float travel = 0.0f;
        float spring = 0.0f;
        float damper = 0.0f;
        float target = 0.5f;
        float appPoint = 0.0f;
        float damping = 0.0f;
        float motor = 0.0f;
        float brake = 0.0f;
        float steer = 0.0f;
        WheelFrictionCurve forward;
        WheelFrictionCurve sideways;
    };
    // The settings a car sets once (the inputs of every frame left out), as they were when last checked.
    struct Fixed {
        float radius;
        float mass;
        float travel;
        JointSpring spring;
        float appPoint;
        float damping;
        WheelFrictionCurve forward;
        WheelFrictionCurve sideways;
        bool operator==(const Fixed&) const = default;
    };
    Fixed fixed() const;
    const Checked& check();
    Checked checkAll();
    bool report(bool bad, std::uint32_t bit, const char* what);
    void leaveGround(const Checked& settings, float dt);

    WheelRecord* record_ = nullptr;
    std::uint32_t reported_ = 0; // which bad settings have been logged
    Checked checked_;
    std::optional<Fixed> checkedFrom_; // set while checked_ holds usable settings with nothing reported
    bool grounded_ = false;
    WheelHit hit_;
    float angularVelocity_ = 0.0f;
    float spinAngle_ = 0.0f; // radians
    float compression_ = 0.0f;
    float airborneTime_ = 0.0f;
    bool reportedNoGround_ = false;
};

} // namespace tv::physics
