#pragma once

#include <string>

namespace tv::packages {

// One handling tuning of the car package: how much the tyres grip, how far and how fast the car steers and
// how much it helps the driver hold a slide. The settings asset keeps a list of them and a car takes the
// chosen one when told to update its behaviour. Grip values scale the stiffness of the wheels' friction
// curves (1 = the wheel as built).
struct CarBehaviourPreset {
    std::string name;
    float frontGrip = 1.0f;            // sideways grip of the front tyres
    float rearGrip = 1.0f;             // sideways grip of the rear tyres
    float forwardGrip = 1.0f;          // traction and braking grip of all tyres
    float handbrakeRearGrip = 0.4f;    // sideways grip left at the rear while the hand brake is pulled
    float maxSteerAngle = 36.0f;       // degrees at a standstill
    float highSpeedSteerAngle = 10.0f; // degrees at the car's highSpeedSteerAtSpeed and beyond
    float steerSpeed = 4.0f;           // how fast the wheels follow the input, full lock per second
    float counterSteer = 0.0f;         // 0..1: the front wheels turn into a slide by this share of its angle
    float driftAssist = 0.0f;          // 0..1: keeps speed up while sliding, so a slide can be held
    float angularDrag = 0.3f;          // yaw damping of the body, 1/s
    float torqueFactor = 1.0f;         // engine torque multiplier
};

} // namespace tv::packages
