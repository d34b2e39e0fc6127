#include "support/EngineFixture.h"

#include "platform/core/scenes/SceneManager.h"
#include "racingkit/menu/MainMenu1.h"
#include "scenes/SceneTable.h"
#include "state/SceneNames.h"

#include <string>

namespace tv::scenes {
namespace {

using SceneTableOrder = test::EngineFixture;

// Only two places name scenes by number: the program starts at build index 0 (and the kit's erase goes
// there), and the kit menu starts its level n at build index n + 1. Everything else loads by name.
TEST_F(SceneTableOrder, KitLevelsFollowTheStartUpScreenAndTheKitMenuFollowsThem) {
    SceneTable::RegisterAll(engine.scenes());
    const core::SceneRegistry& table = engine.scenes();
    EXPECT_EQ(table.nameOf(0), SceneNames::kStartUp);

    core::SceneManager::LoadScene(SceneNames::kKitMenu);
    step();
    const auto* menu = core::FindObjectOfType<MainMenu1>();
    ASSERT_NE(menu, nullptr);
    const char* const races[] = {SceneNames::kKitRace1, SceneNames::kKitRace2};
    ASSERT_EQ(menu->levelSetting.size(), std::size(races));
    for (int level = 0; level < static_cast<int>(std::size(races)); ++level) {
        EXPECT_EQ(table.nameOf(level + 1), races[level]) << "kit level " << level;
    }
    EXPECT_EQ(table.buildIndexOf(SceneNames::kKitMenu), static_cast<int>(menu->levelSetting.size()) + 1);
}

} // namespace
} // namespace tv::scenes
