#pragma once

#include <functional>
#include <utility>

namespace tv {

// How a screen beside the game reaches the driving scene's graphics chooser without knowing the game's
// classes: the chooser offers its memory tier here as it wakes, and the settings panel in the driving scene
// takes the offer at its start and runs it after each quality choice, so the tier has the last word there.
// Never instantiated.
class GraphicsChooserHook {
public:
    using Apply = std::function<void()>;

    GraphicsChooserHook() = delete;

    // Replaces any earlier offer. An offer must do nothing once its chooser is gone, since a panel may run it
    // after the scene that made it has been unloaded.
    static void Offer(Apply apply) { offer_ = std::move(apply); }
    // The latest offer, or an empty one when no chooser has made one.
    static const Apply& Latest() { return offer_; }

private:
    static inline Apply offer_;
};

} // namespace tv
