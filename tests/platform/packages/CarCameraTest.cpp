#include "platform/packages/car/CarCamera.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"
#include "platform/render/camera/Camera.h"
#include "support/EngineFixture.h"
#include "tests/platform/packages/CarWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tv::packages {
namespace {

class ChaseCamera : public tv::test::EngineFixture {
protected:
    test::CarWorld world{engine};
    CarController& car = *world.car;
    core::GameObject& cameraObject = make("Main Camera");
    render::Camera& view = cameraObject.AddComponent<render::Camera>();
    CarCamera& chase = cameraObject.AddComponent<CarCamera>();

    void SetUp() override {
        CarSettings::ResetForTests();
        car.rigidbody()->setIsKinematic(true); // moved by hand here
        chase.SetTarget(&car);
    }

    // Where the camera wants to be: `distance` behind the car along its heading, `height` above it.
    glm::vec3 behindCar() const {
        glm::vec3 back = -car.transform().forward();
        back.y = 0.0f;
        return car.transform().position() + glm::normalize(back) * chase.distance +
               glm::vec3(0, chase.height, 0);
    }
    float distanceFromWanted() const {
        return glm::distance(cameraObject.transform().position(), behindCar());
    }
};

TEST_F(ChaseCamera, SitsBehindItsTargetAndEasesAfterItAsTheCarTurns) {
    step();
    EXPECT_LT(distanceFromWanted(), 1e-3f);
    const glm::vec3 toCar = car.transform().position() - cameraObject.transform().position();
    EXPECT_GT(glm::dot(glm::normalize(toCar), cameraObject.transform().forward()), 0.99f); // looks at the car

    // The car turns to face +x and moves on: the camera swings round over a second or so, never jumping.
    car.transform().setRotation(core::Transform::Euler({0, 90, 0}));
    car.transform().setPosition({20, 0, 0});
    step();
    const float afterOneFrame = distanceFromWanted();
    EXPECT_GT(afterOneFrame, 1.0f);
    runFor(3.0);
    EXPECT_LT(distanceFromWanted(), 0.05f);

    // Re-targeting snaps to the new car at once, at the distance and height the game sets.
    core::GameObject& other = make("Other car");
    CarController& second = CarPrefab{}.Build(other);
    second.rigidbody()->setIsKinematic(true);
    other.transform().setPosition({-50, 0, 30});
    chase.distance = 5.31f;
    chase.height = 1.02f;
    chase.SetTarget(&second);
    step();
    glm::vec3 wanted =
        other.transform().position() - other.transform().forward() * 5.31f + glm::vec3(0, 1.02f, 0);
    EXPECT_LT(glm::distance(cameraObject.transform().position(), wanted), 1e-3f);
}

TEST_F(ChaseCamera, RunsTheGamesStepsAfterItsOwnEveryFrameItRuns) {
    std::vector<std::string> order;
    int calls = 0;
    chase.steps.AddListener([&](CarCamera& camera) {
        EXPECT_EQ(&camera, &chase);
        EXPECT_LT(distanceFromWanted(), 1e-3f); // the camera has already moved this frame
        ++calls;
        // The game's boost view: ease towards a wide view.
        render::Camera* own = camera.camera();
        own->setFieldOfView(own->fieldOfView() +
                            (80.0f - own->fieldOfView()) * std::min(1.5f * core::Time::deltaTime(), 1.0f));
    });
    step(10);
    EXPECT_EQ(calls, 10);
    runFor(5.0);
    EXPECT_GT(view.fieldOfView(), 79.0f); // the camera's own easing leaves the view to the step

    cameraObject.SetActive(false);
    const int before = calls;
    step(10);
    EXPECT_EQ(calls, before);
    chase.setEnabled(false);
    cameraObject.SetActive(true);
    step(10);
    EXPECT_EQ(calls, before);
}

TEST_F(ChaseCamera, WithoutStepsItEasesTheViewToItsTargetAndWithoutATargetItStaysPut) {
    view.setFieldOfView(90.0f);
    chase.targetFieldOfView = 55.0f;
    runFor(3.0);
    EXPECT_NEAR(view.fieldOfView(), 55.0f, 0.1f);

    const glm::vec3 at = cameraObject.transform().position();
    chase.SetTarget(nullptr);
    car.transform().setPosition({100, 0, 100});
    step(5);
    EXPECT_EQ(cameraObject.transform().position(), at);
}

} // namespace
} // namespace tv::packages
