#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace tv::core {
class Transform;
} // namespace tv::core

namespace tv::packages {

class TrafficSystem;

// The traffic package's start-up component: on its first frame it hands `player` to the traffic simulation
// as the transform to keep the traffic around. NewCar hands it over again, after game code has pointed
// `player` elsewhere; a game may derive from this component and replace NewCar, or call the simulation's
// SetCamera itself.
class TrafficStartup : public core::Behaviour {
public:
    core::Ref<core::Transform> player;
    // Empty: the TrafficSystem on this object, else the one live in the scene.
    core::Ref<TrafficSystem> traffic;

    virtual void NewCar();
    // The simulation this component feeds, or null (with a warning) when there is none.
    TrafficSystem* simulation();

    void Start() override;
};

} // namespace tv::packages
