/*
 * Checks which trigger and collision callbacks reach the objects in a contact, how often, and with
 * what data. Each test builds a small scene, steps the simulation for a fixed time and then reads
 * the ContactLog components it attached, which keep callbacks as strings such as
 * "TriggerEnter:Runner" and the collisions themselves in enters. A log has to be attached before
 * the steps that bring the contact about. Times worked out below use a step of 0.02 s.
 */
#include "platform/physics/PhysicsFixture.h"

#include "platform/core/engine/Engine.h"
#include "platform/physics/queries/Physics.h"

namespace tv::physics {
namespace {

using ContactEvents = PhysicsTest;

// A body flying through a static trigger zone at 10 m/s, without gravity.
struct PassThrough {
    ContactLog* zone = nullptr;
    ContactLog* runner = nullptr;
};

// Takes the engine as a parameter so that a test can build the scene in an engine of its own. The
// returned pointers refer to components on that engine's objects and are good just as long as
// those objects exist.
PassThrough MakePassThrough(core::Engine& engine) {
    core::GameObject& zone = engine.CreateObject("Zone");
    auto& box = zone.AddComponent<BoxCollider>();
    box.setSize({2.0f, 2.0f, 2.0f});
    box.setIsTrigger(true);
    core::GameObject& runner = engine.CreateObject("Runner");
    runner.transform().setPosition({-5.0f, 0.0f, 0.0f});
    runner.AddComponent<SphereCollider>().setRadius(0.25f);
    Rigidbody& body = runner.AddComponent<Rigidbody>();
    body.setUseGravity(false);
    body.setVelocity({10.0f, 0.0f, 0.0f});
    return {&zone.AddComponent<ContactLog>(), &runner.AddComponent<ContactLog>()};
}

TEST_F(ContactEvents, ATriggerReportsEnterOnceAndExitOnceAsABodyPasses) {
    PassThrough scene = MakePassThrough(engine);
    // The runner covers 0.2 m a step. It touches the zone at x = -1.25 and leaves it at x = 1.25,
    // so the overlap lasts about 12 of these 100 steps, well above the five stays asked for.
    steps(100);
    EXPECT_EQ(scene.zone->count("TriggerEnter:Runner"), 1);
    EXPECT_EQ(scene.zone->count("TriggerExit:Runner"), 1);
    EXPECT_GE(scene.zone->count("TriggerStay:Runner"), 5);
    EXPECT_EQ(scene.zone->events.front(), "TriggerEnter:Runner");
    EXPECT_EQ(scene.zone->events.back(), "TriggerExit:Runner");
    // The body hears about the zone the same way, and nothing is a collision.
    EXPECT_EQ(scene.runner->count("TriggerEnter:Zone"), 1);
    EXPECT_EQ(scene.runner->count("TriggerExit:Zone"), 1);
    EXPECT_EQ(scene.runner->count("Collision"), 0);
}

TEST_F(ContactEvents, ACollisionCarriesItsContactAndTheImpactSpeed) {
    core::GameObject& floor = ground();
    ContactLog& floorLog = floor.AddComponent<ContactLog>();
    core::GameObject& ball = make("Ball");
    ball.transform().setPosition({0.0f, 2.0f, 0.0f});
    ball.AddComponent<SphereCollider>().setRadius(0.5f);
    ball.AddComponent<Rigidbody>();
    ContactLog& ballLog = ball.AddComponent<ContactLog>();
    // The fall takes about 0.55 s, or 28 steps, which leaves some 30 steps of resting contact for
    // the CollisionStay count further down.
    steps(60);

    // An ASSERT, because front() on an empty vector is undefined. Exactly one enter also means
    // that the ball did not bounce off and land again.
    ASSERT_EQ(ballLog.enters.size(), 1u);
    const Collision& hit = ballLog.enters.front();
    EXPECT_EQ(hit.gameObject(), &floor);
    EXPECT_EQ(hit.rigidbody.get(), nullptr);
    // Dropped 1.5 m: it arrives at about sqrt(2 g h) = 5.4 m/s; the ground comes up at it.
    EXPECT_NEAR(hit.relativeVelocity.y, 5.4f, 0.5f);
    EXPECT_NEAR(hit.relativeVelocity.x, 0.0f, 1e-3f);
    ASSERT_GE(hit.contactCount(), 1);
    // At 5.4 m/s the ball moves about 0.11 m in a step, hence the wide tolerance around the
    // surface at y = 0.
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.15f);
    // The normal points from the other collider towards the object that gets the callback: up for
    // the ball, down for the floor.
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);
    EXPECT_EQ(hit.GetContact(0).otherCollider.get(), floor.GetComponent<Collider>());

    // The ground's view is the mirror image.
    ASSERT_EQ(floorLog.enters.size(), 1u);
    EXPECT_NEAR(floorLog.enters.front().relativeVelocity.y, -hit.relativeVelocity.y, 1e-4f);
    EXPECT_NEAR(floorLog.enters.front().GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_GE(ballLog.count("CollisionStay"), 10);

    // Lifting the ball away ends the contact once.
    ball.transform().setPosition({0.0f, 5.0f, 0.0f});
    // Two steps of falling from y = 5 cover about a centimetre, so no new landing can mix with the
    // exit.
    steps(2);
    EXPECT_EQ(ballLog.count("CollisionExit:Ground"), 1);
    EXPECT_EQ(floorLog.count("CollisionExit:Ball"), 1);
}

TEST_F(ContactEvents, ABodysObjectHearsAboutItsChildColliders) {
    ground();
    core::GameObject& car = make("Car");
    car.transform().setPosition({0.0f, 1.0f, 0.0f});
    car.AddComponent<Rigidbody>();
    ContactLog& carLog = car.AddComponent<ContactLog>();
    core::GameObject& shell = make("Shell");
    shell.transform().SetParent(&car.transform(), false);
    shell.AddComponent<BoxCollider>();
    ContactLog& shellLog = shell.AddComponent<ContactLog>();
    steps(60);
    // The car has no collider of its own. Shell's box acts for the car's body, and the one landing
    // is reported once to each of the two objects.
    EXPECT_EQ(carLog.count("CollisionEnter:Ground"), 1);
    EXPECT_EQ(shellLog.count("CollisionEnter:Ground"), 1);
}

// Switches its own object off, or destroys it, on the first trigger contact.
class LeaveOnEnter : public core::Behaviour {
public:
    bool destroy = false;
    void OnTriggerEnter(Collider&) override {
        if (destroy) {
            core::Destroy(&gameObject());
        } else {
            gameObject().SetActive(false);
        }
    }
};

TEST_F(ContactEvents, AnObjectSwitchedOffOrDestroyedInACallbackHearsNothingMore) {
    for (bool destroy : {false, true}) {
        core::Engine local;
        PassThrough scene = MakePassThrough(local);
        core::GameObject& zone = scene.zone->gameObject();
        // The log added before this behaviour hears the enter; one added after it must not.
        std::vector<std::string> before;
        std::vector<std::string> after;
        // The strings are also gathered outside the component, because in the destroy case the
        // zone's log goes away with its object before the checks run.
        scene.zone->alsoTo = &before;
        zone.AddComponent<LeaveOnEnter>().destroy = destroy;
        zone.AddComponent<ContactLog>().alsoTo = &after;
        for (int i = 0; i < 100; ++i) {
            local.Step(kStep);
        }
        EXPECT_EQ(before, std::vector<std::string>{"TriggerEnter:Runner"}) << destroy;
        EXPECT_TRUE(after.empty()) << destroy;
        // The runner still heard the enter, and no exit from a zone that left the world.
        EXPECT_EQ(scene.runner->count("TriggerEnter:Zone"), 1) << destroy;
        EXPECT_EQ(scene.runner->count("TriggerExit"), 0) << destroy;
    }
}

TEST_F(ContactEvents, LayersThatIgnoreEachOtherPassThrough) {
    core::GameObject& floor = ground();
    floor.layer = 9;
    Rigidbody& body = dynamicCrate("Ghost", {0.0f, 2.0f, 0.0f});
    body.gameObject().layer = 8;
    ContactLog& log = body.gameObject().AddComponent<ContactLog>();
    Physics::IgnoreLayerCollision(8, 9);
    // Asked with the layers swapped: an ignored pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    // Two seconds of free fall are about 19.6 m, so the crate ends near y = -17.6; a floor that
    // stopped it would hold it near 0.5.
    steps(100);
    EXPECT_LT(body.transform().position().y, -5.0f);
    EXPECT_TRUE(log.events.empty());
}

TEST_F(ContactEvents, AKinematicZoneWithARigidbodyFindsAMovingBody) {
    core::GameObject& zone = make("Zone");
    auto& box = zone.AddComponent<BoxCollider>();
    box.setSize({2.0f, 2.0f, 2.0f});
    box.setIsTrigger(true);
    zone.AddComponent<Rigidbody>().setIsKinematic(true);
    ContactLog& log = zone.AddComponent<ContactLog>();
    Rigidbody& walker = dynamicCrate("Walker", {0.0f, 0.0f, -4.0f});
    walker.setUseGravity(false);
    walker.setVelocity({0.0f, 0.0f, 4.0f});
    // Crate and zone overlap from z = -1.5 to z = 1.5. At 4 m/s from z = -4 the enter falls at
    // about 0.63 s and the exit at about 1.38 s, both inside the 2 s run.
    steps(100);
    EXPECT_EQ(log.count("TriggerEnter:Walker"), 1);
    EXPECT_EQ(log.count("TriggerExit:Walker"), 1);
}

} // namespace
} // namespace tv::physics
