#pragma once

#include "platform/core/objects/Component.h"
#include "platform/input/KeyCode.h"

namespace tv::ui {

class PointerHold;

// Beside a touch button (a PointerHold on the same object): the keyboard keys that hold it as a thumb would.
// Phones have no keys; on a desktop the window presses the first reachable button of a held key and lets go
// of it when the key is up, so any scene's on-screen pedals drive from the keyboard.
class KeyBinding : public core::Component {
public:
    // The drive keys, the same in every scene that drives: arrows or WASD for gas, brake and steering, space
    // for the hand brake, N for the nitro.
    enum class Drive { Gas, Brake, Left, Right, HandBrake, Nitro };

    input::KeyCode key = input::KeyCode::None;
    input::KeyCode alternative = input::KeyCode::None;
    // The key's lift also clicks the object's Button, as a finger lifting off it does (the nitro).
    bool tapOnRelease = false;

    // Puts the drive key `which` on `button`'s object.
    static KeyBinding& Add(PointerHold& button, Drive which);
};

} // namespace tv::ui
