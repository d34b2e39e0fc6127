#pragma once

#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/Ref.h"
#include "platform/core/time/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <map>
#include <string>
#include <vector>

namespace tv::packages {
class CarController;
} // namespace tv::packages

namespace tv {

class GamePlayManager;

// The mission offers of free driving: every `toggleDelay` seconds it offers one of the open missions at
// random on a panel that slides in with slow motion; accepting sets the mission up behind a loading overlay,
// declining brings the next offer `toggleDelay` seconds later. A completed mission is stored under
// "Mission_{0}" (its position 0..9); once all are done the results are cleared and the missions start over.
//
// The offers run only while the player drives: getting in switches this object on and calls startmission,
// getting out calls stopmission and switches it off. The object is expected to be inactive when the scene
// starts. Scene references: `gpm`, `missions` (the mission names in mission order), the two buttons (bound
// to AcceptMission and DeclineMission) and the two texts.
class MissionManager : public core::Behaviour {
public:
    core::Ref<GamePlayManager> gpm;
    // The names of the missions still open, in mission order (all of them, as the scene sets it, until the
    // first frame).
    std::vector<std::string> missions;
    float toggleDelay = 30.0f;
    // Length of every offer countdown after the first.
    float autoAcceptTime = 5.0f;
    bool isInMission = false;
    bool isInOpenWorld = true;
    bool missionDeclined = false;
    std::vector<std::string> originalMissionList;
    // Position (0..9) of the offered or running mission.
    int currentMission = 0;
    std::map<int, bool> missionStatus;
    core::Ref<ui::Button> acceptButton;
    core::Ref<ui::Button> declineButton;
    core::Ref<ui::Text> missionText;
    core::Ref<ui::Text> timer;
    // Seconds left in the offer countdown.
    float timeLeft = 9.0f;
    bool timerON = false;
    // Mission number of the offer: currentMission + 1.
    int num = 0;

    static constexpr float kLoadStepSeconds = 2.9f;
    static constexpr const char* kModeName = "Open_World";

    // The preference key holding the result of the mission at `position` (0..9).
    static std::string MissionKey(int position);

    void Start() override;
    void Update() override;

    // Restarts the offer cycle: the next offer attempt comes toggleDelay seconds from now.
    void startmission();
    void stopmission();
    void AcceptMission();
    void DeclineMission();
    void CompleteMission();

private:
    void LoadMissionStatus();
    void FilterIncompleteMissions();
    std::vector<int> GetIncompleteMissions() const;
    void TriggerMissionToggle();
    void ToggleMissionButtons(bool show);
    void loadMission();
    void LoadedMission();
    void SaveMissionStatus(int position);
    void ResetMissionQueue();
    core::Routine MissionToggleRoutine();

    void startCycle();
    void stopCycle();
    bool cycleRunning() const;
    void offerCountdown();
    packages::CarController* playerCar() const;
    void setFuelUse(bool on) const;
    void setEngineSound(bool on) const;
    std::string missionName(int position) const;

    core::RoutineHandle missionToggle_;
    // An offer is on screen and not yet answered; the two buttons act only then.
    bool offerOpen_ = false;
};

} // namespace tv
