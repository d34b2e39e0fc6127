/*
 * Builds the draw list of the advert screen from the screen size and the seconds left, with no
 * state kept between calls.
 */
#include "platform/window/loop/AdvertCover.h"

#include <algorithm>
#include <cmath>

namespace tv::window {
namespace {

// The caption's height as a share of the screen's.
constexpr float kCaptionShare = 0.06f;

} // namespace

std::string AdvertCover::Caption(double secondsLeft) {
    // 2.3 shows as 3; the small subtraction keeps rounding noise such as 2.0000004 at 2, and
    // negative times show 0.
    const int whole = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0) - 1e-6));
    return "Advert showing: " + std::to_string(whole) + " s left";
}

DrawList AdvertCover::Of(glm::vec2 screen, double secondsLeft) {
    DrawList list;
    list.screen = screen;
    list.clearColor = kColor;
    DrawList::UiItem cover;
    cover.rect = {{0.0f, 0.0f}, screen};
    cover.color = kColor;
    // The cover goes into the list before the caption that belongs on top of it.
    list.ui.push_back(cover);
    DrawList::UiItem caption;
    caption.rect = cover.rect;
    caption.color = core::Color::white();
    caption.text = Caption(secondsLeft);
    // A share of the height, 60 pixels on a 1000-pixel screen, but at least 12 on small ones.
    caption.pixelSize = std::max(screen.y * kCaptionShare, 12.0f);
    list.ui.push_back(caption);
    return list;
}

} // namespace tv::window
