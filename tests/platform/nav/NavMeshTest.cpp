/*
 * Asks NavMesh::CalculatePath for routes over a small grid of ground and checks the return value,
 * the status and the corners it leaves in a NavMeshPath. The fixture lays the same yard before
 * each test; several tests then change it with AddObstacle or AddWalkable and query again.
 * CalculatePath is given no surface, so a test alters its answers by changing or destroying the
 * ground object itself. A partial path still returns true, while an invalid one returns false and
 * leaves no corners.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/core/objects/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshSurface.h"

#include <cmath>

namespace tv::nav {
namespace {

// A 20 x 20 m yard of 1 m cells at height 0, with a wall across the middle from x = 0 to x = 15.
class PathFinding : public test::EngineFixture {
protected:
    // A reference into the scene, so it must not be used once the object has been destroyed, as
    // the last test does.
    NavMeshSurface& ground = make("ground").AddComponent<NavMeshSurface>();
    NavMeshPath path;

    void SetUp() override {
        ground.Build({0.0f, 0.0f}, 1.0f, 20, 20);
        ground.AddWalkable({0.0f, 0.0f}, {20.0f, 20.0f}, 0.0f);
        // The box covers half of row 9 and half of row 10, and its edge at x = 15 touches the next
        // column. The tests therefore count whole cells as blocked: z from 9 to 11 and x up to 16.
        ground.AddObstacle({0.0f, 9.5f}, {15.0f, 10.5f});
    }

    // Every leg between corners must keep off the wall's cells.
    static bool CrossesWall(glm::vec3 a, glm::vec3 b) {
        // Samples 201 points. Even a 28 m diagonal of the yard gives steps of about 0.14 m, far
        // finer than the 2 m depth of the blocked rows.
        for (int i = 0; i <= 200; ++i) {
            const glm::vec3 p = a + (b - a) * (static_cast<float>(i) / 200.0f);
            // The comparisons are strict, so a leg that runs exactly along the edge of a blocked
            // cell does not count as crossing.
            if (p.x < 16.0f && p.z > 9.0f && p.z < 11.0f) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(PathFinding, GoesAroundAnObstacle) {
    ASSERT_TRUE(NavMesh::CalculatePath({2.5f, 0.0f, 2.5f}, {2.5f, 0.0f, 17.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const auto& corners = path.corners();
    ASSERT_GE(corners.size(), 4u) << "start, round the wall's open end, end";
    EXPECT_EQ(corners.front(), glm::vec3(2.5f, 0.0f, 2.5f));
    EXPECT_EQ(corners.back(), glm::vec3(2.5f, 0.0f, 17.5f));
    float length = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        EXPECT_FALSE(CrossesWall(corners[i - 1], corners[i])) << "leg " << i;
        length += glm::distance(corners[i - 1], corners[i]);
    }
    // Straight legs to the cells beside the wall's end and back, about 33.5 m; the grid's own zig-zag of
    // eight-way steps would be about 36.
    EXPECT_LT(length, 34.5f);
}

// Both ends lie short of the wall and off the cell centres, and the slope matches no eight-way
// step. Two corners therefore mean that the grid's steps were straightened out.
TEST_F(PathFinding, OpenGroundGivesAStraightLine) {
    ASSERT_TRUE(NavMesh::CalculatePath({1.2f, 0.0f, 1.7f}, {18.3f, 0.0f, 6.1f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners().size(), 2u);
}

TEST_F(PathFinding, CutOffTargetGivesAPartialPathToTheNearestReachablePoint) {
    ground.AddObstacle({15.0f, 9.5f}, {20.0f, 10.5f}); // the wall now closes the yard off
    ASSERT_TRUE(NavMesh::CalculatePath({2.5f, 0.0f, 2.5f}, {2.5f, 0.0f, 17.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    // Row 8 is the last free row before the wall and its centre is z = 8.5. The target lies
    // straight behind the wall, so x stays at 2.5.
    EXPECT_NEAR(path.corners().back().z, 8.5f, 1e-4f) << "ends at the wall's near side";
    EXPECT_NEAR(path.corners().back().x, 2.5f, 1e-4f);
}

TEST_F(PathFinding, EndsOffTheGroundOrBadInputGiveAnInvalidPath) {
    test::LogCapture log;
    struct Case {
        glm::vec3 from;
        glm::vec3 to;
    };
    // In turn: a start far outside the yard, a target 40 m above the ground, and a target with a
    // NaN coordinate.
    for (const Case& c :
         {Case{{-30.0f, 0.0f, 5.0f}, {5.0f, 0.0f, 5.0f}}, Case{{5.0f, 0.0f, 5.0f}, {5.0f, 40.0f, 5.0f}},
          Case{{5.0f, 0.0f, 5.0f}, {std::nanf(""), 0.0f, 5.0f}}}) {
        // A good query fills the path first; otherwise the empty corners below would prove nothing
        // about clearing.
        NavMesh::CalculatePath({1.5f, 0.0f, 1.5f}, {3.5f, 0.0f, 1.5f}, NavMesh::AllAreas, path);
        EXPECT_FALSE(NavMesh::CalculatePath(c.from, c.to, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
        EXPECT_TRUE(path.corners().empty()) << "an old path never lingers";
    }
    EXPECT_TRUE(log.containsError("finite"));
}

TEST_F(PathFinding, AreaMaskLimitsWhereThePathMayRun) {
    ground.AddWalkable({15.0f, 9.5f}, {20.0f, 10.5f}, 0.0f, 3); // the only gap is area 3
    NavMeshPath around;
    ASSERT_TRUE(NavMesh::CalculatePath({2.5f, 0.0f, 2.5f}, {2.5f, 0.0f, 17.5f}, NavMesh::AllAreas, around));
    EXPECT_EQ(around.status(), NavMeshPathStatus::PathComplete);
    // The mask has one bit per area, so 1 << 0 admits area 0 alone and area 3 would need 1 << 3.
    // The far half is area 0 as well, but the way to it is not.
    ASSERT_TRUE(NavMesh::CalculatePath({2.5f, 0.0f, 2.5f}, {2.5f, 0.0f, 17.5f}, 1 << 0, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
}

TEST_F(PathFinding, LaterQueriesKeepToTheGroundAsItIsThen) {
    ASSERT_TRUE(NavMesh::CalculatePath({17.5f, 0.0f, 2.5f}, {17.5f, 0.0f, 17.5f}, NavMesh::AllAreas, path));
    ASSERT_EQ(path.corners().size(), 2u) << "straight past the wall's open end";
    ground.AddObstacle({17.5f, 9.5f}, {20.0f, 10.5f}); // leaves a one-cell gap at x = 16..17
    ASSERT_TRUE(NavMesh::CalculatePath({17.5f, 0.0f, 2.5f}, {17.5f, 0.0f, 17.5f}, NavMesh::AllAreas, path));
    const auto& corners = path.corners();
    EXPECT_GT(corners.size(), 2u) << "the new wall is gone round";
    for (std::size_t i = 1; i < corners.size(); ++i) {
        for (int s = 0; s <= 200; ++s) {
            const glm::vec3 p =
                corners[i - 1] + (corners[i] - corners[i - 1]) * (static_cast<float>(s) / 200.0f);
            // Inside the wall's rows a point may only lie in the gap, x from 16 to 17. Both limits
            // matter here, since there is now wall on either side.
            EXPECT_FALSE(p.z > 9.0f && p.z < 11.0f && (p.x < 16.0f || p.x > 17.0f)) << "leg " << i;
        }
    }
    ground.AddWalkable({16.0f, 9.5f}, {17.0f, 10.5f}, 0.0f, 3); // the gap becomes area 3
    ASSERT_TRUE(NavMesh::CalculatePath({17.5f, 0.0f, 2.5f}, {17.5f, 0.0f, 17.5f}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    ASSERT_TRUE(NavMesh::CalculatePath({17.5f, 0.0f, 2.5f}, {17.5f, 0.0f, 17.5f}, 1 << 0, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial) << "the gap is closed to area 0 alone";
}

TEST_F(PathFinding, GroundGoesWithItsScene) {
    core::Destroy(&ground.gameObject());
    // Gives the destruction a frame to take effect before the query.
    step();
    EXPECT_FALSE(NavMesh::CalculatePath({2.5f, 0.0f, 2.5f}, {3.5f, 0.0f, 2.5f}, NavMesh::AllAreas, path));
}

} // namespace
} // namespace tv::nav
