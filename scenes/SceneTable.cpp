#include "scenes/SceneTable.h"

#include "scenes/SceneCaptions.h"
#include "scenes/gameplay/GamePlay.h"
#include "scenes/kit/KitMenu.h"
#include "scenes/kit/KitRace1.h"
#include "scenes/kit/KitRace2.h"
#include "scenes/menus/GarageSelection.h"
#include "scenes/menus/LevelSelection.h"
#include "scenes/menus/MainMenu.h"
#include "scenes/menus/ModeSelection.h"
#include "scenes/menus/TrackSelection.h"
#include "scenes/menus/VehicleSelection.h"
#include "scenes/startup/FakeLoadingScreen.h"
#include "scenes/startup/StartUp.h"
#include "state/SceneNames.h"

#include <string>

namespace tv::scenes {

void SceneTable::RegisterAll(core::SceneRegistry& registry) {
    struct Entry {
        const char* name;
        core::SceneRegistry::Builder build;
    };
    const Entry table[] = {
        {SceneNames::kStartUp, BuildStartUp},
        // The racing kit loads its level n at build index n + 1, so its race levels follow the start-up
        // screen directly, then its menu; the game's own scenes are loaded by name and come after.
        {SceneNames::kKitRace1, BuildKitRace1},
        {SceneNames::kKitRace2, BuildKitRace2},
        {SceneNames::kKitMenu, BuildKitMenu},
        {SceneNames::kFakeLoadingScreen, BuildFakeLoadingScreen},
        {SceneNames::kMainMenu, BuildMainMenu},
        {SceneNames::kGamePlay, BuildGamePlay},
        {SceneNames::kModeSelection, BuildModeSelection},
        {SceneNames::kVehicleSelection, BuildVehicleSelection},
        {SceneNames::kGarageSelection, BuildGarageSelection},
        // The garage is reached by both names.
        {SceneNames::kCharacterSelection, BuildGarageSelection},
        {SceneNames::kLevelSelection, BuildLevelSelection},
        {SceneNames::kTrackSelection, BuildTrackSelection},
    };
    for (const Entry& entry : table) {
        registry.Register(entry.name, [build = entry.build](core::Engine& engine) {
            build(engine);
            SceneCaptions::Apply(engine);
        });
    }
}

} // namespace tv::scenes
