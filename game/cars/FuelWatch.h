#pragma once

namespace tv {

class GamePlayManager;

// The driven car's fuel, on the manager's gauge and out-of-fuel panel. While fuel is left (0.01 and up) the
// gauge shows the tank; when it runs dry the panel opens once, over the medium rectangle, and the game stands
// still until the panel's refuel button fills the tank. On foot there is nothing to watch.
class FuelWatch {
public:
    FuelWatch() = delete;

    // Once a frame.
    static void Check(GamePlayManager& gpm);
    static void Refuel(GamePlayManager& gpm);
};

} // namespace tv
