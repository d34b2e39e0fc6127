/*
 * Builds small canvases, computes their layout for a given screen size and checks where each
 * element lands, in which order it comes and what a pointer would hit. Rectangles are in screen
 * pixels with the origin at the bottom left and y growing upwards; the reference screen is 1280 x
 * 720. Elements are set up first and the layout is made afterwards, with a new one for each later
 * change. Later entries in the layout's list lie in front, and hit testing follows that same
 * order.
 */
#include "support/EngineFixture.h"

#include "platform/ui/Backdrop.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <vector>

namespace tv::ui {
namespace {

class CanvasLayoutTest : public test::EngineFixture {
protected:
    // The canvas is a root object with a RectTransform; a root without one gets no place in the
    // layout.
    core::GameObject& canvas() {
        auto& root = make("Canvas");
        root.AddComponent<RectTransform>();
        return root;
    }
    // Unless a test sets them, anchors and pivot are in the middle, so a new element sits at its
    // parent's centre, moved by its anchored position.
    RectTransform& element(const std::string& name, core::GameObject& parent) {
        auto& object = make(name);
        object.transform().SetParent(&parent.transform(), false);
        return object.AddComponent<RectTransform>();
    }
    static void ExpectRect(const PlacedElement* placed, glm::vec2 min, glm::vec2 max) {
        // ASSERT leaves only this helper, which must return void for it; the calling test goes on
        // after a missing element.
        ASSERT_NE(placed, nullptr);
        EXPECT_NEAR(placed->rect.min.x, min.x, 1e-3f);
        EXPECT_NEAR(placed->rect.min.y, min.y, 1e-3f);
        EXPECT_NEAR(placed->rect.max.x, max.x, 1e-3f);
        EXPECT_NEAR(placed->rect.max.y, max.y, 1e-3f);
    }
};

TEST_F(CanvasLayoutTest, AnchorsPivotAndPositionPlaceAnElementOnTheReferenceScreen) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        glm::vec2 min, max;
    };
    // The expected corners follow from anchor point plus position, with the size spread round the
    // pivot. For "moved up" the centre is (640, 360 + 250) = (640, 610), and 60 high gives 580 to
    // 640. Where the anchors differ, the size is added to the span between them: 1280 - 40 = 1240
    // wide, so x runs from 20 to 1260.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335}, {690, 385}},
        {"moved up", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 250}, {400, 60}, {440, 580}, {840, 640}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {20, 10}, {100, 100}, {20, 10}, {120, 110}},
        {"top-right, pivot at its corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-20, -20},
         {80, 40},
         {1180, 660},
         {1260, 700}},
        {"stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 90}, {20, 0}, {1260, 90}},
    };
    auto& root = canvas();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rect = element(c.what, root);
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.size;
        const CanvasLayout layout(CanvasLayout::kReferenceResolution);
        // Elements of earlier cases stay on the canvas, so the rectangle is looked up by object
        // and not by position in the list.
        ExpectRect(layout.Find(rect.gameObject()), c.min, c.max);
    }
}

TEST_F(CanvasLayoutTest, AScreenOfAnotherSizeScalesTheLayoutAndParentScaleCarriesToChildren) {
    auto& root = canvas();
    RectTransform& panel = element("Panel", root);
    panel.sizeDelta = {400, 200};
    panel.anchoredPosition = {100, 0};
    // The panel's own scale multiplies the screen's: 400 x 200 becomes 400 * 0.5 * 1.5 = 300 by
    // 150 pixels.
    panel.gameObject().transform().setLocalScale({0.5f, 0.5f, 1.0f});
    RectTransform& corner = element("Corner", panel.gameObject());
    // Anchor and pivot both at the top right make the two top-right corners coincide, so the
    // child's 40 units end up as 30 pixels inside the panel's corner.
    corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
    corner.sizeDelta = {40, 40};

    // 1920 x 1080 is 1.5 times the reference: the panel's centre is at (960 + 150, 540).
    const CanvasLayout layout({1920, 1080});
    EXPECT_FLOAT_EQ(CanvasLayout::ScaleFactor({1920, 1080}), 1.5f);
    ExpectRect(layout.Find(panel.gameObject()), {1110 - 150, 540 - 75}, {1110 + 150, 540 + 75});
    ExpectRect(layout.Find(corner.gameObject()), {1110 + 150 - 30, 540 + 75 - 30}, {1110 + 150, 540 + 75});
    // Screen factor times parent scale, 1.5 * 0.5.
    EXPECT_FLOAT_EQ(layout.Find(corner.gameObject())->pixelsPerUnit.x, 0.75f);
}

// On any shape the canvas holds the whole reference screen: the shorter side sets the scale, and an element
// anchored to a corner stays in that corner.
TEST_F(CanvasLayoutTest, AnyWindowShapeHoldsTheReferenceScreenAndCornersFollowTheWindow) {
    auto& root = canvas();
    RectTransform& centred = element("Centred", root);
    // On the reference screen this covers x 1120 to 1280 and y 600 to 720, touching the right and
    // top edges, so a larger scale than the shape allows would push it outside.
    centred.anchoredPosition = {560, 300};
    centred.sizeDelta = {160, 120};
    RectTransform& corner = element("TopRight", root);
    corner.anchorMin = corner.anchorMax = {1, 1};
    corner.anchoredPosition = {-60, -40};
    corner.sizeDelta = {100, 60};
    const struct {
        glm::vec2 screen;
        // The scale is the smaller of width / 1280 and height / 720. For 1024 x 768 that is 0.8
        // against about 1.07, so 0.8; for 1560 x 720 it is 1.0 against about 1.22, so 1.0.
        float scale;
    } kShapes[] = {{{1024, 768}, 0.8f}, {{1280, 720}, 1.0f}, {{1560, 720}, 1.0f}, {{2340, 1080}, 1.5f}};
    for (const auto& shape : kShapes) {
        SCOPED_TRACE(shape.screen.x);
        const CanvasLayout layout(shape.screen);
        EXPECT_FLOAT_EQ(CanvasLayout::ScaleFactor(shape.screen), shape.scale);
        const ScreenRect inside = layout.Find(centred.gameObject())->rect;
        EXPECT_GE(inside.min.x, 0.0f);
        EXPECT_LE(inside.max.x, shape.screen.x);
        EXPECT_LE(inside.max.y, shape.screen.y);
        // The pivot is in the middle, so the far corner is at -60 - 50 = -110 and -40 - 30 = -70
        // from the window's corner, and the near one at -10 and -10, each times the scale.
        ExpectRect(layout.Find(corner.gameObject()), shape.screen - glm::vec2(110, 70) * shape.scale,
                   shape.screen - glm::vec2(10, 10) * shape.scale);
    }
}

TEST_F(CanvasLayoutTest, InactiveBranchesAndNonCanvasRootsAreLeftOut) {
    auto& root = canvas();
    RectTransform& hidden = element("Hidden", root);
    element("UnderHidden", hidden.gameObject());
    // Only the parent is switched off; its child has to vanish with it, which leaves the canvas as
    // the single entry.
    hidden.gameObject().SetActive(false);
    make("World object");
    const CanvasLayout layout(CanvasLayout::kReferenceResolution);
    ASSERT_EQ(layout.elements().size(), 1u);
    EXPECT_EQ(layout.elements().front().object, &root);
}

TEST_F(CanvasLayoutTest, HitTestFindsTheFrontmostGraphicThatTakesThePointer) {
    auto& root = canvas();
    RectTransform& back = element("Back", root);
    back.sizeDelta = {400, 400};
    back.gameObject().AddComponent<Image>();
    // Added after "Back" under the same parent, so it lies in front where the two overlap.
    RectTransform& front = element("Front", root);
    front.sizeDelta = {100, 100};
    Image& frontImage = front.gameObject().AddComponent<Image>();

    const glm::vec2 centre{640, 360};
    EXPECT_EQ(CanvasLayout(CanvasLayout::kReferenceResolution).HitTest(centre)->object, &front.gameObject());
    // The graphic stays enabled and in place, but the pointer now passes through to the one
    // behind.
    frontImage.raycastTarget = false;
    EXPECT_EQ(CanvasLayout(CanvasLayout::kReferenceResolution).HitTest(centre)->object, &back.gameObject());
    // Restored first, so that the next result depends on the disabled component alone.
    frontImage.raycastTarget = true;
    frontImage.setEnabled(false);
    EXPECT_EQ(CanvasLayout(CanvasLayout::kReferenceResolution).HitTest(centre)->object, &back.gameObject());
    // The point is outside both graphics. The canvas covers it but has no graphic, so nothing is
    // hit.
    EXPECT_EQ(CanvasLayout(CanvasLayout::kReferenceResolution).HitTest({10, 10}), nullptr);
}

// A panel with a backdrop, built before the screen's button and inside another element, still comes in
// front: its graphic spreads over the whole screen, its children keep to its own rectangle, and a panel
// inside it comes after it.
TEST_F(CanvasLayoutTest, APanelWithABackdropComesInFrontAndCoversTheWholeScreen) {
    auto& root = canvas();
    RectTransform& holder = element("Holder", root);
    holder.sizeDelta = {600, 400};
    RectTransform& panel = element("Panel", holder.gameObject());
    panel.sizeDelta = {400, 200};
    panel.gameObject().AddComponent<Backdrop>();
    panel.gameObject().AddComponent<Image>();
    RectTransform& inner = element("Inner", panel.gameObject());
    inner.sizeDelta = {100, 100};
    inner.gameObject().AddComponent<Backdrop>();
    inner.gameObject().AddComponent<Image>();
    RectTransform& close = element("Close", panel.gameObject());
    // Placed against the panel's own 400 x 200 rectangle, not the whole screen its graphic spreads
    // over.
    close.anchorMin = close.anchorMax = close.pivot = {1, 1};
    close.sizeDelta = {40, 40};
    RectTransform& corner = element("Corner", root);
    corner.anchorMin = corner.anchorMax = corner.pivot = {0, 0};
    corner.sizeDelta = {100, 100};
    corner.gameObject().AddComponent<Image>();

    const CanvasLayout layout({1560, 720});
    std::vector<const core::GameObject*> order;
    for (const PlacedElement& placed : layout.elements()) {
        order.push_back(placed.object);
    }
    // Ordinary elements come first in tree order, with "Corner" ahead of the panel although it was
    // made later. The panel and its plain child follow, and the nested backdrop comes last
    // although it was made before "Close".
    EXPECT_EQ(order, (std::vector<const core::GameObject*>{&root, &holder.gameObject(), &corner.gameObject(),
                                                           &panel.gameObject(), &close.gameObject(),
                                                           &inner.gameObject()}));
    ExpectRect(layout.Find(panel.gameObject()), {0, 0}, {1560, 720});
    ExpectRect(layout.Find(inner.gameObject()), {0, 0}, {1560, 720});
    const float scale = CanvasLayout::ScaleFactor({1560, 720});
    // The scale is 1 here and the panel's centre is (780, 360), so its top-right corner is (980,
    // 460) and the button covers 940 to 980 by 420 to 460.
    ExpectRect(layout.Find(close.gameObject()),
               {780 + 200 * scale - 40 * scale, 360 + 100 * scale - 40 * scale},
               {780 + 200 * scale, 360 + 100 * scale});
    // "Corner" also covers this point, with a graphic of its own, so the result shows the order
    // and not just the spread.
    EXPECT_EQ(layout.HitTest({10, 10})->object, &inner.gameObject());
    inner.gameObject().SetActive(false);
    EXPECT_EQ(CanvasLayout({1560, 720}).HitTest({10, 10})->object, &panel.gameObject());
}

} // namespace
} // namespace tv::ui
