#include "platform/window/loop/FramePacer.h"

#include <algorithm>

namespace tv::window {
namespace {

// Under vsync the pacer allows frames this much faster than the refresh, so its own wait never delays a swap
// that keeps to the refresh.
constexpr double kVsyncMargin = 0.9;

double PeriodFor(bool vsync, double refreshPerSecond) {
    if (!vsync) {
        return 1.0 / FramePacer::kCapPerSecond;
    }
    const double refresh = refreshPerSecond > 0.0 ? refreshPerSecond : FramePacer::kCapPerSecond;
    return kVsyncMargin / refresh;
}

} // namespace

FramePacer::FramePacer(bool vsync, double refreshPerSecond, double now)
    : period_(PeriodFor(vsync, refreshPerSecond)), began_(now) {}

double FramePacer::WaitAfterFrame(double now) {
    const double next = std::max(began_ + period_, now);
    began_ = next;
    return next - now;
}

} // namespace tv::window
