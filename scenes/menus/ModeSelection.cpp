/*
 * Builds the mode screen under one canvas and connects its buttons to a single ModeSelection
 * component. The component is made before the buttons because their listeners are bound to it, and
 * it is handed pointers to the coin text and to the store and settings panels it toggles. The two
 * panels come from builders shared with other scenes, so the opening and closing are wired here.
 */
#include "scenes/menus/ModeSelection.h"

#include "frontend/menus/ModeSelection.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Bind.h"
#include "scenes/SceneKit.h"
#include "scenes/panels/SettingsPanel.h"
#include "scenes/panels/StorePanel.h"
#include "state/SceneHandOff.h"
#include "state/SceneNames.h"

namespace tv::scenes {

void BuildModeSelection(core::Engine& engine) {
    core::GameObject& canvas = SceneKit::Canvas(engine, "Canvas");
    SceneKit::Image(engine, "Background", canvas, "mode_bg", {0, 0}, {1280, 720});
    SceneKit::Text(engine, "Title", canvas, "Choose a mode", {0, 250});

    auto& screen = SceneKit::Screen<ModeSelection>(engine, "ModeSelection");
    screen.cashText = &SceneKit::Text(engine, "CashText", canvas, "0", {480, 310});

    SceneKit::Button(engine, "FreeRoamButton", canvas, {-200, 60}, {320, 200})
        .onClick.AddListener(ui::Bind(screen, &ModeSelection::ModeSelected, 1));
    // The second mode is chosen on its level page; the mode screen only asks for the interstitial on the way.
    ui::Button& career = SceneKit::Button(engine, "CareerModeButton", canvas, {200, 60}, {320, 200});
    career.onClick.AddListener(ui::Bind(screen, &ModeSelection::ModeSelected, 2));
    // A second listener on the same button: ModeSelected gets the choice 2, and this one opens the
    // track scene by way of the loading screen.
    career.onClick.AddListener([] { SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kTrackSelection); });
    SceneKit::Button(engine, "GarageSelectionButton", canvas, {200, -160})
        .onClick.AddListener(ui::Bind(screen, &ModeSelection::toGarageSelection));
    SceneKit::Button(engine, "GamePlayButton", canvas, {460, -160})
        .onClick.AddListener(ui::Bind(screen, &ModeSelection::toGamePlay));

    StoreScene& store = StorePanel::Build(engine, canvas);
    // The StoreScene component sits on the root object of the panel, so its game object stands for
    // the whole panel.
    screen.store = &store.gameObject();
    ui::Button& storeButton = SceneKit::Button(engine, "StoreButton", canvas, {-560, 310}, {120, 60});
    StorePanel::BindToggle(engine, store, storeButton, screen, &ModeSelection::toggleStorePanel);

    Settings& settings = SettingsPanel::Build(engine, canvas);
    screen.setting = &settings.gameObject();
    SceneKit::Button(engine, "SettingsButton", canvas, {-420, 310}, {120, 60})
        .onClick.AddListener(ui::Bind(screen, &ModeSelection::toggleSettings, true));
    // The settings builder makes no close button, so this one is added as a child of the panel and
    // is hidden along with it.
    SceneKit::Button(engine, "SettingsCloseButton", settings.gameObject(), {400, 240}, {80, 80})
        .onClick.AddListener(ui::Bind(screen, &ModeSelection::toggleSettings, false));
}

} // namespace tv::scenes
