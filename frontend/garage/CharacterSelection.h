#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/objects/Behaviour.h"
#include "platform/core/objects/GameObject.h"
#include "platform/core/objects/Ref.h"
#include "platform/ui/Text.h"
#include "state/DrivableCar.h"

#include <string>
#include <vector>

namespace tv {

// The garage: browses the cars, unlocks a locked car for coins, pays coins for a rewarded video and leads on
// to the level list, the driving scene or back to the menus. The car on show is the game's current car.
class CharacterSelection : public core::Behaviour {
public:
    static constexpr int kScreenNumber = 2;
    static constexpr int kBrowsableCars = 5;
    static constexpr int kLastCar = DrivableCar::kLastCar;
    static constexpr int kRewardCoins = 1500;
    static constexpr float kRewardGuardSeconds = 0.5f;
    static constexpr float kSceneChangeDelay = 1.5f;

    core::Ref<audio::AudioSource> btnSound;
    std::vector<core::Ref<core::GameObject>> characters;
    std::vector<core::Ref<core::GameObject>> stats;
    // Car N's badge sits at index N-2: car 1 is never locked.
    std::vector<core::Ref<core::GameObject>> unlockOnWatch;
    core::Ref<core::GameObject> lockImg;
    core::Ref<core::GameObject> priceObj;
    core::Ref<ui::Text> costTxt;
    core::Ref<ui::Text> completeTxt;
    core::Ref<ui::Text> cashText;
    core::Ref<ui::Text> rewardText;
    core::Ref<ui::Text> CarName;
    core::Ref<ui::Text> companyName;
    core::Ref<core::GameObject> selectBtn;
    core::Ref<core::GameObject> unlockBtn;
    core::Ref<core::GameObject> completionPanel;
    core::Ref<core::GameObject> lessCashPanel;
    int currentCharacter = 0;

    void Start() override;
    void Update() override;
    // A locked car browsed last must not be the car the next scene places.
    void OnDestroy() override;

    void nextCar();
    void prevCar();
    void buyVehicle();
    void showConsoliRewardedAd();
    void setBackCheck();
    void handleRewardFail();
    void toggleCompletePanel(bool var);
    void toggleCompletionPanel(bool val);
    void storeActive();
    void storeDeactive();
    void toLevelSelection();
    void gameplay();
    void changeScene();
    void showAd();
    void ToGamePlay();
    void toMainMenu();
    void toModeSelection();
    void toProfileSelection();
    void showInterstitial();

    // The unlock price of car N in coins; 0 for a car that cannot be bought.
    static int priceOf(int car);

private:
    bool oneTimeRewardCheck = false;
    // The last car shown that the player may drive, and a car lent for this visit by a test drive.
    DrivableCar drivable{1};

    void testReward();
    void showCar(int car);
    void showUnlockedLook(int car);
    void showLockedLook(int car);
    void showCash();
    void setBadge(int car, bool shown);
};

} // namespace tv
