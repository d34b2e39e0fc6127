/*
 * Plays the driving scene with simulated fingers. A control's name is turned into a position
 * through a freshly built canvas layout, and that position goes to one router under a finger
 * number. Nothing moves until frames pass, so a test places its touches first and then steps or
 * runs game time. Fingers 1 and 2 hold or drag controls while finger 9 does the taps, so a tap
 * never reuses the number of a held finger.
 */
#include "game/GamePlaySceneFixture.h"

#include "platform/core/math/Mathf.h"
#include "platform/input/InputState.h"
#include "platform/packages/car/SteeringWheel.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/PointerRouter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tv {
namespace {

// The driving scene played with fingers on the screen: every touch goes through the pointer route at the
// reference screen size, landing where the named control is drawn.
class TouchControlsScene : public test::GamePlaySceneFixture {
protected:
    ui::PointerRouter router;

    // Built anew on each call, so a button on a panel opened by the previous tap can be found.
    static ui::CanvasLayout layout() { return ui::CanvasLayout(ui::CanvasLayout::kReferenceResolution); }
    // A missing control records a failure, yet the test goes on with an empty rectangle. An ASSERT
    // cannot be used here, because it needs a function that returns void.
    static ui::ScreenRect rectOf(const std::string& name) {
        const ui::CanvasLayout now = layout();
        const ui::PlacedElement* placed = now.Find(object(name));
        EXPECT_NE(placed, nullptr) << name << " is not on the screen";
        return placed != nullptr ? placed->rect : ui::ScreenRect{};
    }
    void press(int finger, const std::string& name) { router.Down(finger, rectOf(name).center(), layout()); }
    // Puts a finger down on the named control and moves it by `by` (pixels) before the next frame.
    void drag(int finger, const std::string& name, glm::vec2 by) {
        const glm::vec2 at = rectOf(name).center();
        router.Down(finger, at, layout());
        router.Move(finger, at + by, layout());
    }
    // Releases at one fixed point whatever the finger was holding, while tapAt lets go on the
    // control it pressed.
    void lift(int finger) { router.Up(finger, {0.0f, 0.0f}, layout()); }
    void tapAt(const std::string& name) {
        const glm::vec2 at = rectOf(name).center();
        router.Down(9, at, layout());
        router.Up(9, at, layout());
        step();
    }
    // Chooses a control scheme the way a player does: pause, settings, the scheme's button, back, resume.
    void chooseControls(int scheme) {
        // The order follows the menus, with a frame after each tap before the next button is
        // looked up. Resume comes last so that the car can move again.
        tapAt("PauseButton");
        tapAt("SettingsButton");
        tapAt("ControlsButton" + std::to_string(scheme));
        tapAt("SettingsBackButton");
        tapAt("ResumeButton");
    }
    static float yawOf(const core::GameObject& car) { return car.transform().eulerAngles().y; }
};

// One row of the table of schemes. The setting is both the number in the scheme's button name and
// the value expected in the store; the two flags say which steering controls must then be on the
// screen.
struct Scheme {
    int setting;
    const char* name;
    bool buttonsShown;
    bool wheelShown;
};

class ControlSchemes : public TouchControlsScene, public ::testing::WithParamInterface<Scheme> {};

// Each scheme steers right its own way: the right button held, the wheel dragged half its width to the right,
// the device tipped right.
TEST_P(ControlSchemes, HoldingRightForAFewSecondsTurnsTheCar) {
    const Scheme scheme = GetParam();
    core::GameObject& car = getIntoParkedCar();
    chooseControls(scheme.setting);
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("controlsSettings"), scheme.setting);
    // Looking an object up by name doubles as the visibility check: a scheme that hides a control
    // must make Find return null for it.
    EXPECT_EQ(core::GameObject::Find("RightButton") != nullptr, scheme.buttonsShown);
    EXPECT_EQ(core::GameObject::Find("SteeringWheel") != nullptr, scheme.wheelShown);

    const float before = yawOf(car);
    press(1, "GasButton");
    switch (scheme.setting) {
    case 1:
        press(2, "RightButton");
        break;
    case 2:
        // The drag starts at the wheel's centre, so half its width ends at the right-hand edge.
        drag(2, "SteeringWheel", {rectOf("SteeringWheel").size().x * 0.5f, 0.0f});
        break;
    default:
        // The vector has a length of about 1 and leans 30 degrees to the side: sin 30 is 0.5 and
        // cos 30 about 0.87.
        engine.system<input::InputState>().SetAcceleration({0.5f, 0.0f, -0.87f});
        break;
    }
    runScaled(3.0f);
    // Yaw wraps at 360, so plain subtraction could mislead: from 350 to 20 degrees it gives -330,
    // while DeltaAngle gives 30.
    const float turned = core::Mathf::DeltaAngle(before, yawOf(car));
    EXPECT_GT(turned, 25.0f) << "the car turned right by " << turned << " degrees";
    lift(1);
    // In the tilt case finger 2 never went down, so the router gets an Up without a Down.
    lift(2);
}

INSTANTIATE_TEST_SUITE_P(EveryScheme, ControlSchemes,
                         ::testing::Values(Scheme{1, "TouchButtons", true, false},
                                           Scheme{2, "SteeringWheel", false, true},
                                           Scheme{3, "Tilt", false, false}),
                         [](const ::testing::TestParamInfo<Scheme>& each) {
                             // This becomes the last part of the test's name, so it must be unique
                             // and hold only letters, digits or underscores.
                             return std::string(each.param.name);
                         });

// A scheme chosen in an earlier session: the store holds it, and no settings panel has opened yet.
class StoredWheelScheme : public TouchControlsScene {
protected:
    void SetUp() override {
        // Written before the base set-up runs, so the preference is already there for whatever
        // that set-up starts.
        prefs::PlayerPrefs::SetInt("controlsSettings", 2);
        TouchControlsScene::SetUp();
    }
};

TEST_F(StoredWheelScheme, TheStoredSchemeSteersFromTheFirstDrive) {
    getIntoParkedCar();
    EXPECT_NE(core::GameObject::Find("SteeringWheel"), nullptr);
    EXPECT_EQ(core::GameObject::Find("RightButton"), nullptr);
}

TEST_F(TouchControlsScene, AReleasedWheelSpringsBackAndTheCarRunsStraight) {
    core::GameObject& car = getIntoParkedCar();
    chooseControls(2);
    auto* wheel = object("SteeringWheel").GetComponent<packages::SteeringWheel>();
    drag(2, "SteeringWheel", {-rectOf("SteeringWheel").size().x, 0.0f});
    step(2);
    // The finger went a full width from the centre, beyond the wheel's own edge, and the value is
    // still exactly -1, the end of its range.
    EXPECT_EQ(wheel->value(), -1.0f);
    lift(2);
    // The wheel gets half a second of game time to return before the gas goes down, so no leftover
    // steering can turn the car.
    runScaled(0.5f);
    EXPECT_EQ(wheel->value(), 0.0f);
    press(1, "GasButton");
    const float before = yawOf(car);
    runScaled(3.0f);
    EXPECT_LT(std::abs(core::Mathf::DeltaAngle(before, yawOf(car))), 3.0f);
    lift(1);
}

// --- On foot.

TEST_F(TouchControlsScene, PushingTheStickUpWalksAwayFromTheCameraAndReachesTheFirstCarInAFewSteps) {
    core::GameObject& onFoot = *gpm->TPSCam;
    const glm::vec3 start = human->transform().position();
    glm::vec3 away = start - onFoot.transform().position();
    // Height is dropped before normalizing, so the direction lies flat with length 1 and the dot
    // products below read as metres along the ground.
    away.y = 0.0f;
    away = glm::normalize(away);
    EXPECT_FALSE(shown(gpm->intract1)) << "the character starts out of reach";

    drag(1, "WalkStick", {0.0f, rectOf("WalkStick").size().y * 0.5f});
    runScaled(0.5f);
    const glm::vec3 walked = human->transform().position() - start;
    EXPECT_GT(glm::dot(walked, away), 1.2f) << "up walks away from the camera";
    // Taking the part along the direction out of the walked path leaves only the sideways and
    // vertical drift.
    EXPECT_LT(glm::length(walked - away * glm::dot(walked, away)), 0.05f) << "and nowhere else";
    runScaled(0.5f);
    lift(1);
    step(2);
    EXPECT_TRUE(shown(gpm->intract1)) << "a second's walk up brings the first car's get-in prompt";
    tapAt("GetInButton");
    EXPECT_NE(gpm->playerCar(), nullptr);
}

TEST_F(TouchControlsScene, RightOnTheStickWalksToTheCamerasRight) {
    const glm::vec3 start = human->transform().position();
    glm::vec3 right = gpm->TPSCam->transform().right();
    right.y = 0.0f;
    drag(1, "WalkStick", {rectOf("WalkStick").size().x * 0.5f, 0.0f});
    step(10);
    EXPECT_GT(glm::dot(human->transform().position() - start, glm::normalize(right)), 0.3f);
    lift(1);
}

} // namespace
} // namespace tv
