/*
 * Holds a mesh's vertices with their per-vertex lists and triangle indices, and keeps these
 * consistent as each part is replaced. Vertices come first, because the other setters check
 * against the current vertex count. The per-vertex lists are either empty or exactly as long as
 * the vertices, and stored indices name existing vertices, which lets the normal calculation index
 * without checks.
 */
#include "platform/render/Mesh.h"

#include "platform/core/Debug.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tv::render {
namespace {

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

template <class T> bool DropIfStale(std::vector<T>& list, std::size_t count) {
    if (!list.empty() && list.size() != count) {
        list.clear();
        return true;
    }
    return false;
}

} // namespace

std::shared_ptr<Mesh> Mesh::Instantiate() const {
    auto copy = std::make_shared<Mesh>(*this);
    copy->name = name + " Instance";
    return copy;
}

// A count of zero passes for any mesh, so a caller can remove a per-vertex list by setting an
// empty one.
bool Mesh::fits(std::size_t count, const char* what) const {
    if (count != 0 && count != vertices_.size()) {
        core::Debug::LogError("Mesh " + name + ": " + what + " has " + std::to_string(count) +
                              " entries for " + std::to_string(vertices_.size()) + " vertices; refused");
        return false;
    }
    return true;
}

void Mesh::setVertices(std::vector<glm::vec3> values) {
    if (!std::all_of(values.begin(), values.end(), Finite)) {
        core::Debug::LogError("Mesh " + name + ": a vertex position is not a number; vertices refused");
        return;
    }
    const std::size_t count = values.size();
    vertices_ = std::move(values);
    bool dropped = DropIfStale(normals_, count);
    // The call stands left of the || so that it runs even when an earlier list was dropped; the
    // other way round, short-circuiting would leave stale lists behind.
    dropped = DropIfStale(tangents_, count) || dropped;
    dropped = DropIfStale(colors_, count) || dropped;
    dropped = DropIfStale(uv_, count) || dropped;
    if (dropped) {
        core::Debug::LogWarning("Mesh " + name +
                                ": the vertex count changed; per-vertex lists that no longer fit "
                                "were cleared");
    }
    // With triangles 0,1,2 and 0,2,3, going from 4 vertices to 3 loses index 3, and the whole list
    // is cleared rather than just the second triangle. Casting is fine here because setTriangles
    // lets no negative index in.
    const bool namesMissing = std::any_of(triangles_.begin(), triangles_.end(), [&](int index) {
        return static_cast<std::size_t>(index) >= count;
    });
    if (namesMissing) {
        core::Debug::LogWarning("Mesh " + name +
                                ": triangles named vertices that are gone; triangles cleared");
        triangles_.clear();
    }
}

void Mesh::setNormals(std::vector<glm::vec3> values) {
    if (fits(values.size(), "normals")) {
        normals_ = std::move(values);
    }
}

void Mesh::setTangents(std::vector<glm::vec4> values) {
    if (fits(values.size(), "tangents")) {
        tangents_ = std::move(values);
    }
}

void Mesh::setColors(std::vector<core::Color> values) {
    if (fits(values.size(), "colors")) {
        colors_ = std::move(values);
    }
}

void Mesh::setUV(std::vector<glm::vec2> values) {
    if (fits(values.size(), "uv")) {
        uv_ = std::move(values);
    }
}

void Mesh::setTriangles(std::vector<int> values) {
    const bool inRange = std::all_of(values.begin(), values.end(), [&](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < vertices_.size();
    });
    // An empty list passes both tests and so removes the triangles.
    if (values.size() % 3 != 0 || !inRange) {
        core::Debug::LogError("Mesh " + name +
                              ": triangles must come in threes of existing vertices; refused");
        return;
    }
    triangles_ = std::move(values);
    RecalculateBounds();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = Bounds{};
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds{};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box: x values of 2
    // to 5 give centre 3.5 and size 3. Vertices that no triangle uses count as well.
    glm::vec3 low = vertices_.front();
    glm::vec3 high = vertices_.front();
    for (const glm::vec3& vertex : vertices_) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    bounds_ = Bounds::FromMinMax(low, high);
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sums(vertices_.size(), glm::vec3(0.0f));
    // Writing i + 2 on the left avoids subtracting from an unsigned size, which would wrap around
    // on an empty list.
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const auto a = static_cast<std::size_t>(triangles_[i]);
        const auto b = static_cast<std::size_t>(triangles_[i + 1]);
        const auto c = static_cast<std::size_t>(triangles_[i + 2]);
        // The cross product's length is twice the face's area, which weights larger faces more.
        const glm::vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    for (glm::vec3& sum : sums) {
        const float length = glm::length(sum);
        // A vertex in no triangle, or one whose faces have no area or cancel out, gets a zero
        // normal, as dividing by its length would give NaN or a meaningless direction.
        sum = length > 1e-12f ? sum / length : glm::vec3(0.0f);
    }
    normals_ = std::move(sums);
}

} // namespace tv::render
