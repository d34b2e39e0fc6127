#pragma once

#include <glm/vec2.hpp>

namespace tv::input {

// Where a finger is in its life: down this frame, moved this frame, held still, lifted this frame, or lost.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, in screen pixels from the bottom left corner.
struct Touch {
    int fingerId = -1;
    glm::vec2 position{0.0f, 0.0f};
    glm::vec2 deltaPosition{0.0f, 0.0f}; // movement since the last frame
    TouchPhase phase = TouchPhase::Canceled;
};

} // namespace tv::input
