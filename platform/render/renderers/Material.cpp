/*
 * Stores colours and texture names in two separate maps, so one property name may hold both.
 * Reading goes through a lookup with a fallback value, and Instantiate copies both maps.
 */
#include "platform/render/renderers/Material.h"

#include "platform/core/engine/Debug.h"

#include <cmath>

namespace tv::render {

std::shared_ptr<Material> Material::Instantiate() const {
    // The maps are copied by value, so later edits to the copy leave this material as it was. An
    // instance of an instance carries the suffix twice.
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

void Material::SetColor(const std::string& property, core::Color value) {
    if (!std::isfinite(value.r) || !std::isfinite(value.g) || !std::isfinite(value.b) ||
        !std::isfinite(value.a)) {
        core::Debug::LogError("Material " + name + ": colour " + property + " refused, it is not a number");
        return;
    }
    colors_[property] = value;
}

core::Color Material::GetColor(const std::string& property) const {
    // A lookup with find adds no entry, so HasColor stays false for a property that was only read.
    const auto found = colors_.find(property);
    return found != colors_.end() ? found->second : core::Color::clear();
}

void Material::SetTexture(const std::string& property, std::string textureName) {
    if (textureName.empty()) {
        textures_.erase(property);
    } else {
        textures_[property] = std::move(textureName);
    }
}

std::string Material::GetTexture(const std::string& property) const {
    const auto found = textures_.find(property);
    return found != textures_.end() ? found->second : std::string();
}

} // namespace tv::render
