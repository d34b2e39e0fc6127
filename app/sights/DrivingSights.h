#pragma once

#include "app/roads/DrivingRoad.h"
#include "app/roads/MenuRoad.h"

namespace tv::app {

class Pilot;

// The driving scene's road past what the default road leaves aside, through the scene's own controls: the
// race-mode button, the nitro until its charges are spent and its rewarded video that refills them, the
// spare car's own way in and out, the car changer, and the mission-failed panel's retry and skip (which a
// rewarded video pays for, on to the level list).
class DrivingSights {
public:
    DrivingSights(Pilot& pilot, DrivingRoad& driving, MenuRoad::Note note, MenuRoad::Fail fail)
        : pilot_(pilot), driving_(driving), note_(note), fail_(fail), road_(pilot, note, fail) {}

    bool RaceModeAndNitro();
    // Out of the car, across to the spare car, in and out of it through the car package's own buttons, and
    // back into the car left parked.
    bool SpareCar();
    // The car changer's button at the wheel, which swaps the driver into the scene's second car.
    bool ChangeCar();
    // From the mission-failed panel: the same scene again, and back in a car.
    bool Retry();
    // From the mission-failed panel: a rewarded video skips the mission, to the level list, and from there
    // back into the driving scene and a car.
    bool Skip();

private:
    // Taps the nitro button while the car cruises, once the last boost has ended.
    bool boost();

    Pilot& pilot_;
    DrivingRoad& driving_;
    MenuRoad::Note note_;
    MenuRoad::Fail fail_;
    MenuRoad road_;
};

} // namespace tv::app
