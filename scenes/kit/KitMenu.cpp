/*
 * Builds the menu scene in one pass: a camera carrying the MainMenu1 component, the showroom
 * vehicles, and a canvas of panels whose controls call back into that component. The steps share
 * one pointer, menu_, and each stores what it makes in the component's fields, so the camera step
 * must run before the rest. Panels are made after the canvas that holds them. Small helpers make a
 * control and bind it, returning the control so that calls can be nested. The builder itself is
 * temporary: once it is done, the scene objects and their listeners carry on without it.
 */
#include "scenes/kit/KitMenu.h"

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/render/renderers/Material.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/render/settings/QualitySettings.h"
#include "platform/ui/Bind.h"
#include "platform/ui/Button.h"
#include "platform/ui/Caption.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "racingkit/menu/FormatSecondsScript.h"
#include "racingkit/menu/MainMenu1.h"
#include "racingkit/menu/OpenURL.h"
#include "racingkit/menu/RunButton.h"
#include "scenes/SceneKit.h"
#include "state/GameConstants.h"

#include <array>
#include <memory>
#include <string>

namespace tv::scenes {
namespace {

using input::KeyCode;

// The showroom's vehicles, in vehicle numbers; vehicle 0 is always owned.
struct ShowroomVehicle {
    const char* name;
    int price;
    // Raw stats in the order speed, braking, nitro; the showroom's sliders expect them divided by
    // 100, so 140 reads as 1.4.
    MainMenu1::VehicleSetting::VehiclePower power;
    core::Color body;
};
// A vehicle's place in this array is its number, so a new one belongs at the end: inserting one
// earlier renumbers those after it. The loop in showroomVehicles takes its count from here.
constexpr std::array kVehicles = {
    ShowroomVehicle{"Vane GT", 20000, {80.0f, 1000.0f, 10.0f}, {0.75f, 0.1f, 0.1f, 1.0f}},
    ShowroomVehicle{"Tarmac R", 60000, {110.0f, 1400.0f, 35.0f}, {0.1f, 0.3f, 0.8f, 1.0f}},
    ShowroomVehicle{"Vane Sprint", 150000, {140.0f, 1800.0f, 60.0f}, {0.95f, 0.8f, 0.1f, 1.0f}},
};
// The stat sliders' tops, as shown (each stat divided by 100).
constexpr float kTopSpeed = 2.0f;
// The strongest entry, 1800, shows as 18 of 20. A vehicle above 2000 would run past the end of the
// bar.
constexpr float kTopBraking = 20.0f;
constexpr float kTopNitro = 1.0f;

// The kit's race levels, one entry each; level n is build index n + 1.
constexpr int kLevelCount = 2;

// Colours offered for rims and smoke alike.
constexpr std::array kSwatches = {
    core::Color{1.0f, 1.0f, 1.0f, 1.0f}, core::Color{0.1f, 0.1f, 0.1f, 1.0f},
    core::Color{0.9f, 0.1f, 0.1f, 1.0f}, core::Color{0.1f, 0.6f, 0.9f, 1.0f},
    core::Color{0.2f, 0.8f, 0.2f, 1.0f}, core::Color{1.0f, 0.8f, 0.0f, 0.5f},
};

constexpr core::Color kUnlitStar{0.3f, 0.3f, 0.3f, 1.0f};
constexpr float kSensitivityLow = 0.2f;
constexpr float kSensitivityHigh = 2.0f;
const glm::vec3 kCameraStart{0.0f, 2.0f, -7.0f};
// The way back to the kit menu, in the top left corner of the screens that lead off it.
constexpr glm::vec2 kBackAt{-550, 315};
// Narrower than the default 260 so that it fits the corner: centred at x -550, it reaches -630,
// inside the -640 edge of a 1280 wide screen. The default width would reach -680.
constexpr glm::vec2 kBackSize{160, 70};

class KitMenuBuilder {
public:
    explicit KitMenuBuilder(core::Engine& engine) : engine_(engine) {}

    // The order matters at the start: camera() sets menu_, which the following steps dereference.
    // The score text hangs directly on the canvas, not on a panel, so it does not disappear when a
    // panel is switched off.
    void Build() {
        camera();
        showroomVehicles();
        core::GameObject& canvas = SceneKit::Canvas(engine_, "MenuCanvas");
        menu_->menuGUI.GameScore = &SceneKit::Text(engine_, "GameScore", canvas, "", {520, 320});
        mainPanel(canvas);
        showroomPanel(canvas);
        notEnoughCoins(canvas);
        levelPanel(canvas);
        settingsPanel(canvas);
        loadingAndFade(canvas);
        music();
    }

private:
    void camera() {
        core::GameObject& camera = SceneKit::Object(engine_, "MenuCamera");
        camera.tag = "MainCamera";
        camera.transform().setPosition(kCameraStart);
        // Must follow setPosition, because the direction is worked out from where the camera
        // stands at the time of the call.
        camera.transform().LookAt({0.0f, 0.5f, 0.0f});
        camera.AddComponent<render::Camera>();
        menu_ = &camera.AddComponent<MainMenu1>();
        camera.AddComponent<FormatSecondsScript>();
    }

    // Makes one object tree per vehicle: the body, the rims, and the rear wheels with their smoke
    // beneath. Every vehicle gets its own body, rim and smoke materials, so recolouring one leaves
    // the others as they were.
    void showroomVehicles() {
        core::GameObject& root = SceneKit::Object(engine_, "VehicleRoot");
        menu_->vehicleRoot = &root.transform();
        for (std::size_t i = 0; i < kVehicles.size(); ++i) {
            const ShowroomVehicle& shown = kVehicles[i];
            const std::string number = std::to_string(i + 1);
            // Filled in locally and moved into the menu's list at the end of the loop, so the list
            // never holds a half-built entry.
            MainMenu1::VehicleSetting setting;
            setting.name = shown.name;
            setting.price = shown.price;
            setting.vehiclePower = shown.power;

            core::GameObject& vehicle = SceneKit::Object(engine_, "Vehicle" + number, &root);
            setting.vehicle = &vehicle;
            auto body = std::make_shared<render::Material>("Body" + number);
            body->setColor(shown.body);
            SceneKit::Object(engine_, "Body", &vehicle)
                .AddComponent<render::MeshRenderer>()
                .setSharedMaterial(body);
            // Shared between the renderer and the setting, so a colour the menu sets on this
            // material shows on the rims directly. No colour is chosen here, unlike for the body.
            setting.ringMat = std::make_shared<render::Material>("Rims" + number);
            SceneKit::Object(engine_, "Rims", &vehicle)
                .AddComponent<render::MeshRenderer>()
                .setSharedMaterial(setting.ringMat);
            core::GameObject& rear = SceneKit::Object(engine_, "RearWheels", &vehicle);
            rear.transform().setLocalPosition({0.0f, 0.35f, -1.3f});
            setting.rearWheels = &rear.transform();
            core::GameObject& smokes = SceneKit::Object(engine_, "WheelSmokes", &rear);
            smokes.AddComponent<render::ParticleSystem>();
            setting.smokeMat = std::make_shared<render::Material>("Smoke" + number);
            smokes.AddComponent<render::MeshRenderer>().setSharedMaterial(setting.smokeMat);
            // The smoke starts switched off; the setting keeps a pointer to it so that it can be
            // switched on later.
            smokes.SetActive(false);
            setting.wheelSmokes = &smokes;

            // Body and rim materials go in as a pair per vehicle, so vehicle i has entries 2i and
            // 2i + 1. The smoke material is not in this list.
            menu_->allRestMaterials.push_back(body);
            // Has to come before the setting is moved from below, since its ringMat may be empty
            // afterwards.
            menu_->allRestMaterials.push_back(setting.ringMat);
            menu_->vehicleSetting.push_back(std::move(setting));
        }
    }

    void mainPanel(core::GameObject& canvas) {
        core::GameObject& panel = SceneKit::Panel(engine_, "MainMenuPanel", canvas);
        menu_->menuPanels.MainMenu = &panel;
        // CurrentPanel is given the target panel as an int, hence the cast from the Panels
        // enumerator here and at the back buttons.
        bind(button("PlayButton", panel, {0, 40}), &MainMenu1::CurrentPanel,
             static_cast<int>(Panels::SelectLevel));
        bind(button("GarageButton", panel, {0, -40}), &MainMenu1::CurrentPanel,
             static_cast<int>(Panels::SelectVehicle));
        bind(button("SettingsButton", panel, {0, -120}), &MainMenu1::SettingActive, true);
        bind(button("EraseButton", panel, {-400, -300}), &MainMenu1::EraseSave);
        bind(button("ExitButton", panel, {400, -300}), &MainMenu1::ClickExitButton);
        // This button calls an OpenURL component on its own object, so it cannot go through
        // bind(), which takes MainMenu1 methods only.
        ui::Button& more = button("MoreGamesButton", panel, {0, -300});
        more.onClick.AddListener(ui::Bind(more.gameObject().AddComponent<OpenURL>(), &OpenURL::OpenTab,
                                          GameConstants::moreAppsLink));
    }

    void showroomPanel(core::GameObject& canvas) {
        core::GameObject& panel = SceneKit::Panel(engine_, "SelectVehiclePanel", canvas);
        menu_->menuPanels.SelectVehicle = &panel;
        MainMenu1::MenuGUI& gui = menu_->menuGUI;
        gui.VehicleName = &SceneKit::Text(engine_, "VehicleName", panel, "", {0, 260});
        gui.VehiclePrice = &SceneKit::Text(engine_, "VehiclePrice", panel, "", {0, 210});
        gui.VehicleSpeed = &statSlider("VehicleSpeed", "Speed", panel, 150, kTopSpeed);
        gui.VehicleBraking = &statSlider("VehicleBraking", "Braking", panel, 110, kTopBraking);
        gui.VehicleNitro = &statSlider("VehicleNitro", "Nitro", panel, 70, kTopNitro);
        // The calls nest from the inside out: button() makes it, bind() attaches the menu method
        // and returns the same button, and withKey() adds the shortcut.
        withKey(bind(button("NextVehicleButton", panel, {500, 0}), &MainMenu1::NextVehicle),
                KeyCode::RightArrow);
        withKey(bind(button("PreviousVehicleButton", panel, {-500, 0}), &MainMenu1::PreviousVehicle),
                KeyCode::LeftArrow);
        withKey(bind(button("GarageBackButton", panel, kBackAt, kBackSize), &MainMenu1::CurrentPanel,
                     static_cast<int>(Panels::MainMenu)),
                KeyCode::Escape);

        // Takes the same spot as the customise strip below, so the two would overlap if shown
        // together. The menu gets a pointer to each and can switch them separately.
        core::GameObject& buy = SceneKit::Panel(engine_, "BuyNewVehicle", panel, {0, -250}, {400, 120});
        gui.buyNewVehicle = &buy;
        bind(button("BuyButton", buy), &MainMenu1::BuyVehicle);

        core::GameObject& customize =
            SceneKit::Panel(engine_, "CustomizeVehicle", panel, {0, -250}, {900, 200});
        gui.customizeVehicle = &customize;
        // Both pickers are made before the colour buttons, because those buttons bind a reference
        // to the picker they open.
        ui::Image& wheelPicker = picker("WheelColorPicker", "WheelSwatch", customize);
        ui::Image& smokePicker = picker("SmokeColorPicker", "SmokeSwatch", customize);
        // Four side by side across the strip, each wide enough for its words.
        constexpr glm::vec2 kColorButton{200, 70};
        // Centres are 220 apart and the buttons 200 wide, which leaves gaps of 20. The outer edges
        // fall at -430 and 430, inside the strip's 900 width.
        bind(button("WheelColorButton", customize, {-330, 0}, kColorButton), &MainMenu1::ActiveWheelColor,
             core::Ref<ui::Image>(wheelPicker));
        bind(button("SmokeColorButton", customize, {-110, 0}, kColorButton), &MainMenu1::ActiveSmokeColor,
             core::Ref<ui::Image>(smokePicker));
        bind(button("RandomColorButton", customize, {110, 0}, kColorButton), &MainMenu1::RandomColor);
        bind(button("CloseColorsButton", customize, {330, 0}, kColorButton), &MainMenu1::OutCustomizeVehicle);
        gui.wheelColor = &wheelPicker;
        gui.smokeColor = &smokePicker;
    }

    // A colour picker with its swatches, hidden until its button opens it.
    ui::Image& picker(const std::string& name, const std::string& swatchName, core::GameObject& parent) {
        ui::Image& picker = SceneKit::Image(engine_, name, parent, "color_picker", {0, 120}, {700, 90});
        // Six swatches at x -300 to 300 in steps of 120, each 80 wide, end at 340, just inside the
        // 700 wide picker. A seventh would be centred at 420, outside it.
        for (std::size_t i = 0; i < kSwatches.size(); ++i) {
            ui::Image& swatch =
                SceneKit::Image(engine_, swatchName + std::to_string(i + 1), picker.gameObject(), "swatch",
                                {-300.0f + 120.0f * static_cast<float>(i), 0}, {80, 80});
            swatch.color = kSwatches[i];
            // Each swatch passes itself to the menu, so one method serves every swatch of both
            // pickers and can read the colour from the image it receives.
            swatch.gameObject().AddComponent<ui::Button>().onClick.AddListener(
                ui::Bind(*menu_, &MainMenu1::ActiveCurrentColor, core::Ref<ui::Image>(swatch)));
        }
        picker.gameObject().SetActive(false);
        return picker;
    }

    void notEnoughCoins(core::GameObject& canvas) {
        core::GameObject& notice =
            SceneKit::Dialog(engine_, "EnoughMoneyPanel", canvas, {0, 0}, {600, 300}, "notice");
        SceneKit::Text(engine_, "EnoughMoneyText", notice, "NOT ENOUGH COINS", {0, 40});
        // Closing the notice needs nothing from the menu: the button switches the notice object
        // off directly.
        button("CloseNoticeButton", notice, {0, -80})
            .onClick.AddListener(ui::Bind(notice, &core::GameObject::SetActive, false));
        notice.SetActive(false);
        menu_->menuPanels.EnoughMoney = &notice;
    }

    void levelPanel(core::GameObject& canvas) {
        core::GameObject& panel = SceneKit::Panel(engine_, "SelectLevelPanel", canvas);
        menu_->menuPanels.SelectLevel = &panel;
        for (int level = 0; level < kLevelCount; ++level) {
            const std::string number = std::to_string(level + 1);
            // Level 0 sits at x -250 and level 1 at 250. With this spacing a third would be
            // centred at 750, off a 1280 wide screen, so raising kLevelCount calls for a new
            // layout as well.
            const glm::vec2 at{-250.0f + 500.0f * static_cast<float>(level), 60.0f};
            MainMenu1::LevelSetting entry;
            // No race result unlocks a level (a race stores nothing), so the scene opens every level: a
            // level it left locked could never be raced.
            entry.locked = false;
            // The bound number counts from 0 while the object names count from 1: the button
            // Level1 calls currentLevel(0).
            entry.panel =
                &bind(button("Level" + number, panel, at, {360, 220}), &MainMenu1::currentLevel, level);
            core::GameObject& face = entry.panel->gameObject();
            entry.lockImage = &SceneKit::Image(engine_, "Lock" + number, face, "lock", {0, 0}, {80, 80});
            entry.bestTime = &SceneKit::Text(engine_, "BestTime" + number, face, "", {0, -80});
            std::array<ui::Image*, 3> stars{};
            for (std::size_t s = 0; s < stars.size(); ++s) {
                // The three stars stand at x -60, 0 and 60 along the top of the level's button;
                // being 50 wide, they have gaps of 10.
                stars[s] =
                    &SceneKit::Image(engine_, "Level" + number + "Star" + std::to_string(s + 1), face, "star",
                                     {-60.0f + 60.0f * static_cast<float>(s), 80.0f}, {50, 50});
                stars[s]->color = kUnlitStar;
            }
            entry.stars = {stars[0], stars[1], stars[2]};
            menu_->levelSetting.push_back(std::move(entry));
        }
        // StartGame is bound without a level number; only the level buttons pass one, through
        // currentLevel.
        withKey(bind(button("StartButton", panel, {0, -250}), &MainMenu1::StartGame), KeyCode::Return);
        withKey(bind(button("LevelsBackButton", panel, kBackAt, kBackSize), &MainMenu1::CurrentPanel,
                     static_cast<int>(Panels::MainMenu)),
                KeyCode::Escape);
    }

    // Makes the settings dialog and hands each control to the menu. The toggles get no starting
    // state here, and neither does the slider's value.
    void settingsPanel(core::GameObject& canvas) {
        core::GameObject& panel =
            SceneKit::Dialog(engine_, "SettingsPanel", canvas, {0, 0}, {900, 600}, "settings_bg");
        menu_->menuPanels.Settings = &panel;
        MainMenu1::MenuGUI& gui = menu_->menuGUI;
        gui.ButtonMode = &toggle("ButtonModeToggle", panel, {-200, 200}, &MainMenu1::ControlModeButtons);
        gui.AccelMode = &toggle("AccelModeToggle", panel, {200, 200}, &MainMenu1::ControlModeAccel);
        gui.vibrateToggle = &toggle("VibrateToggle", panel, {-300, 100}, &MainMenu1::DisableVibration);
        gui.audio = &toggle("AudioToggle", panel, {0, 100}, &MainMenu1::DisableAudioButton);
        gui.music = &toggle("MusicToggle", panel, {300, 100}, &MainMenu1::DisableMusicButton);

        ui::Image& track = SceneKit::Image(engine_, "SensitivitySlider", panel, "slider", {0, 0}, {600, 40});
        auto& sensitivity = track.gameObject().AddComponent<ui::Slider>();
        sensitivity.setMaxValue(kSensitivityHigh);
        sensitivity.setMinValue(kSensitivityLow);
        // Attached after both ends of the range are set, so setting the range cannot call
        // EditSensitivity during the build.
        sensitivity.onValueChanged.AddListener(ui::Bind(*menu_, &MainMenu1::EditSensitivity));
        gui.sensitivity = &sensitivity;

        // The kit counts quality levels from 1; each button reads as its level is named.
        const auto& levels = render::QualitySettings::levels();
        // One button per quality level, 150 apart from x -375. Six levels end at 375 and fit the
        // 900 wide dialog; a seventh would be centred at 525, outside it. The bound number starts
        // at 1, so the name lookup below subtracts 1.
        for (int quality = 1; quality <= static_cast<int>(levels.size()); ++quality) {
            ui::Button& choice =
                bind(button("Quality" + std::to_string(quality), panel,
                            {-375.0f + 150.0f * static_cast<float>(quality - 1), -120.0f}, {130, 60}),
                     &MainMenu1::QualitySetting, quality);
            choice.gameObject().AddComponent<ui::Caption>().text =
                levels[static_cast<std::size_t>(quality - 1)].name;
        }
        withKey(bind(button("CloseSettingsButton", panel, {400, 260}), &MainMenu1::SettingActive, false),
                KeyCode::Escape);
        // Hidden only once its contents are in place; the menu already holds the pointer it needs
        // to show the dialog again.
        panel.SetActive(false);
    }

    void loadingAndFade(core::GameObject& canvas) {
        core::GameObject& loading =
            SceneKit::Dialog(engine_, "Loading", canvas, {0, 0}, {1280, 720}, "loading_bg");
        ui::Image& bar = SceneKit::Image(engine_, "LoadingBar", loading, "loading_bar", {0, -300}, {900, 24});
        // The bar starts empty, ready to be filled as loading goes on.
        bar.setFillAmount(0.0f);
        loading.SetActive(false);
        menu_->menuGUI.loading = &loading;
        menu_->menuGUI.loadingBar = &bar;

        // Unlike the loading screen, this image stays active, so it relies on being transparent
        // and ignoring taps to leave the menu usable.
        ui::Image& fade = SceneKit::Image(engine_, "FadeBackGround", canvas, "black", {0, 0}, {1280, 720});
        fade.color = core::Color::clear(); // see-through until the fade-out darkens it
        fade.raycastTarget = false;        // the fade never catches a tap
        auto& animator = fade.gameObject().AddComponent<anim::Animator>();
        // Code that triggers the fade must use this exact name and a Bool value.
        animator.AddParameter("FadeOut", anim::AnimatorControllerParameterType::Bool);
        menu_->FadeBackGround = &animator;
    }

    void music() {
        auto& source = SceneKit::Object(engine_, "MenuMusic").AddComponent<audio::AudioSource>();
        source.clip = {"menu_music", 95.0f};
        source.loop = true;
        // Playback starts with the scene, without a call from the menu; the pointer stored below
        // gives the menu a way to control the source afterwards.
        source.playOnAwake = true;
        menu_->menuMusic = &source;
    }

    // Puts the image and the Button on one object and returns the button with no listener, so a
    // caller that leaves out the binding gets a button that does nothing.
    ui::Button& button(const std::string& name, core::GameObject& parent, glm::vec2 at = {0, 0},
                       glm::vec2 size = {260, 70}) {
        ui::Image& face = SceneKit::Image(engine_, name, parent, "button", at, size);
        return face.gameObject().AddComponent<ui::Button>();
    }

    // Params is deduced from the method's signature and Bound from the values to pass with it, so
    // the same helper serves methods with and without arguments. It dereferences menu_, so
    // camera() must have run.
    template <class... Params, class... Bound>
    ui::Button& bind(ui::Button& button, void (MainMenu1::*method)(Params...), Bound&&... bound) {
        button.onClick.AddListener(ui::Bind(*menu_, method, std::forward<Bound>(bound)...));
        return button;
    }

    // A keyboard shortcut for a button: the back key for the ways back, arrows to browse, Return to start.
    static void withKey(ui::Button& button, KeyCode key) {
        // The shortcut component is linked to its button only by sitting on the same object.
        button.gameObject().AddComponent<RunButton>().keyPress = key;
    }

    // A settings toggle that tells the menu about itself whenever it changes.
    ui::Toggle& toggle(const std::string& name, core::GameObject& parent, glm::vec2 at,
                       void (MainMenu1::*method)(core::Ref<ui::Toggle>)) {
        ui::Image& face = SceneKit::Image(engine_, name, parent, "toggle", at, {200, 60});
        auto& toggle = face.gameObject().AddComponent<ui::Toggle>();
        // The method receives the toggle itself and not the new on or off value, so it has to read
        // the state from the toggle.
        toggle.onValueChanged.AddListener(ui::Bind(*menu_, method, core::Ref<ui::Toggle>(toggle)));
        return toggle;
    }

    // A stat's bar at the showroom's left, with what it measures written before it.
    ui::Slider& statSlider(const std::string& name, const std::string& label, core::GameObject& parent,
                           float y, float top) {
        ui::Text& words = SceneKit::Text(engine_, name + "Label", parent, label, {-540, y});
        // The label spans x -610 to -470 and the bar -450 to -150, which leaves 20 between them.
        // Widening either means moving the other.
        words.GetComponent<ui::RectTransform>()->sizeDelta = {140, 40};
        ui::Image& track = SceneKit::Image(engine_, name, parent, "stat_bar", {-300, y}, {300, 24});
        auto& slider = track.gameObject().AddComponent<ui::Slider>();
        slider.setMaxValue(top);
        slider.interactable = false; // shows a stat, takes no drag
        return slider;
    }

    core::Engine& engine_;
    // Null until camera() runs. The component belongs to the camera object, not to this builder.
    MainMenu1* menu_ = nullptr;
};

} // namespace

// The builder is destroyed as soon as Build returns. That is fine for the listeners, which are
// bound to the menu component, the notice or the link opener and never to the builder.
void BuildKitMenu(core::Engine& engine) {
    KitMenuBuilder(engine).Build();
}

} // namespace tv::scenes
