#include "platform/physics/PhysicsFixture.h"

#include "platform/physics/queries/Physics.h"
#include "platform/physics/queries/RaycastHit.h"

#include <array>
#include <string>

namespace tv::physics {
namespace {

// The wheels of a car cast their rays among the broadphase leaves gathered around the first of them; a long
// query ray stops opening boxes beyond the nearest hit it has. Both must find what a walk of every box finds.
class WheelRays : public PhysicsTest {
protected:
    // A long body whose front and rear wheels stand 12 m apart, far beyond the leaves gathered for one wheel.
    std::array<WheelCollider*, 4> longCar() {
        core::Engine::BuildScope scope(engine);
        core::GameObject& root = make("Long car");
        root.transform().setPosition({0.0f, 0.5f, 0.0f});
        root.AddComponent<BoxCollider>().setSize({1.8f, 0.5f, 13.0f});
        root.AddComponent<Rigidbody>().setMass(3000.0f);
        const std::array<glm::vec3, 4> places{glm::vec3(-0.8f, 0.0f, 6.0f), glm::vec3(0.8f, 0.0f, 6.0f),
                                              glm::vec3(-0.8f, 0.0f, -6.0f), glm::vec3(0.8f, 0.0f, -6.0f)};
        std::array<WheelCollider*, 4> wheels{};
        for (std::size_t i = 0; i < places.size(); ++i) {
            core::GameObject& wheel = make("Wheel" + std::to_string(i));
            wheel.transform().SetParent(&root.transform(), false);
            wheel.transform().setLocalPosition(places[i]);
            wheels[i] = &wheel.AddComponent<WheelCollider>();
            wheels[i]->radius = 0.35f;
            wheels[i]->suspensionDistance = 0.25f;
        }
        return wheels;
    }

    static const Collider* groundUnder(const WheelCollider& wheel) {
        WheelHit hit;
        return wheel.GetGroundHit(hit) ? hit.collider.get() : nullptr;
    }
};

TEST_F(WheelRays, EachWheelFindsWhatIsUnderItWherePartsOfTheGroundComeAndGo) {
    const Collider* floor = ground().GetComponent<Collider>();
    // A raised slab under the front wheels only, and a second slab in the same place as the first, which
    // a query ray meets at the same distance: the wheel keeps the one the query keeps.
    core::GameObject& front = crate("Front slab", {0.0f, -0.9f, 6.0f}, 2.0f);
    core::GameObject& twin = crate("Twin slab", {0.0f, -0.9f, 6.0f}, 2.0f);
    const std::array<WheelCollider*, 4> wheels = longCar();
    steps(1);

    RaycastHit query;
    ASSERT_TRUE(Physics::Raycast({0.8f, 0.5f, 6.0f}, {0.0f, -1.0f, 0.0f}, query));
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(groundUnder(*wheels[i]), i < 2 ? query.collider.get() : floor);
    }

    // Moved away, then gone: the next step's rays see the ground as it is now.
    front.transform().setPosition({50.0f, -0.9f, 6.0f});
    core::Destroy(&twin);
    steps(1);
    for (WheelCollider* wheel : wheels) {
        EXPECT_EQ(groundUnder(*wheel), floor);
    }
    core::Destroy(floor->gameObject().GetComponent<Collider>());
    steps(1);
    for (WheelCollider* wheel : wheels) {
        EXPECT_EQ(groundUnder(*wheel), nullptr);
    }
}

TEST_F(WheelRays, ALongQueryRayMeetsTheNearestOfARowOfStillAndMovingBoxes) {
    for (int i = 0; i < 64; ++i) {
        crate("Crate" + std::to_string(i), {10.0f + 10.0f * static_cast<float>(i), 0.0f, 0.0f});
    }
    // Moved by game code every step, so it stays in Bullet's tree of moving objects.
    Rigidbody& moving = dynamicCrate("Moving", {305.0f, 0.0f, 0.0f});
    moving.setIsKinematic(true);
    for (int i = 0; i < 3; ++i) {
        moving.MovePosition({305.0f, 0.0f, 0.01f * static_cast<float>(i)});
        steps(1);
    }

    struct Case {
        float fromX;
        const char* nearest;
    };
    const Case cases[] = {{0.0f, "Crate0"}, {295.0f, "Crate29"}, {302.0f, "Moving"}, {306.0f, "Crate30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nearest);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({c.fromX, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, hit));
        EXPECT_EQ(hit.collider->gameObject().name, c.nearest);
    }
}

} // namespace
} // namespace tv::physics
