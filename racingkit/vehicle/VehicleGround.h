#pragma once

namespace tv {

namespace physics {
struct WheelHit;
}
class VehicleControl;

// What a kit car's wheel does with the ground under it, each physics step it touches it: the surface it is
// on (sound, particle colour, penalty), dust on a penalty surface, and the drift: a sliding wheel grows the
// race display's drift and holds its banking off; calm wheels count down to the banking.
class VehicleGround {
public:
    // One wheel (by the controller's wheel order) on the ground, with its contact (the collider it touches
    // and its sideways slip). Nothing happens without the car's skid particle template.
    static void Step(VehicleControl& car, int index, const physics::WheelHit& hit, float dt);

    // A sliding wheel holds the drift timer here; calm wheels count it down to the banking.
    static constexpr float kDriftTimer = 5.0f;

private:
    static void makeWheelParticle(VehicleControl& car, int index);
    static bool onPenaltySurface(VehicleControl& car, int index, const physics::WheelHit& hit);
    static void skid(VehicleControl& car, int index, float sidewaysSlip);
    static void calm(VehicleControl& car, int index, float dt);
};

} // namespace tv
