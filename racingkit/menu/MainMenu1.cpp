/*
 * Restores the saved menu state once in Awake, then lets widget callbacks change it and write it
 * to PlayerPrefs. Update redraws the showroom from currentVehicleNumber, gameScore_ and the picker
 * references, so most callbacks only change those and leave the drawing to the next frame. A level
 * start runs through two chained coroutines, which set sceneLoadingOperation; from then on Update
 * moves the loading bar and releases the new scene. Several preferences use 0 for "not set yet",
 * and the sound, music and vibration ones store 0 for on.
 */
#include "racingkit/menu/MainMenu1.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/engine/Application.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/math/Random.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/core/time/Time.h"
#include "platform/input/Input.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/settings/QualitySettings.h"
#include "racingkit/KitPrefs.h"
#include "racingkit/menu/FormatSecondsScript.h"
#include "racingkit/menu/MenuWidgets.h"
#include "racingkit/menu/VehicleColors.h"

#include <algorithm>

namespace tv {

using core::Color;
using core::Mathf;
using prefs::PlayerPrefs;

namespace {

constexpr Color kWhite = Color::white();
constexpr Color kLockedEntry{1.0f, 0.5f, 0.5f, 1.0f};
constexpr Color kOpenEntry{0.3f, 0.3f, 0.3f, 1.0f};
constexpr Color kErasedGrey{0.7f, 0.7f, 0.7f, 1.0f};
// Random colours are drawn a little past 1, as the showroom always has.
constexpr float kRandomColorTop = 1.1f;
// Used when no quality is stored. Stored values lie one above the engine's level, so 4 selects
// level 3.
constexpr int kDefaultQuality = 4;

using Widgets = MenuWidgets;

} // namespace

// Pause and time scale are set outright, so the menu runs at normal speed whatever they were
// before. The starting coins must be in gameScore_ before restoreSettings, which stores them if it
// finds no saved score.
void MainMenu1::Awake() {
    audio::AudioListener::setPause(false);
    core::Time::setTimeScale(1.0f);
    Widgets::SetToggle(menuGUI.vibrateToggle, PlayerPrefs::GetInt(KitPrefs::kVibrationActive) == 0);
    gameScore_ = kStartingScore;
    CurrentPanel(static_cast<int>(Panels::MainMenu));
    restoreSettings();
}

void MainMenu1::restoreSettings() {
    // Levels are stored plus one, which leaves 0 free to mean that none was chosen.
    const int quality = PlayerPrefs::GetInt(KitPrefs::kQualitySettings);
    if (quality != 0) {
        applyQuality(quality);
    } else {
        PlayerPrefs::SetInt(KitPrefs::kQualitySettings, kDefaultQuality);
        applyQuality(kDefaultQuality);
    }

    // A stored 0 counts as unset here too: both the slider and the preference then go to 1.
    const float sensitivity = PlayerPrefs::GetFloat(KitPrefs::kSensitivity);
    if (sensitivity != 0.0f) {
        Widgets::SetSlider(menuGUI.sensitivity, sensitivity);
    } else {
        Widgets::SetSlider(menuGUI.sensitivity, 1.0f);
        PlayerPrefs::SetFloat(KitPrefs::kSensitivity, 1.0f);
    }

    restoreControlMode(false);

    const int levels = static_cast<int>(levelSetting.size());
    currentLevelNumber = PlayerPrefs::GetInt(KitPrefs::kCurrentLevelNumber);
    // With an empty list the stored number is kept as it is; StartGame refuses it later.
    if ((currentLevelNumber < 0 || currentLevelNumber >= levels) && levels > 0) {
        // A level beyond the list would start whatever scene sits at that build index.
        core::Debug::LogWarning("Kit menu: stored level " + std::to_string(currentLevelNumber) +
                                " is not in the level list; level 0 is selected");
        currentLevelNumber = 0;
    }
    // The stored number is the highest open level, inclusive: 2 opens levels 0, 1 and 2, and 0
    // still opens the first. This loop only unlocks, and it has to run before currentLevel, which
    // draws the entries from these flags.
    for (int number = 0; number < levels; ++number) {
        if (number <= PlayerPrefs::GetInt(KitPrefs::kCurrentLevelUnlocked)) {
            levelSetting[static_cast<std::size_t>(number)].locked = false;
        }
    }
    currentLevel(currentLevelNumber);

    restoreControlMode(true);

    // Vehicle 0 is marked as owned before restoreVehicles reads the ownership keys. That pass
    // loads the coins only when it meets an owned vehicle, so this also makes sure that a
    // non-empty showroom loads them.
    PlayerPrefs::SetInt(KitPrefs::Indexed(KitPrefs::kBoughtVehicle, 0), 1);

    const bool soundOn = PlayerPrefs::GetInt(KitPrefs::kAudioActive) == 0;
    Widgets::SetToggle(menuGUI.audio, soundOn);
    audio::AudioListener::setVolume(soundOn ? 1.0f : 0.0f);

    const bool musicOn = PlayerPrefs::GetInt(KitPrefs::kMusicActive) == 0;
    Widgets::SetToggle(menuGUI.music, musicOn);
    if (menuMusic) {
        menuMusic->mute = !musicOn;
    }

    // Must be set before restoreVehicles, which shows the one vehicle with this number and hides
    // the others.
    currentVehicleNumber = storedVehicle();
    restoreVehicles();
}

// Run twice at start-up: the first pass only sets the toggles, the second also writes a missing mode.
void MainMenu1::restoreControlMode(bool writeMissing) {
    const std::string mode = PlayerPrefs::GetString(KitPrefs::kControlMode);
    if (mode.empty() || mode == KitPrefs::kButtons) {
        if (mode.empty() && writeMissing) {
            PlayerPrefs::SetString(KitPrefs::kControlMode, KitPrefs::kButtons);
        }
        // Buttons are the default for an empty mode. A mode that is neither of the two known names
        // leaves both toggles as the scene set them.
        Widgets::SetToggle(menuGUI.ButtonMode, true);
    } else if (mode == KitPrefs::kAccel) {
        Widgets::SetToggle(menuGUI.AccelMode, true);
    }
}

// Brings each vehicle's colours, ownership and visibility in line with the store. The coins are
// read again for every owned vehicle, which gives the same number each time: once the first one
// has replaced a stored 0 with gameScore_, the later ones find that value.
void MainMenu1::restoreVehicles() {
    for (std::size_t i = 0; i < vehicleSetting.size(); ++i) {
        VehicleSetting& vehicle = vehicleSetting[i];
        const int number = static_cast<int>(i);
        VehicleColors::Restore(vehicle.ringMat.get(), vehicle.smokeMat.get(), number);
        if (PlayerPrefs::GetInt(KitPrefs::Indexed(KitPrefs::kBoughtVehicle, number)) == 1) {
            vehicle.Bought = true;
            if (const int stored = PlayerPrefs::GetInt(KitPrefs::kGameScore); stored != 0) {
                gameScore_ = stored;
            } else {
                PlayerPrefs::SetInt(KitPrefs::kGameScore, gameScore_);
            }
        }
        Widgets::Show(vehicle.vehicle, number == currentVehicleNumber);
    }
}

// Turns a stored quality into the engine's zero-based level: 1 becomes level 0.
void MainMenu1::applyQuality(int quality) const {
    render::QualitySettings::SetQualityLevel(core::Mathf::AddClamped(quality, -1), true);
}

// Only reads: a number outside the list is replaced in the result, not in the store. An empty
// showroom also gives 0 but logs nothing, so callers must still check the list before indexing it.
int MainMenu1::storedVehicle() const {
    const int stored = PlayerPrefs::GetInt(KitPrefs::kCurrentVehicle);
    if (stored < 0 || stored >= static_cast<int>(vehicleSetting.size())) {
        if (!vehicleSetting.empty()) {
            core::Debug::LogWarning("Kit menu: stored vehicle " + std::to_string(stored) +
                                    " is not in the showroom; vehicle 0 is shown");
        }
        return 0;
    }
    return stored;
}

void MainMenu1::showOnlyVehicle(int number) {
    for (std::size_t i = 0; i < vehicleSetting.size(); ++i) {
        Widgets::Show(vehicleSetting[i].vehicle, static_cast<int>(i) == number);
    }
}

// Every panel change first goes back to the stored vehicle. Since showroomFrame stores only owned
// ones, a vehicle that was browsed to but not bought is dropped here: with 0 stored and an unowned
// 3 on show, opening any panel brings 0 back.
void MainMenu1::CurrentPanel(int current) {
    activePanel = static_cast<Panels>(current);
    if (const int stored = storedVehicle(); currentVehicleNumber != stored) {
        currentVehicleNumber = stored;
        showOnlyVehicle(stored);
    }
    if (activePanel < Panels::MainMenu || activePanel > Panels::Settings) {
        return; // not a panel: none changes
    }
    // The settings panel and the not-enough-coins notice keep their state.
    Widgets::Show(menuPanels.MainMenu, activePanel == Panels::MainMenu);
    // Settings passes the range check above and so hides all three of these panels; its own panel
    // is switched by SettingActive.
    Widgets::Show(menuPanels.SelectVehicle, activePanel == Panels::SelectVehicle);
    Widgets::Show(menuPanels.SelectLevel, activePanel == Panels::SelectLevel);
    // Makes the rim picker the active one, so that ActiveCurrentColor paints rims until another
    // picker is opened.
    if (activePanel == Panels::MainMenu) {
        Widgets::Show(menuGUI.wheelColor, true);
    }
}

// Leaves activePanel alone, so the orbit and the other panels go on as before while the settings
// are open or closed.
void MainMenu1::SettingActive(bool active) {
    Widgets::Show(menuPanels.Settings, active);
}

// Only switching on stores a mode. The toggle that goes off writes nothing, so it can't overwrite
// what its partner stores, whichever of the two is called first.
void MainMenu1::ControlModeButtons(core::Ref<ui::Toggle> toggle) {
    if (Widgets::IsOn(toggle)) {
        PlayerPrefs::SetString(KitPrefs::kControlMode, KitPrefs::kButtons);
    }
}

void MainMenu1::ControlModeAccel(core::Ref<ui::Toggle> toggle) {
    if (Widgets::IsOn(toggle)) {
        PlayerPrefs::SetString(KitPrefs::kControlMode, KitPrefs::kAccel);
    }
}

// Stored inverted, 0 for on, to match how Awake reads it. An empty reference reads as off and
// stores 1.
void MainMenu1::DisableVibration(core::Ref<ui::Toggle> toggle) {
    PlayerPrefs::SetInt(KitPrefs::kVibrationActive, Widgets::IsOn(toggle) ? 0 : 1);
}

void MainMenu1::DisableAudioButton(core::Ref<ui::Toggle> toggle) {
    const bool on = Widgets::IsOn(toggle);
    audio::AudioListener::setVolume(on ? 1.0f : 0.0f);
    PlayerPrefs::SetInt(KitPrefs::kAudioActive, on ? 0 : 1);
}

// Mutes only the menu's music source, whereas DisableAudioButton turns down the listener and with
// it all sound.
void MainMenu1::DisableMusicButton(core::Ref<ui::Toggle> toggle) {
    const bool on = Widgets::IsOn(toggle);
    if (menuMusic) {
        menuMusic->mute = !on;
    }
    PlayerPrefs::SetInt(KitPrefs::kMusicActive, on ? 0 : 1);
}

// Takes the stored form, one above the engine's level, and keeps it unconverted so that
// restoreSettings can pass it to applyQuality again.
void MainMenu1::QualitySetting(int quality) {
    applyQuality(quality);
    PlayerPrefs::SetInt(KitPrefs::kQualitySettings, quality);
}

void MainMenu1::EditSensitivity() {
    if (menuGUI.sensitivity) {
        PlayerPrefs::SetFloat(KitPrefs::kSensitivity, menuGUI.sensitivity->value());
    }
}

// Selects a level by redrawing the whole list, because the entry selected before has to lose its
// highlight. A number outside the list selects nothing and leaves the stored choice alone.
void MainMenu1::currentLevel(int current) {
    for (std::size_t i = 0; i < levelSetting.size(); ++i) {
        redrawLevelEntry(static_cast<int>(i), current);
    }
}

// `number` must be a valid index. The entry matching `current` also becomes the stored selection,
// so this does more than draw.
void MainMenu1::redrawLevelEntry(int number, int current) {
    LevelSetting& entry = levelSetting[static_cast<std::size_t>(number)];
    ui::Image* face = entry.panel ? entry.panel->GetComponent<ui::Image>() : nullptr;
    // Applies one state to the three parts together: the face colour, whether the button is
    // enabled, and the lock image, which shows exactly when the entry is not open.
    auto look = [&](Color color, bool open) {
        if (face != nullptr) {
            face->color = color;
        }
        if (entry.panel) {
            entry.panel->setEnabled(open);
        }
        Widgets::Show(entry.lockImage, !open);
    };
    // Selection is tested before the lock, so the selected entry is drawn white and without a lock
    // image whatever its flag says.
    if (number == current) {
        currentLevelNumber = current;
        look(kWhite, true);
        PlayerPrefs::SetInt(KitPrefs::kCurrentLevelNumber, current);
    } else if (entry.locked) {
        look(kLockedEntry, false);
    } else {
        look(kOpenEntry, true);
    }
    showBestTime(number);
}

// Times and stars are stored under the level number plus one: entry 0 reads key number 1. A best
// time of 0 means none yet, and then the scene's own text and star colours stay.
void MainMenu1::showBestTime(int number) {
    const LevelSetting& entry = levelSetting[static_cast<std::size_t>(number)];
    const float best = PlayerPrefs::GetFloat(KitPrefs::Indexed(KitPrefs::kBestTime, number + 1));
    if (!entry.bestTime || best == 0.0f) {
        return;
    }
    // Stars are only ever coloured in; a count outside 1..3 colours none.
    const int stars = PlayerPrefs::GetInt(KitPrefs::Indexed(KitPrefs::kLevelStar, number + 1));
    // Stars fill from the first: a count of 2 colours Star1 and Star2.
    if (stars >= 1 && stars <= 3) {
        Widgets::SetColor(entry.stars.Star1, kWhite);
        if (stars >= 2) {
            Widgets::SetColor(entry.stars.Star2, kWhite);
        }
        if (stars == 3) {
            Widgets::SetColor(entry.stars.Star3, kWhite);
        }
    }
    const auto* format = GetComponent<FormatSecondsScript>();
    if (format == nullptr) {
        core::Debug::LogError(
            "Kit menu: the menu object carries no FormatSecondsScript; best times are not shown");
        return;
    }
    // A time of 75.5 is 7550 hundredths: 7550 / 6000 gives 1, 1550 / 100 gives 15 and 50 remain,
    // so the text is "BEST : 01:15.50".
    entry.bestTime->text = "BEST : " + format->FormatSeconds(best);
}

// Starts at most one load: the flag turns away further clicks during the fade. It is set only
// after the level check, so a refused start can be tried again with another level.
void MainMenu1::StartGame() {
    if (startingGame) {
        return;
    }
    if (currentLevelNumber < 0 || currentLevelNumber >= static_cast<int>(levelSetting.size())) {
        core::Debug::LogError("Kit menu: level " + std::to_string(currentLevelNumber) +
                              " is not in the level list; no level is started");
        return;
    }
    if (FadeBackGround) {
        FadeBackGround->SetBool("FadeOut", true);
    }
    StartCoroutine(LoadLevelGame(kFadeSeconds));
    startingGame = true;
}

// Waits out the fade, shows the loading screen and hands over to LoadLevelAsync, whose own short
// wait comes before the load begins: 1.5 s and 0.4 s, about 1.9 s after the click.
core::Routine MainMenu1::LoadLevelGame(float waitTime) {
    co_await core::WaitForSeconds{waitTime};
    Widgets::Show(menuGUI.loading, true);
    StartCoroutine(LoadLevelAsync());
}

core::Routine MainMenu1::LoadLevelAsync() {
    co_await core::WaitForSeconds{kLoadingShownSeconds};
    // Level 0 loads build index 1; index 0 is the scene EraseSave returns to. Storing the
    // operation in the member is what makes Update start filling the bar.
    sceneLoadingOperation = core::SceneManager::LoadSceneAsync(currentLevelNumber + 1);
    if (!sceneLoadingOperation) {
        co_return; // not a scene of the build; the loader has logged it
    }
    // Held until the loading bar has caught up with the load (see fillLoadingBar).
    sceneLoadingOperation->allowSceneActivation = false;
    while (!(sceneLoadingOperation->isDone() && sceneLoadingOperation->progress() >= 0.9f)) {
        co_await core::WaitForNextFrame{};
    }
}

// The list sizes are passed on because the kit keeps keys per level and per vehicle number.
void MainMenu1::EraseSave() {
    KitPrefs::DeleteAll(static_cast<int>(levelSetting.size()), static_cast<int>(vehicleSetting.size()));
    currentVehicleNumber = 0;
    // The menu is leaving: its per-frame work would store the shown vehicle again before the load.
    setEnabled(false);
    core::SceneManager::LoadScene(0);
    for (const auto& material : allRestMaterials) {
        if (material) {
            material->SetColor("_Color", kErasedGrey);
        }
    }
}

void MainMenu1::ClickExitButton() {
    core::Application::Quit();
}

// Gives null when the number is outside the list, as with an empty showroom. The pointer goes into
// vehicleSetting, so it must not be kept across a change to that vector's size.
MainMenu1::VehicleSetting* MainMenu1::shownVehicle() {
    if (currentVehicleNumber < 0 || currentVehicleNumber >= static_cast<int>(vehicleSetting.size())) {
        return nullptr;
    }
    return &vehicleSetting[static_cast<std::size_t>(currentVehicleNumber)];
}

void MainMenu1::NextVehicle() {
    browse(+1);
}

void MainMenu1::PreviousVehicle() {
    browse(-1);
}

// Wraps at both ends: with 5 vehicles, 4 + 1 gives 0 and 0 - 1 gives 4. Nothing is stored here;
// the next showroomFrame stores the number if that vehicle is owned.
void MainMenu1::browse(int step) {
    if (vehicleSetting.empty()) {
        return; // nothing to wrap around
    }
    Widgets::Show(menuGUI.wheelColor, false);
    const float count = static_cast<float>(vehicleSetting.size());
    currentVehicleNumber =
        static_cast<int>(Mathf::Repeat(static_cast<float>(currentVehicleNumber + step), count));
    showOnlyVehicle(currentVehicleNumber);
}

void MainMenu1::BuyVehicle() {
    VehicleSetting* vehicle = shownVehicle();
    if (vehicle == nullptr) {
        return;
    }
    // Having exactly the price is enough. The same notice answers both too few coins and a vehicle
    // already owned.
    if (gameScore_ < vehicle->price || vehicle->Bought) {
        Widgets::Show(menuPanels.EnoughMoney, true);
        return;
    }
    PlayerPrefs::SetInt(KitPrefs::Indexed(KitPrefs::kBoughtVehicle, currentVehicleNumber), 1);
    // Never 0: a stored 0 reads as a first start and would refill the coins.
    gameScore_ = std::max(gameScore_ - vehicle->price, 1);
    PlayerPrefs::SetInt(KitPrefs::kGameScore, gameScore_);
    // From the next frame on showroomFrame offers customizing instead of buying and stores this
    // vehicle as the current one.
    vehicle->Bought = true;
}

// Opens a rim picker and closes the smoke picker. ActiveCurrentColor decides what to paint by
// which picker is shown, so the two should not stay open together; ending the random mode also
// stops the wheel spin and smoke it kept going.
void MainMenu1::ActiveWheelColor(core::Ref<ui::Image> image) {
    randomColorActive = false;
    Widgets::Show(image, true);
    menuGUI.wheelColor = image;
    Widgets::Show(menuGUI.smokeColor, false);
}

void MainMenu1::ActiveSmokeColor(core::Ref<ui::Image> image) {
    randomColorActive = false;
    Widgets::Show(image, true);
    menuGUI.smokeColor = image;
    Widgets::Show(menuGUI.wheelColor, false);
}

void MainMenu1::OutCustomizeVehicle() {
    randomColorActive = false;
    Widgets::Show(menuGUI.wheelColor, false);
    Widgets::Show(menuGUI.smokeColor, false);
}

// Takes the colour of the clicked swatch. The rim picker wins if both are shown, and with neither
// shown only mainColor changes.
void MainMenu1::ActiveCurrentColor(core::Ref<ui::Image> image) {
    if (!image) {
        return;
    }
    mainColor = image->color;
    VehicleSetting* vehicle = shownVehicle();
    if (vehicle == nullptr) {
        return;
    }
    if (Widgets::IsShown(menuGUI.wheelColor)) {
        VehicleColors::PaintRims(vehicle->ringMat.get(), currentVehicleNumber, mainColor);
    } else if (Widgets::IsShown(menuGUI.smokeColor)) {
        VehicleColors::PaintSmoke(vehicle->smokeMat.get(), currentVehicleNumber, mainColor);
    }
}

// Colours rims and smoke together and closes both pickers. The flag takes over from the smoke
// picker in showroomFrame, so the wheels keep spinning and smoking to show the result.
void MainMenu1::RandomColor() {
    randomColorActive = true;
    Widgets::Show(menuGUI.wheelColor, false);
    Widgets::Show(menuGUI.smokeColor, false);
    VehicleSetting* vehicle = shownVehicle();
    if (vehicle == nullptr) {
        return;
    }
    auto draw = [] { return core::Random::Range(0.0f, kRandomColorTop); };
    // Braced lists fix the order of the draws: rims r, g, b, then smoke r, g, b.
    const Color rims{draw(), draw(), draw(), 1.0f};
    const Color smoke{draw(), draw(), draw(), VehicleColors::kSmokeAlpha};
    VehicleColors::PaintRims(vehicle->ringMat.get(), currentVehicleNumber, rims);
    VehicleColors::PaintSmoke(vehicle->smokeMat.get(), currentVehicleNumber, smoke);
}

void MainMenu1::Update() {
    if (sceneLoadingOperation) {
        fillLoadingBar();
    }
    if (VehicleSetting* vehicle = shownVehicle()) {
        showroomFrame(*vehicle);
    }
    orbit();
}

// The bar moves by at most 0.5 per second towards a point 0.2 ahead of the real progress. Without
// that lead it would stop level with the progress, and the strict comparison that releases the
// scene could not become true. With no bar to wait for, the scene is released at once.
void MainMenu1::fillLoadingBar() {
    const float progress = sceneLoadingOperation->progress();
    if (!menuGUI.loadingBar) {
        sceneLoadingOperation->allowSceneActivation = true;
        return;
    }
    ui::Image& bar = *menuGUI.loadingBar;
    bar.setFillAmount(Mathf::MoveTowards(bar.fillAmount(), progress + 0.2f, 0.5f * core::Time::deltaTime()));
    if (bar.fillAmount() > progress) {
        sceneLoadingOperation->allowSceneActivation = true;
    }
}

// Runs every frame for the vehicle on show, so changes to coins, ownership or selection need no
// redraw of their own. The wheels turn 1000 degrees per second, which is 20 degrees in a 0.02 s
// frame.
void MainMenu1::showroomFrame(VehicleSetting& vehicle) {
    if (Widgets::IsShown(menuGUI.smokeColor) || randomColorActive) {
        if (vehicle.rearWheels) {
            vehicle.rearWheels->Rotate({1000.0f * core::Time::deltaTime(), 0.0f, 0.0f}, core::Space::Self);
        }
        Widgets::Show(vehicle.wheelSmokes, true);
    } else {
        Widgets::Show(vehicle.wheelSmokes, false);
    }

    Widgets::SetSlider(menuGUI.VehicleSpeed, vehicle.vehiclePower.speed / 100.0f);
    Widgets::SetSlider(menuGUI.VehicleBraking, vehicle.vehiclePower.braking / 100.0f);
    Widgets::SetSlider(menuGUI.VehicleNitro, vehicle.vehiclePower.nitro / 100.0f);
    ui::SetText(menuGUI.GameScore, std::to_string(gameScore_));

    Widgets::Show(menuGUI.customizeVehicle, vehicle.Bought);
    Widgets::Show(menuGUI.buyNewVehicle, !vehicle.Bought);
    ui::SetText(menuGUI.VehicleName, vehicle.name);
    if (vehicle.Bought) {
        ui::SetText(menuGUI.VehiclePrice, "BOUGHT");
        // Only an owned vehicle becomes the stored one, so browsing past unowned vehicles doesn't
        // change the player's choice.
        PlayerPrefs::SetInt(KitPrefs::kCurrentVehicle, currentVehicleNumber);
    } else {
        ui::SetText(menuGUI.VehiclePrice, "COST: " + std::to_string(vehicle.price));
    }
}

void MainMenu1::orbit() {
    const float dt = core::Time::deltaTime();
    render::Camera* camera = render::Camera::main();
    // Moves a share of the remaining way. The clamp keeps a long frame from overshooting: at 0.5
    // s, 3 * dt is 1.5, which counts as 1 and lands on the target.
    auto approach = [](float value, float target, float fraction) {
        return value + (target - value) * Mathf::Clamp01(fraction);
    };
    if (input::Input::touchCount() != 1 || activePanel == Panels::SelectLevel) {
        // With no finger or several, or in the level list, the orbit eases to a slow drift, 5 *
        // 0.02 = 0.1 degrees per frame by default, and the view widens back to 60.
        x = approach(x, cameraRotateSpeed * 0.02f, 3.0f * dt);
        if (camera != nullptr) {
            camera->setFieldOfView(approach(camera->fieldOfView(), 60.0f, dt));
        }
    } else if (const input::Touch touch = input::Input::GetTouch(0);
               touch.phase == input::TouchPhase::Moved) {
        // One moving finger steers the orbit by its sideways motion, capped at 2 either way, so
        // the default speed aims at no more than 10 degrees per frame, while the view narrows
        // towards 50. A finger held still matches neither branch, and x keeps its last value.
        x = approach(x, cameraRotateSpeed * Mathf::Clamp(touch.deltaPosition.x, -2.0f, 2.0f), 3.0f * dt);
        if (camera != nullptr) {
            camera->setFieldOfView(approach(Mathf::Clamp(camera->fieldOfView(), 50.0f, 60.0f), 50.0f, dt));
        }
    }
    if (vehicleRoot) {
        transform().RotateAround(vehicleRoot->position(), {0.0f, 1.0f, 0.0f}, x);
    }
}

} // namespace tv
