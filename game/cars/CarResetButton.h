#pragma once

namespace tv {

class GamePlayManager;

// The car reset button, on the manager's button, lock and free-reset count: a reset puts the driven car back
// on its wheels and locks the button for a second. The first four resets of a scene are free; the fifth and
// every third after it request an interstitial.
class CarResetButton {
public:
    CarResetButton() = delete;

    // Does nothing while the button is locked, or on foot.
    static void Press(GamePlayManager& gpm);

private:
    static void unlock(GamePlayManager& gpm);
};

} // namespace tv
