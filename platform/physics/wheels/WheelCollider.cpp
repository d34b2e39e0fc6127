/*
 * Carries one wheel through a physics step. Step finds the body, takes vetted settings from check,
 * casts the suspension ray and turns a hit into a suspension push plus the tyre forces of
 * TireModel::Step. A miss goes to leaveGround instead, which only keeps the wheel spinning. Spin,
 * compression and the last contact live on between steps, and the getters read them without
 * casting again. Step reaches both the world and the body through record_, so it needs the
 * registration made in OnEnable.
 */
#include "platform/physics/wheels/WheelCollider.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/physics/bodies/BodyRecord.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/physics/wheels/TireModel.h"
#include "platform/physics/wheels/WheelRecord.h"
#include "platform/physics/world/BulletMath.h"
#include "platform/physics/world/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tv::physics {
namespace {

constexpr float kStandardGravity = 9.81f;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Past full compression the suspension stiffens this many times, so a hard landing does not sink the car.
constexpr float kBumpStopFactor = 10.0f;
// In the air this long, a wheel reports that it has lost the ground.
constexpr float kLostGroundSeconds = 10.0f;

// One bit per kind of warning, kept in reported_. Settings that share a bit, such as the two
// torques, also share its warning: if the brake torque turns bad while the motor torque still is,
// nothing more is logged.
enum Bit : std::uint32_t {
    kNoBody = 1u << 0,
    kRadius = 1u << 1,
    kMass = 1u << 2,
    kTravel = 1u << 3,
    kSpring = 1u << 4,
    kTorque = 1u << 5,
    kSteer = 1u << 6,
    kForwardCurve = 1u << 7,
    kSidewaysCurve = 1u << 8,
    kOther = 1u << 9,
};

// One negative, infinite or NaN number rejects the whole curve, while zeros pass.
bool ValidCurve(const WheelFrictionCurve& c) {
    const float values[] = {c.extremumSlip, c.extremumValue, c.asymptoteSlip, c.asymptoteValue, c.stiffness};
    return std::all_of(std::begin(values), std::end(values),
                       [](float v) { return std::isfinite(v) && v >= 0.0f; });
}

// The body's effective mass at a point along a direction: how hard it resists a push there, turning included.
float EffectiveMass(const btRigidBody& body, const btVector3& point, glm::vec3 direction, float fallback) {
    // This is the speed gained per unit of impulse, so its inverse is a mass: 0.002 gives 500 kg.
    // A body that Bullet cannot move gives 0, and the fallback then avoids a division by zero.
    const float give = body.computeImpulseDenominator(point, ToBullet(direction));
    return give > 0.0f ? 1.0f / give : fallback;
}

} // namespace

WheelCollider::~WheelCollider() {
    if (record_ != nullptr) {
        record_->world.Unregister(*record_);
    }
}

void WheelCollider::OnEnable() {
    engine().system<PhysicsWorld>().Register(*this, record_);
}

void WheelCollider::OnDisable() {
    if (record_ != nullptr) {
        record_->world.Unregister(*record_);
    }
    // The contact is cleared so that a disabled wheel does not go on reporting ground. Spin is
    // kept, so a wheel enabled again carries on at its old speed.
    grounded_ = false;
    hit_ = {};
}

float WheelCollider::rpm() const {
    // One turn per second, 2 pi rad/s, reads as 60.
    return angularVelocity_ * 60.0f / kTwoPi;
}

Rigidbody* WheelCollider::attachedRigidbody() const {
    return record_ != nullptr ? record_->body : nullptr;
}

float WheelCollider::sprungMass() const {
    const Rigidbody* body = attachedRigidbody();
    // The floor of 1 keeps a count of zero from dividing. A 1200 kg body on four wheels gives 300
    // kg each.
    return body != nullptr ? body->mass() / static_cast<float>(std::max(1, body->record()->wheelCount))
                           : 0.0f;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    // The output is written in both cases, so a caller's old contact never survives a false
    // return.
    hit = grounded_ ? hit_ : WheelHit{};
    return grounded_;
}

// Reads the public settings directly and not checked_, so it has to guard against unusable numbers
// itself; they may have changed since the last step.
void WheelCollider::GetWorldPose(glm::vec3& position, glm::quat& rotation) const {
    const core::Transform& frame = transform();
    const glm::quat turn = frame.rotation();
    const float travel = std::isfinite(suspensionDistance) ? std::max(suspensionDistance, 0.0f) : 0.0f;
    const float steer = std::isfinite(steerAngle) ? steerAngle : 0.0f;
    // With a travel of 0.3 and a compression of 0.1 the wheel's centre sits 0.2 below the
    // suspension top. On the ground, within the travel, that is one radius above the contact along
    // the suspension.
    position = frame.TransformPoint(center) - turn * glm::vec3(0, 1, 0) * (travel - compression_);
    // Read from right to left: spin about the axle, then steer, then the object's own turn. Spin
    // has to come first so that the axle swings with the steering.
    rotation = turn * glm::angleAxis(glm::radians(steer), glm::vec3(0, 1, 0)) *
               glm::angleAxis(spinAngle_, glm::vec3(1, 0, 0));
}

// Logs only when a setting turns bad, not on every step it stays bad, and hands `bad` back so that
// callers can pick a replacement in the same expression.
bool WheelCollider::report(bool bad, std::uint32_t bit, const char* what) {
    if (bad && (reported_ & bit) == 0) {
        core::Debug::LogWarning(std::string("WheelCollider on '") + gameObject().name + "': " + what);
    }
    // A good value clears its bit, so a setting that is repaired and breaks again is logged again.
    reported_ = bad ? reported_ | bit : reported_ & ~bit;
    return bad;
}

WheelCollider::Fixed WheelCollider::fixed() const {
    return {radius,
            mass,
            suspensionDistance,
            suspensionSpring,
            forceAppPointDistance,
            wheelDampingRate,
            forwardFriction,
            sidewaysFriction};
}

// Returns a reference to checked_, which the next call overwrites. A NaN among the fixed settings
// never compares equal, so it cannot slip through the short path.
const WheelCollider::Checked& WheelCollider::check() {
    // The inputs change every frame and are looked at every step; the rest only when it changed.
    if (checkedFrom_ && std::isfinite(motorTorque) && std::isfinite(brakeTorque) && brakeTorque >= 0.0f &&
        std::isfinite(steerAngle) && *checkedFrom_ == fixed()) {
        checked_.motor = motorTorque;
        checked_.brake = brakeTorque;
        checked_.steer = steerAngle;
        return checked_;
    }
    checked_ = checkAll();
    checkedFrom_.reset();
    // Remembered only when nothing is reported. While a warning stands, each step takes the full
    // check, which is what notices the repair and clears the bit.
    if (checked_.usable && reported_ == 0) {
        checkedFrom_ = fixed();
    }
    return checked_;
}

WheelCollider::Checked WheelCollider::checkAll() {
    Checked s;
    auto positive = [](float v) { return std::isfinite(v) && v > 0.0f; };
    auto nonNegative = [](float v) { return std::isfinite(v) && v >= 0.0f; };
    // The common case, checked in one go: every setting usable and nothing reported before.
    if (reported_ == 0 && positive(radius) && positive(mass) && nonNegative(suspensionDistance) &&
        nonNegative(suspensionSpring.spring) && nonNegative(suspensionSpring.damper) &&
        std::isfinite(suspensionSpring.targetPosition) && std::isfinite(motorTorque) &&
        nonNegative(brakeTorque) && std::isfinite(steerAngle) && std::isfinite(forceAppPointDistance) &&
        nonNegative(wheelDampingRate) && ValidCurve(forwardFriction) && ValidCurve(sidewaysFriction)) {
        s.radius = radius;
        // Spin inertia of a solid disc: 20 kg at radius 0.5 gives 2.5 kg m^2.
        s.inertia = 0.5f * mass * radius * radius;
        s.travel = suspensionDistance;
        s.spring = suspensionSpring.spring;
        s.damper = suspensionSpring.damper;
        s.target = std::clamp(suspensionSpring.targetPosition, 0.0f, 1.0f);
        s.appPoint = forceAppPointDistance;
        s.damping = wheelDampingRate;
        s.motor = motorTorque;
        s.brake = brakeTorque;
        s.steer = steerAngle;
        s.forward = forwardFriction;
        s.sideways = sidewaysFriction;
        return s;
    }
    // From here on the report calls run for good values too, since that clears old bits. A bad
    // radius stops the check before the mass is looked at, so a bad mass is logged only once the
    // radius is right.
    if (report(!positive(radius), kRadius, "the radius must be more than zero; the wheel does nothing") ||
        report(!positive(mass), kMass, "the mass must be more than zero; the wheel does nothing")) {
        s.usable = false;
        return s;
    }
    s.radius = radius;
    s.inertia = 0.5f * mass * radius * radius;
    s.travel = report(!nonNegative(suspensionDistance), kTravel,
                      "the suspension distance must be zero or more; 0 is used")
                   ? 0.0f
                   : suspensionDistance;
    const bool springBad =
        report(!nonNegative(suspensionSpring.spring) || !nonNegative(suspensionSpring.damper) ||
                   !std::isfinite(suspensionSpring.targetPosition),
               kSpring, "the suspension spring has a negative or non-number value; 0 is used");
    // One bad value among the three drops both spring and damper. The wheel still carries its
    // share of the weight, because that part of the push in Step does not depend on the spring.
    s.spring = springBad || !nonNegative(suspensionSpring.spring) ? 0.0f : suspensionSpring.spring;
    s.damper = springBad || !nonNegative(suspensionSpring.damper) ? 0.0f : suspensionSpring.damper;
    s.target = std::isfinite(suspensionSpring.targetPosition)
                   ? std::clamp(suspensionSpring.targetPosition, 0.0f, 1.0f)
                   : 0.5f;
    const bool torqueBad = report(!std::isfinite(motorTorque) || !nonNegative(brakeTorque), kTorque,
                                  "motor torque must be a number and brake torque zero or more; 0 is used");
    // Unlike the spring, each torque is judged alone: a NaN motor torque becomes 0 while a brake
    // torque of 300 stays in force.
    s.motor = torqueBad && !std::isfinite(motorTorque) ? 0.0f : motorTorque;
    s.brake = torqueBad && !nonNegative(brakeTorque) ? 0.0f : brakeTorque;
    s.steer = report(!std::isfinite(steerAngle), kSteer, "the steer angle is not a number; 0 is used")
                  ? 0.0f
                  : steerAngle;
    const bool otherBad = report(!std::isfinite(forceAppPointDistance) || !nonNegative(wheelDampingRate),
                                 kOther, "the force point or damping rate is not usable; 0 is used");
    s.appPoint = otherBad && !std::isfinite(forceAppPointDistance) ? 0.0f : forceAppPointDistance;
    s.damping = otherBad && !nonNegative(wheelDampingRate) ? 0.0f : wheelDampingRate;
    s.forward = report(!ValidCurve(forwardFriction), kForwardCurve,
                       "the forward friction curve has a negative or non-number value; no forward grip")
                    ? WheelFrictionCurve{0, 0, 0, 0, 0}
                    : forwardFriction;
    s.sideways = report(!ValidCurve(sidewaysFriction), kSidewaysCurve,
                        "the sideways friction curve has a negative or non-number value; no sideways grip")
                     ? WheelFrictionCurve{0, 0, 0, 0, 0}
                     : sidewaysFriction;
    return s;
}

void WheelCollider::Step(WorldKey /*key*/, float dt) {
    Rigidbody* owner = attachedRigidbody();
    // Called on every step, body or not, so that finding a body clears the warning.
    if (report(owner == nullptr, kNoBody,
               "no Rigidbody on the wheel or its parents; the wheel does nothing")) {
        grounded_ = false;
        hit_ = {};
        return;
    }
    const Checked& s = check();
    Rigidbody& body = *owner;
    BodyRecord& bodyRecord = *body.record();
    if (!s.usable || !bodyRecord.rigid) {
        grounded_ = false;
        hit_ = {};
        compression_ = 0.0f;
        return;
    }
    // Only motor torque gets past this point for a sleeping body; a change of steering or brake
    // alone has no effect until it wakes. Spin and compression stay as they were too.
    if (body.IsSleeping() && s.motor == 0.0f) {
        return; // a parked car keeps its last contact and stays asleep
    }

    const core::Transform& frame = transform();
    const glm::quat turn = frame.rotation();
    const glm::vec3 up = turn * glm::vec3(0, 1, 0);
    const glm::vec3 top = frame.TransformPoint(center);
    // The ray starts at the suspension top and has to reach the tread of a fully extended wheel:
    // 0.3 + 0.5 = 0.8 with the default settings.
    const float length = s.travel + s.radius;
    PhysicsWorld& world = record_->world;
    RaycastHit ground;
    Rigidbody* groundBody = nullptr;
    if (!world.CastWheelRay(top, -up, length, world.layerCollisionMask(gameObject().layer), body, ground,
                            groundBody)) {
        leaveGround(s, dt);
        return;
    }

    btRigidBody& rigid = *bodyRecord.rigid;
    const btVector3 contact = ToBullet(ground.point);
    const btVector3 centre = rigid.getCenterOfMassPosition();
    const int wheels = std::max(1, bodyRecord.wheelCount);
    const float sprung = body.mass() / static_cast<float>(wheels);
    glm::vec3 velocity = ToGlm(rigid.getVelocityInLocalPoint(contact - centre));
    // Slip and damping must be measured against the ground's own motion, or a car parked on a
    // moving platform would be braked as if it were sliding.
    if (groundBody != nullptr && groundBody != &body) {
        velocity -= groundBody->GetPointVelocity(ground.point);
    }

    const float compression = length - ground.distance;
    // The spring sees at most the full travel; what lies beyond is left to the bump stop below. A
    // hit at 0.65 on a 0.8 ray gives a compression of 0.15.
    const float travelled = std::min(compression, s.travel);
    // The weight term alone holds the car at the target, where the spring term is zero. With 300
    // kg per wheel and the default spring, a compression of 0.18 against a target of 0.15 gives
    // 2943 + 1050 = 3993 N at rest. Moving down makes the dot product negative, so the damper then
    // adds to the push.
    float push = sprung * glm::length(world.gravity()) + s.spring * (travelled - s.target * s.travel) -
                 s.damper * glm::dot(velocity, up);
    if (compression > s.travel) {
        // The second choice gives a wheel with a weak or zero spring a stop as well, and 0.05
        // keeps a travel of zero from dividing. With the default spring of 35000, 1 cm past the
        // travel adds 3500 N.
        push += kBumpStopFactor * std::max(s.spring, sprung * kStandardGravity / std::max(s.travel, 0.05f)) *
                (compression - s.travel);
    }
    // A fast rebound can turn the damper term into a pull, but ground can only push.
    push = std::max(push, 0.0f);

    const glm::vec3 normal = ground.normal;
    const glm::vec3 heading = glm::angleAxis(glm::radians(s.steer), up) * (turn * glm::vec3(0, 0, 1));
    // Drops the part of the heading that points into the ground, so that tyre forces run along the
    // surface, on slopes too.
    glm::vec3 forward = heading - normal * glm::dot(heading, normal);
    // When the heading runs almost straight along the normal, nothing usable is left to normalize,
    // and the raw heading stands in.
    forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : glm::normalize(heading);
    // The operand order sets the side: normal +Y and forward +Z give +X.
    const glm::vec3 right = glm::cross(normal, forward);

    TireModel::Input tyre;
    tyre.forwardSpeed = glm::dot(velocity, forward);
    tyre.sidewaysSpeed = glm::dot(velocity, right);
    tyre.angularVelocity = angularVelocity_;
    tyre.radius = s.radius;
    tyre.inertia = s.inertia;
    tyre.load = push;
    // Uses standard gravity while the push uses the world's, so in a world with half the gravity a
    // resting tyre has a load factor of about 0.5 and half the grip.
    tyre.nominalLoad = sprung * kStandardGravity;
    // Divided among the wheels because each limits its force on its own. With whole masses, four
    // wheels could together push four times what stops the slide and make it reverse.
    tyre.forwardMass = EffectiveMass(rigid, contact, forward, body.mass()) / static_cast<float>(wheels);
    tyre.sidewaysMass = EffectiveMass(rigid, contact, right, body.mass()) / static_cast<float>(wheels);
    tyre.motorTorque = s.motor;
    tyre.brakeTorque = s.brake;
    tyre.dampingRate = s.damping;
    tyre.step = dt;
    const TireModel::Result grip = TireModel::Step(tyre, s.forward, s.sideways);

    const glm::vec3 force = up * push + forward * grip.forwardForce + right * grip.sidewaysForce;
    // Raising the point shortens the lever between the tyre forces and the centre of mass. The
    // point moves along `up`, so the push itself keeps its line of action.
    const glm::vec3 at = ground.point + up * s.appPoint;
    if (!body.isKinematic()) {
        // Straight to Bullet: a resting car's springs must not keep it awake; only the motor wakes it.
        rigid.applyForce(ToBullet(force), ToBullet(at) - centre);
        if (s.motor != 0.0f) {
            rigid.activate(true);
        }
    }
    // The equal and opposite force goes to the same raised point, so the pair adds no net turning.
    if (groundBody != nullptr && groundBody != &body && !groundBody->isKinematic()) {
        groundBody->AddForceAtPosition(-force, at);
    }

    angularVelocity_ = grip.angularVelocity;
    // Wrapping keeps the angle small, so it does not lose precision on a long drive. A wheel
    // rolling backward gives a negative angle.
    spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * dt, kTwoPi);
    grounded_ = true;
    airborneTime_ = 0.0f;
    // Touching ground rearms the warning for the next long time in the air.
    reportedNoGround_ = false;
    compression_ = std::max(travelled, 0.0f);
    hit_ = {ground.point, normal, forward, right, push, grip.forwardSlip, grip.sidewaysSlip, ground.collider};
}

void WheelCollider::leaveGround(const Checked& s, float dt) {
    grounded_ = false;
    hit_ = {};
    compression_ = 0.0f;
    airborneTime_ += dt;
    if (airborneTime_ >= kLostGroundSeconds && !reportedNoGround_) {
        reportedNoGround_ = true;
        core::Debug::LogWarning("WheelCollider on '" + gameObject().name +
                                "': no ground under the wheel for 10 s; is the ground missing a collider?");
    }
    // The loads, speeds and body masses keep their zero defaults, so TireModel finds no grip and
    // the road has no say. Spin then settles where damping matches the motor: 100 N m with a
    // damping rate of 0.25 and no brake levels off at 400 rad/s.
    TireModel::Input freeSpin;
    freeSpin.angularVelocity = angularVelocity_;
    freeSpin.radius = s.radius;
    freeSpin.inertia = s.inertia;
    freeSpin.motorTorque = s.motor;
    freeSpin.brakeTorque = s.brake;
    freeSpin.dampingRate = s.damping;
    freeSpin.step = dt;
    angularVelocity_ = TireModel::Step(freeSpin, s.forward, s.sideways).angularVelocity;
    spinAngle_ = std::fmod(spinAngle_ + angularVelocity_ * dt, kTwoPi);
}

} // namespace tv::physics
