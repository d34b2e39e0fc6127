/*
 * Start looks the camera up once, and each Update that sees exactly two touches hands it to pinch,
 * which shifts the field of view by the fingers' relative movement. Limits are applied in Update
 * after pinch, so pinch itself may overshoot them.
 */
#include "game/props/ZoomInZoomOut.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/objects/GameObject.h"
#include "platform/input/Input.h"

namespace tv {

void ZoomInZoomOut::Start() {
    mainCamera = GetComponent<render::Camera>();
    if (!mainCamera) {
        core::Debug::LogWarning("ZoomInZoomOut on " + gameObject().name + ": no camera on this object");
    }
}

void ZoomInZoomOut::Update() {
    render::Camera* camera = mainCamera.get();
    if (camera == nullptr) {
        return;
    }
    if (input::Input::touchCount() == 2) {
        pinch(*camera);
    }
    // Runs without a pinch too, so a camera set to 80 degrees is pulled to 70.
    camera->setFieldOfView(core::Mathf::Clamp(camera->fieldOfView(), kMinFieldOfView, kMaxFieldOfView));
}

void ZoomInZoomOut::pinch(render::Camera& camera) {
    const input::Touch first = input::Input::GetTouch(0);
    const input::Touch second = input::Input::GetTouch(1);
    firstTouchPrevPos = first.position - first.deltaPosition;
    secondTouchPrevPos = second.position - second.deltaPosition;
    touchesPrevPosDifference = glm::length(firstTouchPrevPos - secondTouchPrevPos);
    touchesCurPosDifference = glm::length(first.position - second.position);
    // The gap gives only the direction. Fingers now at 0 and 100 that each moved 10 inwards were
    // 120 apart, so the modifier is 20 * 0.1 = 2 and the view widens by 2 degrees.
    zoomModifier = glm::length(first.deltaPosition - second.deltaPosition) * zoomModifierSpeed;
    if (touchesPrevPosDifference > touchesCurPosDifference) {
        camera.setFieldOfView(camera.fieldOfView() + zoomModifier);
    } else if (touchesPrevPosDifference < touchesCurPosDifference) {
        camera.setFieldOfView(camera.fieldOfView() - zoomModifier);
    }
}

} // namespace tv
