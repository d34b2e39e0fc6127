/*
 * Runs a loop of waiting, offering and playing missions, built on one coroutine whose handle is
 * missionToggle_. An offer stops that coroutine, and declining, completing a mission or calling
 * startmission starts it again. Accepting leads through two timed loading steps to LoadedMission,
 * which has LevelManager lay the mission out. Missions are identified by their position in
 * originalMissionList, which also keys missionStatus and the stored results, while missions
 * shrinks as they are completed. isInMission and isInOpenWorld keep new offers away during a
 * mission.
 */
#include "game/missions/MissionManager.h"

#include "ads/manager/Q7MAdHandler.h"
#include "analytics/LogHelper.h"
#include "game/driving/GamePlayManager.h"
#include "game/missions/DialogScript.h"
#include "game/missions/LevelManager.h"
#include "game/missions/Timer.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/math/Random.h"
#include "platform/core/text/TextFormat.h"
#include "platform/core/time/Time.h"
#include "platform/packages/car/CarController.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/GameConstants.h"

#include <algorithm>
#include <cstddef>

namespace tv {
// The key uses the 0-based position, not the mission number: mission 1 is stored under
// "Mission_0".
std::string MissionManager::MissionKey(int position) {
    return core::TextFormat::Format("Mission_{0}", {position});
}

void MissionManager::Start() {
    // The full list must be copied before FilterIncompleteMissions empties missions, since
    // positions are looked up in this copy from here on.
    originalMissionList = missions;
    LoadMissionStatus();
    FilterIncompleteMissions();
    // startmission may have started the cycle before this first frame. A second coroutine would
    // replace the handle, and stopCycle could no longer reach the first.
    if (!cycleRunning()) {
        startCycle();
    }
}

void MissionManager::Update() {
    offerCountdown();
}

void MissionManager::offerCountdown() {
    if (!timerON || isInMission || missionDeclined) {
        return;
    }
    timeLeft -= core::Time::deltaTime();
    if (timer) {
        timer->text =
            "Automatically Accept in " + std::to_string(core::Mathf::RoundToInt(timeLeft)) + " Seconds";
    }
    // The countdown only runs out: the offer stays open until the player answers it.
    if (timeLeft <= 0.0f) {
        timerON = false;
        // TriggerMissionToggle does not set timeLeft, so each way an offer's countdown ends has to
        // refill it for the next one; AcceptMission and DeclineMission do the same.
        timeLeft = autoAcceptTime;
    }
}

void MissionManager::startmission() {
    // Stopping first throws away the part of the wait already spent, so the full delay starts
    // again and one coroutine runs.
    stopCycle();
    startCycle();
}

void MissionManager::stopmission() {
    stopCycle();
}

void MissionManager::LoadMissionStatus() {
    for (std::size_t i = 0; i < originalMissionList.size(); ++i) {
        const int position = static_cast<int>(i);
        // A missing key reads as 0, so a mission without a stored result counts as open.
        missionStatus[position] = prefs::PlayerPrefs::GetInt(MissionKey(position), 0) == 1;
    }
}

void MissionManager::FilterIncompleteMissions() {
    missions.clear();
    for (int position : GetIncompleteMissions()) {
        missions.push_back(originalMissionList[static_cast<std::size_t>(position)]);
    }
}

std::vector<int> MissionManager::GetIncompleteMissions() const {
    std::vector<int> open;
    for (std::size_t i = 0; i < originalMissionList.size(); ++i) {
        const auto found = missionStatus.find(static_cast<int>(i));
        // A position with no entry in the map counts as open, just like one marked false.
        if (found == missionStatus.end() || !found->second) {
            open.push_back(static_cast<int>(i));
        }
    }
    return open;
}

core::Routine MissionManager::MissionToggleRoutine() {
    while (true) {
        // The wait comes before the test, so even the first offer comes a full toggleDelay after
        // the cycle starts.
        co_await core::WaitForSeconds{toggleDelay};
        if (isInOpenWorld && !isInMission) {
            // An offer ends this loop through stopCycle. If every mission was done, the call just
            // resets the queue, and the loop tries again after another toggleDelay.
            TriggerMissionToggle();
        }
    }
}

void MissionManager::TriggerMissionToggle() {
    const std::vector<int> candidates = GetIncompleteMissions();
    if (candidates.empty()) {
        core::Debug::Log("All missions completed. Resetting the mission status.");
        ResetMissionQueue();
        return;
    }
    // The random value is an index into the candidates, and the entry found there is the mission's
    // position. With open positions {2, 5, 7} and index 1, currentMission becomes 5 and num
    // becomes 6.
    currentMission =
        candidates[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(candidates.size())))];
    if (gpm) {
        core::SetActive(gpm->missionPanel, true);
        core::Time::setTimeScale(1.0f);
        gpm->missonPanelUp();
    }
    timerON = true;
    missionDeclined = false;
    offerOpen_ = true;
    ToggleMissionButtons(true);
    stopCycle();
    num = currentMission + 1;
    // Set when the offer appears, not when it is accepted, because the shown, accepted and
    // declined events all log this number.
    GameConstants::activeLevel = num;
    const std::string name = missionName(currentMission);
    if (missionText) {
        missionText->text = "Mission: " + name;
    }
    core::Debug::Log("New random mission available: " + name);
    // Fuel use pauses while the offer is open. Declining turns it back on; accepting keeps it off
    // until CompleteMission.
    setFuelUse(false);
    if (gpm) {
        core::SetActive(gpm->fuelPanel, false);
    }
    LogHelper::LogGAEvent("Mission_Shown_Toggle_" + std::to_string(GameConstants::activeLevel));
}

void MissionManager::ToggleMissionButtons(bool showButtons) {
    core::SetActive(acceptButton, showButtons);
    core::SetActive(declineButton, showButtons);
}

void MissionManager::AcceptMission() {
    // Only an open offer can be taken: a second press during the loading would set the mission up twice.
    if (!offerOpen_) {
        return;
    }
    offerOpen_ = false;
    core::Time::setTimeScale(1.0f);
    if (gpm) {
        core::SetActive(gpm->fuelObj, false);
    }
    setFuelUse(false);
    // With both flags switched, MissionToggleRoutine makes no offer even if startmission restarts
    // the cycle during the mission.
    isInMission = true;
    isInOpenWorld = false;
    setEngineSound(false);
    if (gpm && gpm->lm && gpm->player) {
        gpm->lm->attachParkingCamera(*gpm->player);
    }
    stopCycle();
    if (gpm) {
        core::SetActive(gpm->loadingPanel, true);
        gpm->missonPanelDown();
    }
    timerON = false;
    timeLeft = autoAcceptTime;
    LogHelper::LogGAEvent("Mission_Accepted_" + std::to_string(GameConstants::activeLevel));
    if (gpm) {
        core::SetActive(gpm->intract, false);
    }
    core::Debug::Log("Playing Level" + std::to_string(currentMission + 1));
    Q7MAdHandler::showMREC();
    // loadMission adds a second wait of the same length, so LoadedMission runs 2.9 + 2.9 = 5.8
    // seconds after the acceptance.
    Invoke("loadMission", kLoadStepSeconds, [this] { loadMission(); });
}

void MissionManager::loadMission() {
    Invoke("LoadedMission", kLoadStepSeconds, [this] { LoadedMission(); });
}

void MissionManager::LoadedMission() {
    if (gpm) {
        core::SetActive(gpm->dialogObj, true);
    }
    core::Debug::Log("Mission_Accepted: " + missionName(currentMission));
    if (gpm) {
        core::SetActive(gpm->loadingPanel, false);
        core::SetActive(gpm->missionPanel, false);
        if (gpm->lm) {
            // The level is set up at this point rather than on acceptance, so the loading wait
            // does not use up the mission's countdown.
            gpm->lm->carrerMode(num);
        }
        if (gpm->dialogObj) {
            if (auto* box = gpm->dialogObj->GetComponent<DialogScript>()) {
                box->dialog(num);
            }
        }
        if (gpm->lm) {
            // Traffic stays hidden for the mission; CompleteMission shows it again.
            core::SetActive(gpm->lm->traffic, false);
        }
    }
    ToggleMissionButtons(false);
    setEngineSound(true);
    LogHelper::MissionOrLevelStartedEventLog(kModeName, GameConstants::activeLevel);
    Q7MAdHandler::hideMREC();
}

void MissionManager::DeclineMission() {
    if (!offerOpen_) {
        return;
    }
    offerOpen_ = false;
    core::Debug::Log("Mission declined. A new mission will be available in 30 seconds.");
    stopCycle();
    if (gpm) {
        core::SetActive(gpm->missionPanel, false);
        gpm->missonPanelDown();
    }
    // Stays set until the next offer clears it. The declined mission is not marked in any way, so
    // it remains among the candidates and can be drawn again.
    missionDeclined = true;
    timerON = false;
    isInMission = false;
    isInOpenWorld = true;
    timeLeft = autoAcceptTime;
    if (gpm) {
        core::SetActive(gpm->fuelPanel, false);
    }
    ToggleMissionButtons(false);
    setFuelUse(true);
    if (missionText) {
        missionText->text.clear();
    }
    startCycle();
    LogHelper::LogGAEvent("Mission_Declined_" + std::to_string(GameConstants::activeLevel));
}

void MissionManager::CompleteMission() {
    // Without a running mission there is nothing to record; storing one would mark a mission never played.
    if (!isInMission) {
        core::Debug::LogWarning("Mission completed with no mission running; nothing stored.");
        return;
    }
    core::Debug::Log("Mission completed!");
    stopCycle();
    // The result is stored before the open list is checked, since ResetMissionQueue may run below
    // and must clear this mission's entry too.
    SaveMissionStatus(currentMission);
    if (gpm) {
        core::SetActive(gpm->fuelObj, true);
    }
    setFuelUse(true);
    // The search goes by name because indexes in missions shift as entries leave: once the first
    // mission is gone, position 3 sits at index 2.
    const auto done = std::ranges::find(missions, missionName(currentMission));
    if (done != missions.end()) {
        missions.erase(done);
    }
    if (gpm && gpm->lm && gpm->lm->Timer) {
        if (auto* countdown = gpm->lm->Timer->GetComponent<Timer>()) {
            countdown->stop = true;
            countdown->timeLeft = Timer::kResting;
        }
        gpm->lm->Timer->SetActive(false);
    }
    isInMission = false;
    isInOpenWorld = true;
    if (gpm) {
        if (gpm->lm) {
            core::SetActive(gpm->lm->traffic, true);
        }
        core::SetActive(gpm->intract, true);
        gpm->missonPanelDown();
    }
    timerON = false;
    if (missions.empty()) {
        // Every mission is done: they start over, with the next offers after the player next gets in.
        ResetMissionQueue();
        return;
    }
    startCycle();
}

void MissionManager::SaveMissionStatus(int position) {
    missionStatus[position] = true;
    prefs::PlayerPrefs::SetInt(MissionKey(position), 1);
    prefs::PlayerPrefs::Save();
}

// Writes 0 over each stored result, which LoadMissionStatus reads the same way as a missing key,
// and refills missions from the full copy. The cycle is neither started nor stopped here; that is
// up to the caller.
void MissionManager::ResetMissionQueue() {
    for (std::size_t i = 0; i < originalMissionList.size(); ++i) {
        const int position = static_cast<int>(i);
        missionStatus[position] = false;
        prefs::PlayerPrefs::SetInt(MissionKey(position), 0);
    }
    prefs::PlayerPrefs::Save();
    missions = originalMissionList;
    core::Debug::Log("Mission queue reset. You can now replay all missions.");
}

void MissionManager::startCycle() {
    // Overwrites the handle, so callers must stop a running cycle first or check cycleRunning, as
    // Start does.
    missionToggle_ = StartCoroutine(MissionToggleRoutine());
}

void MissionManager::stopCycle() {
    if (missionToggle_) {
        StopCoroutine(missionToggle_);
    }
    // Emptying the handle makes cycleRunning return false and a repeated stopCycle harmless.
    missionToggle_ = {};
}

bool MissionManager::cycleRunning() const {
    return missionToggle_ && engine().routines().IsRunning(missionToggle_);
}

// Gives null when the manager, the player or its car component is missing; setFuelUse and
// setEngineSound then do nothing.
packages::CarController* MissionManager::playerCar() const {
    return gpm && gpm->player ? gpm->player->GetComponent<packages::CarController>() : nullptr;
}

void MissionManager::setFuelUse(bool on) const {
    if (auto* car = playerCar()) {
        car->useFuel = on;
    }
}

void MissionManager::setEngineSound(bool on) const {
    if (auto* car = playerCar()) {
        car->audioType = on ? packages::EngineAudioMode::OneSource : packages::EngineAudioMode::Off;
    }
}

std::string MissionManager::missionName(int position) const {
    // The lookup uses the full list, so a position still finds its name after missions has shrunk.
    // A position outside the list gives an empty name.
    if (position < 0 || static_cast<std::size_t>(position) >= originalMissionList.size()) {
        return {};
    }
    return originalMissionList[static_cast<std::size_t>(position)];
}

} // namespace tv
