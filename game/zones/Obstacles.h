#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace tv {

class GamePlayManager;

// A fatal trigger zone: a zone tagged "End" that the driven car enters plays the death slow motion and fails
// the run 1.2 seconds of game time later. A zone fails the run at most once in the life of its scene.
class Obstacles : public core::Behaviour {
public:
    core::Ref<GamePlayManager> gpm;
    bool oneTimeCheck = false;

    // Game time from the entry to the fail, long enough for the slow motion to be seen.
    static constexpr float kFailDelay = 1.2f;

    void OnTriggerEnter(physics::Collider& other) override;

    void LevelFail();
    void revivalPanelOFF();
};

} // namespace tv
