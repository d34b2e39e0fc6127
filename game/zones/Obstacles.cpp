/*
 * A matching entry starts the manager's death scene and queues LevelFail, which shows the main
 * canvas and ends the game. revivalPanelOFF leads to the same fail without the delay, unless
 * buttonClicked is set.
 */
#include "game/zones/Obstacles.h"

#include "game/driving/GamePlayManager.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/objects/GameObject.h"
#include "platform/physics/colliders/Collider.h"
#include "state/GameConstants.h"

namespace tv {

void Obstacles::OnTriggerEnter(physics::Collider& other) {
    if (gameObject().tag != "End" || other.gameObject().tag != "Player") {
        return;
    }
    if (!gpm) {
        core::Debug::LogError("Obstacles on " + gameObject().name + ": no GamePlayManager to end the level");
        return;
    }
    gpm->deathScene();
    // Each entry schedules its own fail; oneTimeCheck lets only the first through.
    Invoke("LevelFail", kFailDelay, [this] { LevelFail(); });
}

void Obstacles::LevelFail() {
    // The flag is set only after GameOver has been called, so a call that finds no manager does
    // not use up the one fail.
    if (oneTimeCheck || !gpm) {
        return;
    }
    if (gpm->mainCanvas) {
        gpm->mainCanvas->SetActive(true);
    }
    gpm->GameOver();
    oneTimeCheck = true;
}

void Obstacles::revivalPanelOFF() {
    if (GameConstants::buttonClicked) {
        return;
    }
    LevelFail();
}

} // namespace tv
