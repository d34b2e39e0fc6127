/*
 * Advances activeLevel by one on each call in mode 1 or 2 and writes the unlock count only when
 * the level played had reached it.
 */
#include "game/missions/LevelUnlock.h"

#include "platform/core/engine/Debug.h"
#include "platform/core/text/TextFormat.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"

#include <string>

namespace tv {

void LevelUnlock::Next() {
    const int mode = GameConstants::activeMode;
    if (mode != 1 && mode != 2) {
        return;
    }
    const std::string& key = mode == 1 ? GameConstants::unlockedLevels : GameConstants::unlockedLevels1;
    const int stored = prefs::PlayerPrefs::GetInt(key, 0);
    // With 5 stored, replaying level 3 moves on to 4 and keeps the 5, while finishing level 5
    // stores 6. A missing key reads as 0, so finishing level 1 on a new profile stores 2.
    if (GameConstants::activeLevel < stored) {
        GameConstants::activeLevel += 1;
        return;
    }
    core::Debug::Log(core::TextFormat::Format("Level before: {0}, unlocked before: {1}",
                                              {GameConstants::activeLevel, stored}));
    GameConstants::activeLevel += 1;
    prefs::PlayerPrefs::SetInt(key, GameConstants::activeLevel);
    prefs::PlayerPrefs::Save();
    core::Debug::Log(
        core::TextFormat::Format("Level after: {0}, unlocked after: {1}",
                                 {GameConstants::activeLevel, prefs::PlayerPrefs::GetInt(key, 0)}));
}

} // namespace tv
