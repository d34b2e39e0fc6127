#pragma once

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/math/Color.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/scenes/AsyncOperation.h"
#include "platform/core/time/Routine.h"
#include "platform/render/renderers/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "racingkit/menu/Panels.h"

#include <memory>
#include <string>
#include <vector>

namespace tv {

// The racing kit's front menu, on the menu camera that orbits the showroom vehicle: the main panel, the
// showroom (browse, buy with menu coins, colour rims and smoke), the level list with best times and stars,
// and the settings. It restores the kit's settings from the preference store when it is created, starts a
// race level behind a fade and a loading bar (kit level n is build index n + 1), erases the kit's saved
// state and quits.
class MainMenu1 : public core::Behaviour {
public:
    // The menu coins on a first start, and what a fresh "GameScore" is set to.
    static constexpr int kStartingScore = 999999;
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr float kLoadingShownSeconds = 0.4f;

    struct MenuGUI {
        core::Ref<ui::Text> GameScore;
        core::Ref<ui::Text> VehicleName;
        core::Ref<ui::Text> VehiclePrice;
        core::Ref<ui::Slider> VehicleSpeed;
        core::Ref<ui::Slider> VehicleBraking;
        core::Ref<ui::Slider> VehicleNitro;
        core::Ref<ui::Slider> sensitivity;
        core::Ref<ui::Toggle> audio;
        core::Ref<ui::Toggle> music;
        core::Ref<ui::Toggle> vibrateToggle;
        core::Ref<ui::Toggle> ButtonMode;
        core::Ref<ui::Toggle> AccelMode;
        // The rim-colour and smoke-colour pickers in use; the picker buttons replace them.
        core::Ref<ui::Image> wheelColor;
        core::Ref<ui::Image> smokeColor;
        core::Ref<ui::Image> loadingBar;
        core::Ref<core::GameObject> loading;
        core::Ref<core::GameObject> customizeVehicle;
        core::Ref<core::GameObject> buyNewVehicle;
    };

    struct MenuPanels {
        core::Ref<core::GameObject> MainMenu;
        core::Ref<core::GameObject> SelectVehicle;
        core::Ref<core::GameObject> SelectLevel;
        core::Ref<core::GameObject> EnoughMoney;
        core::Ref<core::GameObject> Settings;
    };

    struct VehicleSetting {
        // The sliders show each value divided by 100.
        struct VehiclePower {
            float speed = 80.0f;
            float braking = 1000.0f;
            float nitro = 10.0f;
        };

        std::string name = "Vehicle 1";
        int price = 20000;
        core::Ref<core::GameObject> vehicle;
        core::Ref<core::GameObject> wheelSmokes;
        std::shared_ptr<render::Material> ringMat;
        std::shared_ptr<render::Material> smokeMat;
        core::Ref<core::Transform> rearWheels;
        VehiclePower vehiclePower;
        bool Bought = false;
    };

    struct LevelSetting {
        struct StarClass {
            core::Ref<ui::Image> Star1;
            core::Ref<ui::Image> Star2;
            core::Ref<ui::Image> Star3;
        };

        bool locked = true;
        core::Ref<ui::Button> panel;
        core::Ref<ui::Text> bestTime; // an entry may have none: it shows neither time nor stars
        core::Ref<ui::Image> lockImage;
        StarClass stars;
    };

    float cameraRotateSpeed = 5.0f;
    core::Ref<anim::Animator> FadeBackGround;
    core::Ref<audio::AudioSource> menuMusic;
    core::Ref<core::Transform> vehicleRoot;
    std::vector<std::shared_ptr<render::Material>> allRestMaterials;
    MenuPanels menuPanels;
    MenuGUI menuGUI;
    // The list index is the vehicle number and the level number.
    std::vector<VehicleSetting> vehicleSetting;
    std::vector<LevelSetting> levelSetting;

    Panels activePanel = Panels::MainMenu;
    float x = 0.0f; // orbit step in degrees per frame
    int currentVehicleNumber = 0;
    int currentLevelNumber = 0;
    core::Color mainColor = core::Color::clear();
    bool randomColorActive = false;
    bool startingGame = false; // a level start is under way
    std::shared_ptr<core::AsyncOperation> sceneLoadingOperation;

    int gameScore() const { return gameScore_; }

    void Awake() override;
    void Update() override;

    // Menu, level list and settings.
    void CurrentPanel(int current);
    void SettingActive(bool active);
    void ControlModeButtons(core::Ref<ui::Toggle> toggle);
    void ControlModeAccel(core::Ref<ui::Toggle> toggle);
    void DisableVibration(core::Ref<ui::Toggle> toggle);
    void DisableAudioButton(core::Ref<ui::Toggle> toggle);
    void DisableMusicButton(core::Ref<ui::Toggle> toggle);
    void QualitySetting(int quality);
    void EditSensitivity();
    void currentLevel(int current);
    void StartGame();
    void EraseSave();
    void ClickExitButton();

    // Showroom.
    void NextVehicle();
    void PreviousVehicle();
    void BuyVehicle();
    void ActiveWheelColor(core::Ref<ui::Image> image);
    void ActiveSmokeColor(core::Ref<ui::Image> image);
    void OutCustomizeVehicle();
    void ActiveCurrentColor(core::Ref<ui::Image> image);
    void RandomColor();

private:
    core::Routine LoadLevelGame(float waitTime);
    core::Routine LoadLevelAsync();

    void restoreSettings();
    void restoreControlMode(bool writeMissing);
    void restoreVehicles();
    void redrawLevelEntry(int number, int current);
    void showBestTime(int number);
    void applyQuality(int quality) const;

    // The stored "CurrentVehicle", or vehicle 0 (always owned) when it names no vehicle of the list.
    int storedVehicle() const;
    void showOnlyVehicle(int number);
    void browse(int step);
    VehicleSetting* shownVehicle();

    void fillLoadingBar();
    void showroomFrame(VehicleSetting& vehicle);
    void orbit();

    int gameScore_ = kStartingScore;
};

} // namespace tv
