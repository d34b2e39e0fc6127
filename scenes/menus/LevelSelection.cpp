/*
 * Builds the level list on one canvas and connects it to a LevelSelection component. Each level
 * button passes its own number to that component, which also receives the lock marks, the store
 * panel and the loading overlay to switch. Canvas order matters, since panels made later lie over
 * the buttons made earlier.
 */
#include "scenes/menus/LevelSelection.h"

#include "frontend/menus/LevelSelection.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Bind.h"
#include "scenes/SceneKit.h"
#include "scenes/panels/StorePanel.h"

#include <string>

namespace tv::scenes {
namespace {

// The grid below has two rows of five. An eleventh level would land on level 6's place, because
// the row test only separates levels up to 5 from the rest.
constexpr int kLevelCount = 10;

} // namespace

void BuildLevelSelection(core::Engine& engine) {
    core::GameObject& canvas = SceneKit::Canvas(engine, "Canvas");
    SceneKit::Image(engine, "Background", canvas, "levels_bg", {0, 0}, {1280, 720});
    SceneKit::Text(engine, "Title", canvas, "Choose a level", {0, 300});

    auto& list = SceneKit::Screen<LevelSelection>(engine, "LevelSelection");

    for (int level = 1; level <= kLevelCount; ++level) {
        const std::string n = std::to_string(level);
        // Level 7 gives (7 - 1) % 5 = 1, so x is -240, in the lower row at -60.
        const glm::vec2 at{-480.0f + 240.0f * static_cast<float>((level - 1) % 5),
                           level <= 5 ? 120.0f : -60.0f};
        ui::Button& button = SceneKit::Button(engine, "Level" + n + "Button", canvas, at, {180, 140});
        button.onClick.AddListener(ui::Bind(list, &LevelSelection::selectLevel, level));
        // Locked until the unlock count reaches it; the list opens it on its first frame.
        button.interactable = false;
        // The mark for a level is at index level - 1, and as the button's child it moves and hides
        // with it.
        list.locks.emplace_back(
            &SceneKit::Image(engine, "Level" + n + "Lock", button.gameObject(), "lock").gameObject());
    }

    const auto bind = [&](const char* name, glm::vec2 at, void (LevelSelection::*method)(),
                          glm::vec2 size = {220, 80}) {
        SceneKit::Button(engine, name, canvas, at, size).onClick.AddListener(ui::Bind(list, method));
    };
    // The top row's buttons are small, side by side in the corner.
    constexpr glm::vec2 kTopButton{150, 60};
    bind("BackButton", {-560, 310}, &LevelSelection::toMainMenu, kTopButton);
    bind("ModeButton", {-400, 310}, &LevelSelection::toModeSelection, kTopButton);
    bind("VehicleButton", {-280, -280}, &LevelSelection::toVehicleSelection);
    bind("GarageButton", {0, -280}, &LevelSelection::toCharacterSelection);
    bind("GamePlayButton", {280, -280}, &LevelSelection::toGamePlay);

    // The store button lies behind the panel it opens, which reaches up to it.
    ui::Button& storeButton = SceneKit::Button(engine, "StoreButton", canvas, {560, 310}, {120, 60});
    StoreScene& store = StorePanel::Build(engine, canvas);
    list.storePanel = &store.gameObject();
    StorePanel::BindToggle(engine, store, storeButton, list, &LevelSelection::toggleStorePanel);

    // Made last so that it covers the whole screen, store panel included, when the component shows
    // it.
    core::GameObject& loading = SceneKit::Dialog(engine, "LoadingOverlay", canvas);
    SceneKit::Text(engine, "LoadingText", loading, "Loading...");
    loading.SetActive(false);
    list.loading = &loading;
}

} // namespace tv::scenes
