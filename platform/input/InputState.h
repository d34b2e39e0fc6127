#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/input/VirtualAxis.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tv::core {
class Engine;
}

namespace tv::input {

// The player's hands as one engine sees them: keys, the back key, named axes and buttons, touches, the mouse
// and the accelerometer. Game code reads it through Input; tests, the autoplay driver and the window front
// end drive it with the Press/Release/Touch/... calls below.
//
// Frames: what the driver does between two frames is what the next frame reads. A key pressed between
// frames reads Down for exactly that next frame (and held until released); a touch begun reads Began for
// one frame, then Moved or Stationary, and Ended for one frame after it lifts. The edges are cleared at the
// end of each frame. A change made while a frame runs (from a behaviour) waits for the end of that frame,
// so it is seen whole by the next frame rather than by half of this one. Reads between frames see the held
// keys, touches and smoothed axes of the frame just ended, its edges and mouse movement already cleared.
class InputState final : public core::EngineSystem {
public:
    static constexpr int kMouseButtons = 3;

    explicit InputState(core::Engine& engine);

    // Reading.
    bool GetKey(KeyCode key) const { return keys_[slot(key)].held; }
    bool GetKeyDown(KeyCode key) const { return keys_[slot(key)].down; }
    bool GetKeyUp(KeyCode key) const { return keys_[slot(key)].up; }
    // Named buttons: "Jump" (Space), "Submit" (Return), "Cancel" (Escape), "Fire1" (LeftControl or mouse 0).
    bool GetButton(const std::string& name) const;
    bool GetButtonDown(const std::string& name) const;
    bool GetButtonUp(const std::string& name) const;
    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const;
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Touch GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 mousePosition() const { return mousePosition_; }
    // The device's acceleration in g, x along the screen's width and y along its height; a phone lying flat
    // face up reads (0, 0, -1). Zero until a driver tilts the device.
    glm::vec3 acceleration() const { return acceleration_; }

    // Driving.
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void SetAxis(const std::string& name, float value);
    void ClearAxis(const std::string& name);
    void BeginTouch(int fingerId, glm::vec2 position);
    void MoveTouch(int fingerId, glm::vec2 position);
    void EndTouch(int fingerId);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void MoveMouse(glm::vec2 position);
    void SetAcceleration(glm::vec3 value);

    void EndOfFrame() override;

private:
    struct Edges {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    static std::size_t index(KeyCode key) { return static_cast<std::size_t>(key); }
    // Reads of a code outside the enumeration see the never-held None slot.
    static std::size_t slot(KeyCode key) { return index(key) < kKeyCodeCount ? index(key) : 0; }
    static bool drivable(KeyCode key);
    static void press(Edges& edges);
    static void release(Edges& edges);
    static void clearEdges(Edges& edges);

    // Applies a change now between frames, or queues it for the end of the running frame.
    void apply(std::function<void()> change);
    bool frameRunning() const;
    std::uint64_t frame() const;
    VirtualAxis* findAxis(const std::string& name) const;
    float rawTarget(const VirtualAxis& axis) const;
    void advance(VirtualAxis& axis) const;
    // The keys and mouse button behind a named button; empty (with one error) for an unknown name.
    std::vector<const Edges*> buttonEdges(const std::string& name) const;
    bool validMouseButton(int button) const;
    Touch* findTouch(int fingerId);
    void endTouchesFrame();

    core::Engine& engine_;
    std::array<Edges, kKeyCodeCount> keys_{};
    std::array<Edges, kMouseButtons> mouseButtons_{};
    glm::vec2 mousePosition_{0.0f, 0.0f};
    glm::vec2 mouseDelta_{0.0f, 0.0f};
    glm::vec3 acceleration_{0.0f, 0.0f, 0.0f};
    std::vector<Touch> touches_;
    // Smoothing advances lazily on the first read of a frame (or at its end), so reads see this frame's
    // value.
    mutable std::vector<VirtualAxis> axes_;
    mutable std::set<std::string> reportedNames_;
    std::vector<std::function<void()>> queued_;
    std::uint64_t endedFrame_ = 0;
};

} // namespace tv::input
