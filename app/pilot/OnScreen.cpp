/*
 * Both look the object up by name on each call and keep nothing, so a missing object reads as not
 * shown and as empty text.
 */
#include "app/pilot/OnScreen.h"

#include "platform/core/objects/GameObject.h"
#include "platform/ui/Text.h"

namespace tv::app {

bool Shown(const std::string& name) {
    core::GameObject* object = core::GameObject::Find(name);
    return object != nullptr && object->activeInHierarchy();
}

std::string TextOf(const std::string& name) {
    core::GameObject* object = core::GameObject::Find(name);
    // Whether the object is active is not checked here.
    const auto* text = object ? object->GetComponent<ui::Text>() : nullptr;
    return text ? text->text : std::string();
}

} // namespace tv::app
