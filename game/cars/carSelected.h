#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"

namespace tv {

class GamePlayManager;

// Makes a parked or traffic car enterable: while the on-foot character stands within 3 m it shows the get-in
// prompt and names itself the candidate (the drivable car of its number, and the parked copy to hide); past
// 4 m the prompt goes away. Runs only while the player is on foot. Scene data: `carIndex`; `gpm` is found at
// the first frame.
class carSelected : public core::Behaviour {
public:
    core::Ref<GamePlayManager> gpm;
    int carIndex = 1;
    // This car is the current get-in candidate.
    bool activeCar = false;
    bool CarLastUsedFuel = false;

    static constexpr float kShowPromptWithin = 3.0f;
    static constexpr float kHidePromptBeyond = 4.0f;
    // Traffic cars 6..11 are left behind as the level manager's dummies 0..5.
    static constexpr int kFirstTrafficDummyCar = 6;
    static constexpr int kTrafficDummyCount = 6;

    void Start() override;
    void FixedUpdate() override;

    // Called by the car package's enter/exit add-on when the player gets in this way.
    void carSelect();

private:
    // The drivable car of this car's number, or null when the level has none.
    core::GameObject* drivableCar() const;
    void becomeCandidate();

    bool noCarReported_ = false;
};

} // namespace tv
