#pragma once

#include <glm/vec2.hpp>

#include <vector>

namespace tv::core {
class GameObject;
}

namespace tv::ui {

class Graphic;

// A rectangle on screen in pixels, origin at the bottom left (as touches and the mouse report).
struct ScreenRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(glm::vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

// One UI element where it stands on screen this frame.
struct PlacedElement {
    const core::GameObject* object = nullptr;
    ScreenRect rect;
    // Screen pixels per canvas unit along x and y, the canvas scale and every parent's local scale included;
    // texts size their glyphs with it.
    glm::vec2 pixelsPerUnit{1.0f};
};

// Where every UI element of the running engine's active canvases stands on a screen of a given size, in the
// order they are drawn (back to front: canvases in scene order, each element before its children).
//
// A canvas is a root object with a RectTransform; it covers the whole screen. Canvas units are those of a
// 1280 x 720 reference screen, scaled to the real screen by the smaller of the width and height ratios: the
// canvas then holds the whole reference screen on any shape of window, and more of it along the longer side
// (a 4:3 tablet gets a taller canvas, a 19.5:9 phone a wider one), so nothing laid out for the reference is
// cut off and what is anchored to an edge or a corner follows it. Below the canvas each element's
// rectangle follows from its parent's: anchors, pivot, anchored position and size, then the object's local
// scale around the pivot, which also scales its children. Inactive objects and the objects under them are
// left out; so is a child without a RectTransform. An open panel with a Backdrop comes after everything
// else, its backdrop over the whole screen; panels inside panels after those they lie in.
class CanvasLayout {
public:
    static constexpr glm::vec2 kReferenceResolution{1280.0f, 720.0f};

    explicit CanvasLayout(glm::vec2 screenSize);

    static float ScaleFactor(glm::vec2 screenSize);

    const std::vector<PlacedElement>& elements() const { return elements_; }
    // Where `object` stands, or null when it is not laid out this frame. The element lives as long as the
    // layout: keep the layout while the answer is in use.
    const PlacedElement* Find(const core::GameObject& object) const;
    // The frontmost element at `point` whose graphic takes the pointer, or null: what a finger there lands
    // on, so a panel in front shields the buttons behind it.
    const PlacedElement* HitTest(glm::vec2 point) const;

private:
    struct Affine {
        glm::vec2 scale{1.0f};
        glm::vec2 offset{0.0f};
        glm::vec2 Apply(glm::vec2 point) const { return offset + scale * point; }
    };

    struct InFront {
        const core::GameObject* object;
        ScreenRect parentRect;
        Affine toScreen;
    };

    void layOut(const core::GameObject& object, const ScreenRect& parentRect, const Affine& toScreen);
    void place(const core::GameObject& object, const ScreenRect& parentRect, const Affine& toScreen,
               bool overScreen);

    float scaleFactor_;
    ScreenRect screen_;
    std::vector<PlacedElement> elements_;
    // Open panels with a backdrop, waiting to be placed in front, in the order they were met.
    std::vector<InFront> inFront_;
};

} // namespace tv::ui
