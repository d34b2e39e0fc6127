/*
 * Checks that a prop held still by a kinematic body is set free by a contact and is moved by
 * physics from then on. The contact comes once from a direct call and once from a real collision;
 * the last test leaves the body out.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "game/props/DestructibleObject.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "platform/physics/contacts/Collision.h"

namespace tv {
namespace {

using DestructibleProp = test::EngineFixture;

TEST_F(DestructibleProp, AnyContactFreesAKinematicProp) {
    auto& crate = make("crate");
    auto& body = crate.AddComponent<physics::Rigidbody>();
    body.setIsKinematic(true);
    auto& prop = crate.AddComponent<DestructibleObject>();
    step();
    // A frame has passed, so this shows that starting up does not free the body by itself.
    ASSERT_TRUE(body.isKinematic());
    prop.OnCollisionEnter(physics::Collision{}); // the gentlest touch, no speed at all
    EXPECT_FALSE(body.isKinematic());
}

TEST_F(DestructibleProp, StaysPutUntilABallDroppedOnItHitsIt) {
    auto& crate = make("crate");
    crate.AddComponent<physics::BoxCollider>();
    auto& body = crate.AddComponent<physics::Rigidbody>();
    body.setIsKinematic(true);
    crate.AddComponent<DestructibleObject>();

    auto& ground = make("ground"); // half a metre below the crate, which hangs until it is hit
    // The crate's underside is at -0.5 and the ground's top at -1, so the freed crate drops half a
    // metre and rests at -0.5.
    ground.transform().setPosition({0.0f, -1.5f, 0.0f});
    ground.AddComponent<physics::BoxCollider>();

    auto& ball = make("ball");
    ball.transform().setPosition({0.0f, 3.0f, 0.0f});
    ball.AddComponent<physics::SphereCollider>();
    ball.AddComponent<physics::Rigidbody>();

    // A free fall covers about 0.44 m in 0.3 s, far less than the 2.5 m from the ball's centre to
    // the crate's top.
    runFor(0.3);
    EXPECT_TRUE(body.isKinematic()) << "still falling, nothing touched yet";
    EXPECT_EQ(crate.transform().position(), glm::vec3(0.0f));
    runFor(1.0);
    EXPECT_FALSE(body.isKinematic());
    runFor(1.0);
    EXPECT_NEAR(crate.transform().position().y, -0.5f, 0.05f) << "physics moves it now: down onto the ground";
}

TEST_F(DestructibleProp, WithoutARigidbodyOneErrorOnTheFirstFrameAndContactsChangeNothing) {
    test::LogCapture log;
    auto& prop = make("barrel").AddComponent<DestructibleObject>();
    step(3);
    // Three frames and one message: the error is not repeated each frame.
    EXPECT_EQ(log.count("Rigidbody is missing on barrel"), 1);
    EXPECT_TRUE(log.containsError("Rigidbody is missing on barrel"));
    // Nothing is checked afterwards; the call only has to return without a body to act on.
    prop.OnCollisionEnter(physics::Collision{});
}

} // namespace
} // namespace tv
