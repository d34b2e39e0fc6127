/*
 * Drives the garage from one number: browsing moves currentCharacter, and showCar turns it into
 * the car's texts, objects, lock state and GameConstants::activeCar. Buying works on activeCar and
 * compares it with currentCharacter before coins are taken, while the rewarded video either lends
 * a car or pays coins. Unlocks are kept in PlayerPrefs under a key for each car, and drivable
 * tracks which car may be driven on. Cars count from 1, so arrays are read at N-1, or at N-2 where
 * car 1 has no entry. On destruction drivable has the last word on the car number handed on.
 */
#include "frontend/garage/CharacterSelection.h"

#include "ads/manager/AdHandler.h"
#include "ads/manager/AdsManager.h"
#include "analytics/LogHelper.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/engine/Debug.h"
#include "platform/core/engine/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/CoinBalance.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"
#include "state/SceneNames.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tv {

using prefs::PlayerPrefs;

namespace {

struct CarInfo {
    const char* name;
    const char* maker;
};

// The browsable cars, car N at index N-1.
constexpr std::array<CarInfo, CharacterSelection::kBrowsableCars> kCars = {{
    {"DB14", "Aston Matin"},
    {"M8", "BWM"},
    {"Challenger", "Dodge"},
    {"Estonia", "Lamborgini"},
    {"AMG", "Mercy"},
}};

// Unlock prices of cars 2 to 10, car N at index N-2.
constexpr std::array<int, 9> kPrices = {5000, 10000, 20000, 35000, 50000, 60000, 70000, 80000, 90000};

constexpr const char* kRewardFailText = "No Reward at the Moment or No Internet!";
constexpr const char* kUnlockedText = "You have successfully unlocked this Car !!";

void hideAll(const std::vector<core::Ref<core::GameObject>>& objects) {
    for (const auto& object : objects) {
        core::SetActive(object, false);
    }
}

// Index i of a scene array, or nothing when the scene gave fewer entries.
void showAt(const std::vector<core::Ref<core::GameObject>>& objects, int i, bool shown) {
    if (i >= 0 && static_cast<std::size_t>(i) < objects.size()) {
        core::SetActive(objects[static_cast<std::size_t>(i)], shown);
    }
}

// Car 1 is left out because it needs no unlocking. The range may run past kBrowsableCars, so a
// true result does not mean that the car can be shown here; buyVehicle tests that separately.
bool isBuyable(int car) {
    return car >= 2 && car <= CharacterSelection::kLastCar;
}

} // namespace

void CharacterSelection::Start() {
    GameConstants::activeScene = kScreenNumber;
    // With currentCharacter at its initial 0 this steps to car 1 and shows it, so opening the
    // screen also plays the click and logs a next-car event.
    nextCar();
    audio::AudioListener::setPause(false);
}

void CharacterSelection::Update() {
    showCash();
}

void CharacterSelection::nextCar() {
    audio::Play(btnSound);
    ++currentCharacter;
    // The wrap follows the scene's list, not kBrowsableCars: with five characters, 5 becomes 6 and
    // then 1.
    if (currentCharacter > static_cast<int>(characters.size())) {
        currentCharacter = 1;
    }
    LogHelper::LogSceneEvent("_NextCarBTN_Clicked");
    showCar(currentCharacter);
}

void CharacterSelection::prevCar() {
    audio::Play(btnSound);
    --currentCharacter;
    // With five characters, 1 becomes 0 and then 5. With an empty list the number stays 0, which
    // showCar ignores.
    if (currentCharacter < 1) {
        currentCharacter = static_cast<int>(characters.size());
    }
    LogHelper::LogSceneEvent("_PrevCarBTN_Clicked");
    showCar(currentCharacter);
}

void CharacterSelection::OnDestroy() {
    GameConstants::activeCar = drivable.HandOn(GameConstants::activeCar);
}

void CharacterSelection::buyVehicle() {
    const int car = GameConstants::activeCar;
    // Only the car on show can be bought: a number past the browsable cars, or one left over from another
    // screen, would take the coins for a car the player never saw.
    if (isBuyable(car) && (car > kBrowsableCars || car != currentCharacter)) {
        core::Debug::LogWarning("Garage: car " + std::to_string(car) + " is not on show; nothing is bought");
        return;
    }
    // priceOf gives 0 for a car that cannot be bought, and a balance of 0 would cover that, so the
    // range test has to stand beside the coin test.
    if (!isBuyable(car) || CoinBalance::Get() < priceOf(car)) {
        core::SetActive(lessCashPanel, true);
        LogHelper::LogSceneEvent("_LessCashPanelOpen");
        return;
    }
    // A car that is already unlocked leaves here before the key or the balance is touched, so a
    // repeated press does not charge twice.
    if (DrivableCar::IsUnlocked(car)) {
        return;
    }
    // The unlock and its payment are both set before the Save below, so that one save covers the
    // pair. Car 3 costs 10000, so a balance of 12000 drops to 2000.
    PlayerPrefs::SetInt(DrivableCar::UnlockKey(car), 1);
    CoinBalance::Add(-priceOf(car));
    showCash();
    ui::SetText(completeTxt, kUnlockedText);
    toggleCompletePanel(true);
    PlayerPrefs::Save();
    // The price frame keeps its look until the next browse.
    showUnlockedLook(car);
    drivable.Show(car);
    LogHelper::LogSceneEvent("_Car_Purchased_Car_" + std::to_string(car));
}

void CharacterSelection::showConsoliRewardedAd() {
    AdsManager* ads = AdsManager::instance();
    if (oneTimeRewardCheck || ads == nullptr) {
        return;
    }
    // The ad manager outlives this scene; its stored actions must not reach a garage that is gone.
    core::Ref<CharacterSelection> self(this);
    ads->ShowRewardedVideo(
        [self] {
            if (self) {
                self->testReward();
            }
        },
        [self] {
            if (self) {
                self->handleRewardFail();
            }
        });
    // Further presses are dropped until setBackCheck clears the flag half a second later. The flag
    // covers quick repeated taps, not the length of the video.
    oneTimeRewardCheck = true;
    Invoke("setBackCheck", kRewardGuardSeconds, [this] { setBackCheck(); });
}

void CharacterSelection::setBackCheck() {
    oneTimeRewardCheck = false;
}

void CharacterSelection::handleRewardFail() {
    ui::SetText(rewardText, kRewardFailText);
}

// Runs when the video has earned its reward. The number in activeTournament picks the kind: 2 to
// kLastCar lends that car, anything else pays kRewardCoins. No unlock key is written on either
// path.
void CharacterSelection::testReward() {
    const int car = GameConstants::activeTournament;
    if (isBuyable(car)) {
        // A one-visit test drive: the car looks unlocked on this visit while its unlock key stays as it was.
        PlayerPrefs::Save();
        drivable.Lend(car);
        showUnlockedLook(car);
        LogHelper::LogSceneEvent("_RewardVideo_TestDrive_Car_" + std::to_string(car));
        return;
    }
    CoinBalance::Add(kRewardCoins);
    PlayerPrefs::Save();
    LogHelper::LogSceneEvent("_RewardVideo_1500Coins");
}

void CharacterSelection::toggleCompletePanel(bool var) {
    core::SetActive(completionPanel, var);
    LogHelper::LogSceneEvent(var ? "_CongratsPanelOpen" : "_CongratsPanelClose");
}

// Unlike toggleCompletePanel, this also drives the lock image, which is always set to the opposite
// of the panel.
void CharacterSelection::toggleCompletionPanel(bool val) {
    core::SetActive(lockImg, !val);
    core::SetActive(completionPanel, val);
    LogHelper::LogSceneEvent(val ? "_CongratsPanelOpen" : "_CongratsPanelClose");
}

void CharacterSelection::storeActive() {
    core::SetActive(completionPanel, false);
}

void CharacterSelection::storeDeactive() {
    core::SetActive(completionPanel, false);
}

void CharacterSelection::toLevelSelection() {
    // This may be a locked car; OnDestroy still passes the number through drivable before the next
    // scene uses it.
    GameConstants::activeCar = currentCharacter;
    audio::Play(btnSound);
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kLevelSelection);
    // The load waits for the end of the frame, so the event still carries this screen's name.
    LogHelper::LogSceneEvent("_toLevelSelection");
}

void CharacterSelection::gameplay() {
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kGamePlay);
    LogHelper::LogSceneEvent("_ToGamePlayBTN_Clicked");
}

void CharacterSelection::changeScene() {
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kGamePlay);
}

// Starts no ad itself; it delays changeScene by kSceneChangeDelay.
void CharacterSelection::showAd() {
    Invoke("changeScene", kSceneChangeDelay, [this] { changeScene(); });
}

void CharacterSelection::ToGamePlay() {
    audio::Play(btnSound);
}

void CharacterSelection::toMainMenu() {
    audio::Play(btnSound);
    // The request is left in the preferences before the load is asked for, because this object
    // does not outlive the scene change.
    PlayerPrefs::SetInt(SceneHandOff::kShowIntersKey, SceneHandOff::AdRequestPending);
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kMainMenu);
    LogHelper::LogSceneEvent("_ToMainMenuBTN_Clicked");
}

void CharacterSelection::toModeSelection() {
    audio::Play(btnSound);
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kModeSelection);
    LogHelper::LogSceneEvent("_ToModeSelectionBTN_Clicked");
}

void CharacterSelection::toProfileSelection() {
    audio::Play(btnSound);
    SceneHandOff::loadSceneViaLoadingScreen(SceneNames::kProfileSelection);
}

// The preference is set even when the scene has no AdHandler, so the request for a later load does
// not depend on the lookup.
void CharacterSelection::showInterstitial() {
    if (auto* ads = core::FindObjectOfType<AdHandler>()) {
        ads->showWaitInterstitial();
    }
    PlayerPrefs::SetInt(SceneHandOff::kLoadInterstitialKey, SceneHandOff::AdRequestPending);
}

// Car 2 reads index 0 and costs 5000; car 10 reads index 8 and costs 90000. kPrices has nine
// entries, so kLastCar must not go above 10 unless prices are added.
int CharacterSelection::priceOf(int car) {
    return isBuyable(car) ? kPrices[static_cast<std::size_t>(car - 2)] : 0;
}

// A number outside 1 to kBrowsableCars changes nothing: the previous car stays on show and stays
// activeCar. That is why currentCharacter and activeCar can differ.
void CharacterSelection::showCar(int car) {
    if (car < 1 || car > kBrowsableCars) {
        return;
    }
    GameConstants::activeCar = car;
    const CarInfo& info = kCars[static_cast<std::size_t>(car - 1)];
    ui::SetText(CarName, info.name);
    ui::SetText(companyName, info.maker);
    // Everything is hidden first, so the car shown before needs no tracking and at most one model,
    // one stats panel and one badge end up visible.
    hideAll(characters);
    hideAll(stats);
    hideAll(unlockOnWatch);
    showAt(characters, car - 1, true);
    showAt(stats, car - 1, true);
    if (DrivableCar::IsUnlocked(car)) {
        // Show is called for unlocked cars only, so drivable is not moved to a locked car by
        // browsing past it.
        drivable.Show(car);
        core::SetActive(priceObj, false);
        showUnlockedLook(car);
    } else {
        showLockedLook(car);
    }
}

// Leaves priceObj alone, since buyVehicle and testReward also call this; showCar hides the price
// frame itself.
void CharacterSelection::showUnlockedLook(int car) {
    core::SetActive(costTxt, false);
    core::SetActive(lockImg, false);
    core::SetActive(unlockBtn, false);
    setBadge(car, false);
    core::SetActive(selectBtn, true);
}

// Sets each object that showUnlockedLook sets, the other way round, plus the price. An object
// added to one look belongs in the other too, or it keeps its state from the car browsed before.
void CharacterSelection::showLockedLook(int car) {
    ui::SetText(costTxt, isBuyable(car) ? CoinBalance::Text(priceOf(car)) : "");
    core::SetActive(costTxt, true);
    core::SetActive(lockImg, true);
    core::SetActive(unlockBtn, true);
    core::SetActive(priceObj, true);
    setBadge(car, true);
    core::SetActive(selectBtn, false);
}

void CharacterSelection::showCash() {
    ui::SetText(cashText, CoinBalance::Text(CoinBalance::Get()));
}

// Car 2 uses index 0, and car 1 has no badge to switch.
void CharacterSelection::setBadge(int car, bool shown) {
    if (car >= 2) {
        showAt(unlockOnWatch, car - 2, shown);
    }
}

} // namespace tv
