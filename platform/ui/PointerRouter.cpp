/*
 * Follows pointers by id from press to lift and turns them into the actions of Interaction.h. Down
 * finds the widget under the point and stores a Press with the controls it engaged; Move feeds
 * that record's slider and drag; Up removes the record, releases the controls and may then click.
 * Positions are measured against the layout passed to each call, so a widget may move or resize
 * during a press.
 */
#include "platform/ui/PointerRouter.h"

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/PointerDrag.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace tv::ui {
namespace {

bool IsWidget(const core::GameObject& object) {
    return object.GetComponent<Button>() != nullptr || object.GetComponent<Toggle>() != nullptr ||
           object.GetComponent<Slider>() != nullptr || object.GetComponent<PointerHold>() != nullptr ||
           object.GetComponent<PointerDrag>() != nullptr;
}

} // namespace

core::GameObject* PointerRouter::WidgetAt(glm::vec2 point, const CanvasLayout& layout) {
    const PlacedElement* hit = layout.HitTest(point);
    if (hit == nullptr) {
        return nullptr;
    }
    // Climbs from the hit element to its ancestors, so a press on a label inside a button finds
    // the button. A front element with no widget above it gives null; elements behind it are not
    // tried.
    for (core::Transform* at = &hit->object->transform(); at != nullptr; at = at->parent()) {
        if (IsWidget(at->gameObject())) {
            return &at->gameObject();
        }
    }
    return nullptr;
}

void PointerRouter::Slide(Slider& slider, glm::vec2 point, const CanvasLayout& layout) {
    const PlacedElement* placed = layout.Find(slider.gameObject());
    if (placed == nullptr || placed->rect.size().x <= 0.0f) {
        return;
    }
    // Clamped, so a finger beyond an end gives that end's value. With a left edge of 100, width
    // 200 and x at 150, along is 0.25; on a 0..10 slider that sets 2.5.
    const float along = std::clamp((point.x - placed->rect.min.x) / placed->rect.size().x, 0.0f, 1.0f);
    SetSlider(slider, slider.minValue() + along * (slider.maxValue() - slider.minValue()));
}

bool PointerRouter::DragOffset(const PointerDrag& drag, glm::vec2 point, const CanvasLayout& layout,
                               glm::vec2& offset) {
    const PlacedElement* placed = layout.Find(drag.gameObject());
    if (placed == nullptr || placed->rect.size().x <= 0.0f || placed->rect.size().y <= 0.0f) {
        return false;
    }
    // With centre (200, 100) and size 100 x 100, a point at (250, 100) gives (1, 0). The size test
    // above prevents division by zero.
    offset = (point - placed->rect.center()) / (placed->rect.size() * 0.5f);
    return true;
}

PointerRouter::Press* PointerRouter::find(int pointerId) {
    for (Press& press : presses_) {
        if (press.pointerId == pointerId) {
            return &press;
        }
    }
    return nullptr;
}

void PointerRouter::Down(int pointerId, glm::vec2 point, const CanvasLayout& layout) {
    if (Press* earlier = find(pointerId)) {
        // A press whose lift never came (the window lost it): let go of it first.
        Release(*earlier);
        std::erase_if(presses_, [pointerId](const Press& press) { return press.pointerId == pointerId; });
    }
    core::GameObject* target = WidgetAt(point, layout);
    if (target == nullptr) {
        return;
    }
    Press press{pointerId, target, nullptr, nullptr, nullptr};
    // Stored only when the press landed, so a finger that was refused cannot later release a hold
    // that another finger owns.
    if (PointerHold* hold = target->GetComponent<PointerHold>(); hold != nullptr && PointerDown(*hold)) {
        press.hold = hold;
    }
    if (Slider* slider = target->GetComponent<Slider>()) {
        // Stored whether or not the first slide lands; later moves go through SetSlider's checks
        // again.
        press.slider = slider;
        Slide(*slider, point, layout);
    }
    glm::vec2 offset{0.0f};
    if (PointerDrag* drag = target->GetComponent<PointerDrag>();
        drag != nullptr && DragOffset(*drag, point, layout, offset) && DragBegin(*drag, offset)) {
        press.drag = drag;
    }
    // Recorded even when no hold, slider or drag was engaged, since Up needs the target to click a
    // button or toggle.
    presses_.push_back(std::move(press));
}

void PointerRouter::Move(int pointerId, glm::vec2 point, const CanvasLayout& layout) {
    Press* press = find(pointerId);
    if (press == nullptr) {
        return;
    }
    if (press->slider) {
        Slide(*press->slider, point, layout);
    }
    glm::vec2 offset{0.0f};
    if (PointerDrag* drag = press->drag.get(); drag != nullptr && DragOffset(*drag, point, layout, offset)) {
        DragTo(*drag, offset);
    }
}

void PointerRouter::Up(int pointerId, glm::vec2 point, const CanvasLayout& layout) {
    Press* press = find(pointerId);
    if (press == nullptr) {
        return;
    }
    // Moved out before the erase, which would invalidate the pointer into presses_. The record is
    // also gone before any release listener runs.
    Press lifted = std::move(*press);
    std::erase_if(presses_, [pointerId](const Press& each) { return each.pointerId == pointerId; });
    Release(lifted);
    core::GameObject* target = lifted.target.get();
    // Controls are released before this test, so a finger that slid off the widget still lets go
    // but does not click.
    if (target == nullptr || WidgetAt(point, layout) != target) {
        return;
    }
    // A button takes precedence: an object with both a Button and a Toggle gets only the button's
    // click.
    if (Button* button = target->GetComponent<Button>()) {
        Click(*button);
    } else if (Toggle* toggle = target->GetComponent<Toggle>()) {
        Click(*toggle);
    }
}

void PointerRouter::Release(Press& press) {
    // The held() test avoids PointerUp's warning when the control has already been released some
    // other way.
    if (PointerHold* hold = press.hold.get(); hold != nullptr && hold->held()) {
        PointerUp(*hold);
    }
    if (PointerDrag* drag = press.drag.get(); drag != nullptr && drag->dragging()) {
        DragEnd(*drag);
    }
}

void PointerRouter::CancelAll() {
    for (Press& press : presses_) {
        Release(press);
    }
    presses_.clear();
}

} // namespace tv::ui
