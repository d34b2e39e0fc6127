/*
 * Creates the walking stick on a canvas it is handed and a whole driving canvas of its own, then
 * wires both to the scene manager. Pedals and steering buttons are handed to the car package's
 * controls component as held buttons, while plain clicks go straight to manager methods. The
 * manager also receives pointers to the driving canvas, the gas button and the nitro button, so
 * Driving has to run before code that reads them, such as GamePlayCarRoads. Most buttons get no
 * position here: GamePlayHud::Place later finds them by object name.
 */
#include "scenes/gameplay/GamePlayControls.h"

#include "frontend/settings/Settings.h"
#include "game/driving/GamePlayManager.h"
#include "game/driving/SpeedOMeter.h"
#include "platform/packages/car/CarTouchControls.h"
#include "platform/packages/car/SteeringWheel.h"
#include "platform/packages/character/TouchStick.h"
#include "platform/ui/Bind.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyBinding.h"
#include "platform/ui/PointerDrag.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/RectTransform.h"
#include "scenes/SceneKit.h"

namespace tv::scenes {
namespace {

// Both sit where the left thumb rests, clear of the get-in and get-out buttons.
constexpr glm::vec2 kStickAt{-470.0f, -190.0f};
constexpr glm::vec2 kStickSize{250.0f, 250.0f};
constexpr glm::vec2 kKnobSize{100.0f, 100.0f};
constexpr glm::vec2 kWheelAt{-480.0f, -200.0f};
constexpr glm::vec2 kWheelSize{260.0f, 260.0f};
constexpr glm::vec2 kWheelMarkSize{54.0f, 54.0f};

} // namespace

// For actions that fire once per click. The name doubles as the key into the GamePlayHud table, so
// a rename here needs the same rename there.
ui::Button& GamePlayControls::button(const std::string& name, core::GameObject& parent) {
    ui::Image& image = SceneKit::Image(engine_, name, parent, "button");
    return image.gameObject().AddComponent<ui::Button>();
}

// For controls that act as long as a finger rests on them: PointerHold has separate down and up
// events, where a Button has a single click.
ui::PointerHold& GamePlayControls::touchButton(const std::string& name, core::GameObject& parent) {
    ui::Image& image = SceneKit::Image(engine_, name, parent, "touch_button");
    return image.gameObject().AddComponent<ui::PointerHold>();
}

void GamePlayControls::OnFoot(core::GameObject& canvas) {
    ui::Image& base = SceneKit::Image(engine_, "WalkStick", canvas, "stick_base", kStickAt, kStickSize);
    // The drag component shares the object with the stick, so a touch anywhere on the 250-unit
    // base can move the 100-unit knob, which starts at its centre.
    base.gameObject().AddComponent<ui::PointerDrag>();
    auto& stick = base.gameObject().AddComponent<packages::TouchStick>();
    ui::Image& knob =
        SceneKit::Image(engine_, "WalkStickKnob", base.gameObject(), "stick_knob", {}, kKnobSize);
    stick.knob = knob.GetComponent<ui::RectTransform>();
}

void GamePlayControls::Driving() {
    Settings::ApplyStoredControls();
    core::GameObject& race = SceneKit::Canvas(engine_, "RaceCanvas");
    gpm_.raceCanvas = &race;
    auto& controls = race.AddComponent<packages::CarTouchControls>();
    ui::PointerHold& gas = touchButton("GasButton", race);
    ui::KeyBinding::Add(gas, ui::KeyBinding::Drive::Gas);
    controls.gasButton = &gas;
    gpm_.raceBtn = &gas.gameObject();
    ui::PointerHold& brake = touchButton("BrakeButton", race);
    ui::KeyBinding::Add(brake, ui::KeyBinding::Drive::Brake);
    controls.brakeButton = &brake;
    // The brake has two listeners' worth of work: the car controls hold the button itself, and the
    // manager is told separately of each press and release.
    brake.onPointerDown.AddListener(ui::Bind(gpm_, &GamePlayManager::breakApplied));
    brake.onPointerUp.AddListener(ui::Bind(gpm_, &GamePlayManager::breakrelased));
    controls.leftButton = &touchButton("LeftButton", race);
    ui::KeyBinding::Add(*controls.leftButton, ui::KeyBinding::Drive::Left);
    controls.rightButton = &touchButton("RightButton", race);
    ui::KeyBinding::Add(*controls.rightButton, ui::KeyBinding::Drive::Right);
    controls.handbrakeButton = &touchButton("HandbrakeButton", race);
    ui::KeyBinding::Add(*controls.handbrakeButton, ui::KeyBinding::Drive::HandBrake);

    // The wheel is absent from the GamePlayHud table, so the position and size given here are the
    // ones it keeps.
    ui::Image& wheel =
        SceneKit::Image(engine_, "SteeringWheel", race, "steering_wheel", kWheelAt, kWheelSize);
    wheel.gameObject().AddComponent<ui::PointerDrag>();
    auto& steering = wheel.gameObject().AddComponent<packages::SteeringWheel>();
    steering.mark =
        SceneKit::Image(engine_, "SteeringWheelMark", wheel.gameObject(), "wheel_mark", {}, kWheelMarkSize)
            .GetComponent<ui::RectTransform>();
    controls.wheel = &steering;

    ui::PointerHold& nitro = touchButton("NitroButton", race);
    ui::KeyBinding::Add(nitro, ui::KeyBinding::Drive::Nitro);
    controls.boostButton = &nitro;
    // Nitro carries both components on one object: the hold feeds the boost, and the click tells
    // the manager.
    auto& nitroButton = nitro.gameObject().AddComponent<ui::Button>();
    nitroButton.onClick.AddListener(ui::Bind(gpm_, &GamePlayManager::racePressed));
    gpm_.nosBtn = &nitro.gameObject();

    auto& speedometer = SceneKit::Panel(engine_, "Speedometer", race).AddComponent<SpeedOMeter>();
    speedometer.gpm = &gpm_;
    speedometer.speedText = &SceneKit::Text(engine_, "SpeedText", speedometer.gameObject(), "0");
    speedometer.gearText = &SceneKit::Text(engine_, "GearText", speedometer.gameObject(), "0");

    button("GetOutButton", race).onClick.AddListener(ui::Bind(gpm_, &GamePlayManager::GetOut));
    // Behaviour preset 0 is the drift set-up; 5 the race set-up the scene starts with.
    button("DriftModeButton", race).onClick.AddListener(ui::Bind(gpm_, &GamePlayManager::driftMode, 0));
    button("RaceModeButton", race).onClick.AddListener(ui::Bind(gpm_, &GamePlayManager::raceMode, 5));
    // Hidden last, once everything is attached; getting into a car shows it.
    race.SetActive(false);
}

} // namespace tv::scenes
