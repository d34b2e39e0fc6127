#pragma once

#include "platform/core/math/Color.h"

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"

namespace tv {
class GamePlayManager;
} // namespace tv

namespace tv::scenes {

// The driving scene's roadside: the nav surface over the drivable ground with the path drawn from the
// character to the first mission's start, the guide line to the parked cars, the zones (a shop sign that
// swaps while the character stands at it, the quarry's fatal drop at the end of its spur road, a gate of the
// ring road that puts the game back to normal speed) and the spinning sign by the road.
class GamePlayRoadside {
public:
    // The ground's layer, so the path drawer's downward probe finds the ground and not the character.
    static constexpr int kGroundLayer = 8;

    GamePlayRoadside(core::Engine& engine, GamePlayManager& gpm) : engine_(engine), gpm_(gpm) {}
    // Needs the ground (named "Ground"), the character and the first mission's start point already built.
    void Build();

private:
    void navSurface();
    void pathDrawing();
    void guideLine();
    void signSwap();
    void quarryDrop();
    void speedGate();
    void spinningSign();

    core::GameObject& object(const std::string& name, core::GameObject* parent, glm::vec3 at);
    // A sign's board in its paint, and the post from the ground up to a sign at `top`.
    static void board(core::GameObject& sign, core::Color paint);
    void post(const std::string& name, glm::vec3 top);
    core::GameObject& triggerBox(const std::string& name, glm::vec3 at, glm::vec3 size);

    core::Engine& engine_;
    GamePlayManager& gpm_;
};

} // namespace tv::scenes
