#pragma once

#include "game/GamePlaySceneFixture.h"

#include "support/LogCapture.h"

#include "game/missions/DialogScript.h"
#include "platform/anim/Animator.h"

#include <string>
#include <vector>

namespace tv::test {

// The driving scene as the missions see it: the real "GamePlay" with its mission offers, objective box,
// countdown, ten levels and start points named for the mission tests, and the parked car 3 as the car the
// player gets into.
class MissionSceneFixture : public GamePlaySceneFixture {
protected:
    static constexpr int kMissions = 10;

    void SetUp() override {
        GamePlaySceneFixture::SetUp();
        mm = missions;
        car = cars[2];
        box = gpm->dialogObj->GetComponent<DialogScript>();
        dialogText = box->dialogText.get();
        offerText = mm->missionText.get();
        offerTimer = mm->timer.get();
        countdownText = countdown->text.get();
        accept = mm->acceptButton.get();
        decline = mm->declineButton.get();
        mainCanvas = gpm->mainCanvas.get();
        mainCam = gpm->mainCam.get();
        missionPanel = gpm->missionPanel.get();
        loadingPanel = gpm->loadingPanel.get();
        traffic = lm->traffic.get();
        parkingCam = lm->cutsceneParking.get();
        levelCompletePanel = gpm->levelCompletePanel.get();
        levelFailPanel = gpm->levelFailPanel.get();
        for (int n = 0; n < kMissions; ++n) {
            levels.push_back(lm->levels[static_cast<std::size_t>(n)].get());
            starts.push_back(lm->startingPoints[static_cast<std::size_t>(n)].get());
        }
    }

    // The player gets into the parked car 3, which arms the offers; and out again with the get-out button.
    void getIn() { getIntoParkedCar(); }
    void getOut() { ASSERT_TRUE(tap("GetOutButton")); }
    bool click(ui::Button& button) { return ui::Click(button); }
    core::GameObject& show(const std::string& name, bool active) {
        core::GameObject& made = make(name);
        made.SetActive(active);
        return made;
    }

    LogCapture log;

    MissionManager* mm = nullptr;
    DialogScript* box = nullptr;
    ui::Text* dialogText = nullptr;
    ui::Text* offerText = nullptr;
    ui::Text* offerTimer = nullptr;
    ui::Text* countdownText = nullptr;
    ui::Button* accept = nullptr;
    ui::Button* decline = nullptr;
    core::GameObject* car = nullptr;
    core::GameObject* mainCanvas = nullptr;
    core::GameObject* mainCam = nullptr;
    core::GameObject* missionPanel = nullptr;
    core::GameObject* loadingPanel = nullptr;
    core::GameObject* traffic = nullptr;
    core::GameObject* parkingCam = nullptr;
    core::GameObject* levelCompletePanel = nullptr;
    core::GameObject* levelFailPanel = nullptr;
    std::vector<core::GameObject*> levels;
    std::vector<core::GameObject*> starts;
};

} // namespace tv::test
