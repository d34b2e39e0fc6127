/*
 * Presses the garage screen's buttons by calling CharacterSelection's methods, then reads the
 * result from the widgets, PlayerPrefs, GameConstants and the recorded analytics events. Loading
 * the garage scene runs build(), which makes a new screen and points garage, click and cars at it,
 * so pointers kept from before an open() are stale. Stored coins and unlocks, carCount and
 * startCharacter have to be set before open(). An AnalyticsRecorder reports what happens after it
 * is made, so its place in a test decides which events are counted.
 */
#include "support/AdsFixture.h"
#include "support/FakeAdHandler.h"

#include "frontend/garage/CharacterSelection.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/scenes/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/analytics/AnalyticsRecorder.h"
#include "state/GameConstants.h"
#include "state/SceneHandOff.h"
#include "state/SceneNames.h"

#include <string>
#include <vector>

namespace tv {
namespace {

using prefs::PlayerPrefs;

// The garage scene with five cars, their panels and badges, in a build whose other scenes are empty.
class Garage : public test::AdsFixture {
protected:
    // Names of the other scenes in the order they were entered. The garage doesn't log itself, so
    // an empty list means that the player hasn't left it.
    std::vector<std::string> loads;
    CharacterSelection* garage = nullptr;
    audio::AudioSource* click = nullptr;
    std::vector<core::GameObject*> cars;
    // Read by build(), so a change counts from the next open(). The number of badges doesn't
    // follow it.
    int carCount = 5;
    // The counter before the first showing, and opening moves it on by one: 0 opens on car 1, 1 on
    // car 2 and 4 on car 5. From then on currentCharacter counts cars from 1.
    int startCharacter = 0;

    void SetUp() override {
        test::AdsFixture::SetUp();
        GameConstants::ResetForTests();
        for (const char* name :
             {SceneHandOff::kLoadingScene, SceneNames::kGamePlay, SceneNames::kLevelSelection,
              SceneNames::kMainMenu, SceneNames::kModeSelection}) {
            // The name is captured by value, because the loop variable is gone by the time a scene
            // loads.
            engine.scenes().Register(name, [this, name](core::Engine&) { loads.push_back(name); });
        }
        engine.scenes().Register(SceneNames::kGarageSelection, [this](core::Engine&) { build(); });
    }

    void TearDown() override {
        GameConstants::ResetForTests();
        test::AdsFixture::TearDown();
    }

    void build() {
        auto& screen = make("Garage");
        click = &screen.AddComponent<audio::AudioSource>();
        click->clip = {"click", 0.1f};
        // Stays open to the end of build(), so it spans both the adding of CharacterSelection and
        // the wiring of its references.
        core::Engine::BuildScope scope(engine);
        garage = &screen.AddComponent<CharacterSelection>();
        garage->btnSound = click;
        cars.clear();
        for (int i = 0; i < carCount; ++i) {
            cars.push_back(&make("Car" + std::to_string(i + 1)));
            garage->characters.emplace_back(cars.back());
            garage->stats.emplace_back(&make("Stats" + std::to_string(i + 1)));
        }
        // Car 1 is free and has no badge, so the list starts with car 2 at index 0.
        for (int i = 2; i <= CharacterSelection::kLastCar; ++i) {
            garage->unlockOnWatch.emplace_back(&make("Badge" + std::to_string(i)));
        }
        garage->lockImg = &make("Lock");
        garage->priceObj = &make("PriceFrame");
        garage->selectBtn = &make("Select");
        garage->unlockBtn = &make("Unlock");
        garage->completionPanel = &make("Complete");
        garage->lessCashPanel = &make("LessCash");
        garage->completionPanel->SetActive(false);
        garage->lessCashPanel->SetActive(false);
        for (auto* field : {&garage->costTxt, &garage->completeTxt, &garage->cashText, &garage->rewardText,
                            &garage->CarName, &garage->companyName}) {
            *field = &make("Label").AddComponent<ui::Text>();
        }
        garage->currentCharacter = startCharacter;
    }

    // Steps after the request, so that build() has run and garage points at the new screen before
    // a test uses it.
    void open() {
        core::SceneManager::LoadScene(SceneNames::kGarageSelection);
        step(2);
    }

    // Car 5's badge is at index 3. The car must be 2 or higher: for car 1 the index would be -1,
    // which turns into a huge unsigned number.
    bool badgeShown(int car) const {
        return garage->unlockOnWatch[static_cast<std::size_t>(car - 2)]->activeSelf();
    }

    // Leaves the price frame out, because it differs between unlocked cars: hidden for a stored
    // unlock, still shown right after a purchase.
    void expectUnlockedLook(int car) {
        EXPECT_TRUE(garage->selectBtn->activeSelf()) << car;
        EXPECT_FALSE(garage->unlockBtn->activeSelf()) << car;
        EXPECT_FALSE(garage->lockImg->activeSelf()) << car;
        EXPECT_FALSE(garage->costTxt->gameObject().activeSelf()) << car;
    }

    // Works for cars from 2 up, as it also asks for the car's badge.
    void expectLockedLook(int car, const std::string& cost) {
        EXPECT_FALSE(garage->selectBtn->activeSelf()) << car;
        EXPECT_TRUE(garage->unlockBtn->activeSelf()) << car;
        EXPECT_TRUE(garage->lockImg->activeSelf()) << car;
        EXPECT_TRUE(garage->priceObj->activeSelf()) << car;
        EXPECT_TRUE(badgeShown(car)) << car;
        EXPECT_EQ(garage->costTxt->text, cost) << car;
    }

    // Presses next until the wanted car is current, wrapping past the last one. The target must be
    // one of the browsable cars, otherwise the loop doesn't end. Each press also plays its click
    // and sends its event, so recorders are made after this call.
    void browseTo(int car) {
        while (GameConstants::activeCar != car) {
            garage->nextCar();
        }
    }

    test::FakeAdHandler& addAds() {
        auto& ads = make("Ads").AddComponent<test::FakeAdHandler>();
        // A video is ready from the start, but its outcome is left to the test, which calls
        // GrantReward() or failAction.
        ads.ready.rewardedAd = true;
        // The ad manager lives across scene loads, as the real one does.
        core::DontDestroyOnLoad(&ads.gameObject());
        return ads;
    }
};

TEST_F(Garage, OpensOnCarOneUnlockedWithOneBrowseEventAndTheBalance) {
    PlayerPrefs::SetInt("currency", 1234567);
    // Paused beforehand, so the check below shows that opening the screen lifts the pause.
    audio::AudioListener::setPause(true);
    // Made before open() to catch the event of the first showing, which reports itself and clicks
    // like a press on next.
    services::AnalyticsRecorder recorder;
    open();
    EXPECT_EQ(GameConstants::activeCar, 1);
    EXPECT_EQ(GameConstants::activeScene, 2);
    EXPECT_EQ(garage->CarName->text, "DB14");
    EXPECT_EQ(garage->companyName->text, "Aston Matin");
    expectUnlockedLook(1);
    EXPECT_FALSE(garage->priceObj->activeSelf());
    EXPECT_TRUE(cars[0]->activeSelf());
    EXPECT_FALSE(cars[1]->activeSelf());
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"GarageSelection_NextCarBTN_Clicked"});
    EXPECT_EQ(click->playCount(), 1);
    EXPECT_FALSE(audio::AudioListener::pause());
    EXPECT_EQ(garage->cashText->text, "1,234,567");
}

TEST_F(Garage, BrowsingWrapsBothWaysAndShowsLockedCarsWithTheirPrice) {
    open();
    // Going back from car 1 wraps to car 5, and next wraps forward to car 1 again. The badge
    // checks show that only the car on show carries its badge.
    garage->prevCar();
    EXPECT_EQ(GameConstants::activeCar, 5);
    EXPECT_EQ(garage->CarName->text, "AMG");
    expectLockedLook(5, "35,000");
    EXPECT_FALSE(badgeShown(4));
    garage->nextCar();
    EXPECT_EQ(GameConstants::activeCar, 1);
    expectUnlockedLook(1);
    EXPECT_FALSE(badgeShown(5));
    EXPECT_FALSE(cars[4]->activeSelf());
}

TEST_F(Garage, StoredUnlockShowsTheSelectButton) {
    // The key holds the car's number, not its index in cars.
    PlayerPrefs::SetInt("car4", 1);
    open();
    browseTo(4);
    EXPECT_EQ(garage->companyName->text, "Lamborgini");
    expectUnlockedLook(4);
    EXPECT_FALSE(garage->priceObj->activeSelf());
}

TEST_F(Garage, UnlockingCarThreeNeedsItsFullPrice) {
    // One coin short of the price of 10000. The second try has exactly 10000, which is enough and
    // leaves 0.
    PlayerPrefs::SetInt("currency", 9999);
    open();
    browseTo(3);
    services::AnalyticsRecorder recorder;
    garage->buyVehicle();
    EXPECT_TRUE(garage->lessCashPanel->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("car3", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("currency", 0), 9999);
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"GarageSelection_LessCashPanelOpen"});

    garage->lessCashPanel->SetActive(false);
    recorder.clear();
    PlayerPrefs::SetInt("currency", 10000);
    garage->buyVehicle();
    EXPECT_FALSE(garage->lessCashPanel->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("car3", 0), 1);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("currency", -1), 0);
    EXPECT_EQ(garage->cashText->text, "0");
    EXPECT_TRUE(garage->completionPanel->activeSelf());
    EXPECT_EQ(garage->completeTxt->text, "You have successfully unlocked this Car !!");
    expectUnlockedLook(3);
    EXPECT_FALSE(badgeShown(3));
    EXPECT_TRUE(garage->priceObj->activeSelf());
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"GarageSelection_CongratsPanelOpen",
                                                          "GarageSelection_Car_Purchased_Car_3"}));
}

TEST_F(Garage, BuyingWhatCannotBeBoughtOpensTheLessCashPanelOrDoesNothing) {
    struct Case {
        int car;
        bool unlocked;
        int coins;
        bool lessCash;
    };
    // Car 1 has no price and still gets the less cash panel. For car 2, priced 5000 and already
    // owned, 100000 coins do nothing while 4999 open the panel, so a short balance counts even for
    // an owned car. Cars 11 and 0 lie outside the priced range and get the panel however many
    // coins there are.
    for (const Case& c :
         {Case{1, true, 100000, true}, Case{2, true, 100000, false}, Case{2, true, 4999, true},
          Case{11, false, 100000, true}, Case{0, false, 100000, true}}) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("currency", c.coins);
        if (c.unlocked && c.car >= 2) {
            PlayerPrefs::SetInt("car" + std::to_string(c.car), 1);
        }
        open();
        if (c.car >= 1 && c.car <= CharacterSelection::kBrowsableCars) {
            browseTo(c.car);
        } else {
            // Browsing never reaches cars 0 and 11, so browseTo() would loop forever on them.
            GameConstants::activeCar = c.car;
        }
        services::AnalyticsRecorder recorder;
        garage->buyVehicle();
        EXPECT_EQ(garage->lessCashPanel->activeSelf(), c.lessCash) << c.car;
        EXPECT_FALSE(garage->completionPanel->activeSelf()) << c.car;
        EXPECT_EQ(PlayerPrefs::GetInt("currency", 0), c.coins) << c.car;
        EXPECT_EQ(recorder.names(), c.lessCash ? std::vector<std::string>{"GarageSelection_LessCashPanelOpen"}
                                               : std::vector<std::string>{})
            << c.car;
    }
}

// The unlock takes the coins only for the car on show: a car number handed over by another screen, or a
// car past the browsable five, is never charged for.
TEST_F(Garage, UnlockChargesOnlyForTheCarOnShow) {
    struct Case {
        int cars;
        int browseSteps;
        int activeCar;
    };
    // With 100000 coins each of these cars is affordable, so only the mismatch can stop the sale.
    // First car 1 is on show while activeCar says 7. Then one step shows car 2 while it says 3.
    // Last, five steps among seven cars bring the counter to 6 while activeCar stays at 5.
    for (const Case& c : {Case{5, 0, 7}, Case{5, 1, 3}, Case{7, 5, 5}}) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("currency", 100000);
        carCount = c.cars;
        open();
        for (int i = 0; i < c.browseSteps; ++i) {
            garage->nextCar();
        }
        // Set after browsing, since each browse step within the first five cars writes activeCar
        // itself.
        GameConstants::activeCar = c.activeCar;
        services::AnalyticsRecorder recorder;
        garage->buyVehicle();
        EXPECT_EQ(PlayerPrefs::GetInt("currency", 0), 100000) << c.activeCar;
        EXPECT_EQ(PlayerPrefs::GetInt("car" + std::to_string(c.activeCar), 0), 0) << c.activeCar;
        EXPECT_FALSE(garage->completionPanel->activeSelf()) << c.activeCar;
        EXPECT_TRUE(recorder.names().empty()) << c.activeCar;
    }
}

// Browsing shows a locked car as the current one; leaving the garage must not hand it to the driving scene.
TEST_F(Garage, LeavingOnALockedCarKeepsTheLastCarThePlayerMayDrive) {
    struct Case {
        bool buyIt;
        // The number activeCar must hold once the garage has been left.
        int placed;
    };
    // Car 2 is owned and car 3 is on show. Without buying, leaving falls back to 2; the 10000
    // coins pay exactly for car 3, which is then kept.
    for (const Case& c : {Case{false, 2}, Case{true, 3}}) {
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("car2", 1);
        PlayerPrefs::SetInt("currency", 10000);
        open();
        browseTo(3);
        if (c.buyIt) {
            garage->buyVehicle();
        }
        garage->gameplay();
        step();
        EXPECT_EQ(GameConstants::activeCar, c.placed) << c.buyIt;
    }
}

TEST_F(Garage, PricesOfEveryBuyableCar) {
    // Car n is at index n - 1. Cars 1 and 11, at the two ends, both cost 0.
    const std::vector<int> prices = {0, 5000, 10000, 20000, 35000, 50000, 60000, 70000, 80000, 90000, 0};
    for (int car = 1; car <= 11; ++car) {
        EXPECT_EQ(CharacterSelection::priceOf(car), prices[static_cast<std::size_t>(car - 1)]) << car;
    }
}

TEST_F(Garage, CarsBeyondTheBrowsableFiveChangeNothing) {
    carCount = 7;
    // Opens on car 5, the last browsable one. The next press moves the counter to 6, but the name,
    // the model and activeCar stay with car 5.
    startCharacter = 4;
    open();
    ASSERT_EQ(GameConstants::activeCar, 5);
    garage->nextCar();
    EXPECT_EQ(garage->currentCharacter, 6);
    EXPECT_EQ(GameConstants::activeCar, 5);
    EXPECT_EQ(garage->CarName->text, "AMG");
    EXPECT_TRUE(cars[4]->activeSelf());
    EXPECT_FALSE(cars[5]->activeSelf());
}

TEST_F(Garage, RewardedVideoPaysOnceAndSavesTheCoins) {
    auto& ads = addAds();
    PlayerPrefs::SetInt("currency", 100);
    open();
    garage->showConsoliRewardedAd();
    // A second press while the first video is still open must not ask for another one.
    garage->showConsoliRewardedAd();
    EXPECT_EQ(ads.count("ShowRewardedVideo"), 1);
    services::AnalyticsRecorder recorder;
    ASSERT_TRUE(ads.GrantReward());
    // The 100 coins from before plus the reward of 1500.
    EXPECT_EQ(PlayerPrefs::GetInt("currency", 0), 1600);
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"GarageSelection_RewardVideo_1500Coins"});
    // With the reward paid and this time gone by, the button takes a press again, and the count
    // goes from 1 to 2.
    runFor(0.55);
    garage->showConsoliRewardedAd();
    EXPECT_EQ(ads.count("ShowRewardedVideo"), 2);
}

TEST_F(Garage, FailedRewardShowsTheNoticeAndPaysNothing) {
    auto& ads = addAds();
    open();
    garage->showConsoliRewardedAd();
    // The handler is set by the press above, and it has to be there before it can be called.
    ASSERT_TRUE(ads.failAction);
    ads.failAction();
    EXPECT_EQ(garage->rewardText->text, "No Reward at the Moment or No Internet!");
    EXPECT_EQ(PlayerPrefs::GetInt("currency", 0), 0);
}

TEST_F(Garage, RewardedButtonDoesNothingWithoutAnAdManager) {
    open();
    services::AnalyticsRecorder recorder;
    garage->showConsoliRewardedAd();
    // Gives any work put off to the next frame the chance to show up before the balance is read.
    step();
    EXPECT_EQ(PlayerPrefs::GetInt("currency", 0), 0);
    EXPECT_TRUE(recorder.names().empty());
}

TEST_F(Garage, RewardArrivingAfterTheGarageClosedIsDropped) {
    auto& ads = addAds();
    open();
    garage->showConsoliRewardedAd();
    // Closes the garage while its video is still open. The ad manager outlives the scene, so it
    // can still answer afterwards.
    core::SceneManager::LoadScene(SceneNames::kMainMenu);
    step();
    // The result isn't checked, because it doesn't matter here whether a handler is still held.
    // Reward and failure are both tried, and neither may change the balance.
    ads.GrantReward();
    if (ads.failAction) {
        ads.failAction();
    }
    EXPECT_EQ(PlayerPrefs::GetInt("currency", 0), 0);
}

TEST_F(Garage, TestDriveRewardShowsTheCarUnlockedWithoutStoringIt) {
    auto& ads = addAds();
    open();
    browseTo(3);
    // With a tournament set, the same button gives a test drive instead of the 1500 coins. Car 3
    // looks unlocked, but "car3" and the balance stay at 0.
    GameConstants::activeTournament = 3;
    garage->showConsoliRewardedAd();
    services::AnalyticsRecorder recorder;
    ASSERT_TRUE(ads.GrantReward());
    expectUnlockedLook(3);
    EXPECT_EQ(PlayerPrefs::GetInt("car3", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("currency", 0), 0);
    EXPECT_EQ(recorder.names(), std::vector<std::string>{"GarageSelection_RewardVideo_TestDrive_Car_3"});
}

TEST_F(Garage, LeavingButtonsHandOffWithTheirEvents) {
    struct Case {
        void (CharacterSelection::*button)();
        const char* target;
        const char* event;
        int clicks;
    };
    // Only the button to the driving scene makes no click of its own.
    for (const Case& c : {Case{&CharacterSelection::toLevelSelection, SceneNames::kLevelSelection,
                               "GarageSelection_toLevelSelection", 1},
                          Case{&CharacterSelection::gameplay, SceneNames::kGamePlay,
                               "GarageSelection_ToGamePlayBTN_Clicked", 0},
                          Case{&CharacterSelection::toMainMenu, SceneNames::kMainMenu,
                               "GarageSelection_ToMainMenuBTN_Clicked", 1},
                          Case{&CharacterSelection::toModeSelection, SceneNames::kModeSelection,
                               "GarageSelection_ToModeSelectionBTN_Clicked", 1}}) {
        // Drops the scene name and ad request stored by the case before, which could otherwise
        // satisfy this one.
        PlayerPrefs::DeleteAll();
        open();
        browseTo(2);
        // The click from browsing may still be sounding. Stopping it and counting from here leaves
        // only the button's own click.
        click->Stop();
        const int before = click->playCount();
        services::AnalyticsRecorder recorder;
        (garage->*c.button)();
        EXPECT_EQ(click->playCount() - before, c.clicks) << c.target;
        EXPECT_EQ(recorder.names(), std::vector<std::string>{c.event});
        EXPECT_EQ(PlayerPrefs::GetString("sceneName", ""), c.target);
        // Of the four targets only the main menu asks for an interstitial on arrival.
        EXPECT_EQ(PlayerPrefs::GetInt("showInters", 0),
                  std::string(c.target) == SceneNames::kMainMenu ? SceneHandOff::AdRequestPending : 0)
            << c.target;
        step();
        // The target isn't entered directly: the loading scene comes first, and the target's name
        // waits in "sceneName".
        EXPECT_EQ(loads.back(), SceneHandOff::kLoadingScene) << c.target;
    }
}

TEST_F(Garage, LevelListTakesTheCarOnShow) {
    startCharacter = 1;
    open();
    // Stands for a number left by another screen. Leaving for the level list writes back car 2,
    // the one on show.
    GameConstants::activeCar = 9;
    garage->toLevelSelection();
    EXPECT_EQ(GameConstants::activeCar, 2);
}

TEST_F(Garage, DelayedSceneChangeGoesToTheDrivingScene) {
    open();
    garage->showAd();
    // Nothing has loaded after 1.4 seconds, and the change has come by 1.6, so the two waits
    // enclose the delay.
    runFor(1.4);
    EXPECT_TRUE(loads.empty());
    runFor(0.2);
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(PlayerPrefs::GetString("sceneName", ""), SceneNames::kGamePlay);
}

TEST_F(Garage, PanelsAndInterstitialRequest) {
    auto& ads = addAds();
    open();
    services::AnalyticsRecorder recorder;
    // This toggle sets the lock image opposite to the panel, so closing the panel brings the lock
    // up even with the unlocked car 1 on show.
    garage->toggleCompletionPanel(true);
    EXPECT_FALSE(garage->lockImg->activeSelf());
    EXPECT_TRUE(garage->completionPanel->activeSelf());
    garage->toggleCompletionPanel(false);
    EXPECT_TRUE(garage->lockImg->activeSelf());
    garage->toggleCompletePanel(true);
    // Hides the panel without a close event, which is why the list below ends with an open.
    garage->storeDeactive();
    EXPECT_FALSE(garage->completionPanel->activeSelf());
    EXPECT_EQ(recorder.names(), (std::vector<std::string>{"GarageSelection_CongratsPanelOpen",
                                                          "GarageSelection_CongratsPanelClose",
                                                          "GarageSelection_CongratsPanelOpen"}));
    // Asks the ad manager for the interstitial and also marks the request in PlayerPrefs.
    garage->showInterstitial();
    EXPECT_EQ(ads.count("showWaitInterstitial"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("loadInterstitialAD", 0), SceneHandOff::AdRequestPending);
}

} // namespace
} // namespace tv
