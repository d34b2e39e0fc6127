#include "scenes/SceneTable.h"

#include "scenes/FakeLoadingScreen.h"
#include "scenes/GamePlay.h"
#include "scenes/MainMenu.h"
#include "scenes/StartUp.h"

#include <string>

namespace tv::scenes {

void SceneTable::RegisterAll(core::SceneRegistry& registry) {
    struct Entry {
        std::string_view name;
        core::SceneRegistry::Builder build;
    };
    const Entry table[] = {
        {kStartUp, BuildStartUp},
        {kFakeLoadingScreen, BuildFakeLoadingScreen},
        {kMainMenu, BuildMainMenu},
        {kGamePlay, BuildGamePlay},
    };
    for (const Entry& entry : table) {
        registry.Register(std::string(entry.name), entry.build);
    }
}

} // namespace tv::scenes
