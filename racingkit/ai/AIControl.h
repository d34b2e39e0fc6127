#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "racingkit/vehicle/ControlMode.h"

#include <functional>

namespace tv {

class VehicleControl;

// The hub of a kit race scene: publishes itself and the player's car controller for the race display, the
// cameras and the cars, names the start and finish node, and on its first frame hands the player's car to
// the race camera.
class AIControl : public core::Behaviour {
public:
    // The driving-scene manager's player object, read once on the first frame. The scene wires it to the
    // manager it holds, so the kit never reaches into the rest of the game itself.
    std::function<core::GameObject*()> gpm;
    static inline core::Ref<AIControl> manage;
    static inline core::Ref<VehicleControl> CurrentVehicle;
    core::Ref<core::Transform> firstAINode; // where laps are counted
    core::Ref<core::Transform> startPoint;  // the node that holds a car's lap latch
    ControlMode controlMode = ControlMode::Simple;

    void Awake() override;
    void Start() override;
};

} // namespace tv
