/*
 * Toggles the driving camera's colour grading as the player's car enters or leaves the trigger,
 * and swaps the player's car in two stages. Both uses work through the manager that Start finds,
 * and do nothing without it. In the swap, carSet moves `gpm->player` to the new car while that car
 * may still be inactive, and carChanged activates it after the delay.
 */
#include "game/cars/CarChangerScript.h"

#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/Transform.h"
#include "platform/packages/ColorGrading.h"
#include "platform/physics/colliders/Collider.h"

namespace tv {

namespace {
constexpr const char* kZoneTag = "changeCar";
constexpr const char* kPlayerTag = "Player";
// The car the swap hands the player.
} // namespace

void CarChangerScript::Start() {
    gpm = core::FindObjectOfType<GamePlayManager>();
}

void CarChangerScript::OnTriggerEnter(physics::Collider& other) {
    setColorGrading(other, true);
}

void CarChangerScript::OnTriggerExit(physics::Collider& other) {
    setColorGrading(other, false);
}

void CarChangerScript::setColorGrading(physics::Collider& other, bool on) {
    if (!gameObject().CompareTag(kZoneTag) || !other.gameObject().CompareTag(kPlayerTag)) {
        return;
    }
    if (!gpm || !gpm->mainCam) {
        return;
    }
    if (auto* grading = gpm->mainCam->GetComponentInChildren<packages::ColorGrading>(true)) {
        grading->setEnabled(on);
    }
}

void CarChangerScript::carSet() {
    // The tests run left to right, so the list is indexed only once it is known to hold at least
    // two cars.
    if (!gpm || !gpm->player || !gpm->lm || gpm->lm->players.size() <= kSwapCar ||
        !gpm->lm->players[kSwapCar]) {
        core::Debug::LogWarning("CarChangerScript: no second car to swap to");
        return;
    }
    core::GameObject& current = *gpm->player;
    core::GameObject& next = *gpm->lm->players[kSwapCar];
    current.SetActive(false);
    if (effect) {
        effect->SetActive(true);
    }
    // The pose is copied in parent space, so the cars coincide when their parents share the same
    // frame.
    next.transform().setLocalPosition(current.transform().localPosition());
    next.transform().setLocalRotation(current.transform().localRotation());
    gpm->player = &next;
    gameObject().SetActive(false);
    Invoke("carChanged", kShowNewCarAfter, [this] { carChanged(); });
}

void CarChangerScript::carChanged() {
    // The player is read again here, so whichever object holds that role when the delay ends is
    // activated.
    if (gpm && gpm->player) {
        gpm->player->SetActive(true);
    }
}

} // namespace tv
