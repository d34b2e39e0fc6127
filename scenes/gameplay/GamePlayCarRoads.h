#pragma once

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"

#include <string>

namespace tv {
class GamePlayManager;
} // namespace tv

namespace tv::packages {
class CarEnterExit;
} // namespace tv::packages

namespace tv::scenes {

// The driving scene's other ways to change cars: the spare car in its bay, which the character gets into and
// out of by the car package's enter/exit add-on (its own enter button, shown while the character stands by
// the car, and exit button; the drive controls, the chase camera and the on-foot display change over as on
// the get-in road), and the car-swap zone across the ring road, whose button on the driving display hands the
// player the second car with a flash and whose zone tints the driving camera while the car is inside it.
class GamePlayCarRoads {
public:
    GamePlayCarRoads(core::Engine& engine, GamePlayManager& gpm) : engine_(engine), gpm_(gpm) {}
    // Needs the character, the cameras, the on-foot and driving canvases and the drivable cars already built.
    void Build();

private:
    void spareCar();
    // The add-on's enter button (in the zone's prompt) and exit button, and the displays and cameras it
    // changes over.
    void enterExitControls(packages::CarEnterExit& addOn, core::GameObject& zone);
    void carChanger();
    // The trigger zone around the spare car that swaps its arrow for its enter button while the character
    // stands in it.
    core::GameObject& promptZone();

    core::GameObject& object(const std::string& name, core::GameObject* parent, glm::vec3 at,
                             float yaw = 0.0f);

    core::Engine& engine_;
    GamePlayManager& gpm_;
};

} // namespace tv::scenes
