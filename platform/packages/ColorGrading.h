#pragma once

#include "platform/core/objects/Behaviour.h"

#include <string>

namespace tv::packages {

// The camera's colour-grading effect: while enabled it maps the picture's colours through a look-up texture
// (by name; empty means none, which grades with the effect's neutral settings). Headless it is state only.
class ColorGrading final : public core::Behaviour {
public:
    std::string lookupTexture;
};

} // namespace tv::packages
