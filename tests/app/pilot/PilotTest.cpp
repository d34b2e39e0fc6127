#include "app/pilot/Pilot.h"
#include "app/pilot/Finger.h"
#include "app/run/GameSession.h"
#include "app/run/QuitSignals.h"

#include "game/driving/GamePlayManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/packages/car/CarController.h"
#include "platform/packages/car/CarSettings.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

namespace tv::app {
namespace {

// The pilot at the wheel of a car in the driving scene, on a data directory of its own.
class PilotAtTheWheel : public ::testing::Test {
protected:
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tv-pilot-" + std::to_string(::getpid()));
    std::ostringstream timeline;
    // As in every run: a quit signal asks the game to quit, and one an earlier run received is forgotten.
    const QuitSignals signals;
    std::unique_ptr<GameSession> session;
    GamePlayManager* gpm = nullptr;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        GameConstants::ResetForTests();
        packages::CarSettings::ResetForTests();
        RunOptions options;
        options.dataDir = dir.string();
        std::string error;
        session = GameSession::Open(options, timeline, error);
        ASSERT_TRUE(session) << error;
        core::SceneManager::LoadScene(SceneNames::kGamePlay);
        session->RunFor(0.1);
        gpm = core::FindObjectOfType<GamePlayManager>();
        ASSERT_NE(gpm, nullptr);
    }
    void TearDown() override {
        session.reset();
        std::filesystem::remove_all(dir);
        GameConstants::ResetForTests();
        packages::CarSettings::ResetForTests();
    }

    packages::CarController& getIntoParkedCar() {
        const core::GameObject* parked = core::GameObject::Find("ParkedCar3");
        gpm->human->transform().setPosition(parked->transform().position() + glm::vec3(0.0f, 0.0f, 2.0f));
        session->RunFor(0.1);
        EXPECT_TRUE(Finger().Tap("GetInButton"));
        session->RunFor(0.5);
        return *gpm->playerCar();
    }
};

// After a spin the car rolls backwards with its nose turned away from where it should go. Braking it with
// the brake pedal would only drive it on in reverse, round and round the target at the top reverse speed.
TEST_F(PilotAtTheWheel, ACarRollingBackwardsAfterASpinIsStoppedAndDrivenForwardToItsTarget) {
    packages::CarController& car = getIntoParkedCar();
    car.transform().setEulerAngles({0.0f, 0.0f, 0.0f});
    car.rigidbody()->setVelocity({0.0f, 0.0f, -11.0f});
    const glm::vec3 target = car.transform().position() + glm::vec3(15.0f, 0.0f, -10.0f);
    Pilot pilot(*session, 1e9);
    const bool reached = pilot.RunUntil([&] { return pilot.DriveTowards(target, 60.0f) < 4.0f; }, 30.0);
    EXPECT_TRUE(reached) << "the car ended at " << car.transform().position().x << ", "
                         << car.transform().position().z;
    EXPECT_EQ(car.direction, 1);
}

} // namespace
} // namespace tv::app
