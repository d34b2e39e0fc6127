#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/renderers/MeshFilter.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <utility>
#include <vector>

namespace tv {

// The scene's one skid-mark mesh: a ring of the latest maxMarks mark sections that wheels add while they
// slide, drawn as dark strips. Each ring slot owns one quad of the mesh, joining its section to the one
// before it in the strip (a slot with none has its four corners in one point). The mesh holds every slot
// from the first marks on; after a frame in which marks were added, only the slots that changed are
// rewritten, here and in the mesh. The holder sits at the world origin so the sections' world positions
// serve as the mesh's vertices.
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
    bool formsQuad(int slot) const;
    void rebuild();
    void markDirty(int slot);
    void follow(int lastIndex, int slot);
    void dropOldest();
    void refreshQuads(bool all);
    void refreshEverySlot(bool all);
    void writeQuad(std::size_t slot, bool quad);
    void handOver(geometry::Mesh& mesh, std::size_t firstSlot, std::size_t endSlot) const;
    static std::vector<int> slotTriangles(int count);
    static std::vector<glm::vec2> slotUVs(int count);

    core::Ref<render::MeshFilter> filter_;
    // The mesh's per-corner lists, four corners a slot, kept between frames.
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> tangents_;
    std::vector<core::Color> colors_;
    std::vector<char> changed_; // by slot: its quad is to be written again at the next rebuild
    std::vector<int> dirty_;    // those slots
    std::vector<int> next_;     // by slot: the slot whose section went on from its mark last, or -1
    bool branched_ = false;     // some mark has had two strips go on from it
    std::vector<char> quad_;    // by slot: it joined two sections at the last rebuild
    bool built_ = false;        // the mesh holds every slot
    // The runs of neighbouring slots, first and one past the last, rewritten at the last rebuild.
    std::vector<std::pair<std::size_t, std::size_t>> rewritten_;
};

} // namespace tv
