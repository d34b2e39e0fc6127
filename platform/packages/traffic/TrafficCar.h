#pragma once

#include "platform/core/objects/Component.h"
#include "platform/core/objects/KeptComponent.h"

namespace tv::physics {
class Rigidbody;
}

namespace tv::packages {

// A car of the traffic, on the car's root object: where it is on its lane and how fast it goes. The
// TrafficSystem moves it (as a kinematic body when the object carries a Rigidbody, else by its transform);
// nothing else needs to. A car whose object is switched off by someone else is free: the system places it
// anew when it next fills the traffic.
class TrafficCar final : public core::Component {
public:
    float cruiseFactor = 1.0f; // share of the lane's speed limit this car drives at

    int lane() const { return lane_; }
    float distanceAlongLane() const { return along_; }
    float currentSpeed() const { return speed_; } // m/s
    bool placed() const { return lane_ >= 0; }

private:
    friend class TrafficSystem;
    int lane_ = -1;
    float along_ = 0.0f;
    float speed_ = 0.0f;
    core::KeptComponent<physics::Rigidbody> body_; // moved every frame
};

} // namespace tv::packages
