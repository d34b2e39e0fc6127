/*
 * Builds the whole layout in the constructor: it picks the root canvases from the engine's
 * objects, then layOut and place call each other down the tree, and place appends an element
 * before it visits the children. Objects with a Backdrop are queued in inFront_ and placed after
 * the walk, so they land at the end of elements_. Find and HitTest then read that finished list,
 * whose order stands for depth.
 */
#include "platform/ui/CanvasLayout.h"

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/ui/Backdrop.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cstddef>

namespace tv::ui {

// For a 1920 x 1440 screen the ratios are 1.5 and 2.0, so the factor is 1.5 and the canvas becomes
// 1280 x 960 units.
float CanvasLayout::ScaleFactor(glm::vec2 screenSize) {
    const glm::vec2 ratio = screenSize / kReferenceResolution;
    return std::min(ratio.x, ratio.y);
}

CanvasLayout::CanvasLayout(glm::vec2 screenSize)
    : scaleFactor_(ScaleFactor(screenSize)), screen_{{0.0f, 0.0f}, screenSize} {
    // The canvas is laid out in reference units over the screen's size in those units, then scaled.
    const ScreenRect canvas{{0.0f, 0.0f}, screenSize / scaleFactor_};
    const Affine toScreen{glm::vec2(scaleFactor_), {0.0f, 0.0f}};
    for (const auto& object : core::Engine::current().objects()) {
        if (object->alive() && object->activeInHierarchy() && object->transform().parent() == nullptr &&
            object->GetComponent<RectTransform>() != nullptr) {
            elements_.push_back(
                {object.get(), {canvas.min * scaleFactor_, canvas.max * scaleFactor_}, toScreen.scale});
            for (const core::Transform* child : object->transform().children()) {
                layOut(child->gameObject(), canvas, toScreen);
            }
        }
    }
    // Placing a panel may meet panels inside it, which join the end of the list.
    for (std::size_t i = 0; i < inFront_.size(); ++i) {
        // Copied, not referenced: place can push nested panels onto inFront_, and a reallocation
        // would leave a reference dangling. The index loop reads size() again for the same reason.
        const InFront panel = inFront_[i];
        // Calls place directly because layOut would see the Backdrop and queue the panel again
        // without end.
        place(*panel.object, panel.parentRect, panel.toScreen, true);
    }
}

void CanvasLayout::layOut(const core::GameObject& object, const ScreenRect& parentRect,
                          const Affine& toScreen) {
    // May be null here; place dereferences its own lookup unchecked and relies on this test having
    // passed.
    const auto* rect = object.GetComponent<RectTransform>();
    if (!object.alive() || !object.activeInHierarchy() || rect == nullptr) {
        return;
    }
    if (object.GetComponent<Backdrop>() != nullptr) {
        inFront_.push_back({&object, parentRect, toScreen});
        return;
    }
    place(object, parentRect, toScreen, false);
}

void CanvasLayout::place(const core::GameObject& object, const ScreenRect& parentRect, const Affine& toScreen,
                         bool overScreen) {
    const auto* rect = object.GetComponent<RectTransform>();
    const glm::vec2 parentSize = parentRect.size();
    const glm::vec2 anchorLow = parentRect.min + rect->anchorMin * parentSize;
    const glm::vec2 anchorHigh = parentRect.min + rect->anchorMax * parentSize;
    // With equal anchors the size is just sizeDelta. With anchors 0 and 1 in a parent 400 wide, a
    // sizeDelta of -20 gives 380.
    const glm::vec2 size = anchorHigh - anchorLow + rect->sizeDelta;
    const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * rect->pivot + rect->anchoredPosition;
    const ScreenRect local{pivotPoint - size * rect->pivot,
                           pivotPoint + size * (glm::vec2(1.0f) - rect->pivot)};

    // The local scale works around the pivot and carries over to the children.
    const glm::vec3 scale3 = object.transform().localScale();
    const glm::vec2 scale{scale3.x, scale3.y};
    // The offset keeps the pivot where the parent's mapping puts it. With parent scale 2, offset
    // 0, pivot 100 and local scale 0.5, the own scale is 1 and the offset 200 - 100 = 100, so the
    // pivot still maps to 200.
    const Affine own{toScreen.scale * scale,
                     toScreen.Apply(pivotPoint) - toScreen.scale * scale * pivotPoint};
    const glm::vec2 a = own.Apply(local.min);
    const glm::vec2 b = own.Apply(local.max);
    // A negative scale swaps the corners, hence min and max. The full-screen rectangle affects
    // only the recorded element; children are still laid out inside local.
    const ScreenRect placed = overScreen ? screen_ : ScreenRect{glm::min(a, b), glm::max(a, b)};
    elements_.push_back({&object, placed, glm::abs(own.scale)});

    for (const core::Transform* child : object.transform().children()) {
        layOut(child->gameObject(), local, own);
    }
}

const PlacedElement* CanvasLayout::Find(const core::GameObject& object) const {
    for (const PlacedElement& element : elements_) {
        if (element.object == &object) {
            return &element;
        }
    }
    return nullptr;
}

const PlacedElement* CanvasLayout::HitTest(glm::vec2 point) const {
    // Walks from the back of the list, since later elements are drawn in front.
    for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
        const Graphic* graphic = it->object->GetComponent<Graphic>();
        if (graphic != nullptr && graphic->takesPointer() && it->rect.Contains(point)) {
            return &*it;
        }
    }
    return nullptr;
}

} // namespace tv::ui
