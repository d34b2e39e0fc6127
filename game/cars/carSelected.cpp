#include "game/cars/carSelected.h"

#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/Transform.h"
#include "platform/core/text/TextFormat.h"
#include "platform/packages/traffic/VehicleMarker.h"
#include "state/GameConstants.h"

#include <glm/geometric.hpp>

namespace tv {

void carSelected::Start() {
    gpm = core::FindObjectOfType<GamePlayManager>();
}

void carSelected::FixedUpdate() {
    // Only the on-foot character picks a car: while driving, the character stands hidden where it got in,
    // and a car passing that spot must neither show the prompt nor hide the car being driven.
    if (!gpm || !gpm->human || gpm->player != gpm->human.get()) {
        return;
    }
    const float distance = glm::distance(gpm->human->transform().position(), transform().position());
    if (distance <= kShowPromptWithin) {
        becomeCandidate();
    } else if (distance > kHidePromptBeyond && activeCar) {
        core::SetActive(gpm->intract1, false);
        activeCar = false;
    }
}

core::GameObject* carSelected::drivableCar() const {
    if (!gpm->lm) {
        return nullptr;
    }
    const auto& players = gpm->lm->players;
    const auto slot = static_cast<std::size_t>(carIndex - 1);
    return carIndex >= 1 && slot < players.size() ? players[slot].get() : nullptr;
}

void carSelected::becomeCandidate() {
    // A car with no drivable car behind its number can't be entered, so it offers nothing: no prompt, and no
    // candidate that would let the get-in button use a car left from an earlier one.
    core::GameObject* drivable = drivableCar();
    if (drivable == nullptr) {
        if (!noCarReported_) {
            noCarReported_ = true;
            core::Debug::LogWarning(core::TextFormat::Format("carSelected: no drivable car {0} for {1}",
                                                             {carIndex, gameObject().name}));
        }
        return;
    }
    core::SetActive(gpm->intract1, true);
    gpm->tempplayer = drivable;
    drivable->SetActive(false);
    GameConstants::activeCarTEMP = carIndex;
    if (GetComponent<packages::VehicleMarker>() != nullptr) {
        gpm->trafficCar = &gameObject();
        const int dummy = carIndex - kFirstTrafficDummyCar;
        if (gpm->lm && dummy >= 0 && dummy < kTrafficDummyCount &&
            static_cast<std::size_t>(dummy) < gpm->lm->dummy.size()) {
            gpm->tempdummy = gpm->lm->dummy[static_cast<std::size_t>(dummy)];
        }
    } else {
        // The candidate is only ever the car the character stands by: a traffic car passed earlier is no
        // longer the one to take the place of.
        gpm->tempdummy = &gameObject();
        gpm->trafficCar = nullptr;
    }
    activeCar = true;
}

void carSelected::carSelect() {}

} // namespace tv
