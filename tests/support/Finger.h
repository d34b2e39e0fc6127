#pragma once

#include "platform/ui/PointerRouter.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>

namespace tv::test {

// A finger on the screen: taps go down and lift through the pointer route the window uses, so a control under
// an open panel, switched off or off screen is not pressed.
class Finger {
public:
    explicit Finger(glm::vec2 screen = {1280.0f, 720.0f}) : screen_(screen) {}

    // The centre of the first active object of that name, where the layout places it this frame.
    std::optional<glm::vec2> Where(const std::string& name) const;
    // Whether a finger at the named object's centre lands on it (or on one of its children): it is on screen
    // and nothing that takes the pointer is drawn over it there.
    bool Reaches(const std::string& name) const;
    // Taps the centre of the named object; false (and no tap) when it is not on screen.
    bool Tap(const std::string& name);
    void TapAt(glm::vec2 point);

private:
    glm::vec2 screen_;
    ui::PointerRouter router_;
};

} // namespace tv::test
