#pragma once

#include "platform/core/objects/Component.h"
#include "platform/render/renderers/Material.h"

#include <memory>
#include <vector>

namespace tv::render {

// Draws its object with a list of materials, one per sub-mesh. The shared materials are assets that other
// renderers may use too; material()/materials() give this renderer copies of its own on first use (as an
// engine does), so a colour change there shows on this renderer only. A switched-off renderer draws nothing.
class Renderer : public core::Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool value) { enabled_ = value; }

    std::shared_ptr<Material> sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // The first material as this renderer's own copy; null when the renderer has none.
    std::shared_ptr<Material> material();
    void setMaterial(std::shared_ptr<Material> material);
    // A copy of the list in which every material is this renderer's own copy.
    std::vector<std::shared_ptr<Material>> materials();
    void setMaterials(std::vector<std::shared_ptr<Material>> materials);

private:
    void makeOwn(std::size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    // The copies this renderer made, to tell them from shared assets; weak, so a freed copy is never confused
    // with a new material that happens to take its place in memory.
    std::vector<std::weak_ptr<Material>> own_;
    bool enabled_ = true;
};

} // namespace tv::render
