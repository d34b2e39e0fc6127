#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/time/Routine.h"

namespace tv {

// A trigger zone that puts the game back to normal speed when the driven car leaves it, whatever slowed it.
class pickcheckpoint : public core::Behaviour {
public:
    core::Ref<core::GameObject> Accept_Popup;

    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

    // Shows the popup for a second of game time in slow motion (0.1), then back to normal speed.
    core::Routine wait_popup();
};

} // namespace tv
