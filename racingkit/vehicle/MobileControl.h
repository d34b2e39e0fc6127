#pragma once

#include "platform/core/objects/Behaviour.h"

namespace tv {

// The handlers of the on-screen drive controls; each writes into the player's car controller.
class MobileControl : public core::Behaviour {
public:
    void CarAccelForward(float amount);
    void CarAccelBack(float amount);
    void CarSteer(float amount);
    void CarHandBrake(bool held);
    void CarShift(bool held);
};

} // namespace tv
