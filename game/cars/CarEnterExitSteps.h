#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

namespace tv::packages {
class CarController;
class CarEnterExit;
} // namespace tv::packages

namespace tv {

class GamePlayManager;

// The game's steps on the car package's enter/exit add-on, the second road into and out of cars: on get in
// the car becomes the player (camera by its traffic number, drift scoring, mission offers, traffic around
// it); on get out the character is the player again. Lives beside the add-on on the on-foot character.
// Scene references: `gpm`; `addOn` (empty: the add-on on the same object).
class CarEnterExitSteps : public core::Behaviour {
public:
    core::Ref<GamePlayManager> gpm;
    core::Ref<packages::CarEnterExit> addOn;
    // The entered car's first layer-17 descendant, hidden while driving.
    core::Ref<core::GameObject> hiddenPart;

    void Awake() override;
    void OnDestroy() override;

    void OnGetIn(packages::CarController& vehicle);
    void OnGetOut(packages::CarController& vehicle);

private:
    void placeCamera(packages::CarController& vehicle) const;

    int getInListener_ = 0;
    int getOutListener_ = 0;
};

} // namespace tv
