#pragma once

namespace tv::window {
class SceneCapture;
}

namespace tv::app {

// The colours the game's sprites are drawn in, until the build carries art: pale backdrops that the texts'
// dark default colour reads on, bright bars, orange buttons, see-through touch buttons, a black fader.
class SpritePalette {
public:
    static void Apply(window::SceneCapture& capture);
};

} // namespace tv::app
