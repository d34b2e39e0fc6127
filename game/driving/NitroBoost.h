#pragma once

namespace tv {

class GamePlayManager;

// The driving scene's nitro boost, on the manager's nitro controls: a boost presses both nitro touch buttons
// and shows the speed effect and the radial bar; while it runs, the bar drains from full to its end mark in
// 6 s of scaled time, then the boost stops and the controls come back. The bar's level is kept here as well,
// so a boost still ends in a scene without a bar image.
class NitroBoost {
public:
    explicit NitroBoost(GamePlayManager& manager) : gpm_(manager) {}

    // The nitro button: spends a charge on a boost and says whether there was one; the counter then shows
    // what is left, or "AD" with the watch-an-advert sign once none is.
    bool Press();
    // Charges earned from a rewarded advert, and a boost at once.
    void Refill(int charges);
    void Start();
    void Stop();
    // Once a frame: drains the running boost's bar and stops the boost at the end mark.
    void Drain();
    // The nitro touch button is switched off while no charge is left.
    void SetTouchEnabled(bool on);

private:
    void showOutOfCharges();
    void setButtonUsable(bool on);

    GamePlayManager& gpm_;
    float bar_ = 1.0f;
};

} // namespace tv
