#pragma once

namespace tv::physics {

class PhysicsWorld;
class Rigidbody;
class WheelCollider;

// The world's side of one wheel while it is in the world: the body it acts on, found as the world's
// structure is brought up to date. The world clears the wheel's handle to it as the wheel leaves.
struct WheelRecord {
    WheelRecord(PhysicsWorld& inWorld, WheelCollider& of, WheelRecord*& heldBy)
        : world(inWorld), wheel(of), handle(heldBy) {}
    WheelRecord(const WheelRecord&) = delete;
    WheelRecord& operator=(const WheelRecord&) = delete;

    PhysicsWorld& world;
    WheelCollider& wheel;
    WheelRecord*& handle; // the wheel's own pointer to this record
    Rigidbody* body = nullptr;
};

} // namespace tv::physics
