#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

#include <glm/glm.hpp>

namespace tv {

class GamePlayManager;

// Orbits its object (the parking cut-scene camera) around the point where `target` stood when the object
// was switched on, about the world vertical, looking at that point. The driving scene sets `target` to the
// player's car and switches the camera object on and off. Runs on scaled time: it stands still while the
// game is paused.
class RotateAround : public core::Behaviour {
public:
    core::Ref<GamePlayManager> gpm;
    core::Ref<core::GameObject> target;
    float speedMod = 10.0f;
    bool pause = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Takes `target`'s position as the pivot and faces it; with no target the orbit holds still.
    void aimAtTarget();

    glm::vec3 point{0.0f};
    bool hasPoint_ = false; // without a pivot the camera holds still rather than circle the world origin
};

} // namespace tv
