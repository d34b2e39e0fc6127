/*
 * Builds the start-up scene from a canvas with a splash picture and a loading bar, a screen object
 * whose components are given that bar, and a looping music source.
 */
#include "scenes/StartUp.h"

#include "frontend/settings/RamStatus.h"
#include "frontend/startup/BgSoundController.h"
#include "frontend/startup/Loading.h"
#include "platform/audio/AudioSource.h"
#include "scenes/SceneKit.h"

namespace tv::scenes {

void BuildStartUp(core::Engine& engine) {
    core::GameObject& canvas = SceneKit::Canvas(engine, "Canvas");
    SceneKit::Image(engine, "Background", canvas, "splash_bg", {0, 0}, {1280, 720});
    // Made after the background, so it is drawn over it; 900 wide leaves 190 free on each side of
    // the 1280 screen.
    ui::Image& bar = SceneKit::Image(engine, "FillBar", canvas, "loading_bar", {0, -300}, {900, 24});
    core::GameObject& screen = SceneKit::Object(engine, "LoadingScreen");
    screen.AddComponent<Loading>().fillBar = &bar;
    // The first quality choice comes from the device's memory; the settings panel may change it later.
    screen.AddComponent<RamStatus>();

    core::GameObject& music = SceneKit::Object(engine, "BgSound");
    music.tag = "Music";
    auto& track = music.AddComponent<audio::AudioSource>();
    track.clip = {"background_music", 120.0f};
    track.loop = true;
    track.playOnAwake = true;
    music.AddComponent<BgSoundController>();
}

} // namespace tv::scenes
