#pragma once

#include "platform/core/objects/Component.h"
#include "platform/geometry/Mesh.h"

#include <memory>

namespace tv::render {

// Holds the mesh an object shows. The shared mesh may be used by many objects; mesh() gives this object a
// copy of its own the first time it is asked (or a new empty mesh when there is none), so an edit such as a
// dent changes this object only.
class MeshFilter final : public core::Component {
public:
    const std::shared_ptr<geometry::Mesh>& sharedMesh() const { return shared_; }
    void setSharedMesh(std::shared_ptr<geometry::Mesh> mesh);

    const std::shared_ptr<geometry::Mesh>& mesh();
    // The given mesh becomes this object's own: later mesh() calls edit it in place.
    void setMesh(std::shared_ptr<geometry::Mesh> mesh);

private:
    std::shared_ptr<geometry::Mesh> shared_;
    const geometry::Mesh* own_ =
        nullptr; // the copy this filter made or was given, to tell it from a shared asset
};

} // namespace tv::render
