#pragma once

#include "platform/core/objects/Component.h"

#include <string>

namespace tv::ui {

// The words a control shows over its image when it has no label of its own: what the button does, in the
// game's words ("Play", "Claim"), never its object's name, which stays for code to find it by.
class Caption final : public core::Component {
public:
    std::string text;
};

} // namespace tv::ui
