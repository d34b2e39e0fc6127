#pragma once

#include <string_view>

namespace tv {

// The preference that records the player's star rating: 0 until the player rates, then 5 for good, after
// which the rating prompts stay closed.
class RateUsStatus {
public:
    static constexpr std::string_view key = "RateUsStatus";
    static constexpr int rated = 5;
    // The slow motion under an open rating prompt.
    static constexpr float kPromptTimeScale = 0.3f;

    static bool IsRated();
    // Written without an explicit save; the engine saves on pause and quit.
    static void MarkRated();
};

} // namespace tv
