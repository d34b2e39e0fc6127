#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/PointerRouter.h"

#include <string>

namespace tv::scenes {

// A player's finger on the 1280 x 720 screen: it finds a control where the canvas layout puts it this frame
// and presses there through the window's pointer route, so a control that is switched off, off screen or
// covered by a panel cannot be pressed.
class Finger {
public:
    static constexpr glm::vec2 kScreen = ui::CanvasLayout::kReferenceResolution;

    // Where a finger lands on the control: the middle of its rectangle, when that lies on the screen and
    // nothing is drawn over it there; otherwise null.
    static const ui::PlacedElement* Reach(const ui::CanvasLayout& layout, const core::GameObject& control) {
        const ui::PlacedElement* placed = layout.Find(control);
        if (placed == nullptr || !ui::ScreenRect{{0.0f, 0.0f}, kScreen}.Contains(placed->rect.center())) {
            return nullptr;
        }
        const ui::PlacedElement* hit = layout.HitTest(placed->rect.center());
        if (hit == nullptr ||
            (hit->object != &control && !hit->object->transform().IsChildOf(control.transform()))) {
            return nullptr;
        }
        return placed;
    }

    // The first active object of that name, or null.
    static bool OnScreen(const std::string& name) {
        const core::GameObject* control = core::GameObject::Find(name);
        return control != nullptr && Reach(ui::CanvasLayout(kScreen), *control) != nullptr;
    }

    // A tap: down and up at the control's middle. False, touching nothing, when a finger cannot reach it.
    static bool Tap(const std::string& name) {
        const core::GameObject* control = core::GameObject::Find(name);
        if (control == nullptr) {
            return false;
        }
        const ui::CanvasLayout layout(kScreen);
        const ui::PlacedElement* placed = Reach(layout, *control);
        if (placed == nullptr) {
            return false;
        }
        ui::PointerRouter finger;
        finger.Down(0, placed->rect.center(), layout);
        finger.Up(0, placed->rect.center(), layout);
        return true;
    }
};

} // namespace tv::scenes
