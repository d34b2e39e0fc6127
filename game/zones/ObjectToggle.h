#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace tv {

class GamePlayManager;

// A trigger zone that swaps two scene objects while the on-foot character stands inside it: `object1`
// outside, `object2` inside. Only the character's own collider counts, not one on a child of it.
class ObjectToggle : public core::Behaviour {
public:
    core::Ref<GamePlayManager> gpm;
    core::Ref<core::GameObject> object1;
    core::Ref<core::GameObject> object2;
    // Taken from the manager on the first frame, whatever the scene put here.
    core::Ref<core::GameObject> player;

    void Start() override;
    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

private:
    bool isPlayer(const physics::Collider& other) const;
    // Shows one side of the swap and hides the other, with `object1` back at its parent's origin.
    void showInside(bool inside);
    void setZoneKinematic(bool kinematic);
};

} // namespace tv
