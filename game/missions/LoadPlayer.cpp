/*
 * Switches every model off, then a single one back on, so at most one shows.
 */
#include "game/missions/LoadPlayer.h"

#include "state/GameConstants.h"

#include <cstddef>

namespace tv {

void LoadPlayer::Start() {
    loadObject();
}

void LoadPlayer::loadObject() {
    for (const auto& model : objectToLoad) {
        if (model) {
            model->SetActive(false);
        }
    }
    if (objectToLoad.empty()) {
        return;
    }
    const int car = GameConstants::activeCarTEMP;
    // Checked before the subtraction: car 0 would give -1, which the cast turns into a huge index.
    const bool listed = car >= 1 && static_cast<std::size_t>(car) <= objectToLoad.size();
    const auto& model = objectToLoad[listed ? static_cast<std::size_t>(car - 1) : 0];
    if (model) {
        model->SetActive(true);
    }
}

} // namespace tv
