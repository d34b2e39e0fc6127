/*
 * Works the game's controls by name, as a finger on the screen would. Each action lays out the
 * canvas afresh, lets aim find a point where the control really takes the touch, and sends pointer
 * events there through router_. Taps and slides press and release at once; Hold and Drag keep an
 * entry in held_, with a pointer number of its own, until they are lifted. An action that fails
 * returns false and leaves its reason in missed_.
 */
#include "app/pilot/Finger.h"

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/ui/PointerDrag.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/Selectable.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

namespace tv::app {
namespace {

// The finger that taps; holds each take one of their own after it.
constexpr int kTapPointer = 0;
// Places tried within a control, its middle first, then across it, so a control partly covered by a panel
// is pressed where it shows.
constexpr std::array<glm::vec2, 9> kPlaces{{{0.5f, 0.5f},
                                            {0.2f, 0.5f},
                                            {0.8f, 0.5f},
                                            {0.5f, 0.2f},
                                            {0.5f, 0.8f},
                                            {0.2f, 0.2f},
                                            {0.8f, 0.2f},
                                            {0.2f, 0.8f},
                                            {0.8f, 0.8f}}};

// The control's widget is switched off: a press there lands on it and does nothing.
bool SwitchedOff(const core::GameObject& control) {
    const auto* widget = control.GetComponent<ui::Selectable>();
    return widget != nullptr && (!widget->enabled() || !widget->interactable);
}

// What a player sees covering `control` where `hit` takes the finger: the panel `hit` belongs to (its
// outermost object below the canvas), or `hit` itself when that panel holds the control too.
std::string Cover(const core::GameObject& hit, const core::GameObject& control) {
    const core::Transform* panel = &hit.transform();
    // Stops one level below the root. With a canvas holding Shop, and Shop holding Popup, a hit on
    // Popup climbs to Shop.
    while (panel->parent() != nullptr && panel->parent()->parent() != nullptr) {
        panel = panel->parent();
    }
    // If the panel is among the control's own ancestors, naming it would not tell what is in the
    // way, so the object hit is named instead.
    for (const core::Transform* at = &control.transform(); at != nullptr; at = at->parent()) {
        if (at == panel) {
            return hit.name;
        }
    }
    return panel->gameObject().name;
}

// Why no object of that name is laid out on screen.
std::string NotShown(std::string_view name) {
    // Tells an object that exists but isn't laid out from a name no living object has.
    for (const auto& object : core::Engine::current().objects()) {
        if (object->alive() && object->name == name) {
            return fmt::format("\"{}\" is not on screen", name);
        }
    }
    return fmt::format("there is no \"{}\"", name);
}

} // namespace

// Returns false so that a caller can record the reason and fail in one statement.
bool Finger::miss(std::string why) {
    missed_ = std::move(why);
    return false;
}

// Several elements may share a name; the first that can be pressed wins, and otherwise the reason
// from the last one tried is kept. With `at` only that one place is tried, given as a fraction of
// the visible part.
std::optional<glm::vec2> Finger::aim(std::string_view name, const ui::CanvasLayout& layout,
                                     std::optional<glm::vec2> at) {
    const ui::ScreenRect screen{{0.0f, 0.0f}, screen_};
    std::string why;
    for (const ui::PlacedElement& element : layout.elements()) {
        if (element.object->name != name) {
            continue;
        }
        // Cut to the screen first, so fractions refer to what shows: a control from x = -100 to
        // 100 is pressed at 50 for its middle, not at 0.
        const ui::ScreenRect shown{glm::max(element.rect.min, screen.min),
                                   glm::min(element.rect.max, screen.max)};
        if (shown.min.x >= shown.max.x || shown.min.y >= shown.max.y) {
            why = fmt::format("\"{}\" is off screen", name);
            continue;
        }
        const auto* control = element.object;
        using Places = std::span<const glm::vec2>;
        const Places places = at ? Places(&*at, 1) : Places(kPlaces);
        for (const glm::vec2 place : places) {
            const glm::vec2 point = shown.min + place * shown.size();
            if (ui::PointerRouter::WidgetAt(point, layout) == control) {
                // Ends the search at once, without trying further places or another element of
                // that name.
                if (SwitchedOff(*control)) {
                    miss(fmt::format("\"{}\" is switched off", name));
                    return std::nullopt;
                }
                return point;
            }
        }
        // Looks at the centre only, to find a name for the message; the places above have already
        // failed.
        const ui::PlacedElement* cover = layout.HitTest(shown.center());
        why = cover != nullptr
                  ? fmt::format("\"{}\" is covered by \"{}\"", name, Cover(*cover->object, *control))
                  : fmt::format("\"{}\" takes no touch", name);
    }
    miss(why.empty() ? NotShown(name) : why);
    return std::nullopt;
}

bool Finger::press(std::string_view name, std::optional<glm::vec2> at) {
    const ui::CanvasLayout layout(screen_);
    const std::optional<glm::vec2> point = aim(name, layout, at);
    if (!point) {
        return false;
    }
    // Down and Up use the same point and layout, so the release lands where the press did.
    router_.Down(kTapPointer, *point, layout);
    router_.Up(kTapPointer, *point, layout);
    return true;
}

bool Finger::Tap(std::string_view name) {
    return press(name, std::nullopt);
}

bool Finger::Slide(std::string_view name, float fraction) {
    // Out-of-range fractions go to the nearer edge: 1.5 presses at the right end, halfway up.
    return press(name, glm::vec2(std::clamp(fraction, 0.0f, 1.0f), 0.5f));
}

bool Finger::CanPress(std::string_view name) {
    // aim overwrites missed_ when it fails; putting the old text back keeps a mere question from
    // hiding the reason of the last real failure.
    const std::string kept = missed_;
    const bool can = aim(name, ui::CanvasLayout(screen_)).has_value();
    missed_ = kept;
    return can;
}

void Finger::LiftAll() {
    router_.CancelAll();
    held_.clear();
}

// Does nothing for a name that isn't held. The release goes to the last point stored for that
// finger.
void Finger::lift(std::string_view name) {
    if (const auto found = held_.find(name); found != held_.end()) {
        router_.Up(found->second.pointerId, found->second.point, ui::CanvasLayout(screen_));
        held_.erase(found);
    }
}

// Gives a name already held its existing finger. A new name gets the next number, so two controls
// can be held at the same time without sharing a pointer.
Finger::Held& Finger::keep(std::string_view name) {
    auto found = held_.find(name);
    if (found == held_.end()) {
        found = held_.emplace(std::string(name), Held{nextPointer_++, {}, nullptr, nullptr}).first;
    }
    return found->second;
}

// Meant to be called each frame: a button still held returns early without a second press, and
// letting go of one that isn't held succeeds.
bool Finger::Hold(std::string_view name, bool held) {
    if (!held) {
        lift(name);
        return true;
    }
    if (const auto found = held_.find(name);
        found != held_.end() && found->second.hold && found->second.hold->held()) {
        return true;
    }
    // A button let go of under the finger (switched off, or its panel closed) is pressed again where it
    // shows now, by the same finger.
    const ui::CanvasLayout layout(screen_);
    const std::optional<glm::vec2> point = aim(name, layout);
    if (!point) {
        return false;
    }
    // aim has just found the control at this point, so WidgetAt gives an object here; what may be
    // lacking is the PointerHold.
    auto* hold = ui::PointerRouter::WidgetAt(*point, layout)->GetComponent<ui::PointerHold>();
    if (hold == nullptr) {
        return miss(fmt::format("\"{}\" is no touch button", name));
    }
    Held& kept = keep(name);
    kept.point = *point;
    kept.hold = hold;
    router_.Down(kept.pointerId, *point, layout);
    // The button itself is asked whether the press took. If not, the entry stays, and the next
    // call tries again with the same finger.
    return hold->held() || miss(fmt::format("\"{}\" did not take the finger", name));
}

// The offset counts in half sizes from the control's centre, and a zero offset lifts the finger.
bool Finger::Drag(std::string_view name, glm::vec2 offset) {
    if (offset == glm::vec2(0.0f)) {
        lift(name);
        return true;
    }
    const ui::CanvasLayout layout(screen_);
    const auto found = held_.find(name);
    // A drag under way skips the press and only moves. Otherwise the finger first goes down in the
    // middle.
    if (found == held_.end() || !found->second.drag || !found->second.drag->dragging()) {
        const std::optional<glm::vec2> middle = aim(name, layout, glm::vec2(0.5f));
        if (!middle) {
            return false;
        }
        auto* drag = ui::PointerRouter::WidgetAt(*middle, layout)->GetComponent<ui::PointerDrag>();
        if (drag == nullptr) {
            return miss(fmt::format("\"{}\" is no drag control", name));
        }
        Held& kept = keep(name);
        kept.drag = drag;
        router_.Down(kept.pointerId, *middle, layout);
        if (!drag->dragging()) {
            return miss(fmt::format("\"{}\" did not take the finger", name));
        }
    }
    // Looked up again because found may still be the end of held_ when the drag has just begun.
    Held& kept = keep(name);
    const ui::PlacedElement* placed = layout.Find(kept.drag->gameObject());
    // The control left the layout during the drag, so the finger is lifted instead of staying down
    // on nothing.
    if (placed == nullptr) {
        lift(name);
        return miss(NotShown(name));
    }
    // For a control 200 wide with its centre at 300, an offset of 1 gives 300 + 1 * 200 * 0.5 =
    // 400, its right edge. Larger offsets go beyond it.
    kept.point = placed->rect.center() + offset * placed->rect.size() * 0.5f;
    router_.Move(kept.pointerId, kept.point, layout);
    return true;
}

} // namespace tv::app
