#pragma once

#include "platform/core/math/Color.h"
#include "platform/window/capture/DrawList.h"

#include <glm/vec2.hpp>

#include <string>

namespace tv::window {

// What the window shows while a full-screen advert is up, in place of the paused game: a plain cover over
// the whole screen saying that an advert is showing and how long is left of it.
class AdvertCover {
public:
    static constexpr core::Color kColor{0.08f, 0.08f, 0.1f, 1.0f};

    static DrawList Of(glm::vec2 screen, double secondsLeft);
    // "Advert showing: 3 s left", in whole seconds rounded up.
    static std::string Caption(double secondsLeft);
};

} // namespace tv::window
