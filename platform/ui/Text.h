#pragma once

#include "platform/core/objects/Ref.h"
#include "platform/ui/Graphic.h"

#include <string>
#include <utility>

namespace tv::ui {

// A label on screen: its string, colour and font size.
class Text final : public Graphic {
public:
    Text() { color = core::Color(0.196f, 0.196f, 0.196f, 1.0f); }

    std::string text;
    int fontSize = 14;
};

// Writes a referenced label; an empty reference (never set, or destroyed) is left alone.
inline void SetText(const core::Ref<Text>& label, std::string value) {
    if (label) {
        label->text = std::move(value);
    }
}

} // namespace tv::ui
