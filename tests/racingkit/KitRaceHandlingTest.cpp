#include "support/EngineFixture.h"

#include "platform/core/objects/Transform.h"
#include "platform/core/scenes/SceneManager.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/ai/AIVehicle.h"
#include "racingkit/display/GameUI.h"
#include "racingkit/vehicle/VehicleControl.h"
#include "scenes/SceneTable.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace tv {
namespace {

// A race of a real kit level with every car on its own path follower: the rivals on their autopilot, the
// player's car on the on-screen controls fed from its follower's values. A car that runs wide and strays is
// put back on the track; a well set-up car rarely needs it.
class KitRaceHandling : public test::EngineFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // A car that moved further than this in one frame was put back: no car drives that fast.
    static constexpr float kPutBackJump = 5.0f;
    static constexpr int kCountdownFrames = 10 * 60;
    static constexpr int kRaceFrames = 90 * 60;

    struct Car {
        VehicleControl* control;
        glm::vec3 at;
        int putBacks;
    };

    void SetUp() override {
        GameConstants::ResetForTests();
        scenes::SceneTable::RegisterAll(engine.scenes());
        core::SceneManager::LoadScene(std::string(GetParam()));
        step();
        for (VehicleControl* car : core::FindObjectsOfType<VehicleControl>()) {
            cars.push_back({car, car->transform().position(), 0});
        }
    }
    void TearDown() override { GameConstants::ResetForTests(); }

    // One frame with the player's car driven by its follower, then every car's jump counted.
    void drive() {
        if (VehicleControl* player = AIControl::CurrentVehicle.get()) {
            player->accelFwd = player->AIVehicle->AIAccel;
            player->steerAmount = player->AIVehicle->AISteer;
        }
        step();
        for (Car& car : cars) {
            const glm::vec3 at = car.control->transform().position();
            car.putBacks += glm::length(at - car.at) > kPutBackJump ? 1 : 0;
            car.at = at;
        }
    }

    std::vector<Car> cars;
};

TEST_P(KitRaceHandling, EveryCarLapsTheTrackAndIsRarelyPutBack) {
    GameUI* ui = GameUI::manage.get();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(cars.size(), 4u);
    for (int frame = 0; frame < kCountdownFrames && !ui->gameStarted; ++frame) {
        drive();
    }
    ASSERT_TRUE(ui->gameStarted);
    for (int frame = 0; frame < kRaceFrames; ++frame) {
        drive();
    }
    EXPECT_TRUE(ui->gameFinished);
    int putBacks = 0;
    std::string counts;
    for (const Car& car : cars) {
        const std::string& name = car.control->gameObject().name;
        // A car circling a node it missed is not put back, but it never comes round.
        EXPECT_GE(car.control->AIVehicle->currentLap, 1) << name << " never finished a lap";
        putBacks += car.putBacks;
        counts += fmt::format(" {} {}", name, car.putBacks);
    }
    EXPECT_LE(putBacks, 6) << "put back:" << counts;
    for (const Car& car : cars) {
        EXPECT_LE(car.putBacks, 3) << "put back:" << counts;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, KitRaceHandling,
                         ::testing::Values(SceneNames::kKitRace1, SceneNames::kKitRace2));

} // namespace
} // namespace tv
