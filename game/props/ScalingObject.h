#pragma once

#include "platform/core/objects/Behaviour.h"

#include <glm/glm.hpp>

namespace tv {

// Pulses its object's scale between `minSize` and `maxSize` times its scene scale, moving at `speed` scale
// units per second of scaled time (it stops while the game is paused).
class ScalingObject : public core::Behaviour {
public:
    float startSize = 1.0f;
    float minSize = 1.0f;
    float maxSize = 1.2f;
    float speed = 0.8f;

    void Start() override;
    void Update() override;

    // Aims one size step up or down from the present step.
    void ChangeSize(bool bigger);

private:
    // Limits a size to `maxSize`, then to `minSize`, so `minSize` wins when it is the larger.
    float clampSize(float size) const;
    void aimAt(float size);

    glm::vec3 targetScale{1.0f};
    glm::vec3 baseScale{1.0f};
    float currScale = 1.0f;
};

} // namespace tv
