#pragma once

#include "platform/core/objects/Behaviour.h"

namespace tv {

// Turns its object by fixed angles about its own axes in every frame. The step is per frame, not per second
// and not scaled: it turns faster at a higher frame rate and keeps turning while the game is paused.
class rotation : public core::Behaviour {
public:
    float xRotation = 0.0f;
    float yRotation = 0.0f;
    float zRotation = 0.0f;

    void Update() override;
};

} // namespace tv
