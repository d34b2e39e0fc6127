/*
 * Checks two small caches, a kept component lookup and a text cache, for answers that must never
 * be stale. The lookup is asked about several objects in turn and across destruction, so it runs
 * inside the engine fixture. The text cache needs no engine, and a counter in its maker shows when
 * text is really made.
 */
#include "support/EngineFixture.h"

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/KeptComponent.h"
#include "platform/core/text/TextCache.h"

#include <string>

namespace tv::core {
namespace {

struct Marker : Behaviour {
    int id = 0;
};

class KeptComponentTest : public test::EngineFixture {};

TEST_F(KeptComponentTest, FollowsTheObjectAskedAboutAndNeverHandsBackADestroyedComponent) {
    GameObject& car = make("car");
    GameObject& walker = make("walker");
    auto& first = car.AddComponent<Marker>();
    first.id = 1;
    KeptComponent<Marker> kept;
    EXPECT_EQ(kept.Of(&car), &first);
    EXPECT_EQ(kept.Of(&walker), nullptr);
    EXPECT_EQ(kept.Of(&car), &first);

    auto& second = car.AddComponent<Marker>();
    second.id = 2;
    // The kept pointer names the component destroyed here, so the lookup has to drop it and search
    // the car again before any frame has ended.
    Destroy(&first);
    EXPECT_EQ(kept.Of(&car), &second) << "a destroyed component reads as gone at once";
    step();
    EXPECT_EQ(kept.Of(&car), &second);
    EXPECT_EQ(kept.Of(nullptr), nullptr);

    Destroy(&car);
    step();
    GameObject& next = make("car");
    auto& third = next.AddComponent<Marker>();
    EXPECT_EQ(kept.Of(&next), &third) << "a new object is searched afresh, wherever it lives";
}

TEST(TextCacheTest, MakesTheTextAgainOnlyWhenTheKeyChanges) {
    TextCache<int> cache;
    int made = 0;
    auto make = [&made](int value) {
        return [&made, value] {
            ++made;
            return std::to_string(value);
        };
    };
    EXPECT_EQ(cache.Get(5, make(5)), "5");
    EXPECT_EQ(cache.Get(5, make(5)), "5");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(cache.Get(6, make(6)), "6");
    EXPECT_EQ(cache.Get(5, make(5)), "5");
    // Keys 5, 5, 6, 5 make text three times: one entry is held, so 6 pushed out 5.
    EXPECT_EQ(made, 3);
}

} // namespace
} // namespace tv::core
