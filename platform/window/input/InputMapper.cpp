/*
 * Translates SDL events into input state and UI pointer calls, and lets held keys press on-screen
 * buttons. Handle sorts the events: mouse and fingers meet in pointer(), which updates the input
 * state before the router, while keys go through key() into heldKeys_. That list is what
 * SyncDriveButtons, the steering and the key tilt read, so it must be up to date before they run.
 * Losing focus empties it and pauses the engine.
 */
#include "platform/window/input/InputMapper.h"

#include "platform/core/engine/Engine.h"
#include "platform/input/InputState.h"
#include "platform/packages/car/CarTouchControls.h"
#include "platform/packages/car/SteeringWheel.h"
#include "platform/services/ads/MobileAdsService.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/KeyBinding.h"
#include "platform/ui/PointerHold.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <utility>

namespace tv::window {
namespace {

using input::KeyCode;

enum Phase { kDown, kMove, kUp };

// Where a window-space point (top-left origin, window units) is on the drawable (bottom-left, pixels).
glm::vec2 ToScreen(Uint32 windowId, glm::vec2 point, glm::vec2 screen) {
    int width = 0;
    int height = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        SDL_GetWindowSize(window, &width, &height);
    }
    // With an 800x600 window on a 1600x1200 drawable, the point (100, 50) scales to (200, 100) and
    // flips to (200, 1100). An unknown window or an empty size leaves the scale at 1.
    const glm::vec2 scale = width > 0 && height > 0 ? screen / glm::vec2(width, height) : glm::vec2(1.0f);
    const glm::vec2 pixels = point * scale;
    return {pixels.x, screen.y - pixels.y};
}

} // namespace

KeyCode InputMapper::KeyOf(int scancode) {
    // The offset is carried from one enum to the other, so KeyCode must keep A to Z consecutive,
    // and likewise Alpha1 to Alpha9 below.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    }
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    }
    // SDL puts the scancode of 0 after that of 9, so zero is mapped here and not in the digit
    // range above.
    static const std::pair<int, KeyCode> kOthers[] = {
        {SDL_SCANCODE_0, KeyCode::Alpha0},
        {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
        {SDL_SCANCODE_AC_BACK, KeyCode::Escape},
        {SDL_SCANCODE_RETURN, KeyCode::Return},
        {SDL_SCANCODE_SPACE, KeyCode::Space},
        {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace},
        {SDL_SCANCODE_TAB, KeyCode::Tab},
        {SDL_SCANCODE_DELETE, KeyCode::Delete},
        {SDL_SCANCODE_UP, KeyCode::UpArrow},
        {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
        {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},
        {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
        {SDL_SCANCODE_INSERT, KeyCode::Insert},
        {SDL_SCANCODE_HOME, KeyCode::Home},
        {SDL_SCANCODE_END, KeyCode::End},
        {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
        {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
        {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
        {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
        {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
        {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
        {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
        {SDL_SCANCODE_RALT, KeyCode::RightAlt},
    };
    for (const auto& [code, key] : kOthers) {
        if (code == scancode) {
            return key;
        }
    }
    return KeyCode::None;
}

bool InputMapper::Handle(const SDL_Event& event, glm::vec2 screen) {
    switch (event.type) {
    case SDL_QUIT:
        return false;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // The system's auto-repeat would otherwise press the key again and add it to heldKeys_ a
        // second time.
        if (event.key.repeat == 0) {
            key(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        }
        break;
    case SDL_SENSORUPDATE:
        tilt_.Handle(event, engine_.system<input::InputState>());
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            focus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        break;
    case SDL_MOUSEMOTION:
        // SDL can also report a finger as a mouse under this id; taking both would deliver one
        // touch twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            pointer(0, ToScreen(event.motion.windowID, {event.motion.x, event.motion.y}, screen), screen,
                    kMove);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        auto& state = engine_.system<input::InputState>();
        // Buttons other than left and right all count as 2, and only button 0 goes on to the UI as
        // a pointer.
        const int button =
            event.button.button == SDL_BUTTON_LEFT ? 0 : (event.button.button == SDL_BUTTON_RIGHT ? 1 : 2);
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        down ? state.PressMouseButton(button) : state.ReleaseMouseButton(button);
        if (button == 0) {
            pointer(0, ToScreen(event.button.windowID, {event.button.x, event.button.y}, screen), screen,
                    down ? kDown : kUp);
        }
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as shares of the window from the top left: (0.25, 0.25) on a
        // 1600x1200 drawable is (400, 900) from the bottom left.
        const glm::vec2 point{event.tfinger.x * screen.x, (1.0f - event.tfinger.y) * screen.y};
        const int phase = event.type == SDL_FINGERDOWN ? kDown : (event.type == SDL_FINGERUP ? kUp : kMove);
        pointer(fingerSlot(event.tfinger.fingerId), point, screen, phase);
        // The slot is released only after pointer() has used it to end the touch.
        if (phase == kUp) {
            fingers_.erase(event.tfinger.fingerId);
        }
        break;
    }
    default:
        break;
    }
    return true;
}

// Slots count up from 1 and are not reused: two fingers get 1 and 2, and the first, lifted and put
// down again, gets 3. A finger not seen before gets a slot whatever its phase.
int InputMapper::fingerSlot(std::int64_t finger) {
    const auto found = fingers_.find(finger);
    return found != fingers_.end() ? found->second : fingers_.emplace(finger, nextFinger_++).first->second;
}

void InputMapper::pointer(int id, glm::vec2 point, glm::vec2 screen, int phase) {
    auto& state = engine_.system<input::InputState>();
    if (id == 0) {
        state.MoveMouse(point);
    } else if (phase == kDown) {
        state.BeginTouch(id, point);
    } else if (phase == kMove) {
        state.MoveTouch(id, point);
    } else {
        state.EndTouch(id);
    }
    // A mouse moving with no button down is no touch, so it updates the mouse position but does
    // not reach the router as a drag.
    if (id == 0 && phase == kMove && !state.GetMouseButton(0)) {
        return;
    }
    const ui::CanvasLayout layout(screen);
    if (phase == kDown) {
        router_.Down(id, point, layout);
    } else if (phase == kMove) {
        router_.Move(id, point, layout);
    } else {
        router_.Up(id, point, layout);
    }
}

void InputMapper::key(KeyCode code, bool down) {
    if (code == KeyCode::None) {
        return;
    }
    auto& state = engine_.system<input::InputState>();
    if (down) {
        state.PressKey(code);
        heldKeys_.push_back(code);
    } else {
        state.ReleaseKey(code);
        std::erase(heldKeys_, code);
    }
    // Synced at once and not left to the next frame, so a key pressed and released between two
    // frames still presses and releases its button.
    SyncDriveButtons();
    keyTilt();
}

bool InputMapper::heldKey(KeyCode code) const {
    return code != KeyCode::None && std::find(heldKeys_.begin(), heldKeys_.end(), code) != heldKeys_.end();
}

int InputMapper::sideways() const {
    const bool left = heldKey(KeyCode::LeftArrow) || heldKey(KeyCode::A);
    const bool right = heldKey(KeyCode::RightArrow) || heldKey(KeyCode::D);
    // Opposite keys cancel out: left and right together give 1 - 1 = 0.
    return (right ? 1 : 0) - (left ? 1 : 0);
}

void InputMapper::keyTilt() {
    tilt_.Keys(sideways(), engine_.system<input::InputState>());
}

void InputMapper::focus(bool gained) {
    if (!gained) {
        // Nothing stays held while the game is away: every finger and key is lifted first.
        router_.CancelAll();
        auto& state = engine_.system<input::InputState>();
        for (const KeyCode code : heldKeys_) {
            state.ReleaseKey(code);
        }
        // Must be empty before the next two calls, which read it to let go of the drive buttons
        // and level the tilt.
        heldKeys_.clear();
        SyncDriveButtons();
        keyTilt();
    }
    focused_ = gained;
    // Coming back to a full-screen advert still up leaves the game paused behind it until it closes.
    const auto* ads = engine_.findSystem<services::MobileAdsService>();
    // Regaining focus resumes the engine only if no full-screen advert is showing; without an ads
    // system, focus alone decides.
    engine_.SetApplicationPaused(!gained || (ads != nullptr && ads->fullScreenShowing()));
}

void InputMapper::SyncDriveButtons() {
    const auto wanted = [this](const ui::KeyBinding& binding) {
        return heldKey(binding.key) || heldKey(binding.alternative);
    };
    // Releases come first. A binding with two keys stays pressed until both are up, and an entry
    // whose binding no longer exists is simply removed.
    for (auto it = keyHolds_.begin(); it != keyHolds_.end();) {
        const ui::KeyBinding* binding = it->second.get();
        if (binding != nullptr && wanted(*binding)) {
            ++it;
            continue;
        }
        if (auto* hold = binding ? binding->GetComponent<ui::PointerHold>() : nullptr) {
            if (hold->held()) {
                ui::PointerUp(*hold);
            }
            // The tap follows PointerUp, the order in which a lifted finger releases a button and
            // then clicks it.
            if (auto* button = hold->GetComponent<ui::Button>(); binding->tapOnRelease && button != nullptr) {
                ui::Click(*button);
            }
        }
        it = keyHolds_.erase(it);
    }
    // Only a held key can press a button, so the scene is searched for bindings only while one is down.
    if (!heldKeys_.empty()) {
        for (ui::KeyBinding* binding : core::FindObjectsOfType<ui::KeyBinding>()) {
            // An entry in keyHolds_ means the button is already pressed by this mapper, so its
            // second key does not press it again.
            if (!wanted(*binding) || keyHolds_.contains(binding->key)) {
                continue;
            }
            auto* hold = binding->GetComponent<ui::PointerHold>();
            // A button already held, by a finger for instance, is left alone. Only an accepted
            // press is recorded, so a refused one is tried again at the next sync while the key is
            // down.
            if (hold != nullptr && hold->enabled() && !hold->held() && ui::PointerDown(*hold)) {
                keyHolds_[binding->key] = binding;
            }
        }
    }
    auto* controls = core::FindObjectOfType<packages::CarTouchControls>();
    if (controls != nullptr && controls->wheel) {
        // Written on every sync, zero included, so the wheel's key turn ends when the keys come
        // up.
        controls->wheel->keyTurn = static_cast<float>(sideways());
    }
}

} // namespace tv::window
