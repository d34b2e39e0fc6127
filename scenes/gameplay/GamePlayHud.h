#pragma once

namespace tv::core {
class Engine;
}

namespace tv::scenes {

// Where the driving scene's displays, touch controls and panel buttons stand on the 1280 x 720 canvas, chosen
// once here: the coins and fuel along the top, the pedals and nitro under the right thumb, steering under the
// left, each panel's buttons in a column at the middle.
class GamePlayHud {
public:
    // Places every element of the table that the scene has built.
    static void Place(core::Engine& engine);
};

} // namespace tv::scenes
