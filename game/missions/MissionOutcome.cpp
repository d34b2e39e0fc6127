/*
 * Applies a mission's end directly to the GamePlayManager passed in, keeping no state of its own.
 * Fail and Complete both bring mainCam back, clear oneTimeCheck and put the clock to rest through
 * restCountdown; they differ in the panel shown and in whether the player object stays on.
 */
#include "game/missions/MissionOutcome.h"

#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/MissionManager.h"
#include "game/missions/Timer.h"
#include "platform/packages/car/CarController.h"
#include "platform/physics/Rigidbody.h"
#include "state/GameConstants.h"

namespace tv {

void MissionOutcome::Fail(GamePlayManager& gpm) {
    if (gpm.lm) {
        core::SetActive(gpm.lm->celebCam, false);
    }
    core::SetActive(gpm.mainCam, true);
    core::SetActive(gpm.player, false);
    core::SetActive(gpm.mainCanvas, true);
    GameConstants::isDead = true;
    gpm.oneTimeCheck = false;
    restCountdown(gpm, true);
    core::SetActive(gpm.levelFailPanel, true);
}

void MissionOutcome::Complete(GamePlayManager& gpm) {
    core::SetActive(gpm.player, true);
    if (auto* body = gpm.player ? gpm.player->GetComponent<physics::Rigidbody>() : nullptr) {
        // A kinematic body ignores forces, so a car held in place could not drive on without this.
        body->setIsKinematic(false);
    }
    core::SetActive(gpm.mainCanvas, false);
    core::SetActive(gpm.levelCompletePanel, true);
    if (gpm.lm) {
        core::SetActive(gpm.lm->cutsceneParking, false);
    }
    core::SetActive(gpm.mainCam, true);
    gpm.oneTimeCheck = false;
    restCountdown(gpm, false);
    core::SetActive(gpm.Button2x, true);
    core::SetActive(gpm.buttons, false);
    SetEngineAudio(gpm, false);
    if (gpm.Mm) {
        // Ends only the offer routine; isInMission stays set until CompleteMission runs.
        gpm.Mm->stopmission();
    }
    if (gpm.lm) {
        for (const auto& level : gpm.lm->levels) {
            core::SetActive(level, false);
        }
        for (const auto& cutscene : gpm.lm->cutsceneCheckpoints) {
            core::SetActive(cutscene, false);
        }
    }
}

void MissionOutcome::SetEngineAudio(GamePlayManager& gpm, bool on) {
    if (auto* car = gpm.playerCar()) {
        car->audioType = on ? packages::EngineAudioMode::OneSource : packages::EngineAudioMode::Off;
    }
}

// Both endings leave the clock at kResting and its object inactive. With halt false the stop flag
// keeps the value it had.
void MissionOutcome::restCountdown(GamePlayManager& gpm, bool halt) {
    if (!gpm.lm || !gpm.lm->Timer) {
        return;
    }
    if (auto* countdown = gpm.lm->Timer->GetComponent<Timer>()) {
        countdown->timeLeft = Timer::kResting;
        if (halt) {
            countdown->stop = true;
        }
    }
    gpm.lm->Timer->SetActive(false);
}

} // namespace tv
