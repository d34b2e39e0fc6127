#pragma once

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"

#include <string>

namespace tv {
class GamePlayManager;
} // namespace tv

namespace tv::scenes {

// The driving scene's small props and camera helpers: traffic cones a car knocks over, the walkers' signs
// (pulsing, switched off while the player drives and on again on foot), the banner that fades in as a
// mission is taken, the character's hand held to its target, the traffic kept upright, the on-foot camera's
// pinch zoom and held look, the cut-scene camera framing the car on stage, and the pointer probe on the
// driving camera.
class GamePlayProps {
public:
    GamePlayProps(core::Engine& engine, GamePlayManager& gpm) : engine_(engine), gpm_(gpm) {}
    // Needs the rest of the scene built: the character, the cameras, the displays, the traffic, the mission
    // offer and the cut-scenes.
    void Build();

private:
    void cones();
    void footpathSigns();
    void missionBanner();
    void characterHand();
    void traffic();
    void cameras();

    core::GameObject& object(const std::string& name, core::GameObject* parent, glm::vec3 at);

    core::Engine& engine_;
    GamePlayManager& gpm_;
};

} // namespace tv::scenes
