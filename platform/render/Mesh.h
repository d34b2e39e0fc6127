#pragma once

#include "platform/core/Color.h"
#include "platform/render/Bounds.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace tv::render {

// Geometry that can be edited at run time: vertex positions with their per-vertex normals, tangents,
// colours and texture coordinates, and a triangle list of vertex indices. Dents and skid marks rewrite it.
// Shared between mesh holders through std::shared_ptr (MeshFilter gives an object its own copy on request).
//
// Every per-vertex list is either empty or exactly as long as the vertex list; a write that breaks that, a
// triangle list that names a missing vertex, or a position that is not a number is refused with an error and
// the mesh keeps what it had. The bounds follow the vertices when RecalculateBounds is called, or when the
// triangles are written; editing vertices alone leaves them as they were.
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
    const Bounds& bounds() const { return bounds_; }

    // A new vertex count drops the per-vertex lists that no longer fit and any triangles that would name a
    // vertex past the end, with a warning.
    void setVertices(std::vector<glm::vec3> values);
    void setNormals(std::vector<glm::vec3> values);
    void setTangents(std::vector<glm::vec4> values);
    void setColors(std::vector<core::Color> values);
    void setUV(std::vector<glm::vec2> values);
    void setTriangles(std::vector<int> values);

    // Empties every list and the bounds.
    void Clear();
    void RecalculateBounds();
    // Smooth normals: each vertex gets the area-weighted mean of the faces around it.
    void RecalculateNormals();

private:
    bool fits(std::size_t count, const char* what) const;

    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> tangents_;
    std::vector<core::Color> colors_;
    std::vector<glm::vec2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

} // namespace tv::render
