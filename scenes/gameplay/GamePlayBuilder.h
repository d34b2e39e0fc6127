#pragma once

#include "platform/core/engine/Engine.h"
#include "platform/core/objects/GameObject.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace tv::ui {
class Button;
class Image;
class Text;
} // namespace tv::ui

namespace tv {
class DriftScoreManager;
class GamePlayManager;
class LevelManager;
class MissionManager;
} // namespace tv

namespace tv::scenes {

// Builds the open-world driving scene "GamePlay": the ground with its ring road and water, the on-foot
// character, the drivable, parked, dummy and traffic cars, the cameras, the ten missions with their
// cut-scenes, the displays and panels, and the managers, with every button bound to its operation.
class GamePlayBuilder {
public:
    explicit GamePlayBuilder(core::Engine& engine) : engine_(engine) {}
    void Build();

private:
    void managers();
    void character();
    void cars();
    void traffic();
    void cameras();
    void displays();
    void panels();
    void settingsPanel(core::GameObject& pause);
    void missionOffer();
    void cutScenes();

    core::GameObject& object(const std::string& name, core::GameObject* parent = nullptr, glm::vec3 at = {},
                             float yaw = 0.0f);
    core::GameObject& panel(const std::string& name, core::GameObject& parent, bool shown = false);
    // A hidden panel over the screen, its backdrop taking the touches that land on it.
    core::GameObject& dialog(const std::string& name, core::GameObject& parent);
    ui::Text& text(const std::string& name, core::GameObject& parent, const std::string& value);
    ui::Button& button(const std::string& name, core::GameObject& parent);
    core::GameObject& parkedCar(const std::string& name, int carNumber, glm::vec3 at, float yaw, bool shown);
    core::GameObject& carModel(const std::string& name, core::GameObject& parent, int carNumber);
    void carModels(core::GameObject& parent, std::vector<core::Ref<core::GameObject>>& list);

    core::Engine& engine_;
    GamePlayManager* gpm_ = nullptr;
    LevelManager* lm_ = nullptr;
    MissionManager* mm_ = nullptr;
    DriftScoreManager* dsm_ = nullptr;
    core::GameObject* mainCanvas_ = nullptr;
    core::GameObject* overlay_ = nullptr;
};

} // namespace tv::scenes
