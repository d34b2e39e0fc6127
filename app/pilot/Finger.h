#pragma once

#include "platform/core/objects/Ref.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/PointerRouter.h"

#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tv::ui {
class PointerDrag;
class PointerHold;
} // namespace tv::ui

namespace tv::app {

// A player's fingers on the screen. Every tap, hold and drag lands at the control's place, found from the
// canvas layout of a screen of the given size, and goes through the pointer route the window feeds: a
// control covered by a panel, switched off or off screen is not pressed, and the finger says why.
class Finger {
public:
    explicit Finger(glm::vec2 screen = ui::CanvasLayout::kReferenceResolution) : screen_(screen) {}

    // Presses and lifts on the control named `name`; false, with the reason in missed(), when no place of it
    // on screen takes the finger.
    bool Tap(std::string_view name);
    // Presses the slider named `name` at `fraction` of its track (0 the left end, 1 the right) and lifts.
    bool Slide(std::string_view name, float fraction);
    // Puts a finger of its own on the touch button named `name`, or lifts it; nothing when it is already so.
    // False, with the reason in missed(), when the button could not be pressed.
    bool Hold(std::string_view name, bool held);
    // Puts a finger of its own on the drag control named `name` (a stick, a wheel), landing on its middle,
    // and moves it to `offset` from there in the control's half sizes ((1, 0) is the middle of its right
    // edge); a zero offset lifts the finger. False, with the reason in missed(), when the control could not
    // be taken.
    bool Drag(std::string_view name, glm::vec2 offset);
    // Lifts every finger without clicking anything, as when the game goes to the background.
    void LiftAll();
    // Whether a control of that name shows on screen where a finger could press it.
    bool CanPress(std::string_view name);

    // Why the last press that failed did not land.
    const std::string& missed() const { return missed_; }

private:
    // A finger kept on a touch button or a drag control between frames.
    struct Held {
        int pointerId;
        glm::vec2 point;
        core::Ref<ui::PointerHold> hold;
        core::Ref<ui::PointerDrag> drag;
    };
    // Where on screen a finger presses the control named `name`, trying `at` (a place within the control,
    // 0 to 1 each way) and, when that is covered, the rest of it; empty, with the reason in missed_, when no
    // place takes the finger.
    std::optional<glm::vec2> aim(std::string_view name, const ui::CanvasLayout& layout,
                                 std::optional<glm::vec2> at = std::nullopt);
    bool press(std::string_view name, std::optional<glm::vec2> at);
    bool miss(std::string why);
    // Lifts the kept finger of that name, if any.
    void lift(std::string_view name);
    Held& keep(std::string_view name);

    glm::vec2 screen_;
    ui::PointerRouter router_;
    std::map<std::string, Held, std::less<>> held_;
    int nextPointer_ = 1;
    std::string missed_;
};

} // namespace tv::app
