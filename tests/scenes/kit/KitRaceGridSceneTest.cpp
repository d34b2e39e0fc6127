#include "support/EngineFixture.h"

#include "platform/core/objects/Transform.h"
#include "platform/core/scenes/SceneManager.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/display/GameUI.h"
#include "racingkit/vehicle/VehicleControl.h"
#include "scenes/SceneTable.h"
#include "state/GameConstants.h"

#include <glm/glm.hpp>

namespace tv::scenes {
namespace {

// A kit race level that a player has just opened and not yet touched.
class KitRaceGrid : public test::EngineFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameConstants::ResetForTests();
        SceneTable::RegisterAll(engine.scenes());
        core::SceneManager::LoadScene(GetParam());
        step(2);
    }
    void TearDown() override { GameConstants::ResetForTests(); }
};

// The player's car is the player's from the first frame: untouched it waits on the grid through the count
// and after "START", rather than rolling off at full throttle with its steering locked.
TEST_P(KitRaceGrid, ThePlayersCarWaitsOnTheGridUntilThePlayerDrivesIt) {
    VehicleControl* player = AIControl::CurrentVehicle.get();
    ASSERT_NE(player, nullptr);
    GameUI* ui = GameUI::manage.get();
    ASSERT_NE(ui, nullptr);
    const glm::vec3 grid = player->transform().position();
    while (!ui->gameStarted) {
        runFor(0.5);
    }
    EXPECT_LT(player->speed, 5.0f) << "the car is moving at the start";
    runFor(3.0);
    const glm::vec3 at = player->transform().position();
    EXPECT_LT(glm::length(glm::vec2(at.x - grid.x, at.z - grid.z)), 3.0f);
    EXPECT_EQ(player->vehicleMode, VehicleMode::Player);
}

INSTANTIATE_TEST_SUITE_P(Levels, KitRaceGrid, ::testing::Values(1, 2));

} // namespace
} // namespace tv::scenes
