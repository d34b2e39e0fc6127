#include "scenes/MainMenu.h"

#include "scenes/SceneKit.h"

namespace tv::scenes {

void BuildMainMenu(core::Engine& engine) {
    core::GameObject& canvas = SceneKit::Canvas(engine, "Canvas");
    SceneKit::Image(engine, "Background", canvas, "menu_bg", {0, 0}, {1280, 720});
    SceneKit::Text(engine, "Title", canvas, "Tarmac Vane", {0, 250});
}

} // namespace tv::scenes
