#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/Text.h"

#include <vector>

namespace tv {

class VehicleSelection;

// The vehicle chooser's showroom: of the scene's car models only the one of the number on show stands on the
// turntable, and a text names it, so a player sees what the arrows step through. Scene references:
// `chooser`, `cars` (car 1 first), `carName`.
class VehicleOnShow : public core::Behaviour {
public:
    core::Ref<VehicleSelection> chooser;
    std::vector<core::Ref<core::GameObject>> cars;
    core::Ref<ui::Text> carName;

    // After the chooser's buttons have acted, so the frame a number changes shows its car.
    void LateUpdate() override;

    static std::string NameOf(int car);

private:
    void show(int car);

    int shown_ = 0;
};

} // namespace tv
