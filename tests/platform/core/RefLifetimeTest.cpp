#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

#include <gtest/gtest.h>

#include <memory>

namespace tv::core {
namespace {

class Marker : public Behaviour {};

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

} // namespace
} // namespace tv::core
