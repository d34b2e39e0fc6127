/*
 * Ends a mission from a trigger, with the tag of its own object choosing the role: finish, water
 * or parking spot. Finish and parking each lead through a cutscene to levelComplete, and water
 * leads to levelFailed, with timed calls between the stages. Parking adds a distance test on each
 * physics step, steered by checkDistance, onetimeCheck and complete. The manager found in Start
 * gives access to the player, the level and the cameras.
 */
#include "game/missions/DestinationPoint.h"

#include "game/driving/DriftScoreManager.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/LevelManager.h"
#include "game/missions/LoadPlayer.h"
#include "game/missions/Timer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/objects/Transform.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/contacts/Collision.h"

#include <glm/geometric.hpp>

namespace tv {
namespace {

// A kinematic body no longer answers to forces, so the car stays put while the cutscene plays.
void holdStill(core::GameObject& car) {
    if (auto* body = car.GetComponent<physics::Rigidbody>()) {
        body->setIsKinematic(true);
    }
}

} // namespace

void DestinationPoint::Start() {
    gpm = core::FindObjectOfType<GamePlayManager>();
}

void DestinationPoint::OnTriggerEnter(physics::Collider& other) {
    const core::GameObject& entering = other.gameObject();
    const bool player = entering.CompareTag("Player");
    // A car with several colliders may report more than one entry in a step; the finish is reached once.
    if (CompareTag("Finish") && player && gameObject().activeSelf()) {
        if (gpm && gpm->finishSound) {
            gpm->finishSound->Play();
        }
        core::SetActive(reNewCheckpoint, true);
        gameObject().SetActive(false);
        // The call is set on an object that has just been switched off, so the finish relies on
        // timed calls still running there.
        Invoke("cehckpointCutscene", kReachedDelay, [this] { cehckpointCutscene(); });
    }
    // One failure pending at a time: a second splash before it would report the failure twice.
    if (CompareTag("Water") && (player || entering.CompareTag("human")) && !IsInvoking("levelFailed")) {
        Invoke("levelFailed", kReachedDelay, [this] { levelFailed(); });
    }
    // Entering the trigger only arms the test; whether the car is parked is decided by its
    // distance in FixedUpdate.
    if (CompareTag("Parked") && player && gpm && gpm->player) {
        if (gpm->lm) {
            gpm->lm->attachParkingCamera(*gpm->player);
        }
        checkDistance = true;
    }
}

void DestinationPoint::FixedUpdate() {
    if (checkDistance) {
        parkingTest();
    }
}

// The car must stay within the distance band, both ends included, for the whole hold time; closer
// than kParkedNear counts as outside too. onetimeCheck allows one pending call per stay, since
// this runs every physics step. Once complete is set, leaving the band no longer changes anything.
void DestinationPoint::parkingTest() {
    if (!gpm || !gpm->player || !parked) {
        return;
    }
    const float d = glm::distance(gpm->player->transform().position(), parked->transform().position());
    if (d >= kParkedNear && d <= kParkedFar) {
        if (!onetimeCheck) {
            showParked(true);
            Invoke("parkedFunc", kParkedHold, [this] { parkedFunc(); });
            onetimeCheck = true;
        }
    } else if (!complete) {
        // Leaving the band before the half second is up starts the wait over.
        onetimeCheck = false;
        showParked(false);
        CancelInvoke("parkedFunc");
    }
}

// The two markers are opposites, so one goes off as the other comes on.
void DestinationPoint::showParked(bool inside) {
    core::SetActive(parked, inside);
    core::SetActive(inParkingProcess, !inside);
}

// Does not look at this object's own tag, so a player collision marks the drift as hit whatever
// role the object has.
void DestinationPoint::OnCollisionEnter(const physics::Collision& collision) {
    const core::GameObject* other = collision.gameObject();
    if (other != nullptr && other->CompareTag("Player") && gpm && gpm->DSM) {
        gpm->DSM->hitDuringDrift = true;
    }
}

void DestinationPoint::parkedFunc() {
    // Set before the cutscene starts, because the distance test keeps running and would otherwise
    // reset the markers if the car were outside the band.
    complete = true;
    core::SetActive(reNewCheckpoint, true);
    if (!gpm) {
        return;
    }
    if (gpm->lm) {
        core::SetActive(gpm->lm->cutsceneParking, true);
    }
    core::SetActive(gpm->mainCanvas, false);
    core::SetActive(gpm->mainCam, false);
    if (gpm->player) {
        holdStill(*gpm->player);
    }
    haltCountdown();
    showParked(true);
    Invoke("levelComplete", kParkingCutscene, [this] { levelComplete(); });
}

// Unlike the parking ending, this hides the player's car as well as freezing it, and each cutscene
// has its LoadPlayer load a model.
void DestinationPoint::cehckpointCutscene() {
    if (!gpm) {
        return;
    }
    if (gpm->player) {
        holdStill(*gpm->player);
        gpm->player->SetActive(false);
    }
    if (gpm->lm) {
        for (const auto& cutscene : gpm->lm->cutsceneCheckpoints) {
            if (!cutscene) {
                continue;
            }
            cutscene->SetActive(true);
            if (auto* model = cutscene->GetComponentInChildren<LoadPlayer>()) {
                model->loadObject();
            }
        }
    }
    haltCountdown();
    core::SetActive(gpm->mainCanvas, false);
    core::SetActive(gpm->mainCam, false);
    Invoke("levelComplete", kFinishCutscene, [this] { levelComplete(); });
}

// Both cutscenes call this, so the mission countdown is told to stop before the delay that leads
// to levelComplete.
void DestinationPoint::haltCountdown() const {
    if (gpm && gpm->lm && gpm->lm->Timer) {
        if (auto* countdown = gpm->lm->Timer->GetComponent<Timer>()) {
            countdown->stop = true;
        }
    }
}

void DestinationPoint::levelFailed() {
    if (gpm) {
        gpm->GameOver();
    }
}

// Shared end of both cutscenes. It clears the three parking flags, so the distance test stops and
// a later entry starts afresh, then switches off the cutscenes and restores the main camera before
// handing over to the manager.
void DestinationPoint::levelComplete() {
    if (gpm && gpm->lm) {
        core::SetActive(gpm->lm->cutsceneParking, false);
    }
    // Without a parked marker this is skipped, because showParked(false) would switch
    // inParkingProcess on.
    if (parked) {
        showParked(false);
    }
    checkDistance = false;
    onetimeCheck = false;
    complete = false;
    if (!gpm) {
        return;
    }
    if (gpm->lm) {
        for (const auto& cutscene : gpm->lm->cutsceneCheckpoints) {
            core::SetActive(cutscene, false);
        }
    }
    core::SetActive(gpm->mainCam, true);
    gpm->LevelComplete();
}

} // namespace tv
