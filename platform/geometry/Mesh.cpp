/*
 * Stores editable vertex lists and a triangle list, and checks each write before anything changes,
 * so that the lists keep matching each other. The bounding box is kept as two corners plus a
 * state. Whole vertex writes leave the box held as it was, range writes grow it or mark it stale,
 * and bounds() walks the vertices again only when it is stale. RecalculateBounds and setTriangles
 * bring it back to an exact fit at once.
 */
#include "platform/geometry/Mesh.h"

#include "platform/core/engine/Debug.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tv::geometry {
namespace {

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// An empty list means the mesh has no such data, so it is left alone and not reported as dropped.
// Only lengths are compared; a list of the right length stays even if every vertex moved.
template <class T> bool DropIfStale(std::vector<T>& list, std::size_t count) {
    if (!list.empty() && list.size() != count) {
        list.clear();
        return true;
    }
    return false;
}

} // namespace

std::shared_ptr<Mesh> Mesh::Instantiate() const {
    // The copy constructor duplicates every list along with the box and its state, so edits to the
    // copy do not reach the source.
    auto copy = std::make_shared<Mesh>(*this);
    copy->name = name + " Instance";
    return copy;
}

// May write the cached corners and state although it is const. A held box is returned as it is,
// even where the vertices have left it.
Bounds Mesh::bounds() const {
    if (boundsState_ == BoundsState::Stale) {
        findBounds();
    }
    return Bounds::FromMinMax(low_, high_);
}

bool Mesh::fits(std::size_t count, const char* what) const {
    // Zero always passes, which is how a caller removes a per-vertex list.
    if (count != 0 && count != vertices_.size()) {
        core::Debug::LogError("Mesh " + name + ": " + what + " has " + std::to_string(count) +
                              " entries for " + std::to_string(vertices_.size()) + " vertices; refused");
        return false;
    }
    return true;
}

bool Mesh::rangeFits(std::size_t listSize, std::size_t first, std::size_t count, const char* what) const {
    // The first test turns away a list the mesh does not hold, since its length 0 differs from the
    // vertex count. Testing first before subtracting keeps the unsigned difference from wrapping,
    // and first + count is never formed, as it could overflow. With 10 entries, 3 from index 8 are
    // refused because only 2 remain.
    if (listSize != vertices_.size() || first > listSize || count > listSize - first) {
        core::Debug::LogError("Mesh " + name + ": " + std::to_string(count) + " " + what + " from " +
                              std::to_string(first) + " do not fit a list of " + std::to_string(listSize) +
                              " for " + std::to_string(vertices_.size()) + " vertices; refused");
        return false;
    }
    return true;
}

bool Mesh::allFinite(std::span<const glm::vec3> values) const {
    if (!std::all_of(values.begin(), values.end(), Finite)) {
        core::Debug::LogError("Mesh " + name + ": a vertex position is not a number; vertices refused");
        return false;
    }
    return true;
}

template <class T>
void Mesh::writeRange(std::vector<T>& list, std::size_t first, std::span<const T> values, const char* what) {
    if (rangeFits(list.size(), first, values.size(), what)) {
        std::copy(values.begin(), values.end(), list.begin() + static_cast<std::ptrdiff_t>(first));
    }
}

void Mesh::setVertices(std::vector<glm::vec3> values) {
    if (!allFinite(values)) {
        return;
    }
    const std::size_t count = values.size();
    // Must come before the move below: a stale box can be worked out only from the old vertices.
    if (boundsState_ == BoundsState::Stale) {
        findBounds(); // the bounds held on are those of the vertices that go
    }
    boundsState_ = BoundsState::Held;
    vertices_ = std::move(values);
    bool dropped = DropIfStale(normals_, count);
    // The call stands to the left of the || so that it runs even when an earlier list was dropped.
    dropped = DropIfStale(tangents_, count) || dropped;
    dropped = DropIfStale(colors_, count) || dropped;
    dropped = DropIfStale(uv_, count) || dropped;
    if (dropped) {
        core::Debug::LogWarning("Mesh " + name +
                                ": the vertex count changed; per-vertex lists that no longer fit "
                                "were cleared");
    }
    const bool namesMissing = std::any_of(triangles_.begin(), triangles_.end(), [&](int index) {
        // Indices are never negative, because setTriangles refuses those, so the cast keeps their
        // value. One index too high clears the whole list: going from 8 vertices to 6 does so if
        // any triangle names vertex 6 or 7.
        return static_cast<std::size_t>(index) >= count;
    });
    if (namesMissing) {
        core::Debug::LogWarning("Mesh " + name +
                                ": triangles named vertices that are gone; triangles cleared");
        triangles_.clear();
    }
}

void Mesh::setVertices(std::size_t first, std::span<const glm::vec3> values) {
    if (!rangeFits(vertices_.size(), first, values.size(), "vertices") || !allFinite(values)) {
        return;
    }
    const auto begin = vertices_.begin() + static_cast<std::ptrdiff_t>(first);
    // Looks at the old values, so it has to run before the copy. With a box from 0 to 4 on each
    // axis, replacing a vertex at (2, 2, 2) by (6, 2, 2) just grows it to 6 on x, while replacing
    // one with x at 4 marks it stale. In a flat mesh every vertex lies on an edge, so each rewrite
    // takes the stale path. A held box goes stale too, as growing it would not make it fit.
    if (boundsState_ != BoundsState::Fit || onBoundsEdge({begin, values.size()})) {
        // A vertex that goes may have held the box out on one side; only a new walk tells how far it shrinks.
        boundsState_ = BoundsState::Stale;
    } else {
        growBounds(values);
    }
    std::copy(values.begin(), values.end(), begin);
}

void Mesh::setNormals(std::size_t first, std::span<const glm::vec3> values) {
    writeRange(normals_, first, values, "normals");
}

void Mesh::setTangents(std::size_t first, std::span<const glm::vec4> values) {
    writeRange(tangents_, first, values, "tangents");
}

void Mesh::setColors(std::size_t first, std::span<const core::Color> values) {
    writeRange(colors_, first, values, "colors");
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

// Indices are checked against the vertices present now, so the vertices have to be set first. An
// empty list is accepted and still refits the box.
void Mesh::setTriangles(std::vector<int> values) {
    const bool inRange = std::all_of(values.begin(), values.end(), [&](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < vertices_.size();
    });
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
    low_ = high_ = glm::vec3(0.0f);
    // A zero box is what findBounds gives for no vertices, so it counts as a fit.
    boundsState_ = BoundsState::Fit;
}

void Mesh::RecalculateBounds() {
    findBounds();
}

void Mesh::findBounds() const {
    boundsState_ = BoundsState::Fit;
    if (vertices_.empty()) {
        low_ = high_ = glm::vec3(0.0f);
        return;
    }
    // Starts from a real vertex; starting from zero would pull the origin into every box.
    low_ = high_ = vertices_.front();
    growBounds(vertices_);
}

// Must see the vertices before they are overwritten, and expects a fitting box. Touching a side on
// one axis is enough.
bool Mesh::onBoundsEdge(std::span<const glm::vec3> gone) const {
    return std::any_of(gone.begin(), gone.end(), [&](glm::vec3 vertex) {
        return glm::any(glm::lessThanEqual(vertex, low_)) || glm::any(glm::greaterThanEqual(vertex, high_));
    });
}

// Can only widen the box, so it gives an exact result only when the corners already fit or were
// just set to a vertex.
void Mesh::growBounds(std::span<const glm::vec3> added) const {
    for (const glm::vec3& vertex : added) {
        low_ = glm::min(low_, vertex);
        high_ = glm::max(high_, vertex);
    }
}

// Adds up face normals per vertex and then scales each sum to length one. Vertices shared by faces
// come out smooth, while separate vertices at the same place keep their own normals and so a hard
// edge. Indices need no check here because both vertex and triangle writes keep them in range.
void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> sums(vertices_.size(), glm::vec3(0.0f));
    // Adding to i, and not subtracting from the size, keeps an empty list from wrapping the
    // unsigned bound.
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
        // A vertex in no face, or one whose faces cancel out, gets a zero normal instead of a
        // division by almost nothing.
        sum = length > 1e-12f ? sum / length : glm::vec3(0.0f);
    }
    normals_ = std::move(sums);
}

} // namespace tv::geometry
