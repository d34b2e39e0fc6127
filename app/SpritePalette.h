#pragma once

namespace tv::window {
class SceneCapture;
}

namespace tv::app {

// The colours the game's sprites are drawn in, until the build carries art: dark backdrops, bright bars,
// orange buttons and pale touch buttons, a black fader.
class SpritePalette {
public:
    static void Apply(window::SceneCapture& capture);
};

} // namespace tv::app
