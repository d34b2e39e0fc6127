#pragma once

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"
#include "scenes/kit/KitTrack.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace tv {
class AIControl;
class GamePlayManager;
class GameUI;
class MobileControl;
class VehicleCamera;
class VehicleControl;
} // namespace tv

namespace tv::ui {
class PointerHold;
}

namespace tv::scenes {

// Builds one kit race scene on a track: grass with the road laid over it, the chain of path nodes, the hub,
// the player's car and its rivals on a grid behind the first node, the race display with the drive
// controls, the race camera, the minimap, the skid-mark holder and the driving-scene manager whose player
// is the player's car.
class KitRaceBuilder {
public:
    static constexpr int kRivals = 3;
    static constexpr float kRoadWidth = 14.0f;
    static constexpr int kSceneryLayer = 9; // blocks the chase camera's view

    KitRaceBuilder(core::Engine& engine, KitTrack track) : engine_(engine), track_(std::move(track)) {}
    void Build();

private:
    core::GameObject& object(const std::string& name, core::GameObject* parent = nullptr, glm::vec3 at = {});
    void ground();
    void roadEdges(core::GameObject& road, const core::Transform& slab, float length);
    void path();
    void cars();
    void display();
    void driveControls(core::GameObject& panel, core::GameObject& canvas);
    ui::PointerHold& pedal(const std::string& name, core::GameObject& parent, glm::vec2 at);
    void cameras();
    void managers();

    core::Engine& engine_;
    KitTrack track_;
    std::vector<core::Transform*> nodes_;
    AIControl* hub_ = nullptr;
    GamePlayManager* gpm_ = nullptr;
    GameUI* display_ = nullptr;
    MobileControl* mobile_ = nullptr;
    VehicleControl* player_ = nullptr;
    core::GameObject* ground_ = nullptr;
};

} // namespace tv::scenes
