/*
 * Guards the point list of a line: setPositionCount alone changes its size, and the other setters
 * write only within that size. A caller therefore sets the count first and the points after it; on
 * a new renderer, which has no points, SetPositions writes nothing. Refused input is logged and
 * leaves the list as it was.
 */
#include "platform/render/renderers/LineRenderer.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tv::render {
namespace {
bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

void LineRenderer::setPositionCount(int count) {
    if (count < 0) {
        core::Debug::LogError("LineRenderer on " + gameObject().name + ": a point count can't be negative");
        return;
    }
    // Existing points survive growth, and shrinking drops them from the end: going from 2 to 4
    // keeps points 0 and 1 and adds two zero points.
    positions_.resize(static_cast<std::size_t>(count), glm::vec3(0.0f));
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
    if (index < 0 || index >= positionCount()) {
        core::Debug::LogError("LineRenderer on " + gameObject().name + ": point " + std::to_string(index) +
                              " is outside 0.." + std::to_string(positionCount() - 1));
        return;
    }
    if (!Finite(position)) {
        core::Debug::LogError("LineRenderer on " + gameObject().name +
                              ": a point that is not a number was refused");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        core::Debug::LogError("LineRenderer on " + gameObject().name + ": no point " + std::to_string(index));
        return glm::vec3(0.0f);
    }
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(const std::vector<glm::vec3>& points) {
    const std::size_t count = std::min(points.size(), positions_.size());
    // The part to be copied is checked in full before the first write, so one bad point refuses
    // the whole call and the line is never half updated. Points beyond the count are not looked
    // at: with 2 slots and 3 points, a NaN in the third is ignored.
    if (!std::all_of(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(count), Finite)) {
        core::Debug::LogError("LineRenderer on " + gameObject().name +
                              ": points that are not numbers were refused");
        return;
    }
    std::copy_n(points.begin(), count, positions_.begin());
}

} // namespace tv::render
