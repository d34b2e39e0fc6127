/*
 * Works the in-car controls of the game-play manager in the full scene: nitro, fuel, reset,
 * driving presets and brake lights. SetUp seats the player in the parked car, because the controls
 * act on the car being driven, and a last fixture stays on foot to show that they then leave the
 * character alone. Tests call the manager's button handlers, run the clock and compare shared
 * constants, widgets, recorded ads and analytics events.
 */
#include "game/GamePlaySceneFixture.h"

#include "support/LogCapture.h"

#include "platform/physics/bodies/Rigidbody.h"
#include "platform/render/renderers/MeshRenderer.h"

#include <gtest/gtest.h>

namespace tv {
namespace {

class CarControls : public test::GamePlaySceneFixture {
protected:
    void SetUp() override {
        GamePlaySceneFixture::SetUp();
        car = &getIntoParkedCar();
    }
    ui::PointerHold& hold(const core::Ref<core::GameObject>& button) const {
        return *button->GetComponent<ui::PointerHold>();
    }
    core::GameObject* car = nullptr;
};

// --- Nitro.

TEST_F(CarControls, ABoostHoldsThrottleAndNitroAndDrainsTheBarInSixSeconds) {
    gpm->racePressed();
    EXPECT_TRUE(GameConstants::nosPressed);
    EXPECT_TRUE(GameConstants::nosState);
    // One press holds both buttons down for the player, so throttle and nitro stay on together
    // until the boost ends and lets go of them.
    EXPECT_TRUE(hold(gpm->raceBtn).pressing);
    EXPECT_TRUE(hold(gpm->nosBtn).pressing);
    EXPECT_FALSE(gpm->nosBtn->GetComponent<ui::Button>()->enabled());
    EXPECT_FALSE(gpm->nosCounter->gameObject().activeSelf());
    EXPECT_TRUE(shown(gpm->speedEffect));
    EXPECT_TRUE(shown(gpm->radialBar));
    // The charge is taken when the boost starts, not when it ends: 3 becomes 2 at once.
    EXPECT_EQ(GameConstants::nosCount, 2);
    EXPECT_EQ(text(gpm->nosCounter), "2");
    EXPECT_TRUE(sent("_CarNosBtn_Clicked"));

    // The checks at 5.9 s and 6.1 s bracket the six-second boost.
    runFor(5.9);
    EXPECT_TRUE(GameConstants::nosPressed);
    runFor(0.2);
    EXPECT_FALSE(GameConstants::nosPressed);
    EXPECT_FALSE(hold(gpm->raceBtn).pressing);
    EXPECT_TRUE(gpm->nosBtn->GetComponent<ui::Button>()->enabled());
    EXPECT_TRUE(gpm->nosCounter->gameObject().activeSelf());
    EXPECT_FALSE(shown(gpm->radialBar));
    // The bar is full again when the boost is over, ready for the next one.
    EXPECT_FLOAT_EQ(gpm->loadingBar->fillAmount(), 1.0f);
}

TEST_F(CarControls, ABarAtExactlyTheEndMarkEndsTheBoost) {
    gpm->racePressed();
    // The end mark counts as reached: a bar at 0.1 ends the boost although it isn't empty.
    gpm->loadingBar->setFillAmount(0.1f);
    step();
    EXPECT_FALSE(GameConstants::nosPressed);
}

TEST_F(CarControls, ABoostStillEndsInASceneWithoutABarImage) {
    gpm->loadingBar = nullptr;
    gpm->racePressed();
    // With no bar to read, the boost has to run on its own time and still be over after six
    // seconds.
    runFor(6.1);
    EXPECT_FALSE(GameConstants::nosPressed);
}

TEST_F(CarControls, ThreeBoostsEmptyTheChargesAndTheFourthAsksForTheRewardThatRefillsThem) {
    ads->ready.rewardedAd = true;
    for (int i = 0; i < 3; ++i) {
        gpm->racePressed();
        // Letting go early doesn't give the charge back, so three short boosts use up the three
        // charges.
        gpm->raceUnpressed();
        runFor(0.6);
    }
    EXPECT_EQ(GameConstants::nosCount, 0);
    EXPECT_EQ(text(gpm->nosCounter), "AD");
    EXPECT_TRUE(shown(gpm->nosOnWatchAd));
    EXPECT_FALSE(hold(gpm->nosBtn).enabled());
    EXPECT_EQ(countSent("_CarNosBtn_Clicked"), 3);

    // With no charge left the press asks for a rewarded ad instead: no boost starts and no click
    // is counted.
    gpm->racePressed();
    EXPECT_EQ(ads->count("ShowRewardedVideo"), 1);
    EXPECT_FALSE(GameConstants::nosPressed);
    EXPECT_EQ(countSent("_CarNosBtn_Clicked"), 3);

    // The reward refills the counter to 3 and starts a boost by itself, without another press.
    ASSERT_TRUE(ads->GrantReward());
    EXPECT_EQ(text(gpm->nosCounter), "3");
    EXPECT_TRUE(GameConstants::nosPressed);
    EXPECT_FALSE(shown(gpm->nosOnWatchAd));
    EXPECT_TRUE(hold(gpm->nosBtn).enabled());
    EXPECT_FALSE(gpm->nosBtn->GetComponent<ui::Image>()->raycastTarget);
    EXPECT_TRUE(sent("_RewardedVideo_Nos_Reward"));
    runFor(6.5);
    EXPECT_FALSE(GameConstants::nosPressed);
    EXPECT_EQ(GameConstants::nosCount, 3) << "the granted boost costs no charge";
}

TEST_F(CarControls, TheChaseViewWidensWhileBoostingAndSnapsBackOnceNearlyNormal) {
    gpm->racePressed();
    // The view eases from 60 towards 80 degrees, so after three seconds it is close to that limit
    // and must not overshoot it.
    runFor(3.0);
    EXPECT_GT(camera->fieldOfView(), 78.0f);
    EXPECT_LE(camera->fieldOfView(), 80.0f);
    gpm->raceUnpressed();
    EXPECT_TRUE(GameConstants::nosState);
    float previous = camera->fieldOfView();
    // nosState outlasts the press and stays on until the view is back. A view that stopped
    // narrowing would fail the ASSERT_LT and leave the test, so the loop can't run forever.
    while (GameConstants::nosState) {
        step();
        if (GameConstants::nosState) {
            ASSERT_LT(camera->fieldOfView(), previous);
            ASSERT_GT(camera->fieldOfView(), 64.2f);
            previous = camera->fieldOfView();
        }
    }
    // From about 64.2 degrees the rest is skipped in one jump, which gives exactly 60 instead of
    // an endless approach.
    EXPECT_EQ(camera->fieldOfView(), 60.0f);
}

// --- Fuel.

TEST_F(CarControls, AnEmptyTankOpensTheFuelPanelOncePerEmptyTank) {
    auto& controller = controllerOf(*car);
    // With consumption off the tank holds just what the test puts in, so the edge at 0.01 can be
    // hit exactly.
    controller.useFuel = false;
    controller.setFuelTank(0.01f);
    step();
    EXPECT_FALSE(shown(gpm->fuelPanel)) << "exactly 0.01 is still fuel";
    EXPECT_FLOAT_EQ(gpm->fillFuel->fillAmount(), 0.01f);

    controller.setFuelTank(0.005f);
    step();
    EXPECT_TRUE(shown(gpm->fuelPanel));
    EXPECT_EQ(core::Time::timeScale(), 0.0f);
    // The two names are added up because either form of the banner call will do, as long as there
    // is one in total.
    EXPECT_EQ(ads->count("ShowMediumBanner(BottomLeft)") + ads->count("ShowMediumBanner"), 1);

    // The panel is closed while the tank is still empty. fuelChecked remembers that it has been
    // shown, and refueled() clears that mark along with filling the tank and restarting time.
    gpm->fuelPanel->SetActive(false);
    step(3);
    EXPECT_FALSE(shown(gpm->fuelPanel)) << "the same empty tank opens it once";

    gpm->refueled();
    EXPECT_FLOAT_EQ(controller.fuelTank(), 1.0f);
    EXPECT_EQ(core::Time::timeScale(), 1.0f);
    EXPECT_FALSE(gpm->fuelChecked);
    EXPECT_TRUE(sent("_RewardedVideo_Refueling_Car"));
    controller.setFuelTank(0.0f);
    step();
    EXPECT_TRUE(shown(gpm->fuelPanel)) << "a new empty tank opens it again";
}

// --- Reset.

TEST_F(CarControls, AResetStandsTheCarUprightLiftsItAndLocksTheButtonForASecond) {
    car->transform().setEulerAngles({30.0f, 45.0f, 80.0f});
    const glm::vec3 before = car->transform().localPosition();
    auto* body = car->GetComponent<physics::Rigidbody>();
    body->setVelocity({5.0f, 0.0f, 3.0f});
    gpm->resetCar();
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 1e-5f);
    EXPECT_TRUE(controllerOf(*car).throttleCut);
    EXPECT_NEAR(car->transform().eulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(car->transform().eulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(car->transform().eulerAngles().y, 45.0f, 1e-3f);
    const glm::vec3 moved = car->transform().localPosition() - before;
    EXPECT_NEAR(moved.y, 2.0f, 1e-4f);
    // The shift of 5 follows the parent's z axis and not the car's heading: at a yaw of 45
    // degrees, 5 units forwards would give only about 3.5 on z.
    EXPECT_NEAR(moved.z, 5.0f, 1e-4f);
    EXPECT_FALSE(gpm->resetBtn->interactable);
    EXPECT_TRUE(sent("_CarResetBTN_Clicked"));

    runFor(0.5);
    gpm->resetCar();
    EXPECT_EQ(countSent("_CarResetBTN_Clicked"), 1) << "locked within a second";
    // The count starts at 4, and just the first of the two calls has lowered it.
    EXPECT_EQ(gpm->resetCount, 3);
    runFor(0.6);
    EXPECT_TRUE(gpm->resetBtn->interactable);
}

TEST_F(CarControls, FourResetsAreFreeThenEveryThirdShowsAnInterstitial) {
    // The count starts at 4 and falls to 0 over the first four resets. The fifth finds 0, shows an
    // ad and leaves 2, so two more are free before the eighth shows the next ad.
    const int expectedCount[] = {3, 2, 1, 0, 2, 1, 0, 2};
    const int expectedAds[] = {0, 0, 0, 0, 1, 1, 1, 2};
    for (int i = 0; i < 8; ++i) {
        gpm->resetCar();
        EXPECT_EQ(gpm->resetCount, expectedCount[i]) << "reset " << i + 1;
        EXPECT_EQ(ads->count("showWaitInterstitial"), expectedAds[i]) << "reset " << i + 1;
        // Waits out the one-second lock; a call during it would be ignored and throw the table
        // off.
        runFor(1.1);
    }
    EXPECT_EQ(prefs::PlayerPrefs::GetInt("loadInterstitialAD"), 5);
}

// --- Presets and brake lights.

TEST_F(CarControls, DriftAndRaceModesSwitchTheScorerAndThePreset) {
    gpm->driftMode(0);
    EXPECT_TRUE(drift->gameObject().activeSelf());
    EXPECT_TRUE(gpm->driftPanel->gameObject().activeSelf());
    EXPECT_EQ(packages::CarSettings::Instance().behaviourType(), 0);
    // The argument is an index into the preset list, and the driven car must have taken over that
    // preset as well as the shared settings.
    EXPECT_EQ(controllerOf(*car).behaviour().name, packages::CarSettings::Instance().behaviourTypes[0].name);
    EXPECT_TRUE(sent("_DriftModwweBTN_Clicked"));

    gpm->raceMode(3);
    EXPECT_FALSE(drift->gameObject().activeSelf());
    EXPECT_FALSE(gpm->driftPanel->gameObject().activeSelf());
    EXPECT_EQ(controllerOf(*car).behaviour().name, packages::CarSettings::Instance().behaviourTypes[3].name);
    EXPECT_TRUE(sent("_RaceModeBTN_Clicked"));
}

TEST_F(CarControls, TheBrakeButtonLightsTheEnteredCarsBrakeLights) {
    auto* renderer = car->transform().Find("Body")->gameObject().GetComponent<render::MeshRenderer>();
    const auto paint = renderer->sharedMaterials()[0];
    auto& brake = *object("BrakeButton").GetComponent<ui::PointerHold>();
    // Entering the car must have pointed the manager at this car's CarComponents, since the brake
    // button reaches the lights through it.
    ASSERT_EQ(gpm->CC.get(), car->GetComponent<CarComponents>());
    ui::PointerDown(brake);
    EXPECT_EQ(renderer->sharedMaterials()[1], lm->brakeMaterials[2]);
    EXPECT_EQ(renderer->sharedMaterials()[0], paint);
    ui::PointerUp(brake);
    EXPECT_EQ(renderer->sharedMaterials()[1], lm->brakeMaterialsRelease[2]);
}

// --- On foot nothing reaches for a car.

class CarControlsOnFoot : public test::GamePlaySceneFixture {};

TEST_F(CarControlsOnFoot, ResetRefuelPresetsAndBrakesLeaveTheCharacterAlone) {
    test::LogCapture log;
    const glm::vec3 at = human->transform().position();
    gpm->resetCar();
    EXPECT_EQ(human->transform().position(), at);
    EXPECT_FALSE(sent("_CarResetBTN_Clicked"));
    // The count is still at its starting 4, so a reset on foot uses up none of the free ones.
    EXPECT_EQ(gpm->resetCount, 4);
    gpm->refueled();
    gpm->driftMode(1);
    gpm->raceMode(2);
    gpm->breakApplied();
    gpm->breakrelased();
    // A frame has to pass here because the fuel check runs with the frames, not in the calls
    // above.
    step();
    // The presets are shared settings, so they change even without a car, and the later
    // raceMode(2) wins over driftMode(1).
    EXPECT_EQ(packages::CarSettings::Instance().behaviourType(), 2);
    EXPECT_FALSE(shown(gpm->fuelPanel)) << "no car, no fuel check";
}

} // namespace
} // namespace tv
