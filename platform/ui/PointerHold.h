#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/ui/Event.h"

namespace tv::ui {

// An on-screen control that acts while the player's finger stays on it (throttle, brake, nitro, steering
// pads). `pressing` reads true while held; game code may also set it directly to hold the input on its own.
// The pointer reaches it through PointerDown / PointerUp in Interaction.h.
class PointerHold final : public core::Behaviour {
public:
    bool pressing = false;
    Event<> onPointerDown;
    Event<> onPointerUp;

    // Whether a finger is on the control, whatever the game has done to `pressing` since.
    bool held() const { return held_; }

    // The finger lands: pressing = true, then the down listeners run.
    void OnPointerDown();
    // The finger lifts: pressing = false, then the up listeners run. Nothing happens when no finger is on it.
    void OnPointerUp();

private:
    bool held_ = false;
};

} // namespace tv::ui
