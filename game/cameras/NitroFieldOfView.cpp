/*
 * Widens or narrows the chase camera's view while nitro is in use, running as a listener on the
 * camera's own steps. `nosState` marks the whole effect and `nosPressed` its boost phase; once the
 * view has eased back, this code clears `nosState` itself.
 */
#include "game/cameras/NitroFieldOfView.h"

#include "platform/core/objects/GameObject.h"
#include "platform/core/time/Time.h"
#include "platform/packages/car/CarCamera.h"
#include "platform/render/camera/Camera.h"
#include "state/GameConstants.h"

#include <algorithm>

namespace tv {

void NitroFieldOfView::Awake() {
    camera_ = GetComponent<packages::CarCamera>();
    if (camera_) {
        // The handle is kept so that `OnDestroy` can remove this same listener.
        listener_ = camera_->steps.AddListener([](packages::CarCamera& chase) { Step(chase); });
    }
}

void NitroFieldOfView::OnDestroy() {
    if (camera_) {
        camera_->steps.RemoveListener(listener_);
    }
}

void NitroFieldOfView::Step(packages::CarCamera& chase) {
    render::Camera* camera = chase.camera();
    if (camera == nullptr) {
        return;
    }
    if (!GameConstants::nosState) {
        camera->setFieldOfView(kNormalView);
        return;
    }
    const float dt = core::Time::deltaTime();
    const float view = camera->fieldOfView();
    if (GameConstants::nosPressed) {
        // Covers a share of the remaining gap each frame; the cap of 1 makes a long frame land on
        // the target, not beyond it.
        camera->setFieldOfView(view + (kBoostView - view) * std::min(kBoostEaseRate * dt, 1.0f));
        return;
    }
    camera->setFieldOfView(view + (chase.targetFieldOfView - view) * std::min(kReturnEaseRate * dt, 1.0f));
    // Easing closes only part of the gap each time, so a threshold ends the return and the view
    // then snaps to normal.
    if (camera->fieldOfView() <= kBackAt) {
        GameConstants::nosState = false;
        camera->setFieldOfView(kNormalView);
    }
}

} // namespace tv
