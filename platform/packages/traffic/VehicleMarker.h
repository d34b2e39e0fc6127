#pragma once

#include "platform/core/objects/Component.h"

namespace tv::packages {

// Marks an object as a car of the traffic, with its car number (which model it is). Game code looks for it
// on a car, or in a car's parents, to tell traffic cars from parked ones.
class VehicleMarker final : public core::Component {
public:
    int carNumber = 0;
};

} // namespace tv::packages
