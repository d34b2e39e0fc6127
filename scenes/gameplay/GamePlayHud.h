#pragma once

namespace tv::core {
class Engine;
}

namespace tv::scenes {

// Where the driving scene's displays, touch controls and panel buttons stand, chosen once here: each anchored
// to the corner, edge or centre it belongs to, so it keeps its place on any shape of screen; the coins and
// fuel along the top, the pedals and nitro under the right thumb, steering under the left, each panel's
// buttons in a column at the middle. Every number of the display has a label beside it saying what it is.
class GamePlayHud {
public:
    // Places every element of the table that the scene has built, sizes its text and adds its label.
    static void Place(core::Engine& engine);
};

} // namespace tv::scenes
