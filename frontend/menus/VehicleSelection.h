#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "state/DrivableCar.h"

namespace tv {

// The vehicle chooser: steps a car number from 1 to 10 and hands it to the level list as the chosen car.
// The scene's own objects present the number; the chooser shows nothing itself. A locked car is never handed
// on: leaving on one hands on the last car stepped to that the player may drive, as the garage does.
class VehicleSelection : public core::Behaviour {
public:
    static constexpr int kCarCount = DrivableCar::kLastCar;

    core::Ref<audio::AudioSource> btnSound;

    void Start() override;

    void nextCar();
    void prevCar();
    void toLevelSelection();
    void toMainMenu();

    int car() const { return currentCar; }

private:
    int currentCar = 1;
    DrivableCar drivable{1};
};

} // namespace tv
