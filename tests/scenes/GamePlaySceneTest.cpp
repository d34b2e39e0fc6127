/*
 * Loads the complete driving scene from the scene table and lets it run, checking that the
 * managers found their references and that no error is logged. Scenes must be registered before
 * one is loaded by name, and static state is reset first.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/MissionManager.h"
#include "platform/core/SceneManager.h"
#include "platform/packages/car/CarSettings.h"
#include "scenes/SceneTable.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

namespace tv::scenes {
namespace {

class GamePlayScene : public test::EngineFixture {
protected:
    void SetUp() override {
        GameConstants::ResetForTests();
        packages::CarSettings::ResetForTests();
        SceneTable::RegisterAll(engine.scenes());
        core::SceneManager::LoadScene(SceneNames::kGamePlay);
        // One step lets the requested load take effect before a test looks for objects.
        step();
    }
    void TearDown() override { GameConstants::ResetForTests(); }
};

TEST_F(GamePlayScene, BuildsWithEveryReferenceTheManagersNeedAndRunsCleanly) {
    test::LogCapture log;
    runFor(3.0);
    auto* gpm = core::FindObjectOfType<GamePlayManager>();
    ASSERT_NE(gpm, nullptr);
    EXPECT_EQ(gpm->player.get(), gpm->human.get());
    // Stops here on a missing level manager, since the checks below dereference it.
    ASSERT_TRUE(gpm->lm);
    EXPECT_EQ(gpm->lm->players.size(), 10u);
    EXPECT_EQ(gpm->lm->levels.size(), 10u);
    EXPECT_TRUE(gpm->lm->traffic);
    EXPECT_TRUE(gpm->lm->startCars[0]->activeSelf());
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, core::LogLevel::Error) << line.text;
    }
}

} // namespace
} // namespace tv::scenes
