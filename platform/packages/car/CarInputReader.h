#pragma once

#include "platform/core/objects/Ref.h"
#include "platform/packages/car/CarInputs.h"

namespace tv::core {
class GameObject;
} // namespace tv::core

namespace tv::packages {

class CarTouchControls;

// Where a car's inputs come from each physics step: a record handed in (tests, autopilots), else the
// on-screen controls when the settings asset chooses a scheme and the scene has them, else the keyboard.
// A handed-in record is held to the ranges the car drives with: a value that is not a number reads as 0,
// with one error in the log for each run of such records.
class CarInputReader {
public:
    // The record `car` drives with this step; `external` is the handed-in record, or null to read the
    // player's controls.
    CarInputs Read(const core::GameObject& car, const CarInputs* external);

private:
    CarInputs sanitised(const core::GameObject& car, CarInputs in);
    static CarInputs FromTouchControls(const CarTouchControls& controls);
    static CarInputs FromKeyboard();

    core::Ref<CarTouchControls> touchControls_;
    bool badInputReported_ = false;
};

} // namespace tv::packages
