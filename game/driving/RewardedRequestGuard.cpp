/*
 * Stamps requests in unscaled time, and lets the stamp lapse only while the time scale is exactly
 * zero.
 */
#include "game/driving/RewardedRequestGuard.h"

#include "platform/core/time/Time.h"

namespace tv {

void RewardedRequestGuard::Asked() {
    askedAt_ = core::Time::unscaledTime();
}

bool RewardedRequestGuard::LapsedWhileStill() const {
    return core::Time::timeScale() == 0.0f && core::Time::unscaledTime() - askedAt_ >= kSeconds;
}

} // namespace tv
