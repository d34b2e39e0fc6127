#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/physics/bodies/ForceMode.h"
#include "platform/physics/bodies/RigidbodyConstraints.h"
#include "platform/physics/world/WorldKey.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

class btRigidBody;

namespace tv::physics {

struct BodyRecord;

// Makes its object a moving body: the colliders on the object and its children (triggers aside) become one
// shape that the world moves under gravity, forces and contacts, and each step writes the pose back to the
// object's Transform. A transform moved by game code between steps moves the body there (a teleport that
// keeps its velocity). A kinematic body is moved only by game code; it pushes others but nothing pushes it.
//
// Velocities are world space, metres and radians per second. The centre of mass is in the object's local
// frame (rotation only, no scale); until set it is the volume-weighted centre of the body's colliders.
// Values set before the body is in the world are kept and applied when it joins.
//
// Bad input (a mass that is not positive, a force or velocity that is not a number, a negative drag) is
// refused with a line in the log; the body keeps what it had.
class Rigidbody final : public core::Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void setMass(float value);
    // Linear and angular drag, 1/s: each step divides the velocity by (1 + drag * step).
    float drag() const { return drag_; }
    void setDrag(float value);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float value);
    // Angular speed is capped at this after every step (radians per second).
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void setMaxAngularVelocity(float value);

    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 value);
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(glm::vec3 value);

    bool isKinematic() const { return kinematic_; }
    void setIsKinematic(bool value);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool value);

    glm::vec3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(glm::vec3 local);
    // Back to the automatic centre of the colliders.
    void ResetCenterOfMass();
    glm::vec3 worldCenterOfMass() const;
    // The principal moments of inertia (kg m^2); automatic from the colliders until set.
    glm::vec3 inertiaTensor() const { return inertia_; }
    void setInertiaTensor(glm::vec3 value);
    void ResetInertiaTensor();

    RigidbodyConstraints constraints() const { return constraints_; }
    void setConstraints(RigidbodyConstraints value);
    bool freezeRotation() const;
    void setFreezeRotation(bool value);

    // The body's pose (its object's origin), and setters that move it there at once.
    glm::vec3 position() const;
    glm::quat rotation() const;
    void setPosition(glm::vec3 value);
    void setRotation(glm::quat value);
    // For kinematic bodies: reach this pose by the end of the next step, moving (and pushing) on the way.
    // A dynamic body is simply placed there.
    void MovePosition(glm::vec3 value);
    void MoveRotation(glm::quat value);

    // Forces act at the centre of mass unless a position is given. Forces on a kinematic body are ignored.
    void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(glm::vec3 force, glm::vec3 worldPosition, ForceMode mode = ForceMode::Force);
    // The velocity of a world point moving with the body.
    glm::vec3 GetPointVelocity(glm::vec3 worldPoint) const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

    // The world's record of this body while it is in the world, else null.
    BodyRecord* record() const { return record_; }
    // The world's calls as it builds, moves and lets go of the body.
    // Bullet's mass and inertia from the body's settings (the inertia from its colliders until set).
    void ApplyMassProperties(WorldKey key);
    // The centre of mass from the colliders just built, unless one was set.
    void UseAutomaticCenterOfMass(WorldKey key);
    // Keeps Bullet's velocities as the body leaves the world, for when it joins again.
    void KeepVelocity(WorldKey key);
    // The pose a MovePosition or MoveRotation asked for since the last step, if any; taking it clears it.
    bool TakePendingMove(WorldKey key, glm::vec3& position, glm::quat& rotation);

private:
    bool refuse(bool bad, const char* what) const;
    btRigidBody* rigid() const;
    void applyMassProperties();
    void applyConstraints();
    void moveCenterOfMass(glm::vec3 local);
    glm::vec3 automaticCenterOfMass() const;
    glm::vec3 toWorld(glm::vec3 local) const;
    void applyForce(glm::vec3 force, glm::vec3 offset, bool atCentre, ForceMode mode, bool wake = true);
    void applyTorque(glm::vec3 torque, ForceMode mode);

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    bool kinematic_ = false;
    bool useGravity_ = true;
    glm::vec3 velocity_{0.0f}; // held here until the body is in the world
    glm::vec3 angularVelocity_{0.0f};
    glm::vec3 centerOfMass_{0.0f};
    bool explicitCenterOfMass_ = false;
    glm::vec3 inertia_{1.0f};
    bool explicitInertia_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    std::optional<glm::vec3> pendingMovePosition_;
    std::optional<glm::quat> pendingMoveRotation_;
    BodyRecord* record_ = nullptr;
};

} // namespace tv::physics
