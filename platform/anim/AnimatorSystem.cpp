#include "platform/anim/AnimatorSystem.h"

#include "platform/anim/Animator.h"
#include "platform/core/objects/GameObject.h"

namespace tv::anim {

void AnimatorSystem::Register(Animator& animator) {
    animators_.emplace_back(animator);
}

void AnimatorSystem::AfterUpdate(float /*deltaTime*/) {
    std::erase_if(animators_, [](const core::Ref<Animator>& animator) { return !animator; });
    // A behaviour may add animators or switch objects off during the pass; the pass covers the list as it
    // began and checks each one as it comes to it.
    const std::size_t count = animators_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animator* animator = animators_[i].get();
        if (animator == nullptr || !animator->isActiveAndEnabled() || !animator->started()) {
            continue;
        }
        std::vector<core::Ref<core::Behaviour>> listeners;
        for (core::Behaviour* behaviour : animator->gameObject().GetComponents<core::Behaviour>()) {
            if (behaviour != animator) {
                listeners.emplace_back(behaviour);
            }
        }
        for (const auto& listener : listeners) {
            core::Behaviour* target = listener.get();
            if (target != nullptr && target->isActiveAndEnabled() && animators_[i] &&
                animator->isActiveAndEnabled()) {
                target->OnAnimatorIK(0);
            }
        }
    }
}

} // namespace tv::anim
