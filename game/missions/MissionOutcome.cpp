/*
 * Puts the scene into its end state after a failed or completed mission, working on the objects
 * handed over in Parts. Fail hides the player and opens the fail panel, while Complete shows and
 * releases the player, opens the complete panel and clears the mission's objects away. Both go
 * through restCountdown to put the mission clock to rest.
 */
#include "game/missions/MissionOutcome.h"

#include "game/missions/LevelManager.h"
#include "game/missions/MissionManager.h"
#include "game/missions/Timer.h"
#include "platform/core/objects/GameObject.h"
#include "platform/packages/car/CarController.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "state/GameConstants.h"

namespace tv {

void MissionOutcome::Fail(const Parts& parts) {
    if (parts.lm) {
        core::SetActive(parts.lm->celebCam, false);
    }
    core::SetActive(parts.mainCam, true);
    core::SetActive(parts.player, false);
    core::SetActive(parts.mainCanvas, true);
    GameConstants::isDead = true;
    parts.failureHandled = false;
    restCountdown(parts, true);
    core::SetActive(parts.levelFailPanel, true);
}

void MissionOutcome::Complete(const Parts& parts, packages::CarController* car) {
    core::SetActive(parts.player, true);
    // Undoes the kinematic hold that carrerMode may have left on the car; without a player the
    // body is null and the step is skipped.
    if (auto* body = parts.player ? parts.player->GetComponent<physics::Rigidbody>() : nullptr) {
        body->setIsKinematic(false);
    }
    core::SetActive(parts.mainCanvas, false);
    core::SetActive(parts.levelCompletePanel, true);
    if (parts.lm) {
        core::SetActive(parts.lm->cutsceneParking, false);
    }
    core::SetActive(parts.mainCam, true);
    parts.failureHandled = false;
    restCountdown(parts, false);
    core::SetActive(parts.Button2x, true);
    core::SetActive(parts.buttons, false);
    SetEngineAudio(car, false);
    if (parts.Mm) {
        // This ends the offer cycle but records nothing: isInMission stays set until
        // MissionManager::CompleteMission runs.
        parts.Mm->stopmission();
    }
    if (parts.lm) {
        // Switching off the whole list means the number of the finished mission is not needed
        // here.
        for (const auto& level : parts.lm->levels) {
            core::SetActive(level, false);
        }
        for (const auto& cutscene : parts.lm->cutsceneCheckpoints) {
            core::SetActive(cutscene, false);
        }
    }
}

void MissionOutcome::SetEngineAudio(packages::CarController* car, bool on) {
    if (car != nullptr) {
        car->audioType = on ? packages::EngineAudioMode::OneSource : packages::EngineAudioMode::Off;
    }
}

void MissionOutcome::restCountdown(const Parts& parts, bool halt) {
    if (!parts.lm || !parts.lm->Timer) {
        return;
    }
    if (auto* countdown = parts.lm->Timer->GetComponent<Timer>()) {
        // The time is reset before the object goes off, so no leftover seconds remain when it is
        // switched on again. Fail also sets stop, while Complete leaves that flag as it was.
        countdown->timeLeft = Timer::kResting;
        if (halt) {
            countdown->stop = true;
        }
    }
    parts.lm->Timer->SetActive(false);
}

} // namespace tv
