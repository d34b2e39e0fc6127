/*
 * Builds the loading screen and hands its parts to a fakeLoading component. The two backgrounds
 * share one position and size, so switching between them doesn't shift the picture, and the bar
 * comes after them so that it is added on top.
 */
#include "scenes/startup/FakeLoadingScreen.h"

#include "frontend/startup/fakeLoading.h"
#include "scenes/SceneKit.h"

namespace tv::scenes {

void BuildFakeLoadingScreen(core::Engine& engine) {
    core::GameObject& canvas = SceneKit::Canvas(engine, "Canvas");
    ui::Image& first = SceneKit::Image(engine, "BG0", canvas, "loading_bg_0", {0, 0}, {1280, 720});
    ui::Image& second = SceneKit::Image(engine, "BG1", canvas, "loading_bg_1", {0, 0}, {1280, 720});
    ui::Image& bar = SceneKit::Image(engine, "FillBar", canvas, "loading_bar", {0, -300}, {900, 24});
    SceneKit::Text(engine, "LoadingText", canvas, "Loading...", {0, -260});

    auto& loader = SceneKit::Object(engine, "FakeLoading").AddComponent<fakeLoading>();
    loader.fillBar = &bar;
    loader.BG = {&first.gameObject(), &second.gameObject()};
}

} // namespace tv::scenes
