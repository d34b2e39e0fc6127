#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace tv::ui {

// A label on screen: its string, colour and font size.
class Text final : public Graphic {
public:
    Text() { color = core::Color(0.196f, 0.196f, 0.196f, 1.0f); }

    std::string text;
    int fontSize = 14;
};

} // namespace tv::ui
