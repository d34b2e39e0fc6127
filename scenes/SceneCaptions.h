#pragma once

namespace tv::core {
class Engine;
}

namespace tv::scenes {

// What the controls of every scene say to the player. The scenes name their buttons for the code that finds
// them ("DailyRewardsClaimButton"); after a scene is built, each of its controls named here gets the word a
// player reads on it ("Claim") as its caption, so every caption lives in this one table.
class SceneCaptions {
public:
    static void Apply(core::Engine& engine);
};

} // namespace tv::scenes
