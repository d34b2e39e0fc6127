/*
 * Loads each kit race level by build index and checks it from its layout to a finished race. The
 * hub, AIControl, is the meeting point: it holds the first node of the chain that the cars follow
 * and the player's current car, which the camera then takes as its target. One step after loading,
 * the fixture hands over to the tests, and the constants shared across the program are reset
 * before and after each of them. No test gives any driving input.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "game/driving/GamePlayManager.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/physics/wheels/WheelCollider.h"
#include "platform/render/renderers/MeshFilter.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/ai/AINode.h"
#include "racingkit/ai/AIVehicle.h"
#include "racingkit/display/GameUI.h"
#include "racingkit/display/VehicleCamera.h"
#include "racingkit/vehicle/VehicleControl.h"
#include "racingkit/vehicle/VehicleDamage.h"
#include "racingkit/vehicle/WheelSkidmarks.h"
#include "scenes/SceneTable.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <set>
#include <string>

namespace tv::scenes {
namespace {

// A kit race level as the kit menu opens it: loaded through the scene table by build index.
class KitRaceScene : public test::EngineFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        GameConstants::ResetForTests();
        SceneTable::RegisterAll(engine.scenes());
        core::SceneManager::LoadScene(GetParam());
        step();
    }
    void TearDown() override { GameConstants::ResetForTests(); }

    std::vector<VehicleControl*> cars() { return core::FindObjectsOfType<VehicleControl>(); }
};

TEST_P(KitRaceScene, IsTheKitLevelAtItsBuildIndexWithAClosedChainAndTheCarsOnIt) {
    const std::string name = GetParam() == 1 ? SceneNames::kKitRace1 : SceneNames::kKitRace2;
    EXPECT_EQ(core::SceneManager::GetActiveScene().name, name);
    AIControl* hub = AIControl::manage.get();
    ASSERT_NE(hub, nullptr);
    // The walk below starts from this node, so the test stops here if it is missing.
    ASSERT_TRUE(hub->firstAINode);

    // Following the chain from the finish comes back to it, every node facing its next.
    std::set<core::Transform*> seen;
    // The start is also the end of the walk, so the loop tests its condition after moving on;
    // checking first would end it before the first node.
    core::Transform* at = hub->firstAINode.get();
    do {
        // A chain that loops back to some node other than the first would never meet the exit
        // condition; the failed insert stops the test there.
        ASSERT_TRUE(seen.insert(at).second) << "a node is visited twice before the chain closes";
        const AINode* node = at->GetComponent<AINode>();
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->nextNode);
        // The links must agree in both directions: the next node's previous one is this node.
        EXPECT_EQ(node->nextNode->GetComponent<AINode>()->previousNode.get(), at);
        // A dot product of two unit vectors above 0.999 allows a deviation of about 2.5 degrees
        // between the node's heading and the direction to the next.
        EXPECT_GT(glm::dot(at->forward(), glm::normalize(node->nextNode->position() - at->position())),
                  0.999f);
        at = node->nextNode.get();
    } while (at != hub->firstAINode.get());
    EXPECT_GE(seen.size(), 40u);

    ASSERT_GE(cars().size(), 4u);
    for (VehicleControl* car : cars()) {
        const AIVehicle* follower = car->AIVehicle.get();
        ASSERT_NE(follower, nullptr);
        EXPECT_TRUE(follower->frontPoint);
        EXPECT_FALSE(follower->wrongNode == hub->firstAINode) << "a car on the finish ends the race at once";
        EXPECT_NE(car->GetComponent<VehicleDamage>(), nullptr);
    }
}

TEST_P(KitRaceScene, TheHubTakesThePlayersCarFromTheDrivingSceneManagerAndHandsItToTheCamera) {
    test::LogCapture log;
    step();
    auto* gpm = core::FindObjectOfType<GamePlayManager>();
    ASSERT_NE(gpm, nullptr);
    VehicleControl* player = AIControl::CurrentVehicle.get();
    ASSERT_NE(player, nullptr);
    // Addresses are compared, so the hub must hold the very object that the driving manager has,
    // not a similar car.
    EXPECT_EQ(&player->gameObject(), gpm->player.get());
    VehicleCamera* camera = VehicleCamera::manage.get();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->target.get(), &player->transform());
    // The camera's view list and distance come from the car that it follows, so a different car
    // can bring a different view.
    EXPECT_EQ(camera->cameraSwitchView, player->cameraView.cameraSwitchView);
    EXPECT_FLOAT_EQ(camera->distance, player->cameraView.distance);
    // Every kit car's wheel leaves skid marks.
    for (physics::WheelCollider* wheel : core::FindObjectsOfType<physics::WheelCollider>()) {
        EXPECT_NE(wheel->GetComponent<WheelSkidmarks>(), nullptr);
    }
    // Warnings pass here; an error alone fails the test.
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, core::LogLevel::Error) << line.text;
    }
}

TEST_P(KitRaceScene, ARaceCountsDownRunsItsFirstLapAndHandsEveryCarToItsAutopilot) {
    test::LogCapture log;
    GameUI* ui = GameUI::manage.get();
    ASSERT_NE(ui, nullptr);
    std::vector<std::string> counted;
    const ui::Text* count = ui->panels.gameStart.startTimeUI.get();
    // Single frames are needed because each caption is visible for a limited time, and a longer
    // run could step over one. A caption is recorded when it differs from the last one, so "3"
    // showing for many frames is kept once.
    for (int frame = 0; frame < 5 * 60; ++frame) {
        step();
        if (count && count->gameObject().activeInHierarchy() &&
            (counted.empty() || counted.back() != count->text)) {
            counted.push_back(count->text);
        }
    }
    EXPECT_EQ(counted, (std::vector<std::string>{"READY", "3", "2", "1", "START"}));
    EXPECT_TRUE(ui->gameStarted);
    // Up to 120 seconds are allowed, but the loop leaves within a second of the finish.
    for (int second = 0; second < 120 && !ui->gameFinished; ++second) {
        runFor(1.0);
    }
    ASSERT_TRUE(ui->gameFinished);
    int laps = 0;
    for (VehicleControl* car : cars()) {
        // Laps are summed over the cars because one lap by any of them is enough; the player's car
        // gets no throttle here.
        laps += car->AIVehicle->currentLap;
        if (car->AIVehicle->currentLap > 0) {
            // A car that has a lap must also have a believable time for it. A lap counted by
            // merely crossing the line at the start would give a time far below 20 seconds.
            EXPECT_GT(car->AIVehicle->playerBestTime, 20.0f);
        }
    }
    EXPECT_GE(laps, 1);
    // One more frame lets the cars react to the finish before their mode is read. The check
    // includes the player's car, which was in player mode until then.
    step();
    for (VehicleControl* car : cars()) {
        EXPECT_EQ(car->vehicleMode, VehicleMode::AICar);
    }
    for (const auto& line : log.lines()) {
        EXPECT_NE(line.level, core::LogLevel::Error) << line.text;
    }
}

// These are build indices, not level numbers: 1 is the first kit race and 2 the second.
INSTANTIATE_TEST_SUITE_P(Levels, KitRaceScene, ::testing::Values(1, 2));

} // namespace
} // namespace tv::scenes
