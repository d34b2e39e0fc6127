/*
 * Records a finger's landing point and latest offset, ignoring moves outside a drag so a lifted
 * control keeps reading zero.
 */
#include "platform/ui/PointerDrag.h"

namespace tv::ui {

void PointerDrag::OnDragBegin(glm::vec2 offset) {
    dragging_ = true;
    start_ = offset;
    offset_ = offset;
}

void PointerDrag::OnDragTo(glm::vec2 offset) {
    if (dragging_) {
        offset_ = offset;
    }
}

void PointerDrag::OnDragEnd() {
    dragging_ = false;
    offset_ = glm::vec2(0.0f);
    start_ = glm::vec2(0.0f);
}

} // namespace tv::ui
