#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "game/props/DestructibleObject.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace tv {
namespace {

using DestructibleProp = test::EngineFixture;

TEST_F(DestructibleProp, AnyContactFreesAKinematicProp) {
    auto& crate = make("crate");
    auto& body = crate.AddComponent<physics::Rigidbody>();
    body.setIsKinematic(true);
    auto& prop = crate.AddComponent<DestructibleObject>();
    step();
    ASSERT_TRUE(body.isKinematic());
    prop.OnCollisionEnter(physics::Collision{}); // the gentlest touch, no speed at all
    EXPECT_FALSE(body.isKinematic());
}

TEST_F(DestructibleProp, WithoutARigidbodyOneErrorOnTheFirstFrameAndContactsChangeNothing) {
    test::LogCapture log;
    auto& prop = make("barrel").AddComponent<DestructibleObject>();
    step(3);
    EXPECT_EQ(log.count("Rigidbody is missing on barrel"), 1);
    EXPECT_TRUE(log.containsError("Rigidbody is missing on barrel"));
    prop.OnCollisionEnter(physics::Collision{});
}

} // namespace
} // namespace tv
