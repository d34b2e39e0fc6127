#pragma once

namespace tv {

// When the driving scene's rate prompt is due: on every second mission completion, counted in
// GameConstants::rateUsCount across the run, and only while the player has not rated ("rateUs" is not 1).
class RatePrompt {
public:
    RatePrompt() = delete;

    // Counts one completion and says whether the prompt opens for it.
    static bool DueAfterCompletion();
};

} // namespace tv
