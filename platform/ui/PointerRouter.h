#pragma once

#include "platform/core/objects/Ref.h"

#include <glm/vec2.hpp>

#include <vector>

namespace tv::core {
class GameObject;
}

namespace tv::ui {

class CanvasLayout;
class PointerDrag;
class PointerHold;
class Slider;

// Turns fingers (and the mouse, as finger 0) on the screen into the widget actions of Interaction.h, so a
// real pointer takes the same route as the tests and the autoplay driver. A press lands on the frontmost
// element that takes the pointer (CanvasLayout::HitTest) and acts on the nearest widget on that element or
// above it: a touch button is held from press to lift; a slider follows the finger; a button or toggle is
// clicked when the finger lifts over the widget it went down on, as on a phone; a drag control (a stick, a
// steering wheel) follows the finger from press to lift wherever it goes.
class PointerRouter {
public:
    void Down(int pointerId, glm::vec2 point, const CanvasLayout& layout);
    void Move(int pointerId, glm::vec2 point, const CanvasLayout& layout);
    void Up(int pointerId, glm::vec2 point, const CanvasLayout& layout);
    // Lifts every finger without clicking anything, so no control stays held when the window loses focus.
    void CancelAll();
    // The widget a press at `point` would act on: the nearest widget on the frontmost element there that
    // takes the pointer, or above it; null when there is none.
    static core::GameObject* WidgetAt(glm::vec2 point, const CanvasLayout& layout);

private:
    struct Press {
        int pointerId;
        core::Ref<core::GameObject> target;
        core::Ref<PointerHold> hold;
        core::Ref<Slider> slider;
        core::Ref<PointerDrag> drag;
    };

    static void Slide(Slider& slider, glm::vec2 point, const CanvasLayout& layout);
    // Where `point` is from the drag control's centre in units of its half size; false when the control is
    // not laid out this frame or has no size.
    static bool DragOffset(const PointerDrag& drag, glm::vec2 point, const CanvasLayout& layout,
                           glm::vec2& offset);
    static void Release(Press& press);
    Press* find(int pointerId);

    std::vector<Press> presses_;
};

} // namespace tv::ui
