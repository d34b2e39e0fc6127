#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshFilter.h"

#include <glm/glm.hpp>

#include <vector>

namespace tv {

// The scene's one skid-mark mesh: a ring of the latest maxMarks mark sections that wheels add while they
// slide, rebuilt into dark strips after every frame in which marks were added. The holder sits at the world
// origin so the sections' world positions serve as the mesh's vertices.
class Skidmarks : public core::Behaviour {
public:
    // One cross-section of a strip, where a sliding wheel touched the ground.
    struct markSection {
        glm::vec3 pos{0.0f};
        glm::vec3 normal{0.0f};
        glm::vec4 tangent{0.0f};
        glm::vec3 posl{0.0f}; // left edge
        glm::vec3 posr{0.0f}; // right edge
        float intensity = 0.0f;
        int lastIndex = -1; // the mark number of the section before in the same strip, or -1 at its start
    };

    int maxMarks = 1024;
    float markWidth = 0.275f;
    float groundOffset = 0.02f;
    // Marks added so far; mark m lives in slot m modulo the ring size until it is overwritten.
    int numMarks = 0;
    std::vector<markSection> skidmarks;
    bool updated = false;
    bool skidmake = false;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // Adds a section that continues the strip ending at mark lastIndex (-1 starts a strip) and returns its
    // mark number, or -1 when nothing was added.
    int AddSkidMark(glm::vec3 pos, glm::vec3 normal, float intensity, int lastIndex);

private:
    markSection& section(int mark);
    bool validPrevious(int lastIndex) const;
    void setEdges(markSection& target, glm::vec3 across) const;
    void attachWheels();
    void rebuild();

    core::Ref<render::MeshFilter> filter_;
};

} // namespace tv
