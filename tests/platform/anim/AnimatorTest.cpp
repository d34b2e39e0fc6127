/*
 * Checks when the Animator hands out its IK pass and how it guards parameters and weights. A small
 * behaviour counts the passes it receives and writes a goal in each, so a test can switch one
 * thing at a time and see whether the count moves. The parameter test reads both the stored values
 * and the log.
 */
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

#include "platform/anim/Animator.h"
#include "platform/core/objects/GameObject.h"

namespace tv::anim {
namespace {

// Pins the right hand to a point in every IK pass, as a character's hand-on-wheel component does.
class HandPin : public core::Behaviour {
public:
    int passes = 0;
    void OnAnimatorIK(int layerIndex) override {
        ++passes;
        lastLayer = layerIndex;
        // Used without a null check: the pass comes from an Animator on the same object, so one is
        // there whenever this runs.
        Animator* animator = GetComponent<Animator>();
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
        animator->SetIKPosition(AvatarIKGoal::RightHand, glm::vec3(1.0f, 2.0f, 3.0f));
    }
    // Starts at -1 so that a pass for layer 0 can be told from no pass at all.
    int lastLayer = -1;
};

using AnimatorIK = test::EngineFixture;

TEST_F(AnimatorIK, PassRunsOncePerFrameOnlyWhileTheAnimatorIsEnabledAndActive) {
    auto& character = make("character");
    auto& animator = character.AddComponent<Animator>();
    auto& pin = character.AddComponent<HandPin>();
    // Has no Animator beside it, so a single pass would dereference null; its count must stay 0.
    auto& bystander = make("no animator").AddComponent<HandPin>();

    step(); // first frame: Start runs, then the pass
    EXPECT_EQ(pin.passes, 1);
    EXPECT_EQ(pin.lastLayer, 0);
    EXPECT_EQ(animator.GetIKPosition(AvatarIKGoal::RightHand), glm::vec3(1.0f, 2.0f, 3.0f));
    step(4);
    EXPECT_EQ(pin.passes, 5);

    animator.setEnabled(false);
    step(3);
    EXPECT_EQ(pin.passes, 5);
    animator.setEnabled(true);
    // The Animator is back on before the behaviour goes off, so each check has one cause for the
    // missing pass.
    pin.setEnabled(false);
    step();
    EXPECT_EQ(pin.passes, 5) << "a disabled behaviour gets no pass";
    pin.setEnabled(true);
    character.SetActive(false);
    step();
    EXPECT_EQ(pin.passes, 5);
    character.SetActive(true);
    step();
    EXPECT_EQ(pin.passes, 6);
    EXPECT_EQ(bystander.passes, 0);

    core::Destroy(&animator);
    step(2);
    EXPECT_EQ(pin.passes, 6);
}

TEST_F(AnimatorIK, ParametersMustBeDeclaredAndKeepTheirType) {
    test::LogCapture log;
    auto& animator = make("box").AddComponent<Animator>();
    animator.AddParameter("complete", AnimatorControllerParameterType::Bool);
    animator.SetBool("complete", true);
    EXPECT_TRUE(animator.GetBool("complete"));

    // A call with the wrong type is logged and leaves the bool as it was; an undeclared name is
    // logged and not created, so it reads false afterwards.
    animator.SetFloat("complete", 2.0f);
    animator.SetBool("FadeOut", true);
    EXPECT_TRUE(animator.GetBool("complete"));
    EXPECT_FALSE(animator.GetBool("FadeOut"));
    EXPECT_TRUE(log.contains("parameter 'complete' is a bool, not a float"));
    EXPECT_TRUE(log.contains("no parameter named 'FadeOut'"));

    // Weights are limited to 1, so 3 is stored as 1.
    animator.SetIKPositionWeight(AvatarIKGoal::LeftHand, 3.0f);
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftHand), 1.0f);
}

} // namespace
} // namespace tv::anim
