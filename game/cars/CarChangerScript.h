#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"

#include <cstddef>

namespace tv {

class GamePlayManager;

// An in-level trigger with two uses: inside its zone (when its own tag is "changeCar") the driving camera's
// colour grading is on for the player's car; and `carSet` swaps the player's car for the second drivable car
// with a short effect. Scene references: `effect`; `gpm` is found at the first frame.
class CarChangerScript : public core::Behaviour {
public:
    core::Ref<GamePlayManager> gpm;
    core::Ref<core::GameObject> effect;

    static constexpr float kShowNewCarAfter = 0.1f;
    // The swap hands over this car of the level manager's drivable cars.
    static constexpr std::size_t kSwapCar = 1;

    void Start() override;
    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

    void carSet();
    void carChanged();

private:
    void setColorGrading(physics::Collider& other, bool on);
};

} // namespace tv
