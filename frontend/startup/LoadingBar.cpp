/*
 * Moves a bar by elapsed time and reports each milestone once, using flags the caller keeps.
 */
#include "frontend/startup/LoadingBar.h"

#include "platform/core/time/Time.h"
#include "platform/ui/Image.h"

namespace tv {

LoadingBar::Reached LoadingBar::Advance(ui::Image& bar, float perSecond, float midPoint, bool& midPointDone,
                                        bool& fullDone) {
    // The frame that fills the bar still takes this branch, so `Full` comes on a later call and
    // can't hide `MidPoint`.
    if (bar.fillAmount() < 1.0f) {
        bar.setFillAmount(bar.fillAmount() + core::Time::deltaTime() * perSecond);
        if (bar.fillAmount() >= midPoint && !midPointDone) {
            midPointDone = true;
            return Reached::MidPoint;
        }
    } else if (!fullDone) {
        fullDone = true;
        return Reached::Full;
    }
    return Reached::Nothing;
}

} // namespace tv
