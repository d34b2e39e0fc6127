/*
 * Checks what Physics::Raycast reports: which collider it meets, where, and how layers, triggers,
 * distance limits and bad input change the answer. Most tests share two boxes on the +Z axis and
 * read the name or the distance of the first hit, so the expected numbers are the object's centre
 * less its half depth. Several tests move an object and cast again with no step in between, since
 * a query has to see the transforms as game code left them. The last test covers the layer names
 * and masks that such queries are given.
 */
#include "platform/physics/PhysicsFixture.h"

#include "platform/physics/colliders/CapsuleCollider.h"
#include "platform/physics/colliders/MeshCollider.h"
#include "platform/physics/queries/LayerMask.h"
#include "platform/physics/queries/Physics.h"
#include "support/LogCapture.h"

#include <cmath>
#include <functional>

namespace tv::physics {
namespace {

// Unit boxes straight ahead along +Z: "Near" at 5 on the default layer, "Far" at 10 on layer 8.
class Raycasts : public PhysicsTest {
protected:
    core::GameObject* nearBox = nullptr;
    core::GameObject* farBox = nullptr;

    // The boxes are 1 m deep, so a ray from the origin meets Near at 4.5 and Far at 9.5. Far gets
    // its layer after it was created, so queries have to go by the layer an object has at the time
    // of the cast.
    void SetUp() override {
        nearBox = &crate("Near", {0.0f, 0.0f, 5.0f});
        farBox = &crate("Far", {0.0f, 0.0f, 10.0f});
        farBox->layer = 8;
    }
    // Casts from the origin along +Z. "none" means that nothing was hit; "gone" means a hit whose
    // collider reference is already empty, kept apart so that a failure shows which of the two
    // happened.
    std::string hitName(int mask, float maxDistance = Physics::Infinity) {
        RaycastHit hit;
        if (!Physics::Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, hit, maxDistance, mask)) {
            return "none";
        }
        const Collider* collider = hit.collider.get();
        return collider ? collider->gameObject().name : "gone";
    }
};

TEST_F(Raycasts, ReportTheNearestHitWithPointNormalDistanceAndCollider) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 2.0f}, hit)); // any length of direction
    EXPECT_EQ(hit.collider.get(), nearBox->GetComponent<Collider>());
    // The distance is in world units, not in multiples of the direction: with a direction of
    // length 2 it is still 4.5 and not 2.25.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    // Without a body the hit's transform is that of the collider's own object.
    EXPECT_EQ(hit.transform(), &nearBox->transform());
    EXPECT_EQ(hit.rigidbody(), nullptr);
}

TEST_F(Raycasts, HonourLayerMasksAndMaximumDistance) {
    struct Case {
        int mask;
        float maxDistance;
        const char* expected;
    };
    // The limits sit 0.1 either side of the front faces at 4.5 and 9.5. A mask of 1 << 8 looks
    // straight through Near, 1 << 3 matches neither box, and a maximum distance of 0 finds
    // nothing.
    const Case cases[] = {
        {Physics::DefaultRaycastLayers, Physics::Infinity, "Near"},
        {1 << 8, Physics::Infinity, "Far"},
        {1 << 0, Physics::Infinity, "Near"},
        {1 << 3, Physics::Infinity, "none"},
        {Physics::DefaultRaycastLayers, 4.4f, "none"},
        {Physics::DefaultRaycastLayers, 4.6f, "Near"},
        {1 << 8, 9.4f, "none"},
        {1 << 8, 9.6f, "Far"},
        {Physics::DefaultRaycastLayers, 0.0f, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hitName(c.mask, c.maxDistance), c.expected) << c.mask << " " << c.maxDistance;
    }
}

TEST_F(Raycasts, SkipTheIgnoreRaycastLayerAndOptionallyTriggers) {
    // The default mask leaves this layer out while AllLayers includes it, so the same box is
    // passed over by one query and found by the other.
    nearBox->layer = LayerMask::NameToLayer("Ignore Raycast");
    EXPECT_EQ(hitName(Physics::DefaultRaycastLayers), "Far");
    EXPECT_EQ(hitName(Physics::AllLayers), "Near");

    // Back on the default layer, so that being a trigger is the one thing left that can hide the
    // box.
    nearBox->layer = 0;
    nearBox->GetComponent<BoxCollider>()->setIsTrigger(true);
    EXPECT_EQ(hitName(Physics::DefaultRaycastLayers), "Near");
    Physics::setQueriesHitTriggers(false);
    EXPECT_EQ(hitName(Physics::DefaultRaycastLayers), "Far");
}

TEST_F(Raycasts, SeeCollidersMovedByGameCodeAndChildrenOfBodiesOnTheirOwnLayer) {
    // There is no step between the move and the cast. Near now stands behind Far, so an answer of
    // "Near" would come from its old place at z = 5.
    nearBox->transform().setPosition({0.0f, 0.0f, 20.0f});
    EXPECT_EQ(hitName(Physics::DefaultRaycastLayers), "Far");

    // A body whose child collider sits on a layer of its own: the mask looks at the child's layer.
    core::GameObject& car = make("Car");
    car.transform().setPosition({0.0f, 0.0f, 3.0f});
    car.AddComponent<Rigidbody>().setUseGravity(false);
    core::GameObject& bumper = make("Bumper");
    bumper.transform().SetParent(&car.transform(), false);
    bumper.layer = 12;
    bumper.AddComponent<BoxCollider>().setSize({1.0f, 1.0f, 0.2f});
    // The bumper is 0.2 deep around z = 3, so its face at 2.9 is the nearest of all. The mask 1 <<
    // 8 still has to see past it to Far.
    EXPECT_EQ(hitName(1 << 12), "Bumper");
    EXPECT_EQ(hitName(1 << 8), "Far");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, hit));
    // For a collider that belongs to a body, transform() gives the body's object, here the car,
    // while the collider itself is the bumper's.
    EXPECT_EQ(hit.transform(), &car.transform());
    EXPECT_EQ(hit.rigidbody(), car.GetComponent<Rigidbody>());

    // Moving the child within its body moves that part of the body's shape.
    bumper.transform().setLocalPosition({0.0f, 0.0f, 1.0f});
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, hit, Physics::Infinity, 1 << 12));
    // The bumper's centre is now at 3 + 1 = 4 and its face at 3.9. It was 2.9 before the move, so
    // a stale shape would be off by a whole metre.
    EXPECT_NEAR(hit.distance, 3.9f, 1e-3f);
}

// Rays read the broadphase's boxes, so each box must follow its object however it moves, even long after
// the object last moved and Bullet stopped looking at it.
TEST_F(Raycasts, FindEveryKindOfObjectWhereItMovedTo) {
    // Returns -1 for a miss, which no real distance can equal, so one number tells both whether
    // and where the object was hit.
    auto distanceAlongZ = [](int mask) {
        RaycastHit hit;
        return Physics::Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, hit, Physics::Infinity, mask)
                   ? hit.distance
                   : -1.0f;
    };
    // A mask, not a layer index: its bit matches the mover's layer 12. It keeps Near and Far,
    // which stand on the same ray, out of the answers.
    constexpr int kOwnLayer = 1 << 12;
    struct Case {
        const char* what;
        std::function<void(core::GameObject&)> setUp;
        std::function<void(core::GameObject&)> move;
        // False demands that the ray sees the move at once. True allows one step first, as for
        // MovePosition, whose target a kinematic body takes up during the simulation step.
        bool stepAfterMoving;
        float nearFace; // how far the ray then meets it
    };
    const Case cases[] = {
        {"a static collider, still for a while", [](core::GameObject&) {},
         [](core::GameObject& o) {
             o.transform().setPosition({0.0f, 0.0f, 8.0f});
         },
         false, 7.5f},
        {"a kinematic body moved by MovePosition",
         [](core::GameObject& o) { o.AddComponent<Rigidbody>().setIsKinematic(true); },
         [](core::GameObject& o) {
             o.GetComponent<Rigidbody>()->MovePosition({0.0f, 0.0f, 8.0f});
         },
         true, 7.5f},
        {"a dynamic body teleported by game code",
         [](core::GameObject& o) { o.AddComponent<Rigidbody>().setUseGravity(false); },
         [](core::GameObject& o) {
             o.GetComponent<Rigidbody>()->setPosition({0.0f, 0.0f, 8.0f});
         },
         false, 7.5f},
        {"a dynamic body put to sleep after sliding there",
         [](core::GameObject& o) { o.AddComponent<Rigidbody>().setUseGravity(false); },
         [this](core::GameObject& o) {
             auto& body = *o.GetComponent<Rigidbody>();
             // 25 m/s for 10 steps of 0.02 s is 5 m, which brings the box from x = 5 to x = 0. Its
             // z stays 2, so the expected face is at 1.5.
             body.setVelocity({-25.0f, 0.0f, 0.0f});
             steps(10); // onto the ray
             // Stops the body on the ray. Left moving, it would slide off again during the 20
             // steps before the second measurement.
             body.Sleep();
         },
         false, 1.5f},
        {"a trigger carried by a kinematic parent",
         [](core::GameObject& o) {
             o.GetComponent<BoxCollider>()->setIsTrigger(true);
             core::GameObject& carrier = core::GameObject::Create("Carrier");
             carrier.transform().setPosition({5.0f, 0.0f, 2.0f});
             carrier.AddComponent<Rigidbody>().setIsKinematic(true);
             // True keeps the world position, so the mover ends up with no offset from its carrier
             // and follows it exactly onto the ray. With its old coordinates kept as local ones it
             // would stand 5 m to the side and be missed.
             o.transform().SetParent(&carrier.transform(), true);
         },
         [](core::GameObject& o) {
             o.transform().parent()->setPosition({0.0f, 0.0f, 8.0f});
         },
         true, 7.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::GameObject& mover = crate("Mover", {5.0f, 0.0f, 2.0f}); // beside the ray
        mover.layer = 12;
        c.setUp(mover);
        steps(20);
        // Proves that the box starts off the ray, so that a later hit can come only from the move.
        EXPECT_EQ(distanceAlongZ(kOwnLayer), -1.0f);
        c.move(mover);
        if (c.stepAfterMoving) {
            steps(1);
        }
        EXPECT_NEAR(distanceAlongZ(kOwnLayer), c.nearFace, 1e-3f);
        steps(20); // and it stays found there once nothing moves it any more
        EXPECT_NEAR(distanceAlongZ(kOwnLayer), c.nearFace, 1e-3f);
        // Destroys the root because one case hangs the mover under a carrier, which has to go with
        // it. For a mover without a parent the root is the mover itself.
        core::Destroy(&mover.transform().root().gameObject());
        steps(1);
    }
}

TEST_F(Raycasts, SeeAColliderMovedDeepWithinItsBodyLongAfterItWasBuilt) {
    core::GameObject& car = make("Car");
    car.transform().setPosition({0.0f, 0.0f, 3.0f});
    car.AddComponent<Rigidbody>().setIsKinematic(true);
    // Arm has neither a collider nor a body. It stands between the two so that a move of a plain
    // parent has to reach the bumper's place in the body's shape.
    core::GameObject& arm = make("Arm");
    arm.transform().SetParent(&car.transform(), false);
    core::GameObject& bumper = make("Bumper");
    bumper.transform().SetParent(&arm.transform(), false);
    bumper.layer = 12;
    bumper.AddComponent<BoxCollider>().setSize({1.0f, 1.0f, 0.2f});
    RaycastHit hit;
    steps(20);
    car.GetComponent<Rigidbody>()->MovePosition(
        {0.0f, 0.0f, 4.0f}); // the body moves; the parts stay put in it
    steps(1);
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, hit, Physics::Infinity, 1 << 12));
    // Car at 4 less half the bumper's depth of 0.2 gives 3.9. The arm's later shift of 1 makes it
    // 4.9, this time with no step before the cast.
    EXPECT_NEAR(hit.distance, 3.9f, 1e-3f);
    arm.transform().setLocalPosition({0.0f, 0.0f, 1.0f}); // the part between the collider and the body
    ASSERT_TRUE(Physics::Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, hit, Physics::Infinity, 1 << 12));
    EXPECT_NEAR(hit.distance, 4.9f, 1e-3f);
}

TEST(RaycastShapes, MeetEachShapeExactlyWhereItsSurfaceIs) {
    // An engine of its own, without the fixture's boxes. The shapes stand 10 m apart along x so
    // that each ray can meet just the one it is aimed at.
    core::Engine engine;
    auto place = [&](const char* name, glm::vec3 at) -> core::GameObject& {
        core::GameObject& object = engine.CreateObject(name);
        object.transform().setPosition(at);
        return object;
    };
    place("Ball", {0.0f, 0.0f, 5.0f}).AddComponent<SphereCollider>().setRadius(0.5f);
    auto& pill = place("Pill", {10.0f, 0.0f, 5.0f}).AddComponent<CapsuleCollider>();
    pill.setRadius(0.5f);
    pill.setHeight(3.0f);
    core::GameObject& turned = place("Turned", {20.0f, 0.0f, 5.0f});
    turned.transform().setEulerAngles({0.0f, 45.0f, 0.0f});
    turned.AddComponent<BoxCollider>();
    core::GameObject& stretched = place("Stretched", {30.0f, 0.0f, 5.0f});
    stretched.transform().setLocalScale({1.0f, 1.0f, 4.0f});
    stretched.AddComponent<BoxCollider>();

    struct Case {
        glm::vec3 origin;
        glm::vec3 direction;
        const char* name;
        float distance;
    };
    // Worked distances: 0.3 off the ball's axis the surface is sqrt(0.16) = 0.4 before the centre,
    // so 4.6. The pill's height of 3 includes its caps, so its top is 1.5 above the centre. The
    // turned box shows its half diagonal, about 0.707, and the stretched one is 4 deep, so 5 - 2 =
    // 3.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, "Ball", 4.5f},
        {{0.3f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, "Ball", 5.0f - std::sqrt(0.25f - 0.09f)},
        {{10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, "Pill", 4.5f},                     // the side
        {{10.0f, 10.0f, 5.0f}, {0.0f, -1.0f, 0.0f}, "Pill", 10.0f - 1.5f},           // the top cap
        {{20.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, "Turned", 5.0f - std::sqrt(0.5f)}, // a corner first
        {{30.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, "Stretched", 3.0f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.origin, c.direction, hit)) << c.name;
        const Collider* collider = hit.collider.get();
        EXPECT_EQ(collider ? collider->gameObject().name : "none", c.name);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
    }
    // A ray that starts inside a shape does not hit it.
    EXPECT_FALSE(Physics::Raycast({0.0f, 0.0f, 5.0f}, {0.0f, 1.0f, 0.0f}));
}

TEST_F(Raycasts, AndBodiesMeetTriangleMeshGround) {
    auto mesh = std::make_shared<geometry::Mesh>("Road");
    mesh->setVertices(
        {{-50.0f, 0.0f, -50.0f}, {50.0f, 0.0f, -50.0f}, {50.0f, 0.0f, 50.0f}, {-50.0f, 0.0f, 50.0f}});
    // Two triangles share the diagonal from corner 0 to corner 2. The ray and the crate below both
    // come down at x = z = 3, right on that edge, so a gap between the triangles would show.
    mesh->setTriangles({0, 2, 1, 0, 3, 2});
    core::GameObject& road = make("Road");
    road.transform().setPosition({0.0f, -2.0f, 0.0f});
    road.AddComponent<MeshCollider>().setSharedMesh(mesh);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({3.0f, 10.0f, 3.0f}, {0.0f, -1.0f, 0.0f}, hit));
    EXPECT_NEAR(hit.distance, 12.0f, 1e-3f);
    // The absolute value accepts a normal on either side of the flat mesh.
    EXPECT_NEAR(std::abs(hit.normal.y), 1.0f, 1e-4f);

    Rigidbody& body = dynamicCrate("Crate", {3.0f, 1.0f, 3.0f});
    steps(150);
    // The road lies at y = -2 and the crate's half height is 0.5, so it rests at -1.5. The 2.5 m
    // drop takes about 0.7 s of the 3 s run.
    EXPECT_NEAR(body.transform().position().y, -1.5f, 0.02f);

    // Meshes are static only: one under a body is left out, and says so.
    test::LogCapture log;
    make("Lid").transform().SetParent(&body.transform(), false);
    body.transform().GetChild(0)->gameObject().AddComponent<MeshCollider>().setSharedMesh(mesh);
    steps(1);
    EXPECT_TRUE(log.contains("meshes are static only"));
}

TEST_F(Raycasts, ReachFarAwayWithAnUnlimitedDistance) {
    // At y = 100 the ray passes far above the fixture's boxes at y = 0.
    crate("Horizon", {0.0f, 100.0f, 5000.0f});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.0f, 100.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    // A looser tolerance than the near tests use: close to 5000, neighbouring float values are
    // already about 0.0005 apart.
    EXPECT_NEAR(hit.distance, 4999.5f, 0.05f);
    EXPECT_FALSE(Physics::Raycast({0.0f, 100.0f, 0.0f}, {0.0f, 0.0f, -1.0f}));
}

TEST_F(Raycasts, BadRaysFindNothingAndSaySo) {
    test::LogCapture log;
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0.0f), glm::vec3(0.0f)));
    EXPECT_TRUE(log.contains("the direction has no length"));
    const float nan = std::nanf("");
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({nan, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, hit));
    EXPECT_FALSE(Physics::Raycast(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, hit, nan));
    // One message for each of the two rays, the first with a bad origin and the second with a bad
    // distance.
    EXPECT_EQ(log.count("is not a number"), 2);
    // After both failed casts the hit is in its empty state, with no collider and a distance of 0.
    EXPECT_EQ(hit.collider.get(), nullptr);
    EXPECT_EQ(hit.distance, 0.0f);
}

TEST(LayerNames, MapNamesToLayersAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    // An unknown name gives -1, which must be tested for before it is used in a shift: 1 << -1 is
    // undefined.
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    LayerMask::SetLayerName(17, "CarParticles");
    EXPECT_EQ(LayerMask::LayerToName(17), "CarParticles");
    EXPECT_EQ(LayerMask::GetMask({"Default", "CarParticles"}), (1 << 0) | (1 << 17));
    test::LogCapture log;
    // An unknown name adds no bit and is logged, while the known names still count.
    EXPECT_EQ(LayerMask::GetMask({"Water", "Nowhere"}), 1 << 4);
    EXPECT_TRUE(log.contains("no layer is named 'Nowhere'"));
    // Layers are bits of a 32-bit mask, so 31 is the last index and 32 is refused with an error.
    LayerMask::SetLayerName(32, "TooFar");
    EXPECT_TRUE(log.containsError("is not 0..31"));
}

} // namespace
} // namespace tv::physics
