#include "racingkit/vehicle/Skidmarks.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "racingkit/vehicle/WheelSkidmarks.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

namespace tv {
namespace {

constexpr float kMinLength = 0.00001f;
constexpr float kAtOriginSqr = 1e-10f;

bool finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace

void Skidmarks::Awake() {
    if (maxMarks > 0) {
        skidmarks.assign(static_cast<std::size_t>(maxMarks), markSection{});
        changed_.assign(skidmarks.size(), 0);
        quad_.assign(skidmarks.size(), 0);
        next_.assign(skidmarks.size(), -1);
    } else {
        core::Debug::LogError("Skidmarks on " + gameObject().name +
                              ": maxMarks must be above 0; no marks are kept");
    }
    filter_ = GetComponent<render::MeshFilter>();
    if (!filter_) {
        core::Debug::LogError("Skidmarks on " + gameObject().name +
                              " has no MeshFilter; the marks are not shown");
    } else if (!filter_->sharedMesh()) {
        filter_->setMesh(std::make_shared<geometry::Mesh>("Skidmarks"));
    }
}

void Skidmarks::Start() {
    const glm::vec3 position = transform().position();
    if (glm::dot(position, position) >= kAtOriginSqr) {
        transform().setPosition(glm::vec3(0.0f));
    }
}

void Skidmarks::LateUpdate() {
    if (!skidmake) {
        attachWheels();
        skidmake = true;
    }
    if (updated) {
        rebuild();
    }
}

Skidmarks::markSection& Skidmarks::section(int mark) {
    const int ring = static_cast<int>(skidmarks.size());
    return skidmarks[static_cast<std::size_t>(mark % ring)];
}

bool Skidmarks::validPrevious(int lastIndex) const {
    return lastIndex >= 0 && lastIndex < numMarks;
}

void Skidmarks::setEdges(markSection& target, glm::vec3 across) const {
    target.posl = target.pos + across * markWidth * 0.5f;
    target.posr = target.pos - across * markWidth * 0.5f;
}

int Skidmarks::AddSkidMark(glm::vec3 pos, glm::vec3 normal, float intensity, int lastIndex) {
    intensity = std::min(intensity, 1.0f);
    if (!(intensity >= 0.0f) || skidmarks.empty()) {
        return -1;
    }
    if (!finite(pos) || !finite(normal)) {
        core::Debug::LogError("Skidmarks: a mark needs a finite position and normal");
        return -1;
    }
    if (lastIndex != -1 && !validPrevious(lastIndex)) {
        core::Debug::LogError("Skidmarks: mark " + std::to_string(lastIndex) +
                              " does not exist; a new strip starts");
        lastIndex = -1;
    }
    const int slot = numMarks % static_cast<int>(skidmarks.size());
    markSection& curr = section(numMarks);
    next_[static_cast<std::size_t>(slot)] = -1; // the mark it held is gone, and nothing goes on from this one
    markDirty(slot);
    curr.pos = pos + normal * groundOffset;
    curr.normal = normal;
    curr.intensity = intensity;
    curr.lastIndex = lastIndex;
    if (lastIndex != -1) {
        markSection& last = section(lastIndex);
        follow(lastIndex, slot);
        const glm::vec3 cross = glm::cross(curr.pos - last.pos, normal);
        const float length = glm::length(cross);
        const glm::vec3 across = length < kMinLength ? glm::vec3(0.0f) : cross / length;
        setEdges(curr, across);
        curr.tangent = glm::vec4(across, 1.0f);
        if (last.lastIndex == -1) {
            // A strip's first quad starts where its second section lies: the first has no direction yet.
            last.tangent = curr.tangent;
            last.posl = curr.posl;
            last.posr = curr.posr;
            markDirty(lastIndex % static_cast<int>(skidmarks.size()));
        }
    }
    updated = true;
    const int added = numMarks++;
    dropOldest();
    return added;
}

void Skidmarks::markDirty(int slot) {
    auto& flag = changed_[static_cast<std::size_t>(slot)];
    if (flag == 0) {
        flag = 1;
        dirty_.push_back(slot);
    }
}

void Skidmarks::follow(int lastIndex, int slot) {
    const auto from = static_cast<std::size_t>(lastIndex) % skidmarks.size();
    const int known = next_[from];
    // A second strip going on from the same mark: the rebuilds go back to looking at every slot.
    if (known != -1 && known != slot && skidmarks[static_cast<std::size_t>(known)].lastIndex == lastIndex) {
        branched_ = true;
    }
    next_[from] = slot;
}

void Skidmarks::dropOldest() {
    // A quad keeps its earlier section while that section is newer than the ring's length back; the one
    // going on from the mark that has just fallen out of that reach is drawn no more.
    const int oldest = numMarks - static_cast<int>(skidmarks.size());
    if (oldest < 0) {
        return;
    }
    const int after = next_[static_cast<std::size_t>(oldest) % skidmarks.size()];
    if (after != -1 && skidmarks[static_cast<std::size_t>(after)].lastIndex == oldest) {
        markDirty(after);
    }
}

void Skidmarks::attachWheels() {
    // Every wheel of the scene leaves marks on this holder; a wheel the scene already gave its own marker
    // keeps that one alone, so it does not mark twice.
    for (physics::WheelCollider* wheel : core::FindObjectsOfType<physics::WheelCollider>()) {
        core::GameObject& owner = wheel->gameObject();
        if (owner.GetComponent<WheelSkidmarks>()) {
            continue;
        }
        auto& marker = owner.AddComponent<WheelSkidmarks>();
        marker.wheel_col = wheel;
        marker.skidmarks = this;
    }
}

bool Skidmarks::formsQuad(int slot) const {
    const int ring = static_cast<int>(skidmarks.size());
    const int lastIndex = skidmarks[static_cast<std::size_t>(slot)].lastIndex;
    // A strip's earlier section may have been overwritten by a newer mark in the same slot.
    return lastIndex != -1 && lastIndex > numMarks - ring;
}

void Skidmarks::rebuild() {
    updated = false;
    if (!filter_) {
        return;
    }
    // The mesh takes every slot of the ring at the first marks, so that later frames only rewrite slots.
    const bool first = !built_;
    built_ = true;
    refreshQuads(first);
    geometry::Mesh& mesh = *filter_->mesh();
    if (!first) {
        // Same slots, same corners, same triangles: only the rewritten corners' values are new.
        for (const auto& [firstSlot, endSlot] : rewritten_) {
            handOver(mesh, firstSlot, endSlot);
        }
        return;
    }
    const auto ring = static_cast<int>(skidmarks.size());
    mesh.Clear();
    mesh.setVertices(vertices_);
    mesh.setNormals(normals_);
    mesh.setTangents(tangents_);
    mesh.setTriangles(slotTriangles(ring));
    mesh.setColors(colors_);
    mesh.setUV(slotUVs(ring));
}

void Skidmarks::refreshQuads(bool all) {
    const std::size_t corners = 4 * skidmarks.size();
    vertices_.resize(corners);
    normals_.resize(corners);
    tangents_.resize(corners);
    colors_.resize(corners);
    rewritten_.clear();
    if (all || branched_) {
        refreshEverySlot(all);
    } else {
        // The slots written since the last rebuild, and those whose quad lost its earlier section.
        std::sort(dirty_.begin(), dirty_.end());
        for (const int slot : dirty_) {
            writeQuad(static_cast<std::size_t>(slot), formsQuad(slot));
        }
    }
    for (const int slot : dirty_) {
        changed_[static_cast<std::size_t>(slot)] = 0;
    }
    dirty_.clear();
}

void Skidmarks::refreshEverySlot(bool all) {
    const auto ring = static_cast<int>(skidmarks.size());
    for (int i = 0; i < ring; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        const bool quad = formsQuad(i);
        const markSection& curr = skidmarks[slot];
        const bool lastChanged =
            quad && changed_[static_cast<std::size_t>(curr.lastIndex) % skidmarks.size()] != 0;
        if (all || changed_[slot] != 0 || lastChanged || (quad_[slot] != 0) != quad) {
            writeQuad(slot, quad);
        }
    }
}

void Skidmarks::writeQuad(std::size_t slot, bool quad) {
    const markSection& curr = skidmarks[slot];
    const std::size_t k = 4 * slot;
    quad_[slot] = quad ? 1 : 0;
    if (!rewritten_.empty() && rewritten_.back().second == slot) {
        ++rewritten_.back().second;
    } else {
        rewritten_.emplace_back(slot, slot + 1);
    }
    if (!quad) {
        // No earlier section to join: the slot's corners meet in one point, so nothing is drawn there. A slot
        // that holds no mark yet puts them on the first mark, which keeps the mesh's bounds to the marks.
        const glm::vec3 at = static_cast<int>(slot) < numMarks ? curr.pos : skidmarks.front().pos;
        std::fill_n(vertices_.begin() + static_cast<std::ptrdiff_t>(k), 4, at);
        std::fill_n(normals_.begin() + static_cast<std::ptrdiff_t>(k), 4, curr.normal);
        std::fill_n(tangents_.begin() + static_cast<std::ptrdiff_t>(k), 4, curr.tangent);
        std::fill_n(colors_.begin() + static_cast<std::ptrdiff_t>(k), 4, core::Color(0, 0, 0, 0));
        return;
    }
    const markSection& last = section(curr.lastIndex);
    vertices_[k] = last.posl;
    vertices_[k + 1] = last.posr;
    vertices_[k + 2] = curr.posl;
    vertices_[k + 3] = curr.posr;
    normals_[k] = normals_[k + 1] = last.normal;
    normals_[k + 2] = normals_[k + 3] = curr.normal;
    tangents_[k] = tangents_[k + 1] = last.tangent;
    tangents_[k + 2] = tangents_[k + 3] = curr.tangent;
    colors_[k] = colors_[k + 1] = core::Color(0, 0, 0, last.intensity);
    colors_[k + 2] = colors_[k + 3] = core::Color(0, 0, 0, curr.intensity);
}

void Skidmarks::handOver(geometry::Mesh& mesh, std::size_t firstSlot, std::size_t endSlot) const {
    const std::size_t first = 4 * firstSlot;
    const std::size_t count = 4 * (endSlot - firstSlot);
    mesh.setVertices(first, std::span(vertices_).subspan(first, count));
    mesh.setNormals(first, std::span(normals_).subspan(first, count));
    mesh.setTangents(first, std::span(tangents_).subspan(first, count));
    mesh.setColors(first, std::span(colors_).subspan(first, count));
}

std::vector<int> Skidmarks::slotTriangles(int count) {
    std::vector<int> triangles;
    triangles.reserve(static_cast<std::size_t>(6 * count));
    for (int k = 0; k < 4 * count; k += 4) {
        triangles.insert(triangles.end(), {k, k + 2, k + 1, k + 2, k + 3, k + 1});
    }
    return triangles;
}

std::vector<glm::vec2> Skidmarks::slotUVs(int count) {
    std::vector<glm::vec2> uvs;
    uvs.reserve(static_cast<std::size_t>(4 * count));
    for (int i = 0; i < count; ++i) {
        uvs.insert(uvs.end(), {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
    }
    return uvs;
}

} // namespace tv
