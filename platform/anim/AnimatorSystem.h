#pragma once

#include "platform/core/engine/EngineSystem.h"
#include "platform/core/objects/Ref.h"

#include <vector>

namespace tv::core {
class Engine;
}

namespace tv::anim {

class Animator;

// The animation step of each frame (after Update, timed calls and routines): the inverse-kinematics pass.
// For every enabled animator on an active object that has had its first frame, each enabled behaviour on
// that object gets OnAnimatorIK(0) once.
class AnimatorSystem final : public core::EngineSystem {
public:
    explicit AnimatorSystem(core::Engine& /*engine*/) {}

    void Register(Animator& animator);
    void AfterUpdate(float deltaTime) override;

private:
    std::vector<core::Ref<Animator>> animators_;
};

} // namespace tv::anim
