/*
 * Places the object each frame at its recorded start position plus a height computed from the game
 * time alone, so no error builds up from frame to frame.
 */
#include "game/props/PingPong.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/time/Time.h"

#include <cmath>

namespace tv {

void PingPong::Start() {
    startPosition = transform().localPosition();
    // Written as a negated comparison so that a NaN height is caught as well.
    if (!(height > 0.0f) || !std::isfinite(height) || !std::isfinite(speed)) {
        core::Debug::LogError("PingPong on " + gameObject().name +
                              ": height must be a positive number and speed a finite one; it stays put");
    }
}

void PingPong::Update() {
    transform().setLocalPosition(
        {startPosition.x, startPosition.y + Offset(core::Time::time(), speed, height), startPosition.z});
}

float PingPong::Offset(float t, float speed, float height) {
    const float span = 2.0f * height;
    const float distance = t * speed;
    if (!(span > 0.0f) || !std::isfinite(span) || !std::isfinite(distance)) {
        // A wave without a positive finite period would spread a NaN into the object's position.
        return 0.0f;
    }
    // Taking the floor keeps the remainder positive for a negative speed: distance -1 with span 4
    // gives 3. The clamp absorbs rounding at the ends.
    const float r = core::Mathf::Clamp(distance - span * std::floor(distance / span), 0.0f, span);
    // With height 2 and distance 3, r is 3 and p is 1, so the offset is about 0.33; distance 2
    // gives the peak of 1.33.
    const float p = height - std::abs(r - height);
    return p - height / 3.0f;
}

} // namespace tv
