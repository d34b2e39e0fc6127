#include "platform/physics/PhysicsFixture.h"

#include "support/LogCapture.h"

#include <cmath>

namespace tv::physics {
namespace {

using WheelModel = PhysicsTest;

glm::vec3 Flat(glm::vec3 v) {
    return {v.x, 0.0f, v.z};
}

TEST_F(WheelModel, ACarAtRestStaysAtRestOnItsSprings) {
    core::GameObject& floor = ground();
    TestCar test = car({0.0f, 0.6f, 0.0f});
    steps(50);
    const glm::vec3 settled = test.root->transform().position();
    steps(250);
    EXPECT_LT(glm::length(test.root->transform().position() - settled), 0.01f);
    EXPECT_LT(glm::length(test.body->velocity()), 0.02f);
    for (WheelCollider* wheel : test.wheels) {
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
        EXPECT_NEAR(hit.force, 250.0f * 9.81f, 100.0f); // each wheel carries a quarter
        EXPECT_LT(std::abs(hit.sidewaysSlip), 0.01f);
        EXPECT_EQ(hit.collider.get(), floor.GetComponent<Collider>());
        glm::vec3 centre;
        glm::quat turn;
        wheel->GetWorldPose(centre, turn);
        EXPECT_NEAR(centre.y, 0.35f, 0.01f); // the wheel stands on the ground
    }
    // It rests at the suspension's target: half of the 0.25 m travel, so the wheel tops sit at 0.475.
    EXPECT_NEAR(settled.y, 0.475f, 0.01f);
    EXPECT_NEAR(test.wheels[0]->sprungMass(), 250.0f, 1e-3f);
}

TEST_F(WheelModel, MotorTorqueDrivesTheCarForwardAndTheWheelsRollWithIt) {
    ground();
    TestCar test = car({0.0f, 0.5f, 0.0f});
    steps(25);
    for (WheelCollider* wheel : test.wheels) {
        wheel->motorTorque = 300.0f;
    }
    steps(150);
    const glm::vec3 velocity = test.body->velocity();
    EXPECT_GT(velocity.z, 5.0f);
    EXPECT_LT(std::abs(velocity.x), 0.05f);
    EXPECT_GT(test.root->transform().position().z, 5.0f);
    // Rolling with small slip: the wheels turn at about the road speed.
    const float rollingRpm = velocity.z / (2.0f * 3.14159265f * 0.35f) * 60.0f;
    EXPECT_NEAR(test.frontLeft().rpm(), rollingRpm, 0.15f * rollingRpm);
    WheelHit hit;
    ASSERT_TRUE(test.rearLeft().GetGroundHit(hit));
    EXPECT_GT(hit.forwardSlip, 0.0f);
    EXPECT_LT(hit.forwardSlip, 0.5f);

    // Brakes bring it back to a stop.
    for (WheelCollider* wheel : test.wheels) {
        wheel->motorTorque = 0.0f;
        wheel->brakeTorque = 2000.0f;
    }
    steps(300);
    EXPECT_LT(glm::length(test.body->velocity()), 0.05f);
}

// A hard turn at 20 m/s, the rear wheels optionally braked and low on side grip.
class FastTurn : public PhysicsTest {
protected:
    // The largest rear sideways slip over the 0.8 s after the wheel is turned.
    float rearSlip(bool looseRear) {
        ground();
        TestCar test = car({0.0f, 0.5f, 0.0f});
        steps(25);
        test.body->setVelocity({0.0f, 0.0f, 20.0f});
        test.wheels[0]->steerAngle = test.wheels[1]->steerAngle = 25.0f;
        if (looseRear) {
            for (std::size_t i : {2u, 3u}) {
                test.wheels[i]->brakeTorque = 5000.0f;
                test.wheels[i]->sidewaysFriction.stiffness = 0.3f;
            }
        }
        float largest = 0.0f;
        for (int i = 0; i < 40; ++i) {
            steps(1);
            WheelHit hit;
            if (test.rearLeft().GetGroundHit(hit)) {
                largest = std::max(largest, std::abs(hit.sidewaysSlip));
            }
        }
        return largest;
    }
};

TEST_F(FastTurn, WithBrakedLooseRearWheelsTheRearSlidesOut) {
    const float slip = rearSlip(true);
    // Well past the skid thresholds of about 0.2 to 0.3, and short of sliding fully sideways (pi / 2).
    EXPECT_GT(slip, 0.5f);
    EXPECT_LT(slip, 1.5f);
}

TEST_F(FastTurn, WithGrippingRearWheelsTheRearSlipsLittle) {
    EXPECT_LT(rearSlip(false), 0.3f);
}

TEST_F(WheelModel, AWheelWithNoGroundReportsNothingAndHangsAtFullTravel) {
    TestCar test = car({0.0f, 50.0f, 0.0f});
    test.wheels[0]->motorTorque = 100.0f;
    steps(5);
    WheelHit hit;
    hit.force = 123.0f;
    EXPECT_FALSE(test.frontLeft().GetGroundHit(hit));
    EXPECT_FALSE(test.frontLeft().isGrounded());
    EXPECT_EQ(hit.force, 0.0f);
    EXPECT_EQ(hit.point, glm::vec3(0.0f));
    EXPECT_EQ(hit.collider.get(), nullptr);
    EXPECT_GT(test.frontLeft().rpm(), 0.0f); // the motor spins it freely
    glm::vec3 centre;
    glm::quat turn;
    test.frontLeft().GetWorldPose(centre, turn);
    EXPECT_NEAR(test.frontLeft().transform().position().y - centre.y, 0.25f, 1e-4f);

    // Ten seconds without ground is worth one line per wheel: the ground may be missing its collider.
    test::LogCapture log;
    steps(500);
    EXPECT_EQ(log.count("no ground under the wheel"), 4);
    EXPECT_TRUE(std::isfinite(test.root->transform().position().y));
}

TEST_F(WheelModel, SteeringTurnsTheWheelsPoseAboutItsUpAxis) {
    ground();
    TestCar test = car({0.0f, 0.5f, 0.0f});
    test.wheels[0]->steerAngle = 30.0f;
    steps(10);
    glm::vec3 centre;
    glm::quat turn;
    test.frontLeft().GetWorldPose(centre, turn);
    const glm::vec3 heading = turn * glm::vec3(0.0f, 0.0f, 1.0f);
    EXPECT_NEAR(heading.x, std::sin(glm::radians(30.0f)), 1e-3f); // positive steers right
    WheelHit hit;
    ASSERT_TRUE(test.frontLeft().GetGroundHit(hit));
    EXPECT_NEAR(glm::dot(hit.forwardDir, Flat(heading) / glm::length(Flat(heading))), 1.0f, 1e-3f);
}

using WheelBadInput = PhysicsTest;

TEST_F(WheelBadInput, SettingsThatAreNotNumbersAreReportedOnceAndNeverReachTheBody) {
    ground();
    TestCar test = car({0.0f, 0.5f, 0.0f});
    test::LogCapture log;
    test.wheels[0]->motorTorque = std::nanf("");
    test.wheels[1]->radius = 0.0f;
    test.wheels[2]->sidewaysFriction.extremumValue = std::numeric_limits<float>::infinity();
    test.wheels[3]->steerAngle = std::nanf("");
    steps(100);
    EXPECT_EQ(log.count("motor torque must be a number"), 1);
    EXPECT_EQ(log.count("the radius must be more than zero"), 1);
    EXPECT_EQ(log.count("sideways friction curve"), 1);
    EXPECT_EQ(log.count("steer angle is not a number"), 1);
    const glm::vec3 p = test.root->transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    EXPECT_TRUE(std::isfinite(test.frontLeft().rpm()));
    EXPECT_FALSE(test.wheels[1]->isGrounded()); // an inert wheel
}

TEST_F(WheelBadInput, SettingsChangedWhileDrivingAreCheckedAgain) {
    ground();
    TestCar test = car({0.0f, 0.5f, 0.0f});
    steps(50);
    const float rideHeight = test.root->transform().position().y;
    test::LogCapture log;
    test.wheels[1]->radius = -1.0f;
    steps(5);
    EXPECT_EQ(log.count("the radius must be more than zero"), 1);
    EXPECT_FALSE(test.wheels[1]->isGrounded());
    test.wheels[1]->radius = 0.35f;
    for (WheelCollider* wheel : test.wheels) {
        wheel->suspensionDistance = 0.45f; // longer travel, same target: the car stands higher
    }
    steps(100);
    EXPECT_TRUE(test.wheels[1]->isGrounded());
    EXPECT_NEAR(test.root->transform().position().y - rideHeight, 0.1f, 0.02f);
    test.wheels[1]->radius = -1.0f; // a setting that was fixed and then broken again is reported again
    steps(5);
    EXPECT_EQ(log.count("the radius must be more than zero"), 2);
}

TEST_F(WheelBadInput, AWheelWithoutABodySaysSoAndDoesNothing) {
    ground();
    test::LogCapture log;
    core::GameObject& loose = make("LooseWheel");
    loose.transform().setPosition({0.0f, 0.3f, 0.0f});
    WheelCollider& wheel = loose.AddComponent<WheelCollider>();
    steps(10);
    EXPECT_EQ(log.count("no Rigidbody on the wheel"), 1);
    EXPECT_FALSE(wheel.isGrounded());
    EXPECT_EQ(wheel.attachedRigidbody(), nullptr);
}

} // namespace
} // namespace tv::physics
