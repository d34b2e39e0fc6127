/*
 * Checks where the race camera stands and how wide it looks in each of its views, and the minimap
 * camera along with it. The hub hands the player's car to the camera; tests then move the car or
 * change its speed, step a frame and read the camera's transform and field of view. Views are
 * numbered -1 for the chase, then one per camera point on the car, then the far view, and
 * CameraSwitch moves through them in that order. The pause flag is static state, so it is reset
 * before and after each test.
 */
#include "racingkit/RaceFixture.h"

#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/camera/Camera.h"
#include "racingkit/display/MiniMap.h"
#include "racingkit/display/VehicleCamera.h"
#include "state/GameConstants.h"

#include <cmath>

namespace tv {
namespace {

// The race fixture's chain with a player's car (no physics) and the race camera following it.
class RaceCamera : public test::RaceFixture {
protected:
    VehicleControl* player = nullptr;
    VehicleCamera* chase = nullptr;
    render::Camera* lens = nullptr;

    void SetUp() override {
        // The base set-up comes first because the hub and car() used below belong to the race
        // fixture.
        RaceFixture::SetUp();
        GameConstants::ResetForTests();
        AIVehicle& follower = car({0, 0, 5}, VehicleMode::Player, 1);
        player = follower.GetComponent<VehicleControl>();
        // The tests move the car at will; its follower would put it back on the track.
        follower.setEnabled(false);
        player->cameraView.angle = 0.0f; // a level chase view, so distances read straight
        core::Engine::BuildScope scope(engine);
        hub->gpm = [this] { return &player->gameObject(); };
        core::GameObject& camera = make("RaceCamera");
        lens = &camera.AddComponent<render::Camera>();
        chase = &camera.AddComponent<VehicleCamera>();
    }
    void TearDown() override { GameConstants::ResetForTests(); }

    // Hangs points on the car at local (0, 1, i), so they move with it, and adds them to the list
    // the camera shares with the car.
    void addCameraPoints(int count) {
        for (int i = 0; i < count; ++i) {
            core::GameObject& point = make("Point" + std::to_string(i));
            point.transform().SetParent(&player->transform(), false);
            point.transform().setLocalPosition({0.0f, 1.0f, static_cast<float>(i)});
            player->cameraView.cameraSwitchView->push_back(&point.transform());
        }
    }
    glm::vec3 farPoint() {
        // The far view's number equals the count of camera points, so two points make it 2 and
        // none makes it 0. The step afterwards lets the view take up its position before it is
        // read.
        while (chase->view() != 1 + static_cast<int>(player->cameraView.cameraSwitchView->size()) - 1) {
            chase->CameraSwitch();
        }
        step();
        return chase->transform().position();
    }
};

TEST_F(RaceCamera, TheHubHandsItThePlayersCarAndItsChaseSettings) {
    addCameraPoints(2);
    step();
    EXPECT_EQ(chase->target.get(), &player->transform());
    EXPECT_EQ(chase->cameraSwitchView.get(), player->cameraView.cameraSwitchView.get());
    EXPECT_FLOAT_EQ(chase->distance, 8.0f);
    EXPECT_FLOAT_EQ(chase->height, 2.5f);
}

TEST_F(RaceCamera, TheViewButtonCyclesChaseFixedPointsFarAndBack) {
    addCameraPoints(2);
    step();
    std::vector<int> views{chase->view()};
    for (int i = 0; i < 4; ++i) {
        chase->CameraSwitch();
        views.push_back(chase->view());
    }
    EXPECT_EQ(views, (std::vector<int>{-1, 0, 1, 2, -1}));
    // With the list empty there are no fixed points to pass through, so number 0 now means the far
    // view.
    player->cameraView.cameraSwitchView->clear();
    chase->CameraSwitch();
    EXPECT_EQ(chase->view(), 0); // straight to the far view
    chase->CameraSwitch();
    EXPECT_EQ(chase->view(), -1);
}

TEST_F(RaceCamera, TheChaseViewWidensWithSpeedUpToNinetyDegrees) {
    step();
    // The field of view is 60 plus a tenth of the speed, capped at 90: 150 gives 75, 300 just
    // reaches 90 and 500 stays there.
    for (const auto& [speed, fov] :
         {std::pair{0.0f, 60.0f}, {150.0f, 75.0f}, {300.0f, 90.0f}, {500.0f, 90.0f}}) {
        player->speed = speed;
        step();
        EXPECT_FLOAT_EQ(lens->fieldOfView(), fov) << speed;
    }
}

TEST_F(RaceCamera, TheChaseViewSitsOnAWallThatBlocksItsView) {
    core::GameObject& wall = make("Wall");
    wall.layer = 9;
    // The wall's centre is at z = 1.5 and it is 1 thick, so its near face lies at z = 2, 3 behind
    // the car at z = 5. The camera must then stop 3 from the pivot and not at its usual 8.
    wall.transform().setPosition({0.0f, 0.0f, 5.0f - 3.0f - 0.5f});
    wall.AddComponent<physics::BoxCollider>().setSize({50.0f, 50.0f, 1.0f});
    chase->lineOfSightMask = 1 << 9;
    step(2);
    const glm::vec3 pivot = player->transform().position() + glm::vec3(0.0f, 2.5f, 0.0f);
    EXPECT_NEAR(glm::length(chase->transform().position() - pivot), 3.0f, 1e-3f);
    // With no layer in the mask the wall no longer counts, and the full distance returns although
    // the wall still stands there.
    chase->lineOfSightMask = 0;
    step();
    EXPECT_NEAR(glm::length(chase->transform().position() - pivot), 8.0f, 1e-3f);
}

TEST_F(RaceCamera, ThePauseFlagHoldsTheChaseViewButNotTheOthers) {
    addCameraPoints(1);
    step(2);
    GameConstants::pauseCheck = true;
    const glm::vec3 held = chase->transform().position();
    player->transform().setPosition({10, 0, 30});
    // Speed 200 would widen the view to 80, so a field of view still at 60 shows that the pause
    // holds the lens as well as the position.
    player->speed = 200.0f;
    step(5);
    EXPECT_EQ(chase->transform().position(), held);
    EXPECT_FLOAT_EQ(lens->fieldOfView(), 60.0f);
    chase->CameraSwitch(); // the car's own camera point
    step();
    EXPECT_EQ(chase->transform().position(), (*player->cameraView.cameraSwitchView)[0]->position());
}

TEST_F(RaceCamera, TheFarViewNarrowsWithDistanceAndKeepsAFreshPointTheCarNeverReached) {
    // The car starts far off, so the chosen point has not been reached and must stay put over the
    // next ten frames.
    player->transform().setPosition({1000, 0, 0});
    step();
    const glm::vec3 first = farPoint();
    // Placed six nodes on from the finish, a little off the track and above it.
    EXPECT_NEAR(first.x, 0.0f, 5.0f);
    EXPECT_NEAR(first.z, 60.0f, 5.0f);
    EXPECT_GE(first.y, 5.5f);
    step(10);
    EXPECT_EQ(chase->transform().position(), first);
    // The field of view is 60 minus the distance, but at least 10: 20 gives 40, while 80 and 110
    // both give 10. The first case also brings the car close, which the change of point below
    // relies on.
    for (const auto& [away, fov] : {std::pair{20.0f, 40.0f}, {80.0f, 10.0f}, {110.0f, 10.0f}}) {
        player->transform().setPosition(first + glm::vec3(away, 0, 0));
        step();
        EXPECT_FLOAT_EQ(lens->fieldOfView(), fov) << away;
    }
    // Once the car has come close, driving off beyond 120 brings a new point ahead of it.
    player->transform().setPosition(first + glm::vec3(130, 0, 0));
    step();
    EXPECT_NE(chase->transform().position(), first);
}

TEST_F(RaceCamera, TheMinimapLooksStraightDownOnTheCarTurnedWithIt) {
    core::GameObject& plane = make("MapPlane");
    plane.transform().setPosition({0, -2, 0});
    core::GameObject& mapCamera = make("MapCamera");
    auto& map = make("MiniMap").AddComponent<MiniMap>();
    map.mapPlane = &plane.transform();
    map.miniMapCamera = &mapCamera.transform();
    step();
    player->transform().setPosition({12, 3, -7});
    player->transform().setEulerAngles({0, 30, 0});
    step();
    // The map camera takes x and z from the car and hangs above it, at height 23 for a car at
    // height 3.
    EXPECT_EQ(mapCamera.transform().position(), glm::vec3(12, 23, -7));
    EXPECT_GT(std::abs(glm::dot(mapCamera.transform().rotation(), core::Transform::Euler({90, 30, 0}))),
              0.9999f);
}

} // namespace
} // namespace tv
