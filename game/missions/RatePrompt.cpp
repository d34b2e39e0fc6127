/*
 * Starting from 0, the counter alternates between 0 and 1, and the stored rating is read only when
 * it resets.
 */
#include "game/missions/RatePrompt.h"

#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"

namespace tv {

bool RatePrompt::DueAfterCompletion() {
    if (GameConstants::rateUsCount != 1) {
        GameConstants::rateUsCount += 1;
        return false;
    }
    GameConstants::rateUsCount = 0;
    return prefs::PlayerPrefs::GetInt(GameConstants::rateUs, 0) != 1;
}

} // namespace tv
