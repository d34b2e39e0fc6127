#pragma once

namespace tv::ui {
class Image;
} // namespace tv::ui

namespace tv {

// The bar of the start-up and scene-change screens: it fills by a share of its length each second, and the
// screen acts once when it passes a point on the way and once when it is full.
class LoadingBar {
public:
    enum class Reached { Nothing, MidPoint, Full };

    LoadingBar() = delete;

    // One frame of the bar: fills it, and says whether it has passed `midPoint` (the first frame only, as
    // `midPointDone` records) or, on a later frame, is full (the first such frame only, as `fullDone`
    // records).
    static Reached Advance(ui::Image& bar, float perSecond, float midPoint, bool& midPointDone,
                           bool& fullDone);
};

} // namespace tv
