#pragma once

namespace tv::window {

// When the window's next frame may begin. Where the swap waits for the display's refresh (vsync) the refresh
// sets the pace and the pacer only stops a swap that returns at once (a driver that says yes to vsync and
// does not keep to it) from spinning: it holds frames to the refresh less a tenth, so a swap that does wait
// never loses a refresh to it. Where vsync is not offered it caps the frames at 60 a second. Times are
// seconds of whatever clock the caller reads, so the decision is tested without waiting.
class FramePacer {
public:
    static constexpr double kCapPerSecond = 60.0;

    // `refreshPerSecond` 0 when the display does not say: the cap's rate is taken then.
    FramePacer(bool vsync, double refreshPerSecond, double now);

    // The shortest time from one frame's beginning to the next.
    double period() const { return period_; }
    // How long to wait at `now`, once a frame is shown, before the next begins. A frame that ran late is
    // followed at once, and the frames after it keep the pace from there without hurrying to catch up.
    double WaitAfterFrame(double now);

private:
    double period_;
    double began_; // when the frame just shown began
};

} // namespace tv::window
