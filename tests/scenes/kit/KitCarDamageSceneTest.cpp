#include "support/EngineFixture.h"

#include "platform/core/objects/Transform.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/renderers/MeshFilter.h"
#include "racingkit/ai/AIControl.h"
#include "racingkit/vehicle/VehicleControl.h"
#include "scenes/SceneTable.h"
#include "state/GameConstants.h"
#include "state/SceneNames.h"

#include <vector>

namespace tv::scenes {
namespace {

// The player's kit car in its race level, standing on the grid, hit from the side by a heavy crate.
class KitCarDamage : public test::EngineFixture {
protected:
    VehicleControl* car = nullptr;

    void SetUp() override {
        GameConstants::ResetForTests();
        SceneTable::RegisterAll(engine.scenes());
        core::SceneManager::LoadScene(SceneNames::kKitRace1);
        step();
        // Every car waits on the grid for the player's (absent) throttle instead of its autopilot's.
        for (VehicleControl* each : core::FindObjectsOfType<VehicleControl>()) {
            each->vehicleMode = VehicleMode::Player;
        }
        step(30);
        car = AIControl::CurrentVehicle.get();
        ASSERT_NE(car, nullptr);
    }
    void TearDown() override { GameConstants::ResetForTests(); }

    std::vector<glm::vec3> shell() const {
        return car->transform().Find("Body")->GetComponent<render::MeshFilter>()->sharedMesh()->vertices();
    }
    void launchCrate(float speed) {
        core::GameObject& crate = engine.CreateObject("Crate");
        const glm::vec3 side =
            car->transform().position() - car->transform().right() * 2.5f + glm::vec3(0, 0.9f, 0);
        crate.transform().setPosition(side);
        crate.AddComponent<physics::BoxCollider>().setSize({1.0f, 0.8f, 1.0f});
        auto& body = crate.AddComponent<physics::Rigidbody>();
        body.setMass(3000.0f);
        body.setUseGravity(false);
        body.setVelocity(car->transform().right() * speed);
    }
    static float moved(const std::vector<glm::vec3>& before, const std::vector<glm::vec3>& after) {
        float most = 0.0f;
        for (std::size_t i = 0; i < before.size(); ++i) {
            most = std::max(most, glm::length(after[i] - before[i]));
        }
        return most;
    }
};

TEST_F(KitCarDamage, AHardHitDentsTheShellAroundTheContact) {
    const std::vector<glm::vec3> before = shell();
    launchCrate(20.0f);
    // The crate's own dent: the car it shoves may slide on into its neighbour on the grid afterwards.
    std::vector<glm::vec3> after = shell();
    for (int frame = 0; frame < 150 && moved(before, after) <= 0.05f; ++frame) {
        step();
        after = shell();
    }
    ASSERT_EQ(before.size(), after.size());
    EXPECT_GT(moved(before, after), 0.05f);
    // Only the side that was hit moves: the far side's vertices stay put.
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i].x > 0.8f) {
            EXPECT_EQ(after[i], before[i]);
        }
    }
}

TEST_F(KitCarDamage, ASoftTouchBarelyMarksTheShell) {
    const std::vector<glm::vec3> before = shell();
    launchCrate(0.3f);
    step(150);
    const float most = moved(before, shell());
    EXPECT_LT(most, 0.01f);
}

} // namespace
} // namespace tv::scenes
