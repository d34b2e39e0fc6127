#pragma once

#include "platform/core/math/Color.h"
#include "platform/render/renderers/Renderer.h"

#include <glm/glm.hpp>

#include <vector>

namespace tv::render {

// Draws a polyline through its points, in world space by default or in the object's local space. Guide lines
// and drawn paths use it; headless its points, widths and colours are state to read.
class LineRenderer final : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    core::Color startColor = core::Color::white();
    core::Color endColor = core::Color::white();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points start at the origin; a negative count is refused with an error.
    void setPositionCount(int count);

    // An index outside 0..positionCount-1 or a point that is not a number is refused with an error.
    void SetPosition(int index, glm::vec3 position);
    glm::vec3 GetPosition(int index) const;
    // Writes the first min(positionCount, points) points; the count itself does not change.
    void SetPositions(const std::vector<glm::vec3>& points);
    const std::vector<glm::vec3>& GetPositions() const { return positions_; }

private:
    std::vector<glm::vec3> positions_;
};

} // namespace tv::render
