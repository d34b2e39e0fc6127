/*
 * Checks props of the driving scene through play: signs that hide while driving, a banner that
 * fades when a mission is taken, and cones that a car knocks loose. Each test reads the state on
 * foot first, then gets into the parked car.
 */
#include "game/GamePlaySceneFixture.h"
#include "support/Finger.h"

#include "game/props/FadeInFadeOutImageController.h"
#include "game/props/ObjectCullingByDistance.h"

namespace tv::scenes {
namespace {

// The driving scene's props where a player meets them.
class GamePlayProps : public test::GamePlaySceneFixture {};

TEST_F(GamePlayProps, TheWalkersSignsGoAtTheWheelAndComeBackOnFoot) {
    const ObjectCullingByDistance& culling = *gpm->OCBD;
    // Stops at the first hidden sign, so a false result means at least one is hidden, not that all
    // are.
    const auto signsShown = [&] {
        for (const auto& sign : culling.objectsToCull) {
            if (!sign->activeSelf()) {
                return false;
            }
        }
        return true;
    };
    EXPECT_TRUE(signsShown());
    getIntoParkedCar();
    EXPECT_FALSE(signsShown());
    ASSERT_TRUE(tap("GetOutButton"));
    step();
    EXPECT_TRUE(signsShown());
}

TEST_F(GamePlayProps, TakingAMissionFadesItsBannerInAndOutAgain) {
    const ui::Image& banner = *gpm->FD->image;
    EXPECT_FLOAT_EQ(banner.color.a, 0.0f);
    getIntoParkedCar();
    runUntilOffer();
    test::Finger finger;
    // Waits at most 300 frames; if the button never comes within reach, the assertion below fails
    // instead of the loop running on.
    for (int frame = 0; frame < 300 && !finger.Reaches("AcceptMissionButton"); ++frame) {
        step(); // the offer slides in
    }
    ASSERT_TRUE(finger.Reaches("AcceptMissionButton"));
    finger.Tap("AcceptMissionButton");
    // The banner is full after 1.5 scaled seconds and gone after 4.5 in total.
    runScaled(1.5f);
    EXPECT_FLOAT_EQ(banner.color.a, 1.0f);
    runScaled(3.0f);
    EXPECT_FLOAT_EQ(banner.color.a, 0.0f);
}

TEST_F(GamePlayProps, TheConesStandOnTheFirstFrameAndACarKnocksThemLoose) {
    core::GameObject& cone = object("Cone1");
    auto* body = cone.GetComponent<physics::Rigidbody>();
    EXPECT_TRUE(body->isKinematic());
    core::GameObject& car = getIntoParkedCar();
    // Starting three units away at a speed of 8, the car covers the gap in about 0.4 seconds, well
    // within the one-second run.
    car.transform().setPosition(cone.transform().position() + glm::vec3(0.0f, 0.0f, -3.0f));
    car.GetComponent<physics::Rigidbody>()->setVelocity({0.0f, 0.0f, 8.0f});
    runFor(1.0);
    EXPECT_FALSE(body->isKinematic());
}

} // namespace
} // namespace tv::scenes
