#pragma once

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"

#include <glm/glm.hpp>

#include <string>

namespace tv {
class LevelManager;
} // namespace tv

namespace tv::scenes {

// The ten missions of the driving scene on the ring road: each with its start point, and either a chain of
// checkpoints ending at a finish or a parking spot, handed to the level manager in mission order.
class GamePlayMissions {
public:
    GamePlayMissions(core::Engine& engine, LevelManager& lm) : engine_(engine), lm_(lm) {}
    void Build();

private:
    void checkpointMission(core::GameObject& level, int missionNumber);
    void parkingMission(core::GameObject& level, int missionNumber);
    core::GameObject& object(const std::string& name, core::GameObject* parent = nullptr);

    core::Engine& engine_;
    LevelManager& lm_;
};

} // namespace tv::scenes
