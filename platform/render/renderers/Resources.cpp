/*
 * Registers and finds materials in the map of the current GraphicsState, so AddMaterial must run
 * before LoadMaterial for the same path. Loading returns the stored pointer, not a copy, so an
 * edit through it shows for everyone who loaded that path.
 */
#include "platform/render/renderers/Resources.h"

#include "platform/core/engine/Debug.h"
#include "platform/render/settings/GraphicsState.h"

#include <utility>

namespace tv::render {

void Resources::AddMaterial(const std::string& path, std::shared_ptr<Material> material) {
    GraphicsState::current().materials[path] = std::move(material);
}

std::shared_ptr<Material> Resources::LoadMaterial(const std::string& path) {
    const auto& materials = GraphicsState::current().materials;
    const auto found = materials.find(path);
    // A path registered with a null pointer counts as missing.
    if (found == materials.end() || found->second == nullptr) {
        core::Debug::LogWarning("Resources: no material at " + path);
        return nullptr;
    }
    return found->second;
}

} // namespace tv::render
