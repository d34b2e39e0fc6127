#pragma once

#include "platform/core/objects/Behaviour.h"

#include <glm/vec2.hpp>

namespace tv::ui {

// An on-screen control that follows a finger from press to lift: a stick, a steering wheel. It keeps where
// the finger is, measured from the control's centre in units of its half size, so (1, 0) is the middle of
// its right edge whatever size the screen gives it; the finger may go past the edge and the offset grows
// beyond 1. Whoever owns the control reads the offset each frame. The pointer reaches it through DragBegin /
// DragTo / DragEnd in Interaction.h.
class PointerDrag final : public core::Behaviour {
public:
    // A finger is on the control.
    bool dragging() const { return dragging_; }
    // Where the finger is now, and where it landed; both zero when no finger is on it.
    glm::vec2 offset() const { return offset_; }
    glm::vec2 start() const { return start_; }

    void OnDragBegin(glm::vec2 offset);
    // Nothing happens when no finger is on it.
    void OnDragTo(glm::vec2 offset);
    void OnDragEnd();

private:
    bool dragging_ = false;
    glm::vec2 offset_{0.0f};
    glm::vec2 start_{0.0f};
};

} // namespace tv::ui
