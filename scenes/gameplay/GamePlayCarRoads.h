#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <string>

namespace tv {
class GamePlayManager;
} // namespace tv

namespace tv::scenes {

// The driving scene's other ways to change cars: the spare car in its bay, which the character gets into and
// out of by the car package's enter/exit add-on (its own enter and exit buttons; the drive controls, the
// chase camera and the on-foot display change over as on the get-in road), and the car-swap zone across the
// ring road, whose button on the driving display hands the player the second car with a flash and whose
// zone tints the driving camera while the car is inside it.
class GamePlayCarRoads {
public:
    GamePlayCarRoads(core::Engine& engine, GamePlayManager& gpm) : engine_(engine), gpm_(gpm) {}
    // Needs the character, the cameras, the on-foot and driving canvases and the drivable cars already built.
    void Build();

private:
    void spareCar();
    void carChanger();

    core::GameObject& object(const std::string& name, core::GameObject* parent, glm::vec3 at,
                             float yaw = 0.0f);

    core::Engine& engine_;
    GamePlayManager& gpm_;
};

} // namespace tv::scenes
