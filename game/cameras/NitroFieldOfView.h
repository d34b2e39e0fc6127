#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace tv::packages {
class CarCamera;
} // namespace tv::packages

namespace tv {

// The game's step on the chase camera: a wider view while a nitro boost runs, easing back to the camera's
// own view after it, at which point it clears GameConstants::nosState. Lives on the driving camera's object
// beside the package's chase camera, which must be there when this wakes up: it adds its step then.
class NitroFieldOfView : public core::Behaviour {
public:
    static constexpr float kNormalView = 60.0f;
    static constexpr float kBoostView = 80.0f;
    static constexpr float kBoostEaseRate = 1.5f;
    static constexpr float kReturnEaseRate = 5.0f;
    // At or below this the view counts as back and snaps to the normal view.
    static constexpr float kBackAt = 64.2f;

    void Awake() override;
    void OnDestroy() override;

    // One frame of the step on `camera`'s render camera.
    static void Step(packages::CarCamera& camera);

private:
    core::Ref<packages::CarCamera> camera_;
    int listener_ = 0;
};

} // namespace tv
