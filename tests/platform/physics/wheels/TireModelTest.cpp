#include "platform/physics/wheels/TireModel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tv::physics {
namespace {

TEST(TireFrictionCurve, RisesToItsPeakThenSettlesOnTheAsymptote) {
    const WheelFrictionCurve curve{0.4f, 6000.0f, 0.8f, 4000.0f, 1.0f};
    EXPECT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_NEAR(curve.Evaluate(0.2f), 4500.0f, 1e-2f); // t = 0.5: 6000 * 0.5 * 1.5
    EXPECT_FLOAT_EQ(curve.Evaluate(0.4f), 6000.0f);
    EXPECT_NEAR(curve.Evaluate(0.6f), 5000.0f, 1e-2f); // half way down the smooth step
    EXPECT_FLOAT_EQ(curve.Evaluate(0.8f), 4000.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(5.0f), 4000.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-0.4f), 6000.0f); // the sign of the slip does not matter
    float previous = 0.0f;
    for (float s = 0.02f; s <= 0.4f; s += 0.02f) {
        EXPECT_GT(curve.Evaluate(s), previous) << s;
        previous = curve.Evaluate(s);
    }
    EXPECT_FLOAT_EQ(curve.Peak(), 6000.0f);
}

TEST(TireSlip, IsARatioForwardAndAnAngleSideways) {
    EXPECT_FLOAT_EQ(TireModel::ForwardSlip(10.0f, 10.0f), 0.0f); // rolling freely
    EXPECT_FLOAT_EQ(TireModel::ForwardSlip(10.0f, 0.0f), -1.0f); // locked
    EXPECT_FLOAT_EQ(TireModel::ForwardSlip(10.0f, 15.0f), 0.5f); // spinning up
    EXPECT_FLOAT_EQ(TireModel::ForwardSlip(0.0f, 0.5f), 0.5f);   // standing still: against 1 m/s
    EXPECT_NEAR(TireModel::SidewaysSlip(10.0f, 10.0f), 0.7854f, 1e-4f);
    EXPECT_NEAR(TireModel::SidewaysSlip(-10.0f, 10.0f), 0.7854f, 1e-4f); // reversing slides the same way
    EXPECT_NEAR(TireModel::SidewaysSlip(0.0f, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(TireModel::SidewaysSlip(0.0f, 20.0f), 1.52f, 0.01f); // sliding fully sideways
}

// A 250 kg share of a car on a 20 kg wheel of radius 0.35.
TireModel::Input Wheel(float forwardSpeed, float sidewaysSpeed, float spin) {
    TireModel::Input in;
    in.forwardSpeed = forwardSpeed;
    in.sidewaysSpeed = sidewaysSpeed;
    in.angularVelocity = spin;
    in.radius = 0.35f;
    in.inertia = 0.5f * 20.0f * 0.35f * 0.35f;
    in.load = in.nominalLoad = 250.0f * 9.81f;
    in.forwardMass = in.sidewaysMass = 250.0f;
    return in;
}

const WheelFrictionCurve kForward = WheelFrictionCurve::DefaultForward();
const WheelFrictionCurve kSideways = WheelFrictionCurve::DefaultSideways();

TEST(TireStep, StandingStillGivesNoForceAndNoNumbersThatAreNot) {
    const TireModel::Result out = TireModel::Step(Wheel(0.0f, 0.0f, 0.0f), kForward, kSideways);
    EXPECT_EQ(out.forwardForce, 0.0f);
    EXPECT_EQ(out.sidewaysForce, 0.0f);
    EXPECT_EQ(out.angularVelocity, 0.0f);
    TireModel::Input airborne = Wheel(5.0f, 1.0f, 3.0f);
    airborne.load = 0.0f;
    const TireModel::Result free = TireModel::Step(airborne, kForward, kSideways);
    EXPECT_EQ(free.forwardForce, 0.0f);
    EXPECT_EQ(free.sidewaysForce, 0.0f);
    EXPECT_TRUE(std::isfinite(free.forwardSlip) && std::isfinite(free.sidewaysSlip));
}

TEST(TireStep, ForcesOpposeTheSlideAndNeverOvershootIt) {
    // Slow sideways creep: the force is exactly what stops it within the step, not the curve's thousands.
    const TireModel::Result creep = TireModel::Step(Wheel(0.0f, 0.01f, 0.0f), kForward, kSideways);
    EXPECT_LT(creep.sidewaysForce, 0.0f);
    EXPECT_NEAR(creep.sidewaysForce, -250.0f * 0.01f / 0.02f, 1e-3f);
    // A real slide at speed is limited by the curve instead.
    const TireModel::Result slide = TireModel::Step(Wheel(20.0f, 6.0f, 20.0f / 0.35f), kForward, kSideways);
    EXPECT_LT(slide.sidewaysForce, 0.0f);
    EXPECT_LE(-slide.sidewaysForce, kSideways.Peak() + 1e-3f);
    EXPECT_NEAR(slide.sidewaysSlip, std::atan2(6.0f, 20.0f), 1e-5f);
}

TEST(TireStep, ALockedWheelBrakesTheCarAndLosesSideGrip) {
    TireModel::Input locked = Wheel(20.0f, 4.0f, 0.0f);
    locked.brakeTorque = 5000.0f;
    const TireModel::Result skid = TireModel::Step(locked, kForward, kSideways);
    EXPECT_LT(skid.forwardForce, -1000.0f);
    EXPECT_FLOAT_EQ(skid.forwardSlip, -1.0f);
    EXPECT_EQ(skid.angularVelocity, 0.0f); // the brake holds it and never turns it backwards

    const TireModel::Result rolling = TireModel::Step(Wheel(20.0f, 4.0f, 20.0f / 0.35f), kForward, kSideways);
    EXPECT_LT(std::abs(skid.sidewaysForce), std::abs(rolling.sidewaysForce));
}

TEST(TireStep, MotorTorqueSpinsTheWheelAndPushesTheCarForward) {
    TireModel::Input launch = Wheel(0.0f, 0.0f, 0.0f);
    launch.motorTorque = 400.0f;
    TireModel::Result out = TireModel::Step(launch, kForward, kSideways);
    EXPECT_GT(out.angularVelocity, 0.0f);
    launch.angularVelocity = out.angularVelocity;
    out = TireModel::Step(launch, kForward, kSideways);
    EXPECT_GT(out.forwardSlip, 0.0f);
    EXPECT_GT(out.forwardForce, 0.0f);
}

} // namespace
} // namespace tv::physics
