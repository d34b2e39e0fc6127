/*
 * Compares the chooser's number with the last one shown on each late update, and touches the
 * models and the text only when they differ.
 */
#include "frontend/menus/VehicleOnShow.h"

#include "frontend/menus/VehicleSelection.h"

#include <string>

namespace tv {

void VehicleOnShow::LateUpdate() {
    if (chooser && chooser->car() != shown_) {
        show(chooser->car());
    }
}

std::string VehicleOnShow::NameOf(int car) {
    return "Car " + std::to_string(car);
}

void VehicleOnShow::show(int car) {
    for (std::size_t i = 0; i < cars.size(); ++i) {
        // Car numbers start at 1 and indices at 0: car 3 turns on `cars[2]` and turns the rest
        // off.
        core::SetActive(cars[i], static_cast<int>(i) == car - 1);
    }
    ui::SetText(carName, NameOf(car));
    shown_ = car;
}

} // namespace tv
