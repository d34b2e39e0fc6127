#pragma once

namespace tv {

// Half a second after a rewarded advert was asked for, the driving scene takes the next request. The
// release is a timed call on game time, which stands still on a standing screen (time scale 0): there the
// half second counts in real time instead, or a request that found no advert would lock the button for good.
class RewardedRequestGuard {
public:
    static constexpr float kSeconds = 0.5f;

    // Notes the moment of a request, in real time.
    void Asked();
    // Whether a request held back by the guard may pass anyway, having waited its half second on a standing
    // screen.
    bool LapsedWhileStill() const;

private:
    float askedAt_ = 0.0f;
};

} // namespace tv
