/*
 * Keeps the material list and makes copies on demand: material() and materials() pass their slots
 * through makeOwn, which swaps a shared asset for an instance and records it in own_. The setters
 * store what they are given without recording it, so an outside material is copied at the next
 * such read, while one of this renderer's recorded copies is kept.
 */
#include "platform/render/renderers/Renderer.h"

#include <algorithm>
#include <utility>

namespace tv::render {

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
}

void Renderer::makeOwn(std::size_t slot) {
    std::shared_ptr<Material>& material = materials_[slot];
    // The search covers the recorded copies of all slots, so a copy moved to another slot is still
    // recognised. An expired entry locks to null and can match only an empty slot, which is
    // skipped anyway.
    const bool own = std::any_of(own_.begin(), own_.end(), [&](const std::weak_ptr<Material>& copy) {
        return copy.lock() == material;
    });
    if (material == nullptr || own) {
        return;
    }
    // The reference writes the copy straight into the list. Two slots that share one asset end up
    // with two separate copies.
    material = material->Instantiate();
    own_.push_back(material);
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) {
        return nullptr;
    }
    makeOwn(0);
    return materials_.front();
}

void Renderer::setMaterial(std::shared_ptr<Material> material) {
    setSharedMaterial(std::move(material));
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t slot = 0; slot < materials_.size(); ++slot) {
        makeOwn(slot);
    }
    // Copies that are gone are forgotten, so the list of own copies cannot grow without end.
    std::erase_if(own_, [](const std::weak_ptr<Material>& copy) { return copy.expired(); });
    return materials_;
}

void Renderer::setMaterials(std::vector<std::shared_ptr<Material>> materials) {
    setSharedMaterials(std::move(materials));
}

} // namespace tv::render
