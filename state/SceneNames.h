#pragma once

namespace tv {

// The name of every scene the game loads or hands off to. These strings are stored under "sceneName" and
// appear at the start of every analytics event, so they never change; code names a scene only through here.
struct SceneNames {
    static constexpr const char* kStartUp = "StartUp";
    static constexpr const char* kFakeLoadingScreen = "FakeLoadingScreen";
    static constexpr const char* kMainMenu = "MainMenu";
    static constexpr const char* kModeSelection = "ModeSelection";
    static constexpr const char* kVehicleSelection = "VehicleSelection";
    static constexpr const char* kGarageSelection = "GarageSelection";
    static constexpr const char* kCharacterSelection = "CharacterSelection";
    static constexpr const char* kLevelSelection = "LevelSelection";
    // The level page of the second game mode, opened from the mode screen.
    static constexpr const char* kTrackSelection = "TrackSelection";
    static constexpr const char* kProfileSelection = "ProfileSelection";
    static constexpr const char* kSelectMap = "SelectMap";
    static constexpr const char* kGamePlay = "GamePlay";
    // The racing kit's front menu; no screen of the game opens it.
    static constexpr const char* kKitMenu = "KitMenu";
    // The racing kit's levels; the kit loads level n at build index n + 1.
    static constexpr const char* kKitRace1 = "KitRace1";
    static constexpr const char* kKitRace2 = "KitRace2";
};

} // namespace tv
