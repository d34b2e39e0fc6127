/*
 * Finds a named object in a canvas laid out for the finger's screen size and sends a press and a
 * release to the router at its centre. Each call builds its own CanvasLayout, so nothing placed
 * for an earlier frame is reused.
 */
#include "support/Finger.h"

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/ui/CanvasLayout.h"

namespace tv::test {

std::optional<glm::vec2> Finger::Where(const std::string& name) const {
    const core::GameObject* object = core::GameObject::Find(name);
    if (object == nullptr) {
        return std::nullopt;
    }
    const ui::CanvasLayout layout(screen_);
    const ui::PlacedElement* placed = layout.Find(*object);
    if (placed == nullptr) {
        return std::nullopt;
    }
    return placed->rect.center();
}

bool Finger::Reaches(const std::string& name) const {
    const core::GameObject* object = core::GameObject::Find(name);
    const std::optional<glm::vec2> at = Where(name);
    // Where looks up the same name, so once it has given a point, object is not null below.
    if (!at || !ui::ScreenRect{{0.0f, 0.0f}, screen_}.Contains(*at)) {
        return false;
    }
    const ui::CanvasLayout layout(screen_);
    const ui::PlacedElement* hit = layout.HitTest(*at);
    return hit != nullptr &&
           (hit->object == object || hit->object->transform().IsChildOf(object->transform()));
}

bool Finger::Tap(const std::string& name) {
    const std::optional<glm::vec2> at = Where(name);
    if (at) {
        TapAt(*at);
    }
    // True means the object had a place in the layout, not that the press landed on it; Reaches
    // tests that.
    return at.has_value();
}

void Finger::TapAt(glm::vec2 point) {
    const ui::CanvasLayout layout(screen_);
    router_.Down(0, point, layout);
    router_.Up(0, point, layout);
}

} // namespace tv::test
