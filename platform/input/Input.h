#pragma once

#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace tv::input {

class InputState;

// What game code reads of the player's input: keys (Escape is the back key), named axes and buttons,
// touches, the mouse and the accelerometer, for the running engine. See InputState for the frame rules.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static glm::vec2 mousePosition();
    static glm::vec3 acceleration();

    // The running engine's input, for drivers.
    static InputState& state();
};

} // namespace tv::input
