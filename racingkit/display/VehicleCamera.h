#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace tv {

// The race camera: follows the player's car in a chase view that swings out in turns, widens with speed and
// pulls in when scenery blocks the view; or sits on one of the car's fixed camera points; or watches the car
// pass from a point beside the track some nodes ahead. A button cycles the views. It runs after every frame,
// once the cars and the display have moved.
class VehicleCamera : public core::Behaviour {
public:
    using CameraPoints = std::vector<core::Ref<core::Transform>>;

    static inline core::Ref<VehicleCamera> manage;
    float smooth = 0.3f;
    float distance = 5.0f;
    float height = 1.0f;
    float angle = 20.0f;
    int lineOfSightMask = 0; // the layers that block the chase view
    core::Ref<core::Transform> target;
    // The car's own list of fixed camera points, shared rather than copied.
    std::shared_ptr<CameraPoints> cameraSwitchView;

    // Nodes ahead of the reference node at which the far view's point is placed.
    static constexpr int kFarNodesAhead = 6;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    // The next view: chase, each fixed point, far, then chase again.
    void CameraSwitch();
    int view() const { return Switch; }

private:
    int fixedPointCount() const;
    void chaseView(float dt);
    void fixedView(float dt);
    void farView(float dt);
    void placeFarPoint(core::Transform* from, float minHeight, float maxHeight);
    float AdjustLineOfSight(glm::vec3 from, glm::vec3 direction) const;
    void setFieldOfView(float degrees);

    bool farCameraView = false;
    glm::vec3 farCameraPosition{0.0f};
    glm::vec3 velocity{0.0f};
    float Xsmooth = 0.0f;
    float farDistance = 0.0f;
    float zAngleAmount = 0.0f;
    float currentDistance = 0.0f;
    int Switch = -1;
};

} // namespace tv
