/*
 * Steps a small scene through the engine and checks which IK goals the component writes on the
 * Animator of its own object. The fixture supplies a character with an Animator and a bare wheel
 * object; each test adds the component itself, so it decides what is wired up. Results are read
 * back from the Animator after a step, since the goals are written during the frame's IK pass.
 */
#include "support/EngineFixture.h"

#include "game/props/IKHandling.h"
#include "platform/anim/Animator.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"

namespace tv {
namespace {

class IKHandlingPin : public test::EngineFixture {
protected:
    core::GameObject& character = make("driver");
    anim::Animator& animator = character.AddComponent<anim::Animator>();
    core::GameObject& wheel = make("steering wheel");
    static constexpr anim::AvatarIKGoal kHand = anim::AvatarIKGoal::RightHand;
};

TEST_F(IKHandlingPin, PinsTheRightHandToTheTargetsWorldPositionEveryPass) {
    auto& pin = character.AddComponent<IKHandling>();
    pin.IKTarget = &wheel.transform();
    pin.IKWeight = 0.75f;
    const glm::quat handRotation = glm::angleAxis(0.5f, glm::vec3(0, 1, 0));
    // A rotation goal is planted without a weight, so a component that also wrote rotation would
    // show up in either value below.
    animator.SetIKRotation(kHand, handRotation);

    auto& root = make("car");
    root.transform().setPosition({0.0f, 0.0f, 10.0f});
    wheel.transform().SetParent(&root.transform(), false);
    // The parent stands at z = 10, so the world position is (0.3, 1.0, 10.5); a component that
    // read the local position would give z = 0.5.
    wheel.transform().setLocalPosition({0.3f, 1.0f, 0.5f});
    step();
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(kHand), 0.75f);
    EXPECT_EQ(animator.GetIKPosition(kHand), glm::vec3(0.3f, 1.0f, 10.5f));

    root.transform().setPosition({5.0f, 0.0f, 0.0f});
    step();
    EXPECT_EQ(animator.GetIKPosition(kHand), glm::vec3(5.3f, 1.0f, 0.5f)) << "follows the target";
    EXPECT_EQ(animator.GetIKRotation(kHand), handRotation) << "rotation goal left alone";
    EXPECT_FLOAT_EQ(animator.GetIKRotationWeight(kHand), 0.0f);
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(anim::AvatarIKGoal::LeftHand), 0.0f);
}

TEST_F(IKHandlingPin, WithoutATargetTheHandIsLeftAlone) {
    character.AddComponent<IKHandling>();
    step(3);
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(kHand), 0.0f);
}

TEST_F(IKHandlingPin, WithoutAnAnimatorNothingHappens) {
    auto& walker = make("walker");
    // The target is set, which leaves the absent Animator as the one thing missing.
    walker.AddComponent<IKHandling>().IKTarget = &wheel.transform();
    step(3);
    SUCCEED() << "no animator, no pass, no crash";
}

} // namespace
} // namespace tv
