#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace tv::scenes {

// Small builders shared by the scene files: objects under a parent, UI panels, images and texts.
class SceneKit {
public:
    // The reference screen the scenes are laid out on; a panel of this size at the centre stretches over the
    // whole screen.
    static constexpr glm::vec2 kScreen{1280.0f, 720.0f};

    static core::GameObject& Object(core::Engine& engine, const std::string& name,
                                    core::GameObject* parent = nullptr);
    // An object at a local position, turned by `yaw` degrees about the vertical.
    static core::GameObject& Placed(core::Engine& engine, const std::string& name, core::GameObject* parent,
                                    glm::vec3 at, float yaw = 0.0f);
    // A full-screen canvas root for a scene's UI.
    static core::GameObject& Canvas(core::Engine& engine, const std::string& name);
    static core::GameObject& Panel(core::Engine& engine, const std::string& name, core::GameObject& parent,
                                   glm::vec2 position = {0, 0}, glm::vec2 size = kScreen);
    // A panel that opens over the screen: its backdrop covers what is behind it and takes the touches that
    // land on it, so a finger on the panel never presses a button under it.
    static core::GameObject& Dialog(core::Engine& engine, const std::string& name, core::GameObject& parent,
                                    glm::vec2 position = {0, 0}, glm::vec2 size = kScreen);
    static ui::Image& Image(core::Engine& engine, const std::string& name, core::GameObject& parent,
                            const std::string& sprite, glm::vec2 position = {0, 0},
                            glm::vec2 size = {100, 100});
    static ui::Text& Text(core::Engine& engine, const std::string& name, core::GameObject& parent,
                          const std::string& text, glm::vec2 position = {0, 0});
    // A button with its image; the caller binds its calls.
    static ui::Button& Button(core::Engine& engine, const std::string& name, core::GameObject& parent,
                              glm::vec2 position = {0, 0}, glm::vec2 size = {220, 80});
};

} // namespace tv::scenes
