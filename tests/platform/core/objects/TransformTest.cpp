/*
 * Checks the transform hierarchy: world poses kept between reads, reparenting, change counters,
 * axis and angle conventions, and destruction. The kept poses are compared with a reference worked
 * out afresh from local values up the chain of parents, so a pose that missed an update shows as a
 * difference. Tests of kept poses read them first, then make a change, then compare. The remaining
 * tests use fixed numbers that pin down the conventions.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/core/objects/Transform.h"

#include <functional>

namespace tv::core {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A point in `from`'s frame taken up the parents one local frame at a time: the reference for the kept pose.
glm::vec3 WalkPoint(const Transform* from, glm::vec3 point) {
    for (const Transform* at = from; at != nullptr; at = at->parent()) {
        // Scale comes first, then rotation, then translation, one level at a time. A null start
        // returns the point unchanged, which lets a root's missing parent be passed in.
        point = at->localPosition() + at->localRotation() * (at->localScale() * point);
    }
    return point;
}

// Compares position, rotation, scale, point transform and matrix with values built only from local
// poses, so the reference never relies on a kept world pose.
void ExpectWalked(const Transform& t) {
    glm::quat rotation = t.localRotation();
    glm::vec3 scale = t.localScale();
    for (const Transform* at = t.parent(); at != nullptr; at = at->parent()) {
        rotation = at->localRotation() * rotation;
        // Scales are multiplied axis by axis without regard to rotations between the levels, and
        // lossyScale is held to that same convention.
        scale = at->localScale() * scale;
    }
    ExpectNear(t.position(), WalkPoint(t.parent(), t.localPosition()));
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(t.rotation(), rotation)), 1.0f, 1e-5f);
    ExpectNear(t.lossyScale(), scale);
    ExpectNear(t.TransformPoint({1, 2, 3}), WalkPoint(&t, {1, 2, 3}));
    ExpectNear(glm::vec3(t.localToWorldMatrix() * glm::vec4(1, 2, 3, 1)), WalkPoint(&t, {1, 2, 3}));
}

// Three levels, each read once so every kept pose is current before the change under test.
struct Chain {
    Transform& root;
    Transform& middle;
    Transform& leaf;

    void readAll() const {
        for (const Transform* t : {&root, &middle, &leaf}) {
            (void)t->position();
            (void)t->localToWorldMatrix();
        }
    }
};

class Transforms : public test::EngineFixture {
protected:
    Chain makeChain() {
        Transform& root = make("root").transform();
        Transform& middle = make("middle").transform();
        Transform& leaf = make("leaf").transform();
        // Passing false keeps local values on parenting; the poses are then set locally. The turn
        // and the uneven leaf scale make mistakes in order visible. The leaf ends at (1, 2, 5):
        // root (1, 2, 3), plus 4 along z, minus 2 along z because the middle's yaw turns the
        // leaf's local x to -z.
        middle.SetParent(&root, false);
        leaf.SetParent(&middle, false);
        root.setLocalPosition({1, 2, 3});
        middle.setLocalPosition({0, 0, 4});
        middle.setLocalEulerAngles({0, 90, 0});
        leaf.setLocalPosition({2, 0, 0});
        leaf.setLocalScale({1, 2, 1});
        return {root, middle, leaf};
    }
};

TEST_F(Transforms, AMoveOfAnyAncestorShowsInTheDescendantsAtOnce) {
    struct Case {
        const char* what;
        std::function<void(Chain&)> change;
    };
    const Case cases[] = {
        {"root local position",
         [](Chain& c) {
             c.root.setLocalPosition({5, 0, 0});
         }},
        {"root world rotation",
         [](Chain& c) {
             c.root.setRotation(Transform::Euler({0, 0, 45}));
         }},
        {"root scale",
         [](Chain& c) {
             c.root.setLocalScale({3, 1, 2});
         }},
        {"root pose at once",
         [](Chain& c) {
             c.root.SetPositionAndRotation({0, 9, 0}, Transform::Euler({30, 0, 0}));
         }},
        {"middle rotated in place",
         [](Chain& c) {
             c.middle.Rotate({0, 0, 30});
         }},
        {"middle moved in the world",
         [](Chain& c) {
             c.middle.setPosition({7, 7, 7});
         }},
        {"middle euler angles",
         [](Chain& c) {
             c.middle.setLocalEulerAngles({10, 20, 30});
         }},
        {"root turned about a point",
         [](Chain& c) {
             c.root.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
         }},
        {"root looks elsewhere",
         [](Chain& c) {
             c.root.LookAt({-3, 0, 8});
         }},
        {"root translated",
         [](Chain& c) {
             c.root.Translate({1, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Chain chain = makeChain();
        // Without these reads a missed update could go unnoticed, since a pose first read after
        // the change might be worked out fresh anyway.
        chain.readAll();
        c.change(chain);
        ExpectWalked(chain.middle);
        ExpectWalked(chain.leaf);
    }
}

TEST_F(Transforms, ReparentingMovesTheKeptPoseOrKeepsIt) {
    Chain chain = makeChain();
    Transform& other = make("other").transform();
    other.setPosition({-10, 0, 0});
    other.setEulerAngles({0, 180, 0});
    chain.readAll();
    const glm::vec3 leafBefore = chain.leaf.position();

    chain.middle.SetParent(&other, true);
    ExpectNear(chain.leaf.position(), leafBefore);
    other.setPosition({-20, 0, 0}); // the new parent now carries the subtree
    // The parent went from x -10 to -20, so the leaf shifts by -10 in world space. The parent's
    // half turn plays no part, because only its position changed.
    ExpectNear(chain.leaf.position(), leafBefore + glm::vec3(-10, 0, 0));
    chain.root.setPosition({100, 0, 0}); // and the old one no longer does
    ExpectNear(chain.leaf.position(), leafBefore + glm::vec3(-10, 0, 0));

    chain.readAll();
    // With false the local pose is kept and the world pose jumps to the new parent, so the check
    // walks the parents and does not use the earlier position.
    chain.middle.SetParent(&chain.root, false);
    ExpectWalked(chain.middle);
    ExpectWalked(chain.leaf);
    chain.middle.SetParent(nullptr, false);
    ExpectNear(chain.middle.position(), chain.middle.localPosition());
    ExpectWalked(chain.leaf);
}

TEST_F(Transforms, DestroyedChildrenAndParentsLeaveNoStalePose) {
    Chain chain = makeChain();
    chain.readAll();
    Destroy(&chain.leaf.gameObject());
    step(); // the leaf is freed: moving its old parent must not reach it
    chain.middle.setLocalPosition({0, 1, 0});
    ExpectWalked(chain.middle);

    Transform& survivor = make("survivor").transform();
    survivor.SetParent(&chain.middle, false);
    survivor.setLocalPosition({1, 0, 0});
    const glm::vec3 where = survivor.position();
    // The survivor must be detached before the root is destroyed, since destroying a parent takes
    // its children along.
    survivor.SetParent(nullptr, true);
    Destroy(&chain.root.gameObject());
    step(); // the old parents are gone; the survivor stays where it was
    ExpectNear(survivor.position(), where);
    ExpectWalked(survivor);
}

TEST_F(Transforms, ChangeCountersGrowOnlyWhenSomethingMoved) {
    Chain chain = makeChain();
    const std::uint64_t local = chain.leaf.localChange();
    const std::uint64_t world = chain.leaf.worldChange();
    (void)chain.leaf.position();
    EXPECT_EQ(chain.leaf.worldChange(), world) << "a read changes nothing";
    EXPECT_TRUE(chain.leaf.worldUnchangedSince(world));

    chain.root.setLocalPosition({0, 5, 0});
    // Asked before anything reads the leaf again, so the answer cannot depend on a read having
    // refreshed its pose first.
    EXPECT_FALSE(chain.leaf.worldUnchangedSince(world)) << "a parent's move shows before the leaf is read";
    EXPECT_EQ(chain.leaf.localChange(), local) << "a parent's move is not the leaf's own";
    EXPECT_GT(chain.leaf.worldChange(), world);
    EXPECT_FALSE(chain.leaf.worldUnchangedSince(world));
    EXPECT_TRUE(chain.leaf.worldUnchangedSince(chain.leaf.worldChange()));

    const std::uint64_t moved = chain.leaf.worldChange();
    chain.leaf.SetParent(&chain.root, true);
    EXPECT_GT(chain.leaf.localChange(), local);
    EXPECT_NE(chain.leaf.localChange(), chain.middle.localChange());
    // The world counter grows even though this reparenting keeps the world pose, so a higher count
    // does not prove that the position differs.
    EXPECT_GT(chain.leaf.worldChange(), moved);
}

TEST_F(Transforms, AxesAreYUpZForwardXRight) {
    Transform& t = make("t").transform();
    ExpectNear(t.forward(), {0, 0, 1});
    t.setEulerAngles({0, 90, 0}); // a positive yaw turns to the right
    ExpectNear(t.forward(), {1, 0, 0});
    t.setEulerAngles({90, 0, 0}); // a positive pitch points the nose down
    ExpectNear(t.forward(), {0, -1, 0});
    t.setEulerAngles({0, 0, 90});
    // A positive roll lifts the right-hand side: 90 degrees takes +X to +Y.
    ExpectNear(t.right(), {0, 1, 0});
}

TEST_F(Transforms, EulerAnglesApplyZThenXThenY) {
    const glm::quat q = Transform::Euler({30, 45, 60});
    // In a quaternion product the rightmost factor acts first, so this reads as Z, then X, then Y.
    const glm::quat expected = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)) *
                               glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)) *
                               glm::angleAxis(glm::radians(60.0f), glm::vec3(0, 0, 1));
    EXPECT_NEAR(std::abs(glm::dot(q, expected)), 1.0f, 1e-5f);
}

TEST_F(Transforms, EulerRoundTripsIntoTheZeroTo360Range) {
    struct Case {
        glm::vec3 in;
        glm::vec3 out;
    };
    // Results are folded into 0 to 360: -10 comes back as 350, and 370 as 10.
    for (const Case& c : {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -20, -30}, {350, 340, 330}},
                          Case{{0, 370, 0}, {0, 10, 0}}, Case{{45, 180, 0}, {45, 180, 0}}}) {
        ExpectNear(Transform::ToEuler(Transform::Euler(c.in)), c.out, 1e-2f);
    }
    // Straight down: yaw and roll share an axis, so the roll folds into yaw.
    const glm::quat down = Transform::Euler({90, 30, 0});
    // The angles are not unique here, so the rotations are compared: another triple that gives the
    // same turn is also right.
    EXPECT_NEAR(std::abs(glm::dot(Transform::Euler(Transform::ToEuler(down)), down)), 1.0f, 1e-4f);
}

TEST_F(Transforms, ParentingKeepsOrResetsTheWorldPose) {
    Transform& parent = make("p").transform();
    parent.setPosition({10, 0, 0});
    parent.setEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});
    Transform& child = make("c").transform();
    child.setPosition({10, 0, 5});
    child.SetParent(&parent, true);
    ExpectNear(child.position(), {10, 0, 5});
    ExpectNear(child.lossyScale(), {1, 1, 1});
    // The child is 5 along world z from the parent. After a yaw of 90 the parent's local x points
    // along world -z, so that is -5 in x, and the scale of 2 halves it to -2.5.
    ExpectNear(child.localPosition(), {-2.5f, 0, 0});
    child.SetParent(nullptr, false);
    ExpectNear(child.position(), {-2.5f, 0, 0});
    // Local z is doubled by the scale and turned to world x, so 10 + 2 gives 12; the inverse takes
    // the same point back.
    ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
    ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST_F(Transforms, ParentCannotBecomeItsOwnDescendant) {
    Transform& a = make("a").transform();
    Transform& b = make("b").transform();
    b.SetParent(&a);
    // This request is refused and leaves both links as they were. A cycle would have no root, and
    // a walk up the parents such as the one above would never end.
    a.SetParent(&b);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(b.parent(), &a);
    EXPECT_EQ(a.Find("b"), &b);
}

TEST_F(Transforms, ADestroyedObjectTakesNoNewChildren) {
    test::LogCapture log;
    GameObject& parent = make("parent");
    Transform& child = make("child").transform();
    child.setPosition({1, 2, 3});
    Destroy(&parent);
    // The refusal comes in the same frame as the Destroy, while the parent's memory is still
    // there. Had the child been attached, it would have been destroyed with the parent.
    child.SetParent(&parent.transform());
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_TRUE(log.containsError("destroyed"));
    step(); // the parent is freed; the child lives on where it was
    ASSERT_EQ(engine.objects().size(), 1u);
    ExpectNear(child.position(), {1, 2, 3});
}

TEST_F(Transforms, LookAtAndRotateAround) {
    Transform& t = make("t").transform();
    t.LookAt({0, 0, -5});
    ExpectNear(t.forward(), {0, 0, -1});
    t.setPosition({5, 0, 0});
    t.setRotation(glm::quat(1, 0, 0, 0));
    t.RotateAround({0, 0, 0}, {0, 1, 0}, 90);
    // The position swings about the origin from +X to -Z, and the object's own facing turns by the
    // same 90 degrees.
    ExpectNear(t.position(), {0, 0, -5});
    ExpectNear(t.forward(), {1, 0, 0});
    t.RotateAround({0, 0, 0}, {0, 0, 0}, 90); // no axis: nothing moves
    ExpectNear(t.position(), {0, 0, -5});
}

} // namespace
} // namespace tv::core
