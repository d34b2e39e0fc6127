#include "game/props/IKHandling.h"

#include "platform/core/objects/GameObject.h"

namespace tv {

void IKHandling::Start() {
    anim = GetComponent<anim::Animator>();
}

void IKHandling::OnAnimatorIK(int /*layerIndex*/) {
    // Without a target there is no goal to pin to; setting the weight alone would pull the hand towards
    // whatever goal was left from before.
    if (!anim || !IKTarget) {
        return;
    }
    anim->SetIKPositionWeight(anim::AvatarIKGoal::RightHand, IKWeight);
    anim->SetIKPosition(anim::AvatarIKGoal::RightHand, IKTarget->position());
}

} // namespace tv
