#pragma once

namespace tv {

// Moves the current mode on to its next level: the stored unlock count ("unlockedLevels" for mode 1,
// "unlockedLevels1" for mode 2) grows, and is saved, only when the level just played was the last one
// unlocked. Other modes have no levels to unlock.
class LevelUnlock {
public:
    LevelUnlock() = delete;

    static void Next();
};

} // namespace tv
