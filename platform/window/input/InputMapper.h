#pragma once

#include "platform/core/objects/Ref.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/PointerRouter.h"
#include "platform/window/input/DeviceTilt.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <vector>

union SDL_Event;

namespace tv::core {
class Engine;
}

namespace tv::ui {
class KeyBinding;
} // namespace tv::ui

namespace tv::window {

// Hands the window's events to the engine as a phone's would arrive: a mouse click or a finger is a touch on
// the UI (through PointerRouter, the route the tests use) and on the input state; keys are keys, Escape
// being the back key; losing and regaining the window's focus pauses and resumes the application.
//
// The driving keys also hold the scene's on-screen drive buttons (each with its ui::KeyBinding), as a thumb
// on them would, so the keyboard drives whichever control scheme the scene runs: arrows or WASD for gas,
// brake and steering, space for the hand brake, N for the nitro (lifting N taps the nitro button too, as a
// finger does). The device's accelerometer tilts it; on a machine without one the left and right keys tilt it
// too.
class InputMapper {
public:
    explicit InputMapper(core::Engine& engine) : engine_(engine) {}

    // Applies one event; `screen` is the drawable size in pixels. Returns false when the window is closed.
    bool Handle(const SDL_Event& event, glm::vec2 screen);
    // Before each frame: presses the drive buttons of the held keys that have come into reach (the player
    // got into a car while holding a key) and lets go of those whose keys are up; the left and right keys
    // hold the car package's steering wheel turned.
    void SyncDriveButtons();
    // False from the window losing its focus until it gains it again.
    bool focused() const { return focused_; }

    // The key an SDL scancode stands for, or None.
    static input::KeyCode KeyOf(int scancode);

private:
    void key(input::KeyCode code, bool down);
    void focus(bool gained);
    void keyTilt();
    bool heldKey(input::KeyCode code) const;
    // 1 while a right key is held, -1 while a left one is, 0 for both or neither.
    int sideways() const;
    void pointer(int id, glm::vec2 point, glm::vec2 screen, int phase);
    int fingerSlot(std::int64_t finger);

    core::Engine& engine_;
    bool focused_ = true;
    ui::PointerRouter router_;
    std::map<std::int64_t, int> fingers_;
    int nextFinger_ = 1; // 0 is the mouse
    std::vector<input::KeyCode> heldKeys_;
    // The binding whose touch button a key holds down, by the binding's key.
    std::map<input::KeyCode, core::Ref<ui::KeyBinding>> keyHolds_;
    DeviceTilt tilt_;
};

} // namespace tv::window
