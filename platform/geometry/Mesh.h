#pragma once

#include "platform/core/math/Color.h"
#include "platform/geometry/Bounds.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tv::geometry {

// Geometry that can be edited at run time: vertex positions with their per-vertex normals, tangents,
// colours and texture coordinates, and a triangle list of vertex indices. Dents and skid marks rewrite it.
// Shared between mesh holders through std::shared_ptr (MeshFilter gives an object its own copy on request).
//
// Every per-vertex list is either empty or exactly as long as the vertex list; a write that breaks that, a
// triangle list that names a missing vertex, or a position that is not a number is refused with an error and
// the mesh keeps what it had. The bounds follow the vertices when RecalculateBounds is called, when the
// triangles are written, or when a range of vertices is rewritten; writing the whole vertex list leaves them
// as they were.
class Mesh {
public:
    explicit Mesh(std::string meshName = "Mesh") : name(std::move(meshName)) {}

    std::shared_ptr<Mesh> Instantiate() const;

    std::string name;

    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<glm::vec3>& normals() const { return normals_; }
    const std::vector<glm::vec4>& tangents() const { return tangents_; }
    const std::vector<core::Color>& colors() const { return colors_; }
    const std::vector<glm::vec2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    Bounds bounds() const;

    // A new vertex count drops the per-vertex lists that no longer fit and any triangles that would name a
    // vertex past the end, with a warning.
    void setVertices(std::vector<glm::vec3> values);
    void setNormals(std::vector<glm::vec3> values);
    void setTangents(std::vector<glm::vec4> values);
    void setColors(std::vector<core::Color> values);
    void setUV(std::vector<glm::vec2> values);
    void setTriangles(std::vector<int> values);

    // Rewrite the entries from index first on in place, keeping the vertex count; a range that runs past the
    // end, or into a list the mesh does not hold, is refused like a whole list that does not fit. Rewritten
    // vertices are checked as setVertices checks them, and the bounds grow to cover them (or, where a vertex
    // that went lay on their edge, are found again when next read), so they stay those of every vertex.
    void setVertices(std::size_t first, std::span<const glm::vec3> values);
    void setNormals(std::size_t first, std::span<const glm::vec3> values);
    void setTangents(std::size_t first, std::span<const glm::vec4> values);
    void setColors(std::size_t first, std::span<const core::Color> values);

    // Empties every list and the bounds.
    void Clear();
    void RecalculateBounds();
    // Smooth normals: each vertex gets the area-weighted mean of the faces around it.
    void RecalculateNormals();

private:
    // Whether the bounds cover the vertices exactly, were left as they were by a whole-list write, or are to
    // be found again when next read.
    enum class BoundsState { Fit, Held, Stale };

    bool fits(std::size_t count, const char* what) const;
    bool rangeFits(std::size_t listSize, std::size_t first, std::size_t count, const char* what) const;
    bool allFinite(std::span<const glm::vec3> values) const;
    void findBounds() const;
    bool onBoundsEdge(std::span<const glm::vec3> gone) const;
    void growBounds(std::span<const glm::vec3> added) const;
    template <class T>
    void writeRange(std::vector<T>& list, std::size_t first, std::span<const T> values, const char* what);

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> tangents_;
    std::vector<core::Color> colors_;
    std::vector<glm::vec2> uv_;
    std::vector<int> triangles_;
    // The box's corners rather than its centre and size, so growing it loses no bits.
    mutable glm::vec3 low_{0.0f};
    mutable glm::vec3 high_{0.0f};
    mutable BoundsState boundsState_ = BoundsState::Fit;
};

} // namespace tv::geometry
