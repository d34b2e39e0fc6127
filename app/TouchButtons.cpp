/*
 * Turns the held state wanted for a named button into pointer-down and pointer-up calls, sent only
 * on a change.
 */
#include "app/TouchButtons.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/PointerHold.h"

namespace tv::app {

void TouchButtons::Hold(std::string_view name, bool held) {
    ui::PointerHold* button = find(name);
    if (button == nullptr || button->held() == held) {
        return;
    }
    if (held) {
        ui::PointerDown(*button);
    } else {
        ui::PointerUp(*button);
    }
}

ui::PointerHold* TouchButtons::find(std::string_view name) {
    auto found = kept_.find(name);
    if (found == kept_.end()) {
        // The null entry stays when the search fails, so a missing button is looked up again on
        // each call.
        found = kept_.emplace(std::string(name), nullptr).first;
    }
    core::Ref<ui::PointerHold>& kept = found->second;
    if (!kept || !kept->gameObject().activeInHierarchy()) {
        core::GameObject* object = core::GameObject::Find(found->first);
        // Null also when the object has no PointerHold.
        kept = object ? object->GetComponent<ui::PointerHold>() : nullptr;
    }
    return kept.get();
}

} // namespace tv::app
