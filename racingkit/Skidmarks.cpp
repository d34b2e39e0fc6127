/*
 * Turns the points where wheels slide into one mesh of dark quads. The first LateUpdate gives the
 * scene's wheels their markers; AddSkidMark then writes sections into the ring and raises
 * `updated`, and the next LateUpdate rebuilds the whole mesh from the ring. Sections link
 * backwards by mark number rather than by slot, which lets the rebuild tell a live link from an
 * overwritten one. Awake has to size the ring before marks can be kept.
 */
#include "racingkit/Skidmarks.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/WheelCollider.h"
#include "racingkit/WheelSkidmarks.h"

#include <algorithm>
#include <cmath>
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
    } else {
        core::Debug::LogError("Skidmarks on " + gameObject().name +
                              ": maxMarks must be above 0; no marks are kept");
    }
    filter_ = GetComponent<render::MeshFilter>();
    if (!filter_) {
        core::Debug::LogError("Skidmarks on " + gameObject().name +
                              " has no MeshFilter; the marks are not shown");
    } else if (!filter_->sharedMesh()) {
        // rebuild() fills the filter's mesh, so an empty one is supplied when the scene set none.
        filter_->setMesh(std::make_shared<render::Mesh>("Skidmarks"));
    }
}

void Skidmarks::Start() {
    const glm::vec3 position = transform().position();
    // Compares squared lengths, so a holder within 0.00001 units of the origin is left alone.
    if (glm::dot(position, position) >= kAtOriginSqr) {
        transform().setPosition(glm::vec3(0.0f));
    }
}

void Skidmarks::LateUpdate() {
    // Done on the first LateUpdate rather than in Awake because VehicleControl creates its wheel
    // colliders in its own Awake. Wheels that appear after this pass get no marker from here.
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
    // Half the width to each side: with markWidth 0.275 the edges lie 0.1375 from the centre. A
    // zero `across` puts both edges on the centre, giving a section of no width.
    target.posl = target.pos + across * markWidth * 0.5f;
    target.posr = target.pos - across * markWidth * 0.5f;
}

int Skidmarks::AddSkidMark(glm::vec3 pos, glm::vec3 normal, float intensity, int lastIndex) {
    intensity = std::min(intensity, 1.0f);
    // Written as a negated test so that NaN is refused too: std::min leaves a NaN first argument
    // as it is, and NaN >= 0 is false.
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
    markSection& curr = section(numMarks);
    // Lifted along the normal by groundOffset, so the strip lies just above the surface instead of
    // in its plane.
    curr.pos = pos + normal * groundOffset;
    curr.normal = normal;
    curr.intensity = intensity;
    curr.lastIndex = lastIndex;
    if (lastIndex != -1) {
        markSection& last = section(lastIndex);
        // The cross product of travel and normal points sideways. Moving along +z on flat ground
        // gives (0,0,1) x (0,1,0) = (-1,0,0), so posl falls on the -x side. It vanishes when the
        // wheel hasn't moved or moved only along the normal, hence the length test before
        // dividing.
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
        }
    }
    updated = true;
    // Returns the number before the increment; the caller hands it back as lastIndex to continue
    // the strip.
    return numMarks++;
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

void Skidmarks::rebuild() {
    // Lowered before the filter check, so a holder without a filter doesn't retry every frame.
    updated = false;
    if (!filter_) {
        return;
    }
    const std::shared_ptr<render::Mesh>& mesh = filter_->mesh();
    mesh->Clear();
    const int ring = static_cast<int>(skidmarks.size());
    // Until the ring has filled once, only the first numMarks slots hold marks.
    const int count = std::min(numMarks, ring);
    std::vector<int> quads;
    for (int i = 0; i < count; ++i) {
        const int lastIndex = skidmarks[static_cast<std::size_t>(i)].lastIndex;
        // A strip's earlier section may have been overwritten by a newer mark in the same slot.
        if (lastIndex != -1 && lastIndex > numMarks - ring) {
            quads.push_back(i);
        }
    }
    const std::size_t n = quads.size();
    std::vector<glm::vec3> vertices;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> tangents;
    std::vector<core::Color> colors;
    std::vector<glm::vec2> uvs;
    std::vector<int> triangles;
    vertices.reserve(4 * n);
    normals.reserve(4 * n);
    tangents.reserve(4 * n);
    colors.reserve(4 * n);
    uvs.reserve(4 * n);
    triangles.reserve(6 * n);
    for (const int i : quads) {
        const markSection& curr = skidmarks[static_cast<std::size_t>(i)];
        const markSection& last = section(curr.lastIndex);
        // Index of this quad's first vertex. The order is last left, last right, current left,
        // current right, and the triangles, UVs and colours below rely on it.
        const int k = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {last.posl, last.posr, curr.posl, curr.posr});
        normals.insert(normals.end(), {last.normal, last.normal, curr.normal, curr.normal});
        tangents.insert(tangents.end(), {last.tangent, last.tangent, curr.tangent, curr.tangent});
        colors.insert(colors.end(),
                      {core::Color(0, 0, 0, last.intensity), core::Color(0, 0, 0, last.intensity),
                       core::Color(0, 0, 0, curr.intensity), core::Color(0, 0, 0, curr.intensity)});
        uvs.insert(uvs.end(), {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
        triangles.insert(triangles.end(), {k, k + 2, k + 1, k + 2, k + 3, k + 1});
    }
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setTangents(std::move(tangents));
    mesh->setTriangles(std::move(triangles));
    mesh->setColors(std::move(colors));
    mesh->setUV(std::move(uvs));
}

} // namespace tv
