/*
 * Copies each on-screen control's value into the VehicleControl that AIControl::CurrentVehicle
 * refers to. The reference is read again on every call, so input follows a change of vehicle, and
 * while there is none the input is dropped.
 */
#include "racingkit/vehicle/MobileControl.h"

#include "racingkit/ai/AIControl.h"
#include "racingkit/vehicle/VehicleControl.h"

namespace tv {

void MobileControl::CarAccelForward(float amount) {
    if (VehicleControl* car = AIControl::CurrentVehicle.get()) {
        car->accelFwd = amount;
    }
}

void MobileControl::CarAccelBack(float amount) {
    if (VehicleControl* car = AIControl::CurrentVehicle.get()) {
        car->accelBack = amount;
    }
}

void MobileControl::CarSteer(float amount) {
    if (VehicleControl* car = AIControl::CurrentVehicle.get()) {
        car->steerAmount = amount;
    }
}

void MobileControl::CarHandBrake(bool held) {
    if (VehicleControl* car = AIControl::CurrentVehicle.get()) {
        car->brake = held;
    }
}

void MobileControl::CarShift(bool held) {
    if (VehicleControl* car = AIControl::CurrentVehicle.get()) {
        car->shift = held;
    }
}

} // namespace tv
