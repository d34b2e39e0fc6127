/*
 * Copies a mesh's triangles on assignment and builds a static Bullet triangle shape from them.
 * setSharedMesh fills the local-space arrays, and CreateShape later bakes the object's scale into
 * a separate vertex array. Bullet is given pointers into these arrays rather than copies.
 */
#include "platform/physics/colliders/MeshCollider.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"

#include <btBulletCollisionCommon.h>

namespace tv::physics {

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::setSharedMesh(std::shared_ptr<geometry::Mesh> mesh) {
    mesh_ = std::move(mesh);
    vertices_.clear();
    indices_.clear();
    if (mesh_) {
        vertices_ = mesh_->vertices();
        indices_ = mesh_->triangles();
        // Drops indices that do not complete a triangle: 7 indices become 6.
        indices_.resize(indices_.size() - indices_.size() % 3);
    }
    ShapeChanged();
}

geometry::Bounds MeshCollider::bounds() const {
    if (vertices_.empty()) {
        // With no vertices there is no front() to start from, so the result is an empty box at the
        // object's position.
        return {transform().position(), glm::vec3(0.0f)};
    }
    glm::vec3 low = transform().TransformPoint(vertices_.front());
    glm::vec3 high = low;
    for (glm::vec3 vertex : vertices_) {
        const glm::vec3 world = transform().TransformPoint(vertex);
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    return geometry::Bounds::FromMinMax(low, high);
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(glm::vec3 scale) {
    triangles_.reset();
    // Reached with no mesh assigned as well as with a mesh of fewer than three indices.
    if (indices_.empty()) {
        core::Debug::LogWarning("MeshCollider on '" + gameObject().name +
                                "' has no triangles; it collides with nothing");
        return nullptr;
    }
    scaledVertices_.clear();
    scaledVertices_.reserve(vertices_.size() * 3);
    for (glm::vec3 vertex : vertices_) {
        // Only the scale is baked in; position and rotation are not part of the shape.
        const glm::vec3 scaled = vertex * scale;
        scaledVertices_.insert(scaledVertices_.end(), {scaled.x, scaled.y, scaled.z});
    }
    // The strides are in bytes: three ints per triangle and three floats per vertex. The index
    // array is used as it stands, since scaling does not change the vertex order.
    triangles_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices_.size() / 3), indices_.data(), static_cast<int>(3 * sizeof(int)),
        static_cast<int>(vertices_.size()), scaledVertices_.data(), static_cast<int>(3 * sizeof(float)));
    return std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
}

float MeshCollider::Volume(glm::vec3 /*scale*/) const {
    // A mesh cannot move with a body, so it adds no weight to a centre of mass.
    return 0.0f;
}

} // namespace tv::physics
