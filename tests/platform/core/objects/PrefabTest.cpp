/*
 * Builds objects from a template whose recipe adds a behaviour and a child light, then checks the
 * copies. The behaviour records what it could see in Awake, which shows whether a copy was
 * complete and in place before it woke. The tests also cover placement under a parent,
 * independence between copies, and a template with no recipe.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Prefab.h"

#include <glm/gtc/epsilon.hpp>

namespace tv::core {
namespace {

struct Burst : Behaviour {
    int size = 0;
    // Stays at -1 until Awake runs, so a behaviour that has not woken differs from one that woke
    // with size 0.
    int sizeSeenOnAwake = -1;
    glm::vec3 positionSeenOnAwake{-1.0f};
    bool started = false;
    void Awake() override {
        sizeSeenOnAwake = size;
        positionSeenOnAwake = transform().position();
    }
    void Start() override { started = true; }
};

class Prefabs : public test::EngineFixture {
protected:
    // A burst with a child light, as a scene would describe the template.
    Prefab burst{"Burst", [](GameObject& object) {
                     // The size is set after AddComponent returns, so Awake can see 3 only if
                     // waking is held back until the recipe has finished.
                     object.AddComponent<Burst>().size = 3;
                     GameObject& light = object.engine().CreateObject("Light");
                     light.transform().SetParent(&object.transform());
                     light.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
                 }};
};

TEST_F(Prefabs, EachCopyIsCompleteAndOwnsItsParts) {
    GameObject& car = make("Car");
    car.transform().setPosition({10.0f, 0.0f, 0.0f});
    const glm::quat turned = Transform::Euler({0.0f, 90.0f, 0.0f});
    GameObject* first = burst.Instantiate({12.0f, 0.0f, 0.0f}, turned, &car.transform());
    GameObject* second = burst.Instantiate({0.0f, 0.0f, 5.0f}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->name, "Burst");
    EXPECT_EQ(first->transform().parent(), &car.transform());
    // Instantiate takes a world position even when a parent is given: 12 under a car at 10 leaves
    // a local x of 2.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(first->transform().localPosition(), glm::vec3(2, 0, 0), 1e-5f)));
    // The child keeps its place relative to the copy, turned with it.
    Transform* light = first->transform().Find("Light");
    ASSERT_NE(light, nullptr);
    // The light sits 1 above the copy, and a turn about the vertical axis leaves that offset
    // alone, giving (12, 1, 0).
    EXPECT_TRUE(glm::all(glm::epsilonEqual(light->position(), glm::vec3(12, 1, 0), 1e-5f)));

    first->GetComponent<Burst>()->size = 9;
    EXPECT_EQ(second->GetComponent<Burst>()->size, 3);
    Destroy(first);
    step();
    EXPECT_NE(second->transform().Find("Light"), nullptr);
    EXPECT_NE(GameObject::Find("Burst"), nullptr);
}

TEST_F(Prefabs, CopyWakesWhenCompleteAndStartsOnTheNextFrame) {
    GameObject* copy = burst.Instantiate({4.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    auto* behaviour = copy->GetComponent<Burst>();
    EXPECT_EQ(behaviour->sizeSeenOnAwake, 3);
    EXPECT_EQ(behaviour->positionSeenOnAwake, glm::vec3(4, 0, 0));
    EXPECT_FALSE(behaviour->started);
    step();
    EXPECT_TRUE(behaviour->started);
}

TEST_F(Prefabs, CopyUnderAnInactiveParentWaitsForItToWake) {
    GameObject& hidden = make("Hidden");
    hidden.SetActive(false);
    auto* behaviour =
        burst.Instantiate({}, glm::quat(1, 0, 0, 0), &hidden.transform())->GetComponent<Burst>();
    EXPECT_EQ(behaviour->sizeSeenOnAwake, -1);
    hidden.SetActive(true);
    EXPECT_EQ(behaviour->sizeSeenOnAwake, 3);
}

TEST_F(Prefabs, EmptyTemplateMakesNothing) {
    test::LogCapture log;
    EXPECT_EQ(Prefab{}.Instantiate({}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_TRUE(log.containsError("no recipe"));
    EXPECT_TRUE(engine.objects().empty());
}

} // namespace
} // namespace tv::core
