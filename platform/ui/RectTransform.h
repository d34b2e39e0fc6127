#pragma once

#include "platform/core/objects/Component.h"

#include <glm/vec2.hpp>

namespace tv::ui {

// Where a UI element sits inside its parent's rectangle: anchors, pivot, anchored position and size. Its
// scale is the object's Transform local scale, which the UI tweens animate.
class RectTransform final : public core::Component {
public:
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
};

} // namespace tv::ui
