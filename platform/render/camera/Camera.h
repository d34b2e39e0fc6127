#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/geometry/Ray.h"

#include <glm/glm.hpp>

namespace tv::render {

// A view into the scene from its object's position along its forward (+Z) axis, with a vertical field of
// view and near and far clip distances. Headless nothing is drawn: the camera's settings are state that the
// game's camera code changes and tests read.
class Camera final : public core::Behaviour {
public:
    Camera();
    ~Camera() override;

    // The first enabled camera on an active object tagged "MainCamera", or null: of the running engine's
    // objects the earliest made, and on it the camera added first. Asked every frame, so it looks only at
    // the cameras there are, each read as it is now (its tag, switch and object), not at every object.
    static Camera* main();

    // Degrees, kept within 1e-5..179; a value that is not a number is refused with an error.
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees);
    // Positive distances with near < far; anything else is refused with an error.
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float distance);
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float distance);

    // Cameras with a greater depth draw later, on top.
    float depth = 0.0f;

    // Width over height of the screen the camera draws to.
    float aspect() const;
    // The ray from the near plane through a screen point in pixels (origin at the bottom left).
    geometry::Ray ScreenPointToRay(glm::vec2 screenPoint) const;

private:
    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
};

} // namespace tv::render
