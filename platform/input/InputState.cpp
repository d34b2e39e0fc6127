/*
 * Turns key, mouse, touch and tilt changes from drivers into values that stay the same for a whole
 * frame. Each change goes through apply, which runs it at once between frames but queues it while
 * a frame is running. EndOfFrame closes the frame: it moves the axes on, wipes what lasted one
 * frame only, and then plays the queue so that the next frame sees it. Named buttons and axes are
 * looked up in tables and read from the same key and mouse state.
 */
#include "platform/input/InputState.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

namespace tv::input {
namespace {

// A pointer move of 10 units within a frame reads as 1.0 on a mouse axis.
constexpr float kMouseAxisSensitivity = 0.1f;

struct ButtonDefinition {
    const char* name;
    KeyCode key;
    // KeyCode::None stands for no second key, and buttonEdges then leaves it out.
    KeyCode altKey;
    int mouseButton; // -1: none
};

// Fire1 answers to either the left control key or mouse button 0; the other buttons have one key
// each.
constexpr std::array<ButtonDefinition, 4> kButtons = {{
    {"Jump", KeyCode::Space, KeyCode::None, -1},
    {"Submit", KeyCode::Return, KeyCode::None, -1},
    {"Cancel", KeyCode::Escape, KeyCode::None, -1},
    {"Fire1", KeyCode::LeftControl, KeyCode::None, 0},
}};

std::vector<VirtualAxis> DefaultAxes() {
    using Source = VirtualAxis::Source;
    // The list must keep its size once built, because changes queued by SetAxis and ClearAxis hold
    // pointers to its elements.
    std::vector<VirtualAxis> axes;
    axes.emplace_back(VirtualAxis::Definition{"Horizontal", Source::Keys, KeyCode::LeftArrow,
                                              KeyCode::RightArrow, KeyCode::A, KeyCode::D});
    axes.emplace_back(VirtualAxis::Definition{"Vertical", Source::Keys, KeyCode::DownArrow, KeyCode::UpArrow,
                                              KeyCode::S, KeyCode::W});
    axes.emplace_back(VirtualAxis::Definition{"Mouse X", Source::MouseX, KeyCode::None, KeyCode::None,
                                              KeyCode::None, KeyCode::None, 0.0f, kMouseAxisSensitivity,
                                              false});
    axes.emplace_back(VirtualAxis::Definition{"Mouse Y", Source::MouseY, KeyCode::None, KeyCode::None,
                                              KeyCode::None, KeyCode::None, 0.0f, kMouseAxisSensitivity,
                                              false});
    return axes;
}

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

} // namespace

// Taking the current count as already ended means no frame is running yet, so changes made before
// the first frame apply at once.
InputState::InputState(core::Engine& engine)
    : engine_(engine), axes_(DefaultAxes()), endedFrame_(engine.frameTime().frameCount) {
    for (VirtualAxis& axis : axes_) {
        axis.Restart(endedFrame_);
    }
}

std::uint64_t InputState::frame() const {
    return engine_.frameTime().frameCount;
}

// A frame has begun (its count moved on) and its end has not been reached yet.
bool InputState::frameRunning() const {
    return frame() != endedFrame_;
}

// Keeps two reads in one frame from disagreeing: a key pressed while frame 7 runs shows up in
// frame 8. Whatever the change has to check about current state belongs inside the function, as
// earlier queued changes may run before it.
void InputState::apply(std::function<void()> change) {
    if (frameRunning()) {
        queued_.push_back(std::move(change));
    } else {
        change();
    }
}

void InputState::press(Edges& edges) {
    // A repeated press of a held key raises no second down edge.
    if (!edges.held) {
        edges.held = true;
        edges.down = true;
    }
}

// Leaves the down edge alone. A press and a release queued in the same frame therefore give the
// next frame both edges with held false, and a quick tap is not lost.
void InputState::release(Edges& edges) {
    if (edges.held) {
        edges.held = false;
        edges.up = true;
    }
}

void InputState::clearEdges(Edges& edges) {
    edges.down = false;
    edges.up = false;
}

void InputState::EndOfFrame() {
    // Axes go first, while the keys still have this frame's values, so an axis nobody read this
    // frame moves on as well.
    for (VirtualAxis& axis : axes_) {
        advance(axis);
    }
    // The edges, the mouse delta and the touch phases are reset before the queue is played; the
    // other way round, the new changes would be wiped before any frame saw them.
    std::ranges::for_each(keys_, clearEdges);
    std::ranges::for_each(mouseButtons_, clearEdges);
    mouseDelta_ = glm::vec2(0.0f);
    endTouchesFrame();
    // From here on no frame counts as running, so apply would run a change directly and not queue
    // it.
    endedFrame_ = frame();
    std::vector<std::function<void()>> waiting;
    // The queue is emptied into a local list, so the loop does not depend on queued_ staying
    // unchanged.
    waiting.swap(queued_);
    for (auto& change : waiting) {
        change();
    }
}

void InputState::endTouchesFrame() {
    // A lifted touch has by now been readable for its one frame. The rest start the next frame as
    // stationary, and a queued move can still turn them into moved.
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
}

// ---- keys and buttons

bool InputState::drivable(KeyCode key) {
    // Guards the index into keys_. KeyCode::None is turned away silently, a code beyond the table
    // with an error. The press and release methods ask before queueing, so the error comes at the
    // driver's call and not at the end of the frame.
    if (index(key) < kKeyCodeCount) {
        return key != KeyCode::None;
    }
    core::Debug::LogError("Input: no key with code " + std::to_string(index(key)));
    return false;
}

void InputState::PressKey(KeyCode key) {
    if (drivable(key)) {
        apply([this, key] { press(keys_[index(key)]); });
    }
}

void InputState::ReleaseKey(KeyCode key) {
    if (drivable(key)) {
        apply([this, key] { release(keys_[index(key)]); });
    }
}

// Collects pointers to the state of every key and mouse button behind a name. An unknown name
// gives an empty list, which makes the three button queries false.
std::vector<const InputState::Edges*> InputState::buttonEdges(const std::string& name) const {
    const auto found =
        std::ranges::find_if(kButtons, [&](const ButtonDefinition& b) { return name == b.name; });
    std::vector<const Edges*> edges;
    if (found == kButtons.end()) {
        // insert reports whether the name is new, so a query repeated every frame logs its error
        // once.
        if (reportedNames_.insert(name).second) {
            core::Debug::LogError("Input: no button named '" + name + "'");
        }
        return edges;
    }
    edges.push_back(&keys_[index(found->key)]);
    if (found->altKey != KeyCode::None) {
        edges.push_back(&keys_[index(found->altKey)]);
    }
    if (found->mouseButton >= 0) {
        edges.push_back(&mouseButtons_[static_cast<std::size_t>(found->mouseButton)]);
    }
    return edges;
}

bool InputState::GetButton(const std::string& name) const {
    return std::ranges::any_of(buttonEdges(name), [](const Edges* e) { return e->held; });
}

bool InputState::GetButtonDown(const std::string& name) const {
    // Any one source is enough: pressing left control while mouse button 0 is already held gives
    // Fire1 a new down edge.
    return std::ranges::any_of(buttonEdges(name), [](const Edges* e) { return e->down; });
}

bool InputState::GetButtonUp(const std::string& name) const {
    return std::ranges::any_of(buttonEdges(name), [](const Edges* e) { return e->up; });
}

// ---- axes

VirtualAxis* InputState::findAxis(const std::string& name) const {
    // Returns a writable axis from a const method, since reading an axis can advance its
    // smoothing.
    for (VirtualAxis& axis : axes_) {
        if (axis.definition().name == name) {
            return &axis;
        }
    }
    if (reportedNames_.insert(name).second) {
        core::Debug::LogError("Input: no axis named '" + name + "'");
    }
    return nullptr;
}

float InputState::rawTarget(const VirtualAxis& axis) const {
    const VirtualAxis::Definition& d = axis.definition();
    switch (d.source) {
    case VirtualAxis::Source::MouseX:
        return mouseDelta_.x * d.sensitivity;
    case VirtualAxis::Source::MouseY:
        return mouseDelta_.y * d.sensitivity;
    case VirtualAxis::Source::Keys:
        break;
    }
    const bool negative = GetKey(d.negative) || GetKey(d.altNegative);
    const bool positive = GetKey(d.positive) || GetKey(d.altPositive);
    // Opposite keys cancel out: left arrow with D gives 1 - 1 = 0. Two keys for the same direction
    // count once, so left arrow with A is still -1.
    return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
}

void InputState::advance(VirtualAxis& axis) const {
    if (axis.definition().source == VirtualAxis::Source::Keys) {
        // Uses unscaled time, so axes keep moving while the time scale is zero.
        axis.AdvanceTo(frame(), rawTarget(axis), engine_.frameTime().unscaledDeltaTime);
    }
}

float InputState::GetAxis(const std::string& name) const {
    VirtualAxis* axis = findAxis(name);
    if (axis == nullptr) {
        return 0.0f;
    }
    if (axis->definition().source != VirtualAxis::Source::Keys) {
        // Mouse axes are not smoothed, so both queries give the same value for them.
        return GetAxisRaw(name);
    }
    // Reads between frames see the last frame's value; the first read inside a frame advances it.
    if (frameRunning()) {
        advance(*axis);
    }
    return axis->smoothed();
}

float InputState::GetAxisRaw(const std::string& name) const {
    const VirtualAxis* axis = findAxis(name);
    if (axis == nullptr) {
        return 0.0f;
    }
    // A value from SetAxis wins over keys and mouse until ClearAxis removes it: with 0.3 set, the
    // result is 0.3 even while the right arrow is held.
    return axis->analog().value_or(rawTarget(*axis));
}

void InputState::SetAxis(const std::string& name, float value) {
    // Tested before the clamp, which would let NaN through.
    if (!std::isfinite(value)) {
        core::Debug::LogError("Input: axis '" + name + "' can't take a value that is not a finite number");
        return;
    }
    VirtualAxis* axis = findAxis(name);
    if (axis == nullptr) {
        return;
    }
    if (axis->definition().source == VirtualAxis::Source::Keys) {
        // Key axes stay within -1 to 1, so 1.7 becomes 1; mouse axes are movement per frame and
        // have no such limit.
        value = std::clamp(value, -1.0f, 1.0f);
    }
    apply([axis, value] { axis->setAnalog(value); });
}

void InputState::ClearAxis(const std::string& name) {
    if (VirtualAxis* axis = findAxis(name)) {
        // An empty optional hands the axis back to its keys or mouse movement.
        apply([axis] { axis->setAnalog(std::nullopt); });
    }
}

// ---- touches

Touch* InputState::findTouch(int fingerId) {
    // Touches that have ended but are still listed are passed over, so a finger can go down again
    // before its old record is gone. The pointer holds only until touches_ changes.
    const auto found = std::ranges::find_if(touches_, [&](const Touch& t) {
        return t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
    return found == touches_.end() ? nullptr : &*found;
}

// Returns a copy, or a default Touch after an error. Places shift when ended touches are erased,
// so following one finger across frames takes its fingerId.
Touch InputState::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        core::Debug::LogError("Input: no touch at index " + std::to_string(index) + " (there are " +
                              std::to_string(touchCount()) + ")");
        return Touch{};
    }
    return touches_[static_cast<std::size_t>(index)];
}

void InputState::BeginTouch(int fingerId, glm::vec2 position) {
    if (!Finite(position)) {
        core::Debug::LogError("Input: a touch position must be finite");
        return;
    }
    apply([this, fingerId, position] {
        // Checked when the change is applied, because a lift queued just before may have freed
        // this finger.
        if (findTouch(fingerId) != nullptr) {
            core::Debug::LogWarning("Input: finger " + std::to_string(fingerId) + " is already down");
            return;
        }
        touches_.push_back(Touch{fingerId, position, glm::vec2(0.0f), TouchPhase::Began});
    });
}

void InputState::MoveTouch(int fingerId, glm::vec2 position) {
    if (!Finite(position)) {
        core::Debug::LogError("Input: a touch position must be finite");
        return;
    }
    apply([this, fingerId, position] {
        Touch* touch = findTouch(fingerId);
        if (touch == nullptr) {
            core::Debug::LogWarning("Input: finger " + std::to_string(fingerId) +
                                    " is not down; move ignored");
            return;
        }
        // Adds up, so several moves between two frames are not lost: from x 10 to 14 and then 19
        // gives a delta of 9. It needs the old position, which the next line replaces.
        touch->deltaPosition += position - touch->position;
        touch->position = position;
        // A touch that moves in its first frame still reads as begun, so game code does not miss
        // the start.
        if (touch->phase != TouchPhase::Began) {
            touch->phase = TouchPhase::Moved;
        }
    });
}

void InputState::EndTouch(int fingerId) {
    apply([this, fingerId] {
        Touch* touch = findTouch(fingerId);
        if (touch == nullptr) {
            core::Debug::LogWarning("Input: finger " + std::to_string(fingerId) +
                                    " is not down; lift ignored");
            return;
        }
        // The touch stays in the list with its last position for one frame, and endTouchesFrame
        // removes it afterwards.
        touch->phase = TouchPhase::Ended;
    });
}

// ---- mouse and tilt

bool InputState::validMouseButton(int button) const {
    if (button >= 0 && button < kMouseButtons) {
        return true;
    }
    core::Debug::LogError("Input: no mouse button " + std::to_string(button));
    return false;
}

bool InputState::GetMouseButton(int button) const {
    // The check comes first in the &&, so an invalid button gives false and never reaches the
    // array.
    return validMouseButton(button) && mouseButtons_[static_cast<std::size_t>(button)].held;
}

bool InputState::GetMouseButtonDown(int button) const {
    return validMouseButton(button) && mouseButtons_[static_cast<std::size_t>(button)].down;
}

bool InputState::GetMouseButtonUp(int button) const {
    return validMouseButton(button) && mouseButtons_[static_cast<std::size_t>(button)].up;
}

void InputState::PressMouseButton(int button) {
    if (validMouseButton(button)) {
        apply([this, button] { press(mouseButtons_[static_cast<std::size_t>(button)]); });
    }
}

void InputState::ReleaseMouseButton(int button) {
    if (validMouseButton(button)) {
        apply([this, button] { release(mouseButtons_[static_cast<std::size_t>(button)]); });
    }
}

void InputState::MoveMouse(glm::vec2 position) {
    if (!Finite(position)) {
        core::Debug::LogError("Input: a mouse position must be finite");
        return;
    }
    apply([this, position] {
        // Sums every move since the last EndOfFrame, and must use the old position before it is
        // replaced.
        mouseDelta_ += position - mousePosition_;
        mousePosition_ = position;
    });
}

void InputState::SetAcceleration(glm::vec3 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || !std::isfinite(value.z)) {
        core::Debug::LogError("Input: acceleration must be finite");
        return;
    }
    // The last value set wins and stays across frames; EndOfFrame does not reset it.
    apply([this, value] { acceleration_ = value; });
}

} // namespace tv::input
