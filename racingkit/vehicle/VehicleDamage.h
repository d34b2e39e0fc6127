#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/renderers/MeshFilter.h"

#include <glm/glm.hpp>

#include <vector>

namespace tv {

// Dents a kit car's visible meshes where it hits something: a hit strong enough and far enough from the
// car's pivot plays the crash sound and pushes the vertices near the contact point inward, the most at the
// point and nothing at the edge of demolutionRange. Dents add up over hits and are never undone.
class VehicleDamage : public core::Behaviour {
public:
    float maxMoveDelta = 1.0f;
    float maxCollisionStrength = 50.0f;
    float YforceDamp = 0.1f;
    float demolutionRange = 0.5f;
    // 0 pushes a vertex straight away from the contact point, 1 toward the car's vertical centre line.
    float impactDirManipulator = 0.0f;
    core::Ref<audio::AudioSource> crashSound;
    // Restricts the work to a few meshes; empty means every mesh on the car and its children.
    std::vector<core::Ref<render::MeshFilter>> optionalMeshList;

    std::vector<core::Ref<render::MeshFilter>> meshfilters;
    float sqrDemRange = 0.0f;
    glm::vec3 colPointToMe{0.0f};
    float colStrength = 0.0f;

    void Start() override;
    void OnCollisionEnter(const physics::Collision& collision) override;

    // Dents the meshes around the world point o; force runs from 0 (nothing) to 1 (a full dent).
    void OnMeshForce(glm::vec3 o, float force);
    // The same with the point in x, y, z and the force in w.
    void OnMeshForce(glm::vec4 originPosAndForce);

private:
    // How far, in the mesh's own frame, a vertex at local position q moves for a dent at o.
    glm::vec3 dentOffset(const core::Transform& meshTransform, glm::vec3 q, glm::vec3 o, float force) const;
    float forceOf(float strength) const;
};

} // namespace tv
