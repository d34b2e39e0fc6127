#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/Event.h"

#include <glm/glm.hpp>

namespace tv::packages {

class CarCamera;
class CarController;

// The car package's enter/exit add-on, on the on-foot character: it targets the nearest car within reach,
// gets the character into it and out of it again, and hands each move to the game's steps.
//
// Get in (GetIn): hide the car-position marker; show the vehicle's object, detach it from its parent
// (keeping its world pose), make its body dynamic, enable its controller and start its engine; point the
// chase camera at it; hide the character. Then the onGetIn steps run with the vehicle.
// Get out (GetOut), only while the car is slower than exitMaxSpeed: kill the engine; put the character
// beside the car (exitOffset in the car's frame, upright on its heading) and show it. Then the onGetOut steps
// run with the vehicle.
class CarEnterExit : public core::Behaviour {
public:
    // Marks the car to get into (a parked stand-in or a sign over it); hidden on get in. May be empty.
    core::Ref<core::GameObject> carPositionMarker;
    // The car in reach: each physics step while on foot, the nearest enabled car within enterDistance (or
    // empty). Game code may set it too.
    core::Ref<CarController> targetVehicle;
    // The car being driven; empty on foot.
    core::Ref<CarController> currentVehicle;
    core::Ref<CarCamera> chaseCamera;
    float enterDistance = 3.0f;
    float exitMaxSpeed = 15.0f; // km/h
    glm::vec3 exitOffset{-2.0f, 0.0f, 0.0f};
    bool autoTarget = true;

    ui::Event<CarEnterExit&, CarController&> onGetIn;
    ui::Event<CarEnterExit&, CarController&> onGetOut;

    // Gets into the vehicle given (or into targetVehicle). Refused with a log line, returning false, when
    // there is no vehicle or the character already drives.
    bool GetIn(CarController* vehicle);
    bool GetIn();
    // Refused with a log line, returning false, when on foot or while the car is too fast to leave.
    bool GetOut();
    bool canExit() const;

    void FixedUpdate() override;

private:
    void findTarget();
};

} // namespace tv::packages
