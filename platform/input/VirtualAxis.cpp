/*
 * Steps a key-driven axis value toward its target at a limited rate, once per frame number however
 * often it is read.
 */
#include "platform/input/VirtualAxis.h"

#include "platform/core/math/Mathf.h"

namespace tv::input {

float VirtualAxis::Smooth(float current, float target, float dt, const Definition& definition) {
    if (target == 0.0f) {
        return core::Mathf::MoveTowards(current, 0.0f, definition.gravity * dt);
    }
    // At sensitivity 3, swinging from 1 to -1 takes 1/3 s with this drop, 2/3 s without.
    if (definition.snap && current * target < 0.0f) {
        current = 0.0f;
    }
    return core::Mathf::MoveTowards(current, target, definition.sensitivity * dt);
}

void VirtualAxis::AdvanceTo(std::uint64_t frame, float target, float dt) {
    // The first call fixes the frame's value; a later target waits for another frame number.
    if (frame == lastFrame_) {
        return;
    }
    lastFrame_ = frame;
    value_ = Smooth(value_, target, dt, definition_);
}

} // namespace tv::input
