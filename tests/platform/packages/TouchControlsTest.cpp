/*
 * Feeds finger drags to the on-screen stick and steering wheel and checks what comes out: input
 * axes, the wheel's value, and the position of the knob or mark. Each test builds its control with
 * a shared helper, sends drag calls to the PointerDrag on the same object and steps the engine
 * before reading results. Finger positions are relative to the control, with 1 at its edge, and
 * may go beyond it. The last test also links the wheel to the car's controls and switches the
 * control type in the shared settings.
 */
#include "support/EngineFixture.h"

#include "platform/core/objects/GameObject.h"
#include "platform/input/InputState.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/packages/car/CarTouchControls.h"
#include "platform/packages/car/SteeringWheel.h"
#include "platform/packages/character/TouchStick.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/PointerDrag.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/RectTransform.h"

namespace tv::packages {
namespace {

// The stick and the steering wheel, each a drag control with a knob or mark; the finger reaches them through
// the interaction route.
class TouchControlsTest : public test::EngineFixture {
protected:
    input::InputState& input = engine.system<input::InputState>();

    // The settings are reached through one shared instance that outlives a test, so they are reset
    // on both sides: no test inherits a control type from an earlier one or leaves its own behind.
    void SetUp() override { CarSettings::ResetForTests(); }
    void TearDown() override { CarSettings::ResetForTests(); }

    // Builds a 200 x 200 control with one child as its marker. The marker is only handed back
    // through the reference; the caller must still assign it to the control's knob or mark.
    template <class T> T& control(const std::string& name, ui::RectTransform*& marker) {
        core::GameObject& object = make(name);
        object.AddComponent<ui::RectTransform>().sizeDelta = {200, 200};
        object.AddComponent<ui::Image>();
        object.AddComponent<ui::PointerDrag>();
        core::GameObject& child = make(name + "Mark");
        child.transform().SetParent(&object.transform(), false);
        marker = &child.AddComponent<ui::RectTransform>();
        return object.AddComponent<T>();
    }
    // Works only for components on an object that has a PointerDrag, as those built by control()
    // do; the pointer is dereferenced unchecked.
    static ui::PointerDrag& dragOf(core::Behaviour& owner) { return *owner.GetComponent<ui::PointerDrag>(); }
};

TEST_F(TouchControlsTest, TheStickWritesTheAxesFromTheFingerAndLetsGoWhenItLifts) {
    ui::RectTransform* knob = nullptr;
    TouchStick& stick = control<TouchStick>("Stick", knob);
    stick.knob = knob;
    struct Case {
        glm::vec2 finger;
        glm::vec2 axes;
    };
    ASSERT_TRUE(ui::DragBegin(dragOf(stick), {0.0f, 0.05f}));
    // One drag runs through all the cases. A push of 0.05 falls in the dead zone and reads as 0,
    // while 0.6 passes through unscaled. (3, 4) has length 5 and is cut to length 1, giving (0.6,
    // 0.8).
    for (const Case c : {Case{{0.0f, 0.05f}, {0, 0}}, Case{{0.0f, 0.6f}, {0, 0.6f}},
                         Case{{-0.5f, 0}, {-0.5f, 0}}, Case{{3.0f, 4.0f}, {0.6f, 0.8f}}}) {
        ui::DragTo(dragOf(stick), c.finger);
        step(2); // the stick writes in a frame; the next one reads it
        EXPECT_NEAR(input.GetAxis("Horizontal"), c.axes.x, 1e-5f) << c.finger.x << ", " << c.finger.y;
        EXPECT_NEAR(input.GetAxis("Vertical"), c.axes.y, 1e-5f) << c.finger.x << ", " << c.finger.y;
    }
    // The last case left the stick at (0.6, 0.8); times the half size of 100 px, that is (60, 80).
    EXPECT_NEAR(glm::distance(knob->anchoredPosition, glm::vec2(60, 80)), 0.0f, 1e-3f)
        << "the knob stops at the stick's edge";
    ui::DragEnd(dragOf(stick));
    step(2);
    EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(knob->anchoredPosition, glm::vec2(0.0f));

    // Releasing writes the axes back to zero, but a resting stick must not go on writing zeros, or
    // it would wipe out this value within the three steps.
    input.SetAxis("Vertical", 1.0f);
    step(3);
    EXPECT_EQ(input.GetAxis("Vertical"), 1.0f) << "a stick at rest leaves the axes to whoever else sets them";
}

TEST_F(TouchControlsTest, TheStickLetsGoWhenItLeavesTheScreenUnderTheFinger) {
    ui::RectTransform* knob = nullptr;
    TouchStick& stick = control<TouchStick>("Stick", knob);
    ui::DragBegin(dragOf(stick), {0.0f, 1.0f});
    step(2);
    ASSERT_EQ(input.GetAxis("Vertical"), 1.0f);
    // No DragEnd is sent here: deactivating the stick has to release the axis by itself, or the
    // character would keep walking.
    stick.gameObject().SetActive(false);
    step(2);
    EXPECT_EQ(input.GetAxis("Vertical"), 0.0f);
}

TEST_F(TouchControlsTest, TheWheelTurnsWithTheFingersSidewaysTravelAndSpringsBack) {
    ui::RectTransform* mark = nullptr;
    SteeringWheel& wheel = control<SteeringWheel>("Wheel", mark);
    wheel.mark = mark;
    ASSERT_TRUE(ui::DragBegin(dragOf(wheel), {-0.4f, 0.6f}));
    step();
    EXPECT_EQ(wheel.value(), 0.0f) << "landing anywhere on the wheel turns nothing";
    // Only sideways travel from the landing point counts: 0.1 - (-0.4) = 0.5. The finger's move
    // down by 0.6 has no effect.
    ui::DragTo(dragOf(wheel), {0.1f, 0.0f});
    step();
    EXPECT_NEAR(wheel.value(), 0.5f, 1e-5f);
    // At half lock the mark is 60 degrees round the rim, 75 px out.
    EXPECT_NEAR(glm::distance(mark->anchoredPosition, glm::vec2(75.0f * 0.8660254f, 37.5f)), 0.0f, 1e-3f);
    // The travel is now -3.0 + 0.4 = -2.6, which is held at full lock, -1.
    ui::DragTo(dragOf(wheel), {-3.0f, 0.0f});
    step();
    EXPECT_EQ(wheel.value(), -1.0f);
    ui::DragEnd(dragOf(wheel));
    step(6); // 0.1 s at four full locks a second
    EXPECT_NEAR(wheel.value(), -0.6f, 1e-3f);
    // Half a second could unwind two full locks, yet only 0.6 is left, so this shows that the
    // spring stops at the centre without overshooting.
    step(30);
    EXPECT_EQ(wheel.value(), 0.0f);
    EXPECT_NEAR(glm::distance(mark->anchoredPosition, glm::vec2(0.0f, 75.0f)), 0.0f, 1e-3f);
}

TEST_F(TouchControlsTest, EachControlTypeShowsItsOwnSteeringAndTheWheelsTurnReachesTheControls) {
    ui::RectTransform* mark = nullptr;
    SteeringWheel& wheel = control<SteeringWheel>("Wheel", mark);
    core::GameObject& canvas = make("Drive Controls");
    auto& controls = canvas.AddComponent<CarTouchControls>();
    for (const char* name : {"Left", "Right"}) {
        core::GameObject& button = make(name);
        button.transform().SetParent(&canvas.transform(), false);
        (std::string(name) == "Left" ? controls.leftButton : controls.rightButton) =
            &button.AddComponent<ui::PointerHold>();
    }
    wheel.transform().SetParent(&canvas.transform(), false);
    controls.wheel = &wheel;
    struct Case {
        OnScreenControlType type;
        bool buttons;
        bool wheel;
    };
    for (const Case c : {Case{OnScreenControlType::SteeringWheel, false, true},
                         Case{OnScreenControlType::Tilt, false, false},
                         Case{OnScreenControlType::TouchButtons, true, false}}) {
        CarSettings::Instance().onScreenControlType = c.type;
        step();
        EXPECT_EQ(controls.leftButton->gameObject().activeSelf(), c.buttons) << static_cast<int>(c.type);
        EXPECT_EQ(controls.rightButton->gameObject().activeSelf(), c.buttons) << static_cast<int>(c.type);
        EXPECT_EQ(wheel.gameObject().activeSelf(), c.wheel) << static_cast<int>(c.type);
    }
    // The loop ends with touch buttons, which hide the wheel. It has to be shown again by a step
    // before a drag can begin on it.
    CarSettings::Instance().onScreenControlType = OnScreenControlType::SteeringWheel;
    step();
    ui::DragBegin(dragOf(wheel), {0.0f, 0.0f});
    ui::DragTo(dragOf(wheel), {0.25f, 0.0f});
    step(2);
    EXPECT_NEAR(controls.steeringWheel, 0.25f, 1e-5f);
}

} // namespace
} // namespace tv::packages
