#include "platform/core/engine/Engine.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

#include <gtest/gtest.h>

#include <memory>

namespace tv::core {
namespace {

class Marker : public Behaviour {};

class Counter : public Behaviour {
public:
    void Add(int amount) { total += amount; }
    int total = 0;
};

// Process-wide caches (a singleton's static reference) outlive the engine whose object they name; once that
// engine is gone they must read empty rather than point into freed memory.
TEST(RefLifetime, ReferencesReadEmptyOnceTheirEngineIsGone) {
    Ref<GameObject> object;
    Ref<Marker> component;
    {
        Engine engine{1};
        GameObject& made = engine.CreateObject("kept");
        engine.DontDestroyOnLoad(made);
        object = Ref<GameObject>(made);
        component = Ref<Marker>(made.AddComponent<Marker>());
        ASSERT_TRUE(object);
        ASSERT_TRUE(component);
    }
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_EQ(component.get(), nullptr);
}

// A callback held by something longer-lived (an ad network, a consent form) answers its component only while
// the component lives; after the frame that destroys it the answer is dropped.
TEST(RefLifetime, AWhileAliveCallbackReachesItsComponentOnlyUntilItIsDestroyed) {
    Engine engine{1};
    Counter& counter = engine.CreateObject("counter").AddComponent<Counter>();
    const auto add = WhileAlive(&counter, &Counter::Add);
    add(2);
    add(3);
    EXPECT_EQ(counter.total, 5);
    engine.Destroy(counter);
    engine.Step(0.02f);
    // The component is freed now: a call that still reached it is a use after free, which the address
    // sanitizer build reports.
    add(7);
}

} // namespace
} // namespace tv::core
