/*
 * Feeds hand-built SDL events straight into an InputMapper and checks what they do on the engine's
 * side: key state, held touch controls, pausing, tilt and the steering wheel. The fixture's canvas
 * carries gas, left and nitro controls bound to drive actions, and its key and window helpers send
 * one event each. Handle's result is checked too: true for keys and focus changes, false for
 * SDL_QUIT. Controls and tilt are read straight after an event, while the wheel needs engine steps
 * to move. The sensor conversion is tested by itself, without the fixture.
 */
#include "support/EngineFixture.h"

#include "platform/core/objects/Behaviour.h"
#include "platform/input/InputState.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/packages/car/CarTouchControls.h"
#include "platform/packages/car/SteeringWheel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyBinding.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/input/DeviceTilt.h"
#include "platform/window/input/InputMapper.h"

#include <SDL2/SDL.h>

namespace tv::window {
namespace {

// Keeps the notices in order, so a test can tell one pause and one resume from a repeated or
// missing notice.
struct PauseWatcher : core::Behaviour {
    std::vector<bool> heard;
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

// The window's events as they reach the engine, without a window: a driving canvas with the car package's
// touch controls.
class InputMapperTest : public test::EngineFixture {
protected:
    InputMapper mapper{engine};
    const glm::vec2 screen{1280, 720};
    packages::CarTouchControls* controls = nullptr;
    int nitroClicks = 0;

    void SetUp() override {
        auto& canvas = make("RaceCanvas");
        canvas.AddComponent<ui::RectTransform>();
        controls = &canvas.AddComponent<packages::CarTouchControls>();
        controls->gasButton = &touch("Gas", canvas);
        // The binding names a drive action, not a key: the tests below hold this same pedal with W
        // and with the up arrow.
        ui::KeyBinding::Add(*controls->gasButton, ui::KeyBinding::Drive::Gas);
        controls->leftButton = &touch("Left", canvas);
        ui::KeyBinding::Add(*controls->leftButton, ui::KeyBinding::Drive::Left);
        controls->boostButton = &touch("Nitro", canvas);
        ui::KeyBinding::Add(*controls->boostButton, ui::KeyBinding::Drive::Nitro);
        // Only nitro has a Button beside its PointerHold, so holding and clicking can be checked
        // apart on one control.
        auto& nitro = controls->boostButton->gameObject().AddComponent<ui::Button>();
        nitro.onClick.AddListener([this] { ++nitroClicks; });
        step();
    }
    // Hangs the control under the canvas, so that switching the canvas off takes its controls with
    // it; the test of a key held early relies on this.
    ui::PointerHold& touch(const std::string& name, core::GameObject& canvas) {
        auto& object = make(name);
        object.transform().SetParent(&canvas.transform(), false);
        object.AddComponent<ui::RectTransform>();
        object.AddComponent<ui::Image>();
        return object.AddComponent<ui::PointerHold>();
    }
    // Apart from the type and scancode the event stays zero, so the mapper has to recognise a key
    // by its scancode, not by its key symbol.
    void key(SDL_Scancode code, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.scancode = code;
        EXPECT_TRUE(mapper.Handle(event, screen));
    }
    void window(SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(what);
        EXPECT_TRUE(mapper.Handle(event, screen));
    }
    input::InputState& input() { return engine.system<input::InputState>(); }
};

TEST_F(InputMapperTest, KeysReachTheInputStateAndEscapeIsTheBackKey) {
    const std::pair<SDL_Scancode, input::KeyCode> keys[] = {
        {SDL_SCANCODE_ESCAPE, input::KeyCode::Escape}, {SDL_SCANCODE_W, input::KeyCode::W},
        {SDL_SCANCODE_UP, input::KeyCode::UpArrow},    {SDL_SCANCODE_SPACE, input::KeyCode::Space},
        {SDL_SCANCODE_N, input::KeyCode::N},           {SDL_SCANCODE_0, input::KeyCode::Alpha0},
        {SDL_SCANCODE_9, input::KeyCode::Alpha9},
    };
    for (const auto& [code, expected] : keys) {
        EXPECT_EQ(InputMapper::KeyOf(code), expected) << SDL_GetScancodeName(code);
    }
    // A key outside the mapping gives None.
    EXPECT_EQ(InputMapper::KeyOf(SDL_SCANCODE_F7), input::KeyCode::None);

    // The press is read after a step, but the release must show at once, with no step between.
    key(SDL_SCANCODE_ESCAPE, true);
    step();
    EXPECT_TRUE(input().GetKey(input::KeyCode::Escape));
    key(SDL_SCANCODE_ESCAPE, false);
    EXPECT_FALSE(input().GetKey(input::KeyCode::Escape));
}

TEST_F(InputMapperTest, DrivingKeysHoldTheTouchControlsAndNitroIsTappedOnRelease) {
    key(SDL_SCANCODE_W, true);
    key(SDL_SCANCODE_LEFT, true);
    EXPECT_TRUE(controls->gasButton->pressing);
    EXPECT_TRUE(controls->leftButton->pressing);
    // Letting go of one key must leave the control held by the other key alone.
    key(SDL_SCANCODE_W, false);
    EXPECT_FALSE(controls->gasButton->pressing);
    EXPECT_TRUE(controls->leftButton->pressing);

    key(SDL_SCANCODE_N, true);
    EXPECT_TRUE(controls->boostButton->pressing);
    // The press alone may not click. A count of exactly 1 after the release also rules out a click
    // on both edges.
    EXPECT_EQ(nitroClicks, 0);
    key(SDL_SCANCODE_N, false);
    EXPECT_EQ(nitroClicks, 1);
}

TEST_F(InputMapperTest, AKeyHeldBeforeTheControlsShowPressesThemWhenTheyDo) {
    controls->gameObject().SetActive(false);
    key(SDL_SCANCODE_UP, true);
    EXPECT_FALSE(controls->gasButton->pressing);
    controls->gameObject().SetActive(true);
    // The key sends no second press event, so this call has to carry the key already down over to
    // controls that have just become active.
    mapper.SyncDriveButtons();
    EXPECT_TRUE(controls->gasButton->pressing);
}

TEST_F(InputMapperTest, LosingFocusLetsGoOfEverythingAndPausesRegainingItResumes) {
    auto& watcher = make("Watcher").AddComponent<PauseWatcher>();
    step();
    key(SDL_SCANCODE_W, true);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(engine.applicationPaused());
    // No key-up was sent for W, so the release comes from losing focus alone. Otherwise a key let
    // go over another window would stay held here.
    EXPECT_FALSE(controls->gasButton->pressing);
    EXPECT_FALSE(input().GetKey(input::KeyCode::W));
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_FALSE(engine.applicationPaused());
    EXPECT_EQ(watcher.heard, (std::vector<bool>{true, false}));
}

TEST_F(InputMapperTest, WithoutAnAccelerometerTheLeftAndRightKeysTiltTheDevice) {
    // With a sensor present the test stops here and gives the reason, because the keys would not
    // move the tilt and the checks below would mean nothing.
    ASSERT_FALSE(DeviceTilt().present())
        << "this machine has an accelerometer; the keys leave the tilt to it";
    key(SDL_SCANCODE_RIGHT, true);
    // Level is (0, 0, -1). Tipping by 30 degrees gives x = sin 30 = 0.5 and z = -cos 30 = -0.866,
    // so the vector keeps its length of 1.
    EXPECT_NEAR(input().acceleration().x, 0.5f, 1e-5f) << "tipped 30 degrees right";
    EXPECT_NEAR(input().acceleration().z, -0.8660254f, 1e-5f);
    // A counts as left, so it cancels the right arrow still held. Once the arrow is released A
    // acts alone and x becomes -0.5.
    key(SDL_SCANCODE_A, true);
    EXPECT_NEAR(input().acceleration().x, 0.0f, 1e-5f) << "both ways at once is level";
    key(SDL_SCANCODE_RIGHT, false);
    EXPECT_NEAR(input().acceleration().x, -0.5f, 1e-5f);
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_EQ(input().acceleration(), glm::vec3(0.0f, 0.0f, -1.0f))
        << "a window left behind lets the device lie flat";
}

TEST_F(InputMapperTest, TheLeftAndRightKeysTurnTheSteeringWheelAndLettingGoCentresIt) {
    // The settings are shared beyond this test, hence the reset at the end. The checks between are
    // EXPECTs, which do not leave the test before that reset.
    packages::CarSettings::Instance().onScreenControlType = packages::OnScreenControlType::SteeringWheel;
    auto& wheel = make("Wheel").AddComponent<packages::SteeringWheel>();
    controls->wheel = &wheel;
    key(SDL_SCANCODE_RIGHT, true);
    step(6); // 0.1 s at four full locks a second
    EXPECT_NEAR(wheel.value(), 0.4f, 1e-4f);
    // Another half second at that rate would bring 0.4 to 2.4, so exactly 1.0 shows that the wheel
    // stops at full lock. The exact 0.0 below likewise shows that it stops at the centre without
    // swinging past.
    step(30);
    EXPECT_EQ(wheel.value(), 1.0f);
    key(SDL_SCANCODE_RIGHT, false);
    step(30);
    EXPECT_EQ(wheel.value(), 0.0f);
    packages::CarSettings::ResetForTests();
}

TEST(DeviceTiltTest, AnAccelerometerReadingIsTurnedToTheScreenAndToThePullOfGravity) {
    // The device held in landscape, tipped to the right: SDL reads away from the ground, so toward the
    // device's top, which is on the screen's left.
    const float tippedRight[3] = {0.0f, 0.5f * SDL_STANDARD_GRAVITY, 0.866f * SDL_STANDARD_GRAVITY};
    struct Case {
        SDL_DisplayOrientation orientation;
        glm::vec3 reads;
    };
    // In landscape the reading's y of 0.5 g becomes the screen's x of 0.5, and z changes sign from
    // 0.866 to -0.866. An unknown orientation is taken as landscape, and a flipped one negates the
    // part in the screen's plane.
    for (const Case c : {Case{SDL_ORIENTATION_LANDSCAPE, {0.5f, 0.0f, -0.866f}},
                         Case{SDL_ORIENTATION_UNKNOWN, {0.5f, 0.0f, -0.866f}},
                         Case{SDL_ORIENTATION_LANDSCAPE_FLIPPED, {-0.5f, 0.0f, -0.866f}},
                         Case{SDL_ORIENTATION_PORTRAIT, {0.0f, -0.5f, -0.866f}},
                         Case{SDL_ORIENTATION_PORTRAIT_FLIPPED, {0.0f, 0.5f, -0.866f}}}) {
        EXPECT_NEAR(glm::distance(DeviceTilt::FromSensor(tippedRight, c.orientation), c.reads), 0.0f, 1e-5f)
            << "orientation " << c.orientation;
    }
}

TEST_F(InputMapperTest, ClosingTheWindowEndsTheRun) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(mapper.Handle(quit, screen));
}

} // namespace
} // namespace tv::window
