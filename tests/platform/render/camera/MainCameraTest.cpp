#include "support/EngineFixture.h"

#include "platform/core/objects/GameObject.h"
#include "platform/render/camera/Camera.h"

#include <functional>
#include <string>

namespace tv::render {
namespace {

// Two tagged cameras, the first on the object made first: every change that can move the answer is made to
// the first one, and the second takes over until the change is undone.
class MainCamera : public test::EngineFixture {
protected:
    core::GameObject& front = tagged("front cam");
    core::GameObject& back = tagged("back cam");
    // Added to the later object first, so the answer follows the objects' order, not the cameras'.
    Camera& backCamera = back.AddComponent<Camera>();
    Camera& frontCamera = front.AddComponent<Camera>();

    core::GameObject& tagged(const std::string& name) {
        core::GameObject& object = make(name);
        object.tag = "MainCamera";
        return object;
    }
};

TEST_F(MainCamera, TheEarliestObjectsCameraUntilAChangeTakesItOut) {
    struct Case {
        const char* change;
        std::function<void(bool)> apply; // true takes the front camera out, false puts it back
    };
    const Case cases[] = {
        {"re-tagged", [&](bool out) { front.tag = out ? "Untagged" : "MainCamera"; }},
        {"switched off", [&](bool out) { frontCamera.setEnabled(!out); }},
        {"object deactivated", [&](bool out) { front.SetActive(!out); }},
        {"parent deactivated",
         [&](bool out) {
             core::GameObject& rig = make("rig");
             front.transform().SetParent(&rig.transform());
             rig.SetActive(!out);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        ASSERT_EQ(Camera::main(), &frontCamera);
        c.apply(true);
        EXPECT_EQ(Camera::main(), &backCamera);
        c.apply(false);
        EXPECT_EQ(Camera::main(), &frontCamera);
        front.transform().SetParent(nullptr);
    }
}

TEST_F(MainCamera, ASecondCameraOnAnObjectComesAfterTheFirst) {
    Camera& spare = front.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &frontCamera);
    frontCamera.setEnabled(false);
    EXPECT_EQ(Camera::main(), &spare);
}

TEST_F(MainCamera, ADestroyedCameraGoesAtOnceAndAMadeOneCounts) {
    core::Destroy(&frontCamera);
    EXPECT_EQ(Camera::main(), &backCamera) << "destroyed, not yet freed";
    step();
    EXPECT_EQ(Camera::main(), &backCamera);
    Camera& again = front.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &again);

    core::Destroy(&front);
    core::Destroy(&back);
    EXPECT_EQ(Camera::main(), nullptr);
    step();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& late = tagged("late cam").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &late);
}

TEST_F(MainCamera, AnotherEnginesCamerasAreNotSeen) {
    {
        core::Engine other{2};
        EXPECT_EQ(Camera::main(), nullptr);
        core::GameObject& own = other.CreateObject("own cam");
        own.tag = "MainCamera";
        Camera& ownCamera = own.AddComponent<Camera>();
        EXPECT_EQ(Camera::main(), &ownCamera);
    }
    EXPECT_EQ(Camera::main(), &frontCamera);
}

} // namespace
} // namespace tv::render
