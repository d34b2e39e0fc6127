/*
 * Checks two components that switch other objects on or off, one during its first frame and the
 * other when CarOff is called. Scenes are built inside a BuildScope where the component's fields
 * must be set before it starts. The results are read from activeSelf, the object's own switch.
 */
#include "support/EngineFixture.h"

#include "game/props/ObjectCullingByDistance.h"
#include "game/props/SceneLoader.h"
#include "platform/core/objects/GameObject.h"

namespace tv {
namespace {

using SceneSwitchProps = test::EngineFixture;

TEST_F(SceneSwitchProps, SceneLoaderSwitchesItsObjectOnOnTheFirstFrame) {
    auto& group = make("city block");
    group.SetActive(false);
    {
        core::Engine::BuildScope scope(engine);
        make("loader").AddComponent<SceneLoader>().parentObj = &group;
        // This loader has no object to switch; the first frame must get past it as well.
        make("empty loader").AddComponent<SceneLoader>();
    }
    EXPECT_FALSE(group.activeSelf()) << "not while the scene is built";
    step();
    EXPECT_TRUE(group.activeSelf());
}

TEST_F(SceneSwitchProps, CarOffSwitchesEveryListedObjectAndSkipsTheGoneOnes) {
    auto& culling = make("culling").AddComponent<ObjectCullingByDistance>();
    auto& a = make("tree a");
    auto& b = make("tree b");
    auto& gone = make("tree gone");
    // The object about to be destroyed sits in the middle, so switching b shows that the loop
    // carries on past the dead entry.
    culling.objectsToCull = {&a, &gone, &b};
    core::Destroy(&gone);

    culling.CarOff(false);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    culling.CarOff(true);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
}

TEST_F(SceneSwitchProps, CullingDoesNothingByItself) {
    auto& tree = make("tree");
    {
        core::Engine::BuildScope scope(engine);
        auto& culling = make("culling").AddComponent<ObjectCullingByDistance>();
        culling.objectsToCull = {&tree};
        culling.player = &make("player").transform();
        culling.cullDistance = 1.0f;
    }
    // Ten frames pass without a call to CarOff, so the tree must keep its state.
    step(10);
    EXPECT_TRUE(tree.activeSelf()) << "distance is not tested: only CarOff switches";
}

} // namespace
} // namespace tv
