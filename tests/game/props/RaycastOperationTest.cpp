/*
 * Checks which frames log an object under the pointer. The fixture puts a crate in front of the
 * origin and adds the component under test, while the camera is left for each test to add. Moving
 * the pointer takes effect at the next step, and the log is then counted.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "game/props/RaycastOperation.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/input/InputState.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/Screen.h"

namespace tv {
namespace {

class RaycastOperationProbe : public test::EngineFixture {
protected:
    input::InputState& input = engine.system<input::InputState>();

    void SetUp() override {
        auto& box = make("Crate");
        box.transform().setPosition({0.0f, 0.0f, 10.0f});
        box.AddComponent<physics::BoxCollider>();
        make("debug").AddComponent<RaycastOperation>();
    }
    // Kept out of SetUp so that a test can run the same scene without a camera.
    void addMainCamera() {
        auto& eye = make("Main Camera");
        eye.tag = "MainCamera";
        eye.AddComponent<render::Camera>();
    }
    glm::vec2 screenCentre() const {
        return {static_cast<float>(render::Screen::width()) / 2.0f,
                static_cast<float>(render::Screen::height()) / 2.0f};
    }
};

TEST_F(RaycastOperationProbe, LogsTheObjectUnderThePointerOnlyWhileItIsThere) {
    addMainCamera();
    test::LogCapture log;
    input.MoveMouse(screenCentre());
    step();
    // One frame over the crate gives one line; the count must then stay at 1 through three frames
    // elsewhere.
    EXPECT_EQ(log.count("Hit: Crate"), 1);

    input.MoveMouse({10.0f, 10.0f}); // far off to the corner, past the crate
    step(3);
    EXPECT_EQ(log.count("Hit: Crate"), 1);
}

TEST_F(RaycastOperationProbe, WithoutAMainCameraNothingIsCast) {
    test::LogCapture log;
    // The pointer rests where the crate would be hit, so the absent camera alone explains the
    // silence.
    input.MoveMouse(screenCentre());
    step(3);
    EXPECT_FALSE(log.contains("Hit:"));
}

} // namespace
} // namespace tv
