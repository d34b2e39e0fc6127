#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/KeptComponent.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/Event.h"

namespace tv::render {
class Camera;
} // namespace tv::render

namespace tv::packages {

class CarController;

// The car package's chase camera, on the driving camera's object: after every frame's movement (LateUpdate)
// it eases in behind its target car, `distance` behind and `height` above it, and looks at the car.
//
// Field of view: the camera eases its render::Camera's field of view towards targetFieldOfView, unless steps
// have been added; a step owns the field of view from then on (and reads targetFieldOfView as the view to
// come back to). Steps run every frame the chase camera runs (its object active, the component enabled),
// after the camera's own step, in the order they were added, with the camera.
class CarCamera : public core::Behaviour {
public:
    core::Ref<CarController> playerCar;
    float distance = 6.3f;
    float height = 1.51f;
    float targetFieldOfView = 60.0f;
    float lookAtHeight = 0.6f;    // the point looked at, above the car's origin
    float heightDamping = 4.0f;   // 1/s: how fast the camera's height follows
    float rotationDamping = 3.0f; // 1/s: how fast it swings round behind the car
    float fieldOfViewDamping = 5.0f;

    // The game's per-frame steps (for example a wider view while boosting).
    ui::Event<CarCamera&> steps;

    // Targets a car (or nothing) and jumps to its place behind it at once.
    void SetTarget(CarController* car);
    // The render camera on this object, or null.
    render::Camera* camera() const;

    void LateUpdate() override;

private:
    void follow(float dt, bool snap);
    void easeFieldOfView(float dt);

    bool snapNext_ = true;
    float yaw_ = 0.0f;    // degrees, the direction the camera looks along
    float height_ = 0.0f; // world height of the camera
    mutable core::KeptComponent<render::Camera> camera_;
};

} // namespace tv::packages
