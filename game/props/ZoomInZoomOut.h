#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/render/camera/Camera.h"

#include <glm/glm.hpp>

namespace tv {

// A two-finger pinch changes the field of view of the camera on the same object: closing the fingers widens
// it, spreading them narrows it, always within 45..70 degrees. The change follows finger movement in pixels
// per frame, not time, so it also works while the game is paused.
class ZoomInZoomOut : public core::Behaviour {
public:
    static constexpr float kMinFieldOfView = 45.0f;
    static constexpr float kMaxFieldOfView = 70.0f;

    // Taken from this object on the first frame, whatever the scene put here.
    core::Ref<render::Camera> mainCamera;

    void Start() override;
    void Update() override;

private:
    void pinch(render::Camera& camera);

    float touchesPrevPosDifference = 0.0f;
    float touchesCurPosDifference = 0.0f;
    float zoomModifier = 0.0f;
    glm::vec2 firstTouchPrevPos{0.0f};
    glm::vec2 secondTouchPrevPos{0.0f};
    float zoomModifierSpeed = 0.1f;
};

} // namespace tv
