/*
 * Checks the lines that lead the player and a slowly turning prop, each in a small engine built by
 * the test. The guide line takes its waypoints once and then changes only its colour with the
 * player's distance to the end. The path drawer finds a way over navigable ground, redraws it at
 * an interval, and is stopped and restarted by keys. Both write to a line renderer, so the tests
 * read its points and colours. Fields are set inside a build scope, before the components start.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "game/paths/DrawAndStopInputs.h"
#include "game/paths/GuidingLine.h"
#include "game/paths/NavmeshPathDraw.h"
#include "game/props/moveObstacle.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"
#include "platform/input/InputState.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/renderers/LineRenderer.h"
#include "platform/render/renderers/Resources.h"

#include <cmath>
#include <memory>

namespace tv {
namespace {

class GuideLine : public test::EngineFixture {
protected:
    core::GameObject& player = make("player");
    render::LineRenderer& line = make("line").AddComponent<render::LineRenderer>();
    GuidingLine* guide = nullptr;
    std::vector<core::GameObject*> points;

    void SetUp() override {
        core::Engine::BuildScope scope(engine);
        guide = &make("guide").AddComponent<GuidingLine>();
        guide->player = &player.transform();
        guide->lineRenderer = &line;
        // The two colours differ on purpose: when the end later shows 0.2 red and 0.6 blue, it
        // must have taken the start colour.
        line.startColor = core::Color(0.2f, 0.4f, 0.6f, 1.0f);
        line.endColor = core::Color(1.0f, 1.0f, 1.0f, 1.0f);
        for (float x : {0.0f, 10.0f, 20.0f}) {
            points.push_back(&make("waypoint"));
            points.back()->transform().setPosition({x, 0.0f, 5.0f});
            guide->waypoints.emplace_back(&points.back()->transform());
        }
    }
};

// The alpha is the distance to the last waypoint divided by a fade distance of 10 m, held at 1.
// The player at z 10 is 5 m from the end at z 5, which gives 0.5, and at z 17 the 12 m give 1.
TEST_F(GuideLine, DrawsTheWaypointsAsTakenOnTheFirstFrameAndFadesWithDistanceToTheEnd) {
    step();
    ASSERT_EQ(line.positionCount(), 3);
    EXPECT_EQ(line.GetPosition(2), glm::vec3(20.0f, 0.0f, 5.0f));
    // The waypoint moves after the first frame. The last case puts the player on its new place,
    // where a line that followed it would have alpha 0 and not 1.
    points[2]->transform().setPosition({90.0f, 0.0f, 90.0f});

    struct Case {
        glm::vec3 at;
        float alpha;
    };
    for (const Case& c : {Case{{20.0f, 0.0f, 5.0f}, 0.0f}, Case{{20.0f, 0.0f, 10.0f}, 0.5f},
                          Case{{20.0f, 0.0f, 17.0f}, 1.0f}, Case{{90.0f, 0.0f, 90.0f}, 1.0f}}) {
        player.transform().setPosition(c.at);
        step();
        EXPECT_NEAR(line.startColor.a, c.alpha, 1e-5f) << "player at z " << c.at.z;
        EXPECT_NEAR(line.endColor.a, c.alpha, 1e-5f);
    }
    EXPECT_EQ(line.GetPosition(2), glm::vec3(20.0f, 0.0f, 5.0f)) << "a moved waypoint is not followed";
    EXPECT_FLOAT_EQ(line.endColor.r, 0.2f) << "the end takes the start colour";
    EXPECT_FLOAT_EQ(line.endColor.b, 0.6f);
}

TEST_F(GuideLine, AMissingWaypointIsLeftOutAndAZeroFadeDistanceShowsTheLineWhole) {
    test::LogCapture log;
    // The waypoint goes before the first frame, when the points are taken, so the line joins the
    // two that are left.
    core::Destroy(points[1]);
    guide->fadeDistance = 0.0f;
    // The player stands exactly on the end, so distance and fade distance are both zero and a
    // plain division would give NaN.
    player.transform().setPosition({20.0f, 0.0f, 5.0f});
    step(2);
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_TRUE(log.contains("waypoint is missing"));
    EXPECT_FLOAT_EQ(line.startColor.a, 1.0f) << "no division by zero, no NaN in the colour";
}

// A 40 x 40 m yard of navigable ground at height 0 with its collider on the ground layer, and a path drawer
// standing on it.
class PathDrawer : public test::EngineFixture {
protected:
    static constexpr int kGroundLayer = 8;

    core::GameObject& ground = make("ground");
    nav::NavMeshSurface& surface = make("nav").AddComponent<nav::NavMeshSurface>();
    core::GameObject& drawerObject = make("drawer");
    render::LineRenderer& line = drawerObject.AddComponent<render::LineRenderer>();
    input::InputState& input = engine.system<input::InputState>();
    NavmeshPathDraw* drawer = nullptr;

    void SetUp() override {
        surface.Build({0.0f, 0.0f}, 1.0f, 40, 40);
        surface.AddWalkable({0.0f, 0.0f}, {40.0f, 40.0f}, 0.0f);
        // The wall covers x from 0 to 30 on a yard 40 m wide, so the way round it is the gap
        // between 30 and 40.
        surface.AddObstacle({0.0f, 19.5f}, {30.0f, 20.5f});
        surface.verticalTolerance = 1.0f;
        ground.layer = kGroundLayer;
        auto& box = ground.AddComponent<physics::BoxCollider>();
        box.setSize({40.0f, 1.0f, 40.0f});
        // With a height of 1 and its centre at -0.5, the box has its top at 0, level with both the
        // navigation ground and the object's pivot.
        box.setCenter({20.0f, -0.5f, 20.0f});
        // At 1.5 m the drawer is outside the 1 m tolerance, so a path can start only if this end
        // is dropped to the ground first.
        drawerObject.transform().setPosition({5.0f, 1.5f, 5.0f});
        // Switched off here so that a test can see the drawer switch it on. Its points are world
        // positions and would be shifted by the object's own place otherwise.
        line.useWorldSpace = false;
    }

    // Adds the drawer and sets its fields in one build scope. The first path is drawn when the
    // scope closes, so it already uses the destination and mask given here. An interval of 0 makes
    // it redraw at each step.
    NavmeshPathDraw& addDrawer(glm::vec3 destination, float recalculationTime = 0.0f) {
        core::Engine::BuildScope scope(engine);
        drawer = &drawerObject.AddComponent<NavmeshPathDraw>();
        drawer->groundLayers = 1 << kGroundLayer;
        drawer->offsetHeight = 0.25f;
        drawer->destination = destination;
        drawer->recalculationTime = recalculationTime;
        return *drawer;
    }
    glm::vec3 firstPoint() const { return line.GetPosition(0); }
    // The key goes down for a single frame, long enough for the key component to see it once.
    void press(input::KeyCode key) {
        input.PressKey(key);
        step();
        input.ReleaseKey(key);
    }
};

TEST_F(PathDrawer, DrawsThePathAroundTheWallOnCreationLiftedAboveTheGround) {
    auto material = std::make_shared<render::Material>("path");
    // The material has to be registered before the drawer is added, because the drawer takes it
    // when it is created.
    render::Resources::AddMaterial("material/path_mat", material);
    addDrawer({5.0f, 1.5f, 35.0f});
    EXPECT_TRUE(line.useWorldSpace);
    EXPECT_EQ(line.sharedMaterial(), material);
    ASSERT_GT(line.positionCount(), 2) << "the wall is in the way";
    EXPECT_EQ(firstPoint(), glm::vec3(5.0f, 0.25f, 5.0f));
    EXPECT_EQ(line.GetPosition(line.positionCount() - 1), glm::vec3(5.0f, 0.25f, 35.0f));
    for (const glm::vec3& corner : line.GetPositions()) {
        EXPECT_FLOAT_EQ(corner.y, 0.25f);
    }
}

// Each end is dropped to the pivot of the ground object below it; the navigation ground only takes ends
// within 1 m of its height, so whether a path is drawn tells what height the end was given.
TEST_F(PathDrawer, EndsTakeTheGroundPivotsHeightOrKeepTheirOwnWithNoGroundBelow) {
    struct Case {
        const char* what;
        float destinationHeight;
        float pivotAboveSurface;
        bool groundOnMask;
        bool drawn;
    };
    for (const Case& c : {Case{"dropped to the ground", 8.0f, 0.0f, true, true},
                          Case{"ground not on the ground layers", 8.0f, 0.0f, false, false},
                          Case{"pivot 3 above the surface", 8.0f, 3.0f, true, false},
                          Case{"below the ground, nothing under it", -2.0f, 0.0f, true, false}}) {
        ground.transform().setPosition({0.0f, c.pivotAboveSurface, 0.0f});
        // The centre is lowered by as much as the pivot is raised, so the surface stays at 0. With
        // the pivot at 3 the box centre is at 3 - 3.5 = -0.5, and the end gets height 3, which is
        // outside the tolerance.
        ground.GetComponent<physics::BoxCollider>()->setCenter({20.0f, -0.5f - c.pivotAboveSurface, 20.0f});
        auto& made = addDrawer({30.0f, c.destinationHeight, 30.0f});
        made.groundLayers = c.groundOnMask ? 1 << kGroundLayer : 1 << (kGroundLayer + 1);
        // The mask was changed after the path of the creation was drawn, so the path is asked for
        // again. A failed draw has to clear the earlier points, or the second case would still
        // show them.
        made.Draw();
        EXPECT_EQ(line.positionCount() > 0, c.drawn) << c.what;
        // Drawer and points are removed, so that a leftover path cannot pass for the next case's
        // result.
        core::Destroy(&made);
        line.setPositionCount(0);
        step();
    }
}

TEST_F(PathDrawer, WithoutADestinationItNeverDrawsAndWithoutALineItDoesNotFail) {
    test::LogCapture log;
    // A destination of zero counts as none, although that point lies on the edge of the yard.
    addDrawer({0.0f, 0.0f, 0.0f});
    step(10);
    EXPECT_EQ(line.positionCount(), 0);

    core::Destroy(&line);
    step();
    auto& lineless = addDrawer({5.0f, 1.5f, 35.0f});
    step(3);
    // Stop also has to cope with the missing line renderer.
    lineless.Stop();
    EXPECT_TRUE(log.contains("no line renderer"));
}

TEST_F(PathDrawer, AStopHoldsTheRedrawsAndTheTimeAlreadyRunCountsAfterTheNextDraw) {
    core::GameObject& target = make("destination");
    target.transform().setPosition({35.0f, 0.0f, 6.0f});
    addDrawer({35.0f, 0.0f, 5.0f}, 1.0f);
    auto& keys = make("keys").AddComponent<DrawAndStopInputs>();
    keys.navmeshDraw = drawer;
    keys.destinationTransform = &target.transform();
    ASSERT_GT(line.positionCount(), 0) << "drawn on creation";
    step();
    // The key component copies the target's position to the drawer without a key press, replacing
    // the z of 5 given at creation.
    EXPECT_EQ(drawer->destination, glm::vec3(35.0f, 0.0f, 6.0f));

    runFor(0.6);
    press(input::KeyCode::S);
    EXPECT_EQ(line.positionCount(), 0);
    // The drawer is moved between the checks because the first point follows it, which shows
    // whether a redraw took place.
    drawerObject.transform().setPosition({6.0f, 1.5f, 6.0f});
    runFor(3.0);
    EXPECT_EQ(line.positionCount(), 0) << "no redraw while stopped";

    press(input::KeyCode::A);
    EXPECT_EQ(firstPoint(), glm::vec3(6.0f, 0.25f, 6.0f));
    drawerObject.transform().setPosition({7.0f, 1.5f, 7.0f});
    // The interval is 1 s. The 0.6 s before the stop and these 0.3 s make 0.9, still too little,
    // and the next 0.15 s pass the limit. The 3 s spent stopped do not count.
    runFor(0.3);
    EXPECT_EQ(firstPoint().x, 6.0f) << "the key's draw does not restart the interval, nor does a stop";
    runFor(0.15);
    EXPECT_EQ(firstPoint().x, 7.0f) << "0.6 s before the stop and 0.4 after the redraw make the interval";
}

TEST_F(PathDrawer, StopAndRedrawInTheSameFrameShowTheLineAndRedrawsGoOn) {
    addDrawer({35.0f, 0.0f, 35.0f});
    auto& keys = make("keys").AddComponent<DrawAndStopInputs>();
    keys.navmeshDraw = drawer;
    keys.destinationTransform = &make("destination").transform();
    keys.destinationTransform->setPosition({35.0f, 0.0f, 35.0f});
    step();
    input.PressKey(input::KeyCode::S);
    // Both keys are down in one frame, and the draw has to win over the stop whatever the order
    // they were pressed in.
    input.PressKey(input::KeyCode::A);
    step();
    EXPECT_GT(line.positionCount(), 0);
    drawerObject.transform().setPosition({8.0f, 1.5f, 8.0f});
    step();
    EXPECT_EQ(firstPoint(), glm::vec3(8.0f, 0.25f, 8.0f));
}

class SpinningProp : public test::EngineFixture {};

TEST_F(SpinningProp, TurnsFiveDegreesASecondOfGameTimeAboutItsOwnUpAxis) {
    auto& prop = make("prop");
    // The prop lies on its side, so its own up axis differs from the world's. The turn is
    // multiplied on the right of the start rotation, which makes it a turn about the prop's own
    // axis.
    const glm::quat start = core::Transform::Euler({0.0f, 0.0f, 90.0f});
    prop.transform().setLocalRotation(start);
    prop.AddComponent<moveObstacle>();
    runFor(2.0);
    const glm::quat expected = start * glm::angleAxis(glm::radians(10.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    // A quaternion and its negative are the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(glm::dot(prop.transform().localRotation(), expected)), 1.0f, 1e-5f);
    // With the time scale at zero, a further second must add nothing to the 10 degrees turned in
    // the first two.
    core::Time::setTimeScale(0.0f);
    runFor(1.0);
    EXPECT_NEAR(std::abs(glm::dot(prop.transform().localRotation(), expected)), 1.0f, 1e-5f);
}

} // namespace
} // namespace tv
