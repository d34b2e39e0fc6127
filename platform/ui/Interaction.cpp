/*
 * Checks whether a pointer action may reach a widget, then passes it on to the widget's own method
 * or event. Actions that start something go through Reaches, which logs the reason for a refusal;
 * moves and lifts depend instead on the state an earlier press or drag left in the control. The
 * functions taking a name find the widget with FindNamed and hand it to the matching function
 * here, so the same checks apply to both.
 */
#include "platform/ui/Interaction.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerDrag.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

#include <cmath>
#include <string_view>

namespace tv::ui {
namespace {

// Why a pointer aimed at `target` would not reach it, or empty when it would.
std::string BlockedReason(const core::Behaviour& target, const Selectable* selectable) {
    // Tested first, and the component before its object, so that a destroyed component is not
    // asked for anything further. The first failing test decides the reason that is logged.
    if (!target.alive() || !target.gameObject().alive()) {
        return "it has been destroyed";
    }
    if (!target.gameObject().activeInHierarchy()) {
        return "its object is inactive";
    }
    if (!target.enabled()) {
        return "the component is disabled";
    }
    if (selectable != nullptr && !selectable->interactable) {
        return "it is not interactable";
    }
    // A widget without a graphic on its own object passes; graphics on its children are not
    // consulted.
    if (const auto* graphic = target.GetComponent<Graphic>()) {
        if (!graphic->enabled()) {
            return "its graphic is disabled";
        }
        if (!graphic->raycastTarget) {
            return "its graphic is not a raycast target";
        }
    }
    return {};
}

bool Reaches(const core::Behaviour& target, const Selectable* selectable, std::string_view action) {
    const std::string why = BlockedReason(target, selectable);
    if (why.empty()) {
        return true;
    }
    core::Debug::LogWarning("UI: " + std::string(action) + " on '" + target.name() +
                            "' did not land: " + why);
    return false;
}

// Scans objects in engine order and returns the first match that carries a T, passing over
// namesakes without one. If the first "Play" is inactive and the second is active with a Button,
// the second is returned.
template <class T>
T* FindNamed(const std::string& name, std::string_view widget, std::string_view action,
             bool includeInactive) {
    bool sawInactive = false;
    for (const auto& object : core::Engine::current().objects()) {
        if (!object->alive() || object->name != name) {
            continue;
        }
        if (!includeInactive && !object->activeInHierarchy()) {
            // Noted before the widget is looked up, so the warning can say "inactive" even for an
            // object that has no T.
            sawInactive = true;
            continue;
        }
        if (T* found = object->GetComponent<T>()) {
            return found;
        }
    }
    const std::string why =
        sawInactive ? "the object is inactive" : "no object of that name has a " + std::string(widget);
    core::Debug::LogWarning("UI: " + std::string(action) + " on '" + name + "' did not land: " + why);
    return nullptr;
}

} // namespace

bool Click(Button& button) {
    if (!Reaches(button, &button, "click")) {
        return false;
    }
    // A listener may destroy the button's object, so keep any read of the button before this call.
    button.onClick.Invoke();
    return true;
}

bool Click(Toggle& toggle) {
    if (!Reaches(toggle, &toggle, "click")) {
        return false;
    }
    toggle.setIsOn(!toggle.isOn());
    return true;
}

bool SetToggle(Toggle& toggle, bool isOn) {
    if (!Reaches(toggle, &toggle, "toggle")) {
        return false;
    }
    toggle.setIsOn(isOn);
    return true;
}

bool SetSlider(Slider& slider, float value) {
    if (!Reaches(slider, &slider, "slide")) {
        return false;
    }
    slider.setValue(value);
    // setValue receives the value even when it is NaN; the result then reports that the slide did
    // not land.
    return !std::isnan(value);
}

bool PointerDown(PointerHold& hold) {
    if (!Reaches(hold, nullptr, "press")) {
        return false;
    }
    hold.OnPointerDown();
    return true;
}

bool PointerUp(PointerHold& hold) {
    // Asks held() instead of Reaches, so disabling or deactivating the control during a press does
    // not block its release. A second release is refused because the finger is already gone.
    if (!hold.alive() || !hold.held()) {
        core::Debug::LogWarning("UI: release on '" + hold.name() + "' did not land: no finger is on it");
        return false;
    }
    hold.OnPointerUp();
    return true;
}

bool DragBegin(PointerDrag& drag, glm::vec2 offset) {
    // Rejects NaN and infinity before the control changes, so a refused landing leaves dragging()
    // as it was.
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        core::Debug::LogError("UI: a drag on '" + drag.name() +
                              "' at a place that is not a number is refused");
        return false;
    }
    if (!Reaches(drag, nullptr, "drag")) {
        return false;
    }
    drag.OnDragBegin(offset);
    return true;
}

bool DragTo(PointerDrag& drag, glm::vec2 offset) {
    // A move needs an earlier DragBegin that landed; whether the control is still active or
    // enabled is not asked.
    if (!drag.alive() || !drag.dragging() || !std::isfinite(offset.x) || !std::isfinite(offset.y)) {
        return false;
    }
    drag.OnDragTo(offset);
    return true;
}

bool DragEnd(PointerDrag& drag) {
    // Like PointerUp, depends on the drag having begun and not on the control still being
    // reachable.
    if (!drag.alive() || !drag.dragging()) {
        core::Debug::LogWarning("UI: release on '" + drag.name() + "' did not land: no finger is on it");
        return false;
    }
    drag.OnDragEnd();
    return true;
}

bool ClickNamed(const std::string& name) {
    Button* button = FindNamed<Button>(name, "Button", "click", false);
    // The null test comes first and short-circuits, so a failed lookup, already logged, is not
    // dereferenced.
    return button != nullptr && Click(*button);
}

bool SetToggleNamed(const std::string& name, bool isOn) {
    Toggle* toggle = FindNamed<Toggle>(name, "Toggle", "toggle", false);
    return toggle != nullptr && SetToggle(*toggle, isOn);
}

bool SetSliderNamed(const std::string& name, float value) {
    Slider* slider = FindNamed<Slider>(name, "Slider", "slide", false);
    return slider != nullptr && SetSlider(*slider, value);
}

bool PointerDownNamed(const std::string& name) {
    PointerHold* hold = FindNamed<PointerHold>(name, "PointerHold", "press", false);
    return hold != nullptr && PointerDown(*hold);
}

bool PointerUpNamed(const std::string& name) {
    // Includes inactive objects, unlike the other lookups, so a control deactivated while held can
    // still be found and released.
    PointerHold* hold = FindNamed<PointerHold>(name, "PointerHold", "release", true);
    return hold != nullptr && PointerUp(*hold);
}

} // namespace tv::ui
