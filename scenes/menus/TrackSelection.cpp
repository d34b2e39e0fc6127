/*
 * Builds the level page as two panels on one canvas, the track choice and the race type, of which
 * just the first starts visible. A single TrackSelection component is created before both, since
 * every helper binds its buttons to that component and stores its panel pointers in it. The
 * navigation buttons, the store, the locked-level dialog and the loading overlay are then added
 * around them, with the dialogs left hidden until something switches them on.
 */
#include "scenes/menus/TrackSelection.h"

#include "frontend/menus/TrackSelection.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Bind.h"
#include "scenes/SceneKit.h"
#include "scenes/panels/StorePanel.h"

#include <string>

namespace tv::scenes {
namespace {

constexpr int kTracks = 2;
constexpr int kLevelCount = 10;
// Ten levels at four a page fill three pages, the last with levels 9 and 10 alone. The number of
// pages built follows the size of page.levels, not these constants, so a kLevelCount above that
// size times four would leave the extra levels without a button.
constexpr int kLevelsPerPage = 4;
constexpr glm::vec2 kLevelButton{220, 140};

// The track choice: one button a track; picking one swaps it for the race type.
void TrackChoice(core::Engine& engine, core::GameObject& canvas, TrackSelection& page) {
    core::GameObject& tracks = SceneKit::Panel(engine, "TrackChoice", canvas);
    for (int track = 1; track <= kTracks; ++track) {
        const glm::vec2 at{-200.0f + 400.0f * static_cast<float>(track - 1), 60.0f};
        SceneKit::Button(engine, "Track" + std::to_string(track) + "Button", tracks, at, {320, 200})
            .onClick.AddListener(ui::Bind(page, &TrackSelection::activeTrack, track));
    }
    page.trackObj = &tracks;
}

// The race type: the game mode and the three pages of level buttons with the arrows between them.
void RaceType(core::Engine& engine, core::GameObject& canvas, TrackSelection& page) {
    core::GameObject& race = SceneKit::Panel(engine, "RaceType", canvas);
    SceneKit::Button(engine, "FreeRideModeButton", race, {-140, 200})
        .onClick.AddListener(ui::Bind(page, &TrackSelection::activeMode, 1));
    SceneKit::Button(engine, "CareerModeButton", race, {140, 200})
        .onClick.AddListener(ui::Bind(page, &TrackSelection::activeMode, 2));
    for (std::size_t index = 0; index < page.levels.size(); ++index) {
        core::GameObject& levels = SceneKit::Panel(engine, "LevelPage" + std::to_string(index + 1), race);
        // Levels count from 1 and pages from 0: index 1 gives 1 * 4 + 1, so the second page starts
        // at level 5.
        const int first = static_cast<int>(index) * kLevelsPerPage + 1;
        // The second condition cuts the last page short: at index 2 the page starts at level 9 and
        // stops after 10 instead of running on to 12.
        for (int level = first; level < first + kLevelsPerPage && level <= kLevelCount; ++level) {
            // Positions count from the start of the page, so each page fills the same slots: x is
            // -360, -120, 120 and 360. Level 6, the second on its page, lands at -120.
            const glm::vec2 at{-360.0f + 240.0f * static_cast<float>(level - first), 20.0f};
            SceneKit::Button(engine, "PageLevel" + std::to_string(level) + "Button", levels, at, kLevelButton)
                .onClick.AddListener(ui::Bind(page, &TrackSelection::selectLevel, level));
        }
        // Just the first page is left on, so that the pages, which share the same slots, don't
        // overlap when the race type panel opens.
        levels.SetActive(index == 0);
        page.levels[index] = &levels;
    }
    SceneKit::Button(engine, "PrevPageButton", race, {-560, 20}, {100, 100})
        .onClick.AddListener(ui::Bind(page, &TrackSelection::prevLevels));
    SceneKit::Button(engine, "NextPageButton", race, {560, 20}, {100, 100})
        .onClick.AddListener(ui::Bind(page, &TrackSelection::nextLevels));
    // Hidden only as a whole, after its pages are set: the first page keeps its own active flag
    // inside the hidden panel.
    race.SetActive(false);
    page.RaceType = &race;
}

} // namespace

void BuildTrackSelection(core::Engine& engine) {
    core::GameObject& canvas = SceneKit::Canvas(engine, "Canvas");
    SceneKit::Image(engine, "Background", canvas, "tracks_bg", {0, 0}, {1280, 720});
    SceneKit::Text(engine, "Title", canvas, "Choose a track", {0, 300});

    auto& page = SceneKit::Screen<TrackSelection>(engine, "TrackSelection");
    page.cash = &SceneKit::Text(engine, "CashText", canvas, "0", {300, 310});

    TrackChoice(engine, canvas, page);
    RaceType(engine, canvas, page);

    // For page methods that take no argument. The reference captures are used only while the
    // buttons are being built; the listener itself is made from the page and the method pointer,
    // so nothing refers to this lambda later.
    const auto bind = [&](const char* name, glm::vec2 at, void (TrackSelection::*method)(),
                          glm::vec2 size = {220, 80}) {
        SceneKit::Button(engine, name, canvas, at, size).onClick.AddListener(ui::Bind(page, method));
    };
    // The top bar's buttons are smaller, side by side.
    constexpr glm::vec2 kTopButton{120, 60};
    bind("BackButton", {-560, 310}, &TrackSelection::toMainMenu, kTopButton);
    bind("ModeButton", {-420, 310}, &TrackSelection::toModeSelection, kTopButton);
    bind("VehicleButton", {-420, -290}, &TrackSelection::toVehicleSelection);
    bind("GarageButton", {-140, -290}, &TrackSelection::toGarageSelection);
    bind("ProfileButton", {140, -290}, &TrackSelection::toProfileSelection);
    bind("GamePlayButton", {420, -290}, &TrackSelection::toGamePlay);

    // The store button lies behind the panel it opens, which reaches up to it.
    ui::Button& storeButton = SceneKit::Button(engine, "StoreButton", canvas, {560, 310}, {120, 60});
    StoreScene& store = StorePanel::Build(engine, canvas);
    page.storePanel = &store.gameObject();
    StorePanel::BindToggle(engine, store, storeButton, page, &TrackSelection::toggleStorePanel);

    core::GameObject& locked = SceneKit::Dialog(engine, "LockedPanel", canvas, {0, 0}, {700, 360});
    SceneKit::Text(engine, "LockedText", locked, "Win the level before it to open this one", {0, 60});
    // Bound straight to the dialog's own SetActive, so closing it runs no method of the page.
    SceneKit::Button(engine, "LockedCloseButton", locked, {0, -110})
        .onClick.AddListener(ui::Bind(locked, &core::GameObject::SetActive, false));
    locked.SetActive(false);
    page.lockedPanel = &locked;

    core::GameObject& loading = SceneKit::Dialog(engine, "LoadingOverlay", canvas);
    SceneKit::Text(engine, "LoadingText", loading, "Loading...");
    loading.SetActive(false);
    page.loading = &loading;
}

} // namespace tv::scenes
