/*
 * Checks how wheel markers turn tyre slip into strips of skid marks on a shared holder. The
 * fixture builds a car world and the holder, then steps for a second so the car rests on its
 * suspension before a test pushes it. Each marker remembers the index of its latest mark, which
 * links the next mark into the same strip, and -1 means that no strip is open. Some tests let the
 * engine run the markers; one calls a marker directly so that the contact stays unchanged between
 * calls.
 */
#include "support/EngineFixture.h"

#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/packages/CarWorld.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/render/renderers/MeshFilter.h"
#include "racingkit/vehicle/Skidmarks.h"
#include "racingkit/vehicle/WheelSkidmarks.h"

#include <cmath>

namespace tv {
namespace {

constexpr float kStep = 0.02f; // one physics step per frame, so the frame time is the step

// The stock car on flat ground, settled, with the scene's skid-mark holder.
class WheelSkidmarksTest : public test::EngineFixture {
protected:
    packages::test::CarWorld world{engine};
    core::GameObject& holder = make("Skidmarks");
    Skidmarks* marks = nullptr;

    void SetUp() override {
        holder.AddComponent<render::MeshFilter>();
        marks = &holder.AddComponent<Skidmarks>();
        step(50, kStep);
    }

    physics::Rigidbody& body() { return *world.car->GetComponent<physics::Rigidbody>(); }
    WheelSkidmarks& rearLeft() { return *world.car->rearLeftWheel->GetComponent<WheelSkidmarks>(); }
    // Reads the wheel's current ground contact and drops the sign, so a slide to either side
    // counts the same.
    float slip(WheelSkidmarks& marker) {
        physics::WheelHit hit;
        marker.wheel_col->GetGroundHit(hit);
        return std::abs(hit.sidewaysSlip);
    }
};

TEST_F(WheelSkidmarksTest, EveryWheelOfTheSceneIsGivenAMarkerOnce) {
    for (const auto* wheel : {world.car->frontLeftWheel.get(), world.car->frontRightWheel.get(),
                              world.car->rearLeftWheel.get(), world.car->rearRightWheel.get()}) {
        const auto markers = wheel->gameObject().GetComponents<WheelSkidmarks>();
        // Fifty steps have run by now, so a single marker shows that the set-up is not repeated on
        // later steps.
        ASSERT_EQ(markers.size(), 1u);
        EXPECT_EQ(markers[0]->wheel_col.get(), wheel);
        EXPECT_EQ(markers[0]->skidmarks.get(), marks);
        EXPECT_EQ(markers[0]->skidCaller.get(), &world.car->gameObject()) << "the car's root";
    }
    EXPECT_TRUE(marks->skidmake);
    EXPECT_EQ(marks->numMarks, 0) << "a car standing still leaves no marks";
}

TEST_F(WheelSkidmarksTest, ASidewaysSlideLaysOneStripPerWheelUntilItStops) {
    body().setVelocity({8.0f, 0.0f, 0.0f}); // pushed sideways
    step(3, kStep);
    WheelSkidmarks& marker = rearLeft();
    // The first step's test still sees the car standing; the next two see it slide.
    EXPECT_EQ(marks->numMarks, 8) << "four wheels, two sliding steps, one mark each per step";
    // Marks 0 to 3 belong to the first sliding step and 4 to 7 to the second, so the wheel's
    // latest mark lies in the second group.
    ASSERT_GE(marker.lastSkidmark, 4);
    const Skidmarks::markSection& last = marks->skidmarks[static_cast<std::size_t>(marker.lastSkidmark)];
    EXPECT_GE(last.lastIndex, 0) << "chained to the wheel's previous mark";
    EXPECT_GT(last.intensity, 0.0f);

    runFor(3.0, kStep); // the slide is over
    EXPECT_EQ(marker.lastSkidmark, -1);
    // Ending a strip closes it for new marks but leaves the drawn ones in the mesh.
    EXPECT_GT(marks->GetComponent<render::MeshFilter>()->mesh()->vertexCount(), 0);
}

TEST_F(WheelSkidmarksTest, TheSlideMustExceedTheStartValueAndTheMarkLeadsTheContact) {
    body().setVelocity({8.0f, 0.0f, 0.0f});
    step(1, kStep);
    WheelSkidmarks& marker = rearLeft();
    const float s = slip(marker);
    ASSERT_GT(s, 0.2f);

    // The hand-made call sees the same contact that gave s, so this tests the boundary itself: the
    // slip must be greater than the start value, not equal to it.
    marker.startSlipValue = s; // exactly at the start value: the strip ends
    marker.FixedUpdate();
    EXPECT_EQ(marker.lastSkidmark, -1);

    marker.startSlipValue = 0.2f;
    const int before = marks->numMarks;
    marker.FixedUpdate();
    ASSERT_EQ(marker.lastSkidmark, before);
    physics::WheelHit hit;
    marker.wheel_col->GetGroundHit(hit);
    const Skidmarks::markSection& mark = marks->skidmarks[static_cast<std::size_t>(before)];
    // The mark is laid two steps of travel ahead of the contact, 0.32 m at 8 m/s, and raised along
    // the ground normal by the holder's offset.
    const glm::vec3 expected =
        hit.point + 2.0f * body().velocity() * kStep + hit.normal * marks->groundOffset;
    EXPECT_NEAR(glm::distance(mark.pos, expected), 0.0f, 1e-5f);
    // Half the slip, capped at 1: a slip of 0.5 gives 0.25, and 2 or more gives full strength.
    EXPECT_FLOAT_EQ(mark.intensity, std::min(s * 0.5f, 1.0f));
}

TEST_F(WheelSkidmarksTest, AMarkerWithoutItsWheelOrHolderStaysIdle) {
    auto& stray = make("stray").AddComponent<WheelSkidmarks>();
    // Given a false open strip, so the -1 below proves that the idle marker resets it.
    stray.lastSkidmark = 3;
    step(1, kStep);
    EXPECT_EQ(stray.lastSkidmark, -1);
    EXPECT_EQ(marks->numMarks, 0);
}

} // namespace
} // namespace tv
