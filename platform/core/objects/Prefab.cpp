/*
 * Copies a template by running its recipe on a new object.
 */
#include "platform/core/objects/Prefab.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"

namespace tv::core {

GameObject* Prefab::Instantiate(glm::vec3 position, glm::quat rotation, Transform* parent) const {
    if (empty()) {
        Debug::LogError("Prefab: '" + name + "' has no recipe; nothing was made");
        return nullptr;
    }
    Engine& engine = Engine::current();
    // Held until the return, so behaviours wake with parent and pose already set.
    Engine::BuildScope scope(engine);
    GameObject& copy = engine.CreateObject(name);
    recipe_(copy);
    copy.transform().SetParent(parent, false);
    // Must follow SetParent, as the world pose is converted to local values through the parent.
    copy.transform().SetPositionAndRotation(position, rotation);
    return &copy;
}

} // namespace tv::core
