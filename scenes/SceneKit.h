#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/math/Color.h"
#include "platform/core/objects/GameObject.h"
#include "platform/render/renderers/Material.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace tv::scenes {

// Small builders shared by the scene files: objects under a parent, UI panels, images and texts.
class SceneKit {
public:
    // The reference screen the scenes are laid out on; a panel of this size at the centre stretches over the
    // whole screen.
    static constexpr glm::vec2 kScreen{1280.0f, 720.0f};
    // The dimming of the screen behind an open panel.
    static constexpr core::Color kBackdropTint{1.0f, 1.0f, 1.0f, 0.35f};

    static core::GameObject& Object(core::Engine& engine, const std::string& name,
                                    core::GameObject* parent = nullptr);
    // An object at a local position, turned by `yaw` degrees about the vertical.
    static core::GameObject& Placed(core::Engine& engine, const std::string& name, core::GameObject* parent,
                                    glm::vec3 at, float yaw = 0.0f);
    // A full-screen canvas root for a scene's UI.
    static core::GameObject& Canvas(core::Engine& engine, const std::string& name);
    static core::GameObject& Panel(core::Engine& engine, const std::string& name, core::GameObject& parent,
                                   glm::vec2 position = {0, 0}, glm::vec2 size = kScreen);
    // A panel that opens over the screen, on a pale face of the given size and place. While it is open its
    // backdrop dims the whole screen and takes every touch that misses the panel's own controls, so no
    // button of the screen behind it can be pressed, wherever in the scene the panel was built.
    static core::GameObject& Dialog(core::Engine& engine, const std::string& name, core::GameObject& parent,
                                    glm::vec2 position = {0, 0}, glm::vec2 size = kScreen,
                                    const std::string& face = "panel");
    static ui::Image& Image(core::Engine& engine, const std::string& name, core::GameObject& parent,
                            const std::string& sprite, glm::vec2 position = {0, 0},
                            glm::vec2 size = {100, 100});
    static ui::Text& Text(core::Engine& engine, const std::string& name, core::GameObject& parent,
                          const std::string& text, glm::vec2 position = {0, 0});
    // The game's name and what it is, as the start-up screen and the main menu show them.
    static void GameTitle(core::Engine& engine, core::GameObject& canvas, glm::vec2 position);
    // The paint of the car with that number, the same wherever the car is shown.
    static core::Color CarPaint(int carNumber);
    // A flat material of one colour.
    static std::shared_ptr<render::Material> Paint(const std::string& name, core::Color colour);
    // A screen's component on an object of the given name, beside the click sound its buttons play.
    template <class T> static T& Screen(core::Engine& engine, const std::string& name) {
        core::GameObject& holder = Object(engine, name);
        auto& click = holder.AddComponent<audio::AudioSource>();
        click.clip = {"button_click", 0.1f};
        auto& screen = holder.AddComponent<T>();
        screen.btnSound = &click;
        return screen;
    }
    // A button with its image; the caller binds its calls.
    static ui::Button& Button(core::Engine& engine, const std::string& name, core::GameObject& parent,
                              glm::vec2 position = {0, 0}, glm::vec2 size = {220, 80});
};

} // namespace tv::scenes
