/*
 * Forwards static input queries to the InputState of the current engine and holds no state of its
 * own. Checks, error logging and the rules on when a change becomes visible all live in
 * InputState.
 */
#include "platform/input/Input.h"

#include "platform/core/engine/Engine.h"
#include "platform/input/InputState.h"

namespace tv::input {

// Fetched anew for each query, so the answer follows the current engine.
InputState& Input::state() {
    return core::Engine::current().system<InputState>();
}

bool Input::GetKey(KeyCode key) {
    return state().GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    return state().GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return state().GetKeyUp(key);
}
bool Input::GetButton(const std::string& name) {
    return state().GetButton(name);
}
bool Input::GetButtonDown(const std::string& name) {
    return state().GetButtonDown(name);
}
bool Input::GetButtonUp(const std::string& name) {
    return state().GetButtonUp(name);
}
// Not a plain read: the first call in a frame may move the smoothed value on, while GetAxisRaw
// leaves it alone.
float Input::GetAxis(const std::string& name) {
    return state().GetAxis(name);
}
float Input::GetAxisRaw(const std::string& name) {
    return state().GetAxisRaw(name);
}
int Input::touchCount() {
    return state().touchCount();
}
// The index is a place in the current touch list, not a finger id.
Touch Input::GetTouch(int index) {
    return state().GetTouch(index);
}
bool Input::GetMouseButton(int button) {
    return state().GetMouseButton(button);
}
bool Input::GetMouseButtonDown(int button) {
    return state().GetMouseButtonDown(button);
}
bool Input::GetMouseButtonUp(int button) {
    return state().GetMouseButtonUp(button);
}
glm::vec2 Input::mousePosition() {
    return state().mousePosition();
}
glm::vec3 Input::acceleration() {
    return state().acceleration();
}

} // namespace tv::input
