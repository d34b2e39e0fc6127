#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/objects/Transform.h"

namespace tv {

// Pins a character's right hand to a target in the animator's inverse-kinematics pass (position only; the
// hand keeps its animated rotation). Needs an Animator on the same object. Scene reference: `IKTarget`.
class IKHandling : public core::Behaviour {
public:
    float IKWeight = 1.0f;
    core::Ref<core::Transform> IKTarget;

    void Start() override;
    void OnAnimatorIK(int layerIndex) override;

private:
    core::Ref<anim::Animator> anim;
};

} // namespace tv
