#pragma once

#include "platform/geometry/Mesh.h"
#include "platform/physics/colliders/Collider.h"

#include <memory>
#include <vector>

class btTriangleIndexVertexArray;

namespace tv::physics {

// A static collider made of a mesh's triangles, for ground, roads and buildings. The triangles are copied
// when the mesh is assigned, so later edits of the mesh need it assigned again. A mesh collider never moves
// with a body: one under a Rigidbody is left out of the world with a warning.
class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    const std::shared_ptr<geometry::Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<geometry::Mesh> mesh);

    geometry::Bounds bounds() const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) override;
    glm::vec3 localCenter() const override { return glm::vec3(0.0f); }
    float Volume(glm::vec3 scale) const override;
    bool CanMoveWithBody() const override { return false; }

private:
    std::shared_ptr<geometry::Mesh> mesh_;
    std::vector<glm::vec3> vertices_;
    std::vector<int> indices_;
    // Bullet reads the triangles in place, so the scaled copy lives as long as the shape.
    std::vector<float> scaledVertices_;
    std::unique_ptr<btTriangleIndexVertexArray> triangles_;
};

} // namespace tv::physics
