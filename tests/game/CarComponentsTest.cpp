/*
 * Checks the brake-light swap and the collision flag of CarComponents in a small scene wired by
 * hand, where manager, level manager and drift scorer refer to one another. The brake tests call
 * BrakeApplied and BrakeRelease directly and read the renderer's materials, while the collision
 * tests let physics drop the car on a slab and read the scorer's flag. The last test carries that
 * flag on through a whole drift to its cancelled pay-out. The game constants are static, so they
 * are reset on both sides of a test.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "game/cars/CarComponents.h"
#include "game/driving/DriftScoreManager.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/packages/car/CarController.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/renderers/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "state/GameConstants.h"

#include <gtest/gtest.h>

#include <memory>

namespace tv {
namespace {

// A car body with a child tagged "Player" that carries the brake lights, the manager with its level manager
// and drift scorer, and a ground to drop the car on.
class CarComponentsTest : public test::EngineFixture {
protected:
    void SetUp() override {
        GameConstants::ResetForTests();
        core::Engine::BuildScope scope(engine);
        auto& manager = make("GamePlayManager");
        gpm = &manager.AddComponent<GamePlayManager>();
        lm = &make("LevelManager").AddComponent<LevelManager>();
        gpm->lm = lm;
        drift = &make("Drift").AddComponent<DriftScoreManager>();
        drift->gpm = gpm;
        gpm->DSM = drift;
        for (int i = 0; i < 5; ++i) {
            lm->brakeMaterials.push_back(std::make_shared<render::Material>("lit " + std::to_string(i + 1)));
            // The two tables run in parallel: entry i holds the lit and the unlit look of the same
            // car, so an index valid in one must be valid in the other.
            lm->brakeMaterialsRelease.push_back(
                std::make_shared<render::Material>("unlit " + std::to_string(i + 1)));
        }

        auto& body = make("Car");
        parts = &body.AddComponent<CarComponents>();
        parts->gpm = gpm;
        // Car indices count from one and the tables from zero, so car 4 takes entry 3, the
        // material named "lit 4".
        parts->carIndex = 4;
        // This untagged child comes before the tagged one, so the lights have to be found by their
        // tag and not as the first child.
        auto& wheel = make("Wheel");
        wheel.transform().SetParent(&body.transform());
        auto& lights = make("BodyShell");
        lights.tag = "Player";
        lights.transform().SetParent(&body.transform());
        renderer = &lights.AddComponent<render::MeshRenderer>();
        // Slot 1 starts with the unlit material of car 4, so a swap shows; slot 0 holds the paint,
        // which braking must leave alone.
        renderer->setSharedMaterials({paint, lm->brakeMaterialsRelease[3]});
        car = &body;
    }
    void TearDown() override { GameConstants::ResetForTests(); }

    std::shared_ptr<render::Material> paint = std::make_shared<render::Material>("paint");
    GamePlayManager* gpm = nullptr;
    LevelManager* lm = nullptr;
    DriftScoreManager* drift = nullptr;
    CarComponents* parts = nullptr;
    render::MeshRenderer* renderer = nullptr;
    core::GameObject* car = nullptr;
};

TEST_F(CarComponentsTest, BrakingSwapsTheSecondMaterialOfThePlayerTaggedChildForTheCarsLitOne) {
    test::LogCapture log;
    parts->BrakeApplied(true);
    EXPECT_EQ(renderer->sharedMaterials()[1], lm->brakeMaterials[3]);
    EXPECT_EQ(renderer->sharedMaterials()[0], paint);
    EXPECT_TRUE(log.contains("BrakeApplied : BodyShell"));
    parts->BrakeRelease(true);
    EXPECT_EQ(renderer->sharedMaterials()[1], lm->brakeMaterialsRelease[3]);
    EXPECT_TRUE(log.contains("BrakeReleased : BodyShell"));
}

TEST_F(CarComponentsTest, WithoutSharedMaterialsOnlyTheWorkingCopyChanges) {
    // With false the lit material goes into parts->mats but isn't handed to the renderer, which
    // still shows the unlit one.
    parts->BrakeApplied(false);
    EXPECT_EQ(parts->mats[1], lm->brakeMaterials[3]);
    EXPECT_EQ(renderer->sharedMaterials()[1], lm->brakeMaterialsRelease[3]);
}

TEST_F(CarComponentsTest, CarsPastFiveAndCarsWithoutAPlayerChildKeepTheirMaterials) {
    parts->carIndex = 6;
    parts->BrakeApplied(true);
    EXPECT_EQ(renderer->sharedMaterials()[1], lm->brakeMaterialsRelease[3]);
    // The index goes back to a valid 4 first, so in the second half the missing tag alone keeps
    // the material unchanged.
    parts->carIndex = 4;
    renderer->gameObject().tag = "Untagged";
    parts->BrakeApplied(true);
    EXPECT_EQ(renderer->sharedMaterials()[1], lm->brakeMaterialsRelease[3]);
}

TEST_F(CarComponentsTest, AShortMaterialListOrTableIsReportedNotOverrun) {
    test::LogCapture log;
    // With one material there is no slot 1 to swap: the list must keep its length of 1 and the
    // miss must be logged.
    renderer->setSharedMaterials({paint});
    parts->BrakeApplied(true);
    EXPECT_EQ(renderer->sharedMaterials().size(), 1u);
    EXPECT_TRUE(log.contains("no brake-light material"));
}

TEST_F(CarComponentsTest, ACollisionOfTheCarFlagsTheDriftAsHit) {
    make("Ground").AddComponent<physics::BoxCollider>().setSize({50.0f, 1.0f, 50.0f});
    car->AddComponent<physics::BoxCollider>();
    car->AddComponent<physics::Rigidbody>();
    car->transform().setPosition({0.0f, 2.0f, 0.0f});
    test::LogCapture log;
    // One second is enough for the car to fall from height 2 and touch the slab.
    runFor(1.0);
    EXPECT_TRUE(drift->hitDuringDrift);
    EXPECT_TRUE(log.contains("Collision detected with child: BodyShell"));
}

TEST_F(CarComponentsTest, ACollisionOfACarWithoutAPlayerChildFlagsNothing) {
    // The car still lands as in the test before; without a tagged child that contact sets no flag.
    renderer->gameObject().tag = "Untagged";
    make("Ground").AddComponent<physics::BoxCollider>().setSize({50.0f, 1.0f, 50.0f});
    car->AddComponent<physics::BoxCollider>();
    car->AddComponent<physics::Rigidbody>();
    car->transform().setPosition({0.0f, 2.0f, 0.0f});
    runFor(1.0);
    EXPECT_FALSE(drift->hitDuringDrift);
}

TEST_F(CarComponentsTest, AHitDuringADriftCancelsItsPayOut) {
    make("Ground").AddComponent<physics::BoxCollider>().setSize({50.0f, 1.0f, 50.0f});
    car->AddComponent<physics::BoxCollider>();
    car->AddComponent<physics::Rigidbody>();
    car->transform().setPosition({0.0f, 2.0f, 0.0f});
    packages::CarController* controller = nullptr;
    {
        core::Engine::BuildScope scope(engine);
        controller = &car->AddComponent<packages::CarController>();
        controller->setEnabled(false); // the test steers the drift angle itself
        drift->appreciationText = &make("Popup").AddComponent<ui::Text>();
    }
    gpm->player = car;
    // This step has to run before the scorer is switched on, because the scene start it triggers
    // would otherwise switch it off again.
    step();
    drift->gameObject().SetActive(true); // the scene start switched drift scoring off
    ASSERT_EQ(drift->carController.get(), controller);
    controller->driftAngle = 25.0f;
    runFor(2.0); // drifting while the car drops onto the ground
    ASSERT_TRUE(drift->isDrifting);
    EXPECT_TRUE(drift->hitDuringDrift);
    controller->driftAngle = 0.0f;
    // A drift ends after one second below the threshold angle, so 1.2 seconds take it past its end
    // and into the pay-out.
    runFor(1.2);
    EXPECT_FALSE(drift->isDrifting);
    EXPECT_EQ(drift->appreciationText->text, "Canceled");
    EXPECT_EQ(drift->mainScore, 0);
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("currency"), 0);
}

} // namespace
} // namespace tv
