/*
 * Feeds presses, moves and lifts to the router by finger number and checks how buttons, hold
 * buttons, sliders and drag controls answer. Each call is given a freshly built layout, which
 * decides what lies under the point. A press ties the finger to a widget until that finger lifts
 * or everything is cancelled, so the calls for one finger have to come in the order down, move,
 * up.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerDrag.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

#include <string>

namespace tv::ui {
namespace {

// A canvas with a 200 x 100 button left of the centre and a 200 x 100 touch button right of it.
class PointerRouterTest : public test::EngineFixture {
protected:
    test::LogCapture log;
    PointerRouter router;
    core::GameObject* canvas = nullptr;
    Button* button = nullptr;
    PointerHold* hold = nullptr;
    int clicks = 0;
    // The screen's centre is (640, 360), so 200 to the left is the middle of the button, which
    // covers x 340 to 540 and y 310 to 410.
    const glm::vec2 onButton{440, 360};
    const glm::vec2 onHold{840, 360};

    void SetUp() override {
        // The canvas comes first because the widgets are parented to it.
        canvas = &make("Canvas");
        canvas->AddComponent<RectTransform>();
        button = &widget<Button>("Button", {-200, 0});
        button->onClick.AddListener([this] { ++clicks; });
        hold = &widget<PointerHold>("Gas", {200, 0});
    }

    template <class W> W& widget(const std::string& name, glm::vec2 at) {
        auto& object = make(name);
        object.transform().SetParent(&canvas->transform(), false);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchoredPosition = at;
        rect.sizeDelta = {200, 100};
        // The graphic is what a hit test finds; without it the widget would never be pressed.
        object.AddComponent<Image>();
        return object.AddComponent<W>();
    }
    // Built anew on each call, so widgets added, hidden or moved since the last one are taken into
    // account.
    CanvasLayout layout() const { return CanvasLayout(CanvasLayout::kReferenceResolution); }
};

TEST_F(PointerRouterTest, AButtonIsClickedWhenTheFingerLiftsOverIt) {
    router.Down(0, onButton, layout());
    EXPECT_EQ(clicks, 0);
    router.Up(0, onButton + glm::vec2(30, 10), layout());
    EXPECT_EQ(clicks, 1);

    // Dragged off before lifting: no click, as on a phone.
    router.Down(0, onButton, layout());
    router.Up(0, {640, 600}, layout());
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, APanelInFrontShieldsTheButtonBehindIt) {
    auto& cover = make("Cover");
    cover.transform().SetParent(&canvas->transform(), false);
    // Centred by default and as large as the screen, it covers the button and, being the later
    // child, lies in front. It has no widget of its own: a graphic is enough to stop the press.
    cover.AddComponent<RectTransform>().sizeDelta = {1280, 720};
    cover.AddComponent<Image>();
    router.Down(0, onButton, layout());
    router.Up(0, onButton, layout());
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRouterTest, ATouchButtonIsHeldFromPressToLiftWhereverTheFingerGoes) {
    router.Down(3, onHold, layout());
    EXPECT_TRUE(hold->pressing);
    // Far outside the hold button, which covers x 740 to 940 and y 310 to 410.
    router.Move(3, {100, 100}, layout());
    EXPECT_TRUE(hold->pressing);
    router.Up(3, {100, 100}, layout());
    EXPECT_FALSE(hold->pressing);
}

TEST_F(PointerRouterTest, TwoFingersActOnTheirOwnWidgetsAndCancellingLetsEveryHoldGo) {
    router.Down(1, onHold, layout());
    router.Down(2, onButton, layout());
    // Lifting finger 2 must not release what finger 1 holds.
    router.Up(2, onButton, layout());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(hold->pressing);

    router.Down(2, onButton, layout());
    router.CancelAll();
    EXPECT_FALSE(hold->pressing);
    // The lift is over the button, but the cancelled press no longer belongs to this finger.
    router.Up(2, onButton, layout());
    EXPECT_EQ(clicks, 1) << "a cancelled press never clicks";
}

TEST_F(PointerRouterTest, ASwitchedOffButtonTakesNoClick) {
    button->interactable = false;
    router.Down(0, onButton, layout());
    router.Up(0, onButton, layout());
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerRouterTest, ASliderFollowsTheFingerAlongItsTrack) {
    auto& slider = widget<Slider>("Volume", {0, -200});
    slider.setMaxValue(10.0f);
    // (590 - 540) / 200 = 0.25 of the range 0 to 10.
    router.Down(0, {590, 160}, layout()); // a quarter along the 540..740 track
    EXPECT_FLOAT_EQ(slider.value(), 2.5f);
    // Past the end of the track at 740, so the value stops at the maximum.
    router.Move(0, {800, 160}, layout());
    EXPECT_FLOAT_EQ(slider.value(), 10.0f);
    router.Up(0, {800, 160}, layout());
}

TEST_F(PointerRouterTest, ADragControlFollowsTheFingerInHalfSizesFromItsCentreUntilItLifts) {
    // 200 x 100 centred at (640, 160): the right edge is 100 px out, the top edge 50 px up.
    auto& stick = widget<PointerDrag>("Stick", {0, -200});
    // 50 px right of the centre over a half width of 100 gives 0.5.
    router.Down(2, {690, 160}, layout());
    ASSERT_TRUE(stick.dragging());
    EXPECT_EQ(stick.start(), glm::vec2(0.5f, 0.0f));
    // 75 px above the centre over a half height of 50 gives 1.5; the offset is measured from the
    // centre and not from where the press began.
    router.Move(2, {640, 235}, layout());
    EXPECT_EQ(stick.offset(), glm::vec2(0.0f, 1.5f)) << "past the edge the offset goes on growing";
    router.Move(7, {740, 160}, layout()); // another finger, elsewhere, moves nothing
    EXPECT_EQ(stick.offset(), glm::vec2(0.0f, 1.5f));
    router.Up(2, {0, 0}, layout());
    EXPECT_FALSE(stick.dragging());
    // The offset returns to zero on the lift, wherever the finger was.
    EXPECT_EQ(stick.offset(), glm::vec2(0.0f));

    router.Down(2, {640, 160}, layout());
    router.CancelAll();
    EXPECT_FALSE(stick.dragging()) << "a cancelled finger lets go of the drag";
    // An inactive object has no place in the layout, so the press finds nothing to drag.
    stick.gameObject().SetActive(false);
    router.Down(2, {640, 160}, layout());
    EXPECT_FALSE(stick.dragging());
}

} // namespace
} // namespace tv::ui
