#include "scenes/SceneTable.h"

#include "scenes/FakeLoadingScreen.h"
#include "scenes/GamePlay.h"
#include "scenes/MainMenu.h"
#include "scenes/StartUp.h"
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
        {SceneNames::kFakeLoadingScreen, BuildFakeLoadingScreen},
        {SceneNames::kMainMenu, BuildMainMenu},
        {SceneNames::kGamePlay, BuildGamePlay},
    };
    for (const Entry& entry : table) {
        registry.Register(entry.name, entry.build);
    }
}

} // namespace tv::scenes
